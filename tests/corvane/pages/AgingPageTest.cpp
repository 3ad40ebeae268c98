// The Aging Test page against module-sim's aging port: reached by the service code, every mode
// with refusals injected and counted, the failure outcomes, Stop and Reset, the refusals of a
// wrong setup, the data file in the per-user data folder, SAVE through the file chooser, and the
// program closed while a run waits for the module; the chart of the round trips that follows the
// run, and its figures, CSV and PNG.
#include "PageTestSupport.h"
#include "SearchFixture.h"
#include "corvane/pages/AgingChart.h"
#include "corvane/pages/CTest.h"
#include "corvane/texts/Texts.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/AgingCsv.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QXYSeries>
#include <sys/stat.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// 127.0.8.<last>: these tests keep to addresses of their own.
QString agingAddressText(int last) {
    return QStringLiteral("127.0.8.%1").arg(last);
}

class AgingPageTest : public SearchFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dataHome_.isValid());
        // The per-user data folder lies in the test's own folder.
        previousDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
        SearchFixture::SetUp();
    }
    void TearDown() override {
        SearchFixture::TearDown();
        module_.reset();
        if (previousDataHome_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previousDataHome_);
    }

    CTest& page() { return *qobject_cast<CTest*>(registeredWindow(WindowRole::AgingTestPage)); }

    // Starts module-sim at 127.0.8.<last> with these faults and opens the page the way a
    // technician does: the service code as user ID and password on the Connect page.
    void openPage(int last, QStringList faults = {}, QString faultOn = {}) {
        ModuleSimProcess::Options options;
        options.address = agingAddressText(last);
        options.faults = std::move(faults);
        options.faultOn = std::move(faultOn);
        module_ = std::make_unique<ModuleSimProcess>(options);
        ASSERT_TRUE(module_->ready()) << module_->errors().toStdString();
        openPageAt(loopbackAddress(8, last));
    }
    void openPageAt(quint32 address) {
        chooseWlan(address);
        typeLogin(CConnect::kDefaultServiceCode, CConnect::kDefaultServiceCode);
        click(connectPage(), CConnect::IdConnect);
        ASSERT_TRUE(page().isVisible());
        AgingTimings t;
        t.successPauseMs = 5;
        t.otherPauseMs = 5;
        t.reconnectPauseMs = 50;
        t.receiveTimeoutMs = 300;
        page().setTimings(t);
    }

    void type(int id, const QString& text) {
        auto* edit = page().control<QLineEdit>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->selectAll();
        if (text.isEmpty())
            edit->del();
        else
            QTest::keyClicks(edit, text);
    }
    void setModes(bool tx, bool rx) {
        page().setChecked(CTest::IdTx, tx);
        page().setChecked(CTest::IdRx, rx);
    }
    // Presses "Aging Test" and waits for the run's closing notice; returns its text (dismissed).
    QString runToEnd(int boundMs = 20000) {
        click(page(), CTest::IdStart);
        if (!waitFor([this] { return notice().isVisible() && !page().running(); }, boundMs))
            return QStringLiteral("(no notice)");
        const QString text = notice().text();
        dismissNotice();
        return text;
    }
    QString field(int id) { return page().controlText(id); }
    QStringList counters() {
        return {field(CTest::IdSuccess), field(CTest::IdChecksumError),
                field(CTest::IdReceiveError), field(CTest::IdApDisconnected)};
    }
    int rowCount() { return page().list()->topLevelItemCount(); }
    QStringList row(int r) {
        QStringList cells;
        const QTreeWidgetItem* item = page().list()->topLevelItem(r);
        for (int c = 0; c < page().list()->columnCount(); ++c)
            cells << (item ? item->text(c) : QString());
        return cells;
    }
    // Start, Stop, Reset, SAVE, Print Test, Auto Save.
    std::vector<bool> buttons() {
        std::vector<bool> out;
        for (int id : {CTest::IdStart, CTest::IdStop, CTest::IdReset, CTest::IdSave,
                       CTest::IdPrintTest, CTest::IdAutoSave})
            out.push_back(page().control(id)->isEnabled());
        return out;
    }
    QString dataFile() { return QDir(CTest::dataFolder()).filePath("AgingData.txt"); }
    int separatorLines() {
        QFile file(dataFile());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray line = "\t\t" + QByteArray(70, '=') + "\t\t\n";
        return static_cast<int>(file.readAll().count(line));
    }

    QTemporaryDir dataHome_;
    QByteArray previousDataHome_;
    std::unique_ptr<ModuleSimProcess> module_;
};

const std::vector<bool> kOpened{true, false, true, false, false, false};
const std::vector<bool> kStarted{false, true, false, false, false, false};
const std::vector<bool> kEnded{true, false, true, true, false, false};

} // namespace

TEST_F(AgingPageTest, ServiceCodeOpensThePageWithBothModesAndTheMenuHeld) {
    openPage(1);
    EXPECT_FALSE(connectPage().isVisible());
    EXPECT_FALSE(hub->connected());
    EXPECT_FALSE(notice().isVisible());
    for (int id : menuStateButtons())
        EXPECT_FALSE(mainControl(id)->isEnabled()) << id;
    EXPECT_TRUE(page().isChecked(CTest::IdTx));
    EXPECT_TRUE(page().isChecked(CTest::IdRx));
    EXPECT_EQ(buttons(), kOpened);
    const QStringList headers{"No", "TX/RX", "Send Time", "Response Time", "Status"};
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(page().list()->headerItem()->text(c), headers[c]);
    EXPECT_EQ(testsupport::nameOf(page().control(CTest::IdDataSize)), "KByte (MAX: 60K)");
    EXPECT_EQ(testsupport::nameOf(page().control(CTest::IdSuccess)), "Success transfer");
}

TEST_F(AgingPageTest, EveryModeCountsTheRefusalsTheModuleInjects) {
    // Every third request the module sees is refused, counted over the runs.
    openPage(2, {"aging-fail-every=3"});
    type(CTest::IdDataSize, "2");
    type(CTest::IdCount, "6");
    struct Case {
        bool tx, rx;
        const char* txRx;
    };
    const Case cases[] = {{true, false, "TX"}, {false, true, "RX"}, {true, true, "TXRX"}};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.txRx);
        setModes(c.tx, c.rx);
        EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
        ++run;
        EXPECT_EQ(counters(),
                  (QStringList{QString::number(4 * run), QString::number(2 * run), "0", "0"}));
        ASSERT_EQ(rowCount(), 6 * run) << "rows carry over from run to run";
        for (int r = 6 * (run - 1); r < 6 * run; ++r) {
            const QStringList cells = row(r);
            EXPECT_EQ(cells[0], QString::number(r));
            EXPECT_EQ(cells[1], c.txRx);
            EXPECT_TRUE(QDateTime::fromString(cells[2], "yyyy/M/d H:m:s").isValid())
                << cells[2].toStdString();
            EXPECT_TRUE(QDateTime::fromString(cells[3], "yyyy/M/d H:m:s").isValid())
                << cells[3].toStdString();
            EXPECT_EQ(cells[4], r % 3 == 2 ? "Checksum Error" : "SUCCESS") << r;
        }
        EXPECT_EQ(buttons(), kEnded);
        EXPECT_TRUE(field(CTest::IdRunningTime).startsWith("00dd: 00:"))
            << field(CTest::IdRunningTime).toStdString();
    }
    // One separator line per run in the data folder.
    EXPECT_EQ(separatorLines(), 3);
}

TEST_F(AgingPageTest, NoUsableAnswerCountsAReceiveErrorOrAnApDisconnection) {
    struct Case {
        QStringList faults;
        const char* status;
        QStringList counters;
    };
    const Case cases[] = {
        // The module hangs up; the reconnection works.
        {{"drop"}, "Receive Error", {"0", "0", "2", "0"}},
        // The module says nothing within the receive time-out.
        {{"silence"}, "Receive Error", {"0", "0", "2", "0"}},
        // The module hangs up and takes no further connection.
        {{"drop", "refuse-reconnect"}, "AP Disconnection", {"0", "0", "0", "2"}},
    };
    int last = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        if (last > 3) {
            restartHub();
            module_.reset();
        }
        openPage(last++, c.faults);
        type(CTest::IdDataSize, "1");
        type(CTest::IdCount, "2");
        EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
        EXPECT_EQ(counters(), c.counters);
        ASSERT_EQ(rowCount(), 2);
        EXPECT_EQ(row(0)[4], c.status);
        EXPECT_EQ(row(1)[4], c.status);
    }
}

TEST_F(AgingPageTest, StopEndsTheRunAtOnceWithAStopRowAndResetClearsEverything) {
    // The module never answers and the receive would wait ten seconds: Stop wakes it.
    openPage(6, {"silence"});
    AgingTimings t;
    t.receiveTimeoutMs = 10000;
    page().setTimings(t);
    click(page(), CTest::IdStart);
    EXPECT_EQ(buttons(), kStarted);
    ASSERT_TRUE(waitFor([this] { return rowCount() == 1; }));
    QTest::qWait(100); // the worker waits in its receive now
    QElapsedTimer clock;
    clock.start();
    click(page(), CTest::IdStop);
    ASSERT_TRUE(waitFor([this] { return notice().isVisible(); }, 8000));
    EXPECT_LT(clock.elapsed(), 3000) << "Stop must not wait for the receive time-out";
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::AgingStopped)));
    dismissNotice();
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(row(0)[4], "STOP");
    EXPECT_EQ(counters(), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(buttons(), kEnded);

    // A second run continues the numbering after the STOP row.
    page().setTimings({5, 5, 50, 3000, 300});
    type(CTest::IdCount, "1");
    EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
    ASSERT_EQ(rowCount(), 2);
    EXPECT_EQ(row(1)[0], "1");
    EXPECT_EQ(row(1)[4], "Receive Error");

    click(page(), CTest::IdReset);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(counters(), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(field(CTest::IdRunningTime), "");
    EXPECT_EQ(buttons(), kOpened) << "Reset disables SAVE";
    EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(row(0)[0], "0") << "rows are numbered from 0 after a reset";
}

TEST_F(AgingPageTest, WrongSizeOrNoModeRefusesAfterTheSeparatorLine) {
    openPage(7);
    struct Case {
        const char* size;
        bool tx, rx;
    };
    const Case cases[] = {{"0", true, true},    {"", true, true},    {"-1", true, true},
                          {"2049", true, true}, {"abc", true, true}, {"99999999999", true, true},
                          {"1", false, false}};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        type(CTest::IdDataSize, QString::fromLatin1(c.size));
        setModes(c.tx, c.rx);
        EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingWrongSetup)));
        EXPECT_EQ(separatorLines(), ++run);
        EXPECT_EQ(rowCount(), 0);
        EXPECT_EQ(buttons(), kEnded);
    }
}

TEST_F(AgingPageTest, NoModuleAtTheAgingPortChangesNothing) {
    openPageAt(loopbackAddress(8, 99)); // nobody listens there
    EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::NotConnected)));
    EXPECT_EQ(buttons(), kOpened);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(separatorLines(), 0);
}

TEST_F(AgingPageTest, SaveWritesTheRowsThroughTheFileChooserInTheDataFolder) {
    openPage(8);
    type(CTest::IdCount, "3");
    EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
    ASSERT_EQ(rowCount(), 3);

    // The real chooser, in the data folder with "test.txt" offered: accepting it as it comes
    // writes there.
    const QString offered = QDir(CTest::dataFolder()).filePath("test.txt");
    QString shownFolder;
    QStringList picked;
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QFileDialog* d = visibleFileDialog();
        if (!d)
            return;
        shownFolder = d->directory().absolutePath();
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        picked = d->selectedFiles();
        if (++ticks > 200)
            static_cast<QDialog*>(d)->done(QDialog::Rejected); // never hang the suite
        else if (picked == QStringList{offered})
            static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
    driver.start(20);
    click(page(), CTest::IdSave);
    driver.stop();
    EXPECT_EQ(shownFolder, QDir(CTest::dataFolder()).absolutePath());
    EXPECT_EQ(picked, QStringList{offered});
    EXPECT_FALSE(notice().isVisible());
    QFile saved(QDir(CTest::dataFolder()).filePath("test.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
    saved.close();
    ASSERT_EQ(lines.size(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(lines[r], row(r).join("\t\t"));

    // An earlier file is overwritten; a cancelled choice writes nothing; a place that cannot be
    // written is told.
    const QString other = dataHome_.filePath("other.txt");
    page().chooseSaveFile = [&](QWidget*, const QString&) { return other; };
    click(page(), CTest::IdReset);
    type(CTest::IdCount, "1");
    EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
    click(page(), CTest::IdSave);
    QFile overwritten(other);
    ASSERT_TRUE(overwritten.open(QIODevice::ReadOnly));
    EXPECT_EQ(overwritten.readAll().count('\n'), 1);
    page().chooseSaveFile = [](QWidget*, const QString&) { return QString(); };
    click(page(), CTest::IdSave);
    EXPECT_FALSE(notice().isVisible());
    page().chooseSaveFile = [](QWidget*, const QString&) {
        return QStringLiteral("/nonexistent-dir/test.txt");
    };
    click(page(), CTest::IdSave);
    ASSERT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::CannotOpenFileToSave)));
}

TEST_F(AgingPageTest, ClosingTheProgramMidRunEndsTheWorkerAndClosesItsSocket) {
    openPage(9, {"silence"});
    AgingTimings t;
    t.receiveTimeoutMs = 10000;
    page().setTimings(t);
    const int descriptors = openDescriptors();
    click(page(), CTest::IdStart);
    ASSERT_TRUE(waitFor([this] { return rowCount() == 1; }));
    EXPECT_GT(openDescriptors(), descriptors) << "the aging connection is open";
    QTest::qWait(100);
    QElapsedTimer clock;
    clock.start();
    hub.reset();
    EXPECT_LT(clock.elapsed(), 3000) << "closing must not wait for the receive time-out";
    // What the program kept for its windows went with them; the aging socket did too.
    startHub();
    EXPECT_LE(openDescriptors(), descriptors);
}

namespace {

QString msText(std::optional<double> ms) {
    return QString::fromStdString(agingMsText(ms));
}

// The points of each series by its legend name.
std::map<QString, qsizetype> pointsBySeries(AgingChart& chart) {
    std::map<QString, qsizetype> out;
    for (QAbstractSeries* series : chart.chartView()->chart()->series())
        out[series->name()] = static_cast<QXYSeries*>(series)->count();
    return out;
}

} // namespace

// The chart made after a run holds the run; it then follows the next run row by row. The
// figures beside it are those of the CSV it saves, recomputed here from the file.
TEST_F(AgingPageTest, ChartFollowsTheRunAndShowsTheFiguresOfItsCsv) {
    openPage(10, {"aging-fail-every=3"});
    type(CTest::IdDataSize, "2");
    type(CTest::IdCount, "7");
    EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
    ASSERT_EQ(rowCount(), 7);

    QWidget* button = page().control(CTest::IdChart);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(testsupport::nameOf(button), "Chart…");
    click(page(), CTest::IdChart);
    AgingChart& chart = page().chart();
    ASSERT_TRUE(chart.isVisible());
    EXPECT_EQ(chart.rows().size(), 7u);
    EXPECT_EQ(testsupport::nameOf(chart.control(AgingChart::IdMedian)), "Median");

    // The next run, with the window open: its rows are added as they finish.
    type(CTest::IdCount, "5");
    click(page(), CTest::IdStart);
    // (The window was filled only when it was made: what it gains now comes row by row.)
    ASSERT_TRUE(waitFor([this] { return notice().isVisible() && !page().running(); }, 20000));
    dismissNotice();
    ASSERT_EQ(chart.rows().size(), 12u);
    // The module refuses every third request it sees: 4 of 12.
    const std::map<QString, qsizetype> points{
        {"Success", 8}, {"Checksum Error", 4}, {"Receive Error", 0}, {"AP Disconnection", 0}};
    EXPECT_EQ(pointsBySeries(chart), points);

    const QString csvPath = dataHome_.filePath("aging.csv");
    chart.chooseSaveFile = [&](QWidget*, const QString&, const QString& filter, const QString&) {
        EXPECT_TRUE(filter.contains("*.csv"));
        return csvPath;
    };
    click(chart, AgingChart::IdSaveCsv);
    EXPECT_FALSE(notice().isVisible());
    QFile file(csvPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<AgingRow> fromCsv = testsupport::rowsOfAgingCsv(file.readAll().toStdString());
    ASSERT_EQ(fromCsv.size(), 12u);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(fromCsv[r].number, r);
        EXPECT_EQ(row(r)[4], QString::fromUtf8(agingStatusText(fromCsv[r].status).data()));
    }
    const AgingFigures figures = agingFigures(fromCsv);
    EXPECT_EQ(figures.successes, 8);
    EXPECT_EQ(figures.checksumErrors, 4);
    EXPECT_EQ(chart.figures(), figures);
    const auto shown = [&] {
        return QStringList{
            chart.controlText(AgingChart::IdMedian), chart.controlText(AgingChart::IdPercentile),
            chart.controlText(AgingChart::IdMaximum), chart.controlText(AgingChart::IdSuccess),
            chart.controlText(AgingChart::IdChecksumError)};
    };
    const QStringList expected{msText(figures.medianMs), msText(figures.percentile95Ms),
                               msText(figures.maximumMs), "8", "4"};
    EXPECT_TRUE(waitFor([&] { return shown() == expected; }, 2000))
        << shown().join(' ').toStdString();

    // Its close box hides it, and asks nothing (it is not the program); it comes back as it was.
    pressCloseBox(chart);
    EXPECT_FALSE(chart.isVisible());
    EXPECT_FALSE(notice().isVisible()) << notice().text().toStdString();
    EXPECT_TRUE(page().isVisible());
    click(page(), CTest::IdChart);
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(chart.rows().size(), 12u);

    // "Reset" empties the chart with the list.
    click(page(), CTest::IdReset);
    EXPECT_TRUE(chart.rows().empty());
    EXPECT_EQ(pointsBySeries(chart)["Success"], 0);
    EXPECT_EQ(chart.controlText(AgingChart::IdMedian), "-");
}

// The picture is a PNG of the chart; a folder or a FIFO where it goes is refused and told, and
// nothing waits on the FIFO. The real chooser offers the data folder.
TEST_F(AgingPageTest, ChartSavesAPngAndRefusesWhatIsNoFile) {
    openPage(11, {"aging-fail-every=2"});
    type(CTest::IdCount, "4");
    EXPECT_EQ(runToEnd(), QString::fromLatin1(sourceText(Text::AgingCompleted)));
    click(page(), CTest::IdChart);
    AgingChart& chart = page().chart();
    ASSERT_TRUE(chart.isVisible());

    const QString offered = QDir(CTest::dataFolder()).filePath("aging-chart.png");
    QStringList picked;
    int ticks = 0;
    driveFileChooser([&] { click(chart, AgingChart::IdSavePng); },
                     [&](QFileDialog& d) {
                         EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
                         picked = d.selectedFiles();
                         if (++ticks > 200 || picked == QStringList{offered})
                             static_cast<QDialog&>(d).done(picked == QStringList{offered}
                                                               ? QDialog::Accepted
                                                               : QDialog::Rejected);
                     });
    EXPECT_EQ(picked, QStringList{offered});
    EXPECT_FALSE(notice().isVisible());
    QImage image;
    ASSERT_TRUE(image.load(offered, "PNG"));
    EXPECT_GE(image.width(), chart.chartView()->width());
    EXPECT_GE(image.height(), chart.chartView()->height());

    const QString folder = dataHome_.filePath("folder");
    const QString fifo = dataHome_.filePath("fifo");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {folder, fifo}) {
        for (int id : {AgingChart::IdSavePng, AgingChart::IdSaveCsv}) {
            SCOPED_TRACE(target.toStdString() + " " + std::to_string(id));
            chart.chooseSaveFile = [&](QWidget*, const QString&, const QString&, const QString&) {
                return target;
            };
            click(chart, id);
            ASSERT_TRUE(notice().isVisible());
            EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::CannotOpenFileToSave)));
            dismissNotice();
        }
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A cancelled choice writes nothing and says nothing.
    chart.chooseSaveFile = [](QWidget*, const QString&, const QString&, const QString&) {
        return QString();
    };
    click(chart, AgingChart::IdSaveCsv);
    EXPECT_FALSE(notice().isVisible());
}

/*
 * Runs the Aging Test page: a list of request rows, the data size, TX/RX choices, limits, counters
 * and the buttons that start, stop, reset and save a run. Start lazily builds an AgingTest engine,
 * gives it the timings, module address and data folder, and runs it on the background job_. While
 * it runs, the engine's callback is called off the UI thread; it posts kRefreshMessage for counter
 * redraws and queues each row to applyRow on this thread. onFinished, on kFinishedMessage,
 * collects the job's result and sets the buttons to Opened or Ended. A chart window is built on
 * first use and fed the rows.
 */
#include "corvane/pages/CTest.h"

#include "corvane/pages/AgingChart.h"
#include "corvane/pages/FileChooser.h"
#include "corvane/pages/ReportList.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <algorithm>

namespace corvane {

namespace {

constexpr int kStatic = -1;

QString fromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CTest::CTest(const HubServices& services, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), notices_(services.notices),
      session_(services.session) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(tr("Aging Test"));
    createControls();
    wireMessageTable();
    setButtons(ButtonState::Opened);
    onDataSizeChanged();
}

CTest::~CTest() {
    // Closing the program mid-run: the worker ends its receive at once and is joined before
    // anything it uses goes away.
    if (test_)
        test_->stop();
    job_.cancel();
    (void)job_.wait();
}

AgingTest& CTest::engine() {
    if (!test_) {
        test_ = std::make_unique<AgingTest>();
        // The worker's rows reach the list on this thread, in the order the worker made them.
        test_->setUpdateCallback([this](const AgingUpdate& update) {
            // A Refresh update carries no row; onRefresh reads the counters and running time
            // straight from the engine.
            if (update.kind == AgingUpdate::Refresh) {
                postMessage(kRefreshMessage);
                return;
            }
            // The update is captured by copy, so the queued call does not depend on the worker's
            // object living on.
            QMetaObject::invokeMethod(
                this, [this, update] { applyRow(update); }, Qt::QueuedConnection);
        });
    }
    return *test_;
}

void CTest::setTimings(const AgingTimings& timings) {
    // Taken at the next start.
    timings_ = timings;
}

void CTest::createControls() {
    addControl<QGroupBox>(kStatic, tr("Aging Test"), {10, 6, 540, 408});
    auto* list = addControl<QTreeWidget>(IdList, {}, {20, 26, 520, 196}, tr("Aging Test"));
    const ReportColumn columns[] = {
        {tr("No"), 40},      {tr("TX/RX"), 50}, {tr("Send Time"), 130}, {tr("Response Time"), 130},
        {tr("Status"), 130},
    };
    setUpReportList(list, columns);

    // A field is named by the label made before it.
    addControl<QLabel>(kStatic, tr("KByte (MAX: 60K)"), {92, 230, 120, 24});
    // The data size starts at "1" and is read into dataSize_ by onDataSizeChanged.
    auto* size = addControl<QLineEdit>(IdDataSize, QStringLiteral("1"), {20, 230, 66, 24},
                                       tr("KByte (MAX: 60K)"));
    size->setAlignment(Qt::AlignCenter);
    size->setMaxLength(10);
    addControl<QCheckBox>(IdTx, tr("PC ->TX"), {230, 230, 100, 24})->setChecked(true);
    addControl<QCheckBox>(IdRx, tr("PC -> RX"), {340, 230, 100, 24})->setChecked(true);

    struct Field {
        int id;
        QString label;
        int x;
        int y;
    };
    const Field limits[] = {
        {IdCount, tr("Requests (0: until Stop)"), 20, 260},
        {IdSeconds, tr("Seconds (0: until Stop)"), 280, 260},
    };
    for (const Field& f : limits) {
        addControl<QLabel>(kStatic, f.label, {f.x + 72, f.y, 180, 24});
        auto* edit = addControl<QLineEdit>(f.id, QStringLiteral("0"), {f.x, f.y, 66, 24}, f.label);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(9);
    }

    // Read-only counters, each a label followed 124 pixels to the right by its edit. The running
    // time gets a wider edit for its longer text.
    const Field counters[] = {
        {IdSuccess, tr("Success transfer"), 20, 292},
        {IdChecksumError, tr("Checksum Error"), 280, 292},
        {IdReceiveError, tr("Receive Error"), 20, 320},
        {IdApDisconnected, tr("AP Disconnected"), 280, 320},
        {IdRunningTime, tr("Running Time"), 20, 348},
    };
    for (const Field& f : counters) {
        addControl<QLabel>(kStatic, f.label, {f.x, f.y, 120, 24});
        const int width = f.id == IdRunningTime ? 150 : 110;
        auto* edit = addControl<QLineEdit>(f.id, {}, {f.x + 124, f.y, width, 24}, f.label);
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(true);
    }

    struct Button {
        int id;
        QString text;
    };
    const Button buttons[] = {
        {IdStart, tr("Aging Test")},     {IdStop, tr("Stop")},
        {IdReset, tr("Reset")},          {IdSave, tr("SAVE")},
        {IdPrintTest, tr("Print Test")}, {IdAutoSave, tr("Auto Save")},
    };
    // The buttons sit 88 pixels apart, at x = 20, 108, 196, 284, 372 and 460, so the chart button
    // below at 460 lines up with Auto Save, the last of them.
    int x = 20;
    for (const Button& b : buttons) {
        addControl<QPushButton>(b.id, b.text, {x, 378, 82, 28});
        x += 88;
    }
    // Beside the running time, under the last column of buttons.
    addControl<QPushButton>(IdChart, text(Text::AgingChartButton), {460, 346, 82, 28});
}

MessageTable CTest::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdStart, Notify::Clicked, &CTest::onStartAging),
        onControl(IdStop, Notify::Clicked, &CTest::onStopAging),
        onControl(IdReset, Notify::Clicked, &CTest::onResetAging),
        onControl(IdSave, Notify::Clicked, &CTest::saveAgingList),
        onControl(IdChart, Notify::Clicked, &CTest::onChart),
        onControl(IdDataSize, Notify::Changed, &CTest::onDataSizeChanged),
        onMessage(kRefreshMessage, &CTest::onRefresh),
        onMessage(kFinishedMessage, &CTest::onFinished),
    };
    return table;
}

QTreeWidget* CTest::list() const {
    return control<QTreeWidget>(IdList);
}

QString CTest::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

int CTest::numberIn(int id) const {
    bool ok = false;
    // Surrounding spaces are ignored, and text that is not an int, or overflows one, counts as 0.
    // For example " 12 " gives 12, while "" and "abc" give 0.
    const int value = controlText(id).trimmed().toInt(&ok);
    return ok ? value : 0;
}

void CTest::setButtons(ButtonState state) {
    // Only Stop is enabled while Started. Start and Reset are enabled otherwise, Save only in
    // Ended, and Print Test and Auto Save never.
    const bool started = state == ButtonState::Started;
    enableControl(IdStart, !started);
    enableControl(IdStop, started);
    enableControl(IdReset, !started);
    if (state == ButtonState::Opened)
        enableControl(IdSave, false);
    else
        enableControl(IdSave, state == ButtonState::Ended);
    enableControl(IdPrintTest, false);
    enableControl(IdAutoSave, false);
}

void CTest::onDataSizeChanged() {
    dataSize_ = numberIn(IdDataSize);
}

void CTest::onStartAging() {
    if (job_.isRunning())
        return;
    (void)job_.takeResult();
    // The Save state is remembered so that a failed start or an unreachable port can put it back
    // as it was.
    saveBefore_ = control(IdSave)->isEnabled();
    setButtons(ButtonState::Started);

    // Only TX checked gives Tx, only RX gives Rx, both give Both and neither gives None.
    AgingMode mode = AgingMode::None;
    if (isChecked(IdTx))
        mode = AgingMode::Tx;
    if (isChecked(IdRx))
        mode = AgingMode::Rx;
    if (isChecked(IdTx) && isChecked(IdRx))
        mode = AgingMode::Both;
    // Negative counts or seconds are treated as 0.
    const AgingLimits limits{std::max(0, numberIn(IdCount)), std::max(0, numberIn(IdSeconds))};
    const int size = dataSize_;

    AgingTest& test = engine();
    test.setTimings(timings_);
    test.setModuleAddress(session_.moduleAddress());
    test.setDataFolder(dataFolder());
    test.arm();
    // Redraws the counters and running time as the engine holds them after arm, before the worker
    // starts.
    onRefresh(0, 0);
    const bool started = job_.start([&test, mode, size, limits](dlg::JobControl& control) {
        // The handle returned by onCancel is held while run works, so cancelling the job in that
        // time stops the engine. test refers to the engine in test_, which the destructor keeps
        // until the job has been waited for.
        auto wake = control.onCancel([&test] { test.stop(); });
        return test.run(mode, size, limits);
    });
    // When the job could not start, the page goes back to its Opened state with Save as it was
    // before.
    if (!started) {
        setButtons(ButtonState::Opened);
        enableControl(IdSave, saveBefore_);
    }
}

void CTest::onStopAging() {
    // The worker sees the stop at its next check; a receive it waits in ends at once.
    if (test_)
        test_->stop();
}

void CTest::onResetAging() {
    // Reset is ignored while a run is going. Otherwise it clears the engine, the list and the
    // chart, zeroes the counters shown and disables Save.
    if (job_.isRunning())
        return;
    if (test_)
        test_->reset();
    list()->clear();
    if (chart_)
        chart_->clear();
    onRefresh(0, 0);
    enableControl(IdSave, false);
}

AgingChart& CTest::chart() {
    if (!chart_) {
        chart_ = std::make_unique<AgingChart>(notices_);
        // A new chart is seeded with all rows the engine holds; from then on applyRow adds each
        // changed row.
        if (test_)
            chart_->setRows(test_->rows());
    }
    return *chart_;
}

void CTest::onChart() {
    AgingChart& window = chart();
    // The chart is centred only when it is not already showing, so a window the user moved stays
    // where it is.
    if (!window.isVisible())
        centreWindow(window, this->window());
    window.show();
    window.raise();
    window.activateWindow();
}

QString CTest::askSaveFileName(QWidget* parent, const QString& suggested) {
    return askFileName(parent,
                       {tr("Save the Aging Test list"), tr("Text files (*.txt);;All files (*)"),
                        QStringLiteral("saveAgingListDialog"), true, suggested});
}

void CTest::saveAgingList() {
    // Saving needs a finished engine: it is refused while a run is going or before any test has
    // been started.
    if (job_.isRunning() || !test_)
        return;
    const QString folder = dataFolder();
    // The data folder is created first, so the suggested file name points into a folder that
    // exists.
    QDir().mkpath(folder);
    const QString path =
        chooseSaveFile ? chooseSaveFile(window(), QDir(folder).filePath(AgingTest::saveFileName()))
                       : QString();
    if (path.isEmpty())
        return;
    if (!test_->saveList(path))
        notices_.showNotice(text(Text::CannotOpenFileToSave));
}

void CTest::onRefresh(qintptr, qintptr) {
    // The edit is rewritten only when its text differs from the kept number. " 5", for example,
    // becomes "5", and "abc" becomes "0".
    if (controlText(IdDataSize) != QString::number(dataSize_))
        setControlText(IdDataSize, QString::number(dataSize_));
    // Before any engine exists, all counters show 0 and the running time is empty.
    const AgingCounters counters = test_ ? test_->counters() : AgingCounters{};
    setControlText(IdSuccess, QString::number(counters.success));
    setControlText(IdChecksumError, QString::number(counters.checksumError));
    setControlText(IdReceiveError, QString::number(counters.receiveError));
    setControlText(IdApDisconnected, QString::number(counters.apDisconnected));
    setControlText(IdRunningTime,
                   QString::fromStdString(test_ ? test_->runningTime() : std::string()));
}

void CTest::applyRow(const AgingUpdate& update) {
    QTreeWidget* rows = list();
    if (update.rowIndex < 0)
        return;
    // Empty rows are added until the index exists: index 3 on a one-row list adds rows 1, 2 and 3
    // before filling row 3.
    while (rows->topLevelItemCount() <= update.rowIndex)
        addReportRow(rows, QStringList(rows->columnCount(), QString()));
    QTreeWidgetItem* item = rows->topLevelItem(update.rowIndex);
    const AgingRow& row = update.row;
    item->setText(0, QString::number(row.number));
    item->setText(1, fromStd(row.txRx));
    item->setText(2, fromStd(row.sendTime));
    item->setText(3, fromStd(row.responseTime));
    item->setText(4, fromStd(agingStatusText(row.status)));
    // The list follows the newest row, not the one just changed.
    rows->scrollToItem(rows->topLevelItem(rows->topLevelItemCount() - 1));
    // Only updates of kind RowChanged are passed on, and only to a chart that has already been
    // built.
    if (chart_ && update.kind == AgingUpdate::RowChanged)
        chart_->addRow(row);
}

void CTest::onFinished(qintptr, qintptr) {
    const std::optional<AgingOutcome> result = job_.takeResult();
    if (!result)
        return; // not ended after all, or collected already
    if (*result == AgingOutcome::NotConnected) {
        // Nothing changes when the aging port cannot be reached.
        setButtons(ButtonState::Opened);
        enableControl(IdSave, saveBefore_);
        notices_.showNotice(text(agingOutcomeText(*result)));
        return;
    }
    // Any other outcome ends the run: Save becomes enabled, the final counters are drawn and the
    // outcome is shown.
    setButtons(ButtonState::Ended);
    onRefresh(0, 0);
    notices_.showNotice(text(agingOutcomeText(*result)));
}

} // namespace corvane

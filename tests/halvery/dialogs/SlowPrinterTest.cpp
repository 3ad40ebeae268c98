// Halvery's progress and firmware windows with a printer that answers slowly, never answers or
// never takes the data: the window keeps painting while a command waits, and Cancel, the close
// box or the program's end cut the command short through the link's abort.
#include "SettingsSandbox.h"
#include "SimHarness.h"
#include "halvery/dialogs/CNvProgressDlg.h"
#include "halvery/dialogs/FirmwareDlg.h"
#include "halvery/dialogs/MessageBox.h"
#include "halvery/dialogs/StatusProgressDlg.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/PtyPair.h"
#include "tests/support/WaitFor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace halvery;
using namespace halvery::ui;
using printersim::Faults;
using testsupport::Link;
using testsupport::SimHarness;

namespace {

constexpr std::uint8_t kModelQuery[] = {0x1D, 0x49, 0x43};

// The two progress dialogs, each started on an identification, and how a user cancels them.
enum class Progress { Switches, NvImages };

struct ProgressCase {
    const char* name;
    Progress dialog;
    QString cancelledText; // errorText after a cancel
};

const ProgressCase kProgressCases[] = {
    {"switchManager", Progress::Switches, QString()},
    {"nvManager", Progress::NvImages, QStringLiteral("Download process is stoped...")},
};

// A progress dialog against the simulator, with what it needs kept alive beside it.
class ProgressRun {
public:
    ProgressRun(Progress which, const Faults& faults, double timeScale)
        : sim_(printersim::makeDevice(ModelClass::K500), faults, Link::Tcp, "127.0.0.66") {
        sim_.connect(context, timeScale);
        set_.context = &context;
        store_.context = &context;
        if (which == Progress::Switches) {
            auto switches = std::make_unique<CStatusProgressDlg>(
                set_, static_cast<int>(SwitchMode::ReadSwitches));
            errorText_ = [shown = switches.get()] { return shown->errorText(); };
            dialog = std::move(switches);
        } else {
            auto images = std::make_unique<CNvProgressDlg>(store_, NvOperation::ReadKeyCodes);
            errorText_ = [shown = images.get()] { return shown->errorText(); };
            dialog = std::move(images);
        }
    }

    bool started() const { return sim_.started(); }
    // True once the printer has been asked for its model.
    bool modelAsked() {
        const auto received = sim_.simulator().state().received;
        return std::search(received.begin(), received.end(), std::begin(kModelQuery),
                           std::end(kModelQuery)) != received.end();
    }
    // Cancel as the user does it: the Cancel button where there is one, else Escape.
    void cancel() {
        if (auto* button = dialog->control<QPushButton>(2))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
    }
    QString errorText() const { return errorText_(); }

private:
    testsupport::SettingsSandbox sandbox_;
    SimHarness sim_;

public:
    PrinterContext context;

private:
    MemorySwitchSet set_;
    NvImageStore store_;
    std::function<QString()> errorText_;

public:
    // Last: gone before everything it works with.
    std::unique_ptr<dlg::CDialog> dialog;
};

// Runs `action` from the dialog's own event loop every 20 ms until it returns true.
void everyTick(QWidget* dialog, std::function<bool()> action) {
    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (action())
            timer->stop();
    });
    timer->start(20);
}

class SlowPrinter : public ::testing::TestWithParam<ProgressCase> {};

void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// Each reply takes 800 ms: between them the bar moves, and while one is awaited a timer in the
// dialog keeps firing and the window keeps painting. Cancel then ends the run without an error.
TEST_P(SlowPrinter, theProgressWindowPaintsWhileACommandWaits) {
    Faults slow;
    slow.replyDelayMs = 800;
    ProgressRun run(GetParam().dialog, slow, 1.0);
    ASSERT_TRUE(run.started());
    testsupport::PaintCounter counter;
    run.dialog->installEventFilter(&counter);
    int ticks = 0;
    everyTick(run.dialog.get(), [&] {
        ++ticks;
        run.dialog->update();
        return false;
    });
    QTimer::singleShot(2600, run.dialog.get(), [&] { run.cancel(); });
    EXPECT_EQ(run.dialog->exec(), QDialog::Rejected);
    run.dialog->removeEventFilter(&counter);

    EXPECT_GE(ticks, 50);
    EXPECT_GE(counter.paints, 20);
    // A window blocked in a command misses paints for a whole reply delay; the bound sits well
    // below it so that a slow machine does not pass for a frozen window.
    EXPECT_LT(counter.longestGapMs, slow.replyDelayMs * 3 / 4)
        << "the window froze while a command waited";
    EXPECT_EQ(run.errorText(), GetParam().cancelledText);
    run.context.port.close();
}

// A printer that never answers would hold the model read for its whole 4 s deadline; Cancel
// while it waits ends the dialog at once, with the cancelled text rather than the failure's.
TEST_P(SlowPrinter, cancelDuringASilentCommandEndsTheDialogAtOnce) {
    Faults silent;
    silent.silent = true;
    ProgressRun run(GetParam().dialog, silent, 2.0);
    ASSERT_TRUE(run.started());
    QElapsedTimer sinceCancel;
    everyTick(run.dialog.get(), [&] {
        if (!run.modelAsked())
            return false;
        sinceCancel.start();
        run.cancel();
        return true;
    });
    EXPECT_EQ(run.dialog->exec(), QDialog::Rejected);
    ASSERT_TRUE(sinceCancel.isValid()) << "the window never turned while the printer was asked";
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    EXPECT_EQ(run.errorText(), GetParam().cancelledText);
    // The aborted link is closed; the next run opens it afresh.
    EXPECT_FALSE(run.context.port.isOpen());
}

// The program ends (its event loops are told to quit) while a command waits: the dialog's run
// returns at once with the worker joined, so the caller may close the port right away.
TEST_P(SlowPrinter, theProgramEndingDuringACommandJoinsItAtOnce) {
    Faults silent;
    silent.silent = true;
    ProgressRun run(GetParam().dialog, silent, 2.0);
    ASSERT_TRUE(run.started());
    everyTick(run.dialog.get(), [&] {
        if (!run.modelAsked())
            return false;
        QCoreApplication::exit(0);
        return true;
    });
    QElapsedTimer clock;
    clock.start();
    run.dialog->exec();
    const qint64 ran = clock.elapsed();
    // The test program goes on: a quit that is done resets the loops.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    EXPECT_LT(ran, 2000) << "the model read ran to its deadline";
    EXPECT_FALSE(run.context.port.isOpen());
    run.context.port.close();
    run.dialog.reset();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SlowPrinter, ::testing::ValuesIn(kProgressCases),
                         [](const auto& param) { return std::string(param.param.name); });

namespace {

// How many of this process's descriptors are open on `path`.
std::size_t descriptorsOn(const std::string& path) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        count += std::filesystem::read_symlink(entry.path(), error) == path ? 1 : 0;
    }
    return count;
}

// A firmware download to a serial printer that takes no data: the write waits for room that
// never comes (for seconds, at this time scale).
class StalledFirmware : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(printer.valid());
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("large.fls"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(512 * 1024, 'F'));
        uiHooks().openFile = [this](const QString&, const QString&, const QString&) {
            return path;
        };
        uiHooks().message = [this](const QString& text, const QString&, QMessageBox::Icon) {
            messages << text;
            return QMessageBox::Ok;
        };
        PortSettings settings;
        settings.port = QString::fromStdString(printer.path());
        dialog = std::make_unique<CFirmwareDlg>(settings);
        dialog->download().port.timeScale = 0.002;
        dialog->show();
        descriptors = descriptorsOn(printer.path());
        QTest::mouseClick(dialog->control<QPushButton>(1026), Qt::LeftButton);
        ASSERT_TRUE(dialog->downloading());
        // Long enough for the buffers to fill and a write to block.
        QTest::qWait(300);
        ASSERT_TRUE(dialog->downloading());
        ASSERT_GT(descriptorsOn(printer.path()), descriptors);
    }
    void TearDown() override { uiHooks() = {}; }

    testsupport::PtyPair printer;
    QTemporaryDir dir;
    QString path;
    QStringList messages;
    std::unique_ptr<CFirmwareDlg> dialog;
    std::size_t descriptors = 0;
};

} // namespace

TEST_F(StalledFirmware, theCloseBoxEndsTheDownloadAndTheDialogAtOnce) {
    QElapsedTimer clock;
    clock.start();
    dialog->close();
    EXPECT_TRUE(testsupport::waitFor([&] { return !dialog->isVisible(); }))
        << "the close box was refused during the download";
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(dialog->downloading());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Closed by the user: no message about the transfer it cut short.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(descriptorsOn(printer.path()), descriptors);
}

TEST_F(StalledFirmware, theProgramEndingDuringTheDownloadJoinsItAtOnce) {
    QElapsedTimer clock;
    clock.start();
    dialog.reset();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(descriptorsOn(printer.path()), descriptors);
}

// A printer that stopped taking data, over TCP and a pseudo-terminal: the system takes the first
// blocks into its buffers, the printer takes nothing, and the bar shows what reached the printer
// rather than what left the program. Closing the window then ends the download.
TEST(StoppedPrinterFirmware, theBarCountsOnlyWhatThePrinterTook) {
    for (const Link link : {Link::Tcp, Link::Pty}) {
        SCOPED_TRACE(link == Link::Tcp ? "tcp" : "pty");
        Faults stopped;
        stopped.stopped = true;
        testsupport::SettingsSandbox sandbox;
        SimHarness sim(printersim::makeDevice(ModelClass::K500), stopped, link, "127.0.0.67");
        ASSERT_TRUE(sim.started()) << sim.error();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("image.fls"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4 * 1024 * 1024, 'F'));
        file.close();
        QStringList messages;
        uiHooks().openFile = [&](const QString&, const QString&, const QString&) { return path; };
        uiHooks().message = [&](const QString& text, const QString&, QMessageBox::Icon) {
            messages << text;
            return QMessageBox::Ok;
        };
        PortSettings settings;
        settings.port = QString::fromStdString(sim.portName());
        settings.speed = sim.speed();
        CFirmwareDlg dialog(settings);
        dialog.show();
        auto* bar = dialog.control<QProgressBar>(1005);
        int highest = 0;
        QObject::connect(bar, &QProgressBar::valueChanged,
                         [&highest](int value) { highest = std::max(highest, value); });
        QTest::mouseClick(dialog.control<QPushButton>(1026), Qt::LeftButton);
        ASSERT_TRUE(dialog.downloading());
        // Long enough for every buffer on the way to fill and a write to wait for room.
        QTest::qWait(1500);
        ASSERT_TRUE(dialog.downloading());
        // The printer's own buffer may hold a little; never most of the file (the system takes
        // megabytes before a write waits).
        EXPECT_LT(highest, 25);
        EXPECT_TRUE(sim.simulator().state().received.empty());
        dialog.close();
        EXPECT_TRUE(testsupport::waitFor([&] { return !dialog.isVisible(); }));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        uiHooks() = {};
    }
}

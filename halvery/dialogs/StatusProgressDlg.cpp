/*
 * Runs a memory switch job as a chain of window timers and worker commands: showEvent arms a start
 * timer by mode, whose handler opens the port, for a read also identifies model and version, then
 * arms a family-specific group timer that runs each step of switchSteps in order. Each command
 * runs through runCommand; a succeeding one returns a result that advances the bar, and the
 * completion queues the next piece with chain().then, so it starts only after the bar has caught
 * up. After the last step, or the factory reset, the finish timer fills the bar and calls finish.
 */
#include "halvery/dialogs/StatusProgressDlg.h"

#include "halvery/dialogs/StringTable.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace halvery {
namespace ui {

namespace {

// No fixed underlying types: lupdate loses the class context after one.
enum Control { kBar = 1020, kStepLine = 1021, kCancel = 2 };

// Window timer ids: a start timer per mode, a group timer per printer family and direction, and
// the finish timer; each handler stops its own timer, so each fires once per arming.
enum Timer {
    kTimerRead = 1000,
    kTimerWrite = 2000,
    kTimerFactory = 3000,
    kTimerStandardRead = 101,
    kTimerShortRead = 201,
    kTimerStandardWrite = 102,
    kTimerShortWrite = 202,
    kTimerFinish = 9999,
};

// A failure whose text the current command step names.
constexpr int kStepFailure = -1;

} // namespace

// The step's own message id, used by failureText when a result carries kStepFailure.
QString switchStepFailureText(const SwitchStep& step) {
    return loadMessage(step.messageId);
}

// Count changes come back through showCount, which sets both the bar and the step line.
CStatusProgressDlg::CStatusProgressDlg(MemorySwitchSet& set, int mode, QWidget* parent)
    : CJobProgressDlg(136, parent, 100, [this](int count) { showCount(count); }), set_(set),
      mode_(mode) {
    setWindowTitle(tr("Get Status"));
    setModal(true);
    auto* bar = addControl<QProgressBar>(kBar, {}, {}, tr("Progress"));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    addControl<QLabel>(kStepLine, QStringLiteral("0 %"), {});
    auto* cancel = addControl<QPushButton>(kCancel, tr("Cancel"), {});

    auto* layout = new QVBoxLayout(client());
    layout->addWidget(bar);
    auto* row = new QHBoxLayout;
    row->addWidget(control(kStepLine), 1);
    row->addWidget(cancel);
    layout->addLayout(row);
    // The client area is at least 200 x 50 dialog units, larger when the layout asks for more.
    const QSize du = dlg::dialogUnitsToPixels(200, 50);
    const QSize hint = client()->sizeHint();
    setClientSize(std::max(du.width(), hint.width()), std::max(du.height(), hint.height()));
    // Connects the entries of messageTable, so Cancel, the timers and the step message reach their
    // handlers.
    wireMessageTable();
}

dlg::MessageTable CStatusProgressDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kCancel, dlg::Notify::Clicked, &CStatusProgressDlg::reject),
        dlg::onTimer(kTimerRead, &CStatusProgressDlg::onStartRead),
        dlg::onTimer(kTimerWrite, &CStatusProgressDlg::onStartWrite),
        dlg::onTimer(kTimerFactory, &CStatusProgressDlg::onStartFactory),
        dlg::onTimer(kTimerStandardRead, &CStatusProgressDlg::onCommandGroup),
        dlg::onTimer(kTimerShortRead, &CStatusProgressDlg::onCommandGroup),
        dlg::onTimer(kTimerStandardWrite, &CStatusProgressDlg::onCommandGroup),
        dlg::onTimer(kTimerShortWrite, &CStatusProgressDlg::onCommandGroup),
        dlg::onTimer(kTimerFinish, &CStatusProgressDlg::onFinish),
        dlg::onMessage(kStepDoneMessage, &CStatusProgressDlg::onStepDone),
    };
    return table;
}

void CStatusProgressDlg::showEvent(QShowEvent* event) {
    CJobProgressDlg::showEvent(event);
    // running_ keeps a second show during a job from starting it again; stopSteps clears it.
    if (running_)
        return;
    running_ = true;
    finishing_ = false;
    restart();
    control<QProgressBar>(kBar)->setValue(0);
    setControlText(kStepLine, QStringLiteral("0 %"));
    // Only modes 1 to 3 have a start timer in kStart below.
    if (mode_ < 1 || mode_ > 3) {
        // No job: end as cancelled once the dialog is up.
        QMetaObject::invokeMethod(this, &CStatusProgressDlg::reject, Qt::QueuedConnection);
        return;
    }
    setWindowTitle(loadString(Str::SwitchManager));
    // Read mode shows the "get" word in the step line; write and factory defaults both use the
    // "set" word.
    stepWord_ = loadString(mode_ == static_cast<int>(SwitchMode::ReadSwitches) ? Str::GetStatus
                                                                               : Str::SetStatus);
    static constexpr int kStart[] = {kTimerRead, kTimerWrite, kTimerFactory};
    // Mode 1 arms timer 1000, mode 2 timer 2000, mode 3 timer 3000, each after 100 ms.
    startWindowTimer(kStart[mode_ - 1], 100);
}

void CStatusProgressDlg::showCount(int count) {
    control<QProgressBar>(kBar)->setValue(count);
    // Once finishing, the line reads "<Completed>...: n %" instead of "<step word> : n %".
    if (finishing_)
        setControlText(kStepLine,
                       QStringLiteral("%1...: %2 %").arg(loadString(Str::Completed)).arg(count));
    else
        setControlText(kStepLine, QStringLiteral("%1 : %2 %").arg(stepWord_).arg(count));
}

QString CStatusProgressDlg::failureText(const StepResult& result) const {
    // kStepFailure means the step at current_ failed, so that step's own message is shown; a port
    // open failure goes through withOpenFailureDetail with the port.
    if (result.failure == kStepFailure)
        return switchStepFailureText(steps_[current_]);
    if (result.failure == Str::PortOpenError)
        return withOpenFailureDetail(loadString(Str::PortOpenError), set_.context->port);
    return loadString(result.failure);
}

void CStatusProgressDlg::stopSteps() {
    // Every timer id is stopped, whatever the mode, so no pending start, group or finish timer
    // fires after the dialog ends.
    for (int id : {kTimerRead, kTimerWrite, kTimerFactory, kTimerStandardRead, kTimerShortRead,
                   kTimerStandardWrite, kTimerShortWrite, kTimerFinish})
        stopWindowTimer(id);
    running_ = false;
}

void CStatusProgressDlg::runPrinterCommand(std::function<bool()> succeeded, int failure,
                                           int advance, std::function<void()> then, int pauseMs) {
    // The worker lambda turns the command's bool into a StepResult: advance steps at pauseMs each
    // on success, the failure id otherwise; the completion ignores that result and queues then on
    // the chain.
    runCommand(
        &set_.context->port,
        [succeeded = std::move(succeeded), failure, advance, pauseMs] {
            return succeeded() ? StepResult::advancing(advance, pauseMs)
                               : StepResult::failedWith(failure);
        },
        [this, then = std::move(then)](const StepResult&) { chain().then(then); });
}

void CStatusProgressDlg::openPort(std::function<void()> then) {
    PrinterContext& context = *set_.context;
    // An already open port skips the command but adds the same 5 steps, so the bar reaches the
    // same point either way.
    if (context.port.isOpen()) {
        chain().advance(5);
        chain().then(std::move(then));
        return;
    }
    // Port settings are applied before the open command runs.
    context.applyPortSettings();
    runPrinterCommand([&port = context.port] { return port.open(); }, Str::PortOpenError, 5,
                      std::move(then));
}

void CStatusProgressDlg::startGroup(int standardTimer, int shortTimer) {
    // The printer family picks which group timer to arm; onCommandGroup stops whichever one
    // groupTimer_ holds.
    groupTimer_ = set_.context->shortFamily() ? shortTimer : standardTimer;
    startWindowTimer(groupTimer_, 100);
}

void CStatusProgressDlg::onStartRead() {
    stopWindowTimer(kTimerRead);
    // Read order: port, model, version, then the read group.
    openPort([this] { readModel(); });
}

void CStatusProgressDlg::readModel() {
    runPrinterCommand([context = set_.context] { return context->readModel() == Result::Success; },
                      Str::ModelNotMatched, 5, [this] { readVersion(); });
}

void CStatusProgressDlg::readVersion() {
    runPrinterCommand(
        [context = set_.context] { return context->readVersion() == Result::Success; },
        Str::VersionFailed, 5, [this] { startGroup(kTimerStandardRead, kTimerShortRead); });
}

void CStatusProgressDlg::onStartWrite() {
    stopWindowTimer(kTimerWrite);
    // Write skips identification and goes straight from the port to the write group.
    openPort([this] { startGroup(kTimerStandardWrite, kTimerShortWrite); });
}

void CStatusProgressDlg::onStartFactory() {
    stopWindowTimer(kTimerFactory);
    openPort([this] {
        // Factory defaults is one command advancing 99 steps at 50 ms each, after which the finish
        // timer is armed directly, with no group.
        runPrinterCommand([set = &set_] { return set->writeFactoryDefault() == Result::Success; },
                          Str::FactoryDefaultFailed, 99,
                          [this] { startWindowTimer(kTimerFinish, 100); }, 50);
    });
}

void CStatusProgressDlg::onCommandGroup() {
    stopWindowTimer(groupTimer_);
    // The step list is built when the group timer fires, from the mode and the switch set.
    steps_ = switchSteps(static_cast<SwitchMode>(mode_), set_);
    runStep(0);
}

void CStatusProgressDlg::runStep(std::size_t index) {
    if (index >= steps_.size()) {
        const bool writing = mode_ == static_cast<int>(SwitchMode::WriteSwitches);
        // After the last step a write waits 1000 ms before finishing, a read 100 ms.
        startWindowTimer(kTimerFinish, writing ? 1000 : 100);
        return;
    }
    const SwitchStep& step = steps_[index];
    // A step with an applies test that returns false is skipped without a command; a step without
    // a test always runs.
    if (step.applies && !step.applies())
        return runStep(index + 1);
    // current_ is set only for steps that run, so failureText names the step whose command failed.
    current_ = index;
    // The Bluetooth write is followed by a slow run of the bar, as the printer stores it.
    const bool slow = step.advance == 20;
    runPrinterCommand([run = step.run] { return run() == Result::Success; }, kStepFailure,
                      step.advance, [this, index] { runStep(index + 1); },
                      slow ? 200 : StepChain::kDefaultPauseMs);
}

void CStatusProgressDlg::onFinish() {
    stopWindowTimer(kTimerFinish);
    finishing_ = true;
    // Adds whatever the count lacks to reach 100, so the bar climbs to full before finish.
    chain().advance(100 - count());
    // finish runs only once the bar has shown those last steps.
    chain().then([this] { finish(); });
}

} // namespace ui
} // namespace halvery

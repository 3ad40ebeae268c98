#include "halvery/dialogs/StatusProgressDlg.h"

#include "halvery/dialogs/StepChain.h"
#include "halvery/dialogs/StringTable.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace halvery {
namespace ui {

namespace {

constexpr int kBar = 1020;
constexpr int kStepLine = 1021;
constexpr int kCancel = 2;

constexpr int kTimerRead = 1000;
constexpr int kTimerWrite = 2000;
constexpr int kTimerFactory = 3000;
constexpr int kTimerStandardRead = 101;
constexpr int kTimerShortRead = 201;
constexpr int kTimerStandardWrite = 102;
constexpr int kTimerShortWrite = 202;
constexpr int kTimerFinish = 9999;

} // namespace

QString switchStepFailureText(const SwitchStep& step) {
    return loadMessage(step.messageId);
}

CStatusProgressDlg::CStatusProgressDlg(MemorySwitchSet& set, int mode, QWidget* parent)
    : dlg::CDialog(136, parent), set_(set), mode_(mode),
      chain_(new StepChain(
          100, [this](int count) { showCount(count); }, this)) {
    setWindowTitle(tr("Get Status"));
    setModal(true);
    auto* bar = addControl<QProgressBar>(kBar, {}, {}, tr("Progress"));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    addControl<QLabel>(kStepLine, QStringLiteral("0 %"), {}, tr("Step"));
    auto* cancel = addControl<QPushButton>(kCancel, tr("Cancel"), {});

    auto* layout = new QVBoxLayout(client());
    layout->addWidget(bar);
    auto* row = new QHBoxLayout;
    row->addWidget(control(kStepLine), 1);
    row->addWidget(cancel);
    layout->addLayout(row);
    const QSize du = dlg::dialogUnitsToPixels(200, 50);
    const QSize hint = client()->sizeHint();
    setClientSize(std::max(du.width(), hint.width()), std::max(du.height(), hint.height()));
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
    };
    return table;
}

int CStatusProgressDlg::count() const {
    return chain_->count();
}

void CStatusProgressDlg::showEvent(QShowEvent* event) {
    dlg::CDialog::showEvent(event);
    if (running_)
        return;
    running_ = true;
    finishing_ = false;
    errorText_.clear();
    chain_->reset();
    control<QProgressBar>(kBar)->setValue(0);
    setControlText(kStepLine, QStringLiteral("0 %"));
    if (mode_ < 1 || mode_ > 3) {
        // No job: end as cancelled once the dialog is up.
        QMetaObject::invokeMethod(this, &CStatusProgressDlg::reject, Qt::QueuedConnection);
        return;
    }
    setWindowTitle(loadString(Str::SwitchManager));
    stepWord_ = loadString(mode_ == static_cast<int>(SwitchMode::ReadSwitches) ? Str::GetStatus
                                                                               : Str::SetStatus);
    static constexpr int kStart[] = {kTimerRead, kTimerWrite, kTimerFactory};
    startWindowTimer(kStart[mode_ - 1], 100);
}

void CStatusProgressDlg::showCount(int count) {
    control<QProgressBar>(kBar)->setValue(count);
    if (finishing_)
        setControlText(kStepLine,
                       QStringLiteral("%1...: %2 %").arg(loadString(Str::Completed)).arg(count));
    else
        setControlText(kStepLine, QStringLiteral("%1 : %2 %").arg(stepWord_).arg(count));
}

void CStatusProgressDlg::advance(int steps, int pauseMs) {
    chain_->advance(steps, pauseMs);
}

void CStatusProgressDlg::fail(const QString& text) {
    errorText_ = text;
    chain_->clear();
    running_ = false;
    done(QDialog::Rejected);
}

void CStatusProgressDlg::reject() {
    for (int id : {kTimerRead, kTimerWrite, kTimerFactory, kTimerStandardRead, kTimerShortRead,
                   kTimerStandardWrite, kTimerShortWrite, kTimerFinish})
        stopWindowTimer(id);
    chain_->clear();
    running_ = false;
    dlg::CDialog::reject();
}

bool CStatusProgressDlg::openPortIfNeeded() {
    PrinterContext& context = *set_.context;
    if (context.port.isOpen())
        return true;
    context.applyPortSettings();
    if (context.port.open() == 1)
        return true;
    fail(withOpenFailureDetail(loadString(Str::PortOpenError), context.port));
    return false;
}

void CStatusProgressDlg::onStartRead() {
    stopWindowTimer(kTimerRead);
    if (!openPortIfNeeded())
        return;
    advance(5);
    // Identification, one command per step so the window stays live between them.
    chain_->then([this] {
        if (const int rc = set_.context->readModel(); rc != Result::Success)
            return fail(loadString(Str::ModelNotMatched));
        advance(5);
        chain_->then([this] {
            if (const int rc = set_.context->readVersion(); rc != Result::Success)
                return fail(loadString(Str::VersionFailed));
            advance(5);
            chain_->then([this] {
                groupTimer_ = set_.context->shortFamily() ? kTimerShortRead : kTimerStandardRead;
                startWindowTimer(groupTimer_, 100);
            });
        });
    });
}

void CStatusProgressDlg::onStartWrite() {
    stopWindowTimer(kTimerWrite);
    if (!openPortIfNeeded())
        return;
    advance(5);
    chain_->then([this] {
        groupTimer_ = set_.context->shortFamily() ? kTimerShortWrite : kTimerStandardWrite;
        startWindowTimer(groupTimer_, 100);
    });
}

void CStatusProgressDlg::onStartFactory() {
    stopWindowTimer(kTimerFactory);
    if (!openPortIfNeeded())
        return;
    advance(5);
    chain_->then([this] {
        if (set_.writeFactoryDefault() != Result::Success)
            return fail(loadString(Str::FactoryDefaultFailed));
        advance(99, 50);
        chain_->then([this] { startWindowTimer(kTimerFinish, 100); });
    });
}

void CStatusProgressDlg::onCommandGroup() {
    stopWindowTimer(groupTimer_);
    steps_ = switchSteps(static_cast<SwitchMode>(mode_), set_);
    runStep(0);
}

void CStatusProgressDlg::runStep(std::size_t index) {
    if (index >= steps_.size()) {
        const bool writing = mode_ == static_cast<int>(SwitchMode::WriteSwitches);
        startWindowTimer(kTimerFinish, writing ? 1000 : 100);
        return;
    }
    const SwitchStep& step = steps_[index];
    if (step.applies && !step.applies())
        return runStep(index + 1);
    if (step.run() != Result::Success)
        return fail(switchStepFailureText(step));
    // The Bluetooth write is followed by a slow run of the bar, as the printer stores it.
    const bool slow = step.advance == 20;
    advance(step.advance, slow ? 200 : 2);
    chain_->then([this, index] { runStep(index + 1); });
}

void CStatusProgressDlg::onFinish() {
    stopWindowTimer(kTimerFinish);
    finishing_ = true;
    advance(100 - chain_->count(), 2);
    chain_->then([this] {
        running_ = false;
        done(QDialog::Accepted);
    });
}

} // namespace ui
} // namespace halvery

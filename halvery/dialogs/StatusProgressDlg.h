// The status progress dialog (dialog 136): runs a memory switch job (read, write or factory
// defaults) as a chain of timer steps, one printer command per step off the UI thread, with a
// bar and a step line. A failing step stores its message and ends the dialog as cancelled.
#pragma once

#include "halvery/commands/MemorySwitchSet.h"
#include "halvery/dialogs/JobProgressDlg.h"

#include <vector>

namespace halvery {
namespace ui {

// The message for a failed step of a memory switch job (the command layer names the string).
QString switchStepFailureText(const SwitchStep& step);

class CStatusProgressDlg : public CJobProgressDlg {
    Q_OBJECT

public:
    CStatusProgressDlg(MemorySwitchSet& set, int mode, QWidget* parent = nullptr);

    // The same dialog may run again in another mode.
    void setMode(int mode) { mode_ = mode; }
    int mode() const { return mode_; }

protected:
    dlg::MessageTable messageTable() const override;
    void showEvent(QShowEvent* event) override;
    QString failureText(const StepResult& result) const override;
    void stopSteps() override;

private:
    void onStartRead();    // timer 1000
    void onStartWrite();   // timer 2000
    void onStartFactory(); // timer 3000
    void onCommandGroup(); // timers 101, 102, 201, 202
    void onFinish();       // timer 9999

    // Identification, one command per step.
    void readModel();
    void readVersion();
    // Arms the command group of the printer's family.
    void startGroup(int standardTimer, int shortTimer);
    // Runs one command of the current group, then queues the next.
    void runStep(std::size_t index);
    // Opens the port unless it is open; the bar climbs 5 steps, then `then` runs.
    void openPort(std::function<void()> then);
    // Runs one command (true: it succeeded) on a worker; `failure` names its string. On success
    // the bar climbs `advance` steps with `pauseMs` after each, then `then` runs.
    void runPrinterCommand(std::function<bool()> succeeded, int failure, int advance,
                           std::function<void()> then, int pauseMs = StepChain::kDefaultPauseMs);
    void showCount(int count);

    MemorySwitchSet& set_;
    int mode_;
    QString stepWord_;
    bool finishing_ = false;
    bool running_ = false;
    int groupTimer_ = 0;
    std::vector<SwitchStep> steps_;
    std::size_t current_ = 0;
};

} // namespace ui
} // namespace halvery

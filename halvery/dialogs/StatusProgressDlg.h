// The status progress dialog (dialog 136): runs a memory switch job (read, write or factory
// defaults) as a chain of timer steps, one printer command per step, with a bar and a step
// line. A failing step stores its message and ends the dialog as cancelled.
#pragma once

#include "dialog/DialogLayer.h"
#include "halvery/commands/MemorySwitchSet.h"

#include <vector>

namespace halvery {
namespace ui {

class StepChain;

// The message for a failed step of a memory switch job (the command layer names the string).
QString switchStepFailureText(const SwitchStep& step);

class CStatusProgressDlg : public dlg::CDialog {
    Q_OBJECT

public:
    CStatusProgressDlg(MemorySwitchSet& set, int mode, QWidget* parent = nullptr);

    // The same dialog may run again in another mode.
    void setMode(int mode) { mode_ = mode; }
    int mode() const { return mode_; }
    const QString& errorText() const { return errorText_; }
    int count() const;

    void reject() override;

protected:
    dlg::MessageTable messageTable() const override;
    void showEvent(QShowEvent* event) override;

private:
    void onStartRead();    // timer 1000
    void onStartWrite();   // timer 2000
    void onStartFactory(); // timer 3000
    void onCommandGroup(); // timers 101, 102, 201, 202
    void onFinish();       // timer 9999

    // Runs one command of the current group, then queues the next.
    void runStep(std::size_t index);
    bool openPortIfNeeded();
    void fail(const QString& text);
    void showCount(int count);
    void advance(int steps, int pauseMs = 2);

    MemorySwitchSet& set_;
    int mode_;
    QString errorText_;
    QString stepWord_;
    bool finishing_ = false;
    bool running_ = false;
    int groupTimer_ = 0;
    std::vector<SwitchStep> steps_;
    StepChain* chain_;
};

} // namespace ui
} // namespace halvery

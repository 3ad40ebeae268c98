// What the status and NV progress dialogs share: a chain of window timer steps on the UI thread
// whose printer commands run as a job on a worker, so the window keeps painting while a printer
// is slow or silent. The bar climbs step by step between commands, as the chain says; Cancel, the
// close box, Escape and the end of the program abort the link, which cuts a waiting command
// short.
//
//   runCommand(&context.port,
//              [&context] {
//                  return context.readModel() == Result::Success ? StepResult::advancing(5)
//                                                                : StepResult::failedWith(kModel);
//              },
//              [this](const StepResult&) { chain().then([this] { nextStep(); }); });
//
// A dialog's message table routes kStepDoneMessage to onStepDone; failureText() turns a failed
// command's number into the text the caller shows.
#pragma once

#include "dialog/DialogLayer.h"
#include "dialog/Job.h"
#include "halvery/dialogs/StepChain.h"

#include <QString>
#include <functional>

namespace halvery {

class PrinterPort;

namespace ui {

// What one command (or a few run together) reported: a failure, or success with the steps the
// bar climbs and the pause after each.
struct StepResult {
    bool failed = false;
    int failure = 0; // the dialog's own number for the failure's text
    int advance = 0;
    int pauseMs = StepChain::kDefaultPauseMs;

    static StepResult failedWith(int failure) { return {true, failure}; }
    static StepResult advancing(int steps, int pauseMs = StepChain::kDefaultPauseMs) {
        return {false, 0, steps, pauseMs};
    }
};

class CJobProgressDlg : public dlg::CDialog {
    Q_OBJECT

public:
    ~CJobProgressDlg() override;

    // The progress position (steps taken so far).
    int count() const { return chain_->count(); }
    const QString& errorText() const { return errorText_; }

    // Cancels: a command in flight is aborted through its link and the dialog ends once it
    // has returned, at once; otherwise the dialog ends now. errorText stays as it is.
    void reject() override;
    // Never returns with a command still running, however the dialog's loop ended (the caller
    // closes the port next).
    int exec() override;

protected:
    static constexpr int kStepDoneMessage = 0x8001;

    // `limit` and `tick` as StepChain takes them; `initialError` is errorText until a failure.
    CJobProgressDlg(int templateId, QWidget* parent, int limit, std::function<void(int)> tick,
                    QString initialError = {});

    using Command = std::function<StepResult()>;
    using Then = std::function<void(const StepResult&)>;

    // Runs `command` on a worker; `port` (may be null) is aborted if the dialog is cancelled
    // meanwhile. Once it returns: a failure ends the dialog with failureText(); a success climbs
    // the bar by its advance, then `then` runs on the UI thread.
    void runCommand(PrinterPort* port, Command command, Then then = {});
    // The table's handler of kStepDoneMessage.
    void onStepDone(qintptr, qintptr);

    // The text for a failed command's number, built on the UI thread.
    virtual QString failureText(const StepResult& result) const = 0;
    // Stops the dialog's own window timers and marks its run over, whenever it ends.
    virtual void stopSteps() {}

    // Ends the dialog cancelled with `text` as errorText.
    void fail(const QString& text);
    // Ends the dialog accepted.
    void finish();
    // Back to the start for another run of the same dialog.
    void restart(const QString& initialError = {});
    bool ended() const { return ended_; }
    StepChain& chain() { return *chain_; }

private:
    void end(int result);
    // Cancels a running command and waits for it; closes a port its abort left unusable.
    void stopCommand();

    StepChain* chain_;
    QString errorText_;
    PrinterPort* port_ = nullptr;
    Then then_;
    bool ended_ = false;
    bool cancelling_ = false;
    // From the start of a command until its result is taken.
    bool commandRunning_ = false;
    // Last: a running command is joined before anything above goes.
    dlg::DialogJob<StepResult> job_;
};

} // namespace ui
} // namespace halvery

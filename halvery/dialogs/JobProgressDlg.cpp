/*
 * Runs each printer command as a DialogJob on a worker thread and handles its done message on the
 * UI thread. That handler either ends the dialog or climbs the StepChain and then calls the
 * caller's continuation. commandRunning_ spans the time from start to takeResult, cancelling_
 * marks an abort that reject() asked for, and ended_ stops new commands once the dialog is over.
 * end() clears the chain and calls stopSteps() before closing, and exec() does the same after a
 * loop that ended with a command still running.
 */
#include "halvery/dialogs/JobProgressDlg.h"

#include "halvery/port/PrinterPort.h"

namespace halvery {
namespace ui {

CJobProgressDlg::CJobProgressDlg(int templateId, QWidget* parent, int limit,
                                 std::function<void(int)> tick, QString initialError)
    : dlg::CDialog(templateId, parent), chain_(new StepChain(limit, std::move(tick), this)),
      errorText_(std::move(initialError)), job_(*this, 0, kStepDoneMessage) {}

CJobProgressDlg::~CJobProgressDlg() {
    stopCommand();
}

void CJobProgressDlg::restart(const QString& initialError) {
    errorText_ = initialError;
    ended_ = false;
    cancelling_ = false;
    chain_->reset();
}

void CJobProgressDlg::runCommand(PrinterPort* port, Command command, Then then) {
    // A command asked for while another runs, or after the end, is dropped silently.
    if (ended_ || commandRunning_)
        return;
    port_ = port;
    then_ = std::move(then);
    commandRunning_ = job_.start([port, command = std::move(command)](dlg::JobControl& control) {
        // The hook is held while command() runs, so a cancel in that span aborts the port and cuts
        // a waiting read short.
        auto hook = control.onCancel([port] {
            if (port)
                port->abort();
        });
        return command();
    });
}

void CJobProgressDlg::onStepDone(qintptr, qintptr) {
    if (!commandRunning_)
        return; // collected already, when exec() ended early
    const std::optional<StepResult> result = job_.takeResult();
    commandRunning_ = false;
    // then_ is taken and cleared first, so a continuation that starts the next command can store
    // its own.
    Then then = std::move(then_);
    then_ = nullptr;
    // A requested cancel wins over whatever the command reported, even a success.
    if (cancelling_) {
        // The abort leaves the link unusable until it is opened again.
        if (port_ && port_->isOpen())
            port_->close();
        end(QDialog::Rejected);
        return;
    }
    if (ended_)
        return;
    // An empty result ends the dialog as a cancel, and errorText keeps its current value.
    if (!result) {
        end(QDialog::Rejected);
        return;
    }
    if (result->failed) {
        fail(failureText(*result));
        return;
    }
    // The bar climbs before `then` runs, so the next step is queued after this step's advance and
    // pause.
    chain_->advance(result->advance, result->pauseMs);
    if (then)
        then(*result);
}

void CJobProgressDlg::fail(const QString& text) {
    errorText_ = text;
    end(QDialog::Rejected);
}

void CJobProgressDlg::finish() {
    end(QDialog::Accepted);
}

void CJobProgressDlg::reject() {
    if (ended_)
        return;
    if (commandRunning_) {
        cancelling_ = true;
        job_.cancel();
        return;
    }
    end(QDialog::Rejected);
}

int CJobProgressDlg::exec() {
    const int result = dlg::CDialog::exec();
    if (commandRunning_) {
        // The loop was ended from outside (the program is closing).
        stopCommand();
        ended_ = true;
        chain_->clear();
        stopSteps();
    }
    return result;
}

void CJobProgressDlg::end(int result) {
    ended_ = true;
    chain_->clear();
    stopSteps();
    QDialog::done(result);
}

void CJobProgressDlg::stopCommand() {
    if (!commandRunning_)
        return;
    // The result is discarded; the wait only makes sure the worker has finished before the port is
    // touched.
    job_.cancel();
    (void)job_.wait();
    commandRunning_ = false;
    then_ = nullptr;
    if (port_ && port_->isOpen())
        port_->close();
}

} // namespace ui
} // namespace halvery

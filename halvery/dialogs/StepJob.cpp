#include "halvery/dialogs/StepJob.h"

#include "dialog/DialogLayer.h"

#include <QPointer>

namespace halvery {

StepJob::StepJob(dlg::CDialog& owner, int doneMessage) : owner_(owner), doneMessage_(doneMessage) {}

StepJob::~StepJob() {
    finish();
}

void StepJob::start(std::function<void()> work) {
    finish();
    dlg::CDialog* owner = &owner_;
    const int message = doneMessage_;
    thread_ = std::thread([work = std::move(work), owner, message] {
        work();
        // Queued to the dialog's thread; dropped if the dialog is gone by then.
        owner->postMessage(message);
    });
}

void StepJob::finish() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace halvery

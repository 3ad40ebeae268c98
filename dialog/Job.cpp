/*
 * Carries a job's progress and end from any thread to the dialog as queued calls on the relay,
 * which run on the UI thread and hand them to the dialog through sendMessage.
 */
#include "dialog/Job.h"

namespace dlg {

JobRelay::JobRelay(CDialog& dialog, int progressMessage, int finishedMessage)
    : dialog_(&dialog), progressMessage_(progressMessage), finishedMessage_(finishedMessage) {}

void JobRelay::postProgress(const std::atomic<int>& source) {
    // exchange returns the earlier flag, so while one progress call still waits in the queue,
    // every later post returns here.
    if (progressMessage_ <= 0 || progressPending_.exchange(true, std::memory_order_acq_rel))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, &source] {
            // Cleared before reading the source, so a value stored after this read posts a fresh
            // message.
            progressPending_.store(false, std::memory_order_release);
            // The QPointer is null once the dialog is destroyed, and the message is then dropped.
            if (dialog_)
                dialog_->sendMessage(progressMessage_, source.load(std::memory_order_acquire));
        },
        Qt::QueuedConnection);
}

void JobRelay::postFinished() {
    if (finishedMessage_ <= 0)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (dialog_)
                dialog_->sendMessage(finishedMessage_);
        },
        Qt::QueuedConnection);
}

} // namespace dlg

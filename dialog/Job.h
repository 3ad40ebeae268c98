// A job whose progress and end reach a dialog on the UI thread as posted messages: the dialog's
// message table names a progress message (wParam: the progress) and an end message, and the
// end handler collects the result with takeResult(). Nothing but the UI thread touches the
// dialog.
//
//   DialogJob<ReadOutcome> job_{*this, kReadProgress, kReadDone};
//   job_.start([...](dlg::JobControl& control) { return readModule(control); });
//   ...
//   void onReadDone(qintptr, qintptr) { if (auto r = job_.takeResult()) show(*r); }
#pragma once

#include "dialog/DialogLayer.h"
#include "dialog/JobCore.h"

#include <QObject>
#include <QPointer>
#include <atomic>

namespace dlg {

// Lives on the UI thread; any thread may post through it. Progress is coalesced: while one
// progress message waits in the queue no other is posted, and the message carries the value
// current when it is handled, so a fast worker cannot flood the queue.
class JobRelay : public QObject {
    Q_OBJECT

public:
    JobRelay(CDialog& dialog, int progressMessage, int finishedMessage);

    // Any thread.
    void postProgress(const std::atomic<int>& source);
    void postFinished();

private:
    QPointer<CDialog> dialog_;
    int progressMessage_;
    int finishedMessage_;
    std::atomic<bool> progressPending_{false};
};

template <class R>
class DialogJob {
public:
    // Message numbers of 0 or less are not posted.
    DialogJob(CDialog& dialog, int progressMessage, int finishedMessage)
        : relay_(dialog, progressMessage, finishedMessage) {
        job_.setProgressObserver([this](int value) {
            progress_.store(value, std::memory_order_release);
            relay_.postProgress(progress_);
        });
        job_.setFinishedObserver([this] { relay_.postFinished(); });
    }

    [[nodiscard]] bool start(typename Job<R>::Work work) {
        progress_.store(0, std::memory_order_release);
        return job_.start(std::move(work));
    }
    void cancel() { job_.cancel(); }
    bool isRunning() const { return job_.isRunning(); }
    bool isDone() const { return job_.isDone(); }
    int progress() const { return job_.progress(); }
    std::optional<R> takeResult() { return job_.takeResult(); }
    std::optional<R> wait() { return job_.wait(); }

private:
    // The relay outlives the job, which is joined first: the worker never posts to a relay
    // that is gone, and messages still queued for it are dropped with it.
    JobRelay relay_;
    std::atomic<int> progress_{0};
    Job<R> job_;
};

} // namespace dlg

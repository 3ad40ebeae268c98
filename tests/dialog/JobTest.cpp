// Jobs: progress, cancel and result across threads, and their way to a dialog as posted
// messages while the dialog keeps painting.
#include "dialog/Job.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using namespace dlg;
using namespace std::chrono_literals;

namespace {

// A blocking wait that only its wake() releases, as a link's abort() releases a read.
class Gate {
public:
    // Returns true once wake() has opened the gate and false if the limit passes first. The
    // predicate form also covers a wake() that came before the wait began, because open_ stays
    // true.
    bool waitFor(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, limit, [this] { return open_; });
    }
    // Sets the flag under the mutex, so a waiter cannot check it and then miss the notify. The
    // notify follows once the lock is released.
    void wake() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        cv_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    // Never reset: one wake() opens the gate for good, and every later wait returns true at once.
    bool open_ = false;
};

// A struct holding a string, to show that Job<T> hands over more than scalars.
struct Outcome {
    int code = 0;
    std::string text;
};

TEST(JobTest, WorkRunsOnAnotherThreadAndHandsOverItsTypedResult) {
    Job<Outcome> job;
    const auto caller = std::this_thread::get_id();
    ASSERT_TRUE(job.start([caller](JobControl& control) {
        control.setProgress(50);
        // Gives 7 only when the work runs on a thread other than the caller's. A code of -1 would
        // mean start() ran the work in place.
        return Outcome{std::this_thread::get_id() != caller ? 7 : -1, "done"};
    }));
    // The second wait() at the end of the test finds nothing, so the result can be taken only
    // once.
    const std::optional<Outcome> result = job.wait();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->code, 7) << "ran on the caller's thread";
    EXPECT_EQ(result->text, "done");
    // The progress the work set stays readable after the run has ended.
    EXPECT_EQ(job.progress(), 50);
    EXPECT_FALSE(job.isRunning());
    EXPECT_FALSE(job.wait().has_value()) << "a result is handed over once";
}

// A run holds the job until its result is taken. A second start() is refused while the work blocks
// on the gate, and again after the work has ended with its result not yet collected.
TEST(JobTest, OnlyOneRunAtATimeAndAFreshStartBeginsAtZero) {
    Gate gate;
    Job<int> job;
    ASSERT_TRUE(job.start([&](JobControl& control) {
        control.setProgress(30);
        gate.waitFor(5s);
        return 1;
    }));
    EXPECT_FALSE(job.start([](JobControl&) { return 2; })) << "second run while one runs";
    gate.wake();
    // Polls isDone() rather than calling wait(), so the result stays uncollected for the next
    // start().
    while (!job.isDone())
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(job.start([](JobControl&) { return 3; })) << "result not collected yet";
    EXPECT_EQ(job.takeResult(), 1);

    // The work returns 4 only if cancelRequested() is false. Progress is checked to be 0, not the
    // earlier run's 30, so neither the cancel nor the old progress carries into a fresh run.
    job.cancel(); // a cancel between runs does not carry over
    ASSERT_TRUE(job.start([](JobControl& control) { return control.cancelRequested() ? -1 : 4; }));
    EXPECT_EQ(job.wait(), 4);
    EXPECT_EQ(job.progress(), 0);
}

// The work blocks on a gate that only its cancel hook opens. cancel() comes from a third thread
// while the test thread sits in wait().
TEST(JobTest, CancelFromAnotherThreadWakesABlockedWaitThroughTheHook) {
    Gate gate;
    Job<bool> job;
    std::atomic<bool> blocked{false};
    ASSERT_TRUE(job.start([&](JobControl& control) {
        // The hook stays registered for as long as this variable lives. The next test shows that
        // it is removed when the variable goes out of scope.
        auto hook = control.onCancel([&gate] { gate.wake(); });
        // Set only after the hook exists, so the canceller below cannot cancel before there is a
        // hook to call.
        blocked = true;
        const bool woke = gate.waitFor(10s);
        // True only if the gate was woken, not left by the 10 s limit, and the job also saw the
        // cancel request.
        return woke && control.cancelRequested();
    }));
    while (!blocked)
        std::this_thread::sleep_for(1ms);
    std::thread canceller([&job] { job.cancel(); });
    const auto start = std::chrono::steady_clock::now();
    const std::optional<bool> result = job.wait();
    const auto took = std::chrono::steady_clock::now() - start;
    canceller.join();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    // Far below the 10 s gate limit, so the wake came through the hook.
    EXPECT_LT(took, 2s);
}

// The cancel before start() does not carry over, so the first request in this run is the work's
// own. A hook registered after it runs at once, making the count 1. The second request, made after
// the hook's scope ends, adds nothing.
TEST(JobTest, HookSetAfterTheCancelRunsAtOnceAndGoesWithItsScope) {
    Job<int> job;
    job.cancel();
    std::atomic<int> hookRuns{0};
    ASSERT_TRUE(job.start([&](JobControl& control) {
        control.requestCancel();
        {
            auto hook = control.onCancel([&] { ++hookRuns; });
        }
        control.requestCancel(); // the hook is gone: nothing runs
        return hookRuns.load();
    }));
    EXPECT_EQ(job.wait(), 1);
}

// Leaving the block destroys the job while its work blocks on the gate. ended being true
// afterwards shows that destruction fired the hook and waited for the work to finish.
TEST(JobTest, DestroyingARunningJobCancelsAndWaitsForIt) {
    std::atomic<bool> ended{false};
    {
        // Declared before the job, so it is destroyed after it. The job's destruction waits for
        // the worker, which still uses the gate.
        Gate gate; // outlives the job, whose worker waits on it
        Job<int> job;
        ASSERT_TRUE(job.start([&](JobControl& control) {
            auto hook = control.onCancel([&gate] { gate.wake(); });
            gate.waitFor(10s);
            ended = true;
            return 0;
        }));
    }
    EXPECT_TRUE(ended);
}

TEST(JobTest, WorkThatThrowsEndsWithoutAResult) {
    Job<int> job;
    // The work only throws. The run must end not running and with an empty result.
    ASSERT_TRUE(job.start([](JobControl&) -> int { throw std::runtime_error("broken"); }));
    EXPECT_FALSE(job.wait().has_value());
    EXPECT_FALSE(job.isRunning());
}

// Message ids the job posts to the dialog. The dialog's message table routes them to onProgress
// and onDone.
constexpr int kProgress = 0x8101;
constexpr int kDone = 0x8102;

// A dialog that counts its paints while a job reports to it.
class ProgressDialog : public CDialog {
public:
    // Ties the job to this dialog and to the two message ids it posts.
    ProgressDialog() : CDialog(200), job(*this, kProgress, kDone) { setClientSize(200, 80); }

    DialogJob<int> job;
    std::vector<int> progress;
    std::optional<int> result;
    bool finished = false;
    int paints = 0;
    // Paints that came while the job was running. The paint test needs more than two of them to
    // show the window kept painting during the work.
    int paintsWhileRunning = 0;
    // Thread that handled the last progress message. It is compared with the test's thread to show
    // that handlers run on the dialog's thread.
    Qt::HANDLE handlerThread = nullptr;
    // Counts handled messages of every dialog of this type, also beyond one's lifetime.
    static inline int handledMessages = 0;

protected:
    // A static array built once and shared by every ProgressDialog; it maps each id to its
    // handler.
    MessageTable messageTable() const override {
        static const MessageEntry table[] = {
            onMessage(kProgress, &ProgressDialog::onProgress),
            onMessage(kDone, &ProgressDialog::onDone),
        };
        return table;
    }
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        // A paint counts as during the work only while the job reports running.
        if (job.isRunning())
            ++paintsWhileRunning;
        CDialog::paintEvent(event);
    }

private:
    void onProgress(qintptr value, qintptr) {
        ++handledMessages;
        handlerThread = QThread::currentThreadId();
        progress.push_back(static_cast<int>(value));
        // Requests a repaint, so each progress value also leads to a paint.
        update();
    }
    void onDone(qintptr, qintptr) {
        ++handledMessages;
        finished = true;
        // The dialog collects the result when the end message arrives. The second test shows that
        // an uncollected result blocks a new start().
        result = job.takeResult();
    }
};

// The work reports ten steps, 30 ms apart. The test checks that progress and the end reach the
// handlers on the test's thread, and that paints keep happening meanwhile.
TEST(JobTest, ProgressAndEndReachTheDialogOnItsThreadWhileItKeepsPainting) {
    ProgressDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    ASSERT_TRUE(dialog.job.start([](JobControl& control) {
        for (int step = 1; step <= 10; ++step) {
            std::this_thread::sleep_for(30ms); // a slow device
            control.setProgress(step * 10);
        }
        return 42;
    }));
    QElapsedTimer limit;
    limit.start();
    // qWait runs the event loop, which is what lets posted messages and paints be handled.
    // update() asks for a paint every 10 ms, and the loop gives up after 10 s.
    while (!dialog.finished && limit.elapsed() < 10000) {
        dialog.update();
        QTest::qWait(10);
    }
    ASSERT_TRUE(dialog.finished);
    EXPECT_EQ(dialog.result, 42);
    EXPECT_EQ(dialog.handlerThread, QThread::currentThreadId());
    ASSERT_FALSE(dialog.progress.empty());
    // The test does not demand all ten values, only that they rise and end at 100.
    EXPECT_EQ(dialog.progress.back(), 100) << "the last value always arrives";
    EXPECT_TRUE(std::is_sorted(dialog.progress.begin(), dialog.progress.end()));
    EXPECT_GT(dialog.paintsWhileRunning, 2) << "the window froze during the work";
}

// The work sets progress 1 and then blocks until it is cancelled, so the dialog is deleted with a
// progress message posted but not yet handled.
TEST(JobTest, MessagesForADialogDestroyedMeanwhileAreDropped) {
    auto* dialog = new ProgressDialog;
    Gate gate;
    ASSERT_TRUE(dialog->job.start([&gate](JobControl& control) {
        control.setProgress(1);
        auto hook = control.onCancel([&gate] { gate.wake(); });
        gate.waitFor(10s);
        return 0;
    }));
    // Waits until the worker has set progress 1, so its message is queued before the delete.
    while (dialog->job.progress() != 1)
        std::this_thread::sleep_for(1ms);
    // The progress message is queued now; the end message follows during the delete.
    const int before = ProgressDialog::handledMessages;
    delete dialog; // cancels and joins; its queued messages go with it
    // Runs the event loop for 50 ms. A message still reaching a handler of the deleted dialog
    // would raise the static counter.
    QTest::qWait(50);
    EXPECT_EQ(ProgressDialog::handledMessages, before);
}

} // namespace

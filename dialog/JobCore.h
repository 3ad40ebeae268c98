// Long work on a worker thread: atomic progress, atomic cancel, a typed result. Plain C++, no
// Qt, so command-line tools run the same jobs; dialog/Job.h carries progress and the end to a
// dialog as posted messages.
//
//   dlg::Job<int> job;
//   job.start([&](dlg::JobControl& control) {
//       auto hook = control.onCancel([&] { link.abort(); }); // wakes a blocked read at once
//       for (int block = 0; block < count && !control.cancelRequested(); ++block) {
//           send(block);
//           control.setProgress(block * 100 / count);
//       }
//       return control.cancelRequested() ? kCancelled : kDone;
//   });
//   ...
//   std::optional<int> result = job.wait();
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace dlg {

// What the work sees of its job. Progress and cancel are single atomic values; the cancel hook
// (what wakes the work's blocking calls) is the one thing behind a lock.
class JobControl {
public:
    JobControl() = default;
    JobControl(const JobControl&) = delete;
    JobControl& operator=(const JobControl&) = delete;

    // Worker thread: the work's progress (any scale the caller chose, usually percent).
    void setProgress(int value) {
        if (progress_.exchange(value, std::memory_order_acq_rel) != value && progressObserver_)
            progressObserver_(value);
    }
    // Any thread.
    int progress() const { return progress_.load(std::memory_order_acquire); }

    // Any thread: asks the work to stop and runs its cancel hook, if one is set.
    void requestCancel() {
        cancel_.store(true, std::memory_order_release);
        std::lock_guard lock(hookMutex_);
        if (hook_)
            hook_();
    }
    // Any thread.
    bool cancelRequested() const { return cancel_.load(std::memory_order_acquire); }

    // Removes the cancel hook when it goes out of scope, so the hook never outlives what it
    // refers to.
    class [[nodiscard]] HookScope {
    public:
        explicit HookScope(JobControl* control) : control_(control) {}
        HookScope(HookScope&& other) noexcept : control_(std::exchange(other.control_, nullptr)) {}
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;
        HookScope& operator=(HookScope&&) = delete;
        ~HookScope() {
            if (control_)
                control_->setHook({});
        }

    private:
        JobControl* control_;
    };

    // Worker thread: `hook` runs (on the cancelling thread) when a cancel comes, or at once when
    // one came already. It must be callable from any thread, as a link's abort() is.
    HookScope onCancel(std::function<void()> hook) {
        setHook(std::move(hook));
        if (cancelRequested()) {
            std::lock_guard lock(hookMutex_);
            if (hook_)
                hook_();
        }
        return HookScope(this);
    }

private:
    template <class R>
    friend class Job;

    void setHook(std::function<void()> hook) {
        std::lock_guard lock(hookMutex_);
        hook_ = std::move(hook);
    }
    // Owning thread, while no work runs.
    void reset() {
        progress_.store(0, std::memory_order_release);
        cancel_.store(false, std::memory_order_release);
        setHook({});
    }

    std::atomic<int> progress_{0};
    std::atomic<bool> cancel_{false};
    std::mutex hookMutex_;
    std::function<void()> hook_;
    // Set by the owner before the work starts; called on the worker thread.
    std::function<void(int)> progressObserver_;
};

// One piece of work on a thread of its own, started and collected by one owning thread.
// Destroying a running job cancels it and waits for it.
template <class R>
class Job {
public:
    using Work = std::function<R(JobControl&)>;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() {
        cancel();
        join();
    }

    // Owning thread, before start(): runs on the worker thread at each change of progress.
    void setProgressObserver(std::function<void(int)> observer) {
        control_.progressObserver_ = std::move(observer);
    }
    // Owning thread, before start(): runs on the worker thread once the result is stored.
    void setFinishedObserver(std::function<void()> observer) { finished_ = std::move(observer); }

    // Owning thread: starts the work unless a job is running or its result was not collected;
    // false then.
    [[nodiscard]] bool start(Work work) {
        if (running_.load(std::memory_order_acquire) || thread_.joinable())
            return false;
        result_.reset();
        control_.reset();
        done_.store(false, std::memory_order_release);
        running_.store(true, std::memory_order_release);
        thread_ = std::thread([this, work = std::move(work)]() mutable {
            try {
                result_ = std::make_unique<R>(work(control_));
            } catch (...) {
                // A failing work leaves no result; the owner sees an empty optional.
                result_.reset();
            }
            control_.setHook({});
            done_.store(true, std::memory_order_release);
            running_.store(false, std::memory_order_release);
            if (finished_)
                finished_();
        });
        return true;
    }

    // Any thread: asks the work to stop; a blocked call wakes through the work's cancel hook.
    void cancel() { control_.requestCancel(); }
    // Any thread.
    bool isRunning() const { return running_.load(std::memory_order_acquire); }
    // Any thread: the work has ended and its result (if any) is stored.
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    bool cancelRequested() const { return control_.cancelRequested(); }
    int progress() const { return control_.progress(); }

    // Owning thread: waits for the work and hands over its result (empty when the work threw
    // or nothing was started). The job can then start again.
    std::optional<R> wait() {
        join();
        if (!result_)
            return std::nullopt;
        std::optional<R> out(std::move(*result_));
        result_.reset();
        return out;
    }
    // Owning thread: the result once the work has ended, without waiting; empty before.
    std::optional<R> takeResult() {
        if (!isDone())
            return std::nullopt;
        return wait();
    }

private:
    void join() {
        if (thread_.joinable())
            thread_.join();
    }

    JobControl control_;
    std::function<void()> finished_;
    // Held by pointer: g++ 12 warns falsely about optionals of strings across the thread.
    std::unique_ptr<R> result_;
    std::atomic<bool> running_{false};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

} // namespace dlg

// SIGINT taken by a thread of its own, so that what it asks (a stop request, a job's cancel)
// is an ordinary call rather than work inside a signal handler.
#pragma once

#include <atomic>
#include <csignal>
#include <functional>
#include <pthread.h>
#include <thread>

namespace corvanecli {

// SIGINT asks the running engine to stop, as the window's "Stop" does; the command still ends
// its own way and closes everything. The signal is taken by a thread of its own, so the stop
// request is an ordinary call.
class InterruptWatcher {
public:
    explicit InterruptWatcher(std::function<void()> onInterrupt)
        : onInterrupt_(std::move(onInterrupt)) {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGUSR2);
        pthread_sigmask(SIG_BLOCK, &set_, &previous_);
        thread_ = std::thread([this] {
            for (;;) {
                int signal = 0;
                if (sigwait(&set_, &signal) != 0 || signal == SIGUSR2)
                    return;
                interrupted_.store(true);
                onInterrupt_();
            }
        });
    }
    ~InterruptWatcher() {
        pthread_kill(thread_.native_handle(), SIGUSR2);
        thread_.join();
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    InterruptWatcher(const InterruptWatcher&) = delete;
    InterruptWatcher& operator=(const InterruptWatcher&) = delete;

    bool interrupted() const { return interrupted_.load(); }

private:
    std::function<void()> onInterrupt_;
    sigset_t set_{};
    sigset_t previous_{};
    std::atomic<bool> interrupted_{false};
    std::thread thread_;
};

} // namespace corvanecli

// SIGINT and SIGTERM taken by a thread of its own, so that what they ask (a stop request, a
// job's cancel) is an ordinary call rather than work inside a signal handler.
#pragma once

#include <atomic>
#include <csignal>
#include <functional>
#include <pthread.h>
#include <thread>

namespace corvanecli {

// SIGINT asks the running engine to stop, as the window's "Stop" does; the command still ends
// its own way and closes everything. SIGTERM (a service manager, `kill`) asks the same: a serial
// module must get its stop request and a report its end either way. The signal is taken by a
// thread of its own, so the stop request is an ordinary call.
class InterruptWatcher {
public:
    explicit InterruptWatcher(std::function<void()> onInterrupt)
        : onInterrupt_(std::move(onInterrupt)) {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        sigaddset(&set_, SIGUSR2);
        pthread_sigmask(SIG_BLOCK, &set_, &previous_);
        thread_ = std::thread([this] {
            for (;;) {
                int signal = 0;
                if (sigwait(&set_, &signal) != 0 || signal == SIGUSR2)
                    return;
                // The first signal names the ending; a second one asks again.
                int none = 0;
                signal_.compare_exchange_strong(none, signal);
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

    bool interrupted() const { return signal_.load() != 0; }
    // The exit status of a command that a signal stopped, as a shell reports a program the
    // signal ended: 130 after SIGINT, 143 after SIGTERM.
    int exitStatus() const { return 128 + signal_.load(); }

private:
    std::function<void()> onInterrupt_;
    sigset_t set_{};
    sigset_t previous_{};
    std::atomic<int> signal_{0};
    std::thread thread_;
};

} // namespace corvanecli

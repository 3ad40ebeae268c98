// Measures how quickly an abort from another thread releases a call blocked on a link.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

struct AbortRelease {
    bool returnedBeforeAbort = false;  // the call did not block: the measurement means nothing
    std::chrono::milliseconds after{}; // from right before abort() to the call's return
};

// Runs `blocked` on a worker thread, gives it `settle` to block, then calls `abort` on this
// thread and waits for the worker.
inline AbortRelease
releaseAfterAbort(const std::function<void()>& blocked, const std::function<void()>& abort,
                  std::chrono::milliseconds settle = std::chrono::milliseconds(300)) {
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> done{false};
    Clock::time_point returnedAt{};
    std::thread worker([&] {
        blocked();
        returnedAt = Clock::now();
        done.store(true);
    });
    std::this_thread::sleep_for(settle);
    AbortRelease result;
    result.returnedBeforeAbort = done.load();
    const auto start = Clock::now();
    abort();
    worker.join();
    result.after = std::chrono::duration_cast<std::chrono::milliseconds>(returnedAt - start);
    return result;
}

} // namespace testsupport

/*
 * The waiting side of TransferControl, on a Linux futex over the flags word. raise() sets a flag
 * bit and wakes every waiter. pause() sleeps until some flag is set or its time is up.
 * readSerialReply() reads in slices of at most 50 ms, so an abort is seen between slices.
 */
#include "corvane/maintenance/TransferControl.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvane {

namespace {
constexpr int kReadSliceMs = 50;

// The flags word is the futex: a waiter sleeps while it still holds the value it saw.
std::uint32_t* futexWord(std::atomic<std::uint32_t>& flags) {
    static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                  std::atomic<std::uint32_t>::is_always_lock_free);
    return reinterpret_cast<std::uint32_t*>(&flags);
}
} // namespace

void TransferControl::raise(std::uint32_t flag) {
    // The bit is set before the wake, so a woken waiter reads a nonzero word; INT_MAX wakes all
    // waiters.
    flags_.fetch_or(flag);
    ::syscall(SYS_futex, futexWord(flags_), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

bool TransferControl::pause(int ms) {
    using Clock = std::chrono::steady_clock;
    // Zero or negative milliseconds mean no wait; any flag, "Stop" too, ends the pause early, but
    // only an abort makes it return false.
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms > 0 ? ms : 0);
    for (;;) {
        const std::uint32_t seen = flags_.load();
        if (seen != 0)
            break;
        const auto left =
            std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        timespec timeout{};
        // Example: 1.5 s left gives 1 second and 500000000 nanoseconds.
        timeout.tv_sec = static_cast<time_t>(left / 1'000'000'000);
        timeout.tv_nsec = static_cast<long>(left % 1'000'000'000);
        // Returns at once when the flags changed since they were read; a wake or a signal only
        // sends the loop round again.
        ::syscall(SYS_futex, futexWord(flags_), FUTEX_WAIT_PRIVATE, seen, &timeout, nullptr, 0);
    }
    return !aborted();
}

std::size_t readSerialReply(SerialLink& link, TransferControl& control,
                            std::chrono::steady_clock::time_point deadline, MutableByteSpan out) {
    // Zeroed first, so bytes a short read did not fill are 0.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    const SerialTimings saved = link.timings();
    SerialTimings sliced = saved;
    std::size_t count = 0;
    while (!control.aborted()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            break;
        // Example: 120 ms left gives slices of 50, 50 and 20 ms.
        sliced.firstByteTimeoutMs = static_cast<int>(std::min<long long>(left, kReadSliceMs));
        link.setTimings(sliced);
        const SerialReadResult read = link.serialRead(out);
        // A failed read ends the wait with nothing counted.
        if (!read.ok)
            break;
        if (read.count > 0) {
            count = read.count;
            break;
        }
    }
    // The caller's timings are restored on every way out of the loop.
    link.setTimings(saved);
    // A reply read just as the abort came is discarded and reported as none.
    return control.aborted() ? 0 : count;
}

} // namespace corvane

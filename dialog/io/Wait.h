// Waits on a link's descriptor that an AbortSignal wakes, with an absolute deadline.
#pragma once

#include "dialog/io/AbortSignal.h"

#include <chrono>

namespace dialog::io {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;
inline constexpr Deadline kNoDeadline = Deadline::max();

// Now + `duration`; a negative duration is now.
[[nodiscard]] Deadline deadlineAfter(std::chrono::milliseconds duration);
// Milliseconds left until `deadline` for poll(): 0 when passed, -1 for kNoDeadline.
[[nodiscard]] int pollTimeoutUntil(Deadline deadline);

enum class WaitStatus {
    Ready,    // one of the asked events is set
    TimedOut, // the deadline passed first
    Aborted,  // the abort signal is raised
    HungUp,   // error, hang-up or an invalid descriptor, without the asked events
};

// Owner thread. Waits until `fd` shows one of `events`, the deadline passes or `abort` is
// raised (checked first, so an abort raised earlier fails the wait at once). Restarts after
// signals.
[[nodiscard]] WaitStatus waitFor(int fd, short events, const AbortSignal& abort, Deadline deadline);

// Owner thread. Sleeps until the deadline unless the abort comes first. False when aborted.
[[nodiscard]] bool sleepUnlessAborted(const AbortSignal& abort, Deadline deadline);

} // namespace dialog::io

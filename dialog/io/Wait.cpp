#include "dialog/io/Wait.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>

namespace dialog::io {

namespace {

// Without an event descriptor the flag is looked at this often.
constexpr int kFlagSliceMs = 10;

// One poll of `fd` (may be -1: only the abort) until the deadline. Fills `revents`.
WaitStatus pollWithAbort(int fd, short events, const AbortSignal& abort, Deadline deadline,
                         short& revents) {
    for (;;) {
        if (abort.raised())
            return WaitStatus::Aborted;
        pollfd fds[2] = {{abort.fd(), POLLIN, 0}, {fd, events, 0}};
        int timeout = pollTimeoutUntil(deadline);
        if (abort.fd() < 0)
            timeout = timeout < 0 ? kFlagSliceMs : std::min(timeout, kFlagSliceMs);
        const int r = ::poll(fds, 2, timeout);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return WaitStatus::HungUp;
        }
        if (abort.raised())
            return WaitStatus::Aborted;
        if (fds[0].revents & POLLIN)
            abort.consumeStaleWake();
        if (fd >= 0 && fds[1].revents != 0) {
            revents = fds[1].revents;
            return (revents & events) ? WaitStatus::Ready : WaitStatus::HungUp;
        }
        if (Clock::now() >= deadline)
            return WaitStatus::TimedOut;
    }
}

} // namespace

Deadline deadlineAfter(std::chrono::milliseconds duration) {
    const auto now = Clock::now();
    if (duration.count() <= 0)
        return now;
    if (duration >= std::chrono::duration_cast<std::chrono::milliseconds>(kNoDeadline - now))
        return kNoDeadline;
    return now + duration;
}

int pollTimeoutUntil(Deadline deadline) {
    if (deadline == kNoDeadline)
        return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    // Rounded up, so a wait never ends a hair before its deadline and spins once more.
    return static_cast<int>(std::min<long long>(left + 1, 1 << 30));
}

WaitStatus waitFor(int fd, short events, const AbortSignal& abort, Deadline deadline) {
    if (fd < 0)
        return WaitStatus::HungUp;
    short revents = 0;
    return pollWithAbort(fd, events, abort, deadline, revents);
}

bool sleepUnlessAborted(const AbortSignal& abort, Deadline deadline) {
    short revents = 0;
    return pollWithAbort(-1, 0, abort, deadline, revents) != WaitStatus::Aborted;
}

} // namespace dialog::io

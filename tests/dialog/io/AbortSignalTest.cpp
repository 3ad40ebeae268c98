/*
 * Tests the abort and wait tools of the io layer. UniqueFd is the single owner of a descriptor.
 * AbortSignal keeps a raised flag, plus a wake descriptor that exists only between arm() and
 * disarm() and that raise() makes readable. waitFor and sleepUnlessAborted return at a raise, a
 * deadline or a hangup, and writeAll stops part way and reports how much went. The tests also
 * cover a raise from another thread with no descriptor, and a stale wake left after arm().
 */
#include "dialog/io/AbortSignal.h"

#include "dialog/io/Descriptors.h"
#include "dialog/io/UniqueFd.h"
#include "dialog/io/Wait.h"
#include "tests/support/AbortProbe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace dialog::io;
using namespace std::chrono_literals;

namespace {

// fcntl with F_GETFD returns -1 for a number that is not an open descriptor, so this tells open
// from closed without changing anything.
bool isOpenDescriptor(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

// A non-blocking pipe owned by two UniqueFd. If pipe2 fails, both stay empty and the tests that
// use the pipe fail at their own checks.
struct Pipe {
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            in.reset(fds[0]);
            out.reset(fds[1]);
        }
    }
    UniqueFd in;
    UniqueFd out;
};

// Moving empties the source and leaves the number open. Only reset() by the last holder closes it.
TEST(UniqueFd, ClosesOnceWhoeverHoldsItLast) {
    Pipe pipe;
    const int number = pipe.in.get();
    ASSERT_TRUE(isOpenDescriptor(number));
    UniqueFd moved(std::move(pipe.in));
    EXPECT_FALSE(pipe.in.valid());
    UniqueFd assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.get(), number);
    EXPECT_TRUE(isOpenDescriptor(number));
    assigned.reset();
    EXPECT_FALSE(isOpenDescriptor(number));
    // release() hands the number on without closing it.
    const int kept = pipe.out.release();
    EXPECT_TRUE(isOpenDescriptor(kept));
    ::close(kept);
}

// Before arm(), fd() is -1 and raise() only sets the flag. arm() clears the flag and makes a
// descriptor that a raise turns readable. disarm() closes that descriptor but keeps the flag.
TEST(AbortSignal, ExistsOnlyWhileArmedAndForgetsAnEarlierRaiseOnArm) {
    AbortSignal signal;
    EXPECT_EQ(signal.fd(), -1);
    signal.raise(); // disarmed: only the flag
    EXPECT_TRUE(signal.raised());
    signal.arm();
    EXPECT_FALSE(signal.raised());
    const int fd = signal.fd();
    ASSERT_GE(fd, 0);
    signal.raise();
    pollfd p{fd, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 1);
    signal.disarm();
    EXPECT_FALSE(isOpenDescriptor(fd));
    EXPECT_TRUE(signal.raised()); // still visible until the next arm
}

// The empty pipe gives nothing to read, so POLLIN times out. It accepts writes, so POLLOUT is
// ready. With the write end closed, the read end reports HungUp. Once the signal is raised, a wait
// with no deadline and a 10 s sleep both return at once.
TEST(Wait, ARaisedSignalFailsAWaitAtOnceAndDeadlinesHold) {
    Pipe pipe;
    AbortSignal signal;
    signal.arm();
    EXPECT_EQ(waitFor(pipe.in.get(), POLLIN, signal, deadlineAfter(30ms)), WaitStatus::TimedOut);
    EXPECT_EQ(waitFor(pipe.out.get(), POLLOUT, signal, deadlineAfter(30ms)), WaitStatus::Ready);
    pipe.out.reset();
    EXPECT_EQ(waitFor(pipe.in.get(), POLLOUT, signal, kNoDeadline), WaitStatus::HungUp);
    signal.raise();
    const auto start = Clock::now();
    EXPECT_EQ(waitFor(pipe.in.get(), POLLIN, signal, kNoDeadline), WaitStatus::Aborted);
    // false here, with the elapsed time under 1 s, shows that the sleep ended on the raised signal
    // and not at its 10 s deadline.
    EXPECT_FALSE(sleepUnlessAborted(signal, deadlineAfter(10s)));
    EXPECT_LT(Clock::now() - start, 1s);
}

// Armed or not (no wake descriptor could be made), a raise from another thread ends a wait
// that has no deadline.
TEST(Wait, ARaiseFromAnotherThreadEndsAWaitWithoutDeadline) {
    // The unarmed pass has no wake descriptor, so the raise can only be seen through the flag. It
    // must still end the wait within 100 ms.
    for (const bool armed : {true, false}) {
        Pipe pipe;
        AbortSignal signal;
        if (armed)
            signal.arm();
        WaitStatus status = WaitStatus::Ready;
        // The wait must not return before the raise, and must return within 100 ms of it.
        const auto release = testsupport::releaseAfterAbort(
            [&] { status = waitFor(pipe.in.get(), POLLIN, signal, kNoDeadline); },
            [&] { signal.raise(); });
        EXPECT_FALSE(release.returnedBeforeAbort) << armed;
        EXPECT_LT(release.after, 100ms) << armed;
        EXPECT_EQ(status, WaitStatus::Aborted) << armed;
    }
}

// A raise overtaken by arm() leaves the wake descriptor readable with the flag clear; the next
// wait must neither report an abort nor spin on it.
TEST(Wait, AStaleWakeIsConsumedNotReported) {
    // After arm() has cleared everything, a value is written to the wake descriptor by hand, as a
    // raise overtaken by arm() would leave it. The wait must time out normally. The last poll
    // shows the wait drained the descriptor instead of leaving it readable.
    Pipe pipe;
    AbortSignal signal;
    signal.arm();
    signal.raise();
    const int fd = signal.fd();
    signal.arm(); // clears the flag and empties the descriptor
    const std::uint64_t one = 1;
    ASSERT_EQ(::write(fd, &one, sizeof one), static_cast<ssize_t>(sizeof one));
    EXPECT_EQ(waitFor(pipe.in.get(), POLLIN, signal, deadlineAfter(50ms)), WaitStatus::TimedOut);
    pollfd p{fd, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0);
}

// A non-blocking socket pair whose other end never reads, so writes fill the buffers and then
// block.
TEST(WriteAll, StopsAtTheDeadlineOrTheAbortAndSaysHowMuchWent) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
    UniqueFd ours(fds[0]);
    UniqueFd theirs(fds[1]);
    AbortSignal signal;
    signal.arm();
    // 8 MiB is more than the pair buffers. The first write must stop at its 100 ms deadline with
    // some but not all of the data counted.
    const std::vector<std::uint8_t> data(8 << 20, 0x55); // more than the pair buffers
    IoResult result = writeAll(ours.get(), data, signal, deadlineAfter(100ms), true);
    EXPECT_EQ(result.status, IoStatus::TimedOut);
    EXPECT_GT(result.count, 0u);
    EXPECT_LT(result.count, data.size());

    // Raised before the call, the signal makes a write with no deadline report Aborted. Re-arming
    // clears the flag, and closing the peer makes the next write report Closed.
    signal.raise();
    result = writeAll(ours.get(), data, signal, kNoDeadline, true);
    EXPECT_EQ(result.status, IoStatus::Aborted);
    signal.arm();
    theirs.reset();
    result = writeAll(ours.get(), data, signal, kNoDeadline, true);
    EXPECT_EQ(result.status, IoStatus::Closed);
}

} // namespace

// What every maintenance engine shares with the thread that started it: the stop request (the
// page's "Stop", honoured where the transfer allows), the abort (the program closing, a
// watchdog: ends at once), and pauses that either of them cuts short.
//
// A window runs an engine inside a dlg::Job and hooks the job's cancel to the engine's
// requestStop() or abort(); the command line calls them from its interrupt thread.
//
// Thread rule: requestStop() and abort() from any thread; the rest from the engine's thread.
#pragma once

#include "corvane/protocol/SerialLink.h"
#include "corvane/protocol/TcpLink.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace corvane {

// The one place where an engine wakes a link blocked in another thread: the link's abort() may
// come from any thread and ends a blocked connect, read or write at once.
inline void wakeBlockedLink(TcpLink& link) {
    link.abort();
}
inline void wakeBlockedLink(SerialLink& link) {
    link.abort();
}

class TransferControl {
public:
    void requestStop() { raise(kStop); }
    bool stopRequested() const { return (flags_.load() & kStop) != 0; }
    void clearStop() { flags_.fetch_and(~kStop); }

    void abort() { raise(kAbort); }
    bool aborted() const { return (flags_.load() & kAbort) != 0; }
    void reset() { flags_.store(0); }

    // Waits `ms`, less when a stop or an abort comes; false when aborted. One wait in the
    // kernel on the flags themselves: a condition variable's mutex costs every pause a second
    // system call once other threads run, and an engine pauses after every block.
    bool pause(int ms);

private:
    static constexpr std::uint32_t kStop = 1;
    static constexpr std::uint32_t kAbort = 2;

    void raise(std::uint32_t flag);

    std::atomic<std::uint32_t> flags_{0};
};

// Reads one serial reply (at most `out.size()` bytes) within `deadline`, in slices so that an
// abort is seen at once. The link's own quiet-line rule ends a reply that has begun. Returns the
// count; 0 when nothing came in time, the link failed or the job was aborted.
std::size_t readSerialReply(SerialLink& link, TransferControl& control,
                            std::chrono::steady_clock::time_point deadline, MutableByteSpan out);

} // namespace corvane

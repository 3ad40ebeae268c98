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
#include <condition_variable>
#include <mutex>

namespace corvane {

// The one place where an engine wakes a link blocked in another thread.
// TcpLink::closeModule already ends a blocked receive; the serial engines read in short slices
// and look at the abort flag between them, so nothing is needed there yet.
inline void wakeBlockedLink(TcpLink& link) {
    link.closeModule();
}
inline void wakeBlockedLink(SerialLink&) {}

class TransferControl {
public:
    void requestStop() {
        {
            std::lock_guard lock(mutex_);
            stop_.store(true);
        }
        cv_.notify_all();
    }
    bool stopRequested() const { return stop_.load(); }
    void clearStop() { stop_.store(false); }

    void abort() {
        {
            std::lock_guard lock(mutex_);
            abort_.store(true);
        }
        cv_.notify_all();
    }
    bool aborted() const { return abort_.load(); }
    void reset() {
        stop_.store(false);
        abort_.store(false);
    }

    // Waits `ms`, less when a stop or an abort comes; false when aborted.
    bool pause(int ms) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::milliseconds(ms > 0 ? ms : 0),
                     [this] { return abort_.load() || stop_.load(); });
        return !abort_.load();
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> abort_{false};
    std::mutex mutex_;
    std::condition_variable cv_;
};

// Reads one serial reply (at most `out.size()` bytes) within `deadline`, in slices so that an
// abort is seen at once. The link's own quiet-line rule ends a reply that has begun. Returns the
// count; 0 when nothing came in time, the link failed or the job was aborted.
std::size_t readSerialReply(SerialLink& link, TransferControl& control,
                            std::chrono::steady_clock::time_point deadline, MutableByteSpan out);

} // namespace corvane

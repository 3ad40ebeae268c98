// The wake-up that lets another thread stop a link: raise() marks the link aborted and makes
// a descriptor readable that every wait of the link polls beside its own descriptor, so a
// blocked connect, read or write returns at once. Raising touches nothing but this object, so
// it never races with the owner closing or reopening the link's descriptor.
#pragma once

#include "dialog/io/UniqueFd.h"

#include <atomic>

namespace dialog::io {

class AbortSignal {
public:
    AbortSignal();
    AbortSignal(const AbortSignal&) = delete;
    AbortSignal& operator=(const AbortSignal&) = delete;

    // Any thread: marks aborted and wakes every wait on this signal. Stays raised until clear().
    void raise() noexcept;
    // Owner thread only: forgets an earlier raise (a link does this when it opens again).
    void clear() noexcept;
    // Any thread.
    [[nodiscard]] bool raised() const noexcept { return raised_.load(std::memory_order_acquire); }
    // The descriptor to poll for POLLIN beside the link's own; -1 when none could be made
    // (waits then look at raised() in short slices instead).
    [[nodiscard]] int fd() const noexcept { return event_.get(); }
    // Owner thread, after a wait saw fd() readable while raised() is false (a raise that a
    // clear() overtook): empties the descriptor so the next wait does not wake for nothing.
    void consumeStaleWake() const noexcept;

private:
    UniqueFd event_;
    std::atomic<bool> raised_{false};
};

} // namespace dialog::io

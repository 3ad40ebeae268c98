// The wake-up that lets another thread stop a link: raise() marks the link aborted and makes
// a descriptor readable that every wait of the link polls beside its own descriptor, so a
// blocked connect, read or write returns at once. Raising touches nothing but this object, so
// it never races with the owner closing or reopening the link's descriptor.
//
// The wake descriptor exists only while the link is open (arm() to disarm()), so a closed link
// holds no descriptor. The one lock guards that descriptor against a raise() from another
// thread while the owner makes or releases it; nothing waits while holding it.
#pragma once

#include "dialog/io/UniqueFd.h"

#include <atomic>
#include <mutex>

namespace dialog::io {

class AbortSignal {
public:
    AbortSignal() = default;
    AbortSignal(const AbortSignal&) = delete;
    AbortSignal& operator=(const AbortSignal&) = delete;

    // Any thread: marks aborted and wakes every wait on this signal. Stays raised until clear().
    void raise() noexcept;
    // Owner thread only: forgets an earlier raise and makes the wake descriptor if there is
    // none (a link does this when it opens).
    void arm() noexcept;
    // Owner thread only: releases the wake descriptor (a link does this when it closes). A
    // raise stays visible through raised() until the next arm().
    void disarm() noexcept;
    // Any thread.
    [[nodiscard]] bool raised() const noexcept { return raised_.load(std::memory_order_acquire); }
    // Owner thread only: the descriptor to poll for POLLIN beside the link's own; -1 while
    // disarmed or when none could be made (waits then look at raised() in short slices).
    [[nodiscard]] int fd() const noexcept { return eventFd_.load(std::memory_order_relaxed); }
    // Owner thread, after a wait saw fd() readable while raised() is false (a raise that an
    // arm() overtook): empties the descriptor so the next wait does not wake for nothing.
    void consumeStaleWake() const noexcept;

private:
    mutable std::mutex mutex_; // guards event_ between the owner and raise()
    UniqueFd event_;
    std::atomic<int> eventFd_{-1}; // event_'s number, for the owner's waits without the lock
    std::atomic<bool> raised_{false};
};

} // namespace dialog::io

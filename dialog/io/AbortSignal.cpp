/*
 * Wakes a link's waits through an eventfd: raise() sets the flag and adds one to the counter,
 * arm() makes the descriptor and drains any wake left over, and disarm() closes it.
 */
#include "dialog/io/AbortSignal.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace dialog::io {

void AbortSignal::raise() noexcept {
    // The flag first: whoever is woken by the descriptor finds the flag already set.
    raised_.store(true, std::memory_order_release);
    const std::lock_guard lock(mutex_);
    if (event_) {
        const std::uint64_t one = 1;
        // The result is ignored: the flag is already set, and waits without a descriptor read it
        // in slices.
        [[maybe_unused]] const ssize_t n = ::write(event_.get(), &one, sizeof one);
    }
}

void AbortSignal::arm() noexcept {
    {
        const std::lock_guard lock(mutex_);
        if (!event_) {
            // Non-blocking, so draining an empty counter returns at once instead of blocking the
            // owner.
            event_.reset(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
            eventFd_.store(event_.get(), std::memory_order_relaxed);
        }
    }
    // Cleared only after the descriptor exists; a wake that an earlier raise left behind is
    // drained just below.
    raised_.store(false, std::memory_order_release);
    consumeStaleWake();
}

void AbortSignal::disarm() noexcept {
    const std::lock_guard lock(mutex_);
    eventFd_.store(-1, std::memory_order_relaxed);
    event_.reset();
}

void AbortSignal::consumeStaleWake() const noexcept {
    const int fd = eventFd_.load(std::memory_order_relaxed);
    if (fd >= 0) {
        std::uint64_t count = 0;
        // One read resets the eventfd counter to zero, however many raises added to it.
        [[maybe_unused]] const ssize_t n = ::read(fd, &count, sizeof count);
    }
}

} // namespace dialog::io

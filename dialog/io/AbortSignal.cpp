#include "dialog/io/AbortSignal.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace dialog::io {

AbortSignal::AbortSignal() : event_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void AbortSignal::raise() noexcept {
    // The flag first: whoever is woken by the descriptor finds the flag already set.
    raised_.store(true, std::memory_order_release);
    if (event_) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(event_.get(), &one, sizeof one);
    }
}

void AbortSignal::clear() noexcept {
    raised_.store(false, std::memory_order_release);
    consumeStaleWake();
}

void AbortSignal::consumeStaleWake() const noexcept {
    if (event_) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(event_.get(), &count, sizeof count);
    }
}

} // namespace dialog::io

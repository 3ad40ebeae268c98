#include "dialog/io/UniqueFd.h"

#include <unistd.h>

namespace dialog::io {

void UniqueFd::reset(int fd) noexcept {
    const int old = std::exchange(fd_, fd);
    // A close interrupted by a signal has still released the descriptor on Linux: never retry,
    // the number may already belong to someone else.
    if (old >= 0 && old != fd)
        ::close(old);
}

} // namespace dialog::io

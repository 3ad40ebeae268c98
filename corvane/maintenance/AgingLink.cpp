#include "corvane/maintenance/AgingLink.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Running one's-complement sum of a byte stream read as 16-bit big-endian words, so a reply of
// megabytes is checked once, not again after every segment.
struct StreamChecksum {
    std::uint64_t sum = 0;
    std::size_t count = 0;

    void add(const std::uint8_t* data, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i, ++count)
            sum += (count % 2 == 0) ? std::uint64_t{data[i]} << 8 : data[i];
    }
    bool ok() const {
        std::uint64_t s = sum;
        while (s >> 16)
            s = (s & 0xFFFF) + (s >> 16);
        return count >= IfTag::kSize + 2 && s == 0xFFFF;
    }
};

} // namespace

AgingLink::AgingLink() {
    // Made once, before any other thread can call abort().
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
}

AgingLink::~AgingLink() {
    closePort();
    for (int& fd : wake_)
        if (fd >= 0)
            ::close(fd);
}

void AgingLink::abort() {
    aborted_.store(true);
    if (wake_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(wake_[1], &byte, 1);
    }
}

void AgingLink::clearAbort() {
    aborted_.store(false);
    char drain[64];
    while (wake_[0] >= 0 && ::read(wake_[0], drain, sizeof drain) > 0) {
    }
}

// 1 ready, 0 time-out, -1 error or aborted.
int AgingLink::waitFor(int fd, short events, int timeoutMs) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (aborted_.load())
            return -1;
        pollfd p[2] = {{fd, events, 0}, {wake_[0], POLLIN, 0}};
        const int r = ::poll(p, wake_[0] >= 0 ? 2 : 1, remainingMs(deadline));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 || aborted_.load())
            return -1;
        if (r == 0)
            return 0;
        if (p[0].revents & events)
            return 1;
        if (p[0].revents & (POLLERR | POLLHUP | POLLNVAL))
            return -1;
    }
}

bool AgingLink::connectPort() {
    closePort();
    if (aborted_.load() || address_ == 0)
        return false;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    fd_.store(fd);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port_);
    peer.sin_addr.s_addr = htonl(address_);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return true;
    if (errno != EINPROGRESS)
        return false;
    if (waitFor(fd, POLLOUT, connectTimeoutMs_) != 1)
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool AgingLink::sendAll(ByteSpan message) {
    const int fd = fd_.load();
    if (fd < 0)
        return false;
    std::size_t sent = 0;
    while (sent < message.size()) {
        const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A peer that stops reading counts as gone after the receive time-out.
            if (waitFor(fd, POLLOUT, receiveTimeoutMs_) != 1)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

std::size_t AgingLink::receiveReply(MutableByteSpan out) {
    std::memset(out.data(), 0, out.size());
    const int fd = fd_.load();
    if (fd < 0 || out.empty())
        return 0;
    StreamChecksum checksum;
    std::size_t total = 0;
    while (total < out.size()) {
        if (waitFor(fd, POLLIN, receiveTimeoutMs_) != 1)
            break;
        const ssize_t n = ::recv(fd, out.data() + total, out.size() - total, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break;
        checksum.add(out.data() + total, static_cast<std::size_t>(n));
        total += static_cast<std::size_t>(n);
        if (checksum.ok())
            break;
    }
    return aborted_.load() ? 0 : total;
}

void AgingLink::closePort() {
    const int fd = fd_.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

} // namespace corvane

#include "corvane/protocol/TcpLink.h"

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

bool setBlocking(int fd, bool blocking) {
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    return fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) == 0;
}

// Waits for `events` on `fd`, restarting after signals. 1 ready, 0 time-out, -1 error.
int waitFor(int fd, short events, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return r;
        return 1;
    }
}

bool looksComplete(ByteSpan bytes) {
    return bytes.size() >= IfTag::kSize + 2 &&
           std::memcmp(bytes.data(), IfTag::kPrefix.data(), IfTag::kPrefix.size()) == 0 &&
           ifChecksumOk(bytes);
}

} // namespace

TcpLink::~TcpLink() {
    closeModule();
}

bool TcpLink::connectModule() {
    // No address set: there is no module to reach. (The system would otherwise take 0.0.0.0 as
    // this host and connect to whatever listens on port 3318 here.)
    if (address_ == 0)
        return false;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Kept in the link at once, so the caller's closeModule releases it whatever happens next.
    const int previous = socket_.exchange(fd);
    if (previous >= 0)
        ::close(previous);

    timeval tv{};
    tv.tv_sec = timings_.receiveTimeoutMs / 1000;
    tv.tv_usec = (timings_.receiveTimeoutMs % 1000) * 1000;
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
        return false;

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(kModulePort);
    peer.sin_addr.s_addr = htonl(address_);

    if (!setBlocking(fd, false))
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return setBlocking(fd, true);
    if (errno != EINPROGRESS)
        return false;
    if (!setBlocking(fd, true))
        return false;
    if (waitFor(fd, POLLOUT, timings_.connectTimeoutMs) != 1)
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return false;
    return true;
}

int TcpLink::sendModule(ByteSpan message) {
    const int fd = socket_.load();
    if (fd < 0)
        return -1;
    std::size_t sent = 0;
    while (sent < message.size()) {
        const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        sent += static_cast<std::size_t>(n);
    }
    return static_cast<int>(sent);
}

int TcpLink::receiveModule(MutableByteSpan buffer) {
    std::memset(buffer.data(), 0, buffer.size());
    if (buffer.size() < 2)
        return -1;
    const std::size_t limit = std::min(buffer.size() - 1, kIfMaxTcpReceive);
    int fd = socket_.load();
    if (fd < 0)
        return -1;

    ssize_t n;
    do {
        n = ::recv(fd, buffer.data(), limit, 0); // bounded by SO_RCVTIMEO
    } while (n < 0 && errno == EINTR);
    if (n <= 0)
        return static_cast<int>(n);
    std::size_t total = static_cast<std::size_t>(n);

    while (total < limit && !looksComplete(buffer.first(total))) {
        fd = socket_.load();
        if (fd < 0 || waitFor(fd, POLLIN, timings_.joinQuietMs) != 1)
            break;
        do {
            n = ::recv(fd, buffer.data() + total, limit - total, MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n <= 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    return static_cast<int>(total);
}

void TcpLink::closeModule() {
    const int fd = socket_.exchange(-1);
    if (fd >= 0) {
        // shutdown() first: a receive blocked on this socket in another thread returns now.
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

} // namespace corvane

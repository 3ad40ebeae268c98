#include "dialog/io/Descriptors.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace dialog::io {

namespace {

// How often a delivery check looks at the queue while bytes are still on their way.
constexpr std::chrono::milliseconds kDeliveryPollStep{2};

bool isHangUpError(int error) {
    return error == EPIPE || error == ECONNRESET || error == EIO || error == ENOTCONN ||
           error == ENXIO;
}

// Error, hang-up or (for sockets) the peer having closed its side, without waiting.
bool showsHangUp(int fd, short extra) {
    pollfd p{fd, extra, 0};
    int r;
    do {
        r = ::poll(&p, 1, 0);
    } while (r < 0 && errno == EINTR);
    if (r < 0)
        return true;
    return (p.revents & (POLLERR | POLLHUP | POLLNVAL | extra)) != 0;
}

} // namespace

UniqueFd connectTcp(std::uint32_t address, std::uint16_t port, std::chrono::milliseconds timeout,
                    const AbortSignal& abort) {
    if (abort.raised())
        return {};
    UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd)
        return {};
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(address);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return fd;
    if (errno != EINPROGRESS)
        return {};
    if (waitFor(fd.get(), POLLOUT, abort, deadlineAfter(timeout)) != WaitStatus::Ready) {
        // A refused connect shows as an error event, a silent address as the time-out.
        return {};
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return {};
    return fd;
}

IoResult writeAll(int fd, ConstBytes data, const AbortSignal& abort, Deadline deadline,
                  bool socket) {
    IoResult result{IoStatus::Ok, 0};
    if (fd < 0)
        return {IoStatus::Failed, 0};
    while (result.count < data.size()) {
        if (abort.raised())
            return {IoStatus::Aborted, result.count};
        const std::uint8_t* from = data.data() + result.count;
        const std::size_t left = data.size() - result.count;
        const ssize_t n =
            socket ? ::send(fd, from, left, MSG_NOSIGNAL | MSG_DONTWAIT) : ::write(fd, from, left);
        if (n > 0) {
            result.count += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return {isHangUpError(errno) ? IoStatus::Closed : IoStatus::Failed, result.count};
        switch (waitFor(fd, POLLOUT, abort, deadline)) {
        case WaitStatus::Ready:
            break;
        case WaitStatus::TimedOut:
            return {IoStatus::TimedOut, result.count};
        case WaitStatus::Aborted:
            return {IoStatus::Aborted, result.count};
        case WaitStatus::HungUp:
            return {IoStatus::Closed, result.count};
        }
    }
    return result;
}

namespace {

// Waits until nothing written is pending (or the deadline), then `settle` more for the hang-up
// events in `watch`.
bool delivered(int fd, short watch, const AbortSignal& abort, Deadline deadline,
               std::chrono::milliseconds settle, bool socket) {
    if (fd < 0)
        return false;
    const auto healthy = [&] {
        if (socket) {
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                return false;
        }
        return !showsHangUp(fd, watch);
    };
    for (;;) {
        if (abort.raised() || !healthy())
            return false;
        const long queued = pendingOutput(fd, socket);
        if (queued < 0)
            return false;
        if (queued == 0)
            break;
        if (Clock::now() >= deadline)
            return false;
        if (!sleepUnlessAborted(abort, std::min(deadline, Clock::now() + kDeliveryPollStep)))
            return false;
    }
    if (settle.count() > 0) {
        // Only hang-up events end this wait early; data the device sends is left for a read.
        const WaitStatus status = waitFor(fd, watch, abort, deadlineAfter(settle));
        if (status != WaitStatus::TimedOut)
            return false;
    }
    return !abort.raised() && healthy();
}

} // namespace

long pendingOutput(int fd, bool socket) {
    int queued = 0;
    if (fd < 0 || ::ioctl(fd, socket ? SIOCOUTQ : TIOCOUTQ, &queued) != 0)
        return -1;
    return queued;
}

bool tcpDelivered(int fd, const AbortSignal& abort, Deadline deadline,
                  std::chrono::milliseconds settle) {
    // SIOCOUTQ: bytes not yet acknowledged by the peer. A reset shows as an error or hang-up;
    // a peer that closed its side as POLLRDHUP.
    return delivered(fd, POLLRDHUP, abort, deadline, settle, true);
}

bool terminalDelivered(int fd, const AbortSignal& abort, Deadline deadline,
                       std::chrono::milliseconds settle) {
    return delivered(fd, 0, abort, deadline, settle, false);
}

} // namespace dialog::io

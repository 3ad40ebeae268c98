#include "corvane/maintenance/AgingLink.h"

#include "dialog/io/Descriptors.h"
#include "dialog/io/Wait.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace corvane {

namespace io = dialog::io;

namespace {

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

AgingLink::~AgingLink() {
    closePort();
}

void AgingLink::abort() {
    aborted_.store(true);
    wake_.raise();
}

void AgingLink::clearAbort() {
    aborted_.store(false);
}

bool AgingLink::connectPort() {
    closePort();
    if (address_ == 0)
        return false;
    wake_.arm();
    // After arming, which forgets a raise: an abort that came before still holds.
    if (!aborted_.load())
        socket_ =
            io::connectTcp(address_, port_, std::chrono::milliseconds(connectTimeoutMs_), wake_);
    if (!socket_)
        wake_.disarm();
    return socket_.valid();
}

bool AgingLink::sendAll(ByteSpan message) {
    // A peer that stops reading counts as gone after the receive time-out.
    return io::writeAll(socket_.get(), message, wake_,
                        io::deadlineAfter(std::chrono::milliseconds(receiveTimeoutMs_)), true)
        .ok();
}

std::size_t AgingLink::receiveReply(MutableByteSpan out) {
    std::memset(out.data(), 0, out.size());
    if (!socket_ || out.empty())
        return 0;
    StreamChecksum checksum;
    std::size_t total = 0;
    while (total < out.size()) {
        if (io::waitFor(socket_.get(), POLLIN, wake_,
                        io::deadlineAfter(std::chrono::milliseconds(receiveTimeoutMs_))) !=
            io::WaitStatus::Ready)
            break;
        const ssize_t n =
            ::recv(socket_.get(), out.data() + total, out.size() - total, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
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
    socket_.reset();
    wake_.disarm();
}

} // namespace corvane

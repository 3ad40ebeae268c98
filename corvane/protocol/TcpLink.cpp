/*
 * Talks to the module over TCP. connectModule() connects to the set address on the module port;
 * the dialog::io::Link calls and the module calls (sendModule, receiveModule) then share that one
 * socket and abort signal. Every receive goes through receiveOnce(), a poll wait followed by one
 * non-blocking recv. receiveModule() keeps adding chunks until the bytes look like a whole
 * interface message, the line goes quiet, or a join budget runs out.
 */
#include "corvane/protocol/TcpLink.h"

#include "dialog/io/Descriptors.h"
#include "dialog/io/Wait.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace corvane {

namespace io = dialog::io;
using std::chrono::milliseconds;

namespace {

// A message whose prefix or checksum does not match keeps the join loop in receiveModule()
// reading.
bool looksComplete(ByteSpan bytes) {
    return bytes.size() >= IfTag::kSize + 2 &&
           std::memcmp(bytes.data(), IfTag::kPrefix.data(), IfTag::kPrefix.size()) == 0 &&
           ifChecksumOk(bytes);
}

// One wait until the deadline, then one receive of what is there.
io::IoResult receiveOnce(int fd, std::uint8_t* into, std::size_t room, const io::AbortSignal& abort,
                         io::Deadline deadline) {
    for (;;) {
        switch (io::waitFor(fd, POLLIN, abort, deadline)) {
        case io::WaitStatus::Ready:
            break;
        case io::WaitStatus::TimedOut:
            return {io::IoStatus::TimedOut, 0};
        case io::WaitStatus::Aborted:
            return {io::IoStatus::Aborted, 0};
        case io::WaitStatus::HungUp:
            return {io::IoStatus::Closed, 0};
        }
        const ssize_t n = ::recv(fd, into, room, MSG_DONTWAIT);
        if (n > 0)
            return {io::IoStatus::Ok, static_cast<std::size_t>(n)};
        if (n == 0)
            return {io::IoStatus::Closed, 0};
        // EINTR and EAGAIN go back to waiting. A reset connection reports Closed, and any other
        // error reports Failed.
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return {errno == ECONNRESET ? io::IoStatus::Closed : io::IoStatus::Failed, 0};
    }
}

} // namespace

TcpLink::~TcpLink() {
    closeModule();
}

bool TcpLink::connectModule() {
    // Any earlier socket is closed first, even when the address check below then fails.
    socket_.reset();
    // No address set: there is no module to reach. (The system would otherwise take 0.0.0.0 as
    // this host and connect to whatever listens on port 3318 here.)
    if (address_ == 0)
        return false;
    // Armed before connecting so an abort can cut the connect short; disarmed again if the connect
    // fails.
    abort_.arm();
    socket_ =
        io::connectTcp(address_, kModulePort, milliseconds(timings_.connectTimeoutMs), abort_);
    if (!socket_)
        abort_.disarm();
    return socket_.valid();
}

int TcpLink::sendModule(ByteSpan message) {
    const io::IoResult sent = send(message);
    return sent.ok() ? static_cast<int>(sent.count) : -1;
}

io::IoResult TcpLink::send(io::ConstBytes data) {
    return io::writeAll(socket_.get(), data, abort_,
                        io::deadlineAfter(milliseconds(timings_.sendTimeoutMs)), true);
}

io::IoResult TcpLink::receive(io::MutableBytes out, milliseconds bound) {
    if (!socket_)
        return {io::IoStatus::Failed, 0};
    if (out.empty())
        return {io::IoStatus::Ok, 0};
    io::IoResult got =
        receiveOnce(socket_.get(), out.data(), out.size(), abort_, io::deadlineAfter(bound));
    // A timeout becomes Ok with zero bytes, meaning nothing arrived within the bound.
    if (got.status == io::IoStatus::TimedOut)
        got.status = io::IoStatus::Ok;
    return got;
}

int TcpLink::receiveModule(MutableByteSpan buffer) {
    std::memset(buffer.data(), 0, buffer.size());
    if (buffer.size() < 2 || !socket_)
        return -1;
    // One byte is always left free, so the zeroed buffer stays zero-terminated. Example: a
    // 4096-byte buffer takes at most min(4095, kIfMaxTcpReceive) bytes.
    const std::size_t limit = std::min(buffer.size() - 1, kIfMaxTcpReceive);

    io::IoResult got = receiveOnce(socket_.get(), buffer.data(), limit, abort_,
                                   io::deadlineAfter(milliseconds(timings_.receiveTimeoutMs)));
    // A connection closed before any byte gives 0. Any other result that ok() rejects gives -1.
    if (got.status == io::IoStatus::Closed)
        return 0;
    if (!got.ok())
        return -1;
    std::size_t total = got.count;

    // The budget starts after the first chunk and bounds the whole loop. Each further wait ends
    // joinQuietMs after it starts, or at the budget end if that comes first.
    const io::Deadline joinEnd = io::deadlineAfter(milliseconds(timings_.joinBudgetMs));
    while (total < limit && !looksComplete(buffer.first(total))) {
        const io::Deadline quietEnd = io::deadlineAfter(milliseconds(timings_.joinQuietMs));
        got = receiveOnce(socket_.get(), buffer.data() + total, limit - total, abort_,
                          std::min(quietEnd, joinEnd));
        if (got.status == io::IoStatus::Aborted)
            return -1;
        if (!got.ok())
            break; // quiet, out of budget, or closed: what came so far is the reply
        total += got.count;
    }
    return static_cast<int>(total);
}

bool TcpLink::confirmDelivered() {
    return io::tcpDelivered(socket_.get(), abort_,
                            io::deadlineAfter(milliseconds(timings_.deliveryTimeoutMs)),
                            milliseconds(timings_.deliverySettleMs));
}

void TcpLink::closeModule() {
    socket_.reset();
    abort_.disarm();
}

} // namespace corvane

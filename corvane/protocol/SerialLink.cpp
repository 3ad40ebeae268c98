/*
 * Drives a serial port for the module link. openSerial() opens the device non-blocking and
 * exclusive and sets raw 115200 8N1 with RTS/CTS; every later read and write waits through poll()
 * on the shared abort signal. Two layers use the same descriptor: the dialog::io::Link calls, and
 * the module calls, where serialRequest() runs attention(), sendHexFrame() and receiveHexReply()
 * in that order. The last two share hex_ and clear it before each use. closeSerial() drops DTR,
 * clears the exclusive flag and flushes before closing.
 */
#include "corvane/protocol/SerialLink.h"

#include "dialog/io/Descriptors.h"
#include "dialog/io/Wait.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace corvane {

namespace io = dialog::io;
using std::chrono::milliseconds;

namespace {

// A modem-line request that the device does not support at all is skipped; any other refusal
// counts as a refused setting.
bool modemLineRequest(int fd, unsigned long request, int bits) {
    if (::ioctl(fd, request, &bits) == 0)
        return true;
    // ENOTTY or EINVAL counts as done; any other errno counts as a refused setting.
    return errno == ENOTTY || errno == EINVAL;
}

} // namespace

std::string serialDevicePath(std::string_view portName) {
    if (portName.find('/') != std::string_view::npos)
        return std::string(portName);
    return "/dev/" + std::string(portName);
}

SerialLink::~SerialLink() {
    closeSerial();
}

bool SerialLink::openSerial() {
    closeSerial();
    // Preset to Other so that every refuse() path reports Other. Only the EBUSY path sets Busy,
    // and only success sets None.
    openFailure_ = io::OpenFailure::Other;
    const std::string path = serialDevicePath(portName_);
    if (portName_.empty())
        return false;
    // Until the move into fd_ below, the descriptor lives in this local UniqueFd, so every early
    // return closes it.
    io::UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        openFailure_ = io::openFailureFromErrno(errno);
        return false;
    }

    const auto refuse = [&] {
        // The exclusive flag outlives this descriptor while anything else holds the line.
        ::ioctl(fd.get(), TIOCNXCL);
        fd.reset();
        if (notice_)
            notice_(kDcbSettingError);
        return false;
    };

    termios tio{};
    if (::tcgetattr(fd.get(), &tio) != 0)
        return refuse();
    // Exclusive use, as a second program on the same line would garble every frame.
    if (::ioctl(fd.get(), TIOCEXCL) != 0 && errno != ENOTTY) {
        // Another program holds the line exclusively: no settings notice for that.
        if (errno == EBUSY) {
            openFailure_ = io::OpenFailure::Busy;
            return false;
        }
        return refuse();
    }

    ::cfmakeraw(&tio);
    // 8 data bits, no parity, one stop bit, receiver on, modem control lines ignored, and RTS/CTS
    // hardware flow control.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
    tio.c_cflag |= CS8 | CREAD | CLOCAL | CRTSCTS;
    // Software flow control and input parity checks are off, so every byte value passes through
    // unchanged.
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    // Reads are timed with poll(); the driver returns whatever it has.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0)
        return refuse();
    if (::tcsetattr(fd.get(), TCSANOW, &tio) != 0)
        return refuse();

    // DTR held off; RTS is left to the RTS/CTS handshake.
    if (!modemLineRequest(fd.get(), TIOCMBIC, TIOCM_DTR))
        return refuse();
    ::tcflush(fd.get(), TCIOFLUSH);
    fd_ = std::move(fd);
    openFailure_ = io::OpenFailure::None;
    abort_.arm();
    return true;
}

void SerialLink::closeSerial() {
    abort_.disarm();
    if (!fd_)
        return;
    int bits = TIOCM_DTR;
    ::ioctl(fd_.get(), TIOCMBIC, &bits);
    // The exclusive flag belongs to the device, not to this descriptor: clear it, or the next
    // open fails while anything else still holds the line.
    ::ioctl(fd_.get(), TIOCNXCL);
    ::tcflush(fd_.get(), TCIOFLUSH);
    fd_.reset();
}

io::IoResult SerialLink::send(io::ConstBytes data) {
    if (!fd_)
        return {io::IoStatus::Failed, 0};
    // Same bound as the port's write time-out: 5 ms plus 500 ms per byte, capped at a minute.
    const long long budget =
        std::min<long long>(5 + 500LL * static_cast<long long>(data.size()), 60000);
    const io::IoResult result =
        io::writeAll(fd_.get(), data, abort_, io::deadlineAfter(milliseconds(budget)), false);
    if (!result.ok())
        ::tcflush(fd_.get(), TCOFLUSH); // drop the rest so the next transfer starts clean
    return result;
}

std::size_t SerialLink::serialWrite(ByteSpan data) {
    const io::IoResult result = send(data);
    // An abort reports 0 bytes; any other outcome reports the count from send().
    return result.status == io::IoStatus::Aborted ? 0 : result.count;
}

SerialReadResult SerialLink::serialRead(MutableByteSpan out) {
    SerialReadResult result;
    if (!fd_ || out.empty())
        return result;
    // The first wait uses firstByteTimeoutMs. Once bytes arrive, each wait ends interByteTimeoutMs
    // after the latest chunk, but never later than readBudgetMs after the first one. Example with
    // defaults: a reply that starts at 2 s and trickles in every 50 ms is cut off 3 s after its
    // first byte.
    io::Deadline until = io::deadlineAfter(milliseconds(timings_.firstByteTimeoutMs));
    io::Deadline budgetEnd = io::kNoDeadline;
    while (result.count < out.size()) {
        const io::WaitStatus ready = io::waitFor(fd_.get(), POLLIN, abort_, until);
        // An abort discards the bytes already read and reports failure.
        if (ready == io::WaitStatus::Aborted)
            return {false, 0};
        if (ready == io::WaitStatus::TimedOut)
            break;
        // A hang-up after data keeps that data as a good read. Before any data, it drops pending
        // input and reports failure with count 0.
        if (ready == io::WaitStatus::HungUp) {
            if (result.count > 0)
                break;
            ::tcflush(fd_.get(), TCIFLUSH);
            return result;
        }
        const ssize_t n = ::read(fd_.get(), out.data() + result.count, out.size() - result.count);
        // Interrupted or empty reads go back to waiting with the same deadline.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            if (result.count > 0)
                break;
            ::tcflush(fd_.get(), TCIFLUSH);
            return result;
        }
        if (result.count == 0)
            budgetEnd = io::deadlineAfter(milliseconds(timings_.readBudgetMs));
        result.count += static_cast<std::size_t>(n);
        until = std::min(io::deadlineAfter(milliseconds(timings_.interByteTimeoutMs)), budgetEnd);
    }
    // Reached on a full buffer or a timeout; a timeout with nothing read gives ok with count 0.
    result.ok = true;
    return result;
}

io::IoResult SerialLink::receive(io::MutableBytes out, milliseconds bound) {
    if (!fd_)
        return {io::IoStatus::Failed, 0};
    if (out.empty())
        return {io::IoStatus::Ok, 0};
    const io::Deadline deadline = io::deadlineAfter(bound);
    for (;;) {
        // Unlike serialRead, this returns after the first successful read. A timeout is not an
        // error here: it gives Ok with 0 bytes.
        switch (io::waitFor(fd_.get(), POLLIN, abort_, deadline)) {
        case io::WaitStatus::Ready:
            break;
        case io::WaitStatus::TimedOut:
            return {io::IoStatus::Ok, 0};
        case io::WaitStatus::Aborted:
            return {io::IoStatus::Aborted, 0};
        case io::WaitStatus::HungUp:
            return {io::IoStatus::Closed, 0};
        }
        const ssize_t n = ::read(fd_.get(), out.data(), out.size());
        if (n > 0)
            return {io::IoStatus::Ok, static_cast<std::size_t>(n)};
        // EIO is treated like a zero-byte read, as a closed line.
        if (n == 0 || errno == EIO)
            return {io::IoStatus::Closed, 0};
        if (errno != EINTR && errno != EAGAIN)
            return {io::IoStatus::Failed, 0};
    }
}

bool SerialLink::confirmDelivered() {
    return io::terminalDelivered(fd_.get(), abort_,
                                 io::deadlineAfter(milliseconds(timings_.drainTimeoutMs)),
                                 milliseconds(timings_.deliverySettleMs));
}

bool SerialLink::attention() {
    const auto command = controlCommand(kAttentionCode);
    // A zero count covers an abort as well as a write that put nothing out.
    if (serialWrite(command) == 0)
        return false;
    std::array<std::uint8_t, kSerialReadSize> answer{};
    const SerialReadResult read = serialRead(answer);
    return read.ok && isControlAnswer(ByteSpan(answer.data(), read.count), kAttentionCode);
}

bool SerialLink::sendHexFrame(ByteSpan message) {
    // Cleared first so no bytes of an earlier frame or reply stay in hex_.
    hex_.fill(0);
    const std::size_t length = encodeHexFrame(message, hex_);
    // A zero length from encodeHexFrame fails the send before anything is written.
    if (length == 0)
        return false;
    return serialWrite(ByteSpan(hex_.data(), length)) > 0;
}

std::size_t SerialLink::receiveHexReply(MutableByteSpan out) {
    hex_.fill(0);
    const SerialReadResult read = serialRead(hex_);
    if (!read.ok || read.count < 3)
        return 0;
    // Zeroed so that bytes past the decoded count read as zero.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return decodeHexReply(ByteSpan(hex_.data(), read.count), out);
}

std::size_t SerialLink::serialRequest(ByteSpan message, MutableByteSpan out) {
    // Each step returns early on failure, so a failed handshake sends no frame and a failed send
    // reads nothing.
    if (!attention())
        return 0;
    if (!sendHexFrame(message))
        return 0;
    return receiveHexReply(out);
}

} // namespace corvane

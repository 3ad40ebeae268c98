#include "corvane/protocol/SerialLink.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// 1 ready, 0 time-out, -1 error or hang-up without data.
int waitFor(int fd, short events, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, remainingMs(deadline));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            return 0;
        if (p.revents & events)
            return 1;
        return -1; // POLLERR / POLLHUP / POLLNVAL
    }
}

// A modem-line request that the device does not support at all is skipped; any other refusal
// counts as a refused setting.
bool modemLineRequest(int fd, unsigned long request, int bits) {
    if (::ioctl(fd, request, &bits) == 0)
        return true;
    return errno == ENOTTY || errno == EINVAL;
}

constexpr char kHexDigits[] = "0123456789abcdef";

} // namespace

std::string serialDevicePath(std::string_view portName) {
    if (portName.find('/') != std::string_view::npos)
        return std::string(portName);
    return "/dev/" + std::string(portName);
}

std::array<std::uint8_t, 7> controlCommand(std::uint8_t code) {
    return {0x1F, 0x57, 0x43, code, 0x1D, 0x1F, 0x03};
}

bool isControlAnswer(ByteSpan answer, std::uint8_t code) {
    return answer.size() >= 4 && answer[0] == 0x1F && answer[1] == 0x57 && answer[2] == 0x4D &&
           answer[3] == code;
}

std::size_t encodeHexFrame(ByteSpan message, MutableByteSpan out) {
    const std::size_t length = 2 * message.size() + 4;
    if (out.size() < length)
        return 0;
    out[0] = 0x1F;
    out[1] = 0x57;
    out[2] = 0x43;
    std::size_t i = 3;
    for (std::uint8_t byte : message) {
        out[i++] = static_cast<std::uint8_t>(kHexDigits[byte >> 4]);
        out[i++] = static_cast<std::uint8_t>(kHexDigits[byte & 0x0F]);
    }
    out[i++] = 0x03;
    return i;
}

std::size_t decodeHexReply(ByteSpan reply, MutableByteSpan out) {
    if (reply.size() < 3)
        return 0;
    const auto digit = [](std::uint8_t c) {
        return static_cast<std::uint8_t>(c <= '9' ? c - 48 : c - 87);
    };
    const std::size_t count = std::min((reply.size() - 3) / 2, out.size());
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(digit(reply[3 + 2 * i]) * 16 + digit(reply[4 + 2 * i]));
    return count;
}

SerialLink::~SerialLink() {
    closeSerial();
}

bool SerialLink::openSerial() {
    if (fd_ >= 0)
        closeSerial();
    const std::string path = serialDevicePath(portName_);
    if (portName_.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;

    const auto refuse = [&] {
        // The exclusive flag outlives this descriptor while anything else holds the line.
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        if (notice_)
            notice_(kDcbSettingError);
        return false;
    };

    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return refuse();
    // Exclusive use, as a second program on the same line would garble every frame.
    if (::ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY)
        return refuse();

    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
    tio.c_cflag |= CS8 | CREAD | CLOCAL | CRTSCTS;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    // Reads are timed with poll(); the driver returns whatever it has.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0)
        return refuse();
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return refuse();

    // DTR held off; RTS is left to the RTS/CTS handshake.
    if (!modemLineRequest(fd, TIOCMBIC, TIOCM_DTR))
        return refuse();
    ::tcflush(fd, TCIOFLUSH);
    fd_ = fd;
    return true;
}

void SerialLink::closeSerial() {
    if (fd_ < 0)
        return;
    int bits = TIOCM_DTR;
    ::ioctl(fd_, TIOCMBIC, &bits);
    // The exclusive flag belongs to the device, not to this descriptor: clear it, or the next
    // open fails while anything else still holds the line.
    ::ioctl(fd_, TIOCNXCL);
    ::tcflush(fd_, TCIOFLUSH);
    ::close(fd_);
    fd_ = -1;
}

std::size_t SerialLink::serialWrite(ByteSpan data) {
    if (fd_ < 0)
        return 0;
    // Same bound as the port's write time-out: 5 ms plus 500 ms per byte, capped at a minute.
    const long long budget =
        std::min<long long>(5 + 500LL * static_cast<long long>(data.size()), 60000);
    const auto deadline = Clock::now() + std::chrono::milliseconds(budget);
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd_, data.data() + written, data.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            break;
        if (waitFor(fd_, POLLOUT, remainingMs(deadline)) != 1)
            break;
    }
    if (written < data.size())
        ::tcflush(fd_, TCOFLUSH); // drop the rest so the next transfer starts clean
    return written;
}

SerialReadResult SerialLink::serialRead(MutableByteSpan out) {
    SerialReadResult result;
    if (fd_ < 0 || out.empty())
        return result;
    int wait = timings_.firstByteTimeoutMs;
    while (result.count < out.size()) {
        const int ready = waitFor(fd_, POLLIN, wait);
        if (ready == 0)
            break;
        if (ready < 0) {
            if (result.count > 0)
                break;
            ::tcflush(fd_, TCIFLUSH);
            return result;
        }
        const ssize_t n = ::read(fd_, out.data() + result.count, out.size() - result.count);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            if (result.count > 0)
                break;
            ::tcflush(fd_, TCIFLUSH);
            return result;
        }
        result.count += static_cast<std::size_t>(n);
        wait = timings_.interByteTimeoutMs;
    }
    result.ok = true;
    return result;
}

bool SerialLink::attention() {
    const auto command = controlCommand(kAttentionCode);
    if (serialWrite(command) == 0)
        return false;
    std::array<std::uint8_t, kSerialReadSize> answer{};
    const SerialReadResult read = serialRead(answer);
    return read.ok && isControlAnswer(ByteSpan(answer.data(), read.count), kAttentionCode);
}

bool SerialLink::sendHexFrame(ByteSpan message) {
    hex_.fill(0);
    const std::size_t length = encodeHexFrame(message, hex_);
    if (length == 0)
        return false;
    return serialWrite(ByteSpan(hex_.data(), length)) > 0;
}

std::size_t SerialLink::receiveHexReply(MutableByteSpan out) {
    hex_.fill(0);
    const SerialReadResult read = serialRead(hex_);
    if (!read.ok || read.count < 3)
        return 0;
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return decodeHexReply(ByteSpan(hex_.data(), read.count), out);
}

std::size_t SerialLink::serialRequest(ByteSpan message, MutableByteSpan out) {
    if (!attention())
        return 0;
    if (!sendHexFrame(message))
        return 0;
    return receiveHexReply(out);
}

} // namespace corvane

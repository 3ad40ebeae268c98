#include "halvery/port/PrinterPort.h"

#include "halvery/port/CommunicationLog.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace halvery {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

speed_t baudConstant(std::int32_t speed) {
    switch (speed) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return B0;
    }
}

// Milliseconds left until `deadline`, at least 0, at most what poll() takes.
int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    return static_cast<int>(std::min<long long>(left + 1, 1 << 30));
}

void closeDescriptor(int fd) {
    if (fd >= 0)
        ::close(fd);
}

} // namespace

PortKind portKindForName(std::string_view name) {
    if (startsWith(name, "LPT"))
        return PortKind::Lpt;
    if (startsWith(name, "NET"))
        return PortKind::Tcp;
    if (name.size() <= 10)
        return PortKind::Serial;
    return PortKind::UsbDevice;
}

std::string tcpAddressFromName(std::string_view name) {
    const auto start = name.find_first_not_of("NET");
    return start == std::string_view::npos ? std::string() : std::string(name.substr(start));
}

std::string devicePathForName(std::string_view name, PortKind kind) {
    if (!name.empty() && name.back() == ':')
        name.remove_suffix(1);
    if (name.find('/') != std::string_view::npos)
        return std::string(name);
    if (kind == PortKind::Lpt) {
        int number = 0;
        for (char c : name.substr(3)) {
            if (c < '0' || c > '9' || number > 1000)
                return "/dev/" + std::string(name);
            number = number * 10 + (c - '0');
        }
        if (number >= 1)
            return "/dev/lp" + std::to_string(number - 1);
    }
    return "/dev/" + std::string(name);
}

std::string_view logTagForKind(PortKind kind) {
    return kind == PortKind::Tcp ? "ETH" : "COM";
}

bool dsrCheckPasses(int ioctlResult, int error, int modemLines) {
    if (ioctlResult < 0)
        return error == ENOTTY || error == EINVAL;
    return (modemLines & TIOCM_DSR) != 0;
}

PrinterPort::~PrinterPort() {
    if (isOpen_)
        close();
}

int PrinterPort::descriptor() const {
    return kind_ == PortKind::Tcp ? socket_ : handle_;
}

milliseconds PrinterPort::scaled(milliseconds duration) const {
    return milliseconds(static_cast<long long>(static_cast<double>(duration.count()) * timeScale));
}

int PrinterPort::openDevice(const std::string& path, bool shared) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || shared)
        return fd;
    // Not shared: no second opener while we hold the device.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return -1;
    }
    if (::isatty(fd))
        ::ioctl(fd, TIOCEXCL);
    return fd;
}

bool PrinterPort::openSerial(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    const speed_t baud = baudConstant(speed);
    if (baud == B0)
        return false;
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, baud);
    ::cfsetospeed(&tio, baud);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= (dataBits == 7 ? CS7 : CS8) | CREAD | CLOCAL;
    if (parity == 1)
        tio.c_cflag |= PARENB | PARODD;
    else if (parity == 2)
        tio.c_cflag |= PARENB;
    if (stopBits == 2)
        tio.c_cflag |= CSTOPB;
    if (flowControl == 1)
        tio.c_cflag |= CRTSCTS;
    // Received bytes are never checked for parity, so a parity error cannot drop a byte.
    tio.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY | IGNBRK | BRKINT);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;

    // DTR on with the hardware handshake, RTS off; both off without. A device without modem
    // lines refuses these requests, which changes nothing.
    const int dtr = TIOCM_DTR;
    const int rts = TIOCM_RTS;
    const int both = TIOCM_DTR | TIOCM_RTS;
    if (flowControl == 1) {
        ::ioctl(fd, TIOCMBIS, &dtr);
        ::ioctl(fd, TIOCMBIC, &rts);
    } else {
        ::ioctl(fd, TIOCMBIC, &both);
    }

    handle_ = fd;
    timeouts_ = kSerialOpeningTimeouts;
    ::tcflush(fd, TCIOFLUSH);

    const std::uint8_t probe = 0x00;
    if (writeDevice(&probe, 1) != 1) {
        handle_ = -1;
        return false;
    }
    int lines = 0;
    const int status = ::ioctl(fd, TIOCMGET, &lines);
    if (!dsrCheckPasses(status, errno, lines)) {
        handle_ = -1;
        return false;
    }
    timeouts_ = kSerialWorkingTimeouts;
    return true;
}

bool PrinterPort::openTcp() {
    const std::string address = tcpAddressFromName(name);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(speed & 0xFFFF));
    if (::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1)
        return false;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        const int timeout = static_cast<int>(scaled(kTcpConnectTimeout).count());
        int error = ETIMEDOUT;
        do {
            rc = ::poll(&p, 1, timeout);
        } while (rc < 0 && errno == EINTR);
        if (rc > 0) {
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
        }
        rc = error == 0 ? 0 : -1;
    }
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    // Blocking from here on, like the platform socket: one send, one receive. A printer that
    // stops reading cannot hold a send for ever.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const auto sendTimeout = scaled(milliseconds(10000));
    timeval tv{static_cast<time_t>(sendTimeout.count() / 1000),
               static_cast<suseconds_t>(sendTimeout.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    socket_ = fd;
    return true;
}

int PrinterPort::open() {
    if (isOpen_)
        return 0;
    kind_ = portKindForName(name);
    peerClosed_ = false;
    handle_ = -1;
    socket_ = -1;

    switch (kind_) {
    case PortKind::Tcp:
        if (!openTcp())
            return 0;
        break;
    case PortKind::Serial: {
        const std::string path = devicePathForName(name, kind_);
        int fd = -1;
        for (int attempt = 0; attempt < kSerialOpenAttempts && fd < 0; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(scaled(kSerialOpenRetryPause));
            fd = openDevice(path, false);
        }
        if (fd < 0)
            return 0;
        if (!openSerial(fd)) {
            ::close(fd);
            return 0;
        }
        break;
    }
    case PortKind::Lpt: {
        const int fd = openDevice(devicePathForName(name, kind_), false);
        if (fd < 0)
            return 0;
        if (::isatty(fd))
            ::tcflush(fd, TCIOFLUSH);
        handle_ = fd;
        timeouts_ = kLptTimeouts;
        break;
    }
    case PortKind::UsbDevice: {
        const int fd = openDevice(name, false);
        if (fd < 0)
            return 0;
        if (::isatty(fd)) {
            // A long path to a terminal (/dev/serial/by-id/..., a pseudo-terminal) is a
            // serial port, not a USB printer.
            kind_ = PortKind::Serial;
            if (!openSerial(fd)) {
                ::close(fd);
                return 0;
            }
        } else {
            handle_ = fd;
            timeouts_ = kUsbTimeouts;
        }
        break;
    }
    }
    terminal_ = handle_ >= 0 && ::isatty(handle_);
    isOpen_ = true;
    return 1;
}

void PrinterPort::close() {
    isOpen_ = false;
    switch (kind_) {
    case PortKind::Tcp:
        closeDescriptor(socket_);
        socket_ = -1;
        break;
    case PortKind::Serial:
    case PortKind::Lpt:
        if (handle_ >= 0) {
            if (::isatty(handle_)) {
                // Bytes already written still go out (the end of a firmware image must not be
                // lost); only unread input is dropped.
                drainOutput();
                ::tcflush(handle_, TCIFLUSH);
                ::ioctl(handle_, TIOCNXCL);
            }
            std::this_thread::sleep_for(scaled(kSerialClosePause));
        }
        closeDescriptor(handle_);
        break;
    case PortKind::UsbDevice:
        closeDescriptor(handle_);
        break;
    }
    handle_ = -1;
    socket_ = -1;
}

void PrinterPort::drainOutput() {
    const auto deadline = Clock::now() + scaled(kSerialDrainLimit);
    int queued = 0;
    while (::ioctl(handle_, TIOCOUTQ, &queued) == 0 && queued > 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(2));
}

int PrinterPort::writeDevice(const std::uint8_t* bytes, int length) {
    if (length <= 0)
        return 0;
    const auto limit = scaled(milliseconds(std::uint64_t{timeouts_.writeTotalMultiplier} *
                                               static_cast<std::uint64_t>(length) +
                                           timeouts_.writeTotalConstant));
    const bool bounded = timeouts_.writeTotalMultiplier != 0 || timeouts_.writeTotalConstant != 0;
    const auto deadline = Clock::now() + limit;
    int written = 0;
    while (written < length) {
        const ssize_t n = ::write(handle_, bytes + written, static_cast<size_t>(length - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return written > 0 ? written : -1;
        pollfd p{handle_, POLLOUT, 0};
        const int wait = bounded ? millisecondsUntil(deadline) : -1;
        if (wait == 0)
            break;
        const int rc = ::poll(&p, 1, wait);
        if (rc == 0)
            break;
        if (rc > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLOUT))
            break;
    }
    return written;
}

int PrinterPort::readDevice(std::uint8_t* buffer, int capacity) {
    const auto total = scaled(milliseconds(std::uint64_t{timeouts_.readTotalMultiplier} *
                                               static_cast<std::uint64_t>(capacity) +
                                           timeouts_.readTotalConstant));
    const bool bounded = timeouts_.readTotalMultiplier != 0 || timeouts_.readTotalConstant != 0;
    const auto interval = scaled(milliseconds(timeouts_.readInterval));
    const auto deadline = Clock::now() + total;
    auto intervalDeadline = Clock::time_point::max();
    int got = 0;
    while (got < capacity) {
        const ssize_t n = ::read(handle_, buffer + got, static_cast<size_t>(capacity - got));
        if (n > 0) {
            got += static_cast<int>(n);
            if (timeouts_.readInterval != 0)
                intervalDeadline = Clock::now() + interval;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if ((n == 0 && !terminal_) || (n < 0 && errno != EAGAIN))
            break; // end of file or a device gone (EIO on a pseudo-terminal): what we have
        auto until = bounded ? deadline : Clock::time_point::max();
        until = std::min(until, intervalDeadline);
        const int wait = until == Clock::time_point::max() ? -1 : millisecondsUntil(until);
        if (wait == 0)
            break;
        pollfd p{handle_, POLLIN, 0};
        const int rc = ::poll(&p, 1, wait);
        if (rc == 0)
            break;
        if (rc > 0 && !(p.revents & POLLIN))
            break; // hung up or failed
    }
    return got;
}

int PrinterPort::readTcp(std::uint8_t* buffer, int capacity) {
    if (peerClosed_) {
        // The printer hung up; callers loop until their own deadline, so do not spin.
        std::this_thread::sleep_for(scaled(milliseconds(10)));
        return 0;
    }
    pollfd p{socket_, POLLIN, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, static_cast<int>(scaled(kTcpReadTimeout).count()));
    } while (rc < 0 && errno == EINTR);
    if (rc == 0)
        return 0;
    if (rc < 0)
        return -1;
    const ssize_t n = ::recv(socket_, buffer, static_cast<size_t>(capacity), MSG_DONTWAIT);
    if (n == 0)
        peerClosed_ = true;
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    return static_cast<int>(n);
}

int PrinterPort::write(const std::uint8_t* bytes, int length) {
    logTransfer(false, logTagForKind(kind_), bytes, length, writeMask_);
    if (!isOpen_ || length < 0)
        return -1;
    if (kind_ == PortKind::Tcp) {
        if (length == 0)
            return 0;
        return static_cast<int>(::send(socket_, bytes, static_cast<size_t>(length), MSG_NOSIGNAL));
    }
    return writeDevice(bytes, length);
}

int PrinterPort::read(std::uint8_t* buffer, int capacity) {
    int n = -1;
    if (isOpen_ && capacity > 0)
        n = kind_ == PortKind::Tcp ? readTcp(buffer, capacity) : readDevice(buffer, capacity);
    else if (capacity <= 0)
        n = 0;
    logTransfer(true, logTagForKind(kind_), buffer, n);
    return n;
}

int PrinterPort::writeMasked(ByteView bytes, const LogMask& mask) {
    const LogMask previous = std::exchange(writeMask_, mask);
    const int n = write(bytes);
    writeMask_ = previous;
    return n;
}

void PrinterPort::discardInput() {
    if (!isOpen_)
        return;
    const int fd = descriptor();
    if (kind_ != PortKind::Tcp && terminal_) {
        ::tcflush(fd, TCIFLUSH);
        return;
    }
    // A socket or a device without a driver queue: read what is there without waiting. The
    // total is bounded, so a printer that never stops talking cannot hold the command.
    constexpr std::size_t kDiscardLimit = 64 * 1024;
    std::uint8_t buffer[1024];
    for (std::size_t dropped = 0; dropped < kDiscardLimit;) {
        const ssize_t n = kind_ == PortKind::Tcp ? ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)
                                                 : ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 && kind_ == PortKind::Tcp)
            peerClosed_ = true;
        if (n <= 0)
            return;
        logTransfer(true, logTagForKind(kind_), buffer, static_cast<int>(n));
        dropped += static_cast<std::size_t>(n);
    }
}

std::vector<UsbPrinter> enumerateUsbPrinters() {
    return enumerateUsbPrinters("/dev/usb");
}

std::vector<UsbPrinter> enumerateUsbPrinters(const std::string& folder) {
    // The kernel's printer devices, lp0, lp1, ... in number order.
    std::vector<std::pair<long, std::string>> devices;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view entryName(entry->d_name);
            if (!startsWith(entryName, "lp") || entryName.size() == 2 || entryName.size() > 8)
                continue;
            const std::string_view digits = entryName.substr(2);
            if (digits.find_first_not_of("0123456789") != std::string_view::npos)
                continue;
            devices.emplace_back(std::stol(std::string(digits)), folder + "/" + entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(devices.begin(), devices.end());

    std::vector<UsbPrinter> found;
    std::size_t batchEnd = 7;
    std::size_t foundAtBatchStart = 0;
    for (std::size_t index = 0; index < devices.size(); ++index) {
        const std::string& path = devices[index].second;
        std::printf("Attempting to open %s\n", path.c_str());
        const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::printf("FAILED to open %s\n", path.c_str());
        } else {
            ::close(fd);
            char display[16];
            std::snprintf(display, sizeof display, "USB%02zu", found.size() + 1);
            found.push_back({display, path});
        }
        if (index == batchEnd) {
            if (found.size() > foundAtBatchStart)
                break;
            foundAtBatchStart = found.size();
            batchEnd = batchEnd * 2 + 1;
        }
    }
    std::fflush(stdout);
    return found;
}

} // namespace halvery

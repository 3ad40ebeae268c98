/*
 * Opens and drives one printer connection chosen by its name: a name starting with "LPT" or "NET",
 * a short serial name, or a longer device path. open() picks the kind with portKindForName, opens
 * the device or connects over TCP, sets line parameters and timeouts_, and arms abort_, which
 * every later wait checks and which close() or a failed open disarms. write, read, send and
 * receive route to the TCP path or the device path. Every transfer, including discarded input, is
 * appended to the communication log. confirmDelivered and undelivered report on written bytes, and
 * enumerateUsbPrinters lists the /dev/usb/lp devices that can be opened.
 */
#include "halvery/port/PrinterPort.h"

#include "dialog/io/Descriptors.h"
#include "dialog/io/Wait.h"
#include "halvery/port/CommunicationLog.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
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

namespace io = dialog::io;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// substr clamps to the text's length, so a text shorter than the prefix compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Only the listed rates map to a termios constant; any other rate gives B0, which openSerial
// treats as failure before it changes any setting.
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

// The earlier of two deadlines.
Clock::time_point earlier(Clock::time_point a, Clock::time_point b) {
    return a < b ? a : b;
}

} // namespace

// The prefixes are tested first, then the length: "/dev/ttyS0" (10 characters) counts as serial,
// and any longer path counts as a USB device until open() finds it is a terminal.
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

// A trailing colon is dropped ("COM1:" becomes "COM1"), and any name containing '/' is taken as a
// path unchanged.
std::string devicePathForName(std::string_view name, PortKind kind) {
    if (!name.empty() && name.back() == ':')
        name.remove_suffix(1);
    if (name.find('/') != std::string_view::npos)
        return std::string(name);
    // "LPTn" maps to /dev/lp(n-1), so "LPT1" gives "/dev/lp0". A non-digit, or a number already
    // past 1000, falls back to "/dev/" plus the name, as do "LPT" and "LPT0", whose number stays
    // 0.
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

// TCP ports log as "ETH"; every other kind logs as "COM".
std::string_view logTagForKind(PortKind kind) {
    return kind == PortKind::Tcp ? "ETH" : "COM";
}

// A failed TIOCMGET with ENOTTY or EINVAL means the device has no modem lines, so the check
// passes. Any other failure fails the check, and a successful call needs DSR set.
bool dsrCheckPasses(int ioctlResult, int error, int modemLines) {
    if (ioctlResult < 0)
        return error == ENOTTY || error == EINVAL;
    return (modemLines & TIOCM_DSR) != 0;
}

PrinterPort::~PrinterPort() {
    if (isOpen_)
        close();
}

// The duration is multiplied by timeScale and truncated toward zero: 100 ms at 0.5 gives 50 ms.
milliseconds PrinterPort::scaled(milliseconds duration) const {
    return milliseconds(static_cast<long long>(static_cast<double>(duration.count()) * timeScale));
}

// The device is opened non-blocking and without becoming a controlling terminal. On failure
// openFailure_ holds the errno reason; after a successful open it stays Other until open() sets
// None.
io::UniqueFd PrinterPort::openDevice(const std::string& path, bool shared) {
    io::UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        openFailure_ = io::openFailureFromErrno(errno);
        return fd;
    }
    openFailure_ = io::OpenFailure::Other;
    if (shared)
        return fd;
    // Not shared: no second opener while we hold the device.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        openFailure_ = io::OpenFailure::Busy;
        return {};
    }
    // TIOCEXCL puts a terminal in exclusive mode; close() and a failed open() undo it with
    // TIOCNXCL.
    if (::isatty(fd.get()))
        ::ioctl(fd.get(), TIOCEXCL);
    return fd;
}

// On success the descriptor moves into fd_. A failure before that leaves it in the caller's fd,
// which closes it, and a failure after it leaves fd_ for open() to reset.
bool PrinterPort::openSerial(io::UniqueFd& fd) {
    termios tio{};
    if (::tcgetattr(fd.get(), &tio) != 0)
        return false;
    const speed_t baud = baudConstant(line.speed);
    if (baud == B0)
        return false;
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, baud);
    ::cfsetospeed(&tio, baud);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // A dataBits of 7 gives CS7, any other value CS8. Parity 1 is odd and 2 is even, with no
    // parity otherwise; stopBits 2 gives two stop bits, and flowControl 1 turns on RTS/CTS.
    tio.c_cflag |= (line.dataBits == 7 ? CS7 : CS8) | CREAD | CLOCAL;
    if (line.parity == 1)
        tio.c_cflag |= PARENB | PARODD;
    else if (line.parity == 2)
        tio.c_cflag |= PARENB;
    if (line.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    if (line.flowControl == 1)
        tio.c_cflag |= CRTSCTS;
    // Received bytes are never checked for parity, so a parity error cannot drop a byte.
    tio.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY | IGNBRK | BRKINT);
    // With VMIN and VTIME both 0, read() returns at once with whatever is there; all waiting is
    // done by polling in readDevice.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd.get(), TCSANOW, &tio) != 0)
        return false;

    // DTR on with the hardware handshake, RTS off; both off without. A device without modem
    // lines refuses these requests, which changes nothing.
    const int dtr = TIOCM_DTR;
    const int rts = TIOCM_RTS;
    const int both = TIOCM_DTR | TIOCM_RTS;
    if (line.flowControl == 1) {
        ::ioctl(fd.get(), TIOCMBIS, &dtr);
        ::ioctl(fd.get(), TIOCMBIC, &rts);
    } else {
        ::ioctl(fd.get(), TIOCMBIC, &both);
    }

    fd_ = std::move(fd);
    // The opening timeouts bound the probe write; the working timeouts replace them only after the
    // DSR check passes.
    timeouts_ = kSerialOpeningTimeouts;
    ::tcflush(fd_.get(), TCIOFLUSH);

    // The single zero byte must go out in full for the open to succeed.
    const std::uint8_t probe = 0x00;
    if (writeDevice(&probe, 1) != 1)
        return false;
    int lines = 0;
    // errno is read straight after the ioctl, before any other call can change it.
    const int status = ::ioctl(fd_.get(), TIOCMGET, &lines);
    if (!dsrCheckPasses(status, errno, lines))
        return false;
    timeouts_ = kSerialWorkingTimeouts;
    return true;
}

// The address must be dotted IPv4; the TCP port is the low 16 bits of line.speed.
bool PrinterPort::openTcp() {
    const std::string address = tcpAddressFromName(name);
    in_addr peer{};
    if (::inet_pton(AF_INET, address.c_str(), &peer) != 1)
        return false;
    fd_ = io::connectTcp(ntohl(peer.s_addr), static_cast<std::uint16_t>(line.speed & 0xFFFF),
                         scaled(kTcpConnectTimeout), abort_);
    if (!fd_)
        return false;
    // One send, one receive, as on the platform socket; the socket stays non-blocking so that
    // every wait is a poll that an abort wakes.
    const int one = 1;
    ::setsockopt(fd_.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

// A USB device name is already the path and is used as given.
std::string PrinterPort::devicePath() const {
    return kind_ == PortKind::UsbDevice ? name : devicePathForName(name, kind_);
}

bool PrinterPort::open() {
    if (isOpen_)
        return false;
    // Arming comes before any pause or connect, so an abort raised from elsewhere can cut short
    // the retries and the TCP connect.
    abort_.arm();
    kind_ = portKindForName(name);
    peerClosed_ = false;
    fd_.reset();
    openFailure_ = io::OpenFailure::Other;

    // Whatever fails below leaves fd_ released by this guard's reset.
    bool opened = false;
    switch (kind_) {
    case PortKind::Tcp:
        opened = openTcp();
        break;
    case PortKind::Serial: {
        const std::string path = devicePathForName(name, kind_);
        io::UniqueFd fd;
        // Up to kSerialOpenAttempts tries, with a scaled pause before each retry; an abort during
        // a pause stops the retries.
        for (int attempt = 0; attempt < kSerialOpenAttempts && !fd; ++attempt) {
            if (attempt > 0 &&
                !io::sleepUnlessAborted(abort_, io::deadlineAfter(scaled(kSerialOpenRetryPause))))
                break;
            fd = openDevice(path, false);
        }
        opened = fd && openSerial(fd);
        break;
    }
    case PortKind::Lpt: {
        io::UniqueFd fd = openDevice(devicePathForName(name, kind_), false);
        if (!fd)
            break;
        if (::isatty(fd.get()))
            ::tcflush(fd.get(), TCIOFLUSH);
        fd_ = std::move(fd);
        timeouts_ = kLptTimeouts;
        opened = true;
        break;
    }
    case PortKind::UsbDevice: {
        io::UniqueFd fd = openDevice(name, false);
        if (!fd)
            break;
        // A long path that turns out to be a terminal is switched to Serial and gets the full
        // serial setup.
        if (::isatty(fd.get())) {
            // A long path to a terminal (/dev/serial/by-id/..., a pseudo-terminal) is a
            // serial port, not a USB printer.
            kind_ = PortKind::Serial;
            opened = openSerial(fd);
        } else {
            fd_ = std::move(fd);
            timeouts_ = kUsbTimeouts;
            opened = true;
        }
        break;
    }
    }
    // An abort raised during opening counts as failure even when the device opened: exclusive mode
    // is released, the descriptor closed and abort_ disarmed.
    if (!opened || abort_.raised()) {
        if (fd_ && ::isatty(fd_.get()))
            ::ioctl(fd_.get(), TIOCNXCL);
        fd_.reset();
        abort_.disarm();
        return false;
    }
    // terminal_ decides later behaviour: readDevice treats a zero-byte read as end of file only
    // when the device is not a terminal.
    terminal_ = kind_ != PortKind::Tcp && ::isatty(fd_.get());
    openFailure_ = io::OpenFailure::None;
    isOpen_ = true;
    return true;
}

void PrinterPort::close() {
    // isOpen_ is cleared first, so reads and writes fail from here on.
    isOpen_ = false;
    if (fd_ && (kind_ == PortKind::Serial || kind_ == PortKind::Lpt)) {
        if (::isatty(fd_.get())) {
            // Bytes already written still go out (the end of a firmware image must not be
            // lost); only unread input is dropped. After an abort nobody waits for them.
            if (!abort_.raised())
                drainOutput();
            ::tcflush(fd_.get(), TCIFLUSH);
            ::ioctl(fd_.get(), TIOCNXCL);
        }
        // Every serial or LPT close pauses kSerialClosePause (scaled), terminal or not, before the
        // descriptor is closed.
        std::this_thread::sleep_for(scaled(kSerialClosePause));
    }
    fd_.reset();
    abort_.disarm();
}

void PrinterPort::drainOutput() {
    const auto deadline = Clock::now() + scaled(kSerialDrainLimit);
    int queued = 0;
    // Polls the driver's output queue every 2 ms until it is empty, the ioctl fails, the scaled
    // limit passes or an abort is raised.
    while (::ioctl(fd_.get(), TIOCOUTQ, &queued) == 0 && queued > 0 && Clock::now() < deadline)
        if (!io::sleepUnlessAborted(abort_, io::deadlineAfter(milliseconds(2))))
            break;
}

int PrinterPort::writeDevice(const std::uint8_t* bytes, int length) {
    if (length <= 0)
        return 0;
    // The time limit is multiplier × length + constant in milliseconds, then scaled: a multiplier
    // of 1, a constant of 500 and 100 bytes give 600 ms. When both are zero, the write has no
    // deadline.
    const auto limit = scaled(milliseconds(std::uint64_t{timeouts_.writeTotalMultiplier} *
                                               static_cast<std::uint64_t>(length) +
                                           timeouts_.writeTotalConstant));
    const bool bounded = timeouts_.writeTotalMultiplier != 0 || timeouts_.writeTotalConstant != 0;
    const io::IoResult result =
        io::writeAll(fd_.get(), io::ConstBytes(bytes, static_cast<std::size_t>(length)), abort_,
                     bounded ? io::deadlineAfter(limit) : io::kNoDeadline, false);
    if (result.status == io::IoStatus::Aborted)
        return -1;
    // A device error before any byte went is an error; a time-out reports what went.
    if (result.count == 0 && result.status != io::IoStatus::Ok &&
        result.status != io::IoStatus::TimedOut)
        return -1;
    return static_cast<int>(result.count);
}

// The overall deadline is the earlier of the total timeout (multiplier × capacity + constant) and
// cap. When readInterval is nonzero, each chunk restarts an interval deadline, so a quiet gap ends
// the read early. It returns the bytes read so far, or -1 only on abort.
int PrinterPort::readDevice(std::uint8_t* buffer, int capacity, Clock::time_point cap) {
    const auto total = scaled(milliseconds(std::uint64_t{timeouts_.readTotalMultiplier} *
                                               static_cast<std::uint64_t>(capacity) +
                                           timeouts_.readTotalConstant));
    const bool bounded = timeouts_.readTotalMultiplier != 0 || timeouts_.readTotalConstant != 0;
    const auto interval = scaled(milliseconds(timeouts_.readInterval));
    const auto deadline = earlier(bounded ? io::deadlineAfter(total) : io::kNoDeadline, cap);
    auto intervalDeadline = io::kNoDeadline;
    int got = 0;
    while (got < capacity) {
        const ssize_t n = ::read(fd_.get(), buffer + got, static_cast<size_t>(capacity - got));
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
        const auto until = earlier(deadline, intervalDeadline);
        // A hung-up terminal polls readable and reads nothing: the deadline still ends it.
        if (until != io::kNoDeadline && Clock::now() >= until)
            break;
        const io::WaitStatus ready = io::waitFor(fd_.get(), POLLIN, abort_, until);
        if (ready == io::WaitStatus::Aborted)
            return -1;
        if (ready != io::WaitStatus::Ready)
            break; // time-out, or hung up or failed
    }
    return got;
}

// One wait of up to kTcpReadTimeout (or cap, if sooner), then one recv. It returns the bytes
// received, 0 on a time-out or when nothing was there, and -1 on abort, hang-up or error.
int PrinterPort::readTcp(std::uint8_t* buffer, int capacity, Clock::time_point cap) {
    if (peerClosed_) {
        // The printer hung up; callers loop until their own deadline, so do not spin.
        const auto pause = earlier(io::deadlineAfter(scaled(milliseconds(10))), cap);
        return io::sleepUnlessAborted(abort_, pause) ? 0 : -1;
    }
    for (;;) {
        switch (io::waitFor(fd_.get(), POLLIN, abort_,
                            earlier(io::deadlineAfter(scaled(kTcpReadTimeout)), cap))) {
        case io::WaitStatus::Ready:
            break;
        case io::WaitStatus::TimedOut:
            return 0;
        case io::WaitStatus::Aborted:
        case io::WaitStatus::HungUp:
            return -1;
        }
        const ssize_t n = ::recv(fd_.get(), buffer, static_cast<size_t>(capacity), MSG_DONTWAIT);
        // A zero-byte recv marks the peer closed and returns 0; from then on each call only pauses
        // about 10 ms.
        if (n == 0)
            peerClosed_ = true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return 0;
        return static_cast<int>(n);
    }
}

int PrinterPort::readCapped(std::uint8_t* buffer, int capacity, Clock::time_point cap) {
    int n = -1;
    // A closed port gives -1 and a non-positive capacity gives 0. Either way the result is logged,
    // and the log shows no data for counts of 0 or less.
    if (isOpen_ && capacity > 0)
        n = kind_ == PortKind::Tcp ? readTcp(buffer, capacity, cap)
                                   : readDevice(buffer, capacity, cap);
    else if (capacity <= 0)
        n = 0;
    logTransfer(true, logTagForKind(kind_), buffer, n);
    return n;
}

int PrinterPort::write(const std::uint8_t* bytes, int length) {
    // The attempt is logged before the open check, with whatever mask writeMasked has set.
    logTransfer(false, logTagForKind(kind_), bytes, length, writeMask_);
    if (!isOpen_ || length < 0)
        return -1;
    if (kind_ == PortKind::Tcp) {
        if (length == 0)
            return 0;
        const io::IoResult result =
            io::writeAll(fd_.get(), io::ConstBytes(bytes, static_cast<std::size_t>(length)), abort_,
                         io::deadlineAfter(scaled(kTcpWriteTimeout)), true);
        // As one send() would: the bytes that went, or an error when none did.
        if (result.status == io::IoStatus::Aborted || result.count == 0)
            return result.ok() ? 0 : -1;
        return static_cast<int>(result.count);
    }
    return writeDevice(bytes, length);
}

bool PrinterPort::waitForInput(milliseconds bound) {
    // After the TCP peer has hung up, nothing more can arrive, so the answer is false without
    // waiting.
    if (!isOpen_ || (kind_ == PortKind::Tcp && peerClosed_))
        return false;
    return io::waitFor(fd_.get(), POLLIN, abort_, io::deadlineAfter(bound)) ==
           io::WaitStatus::Ready;
}

int PrinterPort::read(std::uint8_t* buffer, int capacity) {
    return readCapped(buffer, capacity, io::kNoDeadline);
}

io::IoResult PrinterPort::send(io::ConstBytes data) {
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {io::IoStatus::Failed, 0};
    const int n = write(data.data(), static_cast<int>(data.size()));
    // An abort wins over every other result. A negative count reports Closed while the port is
    // still open and Failed otherwise, and a short write reports TimedOut with the count that
    // went.
    if (abort_.raised())
        return {io::IoStatus::Aborted, n > 0 ? static_cast<std::size_t>(n) : 0};
    if (n < 0)
        return {isOpen_ ? io::IoStatus::Closed : io::IoStatus::Failed, 0};
    const auto count = static_cast<std::size_t>(n);
    return {count == data.size() ? io::IoStatus::Ok : io::IoStatus::TimedOut, count};
}

io::IoResult PrinterPort::receive(io::MutableBytes out, milliseconds bound) {
    // The buffer size is clamped to int; bound becomes the read's cap, and zero bytes after the
    // peer hung up report Closed.
    const int capacity =
        static_cast<int>(std::min<std::size_t>(out.size(), std::numeric_limits<int>::max()));
    const int n = readCapped(out.data(), capacity, io::deadlineAfter(bound));
    if (abort_.raised())
        return {io::IoStatus::Aborted, 0};
    if (n < 0)
        return {isOpen_ ? io::IoStatus::Closed : io::IoStatus::Failed, 0};
    if (n == 0 && peerClosed_)
        return {io::IoStatus::Closed, 0};
    return {io::IoStatus::Ok, static_cast<std::size_t>(n)};
}

bool PrinterPort::confirmDelivered() {
    if (!isOpen_ || abort_.raised())
        return false;
    if (kind_ == PortKind::Tcp)
        return !peerClosed_ &&
               io::tcpDelivered(fd_.get(), abort_, io::deadlineAfter(scaled(kTcpDeliveryTimeout)),
                                kDeliverySettle);
    // Terminals first wait for the driver queue to drain, then, with the hardware handshake only,
    // require DSR.
    if (terminal_) {
        if (!io::terminalDelivered(fd_.get(), abort_, io::deadlineAfter(scaled(kSerialDrainLimit)),
                                   kDeliverySettle))
            return false;
        // With the handshake the printer holds DSR while it is there; a device without modem
        // lines has nothing to tell.
        int lines = 0;
        const int status = ::ioctl(fd_.get(), TIOCMGET, &lines);
        return line.flowControl != 1 || dsrCheckPasses(status, errno, lines);
    }
    // With no events requested, poll still reports error, hang-up or invalid-descriptor
    // conditions; a result of 0 means none of these is present.
    pollfd p{fd_.get(), 0, 0};
    return ::poll(&p, 1, 0) == 0;
}

std::size_t PrinterPort::undelivered() const {
    // Only sockets and terminals have a queue to ask about; other devices report 0, as does a
    // negative answer.
    if (!isOpen_ || (kind_ != PortKind::Tcp && !terminal_))
        return 0;
    const long pending = io::pendingOutput(fd_.get(), kind_ == PortKind::Tcp);
    return pending > 0 ? static_cast<std::size_t>(pending) : 0;
}

int PrinterPort::writeMasked(ByteView bytes, const LogMask& mask) {
    // The mask applies to this one write only; the previous mask is restored afterward.
    const LogMask previous = std::exchange(writeMask_, mask);
    const int n = write(bytes);
    writeMask_ = previous;
    return n;
}

void PrinterPort::discardInput() {
    if (!isOpen_)
        return;
    const int fd = descriptor();
    // A terminal's input is dropped by flushing the driver queue, without reading it.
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
        // A zero-byte recv on a socket means the peer hung up; on the non-blocking device, EAGAIN
        // ends the loop.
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
            // Names accepted are "lp" followed by 1 to 6 digits; sorting the pairs puts them in
            // number order.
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
    // Scanning goes in batches ending at indexes 7, 15, 31, 63 and so on. It stops at the end of
    // the first batch in which any device opened: if lp3 is the first to open, the scan stops
    // after index 7.
    std::size_t batchEnd = 7;
    std::size_t foundAtBatchStart = 0;
    for (std::size_t index = 0; index < devices.size(); ++index) {
        const std::string& path = devices[index].second;
        std::printf("Attempting to open %s\n", path.c_str());
        // Opened only to see that it can be; released at once.
        const io::UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!fd) {
            std::printf("FAILED to open %s\n", path.c_str());
        } else {
            char display[16];
            // Display names count only the devices that opened: "USB01", "USB02" and so on.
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

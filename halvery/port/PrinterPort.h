// Halvery's one open link to a printer: a serial port, a USB printer device or a TCP
// connection to the printer's raw port. It carries bytes and nothing else; the command layer
// builds every byte sequence and closes the port when an exchange goes wrong.
//
// On this platform serial names are short device names ("ttyS0", "ttyUSB0") opened under
// /dev, or paths; USB printers are the kernel's /dev/usb/lp* devices. The serial driver's
// time-outs (an interval between bytes, a per-byte and a constant part) are emulated with
// poll() so that every kind of link answers a read exactly as a Windows serial port would.
//
// Thread rule (dialog/io/Link.h): the owner thread calls everything but abort(); abort() may
// come from any thread and makes a blocked open, write or read fail at once.
#pragma once

#include "dialog/io/AbortSignal.h"
#include "dialog/io/Link.h"
#include "dialog/io/OpenFailure.h"
#include "dialog/io/UniqueFd.h"
#include "halvery/port/CommunicationLog.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvery {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class PortKind { Serial = 0, Lpt = 1, UsbDevice = 2, Tcp = 3 };

// The line settings a port is opened with, as the user picks them.
struct LineSettings {
    std::int32_t speed = 115200;  // baud rate; for TCP the port number (low 16 bits used)
    std::int32_t parity = 0;      // 0 none, 1 odd, 2 even
    std::int32_t dataBits = 8;    // 7 or 8
    std::int32_t stopBits = 0;    // 0 one, 2 two
    std::int32_t flowControl = 0; // 0 none, 1 DTR/DSR hardware handshake

    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

// Read and write time-outs in milliseconds, with the serial driver's meaning: a read ends when
// its buffer is full, when `readInterval` passes between two bytes (once one has arrived), or
// when readTotalMultiplier * requested + readTotalConstant has passed; a write gives up after
// writeTotalMultiplier * length + writeTotalConstant. Zero disables that part.
struct SerialTimeouts {
    std::uint32_t readInterval = 0;
    std::uint32_t readTotalMultiplier = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalMultiplier = 0;
    std::uint32_t writeTotalConstant = 0;

    friend bool operator==(const SerialTimeouts&, const SerialTimeouts&) = default;
};

// While the serial port is being checked (probe byte, modem lines).
inline constexpr SerialTimeouts kSerialOpeningTimeouts{2000, 1000, 10, 1000, 1000};
// For every exchange after a successful open.
inline constexpr SerialTimeouts kSerialWorkingTimeouts{10, 10, 1000, 1000, 1000};
inline constexpr SerialTimeouts kLptTimeouts{100, 1000, 10, 10, 30000};
// A USB printer device has no driver time-outs of its own here; it behaves like a working
// serial port so that a silent printer cannot block a read for ever.
inline constexpr SerialTimeouts kUsbTimeouts = kSerialWorkingTimeouts;

// Giving up on a TCP connect, and the longest one TCP read waits for data.
inline constexpr std::chrono::milliseconds kTcpConnectTimeout{5000};
inline constexpr std::chrono::milliseconds kTcpReadTimeout{1000};
// The longest one TCP write waits for room while the printer does not read.
inline constexpr std::chrono::milliseconds kTcpWriteTimeout{10000};
// After the last write of a transfer, how long the printer may take to acknowledge the bytes.
inline constexpr std::chrono::milliseconds kTcpDeliveryTimeout{5000};
// After the bytes left, how long the link is watched for a reset or hang-up: a printer that
// refuses data hangs up only once it reads it. It is the printer's own reaction time, so
// timeScale does not shorten it.
inline constexpr std::chrono::milliseconds kDeliverySettle{200};

// Serial open attempts and the pause between them.
inline constexpr int kSerialOpenAttempts = 3;
inline constexpr std::chrono::milliseconds kSerialOpenRetryPause{400};
// Pause before a serial or parallel device is released.
inline constexpr std::chrono::milliseconds kSerialClosePause{200};
// The longest a close waits for written bytes to leave a serial device.
inline constexpr std::chrono::milliseconds kSerialDrainLimit{2000};

// The kind a port name stands for: "LPT..." parallel, "NET..." TCP, up to 10 characters a
// serial port, anything longer a USB device path. (A longer path that turns out to be a
// terminal when opened is handled as a serial port: see PrinterPort::open.)
PortKind portKindForName(std::string_view name);

// The dotted address of a "NET..." name: every leading N, E and T removed.
std::string tcpAddressFromName(std::string_view name);

// The device a serial or parallel name opens: a name with '/' is a path; "LPTn" is
// /dev/lp(n-1); any other short name is /dev/<name>. A trailing ':' ("COM1:") is dropped.
std::string devicePathForName(std::string_view name, PortKind kind);

// The link tag of the communication log: "ETH" for TCP, "COM" for every other kind.
std::string_view logTagForKind(PortKind kind);

// True when the serial open may go on after asking for the modem lines: `ioctlResult` is the
// result of the status request and `error` its errno. A driver that has no modem lines at all
// (ENOTTY, EINVAL: a pseudo-terminal) skips the check; a reported DSR off fails it.
bool dsrCheckPasses(int ioctlResult, int error, int modemLines);

class PrinterPort final : public dialog::io::Link {
public:
    PrinterPort() = default;
    ~PrinterPort() override;
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // Owner. True on success; false leaves the port closed. Only called while closed. Clears
    // an earlier abort.
    [[nodiscard]] bool open() override;
    // Owner. Always succeeds; the port is closed afterwards. A serial port first lets the bytes
    // already written leave (bounded by kSerialDrainLimit, skipped after an abort), then drops
    // unread input.
    void close() override;
    // Owner. Logs the bytes, then writes them in one call. Returns the count the link accepted
    // (negative on a TCP error); anything other than `length` is a failure for the caller.
    [[nodiscard]] int write(const std::uint8_t* bytes, int length);
    [[nodiscard]] int write(ByteView bytes) {
        return write(bytes.data(), static_cast<int>(bytes.size()));
    }
    // Owner. One read of at most `capacity` bytes within the link's time-outs, then logged. 0
    // when nothing arrived (or a TCP peer closed), negative on an error or abort.
    [[nodiscard]] int read(std::uint8_t* buffer, int capacity);

    // Owner. Waits until input is there to read (without taking it), at most `bound` (already
    // scaled). True when a read would find bytes now; false on a time-out, an abort, a closed
    // port or a TCP peer that hung up.
    [[nodiscard]] bool waitForInput(std::chrono::milliseconds bound);
    // Owner. Drops whatever input is waiting, without waiting for more: called before a
    // command that expects a reply, so that a late answer to an earlier command cannot pass
    // for it. Bytes that are read and dropped are logged like any read.
    void discardInput();
    // Owner. As `write`, but the log shows the bytes of `mask` as one fixed mask (a secret such
    // as a PIN stays out of the log).
    [[nodiscard]] int writeMasked(ByteView bytes, const LogMask& mask);

    // dialog::io::Link. send() and receive() log as write() and read() do; receive() ends at
    // `bound` at the latest, sooner when the link's own time-outs end the read.
    [[nodiscard]] dialog::io::IoResult send(dialog::io::ConstBytes data) override;
    [[nodiscard]] dialog::io::IoResult receive(dialog::io::MutableBytes out,
                                               std::chrono::milliseconds bound) override;
    // Owner. TCP: the printer acknowledged every byte and did not reset or close. Serial: the
    // output drained (bounded by kSerialDrainLimit), no hang-up, and with the DTR/DSR handshake
    // DSR still on. USB: no hang-up.
    [[nodiscard]] bool confirmDelivered() override;
    // Owner. Of the bytes written so far, how many have not reached the other side yet, as
    // confirmDelivered measures it: unacknowledged on TCP, still queued on a terminal. A device
    // that cannot tell (USB, parallel) counts what it took as delivered.
    [[nodiscard]] std::size_t undelivered() const;
    void abort() noexcept override { abort_.raise(); }
    [[nodiscard]] bool isOpen() const override { return isOpen_; }

    PortKind kind() const { return kind_; }
    // Why the last open() failed to get the device: None after a success, Other for a refused
    // setting, a TCP link or an abort.
    dialog::io::OpenFailure lastOpenFailure() const { return openFailure_; }
    // The device node `name` stands for (as the last open() chose its kind); for messages.
    std::string devicePath() const;
    // Owner. The device descriptor (serial, parallel, USB) or socket (TCP); -1 when closed.
    int descriptor() const { return fd_.get(); }

    // The time-outs in force for the device kinds (not TCP), before `timeScale`.
    const SerialTimeouts& timeouts() const { return timeouts_; }
    void setTimeouts(const SerialTimeouts& timeouts) { timeouts_ = timeouts; }

    // Line settings and name; copied in by the owner while the port is closed.
    LineSettings line;
    std::string name = "COM1";

    // Every time-out and pause of the port is multiplied by this. The program keeps 1; tests
    // make a silent device time out quickly.
    double timeScale = 1.0;

private:
    dialog::io::OpenFailure openFailure_ = dialog::io::OpenFailure::None;
    bool openSerial(dialog::io::UniqueFd& fd);
    dialog::io::UniqueFd openDevice(const std::string& path, bool shared);
    bool openTcp();
    int readDevice(std::uint8_t* buffer, int capacity, std::chrono::steady_clock::time_point cap);
    int writeDevice(const std::uint8_t* bytes, int length);
    int readTcp(std::uint8_t* buffer, int capacity, std::chrono::steady_clock::time_point cap);
    int readCapped(std::uint8_t* buffer, int capacity, std::chrono::steady_clock::time_point cap);
    void drainOutput();
    std::chrono::milliseconds scaled(std::chrono::milliseconds duration) const;

    bool isOpen_ = false;
    PortKind kind_ = PortKind::Serial;
    dialog::io::UniqueFd fd_;
    bool peerClosed_ = false;
    bool terminal_ = false; // a terminal's read returns 0, not EAGAIN, when nothing is there
    SerialTimeouts timeouts_{};
    LogMask writeMask_{};
    dialog::io::AbortSignal abort_;
};

// One USB printer: the name shown to the user ("USB01", ...) and the device path.
struct UsbPrinter {
    std::string displayName;
    std::string path;
};

// The USB printer devices that can be opened now, in device order. Each candidate is reported
// on standard output as it is tried ("Attempting to open ...", "FAILED to open ...").
std::vector<UsbPrinter> enumerateUsbPrinters();
// The same over another folder of lp* devices (tests).
std::vector<UsbPrinter> enumerateUsbPrinters(const std::string& folder);

} // namespace halvery

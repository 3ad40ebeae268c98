// The serial side of the module link: the port at 115200 8N1 with RTS/CTS, the attention
// handshake, and interface messages carried as hexadecimal frames (HexFrame.h).
//
// Thread rule (dialog/io/Link.h): the owner thread calls everything but abort(); abort() may
// come from any thread and makes a blocked read or write fail at once.
#pragma once

#include "corvane/protocol/Callbacks.h"
#include "corvane/protocol/HexFrame.h"
#include "corvane/protocol/IfMessage.h"
#include "dialog/io/AbortSignal.h"
#include "dialog/io/Link.h"
#include "dialog/io/OpenFailure.h"
#include "dialog/io/UniqueFd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr std::size_t kSerialReadSize = 4096;
inline constexpr std::size_t kHexBufferSize = 8192;
inline constexpr std::string_view kDcbSettingError = "Connect Failed. DCB Setting Error";

struct SerialTimings {
    // How long a read waits for a device that sends nothing at all.
    int firstByteTimeoutMs = 6000;
    // A read ends when the line has been quiet this long after a byte.
    int interByteTimeoutMs = 100;
    // ... and at the latest this long after its first byte. A full hex buffer (8192 bytes)
    // takes 0.7 s at 115200 bit/s; a device trickling bytes must not hold a read for minutes.
    int readBudgetMs = 3000;
    // After the last write of a transfer, how long the written bytes may take to leave.
    int drainTimeoutMs = 5000;
    // ... and how long the line is then watched for a hang-up.
    int deliverySettleMs = 200;
};

// The device path for a port name: a short name ("ttyUSB0") lives in /dev, a name with a
// slash is a path already.
std::string serialDevicePath(std::string_view portName);

struct SerialReadResult {
    bool ok = false;       // false: the device reported an error
    std::size_t count = 0; // 0 with ok: nothing arrived in time
};

class SerialLink final : public dialog::io::Link {
public:
    SerialLink() = default;
    ~SerialLink() override;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    void setPortName(std::string name) { portName_ = std::move(name); }
    const std::string& portName() const { return portName_; }
    void setTimings(const SerialTimings& timings) { timings_ = timings; }
    const SerialTimings& timings() const { return timings_; }
    // Receives "Connect Failed. DCB Setting Error" when the device refuses the line settings.
    void setNoticeCallback(NoticeCallback notice) { notice_ = std::move(notice); }

    // Owner. Opens the named port exclusively and applies the line settings; clears an
    // earlier abort. A device without modem lines (a pseudo-terminal) skips DTR and the
    // modem-status steps; any other refused setting shows the DCB notice, closes the port and
    // fails.
    [[nodiscard]] bool openSerial();
    // Why the last openSerial() failed to get the device (None after a success, Other for a
    // refused line setting).
    dialog::io::OpenFailure lastOpenFailure() const { return openFailure_; }
    // Owner. Drops DTR, discards both queues and closes. Always succeeds.
    void closeSerial();

    // Owner. Returns the bytes written (0 on failure or abort).
    [[nodiscard]] std::size_t serialWrite(ByteSpan data);
    // Owner. Reads into `out` until it is full or the line is quiet (see SerialTimings). An
    // abort makes it fail.
    [[nodiscard]] SerialReadResult serialRead(MutableByteSpan out);

    // Owner. Sends the attention command and checks the answer.
    [[nodiscard]] bool attention();
    // Owner. Sends `message` (a finished interface message) as a hex frame. False when nothing
    // was written or the frame does not fit the hex buffer.
    [[nodiscard]] bool sendHexFrame(ByteSpan message);
    // Owner. Reads one reply into the hex buffer and decodes it into `out`. Returns the
    // decoded count; 0 for a failed read or a reply shorter than three bytes.
    [[nodiscard]] std::size_t receiveHexReply(MutableByteSpan out);
    // Owner. Attention handshake, hex frame out, one read, hex decode into `out`. Returns the
    // decoded count, 0 on any failure.
    [[nodiscard]] std::size_t serialRequest(ByteSpan message, MutableByteSpan out);

    // dialog::io::Link
    [[nodiscard]] bool open() override { return openSerial(); }
    [[nodiscard]] dialog::io::IoResult send(dialog::io::ConstBytes data) override;
    [[nodiscard]] dialog::io::IoResult receive(dialog::io::MutableBytes out,
                                               std::chrono::milliseconds bound) override;
    [[nodiscard]] bool confirmDelivered() override;
    void abort() noexcept override { abort_.raise(); }
    void close() override { closeSerial(); }
    [[nodiscard]] bool isOpen() const override { return fd_.valid(); }

private:
    std::string portName_;
    SerialTimings timings_;
    NoticeCallback notice_;
    dialog::io::OpenFailure openFailure_ = dialog::io::OpenFailure::None;
    dialog::io::UniqueFd fd_;
    dialog::io::AbortSignal abort_;
    std::array<std::uint8_t, kHexBufferSize> hex_{};
};

} // namespace corvane

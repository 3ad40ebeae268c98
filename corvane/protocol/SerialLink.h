// The serial side of the module link: the port at 115200 8N1 with RTS/CTS, the attention
// handshake, and interface messages carried as hexadecimal frames.
//
// Thread rule (dialog/io/Link.h): the owner thread calls everything but abort(); abort() may
// come from any thread and makes a blocked read or write fail at once.
//
//   control command   1F 57 43 <code> 1D 1F 03          (attention: code 7F)
//   attention answer  1F 57 4D 7F ...
//   hex frame out     1F 57 43 <two lowercase hex digits per message byte> 03
//   hex reply in      <three marker bytes> <hex digits> <end byte>
#pragma once

#include "corvane/protocol/Callbacks.h"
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
inline constexpr std::uint8_t kAttentionCode = 0x7F;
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

// 1F 57 43 <code> 1D 1F 03.
std::array<std::uint8_t, 7> controlCommand(std::uint8_t code);

// True when `answer` is at least four bytes, starts 1F 57 4D and repeats `code` in byte 3.
bool isControlAnswer(ByteSpan answer, std::uint8_t code);

// Writes 1F 57 43, two lowercase hex digits per byte of `message`, 03 into `out`. Returns the
// frame length (2n + 4), or 0 when `out` is too small.
std::size_t encodeHexFrame(ByteSpan message, MutableByteSpan out);

// Skips the three marker bytes and turns pairs of hex digits into bytes: (length - 3) / 2 of
// them, an odd remainder (the end byte) dropped. A digit above '9' counts as its code minus
// 87, as the module only sends lowercase. Returns the count written to `out` (at most its
// size), 0 for a reply shorter than 3 bytes.
std::size_t decodeHexReply(ByteSpan reply, MutableByteSpan out);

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

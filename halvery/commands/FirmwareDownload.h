// Sending a printer firmware file (.fls): the file goes out unchanged over a port of its own,
// in writes of at most 4096 bytes, with no framing and no reply. The dialog calls the steps
// one at a time so that it can show the progress between blocks; `run` does it all at once.
#pragma once

#include "halvery/port/PrinterPort.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace halvery {

inline constexpr std::size_t kFirmwareBlockSize = 4096;
// Firmware images are a few megabytes; a larger file is refused rather than read whole.
inline constexpr std::int64_t kFirmwareMaxFileSize = 64LL * 1024 * 1024;

enum class FirmwareStatus {
    Idle,          // nothing loaded
    Loaded,        // the file is in memory, the port not yet open
    Sending,       // the port is open and blocks remain
    Finished,      // every byte was sent; the port is closed
    FileOpenError, // the file could not be read, is too large, or is no regular file
    PortOpenError, // the port did not open
    SendFailed,    // a write did not take its whole block, or the link dropped; port closed
};

class FirmwareDownload {
public:
    // Copies the main dialog's interface settings into the port (while it is closed).
    void setPortSettings(const std::string& name, const LineSettings& line);

    // Reads the whole file: Loaded, or FileOpenError.
    FirmwareStatus loadFile(const std::string& path);
    // Opens the port: Sending (Finished at once for an empty file, the port closed again),
    // or PortOpenError.
    FirmwareStatus openPort();
    // Writes the next block: Sending while bytes remain, Finished after the last one,
    // SendFailed. The port is closed on Finished and SendFailed.
    FirmwareStatus sendNextBlock();

    // Load, open and send everything; `progress` gets the percentage after every block.
    FirmwareStatus run(const std::string& path, const std::function<void(int)>& progress = {});

    // Delivered bytes * 100 / total, truncated (0 before the first block). After `run` the
    // file has left memory; `sent`, `delivered` and `status` stay.
    int progress() const;
    std::size_t sent() const { return sent_; }
    // What the printer had taken after the last block: bytes sent less those the port still
    // holds (a stopped printer takes nothing, however much the system buffers); all of them
    // once the end was confirmed.
    std::size_t delivered() const { return delivered_; }
    std::size_t total() const { return data_.size(); }
    FirmwareStatus status() const { return status_; }

    // Drops the file from memory and closes the port.
    void release();

    PrinterPort port;

private:
    std::string data_;
    std::size_t sent_ = 0;
    std::size_t delivered_ = 0;
    FirmwareStatus status_ = FirmwareStatus::Idle;
};

} // namespace halvery

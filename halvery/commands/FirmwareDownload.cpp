/*
 * Runs a firmware download as a small state machine kept in status_. loadFile reads the whole file
 * into data_ (Loaded), openPort moves Loaded to Sending, or straight to Finished for an empty
 * file, and each sendNextBlock writes one block until the last, where delivery is confirmed before
 * Finished. Each step returns the status it leaves and does nothing unless status_ is the one it
 * expects, so a call out of order only reports the current state. run chains the steps and frees
 * the file afterwards, and release brings everything back to Idle.
 */
#include "halvery/commands/FirmwareDownload.h"

#include "dialog/io/UserFile.h"

#include <algorithm>

namespace halvery {

void FirmwareDownload::setPortSettings(const std::string& name, const LineSettings& line) {
    port.name = name;
    port.line = line;
}

FirmwareStatus FirmwareDownload::loadFile(const std::string& path) {
    // Starting from release means a second load never keeps the previous file's bytes, counters or
    // open port, even when this read fails.
    release();
    dialog::io::FileBytes file =
        dialog::io::readUserFile(path, static_cast<std::uint64_t>(kFirmwareMaxFileSize));
    if (!file)
        return status_ = FirmwareStatus::FileOpenError;
    data_ = std::move(file.bytes);
    return status_ = FirmwareStatus::Loaded;
}

FirmwareStatus FirmwareDownload::openPort() {
    if (status_ != FirmwareStatus::Loaded)
        return status_;
    if (!port.isOpen() && !port.open())
        return status_ = FirmwareStatus::PortOpenError;
    // The counters restart only once the port is open, so a failed open leaves the previous counts
    // readable.
    sent_ = 0;
    delivered_ = 0;
    if (data_.empty()) {
        port.close();
        return status_ = FirmwareStatus::Finished;
    }
    return status_ = FirmwareStatus::Sending;
}

FirmwareStatus FirmwareDownload::sendNextBlock() {
    if (status_ != FirmwareStatus::Sending)
        return status_;
    // While Sending, sent_ stays below data_.size(): openPort enters Sending only with data and a
    // zero count, and the last block leaves Sending. A 10000-byte file goes out as 4096, 4096 and
    // 1808.
    const std::size_t block = std::min(kFirmwareBlockSize, data_.size() - sent_);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data_.data() + sent_);
    if (port.write(bytes, static_cast<int>(block)) != static_cast<int>(block)) {
        port.close();
        return status_ = FirmwareStatus::SendFailed;
    }
    sent_ += block;
    // The min keeps the subtraction from wrapping if the port reports more bytes pending than were
    // ever sent.
    delivered_ = sent_ - std::min(sent_, port.undelivered());
    if (sent_ < data_.size())
        return status_;
    // Every write was taken; the image only counts as sent once the printer holds it.
    const bool delivered = port.confirmDelivered();
    port.close();
    if (!delivered)
        return status_ = FirmwareStatus::SendFailed;
    delivered_ = sent_;
    return status_ = FirmwareStatus::Finished;
}

FirmwareStatus FirmwareDownload::run(const std::string& path,
                                     const std::function<void(int)>& progressChanged) {
    if (loadFile(path) != FirmwareStatus::Loaded)
        return status_;
    // The loop reads the result through status_, so PortOpenError or an immediate Finished skips
    // it.
    openPort();
    while (status_ == FirmwareStatus::Sending) {
        sendNextBlock();
        // After a failed block no percentage is reported.
        if (progressChanged && status_ != FirmwareStatus::SendFailed)
            progressChanged(progress());
    }
    // The file leaves memory; the count sent stays readable.
    if (port.isOpen())
        port.close();
    data_.clear();
    data_.shrink_to_fit();
    return status_;
}

int FirmwareDownload::progress() const {
    // Once run has freed the file, a finished download with bytes sent reads 100; an empty file or
    // an unfinished one reads 0.
    if (data_.empty())
        return status_ == FirmwareStatus::Finished && sent_ > 0 ? 100 : 0;
    // Widened before multiplying; 5000 of 12288 bytes delivered gives 500000 / 12288 = 40.
    return static_cast<int>(static_cast<std::uint64_t>(delivered_) * 100 / data_.size());
}

void FirmwareDownload::release() {
    if (port.isOpen())
        port.close();
    data_.clear();
    data_.shrink_to_fit();
    sent_ = 0;
    delivered_ = 0;
    status_ = FirmwareStatus::Idle;
}

} // namespace halvery

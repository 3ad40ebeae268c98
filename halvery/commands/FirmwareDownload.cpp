#include "halvery/commands/FirmwareDownload.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvery {

void FirmwareDownload::setPortSettings(const std::string& name, const LineSettings& line) {
    port.name = name;
    port.line = line;
}

FirmwareStatus FirmwareDownload::loadFile(const std::string& path) {
    release();
    // Anything but a regular file (a FIFO, a device) is refused before it is opened: opening
    // one could block or touch the device. The open itself does not wait either, in case the
    // path was changed in between, and what was opened is checked again below.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode))
        return status_ = FirmwareStatus::FileOpenError;
    // Read only: the file is never changed, so a read-only firmware file is fine.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > kFirmwareMaxFileSize) {
        if (fd >= 0)
            ::close(fd);
        return status_ = FirmwareStatus::FileOpenError;
    }
    data_.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < data_.size()) {
        const ssize_t n = ::read(fd, data_.data() + got, data_.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != data_.size()) {
        release();
        return status_ = FirmwareStatus::FileOpenError;
    }
    return status_ = FirmwareStatus::Loaded;
}

FirmwareStatus FirmwareDownload::openPort() {
    if (status_ != FirmwareStatus::Loaded)
        return status_;
    if (!port.isOpen() && !port.open())
        return status_ = FirmwareStatus::PortOpenError;
    sent_ = 0;
    if (data_.empty()) {
        port.close();
        return status_ = FirmwareStatus::Finished;
    }
    return status_ = FirmwareStatus::Sending;
}

FirmwareStatus FirmwareDownload::sendNextBlock() {
    if (status_ != FirmwareStatus::Sending)
        return status_;
    const std::size_t block = std::min(kFirmwareBlockSize, data_.size() - sent_);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data_.data() + sent_);
    if (port.write(bytes, static_cast<int>(block)) != static_cast<int>(block)) {
        port.close();
        return status_ = FirmwareStatus::SendFailed;
    }
    sent_ += block;
    if (sent_ < data_.size())
        return status_;
    // Every write was taken; the image only counts as sent once the printer holds it.
    const bool delivered = port.confirmDelivered();
    port.close();
    return status_ = delivered ? FirmwareStatus::Finished : FirmwareStatus::SendFailed;
}

FirmwareStatus FirmwareDownload::run(const std::string& path,
                                     const std::function<void(int)>& progressChanged) {
    if (loadFile(path) != FirmwareStatus::Loaded)
        return status_;
    openPort();
    while (status_ == FirmwareStatus::Sending) {
        sendNextBlock();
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
    if (data_.empty())
        return status_ == FirmwareStatus::Finished && sent_ > 0 ? 100 : 0;
    return static_cast<int>(static_cast<std::uint64_t>(sent_) * 100 / data_.size());
}

void FirmwareDownload::release() {
    if (port.isOpen())
        port.close();
    data_.clear();
    data_.shrink_to_fit();
    sent_ = 0;
    status_ = FirmwareStatus::Idle;
}

} // namespace halvery

/*
 * Keeps the host side of NV pictures: a list of picture entries whose estimated sizes must fit a
 * memory limit, the download records made from them, and commands that each do one exchange with
 * the printer. Entries come from BMP headers only. Preparing an entry decodes the picture,
 * rasterizes it at the family's width and appends a record to downloads, which sendImage or
 * saveAsFile then write out. The standard family names stored pictures by two-character key codes
 * read from the printer, and printAll prints only what keyCodes already holds. The short family
 * addresses pictures by index and keeps its picture count in the settings store.
 */
#include "halvery/commands/NvImageStore.h"

#include "dialog/io/UserFile.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace halvery {

using std::chrono::milliseconds;

namespace {

// Largest slice sendImage hands to writeAll at once.
constexpr std::size_t kSendBlock = 4096;
// Number of indices printAll sends on the short family when no usable count is remembered.
constexpr int kShortPrintAllWithoutCount = 78;

// Completion test for collectReply: a key-code block ends with a zero byte, so collection stops as
// soon as one arrives.
bool containsZero(const Bytes& reply) {
    return std::find(reply.begin(), reply.end(), std::uint8_t{0}) != reply.end();
}

// Accepts both separators, so "C:\\pics/logo.bmp" gives "logo.bmp"; a path with neither is
// returned whole.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Without a context the narrow width is used.
int NvImageStore::maxWidth() const {
    return context ? maxImageWidth(context->modelClass) : kNarrowWidth;
}

// The number is truncated to a byte, and the size is estimated from the header's dimensions only.
std::optional<NvImageEntry> NvImageStore::createEntry(int number, const std::string& path,
                                                      std::int32_t brightness,
                                                      PictureProblem* problem) const {
    const BmpSize size = readBmpSize(QString::fromStdString(path));
    if (!size.ok()) {
        if (problem)
            *problem = size.problem;
        return std::nullopt;
    }
    NvImageEntry entry;
    entry.number = static_cast<std::uint8_t>(number);
    entry.fileName = fileNameOf(path);
    entry.path = path;
    entry.brightness = brightness;
    // The estimate clamps the width to maxWidth but keeps the file's height.
    entry.size = nvEntrySize(size.width, size.height, maxWidth());
    return entry;
}

// Summed in 64 bits, so many large entries cannot overflow the total.
std::int64_t NvImageStore::totalSize() const {
    std::int64_t total = 0;
    for (const NvImageEntry& e : images)
        total += e.size;
    return total;
}

int NvImageStore::addEntry(const NvImageEntry& entry) {
    // A total exactly equal to the limit is still accepted.
    if (totalSize() + entry.size > static_cast<std::int64_t>(kNvMemoryLimit))
        return Result::MemoryOverflow;
    images.push_back(entry);
    return Result::Success;
}

void NvImageStore::removeEntry(int number) {
    // Removes every entry carrying that number, then renumbers what is left: removing 2 from 1, 2,
    // 3 leaves the former 3 as 2.
    std::erase_if(images, [number](const NvImageEntry& e) { return e.number == number; });
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i].number = static_cast<std::uint8_t>(i + 1);
}

void NvImageStore::removeAllEntries() {
    images.clear();
}

namespace {

// Decodes the whole BMP and rasterizes it with the entry's brightness and conversion; a load
// failure passes its reason to problem.
std::optional<Raster> rasterFor(const NvImageEntry& entry, int width, PictureProblem* problem) {
    const BmpImage image = loadBmp(QString::fromStdString(entry.path));
    if (!image.ok()) {
        if (problem)
            *problem = image.problem;
        return std::nullopt;
    }
    return convertToRaster(image.image, width, entry.brightness, entry.conversion);
}

} // namespace

bool NvImageStore::prepareStandard(const NvImageEntry& entry, std::string_view keyCode,
                                   PictureProblem* problem) {
    const auto raster = rasterFor(entry, maxWidth(), problem);
    if (!raster)
        return false;
    // Missing key-code characters default to '0', so "7" is sent as '7', '0'.
    const char k1 = keyCode.size() > 0 ? keyCode[0] : '0';
    const char k2 = keyCode.size() > 1 ? keyCode[1] : '0';
    auto record = standardRecord(*raster, k1, k2);
    // The record builder refuses a raster too large for its length field; the reported problem
    // carries the raster's converted size.
    if (!record) {
        if (problem)
            *problem = {PictureError::TooLargeForRecord, raster->width, raster->height};
        return false;
    }
    downloads.push_back({entry.fileName, std::move(*record)});
    return true;
}

bool NvImageStore::prepareShort(const NvImageEntry& entry, PictureProblem* problem) {
    // Short-family records are always rasterized at the narrow width, whatever the model class.
    const auto raster = rasterFor(entry, kNarrowWidth, problem);
    if (!raster)
        return false;
    downloads.push_back({entry.fileName, shortRecord(*raster)});
    return true;
}

void NvImageStore::clearDownloads() {
    downloads.clear();
}

std::uint32_t NvImageStore::downloadTotal() const {
    std::uint64_t total = 0;
    for (const NvImageData& d : downloads)
        total += d.length();
    // Clamped rather than wrapped when the 64-bit sum passes what 32 bits can hold.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(total, UINT32_MAX));
}

int NvImageStore::sendImage(const NvImageData& record) {
    if (!ready())
        return Result::PortNotOpen;
    const ByteView all(record.bytes);
    // A 10000-byte record goes out as 4096, 4096 and 1808 bytes; any failed slice stops the send
    // with its code.
    for (std::size_t at = 0; at < all.size(); at += kSendBlock)
        if (const int rc =
                context->writeAll(all.subspan(at, std::min(kSendBlock, all.size() - at)));
            rc != 0)
            return rc;
    return context->confirmWritten();
}

int NvImageStore::writeDownloadHeader(std::size_t count, std::uint32_t total) {
    if (!ready())
        return Result::PortNotOpen;
    return context->writeAll(downloadHeader(count, total));
}

// One query, then a loop of blocks: each block is collected, parsed and acknowledged until one
// says no more follow.
int NvImageStore::readKeyCodes() {
    if (!ready())
        return Result::PortNotOpen;
    if (const int rc = context->writeQuery(readKeyCodesCommand()); rc != 0)
        return rc;
    for (int blockNumber = 0;; ++blockNumber) {
        ReplyCollection how;
        how.waitBefore = milliseconds(150);
        how.chunk = 255;
        how.capacity = 1024;
        how.deadline = milliseconds(2000);
        how.complete = containsZero;
        const Bytes block = context->collectReply(how);
        const KeyCodeBlock parsed = parseKeyCodeBlock(block);
        // A malformed block, or a block arriving after kMaxKeyCodeBlocks have been accepted, sends
        // the cancel byte and fails.
        if (parsed.status == KeyCodeBlock::Status::Malformed || blockNumber >= kMaxKeyCodeBlocks) {
            const std::uint8_t cancel = kCancel;
            // Best effort: the exchange has failed either way and the port is closed next.
            [[maybe_unused]] const int cancelled = context->port.write(&cancel, 1);
            return context->fail(Result::MalformedReply);
        }
        // Every accepted block is acknowledged, an empty one included, before the result is
        // decided.
        const std::uint8_t ack = kAck;
        if (const int rc = context->writeAll(ByteView(&ack, 1)); rc != 0)
            return rc;
        // Cleared only on the first block, so later blocks append to it; a failure before this
        // point leaves the old list.
        if (blockNumber == 0)
            keyCodes.clear();
        // An empty block on a later round still returns 400 but keeps the codes gathered so far.
        if (parsed.status == KeyCodeBlock::Status::Empty)
            return Result::NothingStored;
        keyCodes.insert(keyCodes.end(), parsed.codes.begin(), parsed.codes.end());
        if (!parsed.more)
            return Result::Success;
    }
}

int NvImageStore::readKeyCodesShort() {
    if (!ready())
        return Result::PortNotOpen;
    // The count comes from the settings store, which readCount clamps to 0..kShortNvMaxPictures.
    nvCount = readCount();
    if (nvCount <= 0 || nvCount > kShortNvMaxPictures)
        return Result::NothingStored;
    keyCodes.clear();
    // Codes are the zero-padded indices "00", "01", ...; from 100 on they have three characters.
    for (int i = 0; i < nvCount; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "%02d", i);
        keyCodes.emplace_back(code);
    }
    return Result::Success;
}

int NvImageStore::deleteImage(std::string_view keyCode) {
    // The key code is checked before the port, so a short code gives 402 even with the port
    // closed.
    if (keyCode.size() < 2)
        return Result::KeyCodeTooShort;
    if (!ready())
        return Result::PortNotOpen;
    if (const int rc = context->writeAll(deleteImageCommand(keyCode[0], keyCode[1])); rc != 0)
        return rc;
    return context->confirmWritten();
}

int NvImageStore::deleteAll() {
    if (!ready())
        return Result::PortNotOpen;
    // The short family also resets the remembered count, but only after the printer confirmed the
    // delete.
    const bool isShort = shortFamily();
    if (const int rc = context->writeAll(deleteAllCommand(isShort)); rc != 0)
        return rc;
    if (const int rc = context->confirmWritten(); rc != 0)
        return rc;
    if (isShort) {
        nvCount = 0;
        writeCount(0);
    }
    return Result::Success;
}

int NvImageStore::printImage(std::string_view keyCode) {
    if (keyCode.size() < 2)
        return Result::KeyCodeTooShort;
    if (!ready())
        return Result::PortNotOpen;
    if (const int rc = context->writeAll(printImageCommand(keyCode[0], keyCode[1])); rc != 0)
        return rc;
    return context->confirmWritten();
}

int NvImageStore::printImageShort(int index) {
    if (!context)
        return Result::PortNotOpen;
    if (const int rc = context->writeAll(printImageShortCommand(static_cast<std::uint8_t>(index)));
        rc != 0)
        return rc;
    return context->confirmWritten();
}

int NvImageStore::printAll() {
    if (!ready())
        return Result::PortNotOpen;
    if (!shortFamily()) {
        if (keyCodes.empty())
            return Result::NothingStored;
        // One print command per code, confirmed once at the end; a short code stops the loop after
        // earlier codes were already written.
        for (const std::string& code : keyCodes)
            if (code.size() < 2) {
                return Result::KeyCodeTooShort;
            } else if (const int rc = context->writeAll(printImageCommand(code[0], code[1]));
                       rc != 0) {
                return rc;
            }
        return context->confirmWritten();
    }
    // A count outside 1..kShortNvMaxPictures falls back to the fixed index count.
    const int count =
        nvCount > 0 && nvCount <= kShortNvMaxPictures ? nvCount : kShortPrintAllWithoutCount;
    for (int index = 0; index < count; ++index)
        if (const int rc =
                context->writeAll(printImageShortCommand(static_cast<std::uint8_t>(index)));
            rc != 0)
            return rc;
    return context->confirmWritten();
}

bool NvImageStore::saveAsFile(const std::string& path) const {
    const auto text = [](const Bytes& bytes) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    dialog::io::ReplacingFile file;
    if (!file.open(path))
        return false;
    // The short family's file starts with the same header writeDownloadHeader sends, built from
    // the current downloads.
    if (shortFamily())
        file.write(text(downloadHeader(downloads.size(), downloadTotal())));
    for (const NvImageData& d : downloads)
        file.write(text(d.bytes));
    return static_cast<bool>(file.commit());
}

int downloadAdvance(std::size_t recordLength, std::uint32_t total) {
    // Each record's share of 70 steps: 1000 of 4000 bytes gives 17.5, truncated to 17; a zero
    // total gives 0.
    if (total == 0)
        return 0;
    return static_cast<int>(static_cast<double>(recordLength) / total * 70);
}

std::int32_t NvImageStore::readCount() const {
    const QSettings settings(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    bool ok = false;
    // A missing or non-numeric value leaves ok false and reads as 0.
    const qlonglong n = settings.value(QStringLiteral("NV/Count")).toLongLong(&ok);
    if (!ok || n < 0 || n > kShortNvMaxPictures)
        return 0;
    return static_cast<std::int32_t>(n);
}

void NvImageStore::writeCount(std::int32_t value) const {
    QSettings settings(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    // Synced at once so the count is stored even if the program ends before the settings object
    // would flush.
    settings.setValue(QStringLiteral("NV/Count"), value);
    settings.sync();
}

} // namespace halvery

// NV images: define, list by key code (blocks of at most 40 codes, each waiting for the
// client's ACK), print and delete; the short family's numbered download, print and delete.
#include "CommandDispatcher.h"
#include "NvImagePng.h"

#include <QDir>
#include <QImage>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace printersim {

namespace {

// The only two answers the key-code listing accepts after a block; any other first byte ends the
// exchange and leaves the input to the commands.
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kCancel = 0x18;
// Upper bound on codes per listing block: 95 stored codes go out as blocks of 40, 40 and 15, and
// only the last carries '@'.
constexpr std::size_t kCodesPerBlock = 40;
// The most one short-family download may announce before the bytes are taken as raw data.
constexpr std::size_t kMaxShortDownload = 16 * 1024 * 1024;

// Guards the PNG folder setting so that a setter on one thread and a reader on another never
// overlap.
std::mutex folderMutex;
std::string& folderSetting() {
    static std::string folder;
    return folder;
}

// Runs after each change to stored NV images. An empty folder setting turns the PNG copy off;
// otherwise the whole folder is rewritten from the current state.
void imagesChanged(const DeviceState& state) {
    const std::string folder = nvPngFolder();
    if (!folder.empty())
        writeNvImagePngs(state, folder);
}

// Bytes per raster row, rounded up: width 12 gives 2, 16 gives 2 and 17 gives 3.
std::size_t rowBytes(std::size_t width) {
    return (width + 7) / 8;
}

// Builds one listing reply: two header bytes, 'A' while codes remain after this block or '@' for
// the last, the codes joined without separators, then 0x00. With no codes at all it is just the
// header, '@' and 0x00.
Bytes keyBlock(const std::vector<std::string>& codes, std::size_t from, bool& more) {
    const std::size_t end = std::min(codes.size(), from + kCodesPerBlock);
    more = end < codes.size();
    Bytes out{0x37, 0x72, static_cast<std::uint8_t>(more ? 'A' : '@')};
    for (std::size_t i = from; i < end; ++i)
        out.insert(out.end(), codes[i].begin(), codes[i].end());
    out.push_back(0x00);
    return out;
}

// Sends the block that starts at `from`, then waits for the client's ACK (next block) or CAN.
void sendKeyBlock(SimSession& session, std::vector<std::string> codes, std::size_t from) {
    bool more = false;
    session.reply(keyBlock(codes, from, more));
    // The closure keeps the full code list and the start index, so the next block can be built
    // once the ACK arrives. It replaces any continuation already set.
    session.continuation = [codes = std::move(codes), from,
                            more](SimSession& s, ByteView input) -> std::ptrdiff_t {
        // Clearing the continuation destroys this closure: keep what it holds first.
        const std::uint8_t answer = input[0];
        std::vector<std::string> rest = codes;
        const std::size_t next = from + kCodesPerBlock;
        const bool again = more;
        // Cleared before the next block is sent, so that the recursive call can install a fresh
        // continuation for that block.
        s.continuation = nullptr;
        if (answer == kAck) {
            if (again)
                sendKeyBlock(s, std::move(rest), next);
            // Consumes the ACK byte. After the last block this ends the exchange without sending
            // anything more.
            return 1;
        }
        if (answer == kCancel)
            return 1;
        return kNotMine; // the client went on without answering
    };
}

// 1D 28 4C pL pH 30 m ...
std::ptrdiff_t standardNvCommand(SimSession& session, ByteView input) {
    // Seven bytes reach m; fewer means waiting for more input.
    if (input.size() < 7)
        return 0;
    // The length counts the bytes after pL pH, so pL 0x0A and pH 0x00 make a 15-byte command.
    const std::size_t total = 5 + le16(input, 3);
    if (input.size() < total)
        return 0;
    // Commands with this prefix but without the 0x30 byte are consumed whole and do nothing.
    if (input[5] != 0x30)
        return static_cast<std::ptrdiff_t>(total);
    DeviceState& state = session.state;
    const std::uint8_t m = input[6];
    // Reads the two-byte key code at `at`. It is empty when the command ends before both bytes.
    auto key = [&](std::size_t at) {
        return at + 1 < total
                   ? std::string{static_cast<char>(input[at]), static_cast<char>(input[at + 1])}
                   : std::string();
    };
    if (m == 0x43 && total >= 16 && input[7] == 0x30) {
        NvImage image;
        image.width = static_cast<int>(le16(input, 11));
        image.height = static_cast<int>(le16(input, 13));
        image.raster.assign(input.begin() + 16, input.begin() + static_cast<std::ptrdiff_t>(total));
        // A record whose raster does not match its size is not stored.
        if (image.raster.size() == rowBytes(static_cast<std::size_t>(image.width)) *
                                       static_cast<std::size_t>(image.height)) {
            // Assigning into the map replaces any image already stored under the key. For example,
            // width 20 and height 3 need 3 × 3 = 9 raster bytes, so the command must total 25
            // bytes.
            state.nvImages[key(8)] = std::move(image);
            imagesChanged(state);
        }
    } else if (m == 0x40 && total >= 9) {
        // The map is ordered by key, so codes go out sorted. An empty map still produces one block
        // with the last-block marker.
        std::vector<std::string> codes;
        for (const auto& [code, image] : state.nvImages)
            codes.push_back(code);
        sendKeyBlock(session, std::move(codes), 0);
    } else if (m == 0x42) {
        // An unknown or empty key erases nothing, yet the PNG folder is still rewritten.
        state.nvImages.erase(key(7));
        imagesChanged(state);
    } else if (m == 0x41) {
        // Clears only the standard family; short-family images stay.
        state.nvImages.clear();
        imagesChanged(state);
    } else if (m == 0x45) {
        // Printing only records the key code. It is not checked against the stored images.
        state.printed.push_back(key(7));
    }
    // Every m value, handled or not, consumes the whole command.
    return static_cast<std::ptrdiff_t>(total);
}

// 08 5E 37 (total + 2, 32-bit) 43 count, then `count` records 01 W H 31 raster.
std::ptrdiff_t shortDownload(SimSession& session, ByteView input) {
    if (input.size() < 9)
        return 0;
    // A 32-bit size, low byte first, from bytes 3 to 6.
    const std::size_t announced =
        static_cast<std::size_t>(input[3]) | (static_cast<std::size_t>(input[4]) << 8) |
        (static_cast<std::size_t>(input[5]) << 16) | (static_cast<std::size_t>(input[6]) << 24);
    // A wrong fifth byte or an implausible size makes the prefix not ours, so the bytes are not
    // waited on.
    if (input[7] != 0x43 || announced < 2 || announced > kMaxShortDownload)
        return kNotMine;
    // Announced 100 gives 107 bytes in all: nine header bytes plus 98 bytes of records.
    const std::size_t total = 9 + announced - 2;
    if (input.size() < total)
        return 0;
    std::vector<NvImage> images;
    std::size_t at = 9;
    // Reads at most `count` records, each behind a six-byte header with width at offset 1 and
    // height at offset 3.
    for (int i = 0; i < input[8] && at + 6 <= total; ++i) {
        NvImage image;
        image.width = static_cast<int>(le16(input, at + 1));
        image.height = static_cast<int>(le16(input, at + 3));
        const std::size_t size = rowBytes(static_cast<std::size_t>(image.width)) *
                                 static_cast<std::size_t>(image.height);
        // The first malformed or truncated record stops parsing. Records parsed before it are
        // kept.
        if (input[at] != 0x01 || input[at + 5] != 0x31 || at + 6 + size > total)
            break;
        image.raster.assign(input.begin() + static_cast<std::ptrdiff_t>(at + 6),
                            input.begin() + static_cast<std::ptrdiff_t>(at + 6 + size));
        images.push_back(std::move(image));
        at += 6 + size;
    }
    // Replaces every short-family image, even when no record was parsed.
    session.state.shortNvImages = std::move(images);
    imagesChanged(session.state);
    return static_cast<std::ptrdiff_t>(total);
}

// 08 5E 4C pL pH fn ...
std::ptrdiff_t shortNvCommand(SimSession& session, ByteView input) {
    if (input.size() < 6)
        return 0;
    const std::size_t total = 5 + le16(input, 3);
    if (input.size() < total)
        return 0;
    DeviceState& state = session.state;
    if (input[5] == 0x41) {
        state.shortNvImages.clear();
        imagesChanged(state);
    } else if (input[5] == 0x45 && total >= 7) {
        // Number 3 is recorded as "#3".
        state.printed.push_back("#" + std::to_string(input[6]));
    }
    return static_cast<std::ptrdiff_t>(total);
}

void registerNvCommands(CommandDispatcher& dispatcher) {
    dispatcher.add({0x1D, 0x28, 0x4C}, "NV images", standardNvCommand);
    dispatcher.add({0x08, 0x5E, 0x37}, "NV download, short", shortDownload);
    dispatcher.add({0x08, 0x5E, 0x4C}, "NV images, short", shortNvCommand);
}

} // namespace

PRINTER_SIM_COMMAND_SET(registerNvCommands);

// Letters and digits are kept and every other byte becomes two uppercase hex digits, so the key "A
// " gives nv-A20.png.
std::string nvPngName(const std::string& keyCode) {
    std::string name = "nv-";
    for (char c : keyCode) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(c));
            name += hex;
        }
    }
    return name + ".png";
}

// A zero or negative size writes no file.
bool writeNvImagePng(const NvImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0)
        return false;
    // Index 1 is black and 0 is white, matching the raster's 1 = black. Qt's mono format also puts
    // the leftmost pixel in the most significant bit.
    QImage picture(image.width, image.height, QImage::Format_Mono);
    picture.setColor(0, qRgb(255, 255, 255));
    picture.setColor(1, qRgb(0, 0, 0));
    const std::size_t bytes = rowBytes(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        uchar* line = picture.scanLine(y);
        // Copies only rowBytes bytes per row, because Qt scan lines may be padded longer.
        for (std::size_t i = 0; i < bytes; ++i)
            line[i] = image.raster[static_cast<std::size_t>(y) * bytes + i];
    }
    return picture.save(QString::fromStdString(path), "PNG");
}

int writeNvImagePngs(const DeviceState& state, const std::string& folder) {
    QDir dir(QString::fromStdString(folder));
    // When the folder is missing and cannot be made, nothing is touched and 0 is returned.
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return 0;
    // The pattern also matches the nv-short- files, so images deleted since the last write
    // disappear.
    for (const QString& old : dir.entryList({QStringLiteral("nv-*.png")}, QDir::Files))
        dir.remove(old);
    int written = 0;
    for (const auto& [code, image] : state.nvImages)
        written += writeNvImagePng(image, folder + "/" + nvPngName(code));
    for (std::size_t i = 0; i < state.shortNvImages.size(); ++i)
        written += writeNvImagePng(state.shortNvImages[i],
                                   folder + "/nv-short-" + std::to_string(i) + ".png");
    return written;
}

void setNvPngFolder(const std::string& folder) {
    std::lock_guard lock(folderMutex);
    folderSetting() = folder;
}

std::string nvPngFolder() {
    std::lock_guard lock(folderMutex);
    return folderSetting();
}

} // namespace printersim

/*
 * Builds the byte sequences of the NV commands and reads the printer's key-code replies. Record
 * builders put a fixed header, whose width, height and length fields are written low byte first,
 * in front of the raster's bits; the standard record is refused when its total would pass the
 * largest record its length field allows. parseKeyCodeBlock and keyCodeBlock share one block
 * shape: 37 72, a byte telling whether more blocks follow, two-character codes, then a zero byte.
 * AutoKeyCode hands out codes that are not already in use.
 */
#include "halvery/commands/NvRecords.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace halvery {

namespace {
// Little-endian halves of a 16-bit field; bits above 16 are dropped.
constexpr std::uint8_t lowByte(std::size_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}
constexpr std::uint8_t highByte(std::size_t value) {
    return static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Header and bits assembled from one fixed array: byte-wise appends trip a false
// stringop-overflow warning of g++ 12 at -O2.
Bytes withBits(std::initializer_list<std::uint8_t> header, const Raster& raster) {
    Bytes out;
    out.reserve(header.size() + raster.bits.size());
    out.assign(header.begin(), header.end());
    out.insert(out.end(), raster.bits.begin(), raster.bits.end());
    return out;
}
} // namespace

std::int32_t nvEntrySize(int width, int height, int maxWidth) {
    if (width <= 0 || height <= 0)
        return 0;
    // Bytes per row rounded up to whole bytes times rows: width 600 with max 576 and height 100
    // gives 72 * 100 = 7200, and width 10 gives 2 bytes per row.
    const std::int64_t size = (std::int64_t{std::min(width, maxWidth)} + 7) / 8 * height;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
}

std::optional<Bytes> standardRecord(const Raster& raster, char k1, char k2) {
    // The length field written below leaves out the five bytes up to and including itself, hence
    // total - 5.
    const std::size_t total = kStandardHeaderSize + raster.bits.size();
    if (total > kMaxStandardRecord)
        return std::nullopt;
    const auto width = static_cast<std::size_t>(raster.width);
    const auto height = static_cast<std::size_t>(raster.height);
    return withBits({0x1D, 0x28, 0x4C, lowByte(total - 5), highByte(total - 5), 0x30, 0x43, 0x30,
                     static_cast<std::uint8_t>(k1), static_cast<std::uint8_t>(k2), 0x01,
                     lowByte(width), highByte(width), lowByte(height), highByte(height), 0x31},
                    raster);
}

Bytes shortRecord(const Raster& raster) {
    const auto width = static_cast<std::size_t>(raster.width);
    const auto height = static_cast<std::size_t>(raster.height);
    return withBits(
        {0x01, lowByte(width), highByte(width), lowByte(height), highByte(height), 0x31}, raster);
}

Bytes downloadHeader(std::size_t count, std::uint32_t total) {
    // The announced length is two more than the records' sum, written in four bytes, low byte
    // first; count is cut to one byte.
    const std::uint32_t announced = total + 2;
    return {0x08,
            0x5E,
            0x37,
            static_cast<std::uint8_t>(announced & 0xFF),
            static_cast<std::uint8_t>((announced >> 8) & 0xFF),
            static_cast<std::uint8_t>((announced >> 16) & 0xFF),
            static_cast<std::uint8_t>((announced >> 24) & 0xFF),
            0x43,
            static_cast<std::uint8_t>(count)};
}

Bytes readKeyCodesCommand() {
    return {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x40, 0x4B, 0x43};
}

Bytes deleteImageCommand(char k1, char k2) {
    return {0x1D,
            0x28,
            0x4C,
            0x04,
            0x00,
            0x30,
            0x42,
            static_cast<std::uint8_t>(k1),
            static_cast<std::uint8_t>(k2)};
}

Bytes deleteAllCommand(bool shortFamily) {
    if (shortFamily)
        return {0x08, 0x5E, 0x4C, 0x01, 0x00, 0x41};
    return {0x1D, 0x28, 0x4C, 0x05, 0x00, 0x30, 0x41, 0x43, 0x4C, 0x52};
}

Bytes printImageCommand(char k1, char k2) {
    return {0x1D,
            0x28,
            0x4C,
            0x06,
            0x00,
            0x30,
            0x45,
            static_cast<std::uint8_t>(k1),
            static_cast<std::uint8_t>(k2),
            0x01,
            0x01};
}

Bytes printImageShortCommand(std::uint8_t index) {
    return {0x08, 0x5E, 0x4C, 0x04, 0x00, 0x45, index, 0x01, 0x01};
}

KeyCodeBlock parseKeyCodeBlock(ByteView block) {
    KeyCodeBlock result;
    // Only the first 250 bytes are searched for the header or a zero byte; if neither appears
    // there, the block is returned as parsed by default.
    const std::size_t scan = std::min<std::size_t>(block.size(), 250);
    std::size_t s = scan;
    for (std::size_t i = 0; i < scan; ++i) {
        if (block[i] == 0x37 || block[i] == 0x00) {
            s = i;
            break;
        }
    }
    // Past what arrived the cleared block buffer reads 0x00: a header cut short after 37 72
    // means no picture.
    auto byteAt = [&block](std::size_t i) -> std::uint8_t {
        return i < block.size() ? block[i] : 0;
    };
    // A zero byte before any 37 also lands here, because byteAt(s) is then not 37.
    if (s == scan || block.size() < 4 || byteAt(s) != 0x37 || byteAt(s + 1) != 0x72)
        return result;
    result.more = byteAt(s + 2) == 'A';
    if (byteAt(s + 3) == 0x00) {
        result.status = KeyCodeBlock::Status::Empty;
        return result;
    }
    result.status = KeyCodeBlock::Status::Codes;
    // Codes are read in pairs from just after the continuation byte: 37 72 40 41 30 41 31 00 gives
    // "A0" and "A1" with more false. A zero byte or an unpaired last byte ends the list.
    for (std::size_t i = s + 3; i + 1 < block.size(); i += 2) {
        if (block[i] == 0x00 || block[i + 1] == 0x00)
            break;
        result.codes.push_back({static_cast<char>(block[i]), static_cast<char>(block[i + 1])});
    }
    return result;
}

// Codes shorter than two characters are padded with spaces, and longer ones keep their first two
// characters.
Bytes keyCodeBlock(const std::vector<std::string>& codes, bool more) {
    Bytes out{0x37, 0x72, static_cast<std::uint8_t>(more ? 'A' : '@')};
    for (const std::string& code : codes)
        for (std::size_t i = 0; i < 2; ++i)
            out.push_back(static_cast<std::uint8_t>(i < code.size() ? code[i] : ' '));
    out.push_back(0x00);
    return out;
}

std::optional<std::string> AutoKeyCode::next(const std::vector<std::string>& inUse) {
    for (;;) {
        // Each first character takes the digits 0 to 9 in turn: after "A9" the next call moves to
        // "B0".
        if (counter_ % 10 == 0) {
            ++c1_;
            counter_ = 0;
        }
        // Past 0xFF there are no first characters left, and nothing is returned.
        if (c1_ > 0xFF)
            return std::nullopt;
        std::string code{static_cast<char>(c1_), static_cast<char>('0' + counter_)};
        ++counter_;
        // A code already in use is skipped and the loop tries the next one.
        if (std::find(inUse.begin(), inUse.end(), code) == inUse.end())
            return code;
    }
}

} // namespace halvery

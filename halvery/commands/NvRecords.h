// The byte strings of the NV image commands: the download records, the short family's download
// header, key-code reading, print and delete. Pure functions over bytes.
#pragma once

#include "halvery/commands/BmpRaster.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvery {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t kNvMemoryLimit = 0x40000; // 262144 bytes
inline constexpr int kNarrowWidth = 384;
inline constexpr int kWideWidth = 576;
inline constexpr std::size_t kStandardHeaderSize = 16;
inline constexpr std::size_t kShortHeaderSize = 6;
// The standard record's length field is 16 bits and counts the record less 5 bytes.
inline constexpr std::size_t kMaxStandardRecord = 0xFFFF + 5;

// Estimated bytes a picture takes in the printer: ceil(min(w, maxWidth) / 8) x h.
std::int32_t nvEntrySize(int width, int height, int maxWidth);

// 1D 28 4C (N-5) 30 43 30 k1 k2 01 W H 31 raster. Nothing when the record would not fit its
// 16-bit length field.
std::optional<Bytes> standardRecord(const Raster& raster, char k1, char k2);
// 01 W H 31 raster.
Bytes shortRecord(const Raster& raster);
// 08 5E 37 (total + 2, 32-bit LE) 43 count.
Bytes downloadHeader(std::size_t count, std::uint32_t total);

Bytes readKeyCodesCommand();
Bytes deleteImageCommand(char k1, char k2);
Bytes deleteAllCommand(bool shortFamily);
Bytes printImageCommand(char k1, char k2);
Bytes printImageShortCommand(std::uint8_t index);
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kCancel = 0x18;

// One block of the key-code reply: 37 72 <marker> code pairs... 00. Marker "A" = more follow.
struct KeyCodeBlock {
    enum class Status { Codes, Empty, Malformed } status = Status::Malformed;
    bool more = false;
    std::vector<std::string> codes;
};
KeyCodeBlock parseKeyCodeBlock(ByteView block);
// A printer reply block as the simulator sends it (for at most 40 codes).
Bytes keyCodeBlock(const std::vector<std::string>& codes, bool more);
inline constexpr std::size_t kKeyCodesPerBlock = 40;

// Automatic key codes at download: 10..19, 20..29, ... skipping codes already in use.
class AutoKeyCode {
public:
    // The next free code, or nothing once the codes run past the last character value.
    std::optional<std::string> next(const std::vector<std::string>& inUse);

private:
    int c1_ = '0';
    int counter_ = 0;
};

} // namespace halvery

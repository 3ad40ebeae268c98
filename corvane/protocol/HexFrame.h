// The serial line's framing of interface messages: control commands and their answers, and
// messages carried as hexadecimal digits. Pure functions over byte ranges; the serial link
// moves what these build.
//
//   control command   1F 57 43 <code> 1D 1F 03          (attention: code 7F)
//   control answer    1F 57 4D <code> ...
//   hex frame out     1F 57 43 <two lowercase hex digits per message byte> 03
//   hex reply in      <three marker bytes> <hex digits> <end byte>
#pragma once

#include "corvane/protocol/IfMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane {

inline constexpr std::uint8_t kAttentionCode = 0x7F;

// 1F 57 43 <code> 1D 1F 03.
std::array<std::uint8_t, 7> controlCommand(std::uint8_t code);

// True when `answer` is at least four bytes, starts 1F 57 4D and repeats `code` in byte 3.
bool isControlAnswer(ByteSpan answer, std::uint8_t code);

// Writes 1F 57 43, two lowercase hex digits per byte of `message`, 03 into `out`. Returns the
// frame length (2n + 4), or 0 when `out` is too small.
std::size_t encodeHexFrame(ByteSpan message, MutableByteSpan out);
// The same frame in a vector of its own size.
std::vector<std::uint8_t> hexFrame(ByteSpan message);

// Skips the three marker bytes and turns pairs of hex digits into bytes: (length - 3) / 2 of
// them, an odd remainder (the end byte) dropped. A digit above '9' counts as its code minus
// 87, as the module only sends lowercase. Returns the count written to `out` (at most its
// size), 0 for a reply shorter than 3 bytes.
std::size_t decodeHexReply(ByteSpan reply, MutableByteSpan out);

} // namespace corvane

/*
 * Builds and reads the serial line's frames. Control commands are fixed seven-byte sequences, and
 * an answer is checked only by its header. Messages travel as lowercase hex digits between a
 * three-byte header and an end byte, and decodeHexReply reverses this for replies. No state is
 * shared; hexFrame sizes a vector and fills it through encodeHexFrame.
 */
#include "corvane/protocol/HexFrame.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
} // namespace

std::array<std::uint8_t, 7> controlCommand(std::uint8_t code) {
    return {0x1F, 0x57, 0x43, code, 0x1D, 0x1F, 0x03};
}

bool isControlAnswer(ByteSpan answer, std::uint8_t code) {
    return answer.size() >= 4 && answer[0] == 0x1F && answer[1] == 0x57 && answer[2] == 0x4D &&
           answer[3] == code;
}

std::size_t encodeHexFrame(ByteSpan message, MutableByteSpan out) {
    // A 3-byte message needs 3 header bytes, 6 digits and 1 end byte, 10 in all.
    const std::size_t length = 2 * message.size() + 4;
    if (out.size() < length)
        return 0;
    out[0] = 0x1F;
    out[1] = 0x57;
    out[2] = 0x43;
    std::size_t i = 3;
    for (std::uint8_t byte : message) {
        out[i++] = static_cast<std::uint8_t>(kHexDigits[byte >> 4]);
        out[i++] = static_cast<std::uint8_t>(kHexDigits[byte & 0x0F]);
    }
    out[i++] = 0x03;
    return i;
}

std::vector<std::uint8_t> hexFrame(ByteSpan message) {
    std::vector<std::uint8_t> out(2 * message.size() + 4, 0);
    out.resize(encodeHexFrame(message, out));
    return out;
}

std::size_t decodeHexReply(ByteSpan reply, MutableByteSpan out) {
    if (reply.size() < 3)
        return 0;
    const auto digit = [](std::uint8_t c) {
        // '7' (55) gives 7, and 'a' (97) gives 10.
        return static_cast<std::uint8_t>(c <= '9' ? c - 48 : c - 87);
    };
    // A 10-byte reply yields (10 - 3) / 2 = 3 bytes. Its last byte, the end byte, is not read.
    const std::size_t count = std::min((reply.size() - 3) / 2, out.size());
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(digit(reply[3 + 2 * i]) * 16 + digit(reply[4 + 2 * i]));
    return count;
}

} // namespace corvane

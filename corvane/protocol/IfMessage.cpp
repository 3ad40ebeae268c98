#include "corvane/protocol/IfMessage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace corvane {

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        table[i] = crc;
    }
    return table;
}

constexpr auto kCrcTable = makeCrcTable();

// Slicing tables: kSlice[k][b] is the CRC of byte b followed by k zero bytes, so sixteen input
// bytes are folded per step, with sixteen independent look-ups, instead of one byte at a time.
constexpr std::size_t kSlices = 16;

constexpr std::array<std::array<std::uint32_t, 256>, kSlices> makeSliceTables() {
    std::array<std::array<std::uint32_t, 256>, kSlices> t{};
    t[0] = kCrcTable;
    for (std::size_t k = 1; k < kSlices; ++k)
        for (std::size_t b = 0; b < 256; ++b)
            t[k][b] = (t[k - 1][b] << 8) ^ kCrcTable[t[k - 1][b] >> 24];
    return t;
}

constexpr auto kSlice = makeSliceTables();

inline std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The look-ups of one 32-bit word that is followed by `after` more bytes of the same step.
inline std::uint32_t sliceWord(std::uint32_t word, std::size_t after) {
    return kSlice[after + 3][word >> 24] ^ kSlice[after + 2][(word >> 16) & 0xFF] ^
           kSlice[after + 1][(word >> 8) & 0xFF] ^ kSlice[after][word & 0xFF];
}

// The one's-complement sum of the bytes read as big-endian 16-bit words, folded to 16 bits.
std::uint32_t foldedSum(ByteSpan data) {
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    std::uint64_t sum = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // The sum does not depend on byte order up to a swap of its two bytes (RFC 1071), so
        // eight bytes at a time are added as the machine loads them, and the folded sum is
        // swapped once. Two 32-bit halves per step cannot overflow 64 bits on any buffer here.
        std::uint64_t native = 0;
        while (n >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            native += (word & 0xFFFFFFFFu) + (word >> 32);
            p += 8;
            n -= 8;
        }
        while (native >> 16)
            native = (native & 0xFFFF) + (native >> 16);
        sum = ((native & 0xFF) << 8) | (native >> 8);
    }
    // Summing 32-bit big-endian groups is the same sum as summing 16-bit words (2^16 is 1
    // modulo 0xFFFF).
    while (n >= 4) {
        sum += bigEndian32(p);
        p += 4;
        n -= 4;
    }
    if (n >= 2) {
        sum += (std::uint32_t{p[0]} << 8) | p[1];
        p += 2;
        n -= 2;
    }
    if (n == 1)
        sum += std::uint32_t{p[0]} << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum);
}

} // namespace

bool IfTag::matches(ByteSpan received) const {
    return received.size() >= kSize && std::memcmp(received.data(), text_.data(), kSize) == 0;
}

std::string_view IfMessage::tagText() const {
    if (bytes.size() < IfTag::kSize)
        return {};
    return {reinterpret_cast<const char*>(bytes.data()), IfTag::kSize};
}

ByteSpan IfMessage::body() const {
    if (bytes.size() < IfTag::kSize + 2)
        return {};
    return bytes.subspan(IfTag::kSize, bytes.size() - IfTag::kSize - 2);
}

std::uint16_t ifChecksum(ByteSpan data) {
    return static_cast<std::uint16_t>(~foldedSum(data) & 0xFFFF);
}

int buildIfMessage(MutableByteSpan out, ByteSpan source) {
    const std::size_t padded = source.size() + (source.size() % 2);
    const std::size_t total = padded + 2;
    if (out.size() < source.size() + 3 || total > static_cast<std::size_t>(INT32_MAX))
        return -1;
    // A source already in place (a message assembled in its own output) is not copied again.
    if (!source.empty() && source.data() != out.data())
        std::memmove(out.data(), source.data(), source.size());
    if (padded != source.size())
        out[source.size()] = 0;
    // The two zero bytes where the checksum goes add nothing to the sum.
    const std::uint32_t sum = foldedSum(out.first(padded));
    const std::uint16_t checksum = static_cast<std::uint16_t>(~sum & 0xFFFF);
    out[padded] = static_cast<std::uint8_t>(checksum >> 8);
    out[padded + 1] = static_cast<std::uint8_t>(checksum & 0xFF);
    // The finished message checks to zero by construction: the checksum word sits on a word
    // boundary and adds the complement of the folded sum.
    return static_cast<int>(total);
}

int buildIfMessage(MutableByteSpan out, const IfTag& tag, ByteSpan payload) {
    const std::size_t sourceLength = IfTag::kSize + payload.size();
    if (out.size() < sourceLength + 3)
        return -1;
    std::memcpy(out.data(), tag.bytes().data(), IfTag::kSize);
    if (!payload.empty())
        std::memmove(out.data() + IfTag::kSize, payload.data(), payload.size());
    return buildIfMessage(out, out.first(sourceLength));
}

bool ifChecksumOk(ByteSpan received) {
    return ifChecksum(received) == 0;
}

bool checkIfMessage(ByteSpan received, const IfTag& expected) {
    return ifChecksumOk(received) && expected.matches(received);
}

IfMessage parseIfMessage(ByteSpan received) {
    if (received.size() < IfTag::kSize + 2 || !ifChecksumOk(received))
        return {};
    return IfMessage{received};
}

std::uint32_t ifCrc32(ByteSpan data) {
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    std::uint32_t crc = 0;
    while (n >= kSlices) {
        crc = sliceWord(crc ^ bigEndian32(p), 12) ^ sliceWord(bigEndian32(p + 4), 8) ^
              sliceWord(bigEndian32(p + 8), 4) ^ sliceWord(bigEndian32(p + 12), 0);
        p += kSlices;
        n -= kSlices;
    }
    while (n-- > 0)
        crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ *p++) & 0xFF];
    return crc;
}

int appendCrc32(MutableByteSpan out, ByteSpan source) {
    if (out.size() < source.size() + 4 || source.size() + 4 > static_cast<std::size_t>(INT32_MAX))
        return -1;
    const std::uint32_t crc = ifCrc32(source);
    if (!source.empty())
        std::memmove(out.data(), source.data(), source.size());
    std::uint8_t* tail = out.data() + source.size();
    tail[0] = static_cast<std::uint8_t>(crc >> 24);
    tail[1] = static_cast<std::uint8_t>(crc >> 16);
    tail[2] = static_cast<std::uint8_t>(crc >> 8);
    tail[3] = static_cast<std::uint8_t>(crc);
    return static_cast<int>(source.size() + 4);
}

} // namespace corvane

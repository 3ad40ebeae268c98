// The module wire's two sums straight from their definitions, one byte or one word at a time:
// what the tests compare the fast ones and whole transfers with.
#pragma once

#include "corvane/protocol/IfMessage.h"

#include <cstdint>

namespace wireref {

// 16-bit big-endian words into a 32-bit sum, fold twice, complement.
inline std::uint16_t referenceChecksum(corvane::ByteSpan data) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 2) {
        const std::uint32_t hi = data[i];
        const std::uint32_t lo = i + 1 < data.size() ? data[i + 1] : 0;
        sum += (hi << 8) | lo;
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

// CRC-32, polynomial 0x04C11DB7, no initial value, no reflection, no final exclusive-or: one
// byte at a time, one bit at a time.
inline std::uint32_t referenceCrc32(corvane::ByteSpan data) {
    std::uint32_t crc = 0;
    for (std::uint8_t byte : data) {
        crc ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

} // namespace wireref

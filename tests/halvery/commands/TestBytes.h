// Byte strings for tests written the way the printer's commands are read: hex bytes and
// 'quoted text' mixed, e.g. "1D 28 45 0B 00 03 01 '00001100'".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvery::test {

// Spaces are skipped, text between single quotes is copied byte for byte, and anything else is
// read two characters at a time as hex. For example, "1D '0A'" gives 0x1D, 0x30, 0x41. An unclosed
// quote throws invalid_argument, and a pair std::stoi cannot start to parse throws from stoi.
inline std::vector<std::uint8_t> bytesOf(std::string_view hexText) {
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < hexText.size()) {
        const char c = hexText[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            const std::size_t end = hexText.find('\'', i + 1);
            if (end == std::string_view::npos)
                throw std::invalid_argument("unterminated text");
            for (std::size_t k = i + 1; k < end; ++k)
                out.push_back(static_cast<std::uint8_t>(hexText[k]));
            i = end + 1;
        } else {
            out.push_back(static_cast<std::uint8_t>(
                std::stoi(std::string(hexText.substr(i, 2)), nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

// Each byte becomes two upper-case hex digits, with single spaces between bytes and none at either
// end. So {0x1D, 0x0B} gives "1D 0B" and an empty vector gives "". Quoted text is never rebuilt,
// so bytesOf(hexOf(x)) returns x.
inline std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

} // namespace halvery::test

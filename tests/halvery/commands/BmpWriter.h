// Writes BMP files byte by byte, so that tests control the bit depth, the row order and the
// damage done to them.
#pragma once

#include <QByteArray>
#include <QColor>
#include <cstdint>
#include <functional>
#include <vector>

namespace halvery::test {

struct BmpLayout {
    int width = 0;
    int height = 0;
    int bits = 24;        // 1, 4, 8, 16 (5 bits a component), 24 or 32
    bool topDown = false; // negative height in the header
    std::vector<QRgb> palette;
    // Palette index (1, 4, 8 bits) or colour (24, 32 bits) of the pixel at (x, y), y = 0 on top.
    std::function<std::uint32_t(int x, int y)> pixel;
};

inline void putLe(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline QByteArray writeBmp(const BmpLayout& shape) {
    // Each row is padded to a multiple of 4 bytes: width 5 at 24 bits gives 5*24 = 120 bits,
    // (120+31)/32 = 4 words, so 16 bytes, 15 of pixels and one of padding.
    const int rowBytes = ((shape.width * shape.bits + 31) / 32) * 4;
    // A palette entry takes 4 bytes and is written only at 1, 4 and 8 bits; at higher depths a
    // filled palette adds nothing to the file.
    const int paletteBytes = shape.bits <= 8 ? static_cast<int>(shape.palette.size()) * 4 : 0;
    // The pixel data starts after the 14-byte file header, the 40-byte info header and the
    // palette, e.g. 14 + 40 + 256*4 = 1078 for a full 8-bit palette.
    const int offset = 14 + 40 + paletteBytes;
    const int imageBytes = rowBytes * shape.height;
    QByteArray out;
    out.append("BM");
    putLe(out, static_cast<std::uint32_t>(offset + imageBytes), 4);
    // The two reserved 16-bit fields of the file header go out together as one zero of 4 bytes.
    putLe(out, 0, 4);
    putLe(out, static_cast<std::uint32_t>(offset), 4);
    putLe(out, 40, 4);
    putLe(out, static_cast<std::uint32_t>(shape.width), 4);
    // A top-down height is stored as its two's complement through the unsigned cast, e.g. height 2
    // becomes 0xFFFFFFFE.
    putLe(out, static_cast<std::uint32_t>(shape.topDown ? -shape.height : shape.height), 4);
    putLe(out, 1, 2);
    putLe(out, static_cast<std::uint32_t>(shape.bits), 2);
    putLe(out, 0, 4); // no compression
    putLe(out, static_cast<std::uint32_t>(imageBytes), 4);
    // These two fields are the horizontal and vertical resolution of the info header.
    putLe(out, 2835, 4);
    putLe(out, 2835, 4);
    // The count of colours used follows the palette at indexed depths and is zero otherwise; the
    // field after it, important colours, is left zero.
    putLe(out, shape.bits <= 8 ? static_cast<std::uint32_t>(shape.palette.size()) : 0, 4);
    putLe(out, 0, 4);
    if (shape.bits <= 8)
        for (QRgb c : shape.palette) {
            // Palette colours are stored blue, green, red, then a zero byte.
            out.append(static_cast<char>(qBlue(c)));
            out.append(static_cast<char>(qGreen(c)));
            out.append(static_cast<char>(qRed(c)));
            out.append('\0');
        }
    for (int row = 0; row < shape.height; ++row) {
        // Rows go into the file bottom row first unless top-down, so with height 3 the callback
        // sees y = 2, 1, 0 in that order.
        const int y = shape.topDown ? row : shape.height - 1 - row;
        // The row starts zeroed because the 1- and 4-bit cases only OR bits in, and the padding at
        // its end must stay zero.
        QByteArray line(rowBytes, '\0');
        for (int x = 0; x < shape.width; ++x) {
            const std::uint32_t v = shape.pixel(x, y);
            switch (shape.bits) {
            case 1:
                // Only bit 0 of the value counts; pixel 0 is the top bit 0x80 of byte 0, and pixel
                // 9 is 0x40 of byte 1.
                if (v & 1)
                    line[x / 8] = static_cast<char>(line[x / 8] | (0x80 >> (x % 8)));
                break;
            case 4:
                // Even pixels fill the high nibble and odd ones the low, so pixel 3 with index 0xA
                // sets the low nibble of byte 1.
                line[x / 2] = static_cast<char>(line[x / 2] | ((v & 15) << ((x % 2) ? 0 : 4)));
                break;
            case 8:
                line[x] = static_cast<char>(v);
                break;
            case 16: {
                // Each component keeps its top five bits, red at bit 10, green at 5, blue at 0,
                // with the top bit zero; pure red gives 31 << 10 = 0x7C00, written low byte first
                // as 0x00 0x7C.
                const auto packed = static_cast<std::uint16_t>(
                    ((qRed(v) >> 3) << 10) | ((qGreen(v) >> 3) << 5) | (qBlue(v) >> 3));
                line[2 * x] = static_cast<char>(packed & 0xFF);
                line[2 * x + 1] = static_cast<char>(packed >> 8);
                break;
            }
            case 24:
                line[3 * x] = static_cast<char>(qBlue(v));
                line[3 * x + 1] = static_cast<char>(qGreen(v));
                line[3 * x + 2] = static_cast<char>(qRed(v));
                break;
            default:
                // At 32 bits the colour goes out blue, green, red, and the fourth byte is always
                // 0xFF whatever the value's own alpha.
                line[4 * x] = static_cast<char>(qBlue(v));
                line[4 * x + 1] = static_cast<char>(qGreen(v));
                line[4 * x + 2] = static_cast<char>(qRed(v));
                line[4 * x + 3] = static_cast<char>(0xFF);
                break;
            }
        }
        out.append(line);
    }
    return out;
}

} // namespace halvery::test

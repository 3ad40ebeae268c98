/*
 * Tests BMP loading and conversion to a printer raster. load() feeds bytes through a QBuffer to
 * loadBmp. convert() then calls convertToRaster with a maximum width and a brightness, and
 * picture() and expectPaddingClear() read the result dot by dot. writeBmp builds each picture from
 * a BmpLayout (width, height, bit depth, row order, palette and a per-pixel function), so one
 * image can be written at every depth. The cases cover the white threshold, thinning by
 * brightness, shrinking, row packing, and the refusal of damaged headers and short pixel data by
 * both loadBmp and readBmpSize.
 */
#include "halvery/commands/BmpRaster.h"

#include "BmpWriter.h"
#include "halvery/commands/NvRecords.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace halvery;
using halvery::test::BmpLayout;
using halvery::test::writeBmp;

namespace {

BmpImage load(const QByteArray& bytes) {
    // QBuffer takes a non-const array, so it is given a local copy of the const input.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return loadBmp(buffer);
}

Raster convert(const QByteArray& bytes, int maxWidth, int brightness) {
    const BmpImage image = load(bytes);
    // The error code is printed as a number when the load fails.
    EXPECT_TRUE(image.ok()) << static_cast<int>(image.problem.error);
    return convertToRaster(image.image, maxWidth, brightness);
}

// Rows of '#' (printed) and '.' for a raster.
std::vector<std::string> picture(const Raster& r) {
    std::vector<std::string> rows;
    for (int y = 0; y < r.height; ++y) {
        std::string row;
        for (int x = 0; x < r.width; ++x)
            row += r.dot(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The bits past the width of every row are zero.
void expectPaddingClear(const Raster& r) {
    // bytesPerRow * 8 is the width rounded up to whole bytes. For 13 dots that is 16, so bits 13
    // to 15 of each row are checked.
    for (int y = 0; y < r.height; ++y)
        for (int x = r.width; x < r.bytesPerRow * 8; ++x)
            EXPECT_FALSE(r.dot(x, y)) << "padding bit " << x << " of row " << y;
}

// An asymmetric picture so that a flipped or shifted read shows.
bool darkAt(int x, int y) {
    // Gives a 5 x 3 block at the top left, the column x = 12, and every even column of row 6,
    // which are the rows of kExpected.
    return (x < 5 && y < 3) || x == 12 || (y == 6 && x % 2 == 0);
}
const std::vector<std::string> kExpected{
    "#####.......#", "#####.......#", "#####.......#", "............#",
    "............#", "............#", "#.#.#.#.#.#.#",
};

TEST(BmpRaster, everyBitDepthAndRowOrderGivesTheSamePicture) {
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    // Palettes mix darks and whites on both sides of the threshold.
    const std::vector<QRgb> palette16{white, qRgb(226, 226, 226), black, qRgb(226, 226, 225)};
    for (int bits : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            BmpLayout shape;
            shape.width = 13;
            shape.height = 7;
            shape.bits = bits;
            shape.topDown = topDown;
            if (bits == 1)
                shape.palette = {white, black};
            else if (bits <= 8)
                shape.palette = palette16;
            shape.pixel = [&](int x, int y) -> std::uint32_t {
                const bool dark = darkAt(x, y);
                if (bits == 1)
                    return dark ? 1 : 0;
                if (bits <= 8)
                    return dark ? ((x + y) % 2 ? 2 : 3) : ((x + y) % 2 ? 0 : 1);
                // 10,200,255 has one component below 226, so it prints like 226,226,225.
                return dark ? ((x + y) % 2 ? qRgb(226, 226, 225) : qRgb(10, 200, 255))
                            : ((x + y) % 2 ? qRgb(226, 226, 226) : white);
            };
            const Raster raster = convert(writeBmp(shape), 384, 0);
            EXPECT_EQ(raster.width, 13);
            EXPECT_EQ(raster.height, 7);
            // 13 dots round up to 2 bytes per row.
            EXPECT_EQ(raster.bytesPerRow, 2);
            EXPECT_EQ(picture(raster), kExpected) << bits << " bits, top-down " << topDown;
            expectPaddingClear(raster);
        }
    }
}

// A pixel stays blank only when red, green and blue are all at least 226. One component at 225
// prints, and so does black.
TEST(BmpRaster, whiteOnlyWhenAllThreeComponentsAreAbove225) {
    const std::vector<std::pair<QRgb, bool>> cases{
        {qRgb(226, 226, 226), false}, {qRgb(226, 226, 225), true},  {qRgb(225, 255, 255), true},
        {qRgb(255, 225, 255), true},  {qRgb(255, 255, 255), false}, {qRgb(0, 0, 0), true},
    };
    for (const auto& [colour, printed] : cases) {
        BmpLayout shape{1, 1, 24, false, {}, [c = colour](int, int) { return c; }};
        const Raster raster = convert(writeBmp(shape), 384, 0);
        EXPECT_EQ(raster.dot(0, 0), printed)
            << qRed(colour) << "," << qGreen(colour) << "," << qBlue(colour);
    }
}

// Brightness 0 and 6 print every dot. 7 drops one dot per 4 x 4 tile, 50 drops more, and 100 and
// 150 keep one dot per tile. The 8 x 8 picture holds the tile twice in each direction, so it is
// checked with y % 4 and x % 4.
TEST(BmpRaster, thinningTilesByBrightness) {
    // Rows are y 0..3, columns x 0..3 of one 4 x 4 tile of an all-black picture.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {0, {"####", "####", "####", "####"}},   {6, {"####", "####", "####", "####"}},
        {7, {"####", "###.", "####", "####"}},   {50, {"####", "#...", "####", "...."}},
        {100, {"#...", "....", "....", "...."}}, {150, {"#...", "....", "....", "...."}},
    };
    BmpLayout shape{8, 8, 24, false, {}, [](int, int) { return qRgb(0, 0, 0); }};
    const QByteArray bmp = writeBmp(shape);
    for (const auto& [brightness, tile] : cases) {
        const Raster raster = convert(bmp, 384, brightness);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(raster.dot(x, y), tile[static_cast<std::size_t>(y % 4)][x % 4] == '#')
                    << "brightness " << brightness << " at " << x << "," << y;
    }
}

// 1000 x 500 shrinks to 384 x 192, with 48 bytes per row. Column 501 maps to 501 * 384 / 1000 =
// 192, and row 250 to 250 * 192 / 500 = 96. Every row keeps one dot from the column and row 96 is
// full. The last row also holds the corner dot at 383, so the one-dot lines survive the merge.
TEST(BmpRaster, shrinkingKeepsOneDotLines) {
    BmpLayout shape{1000, 500, 24, false, {}, [](int x, int y) {
                        return (x == 501 || y == 250 || (x == 999 && y == 499))
                                   ? qRgb(0, 0, 0)
                                   : qRgb(255, 255, 255);
                    }};
    const Raster raster = convert(writeBmp(shape), kNarrowWidth, 0);
    ASSERT_EQ(raster.width, 384);
    ASSERT_EQ(raster.height, 192);
    EXPECT_EQ(raster.bytesPerRow, 48);
    EXPECT_EQ(raster.bits.size(), 48u * 192);
    const int lineColumn = 501 * 384 / 1000;
    const int lineRow = 250 * 192 / 500;
    for (int y = 0; y < raster.height; ++y) {
        int dots = 0;
        for (int x = 0; x < raster.width; ++x)
            dots += raster.dot(x, y);
        if (y == lineRow)
            EXPECT_EQ(dots, 384);
        else if (y == 191)
            EXPECT_EQ(dots, 2);
        else
            EXPECT_EQ(dots, 1) << "row " << y;
        EXPECT_TRUE(raster.dot(lineColumn, y)) << "row " << y;
    }
    EXPECT_TRUE(raster.dot(383, 191));
    EXPECT_EQ(nvEntrySize(1000, 500, kNarrowWidth), 24000);
}

// 1152 alternating columns halve to 576. Each target column covers one white and one black source
// column and is printed, and the height of 10 halves to 5.
TEST(BmpRaster, wideClassesKeep576Dots) {
    BmpLayout shape{1152,
                    10,
                    1,
                    false,
                    {qRgb(255, 255, 255), qRgb(0, 0, 0)},
                    [](int x, int) { return x % 2u; }};
    const Raster raster = convert(writeBmp(shape), kWideWidth, 0);
    EXPECT_EQ(raster.width, 576);
    EXPECT_EQ(raster.height, 5);
    // Every target column merges an even (white) and an odd (black) source column.
    for (int x = 0; x < 576; ++x)
        EXPECT_TRUE(raster.dot(x, 0)) << x;
}

// The first eight dots fill 0xFF and the last two are the top bits of 0xC0, with the six bits
// after them clear. The leftmost dot is the most significant bit.
TEST(BmpRaster, tenDotsPackIntoTwoBytesWithClearTail) {
    BmpLayout shape{10, 3, 24, false, {}, [](int, int) { return qRgb(0, 0, 0); }};
    const Raster raster = convert(writeBmp(shape), kNarrowWidth, 0);
    EXPECT_EQ(raster.bytesPerRow, 2);
    EXPECT_EQ(raster.bits, (std::vector<std::uint8_t>{0xFF, 0xC0, 0xFF, 0xC0, 0xFF, 0xC0}));
}

// Shrinking 2000 x 1 to 384 wide would scale the height to 1 * 384 / 2000, which rounds to 0. The
// test expects one row kept, with the dot at 1999 landing at 383.
TEST(BmpRaster, aVeryWideStripKeepsOneRow) {
    BmpLayout shape{
        2000,  1,  24,
        false, {}, [](int x, int) {
                     return x == 1999 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); }};
    const Raster raster = convert(writeBmp(shape), kNarrowWidth, 0);
    EXPECT_EQ(raster.height, 1);
    EXPECT_TRUE(raster.dot(383, 0));
}

// Writes value little-endian into the four bytes at offset, to damage one header field.
QByteArray withField(QByteArray bmp, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bmp[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bmp;
}

// In the standard BMP layout, offsets 18 and 22 hold width and height, 10 the pixel data offset,
// 14 the info header size and byte 28 the bit depth. Each damaged file must be refused.
TEST(BmpRaster, damagedAndAbsurdFilesAreRefusedWithAReason) {
    BmpLayout shape{16,    16, 24,
                    false, {}, [](int x, int) { return x ? qRgb(0, 0, 0) : qRgb(1, 1, 1); }};
    const QByteArray good = writeBmp(shape);
    ASSERT_TRUE(load(good).ok());
    struct Case {
        const char* what;
        QByteArray bytes;
        PictureError error; // None: any reason will do
    };
    const std::vector<Case> cases{
        {"empty", QByteArray(), PictureError::Unreadable},
        {"text", QByteArray("hello, this is no picture at all"), PictureError::Unreadable},
        {"header cut", good.left(20), PictureError::None},
        {"huge width and height", withField(withField(good, 18, 100000), 22, 100000),
         PictureError::Unreadable},
        {"too many dots", withField(withField(good, 18, 8000), 22, 8000), PictureError::TooLarge},
        {"negative width", withField(good, 18, static_cast<std::uint32_t>(-16)),
         PictureError::None},
        {"zero height", withField(good, 22, 0), PictureError::None},
        {"unknown bit depth",
         [&] {
             QByteArray b = good;
             b[28] = 7;
             return b;
         }(),
         PictureError::None},
        {"last byte missing", good.left(good.size() - 1), PictureError::Truncated},
        {"taller than its data", withField(good, 22, 17), PictureError::Truncated},
        {"header of unknown size", withField(good, 14, 0x0E012800u), PictureError::Unreadable},
        {"pixels past the end of the file", withField(good, 10, 18176), PictureError::Truncated},
        // Found by fuzzing: an odd header size read as an info header gives a width no check
        // accepts, while the decoder reads a small picture whose rows lie past the file's end.
        {"fuzzed header size",
         QByteArray::fromHex("424d7e00000000003dfc004700000028010e0100010001000100010000080000"
                             "00002300000202020202020000"),
         PictureError::Unreadable},
    };
    // Each case must fail in loadBmp with a null image and also in readBmpSize, so the header-only
    // read refuses the same files.
    for (const Case& c : cases) {
        const BmpImage image = load(c.bytes);
        EXPECT_FALSE(image.ok()) << c.what;
        EXPECT_TRUE(image.image.isNull()) << c.what;
        if (c.error != PictureError::None) {
            EXPECT_EQ(image.problem.error, c.error) << c.what;
        }
        QByteArray copy = c.bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_FALSE(readBmpSize(buffer).ok()) << c.what;
    }
    // cases[4] is "too many dots". The problem reports the width and height that were refused.
    const BmpImage tooMany = load(cases[4].bytes);
    EXPECT_EQ(tooMany.problem.width, 8000);
    EXPECT_EQ(tooMany.problem.height, 8000);
}

// Pixel data shorter than the header says would leave the missing rows as whatever memory
// held, and they would go into the printer's raster: such a picture is damaged and refused,
// at every bit depth and row order.
TEST(BmpRaster, truncatedPixelDataIsRefused) {
    // Cuts a plain white picture at three points: where the pixels begin, after ten rows, and one
    // byte short of the end. Each cut must be Truncated with a null image.
    for (int bits : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            const BmpLayout white{
                200,
                100,
                bits,
                topDown,
                {qRgb(255, 255, 255), qRgb(255, 255, 255)},
                [bits](int, int) { return bits <= 8 ? 0u : qRgb(255, 255, 255); }};
            const QByteArray whole = writeBmp(white);
            // Rows are padded to 4 bytes. At 24 bits that is (200 * 24 + 31) / 32 * 4 = 600, and
            // at 1 bit it is 28.
            const int rowBytes = ((200 * bits + 31) / 32) * 4;
            // What precedes the 100 pixel rows: the headers and any palette.
            const qsizetype header = whole.size() - qsizetype{rowBytes} * 100;
            ASSERT_TRUE(load(whole).ok()) << bits;
            for (qsizetype cut : {header, header + rowBytes * 10, whole.size() - 1}) {
                const BmpImage image = load(whole.left(cut));
                EXPECT_EQ(image.problem.error, PictureError::Truncated)
                    << bits << " bits, cut at " << cut;
                EXPECT_TRUE(image.image.isNull());
            }
        }
    }
}

// A 30 x 20 picture at 8 bits with a one-entry palette. readBmpSize takes its size from the
// header.
TEST(BmpRaster, sizeIsReadFromTheHeader) {
    BmpLayout shape{30, 20, 8, false, {qRgb(0, 0, 0)}, [](int, int) { return 0u; }};
    QByteArray bytes = writeBmp(shape);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const BmpSize size = readBmpSize(buffer);
    ASSERT_TRUE(size.ok()) << static_cast<int>(size.problem.error);
    EXPECT_EQ(size.width, 30);
    EXPECT_EQ(size.height, 20);

    // The header alone tells that the pixels are missing.
    QByteArray cut = bytes.left(54 + 4);
    QBuffer cutBuffer(&cut);
    cutBuffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(readBmpSize(cutBuffer).problem.error, PictureError::Truncated);
}

// A path that cannot be opened fails in both loadBmp and readBmpSize.
TEST(BmpRaster, missingFileIsAnError) {
    EXPECT_FALSE(loadBmp(QStringLiteral("/nonexistent/picture.bmp")).ok());
    EXPECT_FALSE(readBmpSize(QStringLiteral("/nonexistent/picture.bmp")).ok());
}

} // namespace

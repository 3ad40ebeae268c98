// BMP pictures to the printer's one-bit raster: read with QImage, shrunk to the printer's
// width keeping dark pixels, thinned by the brightness pattern, thresholded and packed.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

namespace halvery {

// A packed raster: rows top first, ceil(width / 8) bytes each, leftmost pixel in bit 7,
// a printed (black) dot is a 1 bit.
struct Raster {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    std::vector<std::uint8_t> bits;

    bool dot(int x, int y) const {
        const auto byte = bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow) +
                               static_cast<std::size_t>(x / 8)];
        return (byte >> (7 - x % 8)) & 1;
    }
};

// The ordered thinning pattern, a 4 x 4 tile read as one row.
inline constexpr std::array<int, 16> kThinningPattern{16, 8, 14, 6, 12, 4, 10, 2,
                                                      13, 5, 15, 7, 9,  1, 11, 3};
constexpr int thinningValue(int x, int y) {
    return kThinningPattern[4 * (x % 4) + (y % 4)];
}
// True when the pixel at (x, y) is forced white at this brightness (0 to 100): its pattern
// value is below brightness x 0.16, compared in integers so that 50 keeps the value 8.
constexpr bool thinnedOut(int x, int y, int brightness) {
    return brightness > 0 && 100 * thinningValue(x, y) < 16 * brightness;
}
// A pixel stays white only when all three components are above this.
inline constexpr int kWhiteThreshold = 225;

// Pictures larger than this are refused before they are decoded: the decoded picture would
// take more than 128 MiB, and no printer holds anything near it.
inline constexpr std::int64_t kMaxBmpPixels = 32LL * 1024 * 1024;
inline constexpr int kMaxBmpSide = 16384; // Qt's BMP reader takes no more
// Room for the largest picture taken at 32 bits a dot, with its headers, palette and padding.
inline constexpr std::uint64_t kMaxBmpFileSize = kMaxBmpPixels * 4 + (1 << 20);

// Why a picture cannot be used. The dialogs and the command line turn these into texts.
enum class PictureError {
    None,
    CannotOpen,        // missing, or not readable by the user
    NotRegularFile,    // a FIFO, a device, a folder: refused before it is opened
    Unreadable,        // not a BMP, a damaged header, or more than kMaxBmpSide a side
    TooLarge,          // more than kMaxBmpSide a side or kMaxBmpPixels dots (width, height)
    Truncated,         // the pixel data is shorter than the header says
    Damaged,           // the decoder failed on the pixel data
    TooLargeForRecord, // converted, but more than one NV record holds (raster width, height)
};

// A picture problem with the size it concerns (zero where none applies).
struct PictureProblem {
    PictureError error = PictureError::None;
    int width = 0;
    int height = 0;
};

// The result of reading a BMP: the picture, or why not.
struct BmpImage {
    QImage image;
    PictureProblem problem;
    bool ok() const { return problem.error == PictureError::None; }
};

// Width and height from the file's header alone, or why not (unreadable, too large, or
// pixel data shorter than the header says).
struct BmpSize {
    int width = 0;
    int height = 0;
    PictureProblem problem;
    bool ok() const { return problem.error == PictureError::None; }
};
BmpSize readBmpSize(const QString& path);
BmpSize readBmpSize(QIODevice& device);

BmpImage loadBmp(const QString& path);
BmpImage loadBmp(QIODevice& device);

// Bytes of pixel data a BMP header promises, counted from the start of the file (its pixel
// offset plus its rows), from the file's first bytes; nullopt when the header does not say
// (compressed without a stated size, or too short to tell).
std::optional<std::int64_t> bmpDataEnd(const QByteArray& head);

// The target size for a picture of w x h at this maximum width: W = min(w, maxWidth),
// H = W x h / w (at least 1 row, so that a very wide strip still prints).
struct RasterSize {
    int width = 0;
    int height = 0;
};
RasterSize rasterSize(int width, int height, int maxWidth);

// The darkness of a picture at its raster size, before thinning: one byte per dot, 1 dark.
// Built once per picture; a brightness change only thins and packs it again.
struct DarkMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dark;
};

// Shrinking ORs every source pixel's darkness into the target pixel it falls into, so a
// one-dot line never disappears.
DarkMap darkMap(const QImage& image, int maxWidth);
// Thins by the brightness pattern (clamped to 0..100) and packs.
Raster thinAndPack(const DarkMap& map, int brightness);

// How a picture's dots are chosen. The raster and the record are the same for both.
enum class Conversion : std::uint8_t {
    Logo,  // a dot wherever a component is dark, thinned by the brightness pattern
    Photo, // luminance lightened by the brightness, then Floyd-Steinberg error diffusion
};

// A colour value lightened by the brightness slider (clamped to 0..100) as the preview lightens
// each component: min(255, v + 2.55 x brightness), truncated.
constexpr int lighten(int value, int brightness) {
    const int b = brightness < 0 ? 0 : (brightness > 100 ? 100 : brightness);
    const int v = (value * 100 + 255 * b) / 100;
    return v > 255 ? 255 : v;
}

// The luminance of a picture at its raster size (width x height): one byte per dot, 0 black to
// 255 white.
struct LumaMap : RasterSize {
    std::vector<std::uint8_t> luma;
};

// Luminance 0.299 R + 0.587 G + 0.114 B of each pixel, averaged over the source pixels each
// raster dot covers (the same columns and row bands darkMap merges), so a shrunk photograph
// keeps its greys instead of going dark.
LumaMap lumaMap(const QImage& image, int maxWidth);
// Lightens every dot by the brightness, then chooses the dots by Floyd-Steinberg error
// diffusion at the middle grey, rows in alternate directions, and packs.
Raster ditherAndPack(const LumaMap& map, int brightness);

// Both steps at once, by the chosen conversion.
Raster convertToRaster(const QImage& image, int maxWidth, int brightness,
                       Conversion conversion = Conversion::Logo);

} // namespace halvery

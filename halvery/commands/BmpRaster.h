// BMP pictures to the printer's one-bit raster: read with QImage, shrunk to the printer's
// width keeping dark pixels, thinned by the brightness pattern, thresholded and packed.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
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

// The result of reading a BMP: the picture, or a message saying why not.
struct BmpImage {
    QImage image;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Width and height from the file's header alone, or an error (unreadable or too large).
struct BmpSize {
    int width = 0;
    int height = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};
BmpSize readBmpSize(const QString& path);
BmpSize readBmpSize(QIODevice& device);

BmpImage loadBmp(const QString& path);
BmpImage loadBmp(QIODevice& device);

// The target size for a picture of w x h at this maximum width: W = min(w, maxWidth),
// H = W x h / w (at least 1 row, so that a very wide strip still prints).
struct RasterSize {
    int width = 0;
    int height = 0;
};
RasterSize rasterSize(int width, int height, int maxWidth);

// Converts a decoded picture. Shrinking ORs every source pixel's darkness into the target
// pixel it falls into, so a one-dot line never disappears. Brightness is clamped to 0..100.
Raster convertToRaster(const QImage& image, int maxWidth, int brightness);

} // namespace halvery

// The two conversions side by side: Photo keeps a picture's greys as dot density, Logo keeps
// every dark pixel and stays byte for byte what it was.
#include "BmpWriter.h"
#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"
#include "tests/support/SyntheticPhoto.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace halvery;
using halvery::test::BmpLayout;
using halvery::test::syntheticPhoto;
using halvery::test::writeBmp;

namespace {

// The picture as a 24-bit BMP read back, so that the real reader is in the path.
QImage throughBmp(const QImage& picture) {
    BmpLayout shape{picture.width(), picture.height(), 24, false, {}, [&picture](int x, int y) {
                        return picture.pixel(x, y);
                    }};
    QByteArray bytes = writeBmp(shape);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const BmpImage image = loadBmp(buffer);
    EXPECT_TRUE(image.ok());
    return image.image;
}

double luma(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// The measure: the raster seen from a distance. Over every block of 8 x 8 dots, the grey the
// printed dots make (255 x the share of white) against the picture's mean luminance over the
// same area; the mean absolute difference over all blocks, in steps of 0 to 255. The picture's
// sides are whole multiples of the raster's.
double blockError(const QImage& picture, const Raster& r) {
    constexpr int kBlock = 8;
    const int sx = picture.width() / r.width;
    const int sy = picture.height() / r.height;
    double total = 0;
    int blocks = 0;
    for (int by = 0; by + kBlock <= r.height; by += kBlock) {
        for (int bx = 0; bx + kBlock <= r.width; bx += kBlock) {
            int dots = 0;
            double sum = 0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) {
                    dots += r.dot(x, y);
                    for (int py = y * sy; py < (y + 1) * sy; ++py)
                        for (int px = x * sx; px < (x + 1) * sx; ++px)
                            sum += luma(picture.pixel(px, py));
                }
            const double printed = 255.0 * (1.0 - dots / double(kBlock * kBlock));
            const double wanted = sum / (kBlock * kBlock * sx * sy);
            total += std::abs(printed - wanted);
            ++blocks;
        }
    }
    return total / blocks;
}

// A dithered photograph within 8 grey steps of the picture on average (it measures about 3); the
// Logo conversion of the same picture is more than 24 off at every brightness (46 at its best,
// brightness 50; 142 at 0, where nearly every block is solid black).
constexpr double kPhotoBound = 8.0;

TEST(PhotoRaster, aDitheredPhotographStaysCloseToThePicture) {
    struct Case {
        int side;     // the picture's sides
        int maxWidth; // the printer's width: 64 shrinks the larger picture by half
    };
    for (const Case c : {Case{64, kNarrowWidth}, Case{128, 64}}) {
        const QImage picture = syntheticPhoto(c.side, c.side);
        const QImage read = throughBmp(picture);
        const Raster photo = convertToRaster(read, c.maxWidth, 0, Conversion::Photo);
        ASSERT_EQ(photo.width, 64);
        ASSERT_EQ(photo.height, 64);
        ASSERT_EQ(photo.bytesPerRow, 8);
        const double photoError = blockError(picture, photo);
        EXPECT_LT(photoError, kPhotoBound) << c.side << " dots at width " << c.maxWidth;
        for (int brightness : {0, 30, 50, 100}) {
            const Raster logo = convertToRaster(read, c.maxWidth, brightness, Conversion::Logo);
            EXPECT_GT(blockError(picture, logo), 3 * kPhotoBound)
                << "Logo at brightness " << brightness << ", " << c.side << " dots";
        }
    }
}

// Share of printed dots in each of eight bands across the raster.
std::vector<double> bandDensity(const Raster& r, int bands) {
    std::vector<double> density;
    const int band = r.width / bands;
    for (int i = 0; i < bands; ++i) {
        int dots = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = i * band; x < (i + 1) * band; ++x)
                dots += r.dot(x, y);
        density.push_back(dots / double(band * r.height));
    }
    return density;
}

TEST(PhotoRaster, aGreyRampKeepsItsOrderAndTheSliderLightensIt) {
    // Eight grey bands from black to white, 16 dots wide and 32 rows high.
    constexpr int kBands = 8;
    auto grey = [](int band) { return 255 * band / (kBands - 1); };
    const QImage ramp = [&] {
        QImage image(16 * kBands, 32, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int v = grey(x / 16);
                image.setPixel(x, y, qRgb(v, v, v));
            }
        return throughBmp(image);
    }();
    for (int brightness : {0, 25, 50}) {
        const std::vector<double> density =
            bandDensity(convertToRaster(ramp, kNarrowWidth, brightness, Conversion::Photo), kBands);
        for (int i = 0; i < kBands; ++i) {
            // The slider lightens the grey as the preview lightens each component.
            const double expected = 1.0 - lighten(grey(i), brightness) / 255.0;
            EXPECT_NEAR(density[static_cast<std::size_t>(i)], expected, 0.04)
                << "band " << i << " at brightness " << brightness;
            if (i == 0)
                continue;
            // Darker to the left, wherever the lightened greys still differ.
            const double left = density[static_cast<std::size_t>(i - 1)];
            if (lighten(grey(i - 1), brightness) < lighten(grey(i), brightness))
                EXPECT_LT(density[static_cast<std::size_t>(i)], left)
                    << "band " << i << " at brightness " << brightness;
            else
                EXPECT_EQ(density[static_cast<std::size_t>(i)], 0.0) << "band " << i;
        }
    }
    // At full brightness even black is lightened to white.
    EXPECT_EQ(bandDensity(convertToRaster(ramp, kNarrowWidth, 100, Conversion::Photo), kBands),
              std::vector<double>(kBands, 0.0));
    // Logo prints every band but the white one solid: the ramp is gone.
    const std::vector<double> logo =
        bandDensity(convertToRaster(ramp, kNarrowWidth, 0, Conversion::Logo), kBands);
    EXPECT_EQ(logo, (std::vector<double>{1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST(PhotoRaster, palettePicturesDitherAsTheirColours) {
    // A grey palette picture and its 24-bit twin; an index past the palette reads as black.
    std::vector<QRgb> palette;
    for (int i = 0; i < 15; ++i)
        palette.push_back(qRgb(17 * i, 17 * i, 17 * i));
    auto index = [](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % 16); };
    BmpLayout indexed{40, 24, 8, false, palette, index};
    BmpLayout direct{40, 24, 24, false, {}, [&](int x, int y) {
                         const std::uint32_t i = index(x, y);
                         return i < palette.size() ? palette[i] : qRgb(0, 0, 0);
                     }};
    auto read = [](const BmpLayout& shape) {
        QByteArray bytes = writeBmp(shape);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return loadBmp(buffer).image;
    };
    for (int maxWidth : {kNarrowWidth, 15}) {
        const Raster a = convertToRaster(read(indexed), maxWidth, 20, Conversion::Photo);
        const Raster b = convertToRaster(read(direct), maxWidth, 20, Conversion::Photo);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.bits, b.bits) << "width " << maxWidth;
    }
}

TEST(PhotoRaster, rowsEndInClearPaddingAndEmptyPicturesGiveNothing) {
    const QImage picture = syntheticPhoto(13, 9);
    const Raster r = convertToRaster(picture, kNarrowWidth, 0, Conversion::Photo);
    ASSERT_EQ(r.bytesPerRow, 2);
    ASSERT_EQ(r.bits.size(), 18u);
    for (int y = 0; y < r.height; ++y)
        for (int x = r.width; x < 16; ++x)
            EXPECT_FALSE(r.dot(x, y)) << x << "," << y;
    EXPECT_TRUE(convertToRaster(QImage(), kNarrowWidth, 0, Conversion::Photo).bits.empty());
}

// The Logo conversion read straight from its rules, pixel by pixel: a target dot merges the
// source columns x with x * W / w on it and the rows of its band; it prints when one of them
// has a component of 225 or less and the pattern keeps it.
Raster logoByTheRules(const QImage& picture, int maxWidth, int brightness) {
    const RasterSize size = rasterSize(picture.width(), picture.height(), maxWidth);
    Raster r;
    r.width = size.width;
    r.height = size.height;
    r.bytesPerRow = (size.width + 7) / 8;
    r.bits.assign(static_cast<std::size_t>(r.bytesPerRow * r.height), 0);
    for (int ty = 0; ty < size.height; ++ty) {
        const int y0 = ty * picture.height() / size.height;
        const int y1 =
            ty + 1 == size.height ? picture.height() : (ty + 1) * picture.height() / size.height;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int tx = x * size.width / picture.width();
                const QRgb c = picture.pixel(x, y);
                const bool dark = qRed(c) <= 225 || qGreen(c) <= 225 || qBlue(c) <= 225;
                const int pattern =
                    kThinningPattern[static_cast<std::size_t>(4 * (tx % 4) + ty % 4)];
                const bool off = brightness > 0 && 100 * pattern < 16 * brightness;
                if (dark && !off)
                    r.bits[static_cast<std::size_t>(ty * r.bytesPerRow + tx / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (tx % 8));
            }
    }
    return r;
}

TEST(PhotoRaster, logoIsUnchangedByteForByte) {
    // A lighter picture, so that the threshold and the pattern both show.
    QImage picture = syntheticPhoto(150, 90);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            picture.setPixel(x, y,
                             qRgb(std::min(255, qRed(c) + 60), std::min(255, qGreen(c) + 60),
                                  std::min(255, qBlue(c) + 60)));
        }
    const QImage read = throughBmp(picture);
    for (int maxWidth : {kNarrowWidth, 61})
        for (int brightness : {0, 7, 50, 100}) {
            const Raster expected = logoByTheRules(read, maxWidth, brightness);
            EXPECT_EQ(convertToRaster(read, maxWidth, brightness).bits, expected.bits)
                << "width " << maxWidth << ", brightness " << brightness;
            EXPECT_EQ(convertToRaster(read, maxWidth, brightness, Conversion::Logo).bits,
                      expected.bits);
        }
}

// The colours of a picture at 32 bits, as the conversion reads them: a palette picture's
// pixels through its table (an index past the table reads as black, as Qt draws it), any
// other picture converted.
QImage coloursOf(const QImage& source) {
    if (source.format() != QImage::Format_Indexed8 && source.format() != QImage::Format_Mono &&
        source.format() != QImage::Format_MonoLSB)
        return source.convertToFormat(QImage::Format_RGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const int index = source.pixelIndex(x, y);
            out.setPixel(x, y, index < source.colorCount() ? source.color(index) : qRgb(0, 0, 0));
        }
    return out;
}

// Colours on both sides of the threshold in every component, and some anywhere.
QRgb testColour(std::uint32_t& seed, int alpha = 255) {
    seed = seed * 1664525u + 1013904223u;
    static const int kNear[] = {0, 127, 128, 225, 226, 255, 255, 255};
    auto component = [&](int shift) {
        const std::uint32_t bits = (seed >> shift) & 15;
        return bits < 8 ? kNear[bits] : static_cast<int>((seed >> (shift + 4)) & 255);
    };
    return qRgba(component(2), component(9), component(16), alpha);
}

TEST(PhotoRaster, logoIsUnchangedForEveryBitDepthWidthAndBrightness) {
    struct Shape {
        int bits, width, height;
    };
    // Odd widths, shrunk and not, bands of one and of several rows.
    const Shape shapes[] = {{1, 13, 7},    {1, 1001, 40}, {4, 7, 9},     {4, 577, 30},
                            {8, 1, 1},     {8, 999, 61},  {16, 13, 5},   {16, 1153, 37},
                            {24, 3, 2},    {24, 383, 11}, {24, 997, 83}, {32, 9, 4},
                            {32, 2001, 19}};
    for (const Shape& s : shapes) {
        std::uint32_t seed = static_cast<std::uint32_t>(s.bits * 7919 + s.width);
        std::vector<QRgb> palette;
        if (s.bits <= 8) {
            // A 4-bit table shorter than its indexes: the missing ones read as black.
            const int colours = s.bits == 1 ? 2 : (s.bits == 4 ? 12 : 256);
            for (int i = 0; i < colours; ++i)
                palette.push_back(testColour(seed));
        }
        BmpLayout shape{
            s.width, s.height, s.bits, s.height % 2 == 0, palette, [&](int, int) -> std::uint32_t {
                if (s.bits > 8)
                    return testColour(seed);
                seed = seed * 1664525u + 1013904223u;
                return (seed >> 16) % (1u << std::min(s.bits, 8));
            }};
        QByteArray bytes = writeBmp(shape);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const BmpImage image = loadBmp(buffer);
        ASSERT_TRUE(image.ok()) << s.bits << " bits, " << s.width;
        const QImage colours = coloursOf(image.image);
        for (int maxWidth : {kNarrowWidth, kWideWidth})
            for (int brightness : {0, 7, 50, 63, 100})
                EXPECT_EQ(convertToRaster(image.image, maxWidth, brightness).bits,
                          logoByTheRules(colours, maxWidth, brightness).bits)
                    << s.bits << " bits, " << s.width << " x " << s.height << ", width " << maxWidth
                    << ", brightness " << brightness;
    }
}

TEST(PhotoRaster, logoIsUnchangedForEveryImageFormat) {
    // Pictures that do not come from the BMP reader: alpha, premultiplied, fewer bits, grey.
    std::uint32_t seed = 17;
    QImage argb(611, 23, QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            argb.setPixel(x, y, testColour(seed, (x * 37 + y) % 256));
    for (QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16,
          QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_Mono,
          QImage::Format_Indexed8, QImage::Format_RGBA8888}) {
        const QImage image = argb.convertToFormat(format);
        for (int brightness : {0, 50})
            EXPECT_EQ(convertToRaster(image, kNarrowWidth, brightness).bits,
                      logoByTheRules(coloursOf(image), kNarrowWidth, brightness).bits)
                << "format " << format << ", brightness " << brightness;
    }
}

} // namespace

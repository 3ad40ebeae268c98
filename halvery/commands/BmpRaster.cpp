#include "halvery/commands/BmpRaster.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace halvery {

namespace {

std::string unreadable() {
    return "not a readable BMP picture (damaged, or more than " + std::to_string(kMaxBmpSide) +
           " dots a side)";
}

// The header's size; a top-down picture reports a negative height.
std::string sizeError(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0)
        return unreadable();
    if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > kMaxBmpPixels)
        return "picture too large (" + std::to_string(width) + " x " + std::to_string(height) +
               " dots; at most " + std::to_string(kMaxBmpSide) + " a side and " +
               std::to_string(kMaxBmpPixels) + " dots)";
    return {};
}

BmpSize sizeFrom(QImageReader& reader) {
    BmpSize result;
    if (!reader.canRead()) {
        result.error = unreadable();
        return result;
    }
    const QSize size = reader.size();
    const std::int64_t width = size.width();
    const std::int64_t height = size.height() < 0 ? -std::int64_t{size.height()} : size.height();
    result.error = sizeError(width, height);
    if (result.ok()) {
        result.width = static_cast<int>(width);
        result.height = static_cast<int>(height);
    }
    return result;
}

BmpImage loadFrom(QImageReader& reader) {
    BmpImage result;
    const BmpSize size = sizeFrom(reader);
    if (!size.ok()) {
        result.error = size.error;
        return result;
    }
    // Our own limit is checked above; Qt's must not be the smaller one.
    reader.setAllocationLimit(static_cast<int>(kMaxBmpPixels * 4 / (1024 * 1024)) + 1);
    if (!reader.read(&result.image) || result.image.isNull()) {
        result.image = QImage();
        result.error = "damaged BMP picture: " + reader.errorString().toStdString();
    }
    return result;
}

} // namespace

BmpSize readBmpSize(QIODevice& device) {
    QImageReader reader(&device, "bmp");
    return sizeFrom(reader);
}

BmpSize readBmpSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        BmpSize result;
        result.error = "cannot open " + path.toStdString();
        return result;
    }
    return readBmpSize(file);
}

BmpImage loadBmp(QIODevice& device) {
    QImageReader reader(&device, "bmp");
    return loadFrom(reader);
}

BmpImage loadBmp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        BmpImage result;
        result.error = "cannot open " + path.toStdString();
        return result;
    }
    return loadBmp(file);
}

RasterSize rasterSize(int width, int height, int maxWidth) {
    RasterSize size;
    if (width <= 0 || height <= 0 || maxWidth <= 0)
        return size;
    size.width = std::min(width, maxWidth);
    size.height = static_cast<int>(std::int64_t{size.width} * height / width);
    size.height = std::max(size.height, 1);
    return size;
}

Raster convertToRaster(const QImage& source, int maxWidth, int brightness) {
    Raster raster;
    const int w = source.width();
    const int h = source.height();
    const RasterSize size = rasterSize(w, h, maxWidth);
    if (size.width <= 0)
        return raster;
    brightness = std::clamp(brightness, 0, 100);
    raster.width = size.width;
    raster.height = size.height;
    raster.bytesPerRow = (size.width + 7) / 8;
    raster.bits.assign(
        static_cast<std::size_t>(raster.bytesPerRow) * static_cast<std::size_t>(raster.height), 0);

    // Palette pictures are read through a darkness table of their colours, so that no
    // 32-bit copy of a large picture is made; everything else is read as 32-bit pixels.
    const bool indexed = source.format() == QImage::Format_Indexed8 ||
                         source.format() == QImage::Format_Mono ||
                         source.format() == QImage::Format_MonoLSB;
    const QImage image = indexed ? source.convertToFormat(QImage::Format_Indexed8)
                                 : source.convertToFormat(QImage::Format_RGB32);
    auto isDark = [](QRgb rgb) {
        return qRed(rgb) <= kWhiteThreshold || qGreen(rgb) <= kWhiteThreshold ||
               qBlue(rgb) <= kWhiteThreshold;
    };
    std::array<std::uint8_t, 256> darkIndex{};
    if (indexed) {
        const QList<QRgb> table = image.colorTable();
        for (std::size_t i = 0; i < darkIndex.size(); ++i)
            darkIndex[i] = i < static_cast<std::size_t>(table.size())
                               ? isDark(table[static_cast<qsizetype>(i)])
                               : 1; // an index past the table reads as black, as Qt draws it
    }

    // The target column of every source column.
    std::vector<int> columnOf(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        columnOf[static_cast<std::size_t>(x)] = static_cast<int>(std::int64_t{x} * size.width / w);

    std::vector<std::uint8_t> dark(static_cast<std::size_t>(size.width));
    int sourceRow = 0;
    for (int y = 0; y < size.height; ++y) {
        std::fill(dark.begin(), dark.end(), 0);
        const int endRow =
            y + 1 == size.height ? h : static_cast<int>(std::int64_t{y + 1} * h / size.height);
        for (; sourceRow < endRow; ++sourceRow) {
            if (indexed) {
                const uchar* line = image.constScanLine(sourceRow);
                for (int x = 0; x < w; ++x)
                    dark[static_cast<std::size_t>(columnOf[static_cast<std::size_t>(x)])] |=
                        darkIndex[line[x]];
            } else {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(sourceRow));
                for (int x = 0; x < w; ++x)
                    dark[static_cast<std::size_t>(columnOf[static_cast<std::size_t>(x)])] |=
                        isDark(line[x]) ? 1 : 0;
            }
        }
        std::uint8_t* row = raster.bits.data() + static_cast<std::size_t>(y) *
                                                     static_cast<std::size_t>(raster.bytesPerRow);
        for (int x = 0; x < size.width; ++x) {
            if (!dark[static_cast<std::size_t>(x)] || thinnedOut(x, y, brightness))
                continue;
            row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return raster;
}

} // namespace halvery

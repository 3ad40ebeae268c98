#include "halvery/commands/BmpRaster.h"

#include "dialog/io/UserFile.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <limits>
#include <type_traits>

namespace halvery {

namespace {

PictureProblem problem(PictureError error, std::int64_t width = 0, std::int64_t height = 0) {
    auto clampInt = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
    };
    return {error, clampInt(width), clampInt(height)};
}

// The header's size; a top-down picture reports a negative height.
PictureProblem sizeProblem(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0)
        return problem(PictureError::Unreadable);
    if (width > kMaxBmpSide || height > kMaxBmpSide || width * height > kMaxBmpPixels)
        return problem(PictureError::TooLarge, width, height);
    return {};
}

// Little-endian fields of the file's first bytes; 0 past what was read.
std::uint32_t field(const QByteArray& head, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        const qsizetype index = at + i;
        const std::uint8_t b =
            index < head.size() ? static_cast<std::uint8_t>(head[index]) : std::uint8_t{0};
        value = (value << 8) | b;
    }
    return value;
}

bool knownInfoSize(std::uint32_t size) {
    // The core, info and the later (V2 to V5) headers.
    for (std::uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (size == known)
            return true;
    }
    return false;
}

// A random-access device whose header does not describe the picture the decoder reports, or
// whose pixel data ends before the header says, is damaged: a reader would leave the missing
// rows as whatever memory held.
PictureProblem dataProblem(QIODevice& device, std::int64_t width, std::int64_t height) {
    if (device.isSequential())
        return {};
    // The reader may have moved on past the header; look at it from the start and put the
    // position back.
    const qint64 position = device.pos();
    if (!device.seek(0))
        return {};
    const QByteArray head = device.read(64);
    device.seek(position);
    if (head.size() < 26 || !knownInfoSize(field(head, 14, 4)))
        return problem(PictureError::Unreadable);
    if (field(head, 10, 4) >= device.size())
        return problem(PictureError::Truncated);
    const bool core = field(head, 14, 4) == 12;
    // Signed, as a top-down picture gives a negative height.
    const std::int64_t headerWidth =
        core ? std::int64_t{field(head, 18, 2)}
             : std::int64_t{static_cast<std::int32_t>(field(head, 18, 4))};
    const std::int64_t rawHeight =
        core ? std::int64_t{field(head, 20, 2)}
             : std::int64_t{static_cast<std::int32_t>(field(head, 22, 4))};
    if (headerWidth != width || (rawHeight < 0 ? -rawHeight : rawHeight) != height)
        return problem(PictureError::Unreadable);
    const auto end = bmpDataEnd(head);
    if (end && *end > device.size())
        return problem(PictureError::Truncated);
    return {};
}

BmpSize sizeFrom(QImageReader& reader) {
    BmpSize result;
    if (!reader.canRead()) {
        result.problem = problem(PictureError::Unreadable);
        return result;
    }
    const QSize size = reader.size();
    const std::int64_t width = size.width();
    const std::int64_t height = size.height() < 0 ? -std::int64_t{size.height()} : size.height();
    result.problem = sizeProblem(width, height);
    if (result.ok())
        result.problem = dataProblem(*reader.device(), width, height);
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
        result.problem = size.problem;
        return result;
    }
    // Our own limit is checked above; Qt's must not be the smaller one.
    reader.setAllocationLimit(static_cast<int>(kMaxBmpPixels * 4 / (1024 * 1024)) + 1);
    if (!reader.read(&result.image) || result.image.isNull()) {
        result.image = QImage();
        result.problem = problem(PictureError::Damaged);
    }
    return result;
}

// Opens a picture the user picked into `file`, or says why not.
PictureError openPicture(const QString& path, QFile& file) {
    dialog::io::OpenedFile opened =
        dialog::io::openUserFile(QFile::encodeName(path).toStdString(), kMaxBmpFileSize);
    switch (opened.status.error) {
    case dialog::io::FileError::None:
        break;
    case dialog::io::FileError::NotRegular:
        return PictureError::NotRegularFile;
    case dialog::io::FileError::TooLarge:
        return PictureError::Unreadable;
    default:
        return PictureError::CannotOpen;
    }
    if (!file.open(opened.fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return PictureError::CannotOpen;
    (void)opened.fd.release(); // the file closes it now
    return PictureError::None;
}

} // namespace

std::optional<std::int64_t> bmpDataEnd(const QByteArray& head) {
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M')
        return std::nullopt;
    const std::int64_t offset = field(head, 10, 4);
    const std::uint32_t infoSize = field(head, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::int64_t imageSize = 0;
    if (infoSize == 12) { // the old core header
        width = field(head, 18, 2);
        height = field(head, 20, 2);
        bits = field(head, 24, 2);
    } else if (infoSize >= 40 && head.size() >= 38) {
        width = static_cast<std::int32_t>(field(head, 18, 4));
        height = static_cast<std::int32_t>(field(head, 22, 4));
        bits = field(head, 28, 2);
        compression = field(head, 30, 4);
        imageSize = field(head, 34, 4);
    } else {
        return std::nullopt;
    }
    height = height < 0 ? -height : height;
    constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
    if (compression == kRle8 || compression == kRle4)
        return imageSize > 0 ? std::optional<std::int64_t>(offset + imageSize) : std::nullopt;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
        return std::nullopt;
    if (width <= 0 || width > kMaxBmpSide || height > kMaxBmpSide || bits == 0 || bits > 32)
        return std::nullopt;
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return offset + rowBytes * height;
}

BmpSize readBmpSize(QIODevice& device) {
    QImageReader reader(&device, "bmp");
    return sizeFrom(reader);
}

BmpSize readBmpSize(const QString& path) {
    BmpSize result;
    QFile file;
    if (const PictureError error = openPicture(path, file); error != PictureError::None) {
        result.problem = problem(error);
        return result;
    }
    return readBmpSize(file);
}

BmpImage loadBmp(QIODevice& device) {
    QImageReader reader(&device, "bmp");
    return loadFrom(reader);
}

BmpImage loadBmp(const QString& path) {
    BmpImage result;
    QFile file;
    if (const PictureError error = openPicture(path, file); error != PictureError::None) {
        result.problem = problem(error);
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

namespace {

// A picture read for shrinking to its raster size. Palette pictures stay 8-bit indexes, read
// through a table of their colours, so that no 32-bit copy of a large picture is made;
// everything else is read as 32-bit pixels.
struct ShrinkSource {
    QImage image;
    bool indexed = false;
    RasterSize size;
    std::vector<int> columnOf; // the target column of every source column

    // value(colour) for every palette index; an index past the table reads as black, as Qt
    // draws it.
    template <class Value>
    auto paletteTable(Value value) const {
        std::array<std::invoke_result_t<Value, QRgb>, 256> out{};
        if (!indexed)
            return out;
        const QList<QRgb> table = image.colorTable();
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] =
                value(i < static_cast<std::size_t>(table.size()) ? table[static_cast<qsizetype>(i)]
                                                                 : qRgb(0, 0, 0));
        return out;
    }
};

ShrinkSource shrinkSource(const QImage& source, int maxWidth) {
    ShrinkSource in;
    const int w = source.width();
    in.size = rasterSize(w, source.height(), maxWidth);
    if (in.size.width <= 0)
        return in;
    in.indexed = source.format() == QImage::Format_Indexed8 ||
                 source.format() == QImage::Format_Mono ||
                 source.format() == QImage::Format_MonoLSB;
    // A picture with alpha reads its colours as they are (converting would only mask the alpha
    // off), so the decoder's own copy is read in place.
    if (in.indexed)
        in.image = source.convertToFormat(QImage::Format_Indexed8);
    else if (source.format() == QImage::Format_ARGB32)
        in.image = source;
    else
        in.image = source.convertToFormat(QImage::Format_RGB32);
    in.columnOf.resize(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        in.columnOf[static_cast<std::size_t>(x)] =
            static_cast<int>(std::int64_t{x} * in.size.width / w);
    return in;
}

// Bit 7 of each colour byte is kept when that component is above kWhiteThreshold: adding 30 to
// its low seven bits carries into bit 7 from 98 up, and its own bit 7 says it is at least 128.
// A pixel is white when all three bits are kept, and AND-ing the words of several pixels keeps
// a bit only where the component is light in every one of them.
constexpr std::uint32_t kLightBits = 0x00808080;
// lightBits before the mask: the other bits are left as they fall.
constexpr std::uint32_t lightCarries(QRgb rgb) {
    return rgb & ((rgb & 0x7F7F7F7Fu) + 0x1E1E1E1Eu);
}
constexpr std::uint32_t lightBits(QRgb rgb) {
    return lightCarries(rgb) & kLightBits;
}
static_assert(kWhiteThreshold == 225, "lightBits adds 256 - 226");
static_assert(lightBits(qRgb(226, 226, 226)) == kLightBits &&
              lightBits(qRgb(225, 255, 255)) != kLightBits &&
              lightBits(qRgb(255, 225, 255)) != kLightBits &&
              lightBits(qRgb(255, 255, 225)) != kLightBits &&
              lightBits(qRgba(255, 255, 255, 0)) == kLightBits &&
              lightBits(qRgb(127, 255, 255)) != kLightBits);

// Sets band[x] to the AND of lightCarries over column x of `rows` rows from `line`, `stride`
// bytes apart: only its kLightBits are looked at. Eight columns at a
// time go down the band in vector registers, so each is stored once.
void mergeLight(std::uint32_t* __restrict band, const uchar* __restrict line, qsizetype stride,
                int rows, std::size_t count) {
    constexpr std::size_t kBlock = 8;
    const auto row = [&](int r) {
        return reinterpret_cast<const QRgb*>(line + static_cast<qsizetype>(r) * stride);
    };
    std::size_t x = 0;
    for (; x + kBlock <= count; x += kBlock) {
        std::uint32_t merged[kBlock];
        std::fill(std::begin(merged), std::end(merged), ~0u);
        for (int r = 0; r < rows; ++r) {
            const QRgb* pixels = row(r) + x;
            for (std::size_t i = 0; i < kBlock; ++i)
                merged[i] &= lightCarries(pixels[i]);
        }
        std::copy(std::begin(merged), std::end(merged), band + x);
    }
    for (; x < count; ++x) {
        std::uint32_t merged = ~0u;
        for (int r = 0; r < rows; ++r)
            merged &= lightCarries(row(r)[x]);
        band[x] = merged;
    }
}

} // namespace

DarkMap darkMap(const QImage& source, int maxWidth) {
    DarkMap map;
    const int h = source.height();
    const ShrinkSource in = shrinkSource(source, maxWidth);
    const RasterSize size = in.size;
    if (size.width <= 0)
        return map;
    const auto w = static_cast<std::size_t>(source.width());
    const auto width = static_cast<std::size_t>(size.width);
    map.width = size.width;
    map.height = size.height;
    map.dark.assign(width * static_cast<std::size_t>(size.height), 0);
    const std::array<std::uint32_t, 256> lightIndex = in.paletteTable(lightBits);
    // The first source column of every target column, and the end of the last.
    std::vector<std::size_t> columnStart(width + 1, w);
    for (std::size_t x = w; x-- > 0;)
        columnStart[static_cast<std::size_t>(in.columnOf[x])] = x;

    // A row band's source rows are merged column by column first, each column on its own so
    // that no pixel waits for the one before it; the columns then merge once per band. Every
    // band has at least one row, as a picture is never shrunk to more rows than it has.
    std::vector<std::uint32_t> band(w);
    int sourceRow = 0;
    for (int y = 0; y < size.height; ++y) {
        const int endRow =
            y + 1 == size.height ? h : static_cast<int>(std::int64_t{y + 1} * h / size.height);
        if (in.indexed) {
            std::fill(band.begin(), band.end(), kLightBits);
            for (; sourceRow < endRow; ++sourceRow) {
                const uchar* line = in.image.constScanLine(sourceRow);
                for (std::size_t x = 0; x < w; ++x)
                    band[x] &= lightIndex[line[x]];
            }
        } else {
            mergeLight(band.data(), in.image.constScanLine(sourceRow), in.image.bytesPerLine(),
                       endRow - sourceRow, w);
            sourceRow = endRow;
        }
        std::uint8_t* dark = map.dark.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t t = 0; t < width; ++t) {
            std::uint32_t light = kLightBits;
            for (std::size_t x = columnStart[t]; x < columnStart[t + 1]; ++x)
                light &= band[x];
            dark[t] = (light & kLightBits) != kLightBits;
        }
    }
    return map;
}

Raster thinAndPack(const DarkMap& map, int brightness) {
    Raster raster;
    if (map.width <= 0 || map.height <= 0)
        return raster;
    brightness = std::clamp(brightness, 0, 100);
    raster.width = map.width;
    raster.height = map.height;
    raster.bytesPerRow = (map.width + 7) / 8;
    raster.bits.assign(
        static_cast<std::size_t>(raster.bytesPerRow) * static_cast<std::size_t>(raster.height), 0);
    const auto width = static_cast<std::size_t>(map.width);
    for (int y = 0; y < map.height; ++y) {
        // The pattern repeats every four columns, so one byte's eight dots share one mask.
        std::uint8_t kept = 0;
        for (int x = 0; x < 8; ++x)
            if (!thinnedOut(x, y, brightness))
                kept = static_cast<std::uint8_t>(kept | (0x80 >> x));
        const std::uint8_t* dark = map.dark.data() + static_cast<std::size_t>(y) * width;
        std::uint8_t* row = raster.bits.data() + static_cast<std::size_t>(y) *
                                                     static_cast<std::size_t>(raster.bytesPerRow);
        for (std::size_t x = 0; x < width; ++x)
            row[x / 8] =
                static_cast<std::uint8_t>(row[x / 8] | ((dark[x] != 0 ? 1 : 0) << (7 - x % 8)));
        for (int i = 0; i < raster.bytesPerRow; ++i)
            row[i] &= kept;
    }
    return raster;
}

namespace {

// Rounded Rec. 601 luminance of a colour.
std::uint8_t luminance(QRgb rgb) {
    return static_cast<std::uint8_t>(
        (299 * qRed(rgb) + 587 * qGreen(rgb) + 114 * qBlue(rgb) + 500) / 1000);
}

} // namespace

LumaMap lumaMap(const QImage& source, int maxWidth) {
    LumaMap map;
    const ShrinkSource in = shrinkSource(source, maxWidth);
    if (in.size.width <= 0)
        return map;
    const int w = source.width();
    const int h = source.height();
    const auto width = static_cast<std::size_t>(in.size.width);
    map.width = in.size.width;
    map.height = in.size.height;
    map.luma.assign(width * static_cast<std::size_t>(map.height), 255);
    const std::array<std::uint8_t, 256> lumaIndex = in.paletteTable(luminance);

    // How many source columns fall on each target column.
    std::vector<std::uint64_t> columns(width, 0);
    for (const int column : in.columnOf)
        ++columns[static_cast<std::size_t>(column)];

    std::vector<std::uint8_t> rowLuma(static_cast<std::size_t>(w));
    std::vector<std::uint64_t> sum(width);
    int sourceRow = 0;
    for (int y = 0; y < map.height; ++y) {
        std::fill(sum.begin(), sum.end(), 0);
        const int firstRow = sourceRow;
        const int endRow =
            y + 1 == map.height ? h : static_cast<int>(std::int64_t{y + 1} * h / map.height);
        for (; sourceRow < endRow; ++sourceRow) {
            if (in.indexed) {
                const uchar* line = in.image.constScanLine(sourceRow);
                std::transform(line, line + w, rowLuma.begin(),
                               [&lumaIndex](uchar i) { return lumaIndex[i]; });
            } else {
                const auto* line = reinterpret_cast<const QRgb*>(in.image.constScanLine(sourceRow));
                std::transform(line, line + w, rowLuma.begin(), luminance);
            }
            for (std::size_t x = 0; x < rowLuma.size(); ++x)
                sum[static_cast<std::size_t>(in.columnOf[x])] += rowLuma[x];
        }
        const auto rows = static_cast<std::uint64_t>(sourceRow - firstRow);
        std::uint8_t* out = map.luma.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint64_t area = columns[x] * rows;
            if (area > 0)
                out[x] = static_cast<std::uint8_t>((sum[x] + area / 2) / area);
        }
    }
    return map;
}

Raster ditherAndPack(const LumaMap& map, int brightness) {
    Raster raster;
    if (map.width <= 0 || map.height <= 0)
        return raster;
    raster.width = map.width;
    raster.height = map.height;
    raster.bytesPerRow = (map.width + 7) / 8;
    raster.bits.assign(
        static_cast<std::size_t>(raster.bytesPerRow) * static_cast<std::size_t>(raster.height), 0);

    std::array<int, 256> lighter{};
    for (int v = 0; v < 256; ++v)
        lighter[static_cast<std::size_t>(v)] = lighten(v, brightness);

    // Values and errors in sixteenths; each error is handed on whole (7, 3, 5 and the rest of
    // 16), so no darkness is lost to rounding. Index x + 1, so the edges need no test.
    constexpr int kScale = 16;
    constexpr int kMiddle = 128 * kScale;
    const auto width = static_cast<std::size_t>(map.width);
    std::vector<int> current(width + 2, 0);
    std::vector<int> next(width + 2, 0);
    for (int y = 0; y < map.height; ++y) {
        const std::uint8_t* luma = map.luma.data() + static_cast<std::size_t>(y) * width;
        std::uint8_t* row = raster.bits.data() + static_cast<std::size_t>(y) *
                                                     static_cast<std::size_t>(raster.bytesPerRow);
        std::fill(next.begin(), next.end(), 0);
        // Alternate directions keep the error from drifting into diagonal streaks.
        const bool leftToRight = y % 2 == 0;
        const std::ptrdiff_t step = leftToRight ? 1 : -1;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t x = leftToRight ? i : width - 1 - i;
            const std::size_t at = x + 1;
            const int value = lighter[luma[x]] * kScale + current[at];
            const bool dot = value < kMiddle;
            if (dot)
                row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
            const int error = value - (dot ? 0 : 255 * kScale);
            const int ahead = error * 7 / 16;
            const int behindBelow = error * 3 / 16;
            const int below = error * 5 / 16;
            current[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + step)] += ahead;
            next[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) - step)] += behindBelow;
            next[at] += below;
            next[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + step)] +=
                error - ahead - behindBelow - below;
        }
        std::swap(current, next);
    }
    return raster;
}

Raster convertToRaster(const QImage& image, int maxWidth, int brightness, Conversion conversion) {
    if (conversion == Conversion::Photo)
        return ditherAndPack(lumaMap(image, maxWidth), brightness);
    return thinAndPack(darkMap(image, maxWidth), brightness);
}

} // namespace halvery

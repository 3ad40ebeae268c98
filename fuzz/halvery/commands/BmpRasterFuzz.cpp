// A BMP file is whatever the user picks: any bytes must be refused or converted without harm,
// and a conversion always gives a well-formed raster. The bytes are the file as it is, header
// included, so a header may promise more pixels than the file holds.
#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The bytes an uncompressed picture's rows need, counted from the file's start, as its header
// states them; 0 when the header says nothing checkable (compressed, or too short to tell).
std::int64_t promisedSize(const std::uint8_t* file, std::size_t size) {
    if (size < 26 || file[0] != 'B' || file[1] != 'M')
        return 0;
    const std::uint32_t dataOffset = le32(file + 10);
    const std::uint32_t headerSize = le32(file + 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bits = 0;
    if (headerSize == 12) {
        width = le16(file + 18);
        height = le16(file + 20);
        bits = le16(file + 24);
    } else if (headerSize >= 40 && size >= 34) {
        width = static_cast<std::int32_t>(le32(file + 18));
        height = static_cast<std::int32_t>(le32(file + 22));
        bits = le16(file + 28);
        const std::uint32_t compression = le32(file + 30);
        // Plain rows, and rows with channel masks; run-length pictures end where their codes do.
        if (compression != 0 && compression != 3 && compression != 6)
            return 0;
    } else {
        return 0;
    }
    if (width <= 0 || bits <= 0 || dataOffset == 0)
        return 0;
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return std::int64_t{dataOffset} + rowBytes * (height < 0 ? -height : height);
}

// The picture as a file on disk, read by path the way the NV image store reads one.
const QString& scratchPath() {
    static const std::unique_ptr<QTemporaryFile> file = [] {
        auto f = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/fuzz_bmp_XXXXXX.bmp");
        if (!f->open())
            std::abort();
        f->close();
        return f;
    }();
    static const QString path = file->fileName();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvery;
    if (size < 1)
        return 0;
    // The first byte picks the brightness, the printer width and whether the picture is read
    // from a file or from memory; the rest is the file.
    const int brightness = data[0] % 101;
    const int maxWidth = (data[0] & 0x80) ? kWideWidth : kNarrowWidth;
    const bool fromFile = (data[0] & 0x40) != 0;
    const std::uint8_t* file = data + 1;
    const std::size_t fileSize = size - 1;
    QByteArray bytes(reinterpret_cast<const char*>(file), static_cast<qsizetype>(fileSize));
    {
        QBuffer header(&bytes);
        header.open(QIODevice::ReadOnly);
        const BmpSize picture = readBmpSize(header);
        // Large pictures are valid but slow to fuzz; their header path has run.
        if (!picture.ok() || std::int64_t{picture.width} * picture.height > 1 << 20)
            return 0;
    }
    BmpImage image;
    if (fromFile) {
        QFile out(scratchPath());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(bytes) != bytes.size())
            std::abort();
        out.close();
        image = loadBmp(scratchPath());
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        image = loadBmp(buffer);
    }
    if (!image.ok()) {
        if (!image.image.isNull() || image.problem.error == PictureError::None)
            std::abort();
        return 0;
    }
    // A picture whose rows end before its header says they do has rows nobody read: it must
    // be refused, never printed from whatever memory held.
    if (const std::int64_t promised = promisedSize(file, fileSize);
        promised > static_cast<std::int64_t>(fileSize)) {
        std::fprintf(stderr, "accepted a picture cut short: %lld of %lld bytes\n",
                     static_cast<long long>(fileSize), static_cast<long long>(promised));
        std::abort();
    }
    // Both conversions give a well-formed raster of the same size.
    const Raster logo = convertToRaster(image.image, maxWidth, brightness, Conversion::Logo);
    const Raster photo = convertToRaster(image.image, maxWidth, brightness, Conversion::Photo);
    if (photo.width != logo.width || photo.height != logo.height)
        std::abort();
    for (const Raster* r : {&logo, &photo}) {
        const Raster& raster = *r;
        if (raster.width < 1 || raster.width > maxWidth || raster.height < 1 ||
            raster.bytesPerRow != (raster.width + 7) / 8 ||
            raster.bits.size() != static_cast<std::size_t>(raster.bytesPerRow) *
                                      static_cast<std::size_t>(raster.height))
            std::abort();
        for (int y = 0; y < raster.height; ++y)
            for (int x = raster.width; x < raster.bytesPerRow * 8; ++x)
                if (raster.dot(x, y))
                    std::abort();
        if (const auto record = standardRecord(raster, '1', '0');
            record && record->size() != kStandardHeaderSize + raster.bits.size())
            std::abort();
    }
    return 0;
}

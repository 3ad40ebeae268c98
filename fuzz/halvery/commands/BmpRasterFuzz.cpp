// A BMP file is whatever the user picks: any bytes must be refused or converted without harm,
// and a conversion always gives a well-formed raster.
#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvery;
    if (size < 1)
        return 0;
    // The first byte picks the brightness and the printer width; the rest is the file.
    const int brightness = data[0] % 101;
    const int maxWidth = (data[0] & 0x80) ? kWideWidth : kNarrowWidth;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    {
        QBuffer header(&bytes);
        header.open(QIODevice::ReadOnly);
        const BmpSize picture = readBmpSize(header);
        // Large pictures are valid but slow to fuzz; their header path has run.
        if (!picture.ok() || std::int64_t{picture.width} * picture.height > 1 << 20)
            return 0;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const BmpImage image = loadBmp(buffer);
    if (!image.ok()) {
        if (!image.image.isNull() || image.problem.error == PictureError::None)
            std::abort();
        return 0;
    }
    const Raster raster = convertToRaster(image.image, maxWidth, brightness);
    if (raster.width < 1 || raster.width > maxWidth || raster.height < 1 ||
        raster.bytesPerRow != (raster.width + 7) / 8 ||
        raster.bits.size() !=
            static_cast<std::size_t>(raster.bytesPerRow) * static_cast<std::size_t>(raster.height))
        std::abort();
    for (int y = 0; y < raster.height; ++y)
        for (int x = raster.width; x < raster.bytesPerRow * 8; ++x)
            if (raster.dot(x, y))
                std::abort();
    if (const auto record = standardRecord(raster, '1', '0');
        record && record->size() != kStandardHeaderSize + raster.bits.size())
        std::abort();
    return 0;
}

/*
 * Keeps one decoded picture and turns it into three images: the printer raster as a 1-bit QImage,
 * a scaled and lightened colour preview, and a grey "as printed" preview that scales the raster by
 * dot coverage. load decodes through loadBmp and caches by path; raster and renderPrinted both run
 * convertToRaster on the kept picture, while render works on its pixels directly. previewSize
 * fixes the output size of both previews, and CNvPreviewFrame paints whichever image it is given
 * inside a one-pixel outline.
 */
#include "halvery/dialogs/NvPreview.h"

#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace halvery {

bool NvPreview::load(const QString& path) {
    // Same path and a picture in hand means no decode, so a brightness change does not read the
    // file again.
    if (path == path_ && !picture_.isNull())
        return true;
    // Cleared before decoding, so a failed load leaves the preview empty rather than showing the
    // previous picture.
    clear();
    const BmpImage image = loadBmp(path);
    if (!image.ok() || image.image.isNull())
        return false;
    const QImage::Format format = image.image.format();
    // Palette formats become 8-bit indexed and all others 32-bit RGB, so the conversion only ever
    // reads one of those two formats.
    const bool indexed = format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
                         format == QImage::Format_MonoLSB;
    picture_ =
        image.image.convertToFormat(indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    // The path is stored only after success, so a path that failed is decoded again on the next
    // load.
    path_ = path;
    return true;
}

void NvPreview::clear() {
    path_.clear();
    picture_ = QImage();
}

QImage NvPreview::raster(int maxWidth, int brightness, Conversion conversion) const {
    if (picture_.isNull())
        return {};
    const Raster r = convertToRaster(picture_, maxWidth, brightness, conversion);
    if (r.width <= 0 || r.height <= 0)
        return {};
    // Format_Mono keeps the leftmost dot in each byte's highest bit, the same order the raster
    // rows use, so rows copy byte for byte.
    QImage out(r.width, r.height, QImage::Format_Mono);
    // Index 0 is white and index 1 black, so a set bit shows as a printed dot.
    out.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Copied row by row, because QImage pads each scan line to a multiple of 4 bytes and its rows
    // may be longer than the raster's.
    for (int y = 0; y < r.height; ++y)
        std::memcpy(out.scanLine(y),
                    r.bits.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(r.bytesPerRow),
                    static_cast<std::size_t>(r.bytesPerRow));
    return out;
}

QSize NvPreview::previewSize(int frameWidth, QSize picture) {
    const int w = picture.width();
    const int h = picture.height();
    if (frameWidth <= 0 || w <= 0 || h <= 0)
        return {};
    const std::int64_t p =
        w >= frameWidth ? frameWidth : std::int64_t{frameWidth} * w / kNarrowWidth;
    // Height keeps the proportions: 100 * 150 / 192 = 78 in the example above; 64-bit products
    // keep these multiplications from overflowing int.
    const std::int64_t height = std::int64_t{h} * p / w;
    return {static_cast<int>(p), static_cast<int>(height)};
}

namespace {

// Scales a raster to `size` by the share of printed dots under each target pixel, so that the
// thinned pattern shows as the grey it prints as. Source spans come from prefix sums of each
// row; a target pixel covers at least one source dot, so enlarging works the same way.
QImage greyPreview(const Raster& r, QSize size) {
    QImage out(size, QImage::Format_Grayscale8);
    const int tw = size.width();
    const int th = size.height();
    std::vector<int> x0(static_cast<std::size_t>(tw));
    std::vector<int> x1(static_cast<std::size_t>(tw));
    for (int tx = 0; tx < tw; ++tx) {
        // Target column tx covers source columns [a, b): width 10 into 4 gives [0,2), [2,5) and so
        // on; enlarging 10 into 20 gives a = b = 0, so x1 is raised to a + 1.
        const int a = static_cast<int>(std::int64_t{tx} * r.width / tw);
        const int b = static_cast<int>(std::int64_t{tx + 1} * r.width / tw);
        x0[static_cast<std::size_t>(tx)] = a;
        x1[static_cast<std::size_t>(tx)] = std::max(b, a + 1);
    }
    // prefix[0] stays 0; prefix[x + 1] counts set bits in columns 0 to x of the current row, so
    // each target span's dots take one subtraction.
    std::vector<int> prefix(static_cast<std::size_t>(r.width) + 1);
    std::vector<int> dark(static_cast<std::size_t>(tw));
    for (int ty = 0; ty < th; ++ty) {
        const int y0 = static_cast<int>(std::int64_t{ty} * r.height / th);
        // Rows are split the same way, with at least one source row per target row.
        const int y1 = std::max(static_cast<int>(std::int64_t{ty + 1} * r.height / th), y0 + 1);
        // dark sums the dots over every source row of this target row.
        std::fill(dark.begin(), dark.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row = r.bits.data() + static_cast<std::size_t>(y) *
                                                          static_cast<std::size_t>(r.bytesPerRow);
            for (int x = 0; x < r.width; ++x)
                prefix[static_cast<std::size_t>(x) + 1] =
                    prefix[static_cast<std::size_t>(x)] + ((row[x / 8] >> (7 - x % 8)) & 1);
            for (std::size_t tx = 0; tx < dark.size(); ++tx)
                dark[tx] += prefix[static_cast<std::size_t>(x1[tx])] -
                            prefix[static_cast<std::size_t>(x0[tx])];
        }
        uchar* line = out.scanLine(ty);
        for (std::size_t tx = 0; tx < dark.size(); ++tx) {
            // area is the number of source dots in the block, so all dark gives 0 and none gives
            // 255; 3 of 6 gives 255 - 127 = 128.
            const int area = (x1[tx] - x0[tx]) * (y1 - y0);
            line[tx] = static_cast<uchar>(255 - 255 * dark[tx] / area);
        }
    }
    return out;
}

} // namespace

QImage NvPreview::render(int frameWidth, int brightness) const {
    const QSize size = previewSize(frameWidth, picture_.size());
    if (size.isEmpty() || picture_.isNull())
        return {};
    // Stretched to the exact preview size, since previewSize already keeps the proportions, and
    // converted to RGB32 so that indexed pictures can also be read as QRgb.
    QImage out = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    // A 256-entry table runs lighten once per value instead of three times per pixel.
    std::array<uchar, 256> lighter{};
    for (int v = 0; v < 256; ++v)
        lighter[static_cast<std::size_t>(v)] = static_cast<uchar>(lighten(v, brightness));
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(lighter[static_cast<std::size_t>(qRed(p))],
                           lighter[static_cast<std::size_t>(qGreen(p))],
                           lighter[static_cast<std::size_t>(qBlue(p))]);
        }
    }
    return out;
}

QImage NvPreview::renderPrinted(int frameWidth, int maxWidth, int brightness,
                                Conversion conversion) const {
    // The same output size as render, so switching between the two previews keeps the picture's
    // footprint.
    const QSize size = previewSize(frameWidth, picture_.size());
    if (size.isEmpty() || picture_.isNull())
        return {};
    const Raster r = convertToRaster(picture_, maxWidth, brightness, conversion);
    if (r.width <= 0 || r.height <= 0)
        return {};
    return greyPreview(r, size);
}

void CNvPreviewFrame::setPicture(const QImage& picture) {
    // update() only schedules a repaint; the image is drawn on the next paint event.
    picture_ = picture;
    update();
}

void CNvPreviewFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The outline as filled areas: a one-pixel pen lands beside the edge at some display scales.
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    if (!picture_.isNull()) {
        // Clipped to the inside so a picture wider or taller than the frame does not paint over
        // the outline.
        painter.setClipRect(rect().adjusted(1, 1, -1, -1));
        // Drawn unscaled at (1, 1), just inside the outline.
        painter.drawImage(QPoint(1, 1), picture_);
    }
}

} // namespace halvery

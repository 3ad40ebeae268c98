#include "halvery/dialogs/NvPreview.h"

#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"

#include <QFileInfo>
#include <QPainter>
#include <cstring>

namespace halvery {

bool NvPreview::load(const QString& path) {
    if (path == path_ && !picture_.isNull())
        return true;
    clear();
    // A FIFO or a device would block the read, or never end it.
    if (!QFileInfo(path).isFile())
        return false;
    const BmpImage image = loadBmp(path);
    if (!image.ok() || image.image.isNull())
        return false;
    const QImage::Format format = image.image.format();
    const bool indexed = format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
                         format == QImage::Format_MonoLSB;
    picture_ =
        image.image.convertToFormat(indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    path_ = path;
    return true;
}

void NvPreview::clear() {
    path_.clear();
    picture_ = QImage();
}

QImage NvPreview::raster(int maxWidth, int brightness) const {
    if (picture_.isNull())
        return {};
    const Raster r = convertToRaster(picture_, maxWidth, brightness);
    if (r.width <= 0 || r.height <= 0)
        return {};
    QImage out(r.width, r.height, QImage::Format_Mono);
    out.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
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
    const std::int64_t height = std::int64_t{h} * p / w;
    return {static_cast<int>(p), static_cast<int>(height)};
}

QImage NvPreview::render(int frameWidth, int maxWidth, int brightness) const {
    const QSize size = previewSize(frameWidth, picture_.size());
    if (size.isEmpty())
        return {};
    // Grey levels show how densely the thinned dots print when the frame is smaller.
    return raster(maxWidth, brightness)
        .convertToFormat(QImage::Format_Grayscale8)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CNvPreviewFrame::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void CNvPreviewFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!picture_.isNull()) {
        painter.setClipRect(rect().adjusted(1, 1, -1, -1));
        painter.drawImage(QPoint(1, 1), picture_);
    }
}

} // namespace halvery

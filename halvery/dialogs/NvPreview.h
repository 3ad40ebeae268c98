// The NV image manager's preview: the picture scaled into the preview frame and lightened by the
// brightness, or, "as printed", the raster the printer will get (the same conversion a download
// makes). The picture is decoded once when it is chosen; a brightness change works on the kept
// picture again and nothing else.
#pragma once

#include "halvery/commands/BmpRaster.h"

#include <QFrame>
#include <QImage>
#include <QSize>
#include <QString>

namespace halvery {

class NvPreview {
public:
    // Decodes the picture at `path`; the same path again keeps the picture already decoded.
    // False when it is not a regular file or not a readable BMP (the preview is then empty).
    bool load(const QString& path);
    void clear();
    bool isEmpty() const { return picture_.isNull(); }
    const QString& path() const { return path_; }
    QSize pictureSize() const { return picture_.size(); }

    // The raster the printer gets at this width limit, brightness and conversion: 1 bit per
    // dot, a printed dot black.
    QImage raster(int maxWidth, int brightness, Conversion conversion = Conversion::Logo) const;
    // The picture scaled to previewSize(frameWidth, pictureSize()), each red, green and blue
    // value v then lightened to min(255, v + 2.55 x brightness).
    QImage render(int frameWidth, int brightness) const;
    // The raster at this width limit, brightness and conversion, scaled to the same size.
    QImage renderPrinted(int frameWidth, int maxWidth, int brightness,
                         Conversion conversion = Conversion::Logo) const;

    // The preview's size in a frame `frameWidth` wide: as wide as the frame when the picture
    // is at least that wide, otherwise scaled so that 384 dots fill the frame; the height
    // keeps the picture's proportions.
    static QSize previewSize(int frameWidth, QSize picture);

private:
    QString path_;
    QImage picture_; // kept in the form the conversion reads without copying
};

// Control 1029: a white frame with a black outline, the preview at its top-left corner.
class CNvPreviewFrame : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // The width a preview may take inside the outline.
    int innerWidth() const { return std::max(width() - 2, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace halvery

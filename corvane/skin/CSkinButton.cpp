/*
 * A push button painted wholly by its own paintEvent: a background and text colour per state, an
 * optional face bitmap with one colour made transparent, an optional icon, a dotted focus frame
 * and a word-wrapped centred caption, all drawn into a CMemDC. The colours start from skin colour
 * 1 and the palette's button text, and a palette or style change sets them back, discarding those
 * given to setColours. Every press, release and double-click is reported to CSkinDialog's policy
 * when one is set, and a face bitmap decides the size hint.
 */
#include "corvane/skin/CSkinButton.h"

#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CMemDC.h"
#include "corvane/skin/CSkinDialog.h"

#include <QBitmap>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace corvane {

namespace {

// An invalid colour means no transparency and returns the bitmap as it is. Entries evicted from
// QPixmapCache are simply rebuilt.
QPixmap masked(const QPixmap& bitmap, const QColor& transparent) {
    if (!transparent.isValid())
        return bitmap;
    // The menu's buttons share one picture and colour: its mask is made once, not per button.
    // A changed picture has a new cache key.
    const QString key = QStringLiteral("corvane-skin-mask-%1-%2")
                            .arg(bitmap.cacheKey())
                            .arg(transparent.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap out;
    if (QPixmapCache::find(key, &out))
        return out;
    out = bitmap;
    out.setMask(bitmap.createMaskFromColor(transparent, Qt::MaskInColor));
    QPixmapCache::insert(key, out);
    return out;
}

} // namespace

CSkinButton::CSkinButton(QWidget* parent) : CSkinButton(QString(), parent) {}

CSkinButton::CSkinButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setDefaultColours();
}

void CSkinButton::setDefaultColours() {
    const QColor white = CGlobal::instance().SkinColour(1);
    const QColor text = palette().color(QPalette::ButtonText);
    // Fills all three states with the same pair.
    for (int s = 0; s < 3; ++s) {
        backgrounds_[s] = white;
        texts_[s] = text;
    }
    update();
}

void CSkinButton::setColours(State state, const QColor& background, const QColor& text) {
    // state indexes the arrays with no range check.
    backgrounds_[state] = background;
    texts_[state] = text;
    update();
}

int CSkinButton::setFaceBitmaps(const QPixmap& pressed, const QColor& pressedTransparent,
                                const QPixmap& normal, const QColor& normalTransparent) {
    // 1 when there is no pressed bitmap, 2 when a transparency colour was asked for but the
    // resulting mask is null, 0 otherwise; only the 0 path after the masks stores anything.
    if (pressed.isNull())
        return 1;
    if (pressed.cacheKey() == bitmapPressed_.cacheKey() &&
        normal.cacheKey() == bitmapNormal_.cacheKey() &&
        pressedTransparent == transparentPressed_ && normalTransparent == transparentNormal_)
        return 0;
    const QPixmap p = masked(pressed, pressedTransparent);
    const QPixmap n = normal.isNull() ? QPixmap() : masked(normal, normalTransparent);
    // A requested mask that came out null rejects both bitmaps, leaving the button's previous
    // faces in place.
    if ((pressedTransparent.isValid() && p.mask().isNull()) ||
        (!normal.isNull() && normalTransparent.isValid() && n.mask().isNull()))
        return 2;
    bitmapPressed_ = p;
    bitmapNormal_ = n;
    transparentPressed_ = pressedTransparent;
    transparentNormal_ = normalTransparent;
    updateGeometry();
    update();
    return 0;
}

int CSkinButton::setFaceIcon(const QPixmap& pressed, const QPixmap& normal, int marginX,
                             int marginY) {
    if (pressed.isNull())
        return 1;
    iconPressed_ = pressed;
    iconNormal_ = normal;
    iconMarginX_ = marginX;
    iconMarginY_ = marginY;
    update();
    return 0;
}

QSize CSkinButton::sizeHint() const {
    // With a face bitmap the button asks to be exactly the size of its pressed picture.
    if (!bitmapPressed_.isNull())
        return bitmapPressed_.size();
    return QPushButton::sizeHint();
}

void CSkinButton::paintEvent(QPaintEvent*) {
    QPainter target(this);
    CMemDC dc(target, rect());
    QPainter& p = dc.painter();
    p.setFont(font());

    const bool pressed = isDown();
    const bool focused = hasFocus();
    const bool disabled = !isEnabled();
    // Pressed takes priority over focus; the focused state only chooses the background, as the
    // caption uses the pressed or normal colour.
    const State state = pressed ? Pressed : (focused ? Focused : Normal);
    p.fillRect(rect(), backgrounds_[state]);

    if (!bitmapPressed_.isNull()) {
        const QPixmap& face =
            (!bitmapNormal_.isNull() && !pressed) ? bitmapNormal_ : bitmapPressed_;
        p.drawPixmap(0, (height() - face.height()) / 2, face);
    }

    QRect captionArea = rect();
    if (!iconPressed_.isNull()) {
        const QPixmap& icon = (!iconNormal_.isNull() && !pressed) ? iconNormal_ : iconPressed_;
        // An icon with no caption is centred; with a caption it sits at the margins and the
        // caption starts to its right, at x = 20 for a 16-pixel icon with a margin of 4.
        if (text().isEmpty()) {
            p.drawPixmap((width() - icon.width()) / 2, (height() - icon.height()) / 2, icon);
        } else {
            p.drawPixmap(iconMarginX_, (height() - icon.height()) / 2 + iconMarginY_, icon);
            captionArea.setLeft(icon.width() + iconMarginX_);
        }
    }

    if (focused && !disabled)
        drawFocusMark(p);

    if (text().isEmpty())
        return;
    if (pressed)
        captionArea.translate(pressOffset_);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Measures the wrapped caption, then centres that block in the caption area.
    const QRect block = p.fontMetrics().boundingRect(captionArea, flags, text());
    QRect place = block;
    place.moveCenter(captionArea.center());
    if (disabled) {
        // Embossed: a highlight one pixel down and right, the shadow in place.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(place.translated(1, 1), flags, text());
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(place, flags, text());
    } else {
        p.setPen(texts_[pressed ? Pressed : Normal]);
        p.drawText(place, flags, text());
    }
}

void CSkinButton::drawFocusMark(QPainter& p) const {
    // A dotted frame inside the face, in the caption's colour, as keyboard users expect; it
    // scales with the device pixel ratio like the rest of the button.
    QPen pen(texts_[Normal], 1, Qt::DotLine);
    // Cosmetic, so the line width does not change with the painter's transform.
    pen.setCosmetic(true);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel line on pixel centres three pixels inside the edge.
    p.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
    p.restore();
}

void CSkinButton::notifyPressed() {
    // With no policy set nothing is reported.
    if (SkinPolicy* policy = CSkinDialog::policy())
        policy->skinButtonPressed();
}

void CSkinButton::mousePressEvent(QMouseEvent* event) {
    notifyPressed();
    QPushButton::mousePressEvent(event);
}

void CSkinButton::mouseReleaseEvent(QMouseEvent* event) {
    notifyPressed();
    QPushButton::mouseReleaseEvent(event);
}

void CSkinButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a double-click is a click of its own.
    mousePressEvent(event);
}

void CSkinButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        setDefaultColours();
    QPushButton::changeEvent(event);
}

} // namespace corvane

/*
 * A QTabBar painted entirely by hand. Every tab has the one item size, and the tabs sit side by
 * side from x=0 just under a 2-pixel top gap; each can show an image from the image list and a
 * label shortened to fit. itemRect, labelRect and displayRect compute the geometry from itemSize_
 * alone, and paintEvent and drawnLabel both use them. Painting fills the background, outlines a
 * pane under the tab row, then draws the unselected tabs from last to first and the selected tab
 * last, on top.
 */
#include "corvane/skin/CTabCtrlEx.h"

#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CMemDC.h"

#include <QPainter>

namespace corvane {

namespace {

constexpr int kRowTop = 2; // tabs start this far below the control's top
constexpr int kMinimumLeft = 10;
constexpr int kImageAdvance = 19; // an image and its gap before the label

// The selected tab's label is bold; the font is skin font 0.
QFont labelFont(bool selected) {
    QFont f = CGlobal::instance().skinFontOrDefault(0);
    f.setWeight(selected ? QFont::Bold : QFont::Normal);
    return f;
}

} // namespace

// The widget is opaque because paintEvent fills its whole rectangle.
CTabCtrlEx::CTabCtrlEx(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QColor white = CGlobal::instance().SkinColour(1);
    fill_ = white;
    background_ = white;
}

void CTabCtrlEx::setTabColours(const QColor& text, const QColor& border, const QColor& fill,
                               const QColor& background, bool repaint) {
    text_ = text;
    border_ = border;
    fill_ = fill;
    background_ = background;
    if (repaint)
        update();
}

void CTabCtrlEx::applyPageLook() {
    const QColor white(255, 255, 255);
    setTabColours(QColor(51, 51, 51), QColor(206, 206, 206), white, white, true);
}

// Both size hints derive from itemSize_, hence updateGeometry.
void CTabCtrlEx::setItemSize(const QSize& size) {
    itemSize_ = size;
    updateGeometry();
    update();
}

void CTabCtrlEx::setImageList(const QList<QPixmap>& images) {
    images_ = images;
    update();
}

// Out-of-range tabs are ignored. The list grows with -1 (no image), so skipped tabs stay
// imageless.
void CTabCtrlEx::setItemImage(int tab, int image) {
    if (tab < 0 || tab >= count())
        return;
    while (itemImages_.size() <= tab)
        itemImages_.append(-1);
    itemImages_[tab] = image;
    update();
}

int CTabCtrlEx::itemImage(int tab) const {
    return tab >= 0 && tab < itemImages_.size() ? itemImages_[tab] : -1;
}

// The tooltip carries the full text, since the drawn label may be shortened.
int CTabCtrlEx::addItem(const QString& text, int image) {
    const int index = addTab(text);
    setTabToolTip(index, text);
    setItemImage(index, image);
    return index;
}

QSize CTabCtrlEx::tabSizeHint(int) const {
    return itemSize_;
}

// Width is count times the item width plus 10 on each side, counting at least one tab. For
// example, 3 tabs of 100x24 give 320x86.
QSize CTabCtrlEx::sizeHint() const {
    return {std::max(count(), 1) * itemSize_.width() + 2 * kMinimumLeft,
            kRowTop + itemSize_.height() + 60};
}

QSize CTabCtrlEx::minimumSizeHint() const {
    return {itemSize_.width() + 2 * kMinimumLeft, kRowTop + itemSize_.height() + 8};
}

// Computed from the index rather than from QTabBar's layout; for example, tab 2 at width 100
// starts at x=200.
QRect CTabCtrlEx::itemRect(int tab) const {
    if (tab < 0 || tab >= count())
        return {};
    return {tab * itemSize_.width(), kRowTop, itemSize_.width(), itemSize_.height()};
}

// For example, an item height of 24 puts the top at 28; the pane is inset 4 on the left and 5 on
// the right and bottom.
QRect CTabCtrlEx::displayRect() const {
    // Two pixels under the tab row, so the pane's top edge meets the tabs' bottom line.
    const int top = kRowTop + itemSize_.height() + 2;
    return QRect(QPoint(4, top), QPoint(width() - 5, height() - 5));
}

// For example, an unselected tab 0 at 100x24 goes (0,2,100,24) to left 10, to height 19, to
// (13,5,84,16). A selected tab is raised 2 pixels and takes 4 more from the top inset.
QRect CTabCtrlEx::labelRect(int tab) const {
    QRect r = itemRect(tab);
    if (r.isNull() || r.left() < 0)
        return {};
    const bool selected = tab == currentIndex();
    if (r.left() < kMinimumLeft)
        r.setLeft(kMinimumLeft);
    if (selected)
        r.adjust(0, -2, 0, -4);
    else
        r.adjust(0, 0, 0, -5);
    return r.adjusted(3, selected ? 4 : 3, -3, 0);
}

// Returns the text paintEvent draws for the tab, after the same image shift and shortening.
QString CTabCtrlEx::drawnLabel(int tab) const {
    QRect r = labelRect(tab);
    if (r.isNull())
        return {};
    const int image = itemImage(tab);
    if (image >= 0 && image < images_.size())
        r.setLeft(r.left() + kImageAdvance);
    QString text = tabText(tab);
    CGlobal::fitTextToWidth(text, r.width(), labelFont(tab == currentIndex()));
    return text;
}

void CTabCtrlEx::paintEvent(QPaintEvent*) {
    QPainter target(this);
    CMemDC dc(target, rect());
    QPainter& p = dc.painter();
    p.fillRect(rect(), background_);

    // The pane: from 6 pixels above the display area down to its bottom.
    const QRect display = displayRect();
    // For example, with an item height of 24 the pane's top is y=22. Unselected tabs end at y=21,
    // while the selected tab reaches y=22, the pane's top line.
    const QRect pane(QPoint(0, display.top() - 6), QPoint(width() - 1, display.bottom()));
    p.fillRect(pane, fill_);
    // Lines run through pixel centres, a logical pixel wide, so that at any display scale they
    // stay inside what they frame and keep one thickness along their length.
    p.setPen(QPen(border_, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(pane.left(), pane.top(), pane.width(), pane.height() + 1)
                   .adjusted(0.5, 0.5, -0.5, -0.5));

    auto drawTab = [&](int tab) {
        QRect item = itemRect(tab);
        if (item.left() < 0)
            return;
        const bool selected = tab == currentIndex();
        if (item.left() < kMinimumLeft)
            item.setLeft(kMinimumLeft);
        // Right and bottom as exclusive edges, the way the outline is described.
        int left = item.left();
        int top = item.top();
        const int right = item.left() + item.width() - 1;
        int bottom = item.top() + item.height();
        if (selected) {
            top -= 2;
            bottom -= 4;
        } else {
            bottom -= 5;
        }
        // The selected tab's fill runs one row lower and covers the pane's top line under it, so
        // it opens into the pane.
        p.fillRect(
            QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1 + (selected ? 1 : 0))),
            fill_);
        p.setPen(QPen(selected ? CGlobal::darkenColour(border_, 0.5) : border_, 1));
        const QPointF centre(0.5, 0.5);
        // The outline is open at the bottom: up the left side, across 2-pixel clipped corners,
        // then down the right side, which ends one pixel lower.
        const QPointF outline[] = {
            QPointF(left, bottom) + centre,   QPointF(left, top + 2) + centre,
            QPointF(left + 2, top) + centre,  QPointF(right - 2, top) + centre,
            QPointF(right, top + 2) + centre, QPointF(right, bottom + 1) + centre};
        p.drawPolyline(outline, 6);

        QRect label = labelRect(tab);
        const int image = itemImage(tab);
        if (image >= 0 && image < images_.size()) {
            p.drawPixmap(label.left(), label.top(), images_[image]);
            label.setLeft(label.left() + kImageAdvance);
        }
        const QFont font = labelFont(selected);
        QString text = tabText(tab);
        CGlobal::fitTextToWidth(text, label.width(), font);
        p.setFont(font);
        p.setPen(text_);
        p.drawText(QRect(label.left(), label.top(), label.width(), 16),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
    };

    // The selected tab is drawn last so its outline lies over its neighbours' outlines.
    for (int tab = count() - 1; tab >= 0; --tab) {
        if (tab != currentIndex())
            drawTab(tab);
    }
    if (currentIndex() >= 0)
        drawTab(currentIndex());
}

} // namespace corvane

/*
 * Draws group box frames itself as a faintly shaded, rounded panel and passes every other
 * primitive to the proxied style unchanged.
 */
#include "corvane/skin/SkinStyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace corvane {

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The stock look: a faintly shaded panel with a thin rounded border, starting below the
    // title.
    constexpr int kTopGap = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = kTopGap;
    // A widget that is not a group box, or a box with a check box or a title, lowers the frame by
    // a title row, the taller of the check indicator and a text line; for example 3 + max(13, 16)
    // = 19 pixels. An untitled box without a check box keeps only the 3-pixel gap.
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                        option->fontMetrics.height());
    const QRectF frame = QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(0, 0, 0, 40));
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(QColor(0, 0, 0, 6));
    painter->drawRoundedRect(frame, 2, 2);
    painter->restore();
}

} // namespace corvane

#include "halvery/dialogs/HalveryIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace halvery {
namespace ui {

namespace {

QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    // The paper coming out of the top, with printed lines.
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 4, 28, 30));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    for (int y = 10; y <= 22; y += 6)
        p.drawLine(QPointF(22, y), QPointF(42, y));
    // The printer body.
    QPainterPath body;
    body.addRoundedRect(QRectF(6, 26, 52, 30), 6, 6);
    p.setPen(QPen(QColor(20, 50, 90), 2));
    p.setBrush(QColor(40, 110, 180));
    p.drawPath(body);
    // The paper slot and a status light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 35, 60));
    p.drawRoundedRect(QRectF(14, 31, 36, 4), 2, 2);
    p.setBrush(QColor(90, 220, 110));
    p.drawEllipse(QPointF(48, 47), 3.5, 3.5);
    return pixmap;
}

} // namespace

QIcon halveryIcon() {
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 24, 32, 48, 64, 128})
            i.addPixmap(drawIcon(size));
        return i;
    }();
    return icon;
}

} // namespace ui
} // namespace halvery

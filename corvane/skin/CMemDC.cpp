/*
 * Double-buffers drawing: for a target that is not a printer and a box that is not empty, the
 * constructor opens a painter on a transparent pixmap sized for the box at the device pixel ratio,
 * copying the target's font, pen and hints, and the destructor draws it onto the target in one go.
 * Otherwise painter() is the target itself. A CMemDC has to be destroyed while the target painter
 * is still active.
 */
#include "corvane/skin/CMemDC.h"

#include <QPaintDevice>

namespace corvane {

namespace {

bool isPrinter(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device && device->devType() == QInternal::Printer;
}

} // namespace

CMemDC::CMemDC(QPainter& target, const QRect& box)
    : target_(target), box_(box), offScreen_(!isPrinter(target) && !box.isEmpty()) {
    if (!offScreen_)
        return;
    const QPaintDevice* device = target.device();
    // Without a device the pixmap is made at a ratio of 1.
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    bitmap_ = QPixmap(box.size() * ratio);
    bitmap_.setDevicePixelRatio(ratio);
    bitmap_.fill(Qt::transparent);
    memory_.begin(&bitmap_);
    memory_.setFont(target.font());
    memory_.setPen(target.pen());
    memory_.setRenderHints(target.renderHints());
    // Same coordinates as the target: the box's top-left is the pixmap's origin.
    memory_.translate(-box.topLeft());
}

CMemDC::~CMemDC() {
    if (!offScreen_)
        return;
    memory_.end();
    target_.drawPixmap(box_.topLeft(), bitmap_);
}

} // namespace corvane

// Off-screen drawing: everything painted through a CMemDC lands in a pixmap of the target's
// clipping box, which is copied to the target in one piece when the CMemDC goes away.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace corvane {

class CMemDC {
public:
    // `box` is the target's clipping box in its coordinates; drawing uses the same coordinates.
    // A printer target is drawn on directly.
    CMemDC(QPainter& target, const QRect& box);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    QPainter& painter() { return offScreen_ ? memory_ : target_; }
    QPainter* operator->() { return &painter(); }
    bool isOffScreen() const { return offScreen_; }
    QRect box() const { return box_; }

private:
    QPainter& target_;
    QRect box_;
    bool offScreen_;
    QPixmap bitmap_;
    QPainter memory_;
};

} // namespace corvane

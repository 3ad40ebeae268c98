// The widget style of Corvane's windows: the platform's style, except that group box frames are
// drawn here. The stock style reads a PNG picture for every group box frame, and reading it
// without naming its format loads every image plugin of the system to look at it first.
#pragma once

#include <QProxyStyle>

namespace corvane {

class SkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace corvane

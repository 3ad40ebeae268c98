#include "corvane/skin/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace corvane {

namespace {

QRect availableArea(const QWidget& window, const QWidget* over) {
    QScreen* screen = over ? over->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QPoint placeOnScreen(QPoint wanted, QSize size, const QRect& available) {
    if (!available.isValid())
        return wanted;
    // The left and bottom ends give way first: the right end holds the close box, the top
    // the title bar the window is moved by.
    int x = std::max(wanted.x(), available.left());
    x = std::min(x, available.right() + 1 - size.width());
    int y = std::min(wanted.y(), available.bottom() + 1 - size.height());
    y = std::max(y, available.top());
    return {x, y};
}

void placeWindow(QWidget& window, QPoint wanted, const QWidget* over) {
    window.move(placeOnScreen(wanted, window.frameGeometry().size(), availableArea(window, over)));
}

void centreWindow(QWidget& window, const QWidget* over) {
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QRect area = over ? over->frameGeometry() : availableArea(window, over);
    const QSize size = window.frameGeometry().size();
    placeWindow(window, area.center() - QPoint(size.width() / 2, size.height() / 2), over);
}

} // namespace corvane

// Where Corvane's top-level windows go: every pop-up, the notice box and the file choosers are
// placed through here, so that none ends up off the screen.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace corvane {

// The top-left corner for a window frame of `size` wanted at `wanted`, moved just enough that the
// frame lies on `available`. A frame larger than `available` keeps its title bar and its right
// end, where the close box is, on it.
QPoint placeOnScreen(QPoint wanted, QSize size, const QRect& available);

// Moves `window`'s frame to `wanted` (global coordinates), kept on the available area of the
// screen that `over` (or else the window itself) is on.
void placeWindow(QWidget& window, QPoint wanted, const QWidget* over = nullptr);

// Centres `window` over `over` (on the screen's available area when `over` is null), kept on the
// screen. A window not yet shown is given its first size first.
void centreWindow(QWidget& window, const QWidget* over);

} // namespace corvane

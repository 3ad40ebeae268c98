// Watches a window's paint events: how many came and the longest stretch between two of them,
// so a test shows that the window kept painting while slow work ran.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <algorithm>

namespace testsupport {

class PaintCounter : public QObject {
public:
    PaintCounter() { clock_.start(); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const qint64 now = clock_.elapsed();
            if (paints > 0)
                longestGapMs = std::max(longestGapMs, now - lastPaintMs_);
            lastPaintMs_ = now;
            ++paints;
        }
        return false;
    }

    int paints = 0;
    qint64 longestGapMs = 0;

private:
    QElapsedTimer clock_;
    qint64 lastPaintMs_ = 0;
};

} // namespace testsupport

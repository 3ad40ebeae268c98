// Runs the event loop until a condition holds, for widget tests. Unlike Qt's QTRY macros it
// reports to the caller, so a GoogleTest assertion fails when the wait runs out.
#pragma once

#include <QCoreApplication>
#include <QThread>
#include <functional>

namespace testsupport {

// False when `done` still does not hold after a generous bound.
inline bool waitFor(const std::function<bool()>& done, int boundMs = 5000) {
    for (int waited = 0; waited < boundMs; waited += 5) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done())
            return true;
        QThread::msleep(5);
    }
    return done();
}

} // namespace testsupport

#include "corvane/shell/FirstPaintProbe.h"

#include "corvane/shell/CMenuShortCut.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace corvane {

namespace {

// CPU time of the whole process (all threads), less disturbed by a busy machine than the clock.
long long cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long nowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow())
            return false;
        if (!firstSeen_) {
            firstSeen_ = true;
            std::printf("first-window %lld %lld\n", nowNs(), cpuNs());
        }
        if (!mainSeen_ && qobject_cast<CMenuShortCut*>(w)) {
            mainSeen_ = true;
            std::printf("main-window %lld %lld\n", nowNs(), cpuNs());
            std::fflush(stdout);
            // Whatever was started beside the first paint is cancelled on the way out.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool firstSeen_ = false;
    bool mainSeen_ = false;
};

} // namespace

void installFirstPaintProbe(QApplication& app) {
    if (qEnvironmentVariableIsEmpty("CORVANE_FIRST_PAINT_PROBE"))
        return;
    app.installEventFilter(new FirstPaintProbe(&app));
}

} // namespace corvane

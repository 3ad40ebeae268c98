// The reference of bench/startup.sh and bench/xstartup.sh: an empty QDialog that prints the
// wall-clock time of its first paint and ends. With --text it shows one line of text, so the
// start pays for the font database as every window with a text does. With --stay it does not
// end after the paint: a paint event may come before the window can be drawn, and a watcher
// that waits for the picture on the X server ends the program itself.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class BareDialog : public QDialog {
protected:
    void paintEvent(QPaintEvent* event) override {
        QDialog::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        using namespace std::chrono;
        const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const long long cpuNs = static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec;
        std::printf("first-window %lld %lld\nmain-window %lld %lld\n", static_cast<long long>(now),
                    cpuNs, static_cast<long long>(now), cpuNs);
        std::fflush(stdout);
        if (!QApplication::arguments().contains(QStringLiteral("--stay")))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareDialog dialog;
    dialog.resize(738, 495); // the size of Corvane's main window
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("A dialog with one line of text."), &dialog))->move(20, 20);
    dialog.show();
    return QApplication::exec();
}

// corvane-screenshots: draws Corvane's real windows offscreen and saves them as PNG pictures
// for the documentation. Runs in a settings folder of its own, so nothing of the user's is read
// or written.
//
//   corvane-screenshots OUTPUT_FOLDER
#include "corvane/pages/CMsgBox.h"
#include "corvane/shell/CCorvaneApp.h"
#include "corvane/shell/CCorvaneDlg.h"
#include "corvane/shell/CMenuShortCut.h"
#include "corvane/skin/CGlobal.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

void settle(int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

bool save(QWidget* window, const QString& path) {
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "corvane-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    QTemporaryDir lock;
    corvane::CCorvaneApp corvane(lock.path());
    if (!corvane.InitInstance())
        return 1;
    corvane::CCorvaneDlg& hub = *corvane.hub();
    hub.show();
    settle(300);
    corvane::CMenuShortCut* main = hub.mainWindow();
    if (!main)
        return 1;
    main->move(0, 0);
    hub.connectPage()->setAddress(0xC0A8010Au); // 192.168.1.10
    hub.connectPage()->setControlText(corvane::CConnect::IdUserId, QStringLiteral("admin"));
    hub.connectPage()->setControlText(corvane::CConnect::IdPassword, QStringLiteral("secret"));
    QMetaObject::invokeMethod(hub.connectPage()->control(corvane::CConnect::IdWlanRadio), "click");
    settle(100);
    bool ok = save(main, QDir(out).filePath(QStringLiteral("corvane-connect.png")));

    hub.showNotice(QString::fromLatin1(corvane::CConnect::kSucceeded));
    settle(100);
    ok = save(hub.noticeBox(), QDir(out).filePath(QStringLiteral("corvane-notice.png"))) && ok;
    return ok ? 0 : 1;
}

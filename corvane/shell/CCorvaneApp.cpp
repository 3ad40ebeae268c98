#include "corvane/shell/CCorvaneApp.h"

#include "corvane/shell/CCorvaneDlg.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/SkinStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>

namespace corvane {

CCorvaneApp::CCorvaneApp(const QString& lockFolder) : instance_(lockFolder) {
    alert = [](const QString& text) {
        QMessageBox::warning(nullptr, QStringLiteral("Corvane"), text, QMessageBox::Ok);
    };
}

CCorvaneApp::~CCorvaneApp() = default;

bool CCorvaneApp::InitInstance() {
    if (!instance_.acquire()) {
        alert(QString::fromLatin1(kAlreadyRunning));
        return false;
    }
    CGlobal& skin = CGlobal::instance();
    skin.loadSkinBitmaps();
    skin.loadSkinIcons();
    skin.setStandardColours();
    QApplication::setStyle(new SkinStyle(QApplication::style()->name()));
    // Every window's text in the skin's dialog font (Arial 9 points).
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    hub_ = std::make_unique<CCorvaneDlg>();
    skin.createStandardFonts();
    return true;
}

int CCorvaneApp::run() {
    if (!InitInstance())
        return 1;
    // The hub hides itself once the main window is up, so the application's own loop runs it;
    // the program ends when the loop is told to quit. Destroying the hub saves the settings.
    QApplication::setQuitOnLastWindowClosed(false);
    hub_->show();
    const int code = QApplication::exec();
    hub_.reset();
    return code;
}

} // namespace corvane

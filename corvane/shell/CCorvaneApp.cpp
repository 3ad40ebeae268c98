#include "corvane/shell/CCorvaneApp.h"

#include "corvane/shell/CCorvaneDlg.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/SkinStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStyle>
#include <cstdio>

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
    loadSkin();
    CGlobal& skin = CGlobal::instance();
    skin.setStandardColours();
    QApplication::setStyle(new SkinStyle(QApplication::style()->name()));
    // Every window's text in the skin's dialog font (Arial 9 points).
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    hub_ = std::make_unique<CCorvaneDlg>();
    skin.createStandardFonts();
    return true;
}

namespace {
// Every icon slot has a file but the last.
constexpr int kSkinIconFiles = CGlobal::kIconSlots - 1;
} // namespace

bool CCorvaneApp::SkinLoad::complete() const {
    return pictures == CGlobal::kBitmapCount && icons == kSkinIconFiles;
}

CCorvaneApp::SkinLoad CCorvaneApp::loadSkin() {
    CGlobal& skin = CGlobal::instance();
    SkinLoad load;
    load.folder = CGlobal::defaultSkinFolder();
    load.pictures = skin.loadSkinBitmaps(load.folder);
    load.icons = skin.loadSkinIcons(load.folder);
    return load;
}

int CCorvaneApp::checkResources() {
    const SkinLoad load = loadSkin();
    std::printf("skin: %s\nskin pictures: %d of %d\nskin icons: %d of %d\n",
                QFile::encodeName(QDir::toNativeSeparators(load.folder)).constData(), load.pictures,
                CGlobal::kBitmapCount, load.icons, kSkinIconFiles);
    if (load.complete())
        return 0;
    std::fprintf(stderr, "corvane: the skin is missing or incomplete\n");
    return 1;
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

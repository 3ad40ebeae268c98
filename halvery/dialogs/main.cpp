// Halvery: picks its language pack, then shows the main dialog until the user leaves.
#include "ProjectVersion.h"
#include "dialog/CommandLine.h"
#include "halvery/dialogs/HalveryDlg.h"
#include "halvery/dialogs/HalveryIcon.h"
#include "halvery/dialogs/Language.h"

#include <QApplication>

int main(int argc, char** argv) {
    const dlg::ProgramInfo info{
        "halvery", kProjectVersion,
        QStringLiteral("Halvery configures a mobile receipt or label printer over a serial port, "
                       "USB or the network."),
        QStringLiteral("the language packs")};
    // When answerOnTerminal yields a code, main returns it before any QApplication or window is
    // built.
    if (const auto code = dlg::answerOnTerminal(argc, argv, info))
        return *code;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantori"));
    QApplication::setApplicationName(QStringLiteral("Halvery"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProjectVersion));
    std::optional<int> exitNow;
    // The language pack check takes precedence. A value left in exitNow ends the program only when
    // no check was wanted.
    if (dlg::wantsResourceCheck(info, exitNow))
        return halvery::ui::checkLanguagePacks();
    if (exitNow)
        return *exitNow;
    QApplication::setWindowIcon(halvery::ui::halveryIcon());
    // Installed before the dialog is constructed, so the dialog is built with the chosen language
    // in place.
    halvery::ui::installLanguage();
    halvery::ui::CHalveryDlg dialog;
    dialog.exec();
    // The result of exec is ignored: the program exits with 0 however the dialog closes.
    return 0;
}

// Halvery: picks its language pack, then shows the main dialog until the user leaves.
#include "halvery/dialogs/HalveryDlg.h"
#include "halvery/dialogs/HalveryIcon.h"
#include "halvery/dialogs/Language.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantori"));
    QApplication::setApplicationName(QStringLiteral("Halvery"));
    QApplication::setWindowIcon(halvery::ui::halveryIcon());
    halvery::ui::installLanguage();
    halvery::ui::CHalveryDlg dialog;
    dialog.exec();
    return 0;
}

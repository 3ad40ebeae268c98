#include "corvane/shell/CCorvaneApp.h"
#include "corvane/shell/FirstPaintProbe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantori"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    corvane::installFirstPaintProbe(app);
    corvane::CCorvaneApp corvane;
    return corvane.run();
}

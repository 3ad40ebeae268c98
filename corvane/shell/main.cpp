#include "corvane/shell/CCorvaneApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantori"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    corvane::CCorvaneApp corvane;
    return corvane.run();
}

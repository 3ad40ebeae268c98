/*
 * Starts Corvane: requests that need no window are answered before any GUI exists, then the
 * QApplication is created, given the names that settings and paths derive from, and control passes
 * to CCorvaneApp.
 */
#include "corvane/shell/CCorvaneApp.h"
#include "corvane/shell/FirstPaintProbe.h"
#include "dialog/CommandLine.h"

#include <ProjectVersion.h>
#include <QApplication>

int main(int argc, char* argv[]) {
    const dlg::ProgramInfo info{
        "corvane", kProjectVersion,
        QStringLiteral("Corvane configures the WLAN module of a mobile printer over the network "
                       "or a serial port."),
        QStringLiteral("the skin (the windows' pictures)")};
    if (const auto code = dlg::answerOnTerminal(argc, argv, info))
        return *code;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantori"));
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProjectVersion));
    std::optional<int> exitNow;
    if (dlg::wantsResourceCheck(info, exitNow))
        return corvane::CCorvaneApp::checkResources();
    if (exitNow)
        return *exitNow;
    // Installed before the app object is made, so the probe sees the very first paint.
    corvane::installFirstPaintProbe(app);
    corvane::CCorvaneApp corvane;
    return corvane.run();
}

// halvery-screenshots OUTDIR: draws Halvery's windows offscreen and saves them as the README's
// pictures (the main dialog in English, German, Japanese and Russian, the memory switch dialog,
// the NV image manager in German and Japanese, and one photograph in it as Logo and as Photo).
#include "halvery/commands/NvImageStore.h"
#include "halvery/commands/PrinterContext.h"
#include "halvery/dialogs/CNvImageDlg.h"
#include "halvery/dialogs/HalveryDlg.h"
#include "halvery/dialogs/Language.h"
#include "halvery/dialogs/MemorySwitchDlg.h"
#include "halvery/dialogs/StatusProgressDlg.h"
#include "tests/support/SyntheticPhoto.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <string_view>

namespace {

// Shows the window and runs pending events, so layout and painting are done before the grab. It
// then saves the picture, prints "wrote" or "FAILED" with the path, hides the window and returns
// whether the save worked.
bool save(QWidget& window, const QString& path) {
    window.show();
    QApplication::processEvents();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    window.hide();
    return ok;
}

bool mainDialog(const QString& path) {
    halvery::ui::CHalveryDlg dialog;
    return save(dialog, path);
}

bool nvManager(const QString& path) {
    // The store's context must point at the PrinterContext before the manager is built; both live
    // only for this call.
    halvery::PrinterContext context;
    halvery::NvImageStore store;
    store.context = &context;
    halvery::CNvImageDlg manager(context, store);
    return save(manager, path);
}

// The manager with one photograph selected and shown as printed by this conversion.
bool nvConversion(const QString& path, const QString& picture, const QString& conversion) {
    {
        // The QSettings object is destroyed at the closing brace, which writes its values back
        // before the dialog below reads the same settings.
        QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        // The stored image entry is the picture's path followed by ",000".
        s.setValue(QStringLiteral("NV/image001"), picture + QStringLiteral(",000"));
        s.setValue(QStringLiteral("NV/conversion001"), conversion);
        s.setValue(QStringLiteral("NV/PreviewAsPrinted"), true);
    }
    halvery::PrinterContext context;
    halvery::NvImageStore store;
    store.context = &context;
    halvery::CNvImageDlg manager(context, store);
    // Selecting the first row puts the one stored picture in the preview before the grab.
    manager.control<QTableWidget>(halvery::CNvImageDlg::kImageListId)->selectRow(0);
    const bool ok = save(manager, path);
    // The list is for this picture only.
    QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery")).remove(QStringLiteral("NV"));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Exactly one argument, the output folder, is required; otherwise usage is printed and the
    // exit code is 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvery-screenshots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Settings of the pictures' own, never the user's: TCP to a printer on the local network.
    QTemporaryDir settingsDir;
    // Both formats point at a temporary folder, which is removed when settingsDir goes out of
    // scope at the end of main, so the user's own settings are neither read nor changed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    {
        QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        s.setValue(QStringLiteral("uPortType"), 2);
        // The "NET" prefix makes portKindForName pick TCP for this port name.
        s.setValue(QStringLiteral("uPort"), QStringLiteral("NET192.168.0.50"));
        s.setValue(QStringLiteral("uBaudrate"), 9100);
    }
    // ok accumulates with each call placed before "&& ok", so every later picture is still
    // attempted after a failure.
    bool ok = mainDialog(out.filePath(QStringLiteral("halvery-main.png")));

    // A made-up photograph, so that no picture file is needed.
    const QString photo = settingsDir.filePath(QStringLiteral("photo.bmp"));
    // A 384 by 256 synthetic picture is written as BMP into the temporary folder.
    if (!halvery::test::syntheticPhoto(384, 256).save(photo, "BMP")) {
        std::fprintf(stderr, "halvery-screenshots: cannot write %s\n", qPrintable(photo));
        ok = false;
    } else {
        // The same photograph is shown twice, once per conversion name; each call writes its own
        // NV entries and removes them afterward.
        ok = nvConversion(out.filePath(QStringLiteral("halvery-nv-logo.png")), photo,
                          QStringLiteral("Logo")) &&
             ok;
        ok = nvConversion(out.filePath(QStringLiteral("halvery-nv-photo.png")), photo,
                          QStringLiteral("Photo")) &&
             ok;
    }

    // Fixed sample values for the memory switch picture.
    halvery::MemorySwitchSet set;
    set.density = 4;
    set.codePage = 0;
    set.btName = "TQX-K600";
    set.btPin = "7386";
    set.btMode = 1;
    set.btSecurity = 1;
    set.blackMark = halvery::blackMarkPair('0', '1');
    set.powerOffTime = 30;
    set.powerSaveTime = 100;
    halvery::ui::PrinterFacts facts;
    facts.modelClass = halvery::ModelClass::K600;
    facts.version = 101050;
    facts.msrMode = '9';
    facts.modelText = QStringLiteral("TQX-K600");
    facts.versionText = QStringLiteral("V01.05");
    facts.languageText = QStringLiteral("_PC437");
    {
        // Scoped so the dialog is destroyed before the language loop starts.
        halvery::ui::CMemorySwitchDlg switches(set, facts);
        ok = save(switches, out.filePath(QStringLiteral("halvery-switches.png"))) && ok;
    }

    for (const auto& [pack, suffix] :
         {std::pair{"German", "de"}, std::pair{"Japanese", "ja"}, std::pair{"Russian", "ru"}}) {
        // Each pack is installed, used for its pictures and removed, so only one translator is
        // active at a time. A missing pack marks failure and the loop moves on to the next one.
        QTranslator translator;
        if (!halvery::ui::loadLanguagePack(translator, QString::fromLatin1(pack))) {
            std::fprintf(stderr, "halvery-screenshots: no %s.qm in %s\n", pack,
                         qPrintable(halvery::ui::languageFolder()));
            ok = false;
            continue;
        }
        QCoreApplication::installTranslator(&translator);
        ok = mainDialog(out.filePath(
                 QStringLiteral("halvery-main-%1.png").arg(QString::fromLatin1(suffix)))) &&
             ok;
        // For Russian only the main dialog is drawn.
        if (std::string_view(suffix) != "ru")
            ok = nvManager(out.filePath(
                     QStringLiteral("halvery-nv-%1.png").arg(QString::fromLatin1(suffix)))) &&
                 ok;
        // Removed before the translator goes out of scope at the end of this iteration.
        QCoreApplication::removeTranslator(&translator);
    }
    // Exit code 0 only when every picture was written, otherwise 1.
    return ok ? 0 : 1;
}

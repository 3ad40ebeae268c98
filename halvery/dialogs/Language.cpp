/*
 * Picks, locates and installs the translation for the program's windows. The pack name comes from
 * HALVERY_LANG when it is set, otherwise from the system locale. languageFolder() finds the .qm
 * files, and installLanguage() installs the pack, plus Qt's own translation of its buttons, on the
 * application. checkLanguagePacks() reports on every known pack and on the chosen one, and returns
 * 0 only when every pack loads with content and the chosen one was installed.
 */
#include "halvery/dialogs/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace halvery {
namespace ui {

QStringList languagePackNames() {
    return {QStringLiteral("SimplifiedChinese"),
            QStringLiteral("TraditionalChinese"),
            QStringLiteral("German"),
            QStringLiteral("Spanish"),
            QStringLiteral("French"),
            QStringLiteral("Hungarian"),
            QStringLiteral("Italian"),
            QStringLiteral("Japanese"),
            QStringLiteral("Korean"),
            QStringLiteral("Polish"),
            QStringLiteral("Russian")};
}

QString languagePackForLocale(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
        // A Chinese locale in any other territory gets no pack, so its windows stay in the
        // built-in English.
        switch (locale.territory()) {
        case QLocale::China:
        case QLocale::Singapore:
            return QStringLiteral("SimplifiedChinese");
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macau:
            return QStringLiteral("TraditionalChinese");
        default:
            return {};
        }
    case QLocale::German:
        return QStringLiteral("German");
    case QLocale::Spanish:
        return QStringLiteral("Spanish");
    case QLocale::French:
        return QStringLiteral("French");
    case QLocale::Hungarian:
        return QStringLiteral("Hungarian");
    case QLocale::Italian:
        return QStringLiteral("Italian");
    case QLocale::Japanese:
        return QStringLiteral("Japanese");
    case QLocale::Korean:
        return QStringLiteral("Korean");
    case QLocale::Polish:
        return QStringLiteral("Polish");
    case QLocale::Russian:
        return QStringLiteral("Russian");
    // Languages without a pack, English among them, give an empty name, which stands for the
    // built-in English.
    default:
        return {};
    }
}

QString chosenLanguagePack() {
    const QString forced = qEnvironmentVariable("HALVERY_LANG");
    // The variable is matched without regard to case, so "german" gives "German". An unknown name
    // gives English, and the system locale is not consulted at all.
    if (!forced.isEmpty()) {
        for (const QString& name : languagePackNames())
            if (name.compare(forced, Qt::CaseInsensitive) == 0)
                return name;
        return {};
    }
    return languagePackForLocale(QLocale::system());
}

QString languageFolder() {
    const QString bin = QCoreApplication::applicationDirPath();
    const QString beside = QDir(bin).filePath(QStringLiteral("lang"));
    // The "lang" folder beside the binary wins over the installed share folder. When neither
    // exists the path beside the binary is still returned, so loading fails there and the check
    // prints that path.
    if (QDir(beside).exists())
        return beside;
    const QString installed =
        QDir::cleanPath(bin + QStringLiteral("/../share/halvery/translations"));
    if (QDir(installed).exists())
        return installed;
    return beside;
}

bool loadLanguagePack(QTranslator& translator, const QString& pack, const QString& folder) {
    if (pack.isEmpty())
        return false;
    // Looks for the pack's file in the folder, for example German.qm.
    return translator.load(pack, folder, QString(), QStringLiteral(".qm"));
}

namespace {

// Qt's translation of its own buttons (Yes, No, Cancel in message boxes) for the pack.
QString qtLocaleForPack(const QString& pack) {
    static const QHash<QString, QString> names{
        {QStringLiteral("SimplifiedChinese"), QStringLiteral("zh_CN")},
        {QStringLiteral("TraditionalChinese"), QStringLiteral("zh_TW")},
        {QStringLiteral("German"), QStringLiteral("de")},
        {QStringLiteral("Spanish"), QStringLiteral("es")},
        {QStringLiteral("French"), QStringLiteral("fr")},
        {QStringLiteral("Hungarian"), QStringLiteral("hu")},
        {QStringLiteral("Italian"), QStringLiteral("it")},
        {QStringLiteral("Japanese"), QStringLiteral("ja")},
        {QStringLiteral("Korean"), QStringLiteral("ko")},
        {QStringLiteral("Polish"), QStringLiteral("pl")},
        {QStringLiteral("Russian"), QStringLiteral("ru")},
    };
    return names.value(pack);
}

} // namespace

QString installLanguage() {
    const QString pack = chosenLanguagePack();
    if (pack.isEmpty())
        return {};
    // Parented to the application, it lives until exit once installed; a translator that failed to
    // load is deleted instead.
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!loadLanguagePack(*own, pack)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(QCoreApplication::instance());
    // For German this loads "qtbase_de" from Qt's translations path. If it fails, the pack stays
    // installed and only Qt's own buttons stay in English.
    if (qt->load(QStringLiteral("qtbase_") + qtLocaleForPack(pack),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return pack;
}

int checkLanguagePacks() {
    const QString folder = languageFolder();
    const QStringList packs = languagePackNames();
    QStringList missing;
    for (const QString& pack : packs) {
        // A fresh local translator for each pack is destroyed at the end of the loop, so checking
        // installs nothing.
        QTranslator translator;
        // A file that loads but holds nothing would leave the windows in English.
        if (!loadLanguagePack(translator, pack, folder) || translator.isEmpty())
            missing << pack;
    }
    // With one pack missing out of eleven this prints "language packs: 10 of 11".
    std::printf("languages: %s\nlanguage packs: %lld of %lld\n",
                QFile::encodeName(QDir::toNativeSeparators(folder)).constData(),
                static_cast<long long>(packs.size() - missing.size()),
                static_cast<long long>(packs.size()));
    const QString chosen = chosenLanguagePack();
    // installLanguage() really installs the pack, so the process runs translated after the check.
    const QString installed = installLanguage();
    if (chosen.isEmpty())
        std::printf("language: English (built in)\n");
    else
        std::printf("language: %s (%s)\n", chosen.toLatin1().constData(),
                    installed == chosen ? "loaded" : "not found");
    for (const QString& pack : missing)
        std::fprintf(stderr, "halvery: language pack %s is missing from %s\n",
                     pack.toLatin1().constData(), QFile::encodeName(folder).constData());
    // An empty choice matches the empty name installLanguage() returns, so English with all packs
    // present gives 0. A missing pack gives 1, and so does a chosen pack that failed to load.
    return missing.isEmpty() && installed == chosen ? 0 : 1;
}

} // namespace ui
} // namespace halvery

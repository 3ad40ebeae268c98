// Choosing and loading Halvery's language pack: a Qt translation file (German.qm, ...) in lang/
// beside the program (the build tree) or in share/halvery/translations (installed), picked by
// the system language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace halvery {
namespace ui {

// The base names of the eleven language packs.
QStringList languagePackNames();

// The pack for a system locale: Chinese by territory (mainland and Singapore simplified; Taiwan,
// Hong Kong and Macau traditional; other Chinese none), the others by language. Empty: English.
QString languagePackForLocale(const QLocale& locale);

// The pack to use now: HALVERY_LANG when set ("German", or "English" for none), otherwise the
// system locale's.
QString chosenLanguagePack();

// The folder the packs live in: lang/ beside the program when it is there, otherwise
// ../share/halvery/translations from the program's folder.
QString languageFolder();

// Loads `pack` from `folder` into `translator`. False when there is no such file.
bool loadLanguagePack(QTranslator& translator, const QString& pack,
                      const QString& folder = languageFolder());

// Installs the chosen pack (and Qt's own translations of its standard buttons when present) in
// the application. Returns the pack's name, or empty for English.
QString installLanguage();

// --check-resources: loads every pack from languageFolder(), then the chosen one as
// installLanguage() does, and prints where they came from on stdout. 0 when every pack (and the
// chosen one) loaded, 1 otherwise.
int checkLanguagePacks();

} // namespace ui
} // namespace halvery

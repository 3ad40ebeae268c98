// Points QSettings at a temporary folder for the life of the object, so that tests never read
// or write the user's real settings.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace testsupport {

class SettingsSandbox {
public:
    SettingsSandbox() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery")).clear();
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace testsupport

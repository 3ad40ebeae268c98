/*
 * Reads and writes the connection settings in a native, user-scope QSettings store. Only the one
 * connect section is accepted, and reads can be truncated to a length. Addresses are stored as
 * signed decimal text and read back from signed or unsigned forms.
 */
#include "corvane/shell/ConnectSettings.h"

#include <QSettings>

namespace corvane {

namespace {
bool sectionAllowed(const QString& section) {
    return section == QLatin1String(kConnectSection);
}
} // namespace

ConnectSettings::ConnectSettings()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Vantori"),
                                            QStringLiteral("WLAN Printer"))) {}

ConnectSettings::~ConnectSettings() = default;

std::optional<QString> ConnectSettings::readSetting(const QString& section, const QString& name,
                                                    int maxChars) const {
    // Returns nullopt for any other section or an access error. A missing key gives an empty
    // string.
    if (!sectionAllowed(section) || settings_->status() == QSettings::AccessError)
        return std::nullopt;
    const QVariant value = settings_->value(section + QLatin1Char('/') + name);
    QString text = value.isValid() ? value.toString() : QString();
    // A negative maxChars means no limit. Example: maxChars 3 turns "abcdef" into "abc".
    if (maxChars >= 0 && text.size() > maxChars)
        text.truncate(maxChars);
    return text;
}

bool ConnectSettings::writeSetting(const QString& section, const QString& name,
                                   const QString& text) {
    // False for any other section or a read-only store. QSettings may write the value only on
    // sync().
    if (!sectionAllowed(section) || !settings_->isWritable())
        return false;
    settings_->setValue(section + QLatin1Char('/') + name, text);
    return true;
}

void ConnectSettings::sync() {
    settings_->sync();
}

QString ConnectSettings::fileName() const {
    return settings_->fileName();
}

QString addressToSettingText(std::uint32_t address) {
    // Stored as signed 32-bit text, so 4294967295 is written as "-1".
    return QString::number(static_cast<std::int32_t>(address));
}

std::uint32_t addressFromSettingText(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Accepts the range from INT32_MIN to UINT32_MAX, so "-1" and "4294967295" both give
    // 4294967295. Text that does not parse, or any value outside that range, gives 0.
    if (!ok || value < INT32_MIN || value > UINT32_MAX)
        return 0;
    return static_cast<std::uint32_t>(value);
}

} // namespace corvane

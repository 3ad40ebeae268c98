// Corvane's persisted connection settings: QSettings "Vantori" / "WLAN Printer", one section.
#pragma once

#include "corvane/pages/SettingNames.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace corvane {

// Plain values are cut to this many characters when read back.
inline constexpr int kSettingValueChars = 32;
// The protected password is much longer than its plain form; it is read whole up to this bound.
inline constexpr int kProtectedValueChars = 1024;

class ConnectSettings {
public:
    ConnectSettings();
    ~ConnectSettings();
    ConnectSettings(const ConnectSettings&) = delete;
    ConnectSettings& operator=(const ConnectSettings&) = delete;

    // The text of one value; nullopt when the section is refused or the store cannot be used.
    // A missing value is an empty text and still counts as found.
    std::optional<QString> readSetting(const QString& section, const QString& name,
                                       int maxChars = kSettingValueChars) const;
    // False when the section is refused or the store cannot be written.
    bool writeSetting(const QString& section, const QString& name, const QString& text);

    // Flushes pending writes to the file (QSettings also does this on destruction).
    void sync();
    QString fileName() const;

private:
    std::unique_ptr<QSettings> settings_;
};

// The module address as the signed 32-bit decimal the store keeps (192.168.0.1 -> -1062731775).
QString addressToSettingText(std::uint32_t address);
// The reverse; a text that is no number reads as 0.0.0.0. The unsigned form is accepted too.
std::uint32_t addressFromSettingText(const QString& text);

} // namespace corvane

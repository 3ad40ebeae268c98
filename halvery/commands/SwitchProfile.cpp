/*
 * Converts between SwitchValues and named fields in text or JSON form, using one table of integer
 * fields with their ranges plus the black mark pair, the six track codes and the Bluetooth PIN and
 * name. setSwitchField is the single check that every input path goes through. applySwitchProfile
 * turns each JSON value into text and passes it there, working on a copy so that a refused field
 * leaves the caller's values untouched. readSwitchProfile adds only the file reading and the path
 * in its messages. switchFieldTexts and switchProfileJson go the other way and produce the names
 * that setSwitchField accepts.
 */
#include "halvery/commands/SwitchProfile.h"

#include "dialog/io/UserFile.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace halvery {

namespace {

// One integer field as a profile names it, with the values it accepts.
struct IntField {
    const char* name;
    // Pointer to the SwitchValues member that is read and written through values.*member.
    std::int32_t SwitchValues::*member;
    // Inclusive bounds, checked by setSwitchField before anything is stored.
    int low;
    int high;
};

// The order here is the order of switchFieldTexts and of the integer part of the exported object.
// A name added here is accepted by setSwitchField, exported, and read as a number on import with
// no other change.
const IntField kIntFields[] = {
    {"density", &SwitchValues::density, 0, 7},
    {"speed", &SwitchValues::speed, 0, 1},
    {"doubleByte", &SwitchValues::doubleByte, 0, 1},
    {"codePage", &SwitchValues::codePage, 0, 63},
    {"qrCode", &SwitchValues::qrCode, 0, 1},
    {"maxiCode", &SwitchValues::maxiCode, 0, 1},
    {"dataMatrix", &SwitchValues::dataMatrix, 0, 1},
    {"pdf417", &SwitchValues::pdf417, 0, 1},
    {"powerOffTime", &SwitchValues::powerOffTime, 0, 127},
    {"powerSaveTime", &SwitchValues::powerSaveTime, 0, 255},
    {"msrTrigger", &SwitchValues::msrTrigger, 0, 15},
    {"sentinelMode", &SwitchValues::sentinelMode, 0, 2},
    {"service", &SwitchValues::service, 0, 1},
    {"beepLowBattery", &SwitchValues::beepLowBattery, 0, 1},
    {"beepPaper", &SwitchValues::beepPaper, 0, 1},
    {"fontType", &SwitchValues::fontType, 0, 3},
    {"serialBaud", &SwitchValues::serialBaud, 1200, 115200},
    {"serialParity", &SwitchValues::serialParity, 0, 2},
    {"serialFlow", &SwitchValues::serialFlow, 0, 1},
    {"serialDataBits", &SwitchValues::serialDataBits, 7, 8},
    {"rfInterface", &SwitchValues::rfInterface, 0, 2},
    {"btSecurity", &SwitchValues::btSecurity, 0, 1},
    {"btMode", &SwitchValues::btMode, 0, 2},
};

// What `switches read --json` adds about the printer itself.
const char* const kIdentificationFields[] = {
    "model-class", "model-text", "version-text", "version", "family", "language-text", "msr-mode"};

// Returns the string member for a text field name, or null, and sets limit to that field's maximum
// length: 10 for track codes, 12 for the PIN and 30 for the name. limit is reset before each
// group's tests, so on null it holds the name limit and means nothing.
std::string* textField(SwitchValues& values, const std::string& name, std::size_t& limit) {
    limit = kTrackCodeMax;
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        if (name == "trackStart" + std::to_string(t))
            return &values.trackStart[i];
        if (name == "trackEnd" + std::to_string(t))
            return &values.trackEnd[i];
    }
    limit = kBtPinMax;
    if (name == "btPin")
        return &values.btPin;
    limit = kBtNameMax;
    if (name == "btName")
        return &values.btName;
    return nullptr;
}

// Parses a whole decimal integer. strtol must consume every character, so "12a" and "" are
// refused, while a leading sign or leading spaces pass. Text beyond the range of long is clamped
// by strtol to LONG_MIN or LONG_MAX and then fails the field's range.
std::optional<long> number(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0')
        return std::nullopt;
    return value;
}

bool isIntField(const std::string& name) {
    for (const IntField& f : kIntFields)
        if (name == f.name)
            return true;
    return false;
}

// The two characters as text; a pair never set (0x00 bytes) reads as empty up to its first.
std::string blackMarkText(std::uint16_t pair) {
    // A pair of two 0x00 bytes gives an empty string after the strlen cut; 0x3130 (c7 '0', c8 '1')
    // gives "01".
    std::string text{static_cast<char>(pair & 0xFF), static_cast<char>(pair >> 8)};
    text.resize(std::strlen(text.c_str()));
    return text;
}

} // namespace

// Tries the integer table first, then blackMark, then the text fields. Nothing is stored until the
// value has passed, so every refusal leaves values as it was.
std::string setSwitchField(SwitchValues& values, const std::string& name,
                           const std::string& value) {
    for (const IntField& f : kIntFields) {
        if (name != f.name)
            continue;
        const auto n = number(value);
        if (!n || *n < f.low || *n > f.high)
            return name + ": " + std::to_string(f.low) + " to " + std::to_string(f.high);
        // Beyond the range check, the number must come back from serialBaudText as exactly the
        // given text. Any number or spelling for which serialBaudText gives other text is refused.
        if (name == "serialBaud" && serialBaudText(static_cast<std::int32_t>(*n)) != value)
            return "serialBaud: 1200, 4800, 9600, 19200, 38400, 57600 or 115200";
        values.*f.member = static_cast<std::int32_t>(*n);
        return {};
    }
    if (name == "blackMark") {
        // Empty is how a printer that reports no sensor choice reads (it is written as "00").
        if (value.empty()) {
            values.blackMark = 0;
            return {};
        }
        // Needs exactly two characters that make a pair blackMarkValid accepts; for example "01"
        // becomes blackMarkPair('0','1') = 0x3130.
        if (value.size() != 2 || !blackMarkValid(blackMarkPair(value[0], value[1])))
            return "blackMark: 00 (none), 01 (front) or 10 (rear)";
        values.blackMark = blackMarkPair(value[0], value[1]);
        return {};
    }
    std::size_t limit = 0;
    if (std::string* text = textField(values, name, limit)) {
        // Compares the length in bytes against the limit from textField, so a 13-character btPin
        // is refused against the limit of 12.
        if (value.size() > limit)
            return name + ": at most " + std::to_string(limit) + " characters";
        *text = value;
        return {};
    }
    return "unknown field " + name;
}

// Lists the integers in table order, then blackMark, then trackStart1 and trackEnd1 through track
// 3, then btPin and btName. These are the names setSwitchField takes, so each pair can be fed back
// unchanged.
std::vector<std::pair<std::string, std::string>> switchFieldTexts(const SwitchValues& values) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const IntField& f : kIntFields)
        all.emplace_back(f.name, std::to_string(values.*f.member));
    all.emplace_back("blackMark", blackMarkText(values.blackMark));
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        all.emplace_back("trackStart" + std::to_string(t), values.trackStart[i]);
        all.emplace_back("trackEnd" + std::to_string(t), values.trackEnd[i]);
    }
    all.emplace_back("btPin", values.btPin);
    all.emplace_back("btName", values.btName);
    return all;
}

QJsonObject switchProfileJson(const SwitchValues& values) {
    QJsonObject profile;
    for (const IntField& f : kIntFields)
        profile.insert(QString::fromLatin1(f.name), values.*f.member);
    // The non-integer fields come from switchFieldTexts, so their names and blackMark's text match
    // the list form. fromLatin1 maps each byte to one character, the inverse of the Latin-1 check
    // on import.
    for (const auto& [name, text] : switchFieldTexts(values))
        if (!isIntField(name))
            profile.insert(QString::fromStdString(name),
                           QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    return profile;
}

std::string switchProfileText(const QJsonObject& profile) {
    return QJsonDocument(profile).toJson(QJsonDocument::Indented).toStdString();
}

SwitchProfileRead readSwitchProfile(const std::string& path, SwitchValues& values) {
    SwitchProfileRead result;
    // The read is capped at kSwitchProfileMaxBytes. Any error other than too large or unreadable
    // is reported as "cannot open".
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kSwitchProfileMaxBytes);
    if (!file) {
        switch (file.status.error) {
        case dialog::io::FileError::TooLarge:
            result.detail = path + " is too large (more than 64 KiB)";
            break;
        case dialog::io::FileError::Unreadable:
            result.detail = "cannot read " + path + ": " + std::strerror(file.status.errnum);
            break;
        default:
            result.detail = "cannot open " + path;
            break;
        }
        return result;
    }
    result = applySwitchProfile(file.bytes, values);
    // Only the not-a-JSON-object case comes back as FileRefused, and its detail starts with "is",
    // so the path in front makes a sentence. Value refusals name the field instead.
    if (result.status == SwitchProfileRead::Status::FileRefused)
        result.detail = path + " " + result.detail;
    return result;
}

SwitchProfileRead applySwitchProfile(const std::string& bytes, SwitchValues& values) {
    SwitchProfileRead result;
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject()) {
        result.detail = "is not a JSON object";
        return result;
    }
    // From here on every early return is a value refusal; the status stays FileRefused only for
    // the parse failure above.
    result.status = SwitchProfileRead::Status::ValueRefused;
    // All fields land on a copy, which replaces values only after the last field has passed.
    SwitchValues changed = values;
    const QJsonObject profile = parsed.object();
    for (auto it = profile.begin(); it != profile.end(); ++it) {
        const std::string name = it.key().toStdString();
        if (std::find(std::begin(kIdentificationFields), std::end(kIdentificationFields), name) !=
            std::end(kIdentificationFields))
            continue;
        // Set before the checks so that a refusal below reports this field; it is cleared on
        // success.
        result.field = name;
        std::string text;
        if (isIntField(name)) {
            // A non-number yields NaN and fails isDouble. 7.0 passes as "7", while 2.5 fails the
            // trunc test. The 1e9 bound keeps the cast to long in range before setSwitchField
            // checks the field's own limits.
            const double n = it.value().toDouble(std::nan(""));
            if (!it.value().isDouble() || std::trunc(n) != n || std::fabs(n) > 1e9) {
                result.detail = name + ": a whole number";
                return result;
            }
            text = std::to_string(static_cast<long>(n));
        } else {
            std::size_t limit = 0;
            // Only chooses the message for a non-string value; textField only looks the name up
            // and changes nothing in changed.
            const bool known = name == "blackMark" || textField(changed, name, limit) != nullptr;
            if (!it.value().isString()) {
                result.detail = known ? name + ": a text" : "unknown field " + name;
                return result;
            }
            // The printer takes single bytes: a character outside Latin-1 would be lost.
            const QString value = it.value().toString();
            // toLatin1 replaces characters it cannot hold, so a value that differs after the round
            // trip contained one.
            const QByteArray latin = value.toLatin1();
            if (QString::fromLatin1(latin) != value) {
                result.detail = name + ": Latin-1 characters only";
                return result;
            }
            text = latin.toStdString();
        }
        if (std::string why = setSwitchField(changed, name, text); !why.empty()) {
            result.detail = std::move(why);
            return result;
        }
    }
    values = std::move(changed);
    result.status = SwitchProfileRead::Status::Read;
    result.field.clear();
    return result;
}

} // namespace halvery

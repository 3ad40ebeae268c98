/*
 * Loads the simulator's inputs from user files: a module record (raw bytes or a JSON object), a
 * BSS scan list and a printer list (both JSON arrays). Every file goes through readUserFile with a
 * 1 MiB cap. The JSON loaders build their results in local copies and assign the outputs only once
 * every entry has been accepted, so a failure leaves the caller's values as they were and puts a
 * message naming the path in `error`.
 */
#include "tools/module-sim/SimFiles.h"

#include "corvane/protocol/ConfigFields.h"
#include "dialog/io/UserFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace modulesim {

using namespace corvane;

namespace {

// Accepts exactly six dash-separated fields of two hex digits, e.g. "00-1A-2B-3C-4D-5E"; a
// one-digit field such as "A" parses but fails the size check. On failure `mac` may already hold
// the earlier fields.
bool parseMac(const QString& text, std::array<std::uint8_t, 6>& mac) {
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 6)
        return false;
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        if (!ok || value > 0xFF || parts[i].size() != 2)
            return false;
        mac[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    }
    return true;
}

// Files are small; refuse anything that is plainly not one of ours.
constexpr std::uint64_t kMaxSimFile = 1 << 20;

bool readFile(const std::string& path, QByteArray& raw, std::string& error) {
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxSimFile);
    // TooLarge is tested before the general failure so that an oversized file gets its own message
    // rather than "cannot open".
    if (file.status.error == dialog::io::FileError::TooLarge) {
        error = path + " is too large";
        return false;
    }
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    raw = QByteArray::fromStdString(file.bytes);
    return true;
}

bool parseJson(const std::string& path, const QByteArray& raw, QJsonDocument& document,
               std::string& error) {
    QJsonParseError parseError{};
    document = QJsonDocument::fromJson(raw, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = path + ": " + parseError.errorString().toStdString();
        return false;
    }
    return true;
}

bool readJsonArray(const std::string& path, QJsonArray& array, std::string& error) {
    QJsonDocument document;
    QByteArray raw;
    if (!readFile(path, raw, error) || !parseJson(path, raw, document, error))
        return false;
    if (!document.isArray()) {
        error = path + ": expected a JSON array";
        return false;
    }
    array = document.array();
    return true;
}

} // namespace

bool loadRecordFile(const std::string& path, ModuleConfig& config, ModuleInfo& info,
                    std::string& error) {
    QByteArray raw;
    if (!readFile(path, raw, error))
        return false;
    // A file of exactly kModuleConfigSize bytes is decoded as the raw record straight into
    // `config` and is never parsed as JSON; a file of any other size is parsed as JSON.
    if (raw.size() == static_cast<qsizetype>(kModuleConfigSize)) {
        return decodeModuleConfigPayload(
            ByteSpan(reinterpret_cast<const std::uint8_t*>(raw.constData()),
                     static_cast<std::size_t>(raw.size())),
            config);
    }
    QJsonDocument document;
    if (!parseJson(path, raw, document, error))
        return false;
    if (!document.isObject()) {
        error = path + ": expected a JSON object";
        return false;
    }
    // Fields are applied to copies, so a bad field partway through leaves `config` and `info`
    // unchanged. Keys the file leaves out keep the values the caller passed in.
    ModuleConfig next = config;
    ModuleInfo nextInfo = info;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = it.key().toStdString();
        // A non-object "info" becomes an empty object through toObject and changes nothing;
        // members it lacks keep their previous values.
        if (key == "info") {
            const QJsonObject i = it.value().toObject();
            if (i.contains("firmwareVersion"))
                nextInfo.firmwareVersion = i.value("firmwareVersion").toString().toStdString();
            if (i.contains("updateDate"))
                nextInfo.updateDate = i.value("updateDate").toString().toStdString();
            if (i.contains("macAddress") &&
                !parseMac(i.value("macAddress").toString(), nextInfo.macAddress)) {
                error = path + ": bad info.macAddress";
                return false;
            }
            continue;
        }
        // Every other key must name a field known to findConfigField; one unknown key fails the
        // whole load.
        const ConfigField* field = findConfigField(key);
        if (!field) {
            error = path + ": unknown field " + key;
            return false;
        }
        const QJsonValue value = it.value();
        // Numbers are turned into text after truncation, so 9100.7 becomes "9100". Strings pass
        // through unchanged; booleans and null become an empty string.
        const std::string text = value.isDouble()
                                     ? std::to_string(static_cast<long long>(value.toDouble()))
                                     : value.toString().toStdString();
        const FieldSetResult result = setFieldText(next, *field, text);
        if (!result) {
            error = path + ": " + key + ": " + result.message;
            return false;
        }
    }
    config = next;
    info = nextInfo;
    return true;
}

bool loadBssFile(const std::string& path, std::vector<BssEntry>& entries, std::string& error) {
    QJsonArray array;
    if (!readJsonArray(path, array, error))
        return false;
    std::vector<BssEntry> next;
    // An element that is not an object becomes an empty object and then fails on its missing
    // bssid.
    for (const QJsonValue& value : array) {
        const QJsonObject o = value.toObject();
        BssEntry entry;
        entry.setSsid(o.value("ssid").toString().toStdString());
        if (!parseMac(o.value("bssid").toString(), entry.bssid)) {
            error = path + ": bad bssid";
            return false;
        }
        // A missing mode, rssi or security reads as 0.
        entry.mode = static_cast<std::uint8_t>(o.value("mode").toInt());
        entry.rssi = static_cast<std::int16_t>(o.value("rssi").toInt());
        entry.security = static_cast<std::uint8_t>(o.value("security").toInt());
        next.push_back(entry);
    }
    entries = std::move(next);
    return true;
}

bool loadPrintersFile(const std::string& path, std::vector<PrinterRecord>& printers,
                      std::string& error) {
    QJsonArray array;
    if (!readJsonArray(path, array, error))
        return false;
    std::vector<PrinterRecord> next;
    for (const QJsonValue& value : array) {
        const QJsonObject o = value.toObject();
        PrinterRecord r;
        const QString mac = o.value("macAddress").toString();
        // Printer MACs are 12 hex digits with no separators (e.g. "001A2B3C4D5E"), unlike
        // parseMac's dashed form; the loop stops at the first pair that does not parse.
        bool macOk = mac.size() == 12;
        for (int i = 0; macOk && i < 6; ++i) {
            const uint byte = mac.mid(2 * i, 2).toUInt(&macOk, 16);
            r.macAddress[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(byte);
        }
        // Stores 0 when the text is not an IPv4 address and reports whether parsing succeeded.
        const auto address = [&](const char* key, std::uint32_t& out) {
            const auto parsed = parseIpv4(o.value(key).toString().toStdString());
            out = parsed.value_or(0);
            return parsed.has_value();
        };
        if (!macOk || !address("ipAddress", r.ipAddress) || !address("subnetMask", r.subnetMask) ||
            !address("gateway", r.gateway)) {
            error = path + ": every printer needs macAddress, ipAddress, subnetMask, gateway";
            return false;
        }
        // The fallback applies only when the key is absent; a present value that is not a number
        // reads as 0.
        const auto number = [&](const char* key, int fallback) {
            return o.contains(key) ? o.value(key).toInt() : fallback;
        };
        r.portNumber = static_cast<std::uint16_t>(number("portNumber", 9100));
        r.baudRateFlag = static_cast<std::uint8_t>(number("baudRateFlag", 0));
        r.versionMajor = static_cast<std::uint8_t>(number("versionMajor", 1));
        r.versionMinor = static_cast<std::uint8_t>(number("versionMinor", 5));
        r.dhcpDisabled = static_cast<std::uint8_t>(number("dhcpDisabled", 0));
        r.inactivityTime = static_cast<std::uint16_t>(number("inactivityTime", 0));
        r.httpsState = static_cast<std::uint8_t>(number("httpsState", 0));
        next.push_back(r);
    }
    // Assigned only after every printer has parsed, so a bad entry leaves `printers` as it was.
    printers = std::move(next);
    return true;
}

} // namespace modulesim

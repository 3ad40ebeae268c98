#include "corvane/fleet/ModuleSteps.h"

#include "corvane/fleet/CliCommon.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/protocol/SettingsRules.h"
#include "dialog/io/UserFile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSet>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace corvane;

namespace corvanecli {

namespace {

QString nameOf(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A field's value as "read --json" prints it: numbers and choices as numbers.
QJsonValue fieldTextJson(const ConfigField& field, const std::string& text) {
    if (field.kind == FieldKind::Number || field.kind == FieldKind::Choice)
        return static_cast<qint64>(std::strtoll(text.c_str(), nullptr, 10));
    return QString::fromStdString(text);
}

QJsonValue fieldJson(const ModuleConfig& config, const ConfigField& field, bool showSecrets) {
    const std::string text = getFieldText(config, field);
    if (field.secret && !showSecrets)
        return QString::fromStdString(maskSecret(text));
    return fieldTextJson(field, text);
}

// A value from a JSON file as the text setField takes, or nothing after `why` says why it is
// not a value of the field: text fields take strings, numbers and choices take whole numbers
// (or, like --set, their text).
std::optional<std::string> jsonFieldText(const ConfigField& field, const QJsonValue& value,
                                         std::string& why) {
    const std::string name(field.name);
    if (value.isString())
        return value.toString().toStdString();
    if (field.kind != FieldKind::Number && field.kind != FieldKind::Choice) {
        why = name + (value.isDouble() ? ": takes text, not a number" : ": takes text");
        return std::nullopt;
    }
    if (!value.isDouble()) {
        why = name + ": takes a whole number";
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number) {
        why = name + ": takes a whole number, not " +
              QByteArray::number(number, 'g', QLocale::FloatingPointShortest).toStdString();
        return std::nullopt;
    }
    // Its digits, never a cast: a value far out of range stays out of range and gets the
    // field's own refusal, as the same digits given to --set do.
    return QByteArray::number(number, 'f', 0).toStdString();
}

// The first key that one object of the (well-formed) JSON text holds twice: the parser keeps
// only the last, so the others would be dropped unseen.
std::optional<QString> firstRepeatedKey(const QByteArray& json) {
    struct Level {
        bool object = false;
        bool keyNext = false;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
        } else if (c == ',') {
            if (!levels.empty() && levels.back().object)
                levels.back().keyNext = true;
        } else if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (levels.empty() || !levels.back().keyNext)
                continue;
            levels.back().keyNext = false;
            // The key as the parser reads it, escapes and all.
            const QByteArray quoted = '[' + json.mid(start, i - start + 1) + ']';
            const QString key = QJsonDocument::fromJson(quoted).array().at(0).toString();
            if (levels.back().keys.contains(key))
                return key;
            levels.back().keys.insert(key);
        }
    }
    return std::nullopt;
}

// Text that no module field can hold as it was given: a lone UTF-16 surrogate (from a "\ud800"
// escape) would be sent as "?".
bool holdsLoneSurrogate(const QString& text) {
    return !text.isValidUtf16();
}

// The key named as the refusal shows it.
std::string quotedKey(const QString& key) {
    return "\"" + key.toStdString() + "\"";
}

// Refuses what "read --json" never writes, so nothing in the file is passed over: keys beside
// "info" and "config", an "info" key that is not one of the module's facts, and a key in the
// fields that is not a field. `why` names the key.
bool onlyKeysReadWrites(const QJsonObject& document, const QJsonObject& fields, bool wrapped,
                        std::string& why) {
    if (wrapped) {
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != QLatin1String("info") && it.key() != QLatin1String("config")) {
                why = quotedKey(it.key()) + " is not a key \"read --json\" writes";
                return false;
            }
        }
        if (!document.value("config").isObject()) {
            why = "\"config\" takes the fields as an object";
            return false;
        }
        const QJsonValue info = document.value("info");
        if (!info.isUndefined() && !info.isObject()) {
            why = "\"info\" takes the module's facts as an object";
            return false;
        }
        const QJsonObject facts = info.toObject();
        for (auto it = facts.begin(); it != facts.end(); ++it) {
            bool known = false;
            for (const InfoField& field : moduleInfoFields())
                known = known || it.key() == nameOf(field.name);
            if (!known) {
                why = "info: " + quotedKey(it.key()) + " is not a key \"read --json\" writes";
                return false;
            }
        }
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (holdsLoneSurrogate(it.key()) || !findConfigField(it.key().toStdString())) {
            why = "unknown field: " + it.key().toStdString();
            return false;
        }
        if (it.value().isString() && holdsLoneSurrogate(it.value().toString())) {
            why = it.key().toStdString() + ": holds a lone UTF-16 surrogate, which no field takes";
            return false;
        }
    }
    return true;
}

} // namespace

JsonChanges changesFromJsonFile(const std::string& path, Changes& out, std::string& why,
                                std::string* content) {
    constexpr std::uint64_t kMaxJson = 1 << 20;
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxJson);
    switch (file.status.error) {
    case dialog::io::FileError::None:
        break;
    case dialog::io::FileError::TooLarge:
        why = path + " is too large (more than 1 MiB)";
        return JsonChanges::FileRefused;
    case dialog::io::FileError::Unreadable:
        why = "cannot read " + path + ": " + std::strerror(file.status.errnum);
        return JsonChanges::FileRefused;
    default:
        why = "cannot open " + path;
        return JsonChanges::FileRefused;
    }
    if (content)
        *content = file.bytes;
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject()) {
        why = path + " is not a JSON object";
        return JsonChanges::FileRefused;
    }
    if (const auto repeated = firstRepeatedKey(bytes)) {
        why = quotedKey(*repeated) + " is given twice in " + path;
        return JsonChanges::ValueRefused;
    }
    const QJsonObject document = parsed.object();
    const bool wrapped = document.contains("config");
    const QJsonObject fields = wrapped ? document.value("config").toObject() : document;
    if (!onlyKeysReadWrites(document, fields, wrapped, why))
        return JsonChanges::ValueRefused;
    // In record order, not the object's (alphabetical) one: "networkMode" comes before "dhcp",
    // so a file that leaves ad hoc mode for an automatic address is taken as the pages take it.
    for (const ConfigField& field : configFields()) {
        const QJsonValue json = fields.value(nameOf(field.name));
        if (json.isUndefined())
            continue;
        const std::string name(field.name);
        const auto value = jsonFieldText(field, json, why);
        if (!value)
            return JsonChanges::ValueRefused;
        const std::string& text = *value;
        // A masked secret from "read --json" means "leave it as it is"; so does the
        // one-star-per-character mask of older files.
        if (field.secret && !text.empty() &&
            text.find_first_not_of(kMaskCharacter) == std::string::npos)
            continue;
        out.emplace_back(name, text);
    }
    return JsonChanges::Read;
}

StepResult applyChanges(ModuleConfig& config, const Changes& changes) {
    for (const auto& [name, value] : changes) {
        if (const FieldSetResult result = setField(config, name, value); !result)
            return {Usage, result.message};
    }
    if (const auto fault = firstSettingsFaultCode(settingsFieldsFrom(config), VisiblePages::all()))
        return {Usage, sourceText(settingsFaultText(*fault))};
    return {};
}

StepResult precheckChanges(const Changes& changes) {
    // A record that takes the change stands for a module that would; the records differ in
    // every choice the rules read, so a refusal by all of them is one by every module.
    std::optional<StepResult> refused;
    for (ModuleConfig record : settingsPassingRecords()) {
        StepResult applied = applyChanges(record, changes);
        if (applied.ok())
            return {};
        if (!refused)
            refused = std::move(applied);
    }
    return refused.value_or(StepResult{});
}

StepResult readRecord(ModuleLink& link, const Login& login, ModuleInfo& info,
                      ModuleConfig& config) {
    const ReadResult result = readConfiguration(link, login.userId, login.password, info, config);
    if (link.mode() == LinkMode::Tcp)
        link.closeModule();
    if (result == ReadResult::Succeeded)
        return {};
    return {readResultStatus(result), readResultNotice(result)};
}

QJsonObject recordJson(const ModuleInfo& info, const ModuleConfig& config, bool showSecrets) {
    QJsonObject infoJson;
    for (const InfoField& field : moduleInfoFields())
        infoJson.insert(nameOf(field.name), QString::fromStdString(field.get(info)));
    QJsonObject configJson;
    for (const ConfigField& field : configFields())
        configJson.insert(nameOf(field.name), fieldJson(config, field, showSecrets));
    QJsonObject root;
    root.insert("info", infoJson);
    root.insert("config", configJson);
    return root;
}

StepResult saveBackup(const std::string& path, const ModuleInfo& info, const ModuleConfig& config) {
    return saveRecord(path, info, config, true);
}

StepResult saveRecord(const std::string& path, const ModuleInfo& info, const ModuleConfig& config,
                      bool showSecrets) {
    const QByteArray json =
        QJsonDocument(recordJson(info, config, showSecrets)).toJson(QJsonDocument::Indented);
    if (const dialog::io::FileStatus saved =
            dialog::io::writeUserFile(path, std::string_view(json.constData(), json.size()),
                                      dialog::io::FileAccess::OwnerOnly);
        !saved)
        return {Failure, "cannot write " + path + ": " + std::strerror(saved.errnum)};
    return {};
}

StepResult writeRecord(ModuleLink& link, const ModuleConfig& config, ModuleConfigBytes& sent,
                       SummaryValues& summary) {
    const CollectedSettings collected = collectSettings(config, summary);
    sent = collected.payload;
    const bool written = writeConfiguration(link, collected.payload);
    if (link.mode() == LinkMode::Tcp)
        link.closeModule();
    if (!written)
        return {Failure, sourceText(Text::ConfigFailed)};
    return {};
}

std::vector<FieldChange> fieldChanges(const ModuleConfig& held, const ModuleConfig& wanted) {
    std::vector<FieldChange> changes;
    for (const ConfigField& field : configFields()) {
        std::string before = getFieldText(held, field);
        std::string after = getFieldText(wanted, field);
        if (before != after)
            changes.push_back({&field, std::move(before), std::move(after)});
    }
    return changes;
}

std::vector<FieldChange> changesOfWrite(const ModuleConfig& held, const ModuleConfig& changed) {
    ModuleConfig sent;
    if (!decodeModuleConfigPayload(encodeModuleConfig(changed), sent))
        return fieldChanges(held, changed);
    return fieldChanges(held, sent);
}

QJsonArray fieldChangesJson(const std::vector<FieldChange>& changes) {
    QJsonArray array;
    for (const FieldChange& change : changes) {
        QJsonObject o;
        o.insert("field", nameOf(change.field->name));
        if (change.field->secret) {
            o.insert("secret", true);
        } else {
            o.insert("before", fieldTextJson(*change.field, change.before));
            o.insert("after", fieldTextJson(*change.field, change.after));
        }
        array.append(o);
    }
    return array;
}

std::optional<std::string> firstDifferentField(const ModuleConfig& sent, const ModuleConfig& held) {
    const std::vector<FieldChange> changes = fieldChanges(held, sent);
    if (changes.empty())
        return std::nullopt;
    return std::string(changes.front().field->name);
}

StepResult verifyRecord(ModuleLink& link, const ModuleConfigBytes& sent) {
    ModuleConfig wanted;
    if (!decodeModuleConfigPayload(sent, wanted))
        return {VerifyFailed, "verify: the record sent cannot be compared"};
    // The write may have changed the login itself: the module now answers to the new one.
    ModuleInfo info;
    ModuleConfig held;
    if (const StepResult read = readRecord(link, {wanted.userId, wanted.userPassword}, info, held);
        !read.ok())
        return {VerifyFailed, "verify: the read-back failed: " + read.reason};
    if (const auto field = firstDifferentField(wanted, held)) {
        const ConfigField* described = findConfigField(*field);
        std::string detail;
        if (described && !described->secret)
            detail = " (sent \"" + getFieldText(wanted, *described) + "\", module holds \"" +
                     getFieldText(held, *described) + "\")";
        return {VerifyFailed, "verify: " + *field + " differs" + detail};
    }
    return {};
}

int firmwareExit(FirmwareOutcome outcome) {
    switch (outcome) {
    case FirmwareOutcome::Completed:
        return Success;
    case FirmwareOutcome::CrcError:
        return SummaryRefused;
    case FirmwareOutcome::Stopped:
        return Interrupted;
    default:
        return Failure;
    }
}

std::string macText(const MacAddress& mac) {
    return formatPrinterMac(mac);
}

} // namespace corvanecli

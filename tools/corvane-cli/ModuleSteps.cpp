/*
 * Shared steps around a module's configuration record: reading and writing it over a ModuleLink,
 * turning it into JSON, saving it as a backup, and building and checking lists of field changes.
 * Changes come from name/value pairs or from a JSON file through changesFromJsonFile. applyChanges
 * sets them on a record and then runs the settings rules, while precheckChanges tries them on
 * sample records before any module is reached. After writeRecord sends a record, verifyRecord
 * reads it back with the login that record carries and names the first field that differs.
 * Failures come back as a StepResult holding an exit status and a reason.
 */
#include "tools/corvane-cli/ModuleSteps.h"

#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/protocol/SettingsRules.h"
#include "dialog/io/UserFile.h"
#include "tools/corvane-cli/CliCommon.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace corvane;

namespace corvanecli {

namespace {

QString nameOf(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Secret fields are masked unless showSecrets is set. Numbers and choices become JSON integers
// through strtoll of their text, so text that does not start with digits gives 0. Every other
// field stays a string.
QJsonValue fieldJson(const ModuleConfig& config, const ConfigField& field, bool showSecrets) {
    const std::string text = getFieldText(config, field);
    if (field.secret && !showSecrets)
        return QString::fromStdString(maskSecret(text));
    if (field.kind == FieldKind::Number || field.kind == FieldKind::Choice)
        return static_cast<qint64>(std::strtoll(text.c_str(), nullptr, 10));
    return QString::fromStdString(text);
}

// A value from a JSON file as the text setField takes, or nothing after `why` says why it is
// not a value of the field: text fields take strings, numbers and choices take whole numbers
// (or, like --set, their text).
std::optional<std::string> jsonFieldText(const ConfigField& field, const QJsonValue& value,
                                         std::string& why) {
    // For a number field: 8080 gives "8080"; 2.5 is refused with "not 2.5"; the string "80x"
    // passes through for setField to judge; true is refused with "takes a whole number".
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
    // NaN, infinities and fractions are refused here, before any text is made.
    if (!std::isfinite(number) || std::trunc(number) != number) {
        why = name + ": takes a whole number, not " +
              QByteArray::number(number, 'g', QLocale::FloatingPointShortest).toStdString();
        return std::nullopt;
    }
    // Its digits, never a cast: a value far out of range stays out of range and gets the
    // field's own refusal, as the same digits given to --set do.
    return QByteArray::number(number, 'f', 0).toStdString();
}

} // namespace

JsonChanges changesFromJsonFile(const std::string& path, Changes& out, std::string& why,
                                std::string* content) {
    // 1 << 20 bytes is the 1 MiB named in the message.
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
    // content receives the raw bytes before parsing, even when the parse then fails.
    if (content)
        *content = file.bytes;
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        why = path + " is not a JSON object";
        return JsonChanges::FileRefused;
    }
    QJsonObject fields = document.object();
    // A whole "read --json" output keeps its fields under "config" and is accepted as it is. A
    // bare object of fields is used directly. A "config" that is not an object turns into an empty
    // object, so it yields no changes.
    if (fields.contains("config"))
        fields = fields.value("config").toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string name = it.key().toStdString();
        const ConfigField* field = findConfigField(name);
        std::string text;
        // Unknown names are still passed on, so that setField refuses them by name. A non-string
        // value becomes empty text.
        if (!field) {
            text = it.value().toString().toStdString(); // setField names the unknown field
        } else {
            // The first refused value ends the read. Changes already added to out stay there.
            const auto value = jsonFieldText(*field, it.value(), why);
            if (!value)
                return JsonChanges::ValueRefused;
            text = *value;
        }
        // A masked secret from "read --json" means "leave it as it is"; so does the
        // one-star-per-character mask of older files.
        if (field && field->secret && !text.empty() &&
            text.find_first_not_of(kMaskCharacter) == std::string::npos)
            continue;
        out.emplace_back(name, text);
    }
    return JsonChanges::Read;
}

StepResult applyChanges(ModuleConfig& config, const Changes& changes) {
    // Changes are set in order, so a repeated field ends with its last value. The first refusal
    // returns at once, leaving config partly changed. The settings rules run only after every
    // change is set, over all pages.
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
    // Each record is taken by value, so every try starts from an untouched sample. The first
    // record to accept returns success; otherwise the first refusal is returned. With no records,
    // the result is success.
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
    // Only a TCP link is closed after the read. A serial link stays open for the caller.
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
    const QByteArray json =
        QJsonDocument(recordJson(info, config, true)).toJson(QJsonDocument::Indented);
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
    // sent is set before the write, so it holds the payload even when the write fails.
    sent = collected.payload;
    const bool written = writeConfiguration(link, collected.payload);
    if (link.mode() == LinkMode::Tcp)
        link.closeModule();
    if (!written)
        return {Failure, sourceText(Text::ConfigFailed)};
    return {};
}

std::optional<std::string> firstDifferentField(const ModuleConfig& sent, const ModuleConfig& held) {
    // Fields are compared as their text, in configFields order. The first mismatch's name is
    // returned.
    for (const ConfigField& field : configFields()) {
        if (getFieldText(sent, field) != getFieldText(held, field))
            return std::string(field.name);
    }
    return std::nullopt;
}

StepResult verifyRecord(ModuleLink& link, const ModuleConfigBytes& sent) {
    ModuleConfig wanted;
    // The payload actually sent is decoded back, so the comparison uses what the module received
    // rather than the caller's config.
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
        // A secret field's values are never printed; only its name appears in the reason.
        if (described && !described->secret)
            detail = " (sent \"" + getFieldText(wanted, *described) + "\", module holds \"" +
                     getFieldText(held, *described) + "\")";
        return {VerifyFailed, "verify: " + *field + " differs" + detail};
    }
    return {};
}

int firmwareExit(FirmwareOutcome outcome) {
    // A CRC error maps to SummaryRefused, which the usage text lists as the module refusing the
    // firmware summary. A stop maps to Interrupted, and any other outcome to Failure.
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

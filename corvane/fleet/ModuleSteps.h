// The steps corvane-cli takes with one module, as callable units: log in and read, back up,
// change and write, read back and compare, send firmware. The single commands and the fleet
// run the same functions; each returns an exit status and, on failure, the reason as text.
//
// Thread rule: every function runs on the calling thread only and touches nothing shared, so
// the fleet runs them for different modules on different threads at once.
#pragma once

#include "corvane/maintenance/FirmwareTransfer.h"
#include "corvane/protocol/ConfigFields.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/ModuleLink.h"

#include <QJsonArray>
#include <QJsonObject>
#include <string>
#include <utility>
#include <vector>

namespace corvanecli {

// What a step ended with: the exit status (CliCommon.h) and, when it is not Success, why.
struct StepResult {
    int exit = 0;
    std::string reason;

    bool ok() const { return exit == 0; }
};

struct Login {
    std::string userId;
    std::string password;
};

// FIELD=VALUE pairs, in the order given.
using Changes = std::vector<std::pair<std::string, std::string>>;

// The fields of a JSON file ({"config": {...}}, as "read --json" prints it, or the fields
// alone), appended to `out` in record order. Anything but Read comes with `why`.
enum class JsonChanges {
    Read,
    FileRefused,  // cannot be read, too large, not a JSON object
    ValueRefused, // a value is not one its field takes
};
// `content`, when given, receives the file's bytes as they were read.
JsonChanges changesFromJsonFile(const std::string& path, Changes& out, std::string& why,
                                std::string* content = nullptr);

// Applies the changes to `config` and runs the settings validation, as the write does before
// it sends; Usage with the field's or the validation's notice when a value is refused.
StepResult applyChanges(corvane::ModuleConfig& config, const Changes& changes);

// Refuses, with the refusal applyChanges would give, a change that no record would take: an
// unknown field, a value out of the field's limits, or values that break the rules between
// fields whatever else the record holds (an empty printer name, an ad hoc network on channel
// 0), so nothing is sent. What depends on the module's own record is checked per module by
// applyChanges.
StepResult precheckChanges(const Changes& changes);

// SYS_REQ, IF__GET and the login check over `link` (TCP: connects and closes; serial: the
// caller has opened the port). Fills `info` and `config`.
StepResult readRecord(corvane::ModuleLink& link, const Login& login, corvane::ModuleInfo& info,
                      corvane::ModuleConfig& config);

// The record as "read --json" prints it: {"info": {...}, "config": {...}}.
QJsonObject recordJson(const corvane::ModuleInfo& info, const corvane::ModuleConfig& config,
                       bool showSecrets);

// Saves the module's record as "read --json --show-secrets" prints it (which "write --from"
// takes back), owner-only, through a temporary file renamed over `path`.
StepResult saveBackup(const std::string& path, const corvane::ModuleInfo& info,
                      const corvane::ModuleConfig& config);

// The same file with the secrets as "read --json" prints them without --show-secrets (masked,
// which a reader takes as "leave it as it is") when `showSecrets` is false; owner-only either way.
StepResult saveRecord(const std::string& path, const corvane::ModuleInfo& info,
                      const corvane::ModuleConfig& config, bool showSecrets);

// IF__SET of the whole record over `link` (closed again over TCP). `sent` receives the 603
// bytes as sent, `summary` the Result list's values.
StepResult writeRecord(corvane::ModuleLink& link, const corvane::ModuleConfig& config,
                       corvane::ModuleConfigBytes& sent, corvane::SummaryValues& summary);

// One field a write would change: its values as text (getFieldText), before and after.
struct FieldChange {
    const corvane::ConfigField* field = nullptr;
    std::string before;
    std::string after;
};

// Every field whose value differs between the two records, in record order.
std::vector<FieldChange> fieldChanges(const corvane::ModuleConfig& held,
                                      const corvane::ModuleConfig& wanted);

// The fields a write of `changed` would change on a module holding `held`: the record as it
// would be sent (encoded and read back as the module takes it) against the one read.
std::vector<FieldChange> changesOfWrite(const corvane::ModuleConfig& held,
                                        const corvane::ModuleConfig& changed);

// The changes as JSON: {"field", "before", "after"} with the values as "read --json" prints
// them; a secret field as {"field", "secret": true}, its values never shown.
QJsonArray fieldChangesJson(const std::vector<FieldChange>& changes);

// The first field whose value differs between the two records, or nothing.
std::optional<std::string> firstDifferentField(const corvane::ModuleConfig& sent,
                                               const corvane::ModuleConfig& held);

// Reads the record back on a new connection, logging in as the written record says, and
// compares every field that was sent: VerifyFailed naming the first field that differs.
StepResult verifyRecord(corvane::ModuleLink& link, const corvane::ModuleConfigBytes& sent);

// The exit status of a transfer's outcome.
int firmwareExit(corvane::FirmwareOutcome outcome);

// The MAC address as 12 hex digits, as the Printer Search list shows it.
std::string macText(const corvane::MacAddress& mac);

} // namespace corvanecli

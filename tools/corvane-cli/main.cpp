// corvane-cli: the module exchanges from the command line, for scripts and fleet work. A thin
// front end over corvane/protocol: every check and every byte comes from there.
#include "corvane/fleet/CliCommon.h"
#include "corvane/fleet/Fleet.h"
#include "corvane/fleet/ModuleSteps.h"
#include "corvane/maintenance/FirmwareTransfer.h"
#include "corvane/protocol/BssScan.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/ConfigFields.h"
#include "corvane/protocol/ConfigText.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/ModuleLink.h"
#include "corvane/protocol/SettingsRules.h"
#include "dialog/io/UniqueFd.h"
#include "dialog/io/UserFile.h"
#include "tools/common/ToolArguments.h"
#include "tools/corvane-cli/InterruptWatcher.h"
#include "tools/corvane-cli/MaintenanceCommands.h"

#include <ProjectVersion.h>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace corvane;
using namespace corvanecli;

namespace {

// The whole help text, printed with the maintenance commands' text after it on --help and after
// every usage error; the exit statuses it lists are the ones the commands below return.
const char* kUsage =
    R"(usage: corvane-cli [--host ADDR | --serial PORT] [--user ID]
                   [--password-file F | --password-stdin] [--json] COMMAND ...
       corvane-cli --help | --version
  read   [--text FILE] [--show-secrets]
  write  (--set FIELD=VALUE)... | --from FILE.json  [--verify] [--backup FILE] [--check]
         a module already holding every value gets no write: "unchanged"; --check sends
         nothing and lists what would change, one "FIELD: BEFORE -> AFTER" a line (a
         secret: "FIELD: differs"); --json: {"changed", "check", "changes", "verified"}
  scan
  discover [--all] [--broadcast ADDR] [--window MS]
  set-printer --mac HEX12 [--ip A] [--mask A] [--gateway A] [--port N] [--inactivity S]
              [--dhcp on|off] [--https on|off] [--broadcast ADDR] [--window MS]
  fleet  (--hosts FILE | --discover [--broadcast ADDR] [--window MS] [--only-version TEXT]...)
         [--set FIELD=VALUE]... [--from FILE.json] [--firmware FILE] [--backup DIR]
         [--parallel N] [--report FILE [--resume]]
         every module: log in and read, back up, write, verify, firmware; exit 0 every
         module done, 1 one failed (the report says why) or the report's end was not
         written, 2 refused before sending (a value or file, a change no module takes, a
         report that cannot be written, --resume of another change's report), 130 SIGINT,
         143 SIGTERM
exit status: 0 success, 1 failure, 2 usage or rejected value, 3 wrong user ID,
             4 wrong password, 6 the record read back differs from the one written
)";

// The notices the windows show for the same results; a "\n" there is a line break here.
struct Options {
    // The module's IPv4 address when --host was given; a set value selects the TCP link, otherwise
    // the serial port is used.
    std::optional<std::uint32_t> host;
    // Empty when no --serial was given; main refuses an empty --serial value, so empty here always
    // means none.
    std::string serialPort;
    std::string userId;
    // Filled only from --password-file or --password-stdin; otherwise it stays empty.
    std::string password;
    bool json = false;
    std::string command;
    // Everything after the command word, unparsed; each command parses these with its own options
    // through parseCommand.
    QStringList args; // after the command
};

// Always returns the Usage status, so callers can `return usage(...)` and exit with the usage code
// after the message and the full help.
int usage(const std::string& message) {
    std::cerr << "corvane-cli: " << message << "\n" << kUsage << corvanecli::kMaintenanceUsage;
    return Usage;
}

// An array is printed as an array; any other value goes through toObject, so a value that is
// neither array nor object prints as an empty object.
void printJson(const QJsonValue& value) {
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    std::cout << document.toJson(QJsonDocument::Indented).toStdString();
}

// Ok covers an empty line too; TooLong and Unreadable always leave the line cleared.
enum class LineRead { Ok, TooLong, Unreadable };

// A password is one short line; a file or stream that never ends a line is not read on. An
// empty stream is an empty password, but a read that fails (a directory, an I/O error) is no
// password at all: taken as empty it would log in to a module without one.
LineRead readFirstLine(int fd, std::string& line) {
    // A line longer than this is refused rather than cut, so a password is never silently
    // truncated.
    constexpr std::size_t kMaxLine = 4096;
    line.clear();
    char chunk[512];
    for (;;) {
        // Reads in chunks; bytes after the first newline in a chunk are read but dropped, since
        // only the first line is kept.
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A read interrupted by a signal is retried, not taken as a failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            line.clear();
            return LineRead::Unreadable;
        }
        // End of stream: whatever was gathered without a newline is the line, and an immediately
        // empty stream gives an empty password.
        if (n == 0)
            break;
        line.append(chunk, static_cast<std::size_t>(n));
        // The newline is looked for before the length, so a line of up to kMaxLine bytes that ends
        // within a chunk past that size is still accepted once cut at the newline.
        if (const auto end = line.find('\n'); end != std::string::npos) {
            line.resize(end);
            break;
        }
        // No newline yet and already too long: stop reading rather than drain a stream that may
        // never end a line.
        if (line.size() > kMaxLine)
            break;
    }
    if (line.size() > kMaxLine) {
        line.clear();
        return LineRead::TooLong;
    }
    // A line ending in CRLF loses the CR too, so a password file saved with Windows line ends
    // gives the same password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return LineRead::Ok;
}

// The password from a file, or from standard input without one. Anything that cannot be read
// as a file is refused; pipes, as from `--password-file <(...)`, are files here.
int readPassword(const std::optional<std::string>& path, std::string& password) {
    // Used only in messages, so the refusal names the file or "standard input".
    const std::string where = path ? *path : std::string("standard input");
    // A named file is owned here; standard input stays open.
    const dialog::io::UniqueFd owned(path ? ::open(path->c_str(), O_RDONLY | O_CLOEXEC) : -1);
    // With no path the descriptor is standard input, which the UniqueFd holding -1 leaves open.
    const int fd = path ? owned.get() : STDIN_FILENO;
    // errno here is the one left by the failed open.
    if (fd < 0)
        return usage("cannot read " + where + ": " + std::strerror(errno));
    struct stat st {};
    // Starts as Unreadable so an fstat failure or a directory, which never reach readFirstLine,
    // fall into the Unreadable branch below with their own error.
    LineRead result = LineRead::Unreadable;
    int error = 0;
    // A directory is refused before reading, as a read on it would fail or give nothing; the error
    // becomes EISDIR for the message.
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if ((result = readFirstLine(fd, password)) == LineRead::Unreadable)
        error = errno;
    // Every way of not reading the password ends as a usage error (exit 2), never as an empty
    // password.
    if (result == LineRead::Unreadable)
        return usage("cannot read " + where + ": " + std::strerror(error));
    if (result == LineRead::TooLong)
        return usage("the password line " + (path ? "of " + where : "on " + where) +
                     " is too long");
    return Success;
}

// A boolean option: its long name only, no description or value.
QCommandLineOption flag(const char* name) {
    return QCommandLineOption(QString::fromLatin1(name));
}

// An option taking a value; the description is left empty, since the help text comes from kUsage.
QCommandLineOption valued(const char* name, const char* valueName) {
    return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
}

// Parses a command's own options (every command takes options only). Nothing when they parse;
// otherwise the exit status, after saying what was wrong.
std::optional<int> parseCommand(QCommandLineParser& parser, const Options& options,
                                const QList<QCommandLineOption>& commandOptions) {
    // The parser is the caller's, so after this returns the caller reads values from it directly.
    parser.addOptions(commandOptions);
    const std::string& command = options.command;
    if (const auto error =
            toolargs::parse(parser, QStringList{QStringLiteral("corvane-cli")} + options.args)) {
        switch (error->kind) {
        case toolargs::ParseError::UnknownOption:
            return usage(command + ": unexpected " + error->option.toStdString());
        case toolargs::ParseError::MissingValue:
            return usage(command + ": " + error->option.toStdString() + " needs a value");
        case toolargs::ParseError::Other:
            return usage(command + ": " + error->text.toStdString());
        }
    }
    // Commands take no positional arguments; the first stray word is the one named.
    if (!parser.positionalArguments().isEmpty())
        return usage(command + ": unexpected " +
                     parser.positionalArguments().first().toStdString());
    return std::nullopt;
}

std::optional<long> parseNumber(const std::string& text) {
    // Empty is refused here, as strtol would give 0 for it.
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // Base 10 only; strtol still takes leading white space and a sign, so " -5" is -5, which
    // callers must range-check themselves.
    const long value = std::strtol(text.c_str(), &end, 10);
    // Overflow (ERANGE) and any trailing character are refused: "12" gives 12, "12ms" and
    // "99999999999999999999" give nothing.
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return value;
}

// Runs `work` on the module the options name, by the one link recipe: the serial port is open
// for the command and closed after it. A port that does not open is a failure, said on stderr
// after what the link said on the way.
int onModule(const Options& options, const std::function<int(ModuleLink&)>& work) {
    LinkTarget target;
    // A host, when set, always wins over the serial port; main has already refused both together.
    target.mode = options.host ? LinkMode::Tcp : LinkMode::Serial;
    target.moduleAddress = options.host.value_or(0);
    target.serialPort = options.serialPort;
    // Link notices go to stderr, so stdout stays free for the command's result and JSON.
    target.onNotice = [](std::string_view text) { std::cerr << text << "\n"; };
    ModuleLink link;
    // Stays Failure if the link never calls the work, whatever the reason.
    int status = Failure;
    const LinkOpening opening =
        runOnModuleLink(link, target, [&](ModuleLink& l) { status = work(l); });
    // A port that did not open overrides any status, always exit 1.
    if (!opening.opened) {
        sayPortOpenFailed(opening);
        return Failure;
    }
    return status;
}

// Reads with the login; fills `info` and `config`. Returns the exit status.
int readModule(const Options& options, ModuleLink& link, ModuleInfo& info, ModuleConfig& config) {
    // The record read includes the login with the user ID and password; a failed step's reason is
    // said and its exit status (wrong user ID, wrong password, failure) passed up unchanged.
    const StepResult read = readRecord(link, {options.userId, options.password}, info, config);
    if (!read.ok())
        say(read.reason);
    return read.exit;
}

int commandRead(const Options& options) {
    QCommandLineParser parser;
    if (const auto status =
            parseCommand(parser, options, {valued("text", "FILE"), flag("show-secrets")}))
        return *status;
    // The file is written only after a successful read, and before stdout is printed, so a failed
    // write means no output at all.
    const bool writeText = parser.isSet("text");
    const std::string textFile = parser.value("text").toStdString();
    const bool showSecrets = parser.isSet("show-secrets");
    ModuleInfo info;
    ModuleConfig config;
    const int status = onModule(
        options, [&](ModuleLink& link) { return readModule(options, link, info, config); });
    if (status != Success)
        return status;
    // Said only once the read with its login succeeded; any earlier failure returned above.
    say(Text::ConnectSucceeded);

    if (writeText) {
        // The text holds the record's secrets as the Save button writes them: owner-only.
        if (const dialog::io::FileStatus saved = dialog::io::writeUserFile(
                textFile, renderConfigText(config), dialog::io::FileAccess::OwnerOnly);
            !saved) {
            std::cerr << "corvane-cli: cannot write " << textFile << ": "
                      << std::strerror(saved.errnum) << "\n";
            return Failure;
        }
    }

    // In JSON the secrets are masked or shown as the record JSON renders them with showSecrets;
    // the text file above always holds them.
    if (options.json) {
        printJson(recordJson(info, config, showSecrets));
        return Success;
    }
    // The plain output: module information fields first, then every record field, each "name:
    // value".
    for (const InfoField& field : moduleInfoFields())
        std::cout << field.name << ": " << field.get(info) << "\n";
    for (const ConfigField& field : configFields()) {
        std::string text = getFieldText(config, field);
        // Secret fields are masked unless --show-secrets was given.
        if (field.secret && !showSecrets)
            text = maskSecret(text);
        std::cout << field.name << ": " << text;
        // A choice field also shows its label after the raw value, when the field has one.
        if (field.kind == FieldKind::Choice) {
            const std::string label = getFieldLabel(config, field);
            if (!label.empty())
                std::cout << " (" << label << ")";
        }
        std::cout << "\n";
    }
    return Success;
}

// What write takes besides the changes.
struct WriteOptions {
    // Never true with check set; collectChanges clears it, as nothing is written to read back.
    bool verify = false;
    bool check = false; // read and compare only: nothing is sent
    // Empty means no backup; an explicit empty --backup is refused in collectChanges.
    std::string backupFile;
};

// FIELD=VALUE pairs from --set and --from, in the order given.
int collectChanges(const Options& options, Changes& out, WriteOptions& writeOptions) {
    QCommandLineParser parser;
    if (const auto status = parseCommand(parser, options,
                                         {valued("set", "FIELD=VALUE"), valued("from", "FILE"),
                                          flag("verify"), valued("backup", "FILE"), flag("check")}))
        return *status;
    // Every write option is taken before the changes, so a bad change still leaves writeOptions
    // filled.
    writeOptions.check = parser.isSet("check");
    // A check sends nothing, so there is nothing to read back.
    writeOptions.verify = parser.isSet("verify") && !writeOptions.check;
    writeOptions.backupFile = parser.value("backup").toStdString();
    if (parser.isSet("backup") && writeOptions.backupFile.empty())
        return usage("write: --backup needs a file");
    // --set and --from are taken in command-line order, so a later one overrides an earlier one
    // for the same field when the changes are applied in order.
    for (const toolargs::Found& found : toolargs::inOrder(parser)) {
        const std::string value = found.value.toStdString();
        if (found.name == "set") {
            // Split at the first '=', so the value may hold further '=': "name=a=b" sets name to
            // "a=b"; "name=" gives an empty value, "=x" has no field and is refused.
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0)
                return usage("write: --set needs FIELD=VALUE");
            out.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else if (found.name == "from") {
            std::string why;
            // A --from file's pairs are appended where the option stood among the --set options.
            switch (changesFromJsonFile(value, out, why)) {
            case JsonChanges::Read:
                break;
            case JsonChanges::FileRefused:
                return usage("write: " + why);
            case JsonChanges::ValueRefused:
                // A refused value's reason is printed as is, without the help text, but still with
                // the usage status.
                std::cerr << why << "\n";
                return Usage;
            }
        }
    }
    // A write must change something; only options and no pair is a usage error.
    if (out.empty())
        return usage("write: nothing to change (--set FIELD=VALUE or --from FILE.json)");
    return Success;
}

// The fields a write changes (or, checking, would change), one line each; secrets are never
// shown, only that they differ.
void printFieldChanges(const std::vector<FieldChange>& changes) {
    // No changes: one word, as the help text promises for a module that already holds every value.
    if (changes.empty()) {
        std::cout << "unchanged\n";
        return;
    }
    for (const FieldChange& change : changes) {
        std::cout << change.field->name << ": ";
        // A secret never shows its before or after value, only that it differs.
        if (change.field->secret)
            std::cout << "differs\n";
        else
            std::cout << change.before << " -> " << change.after << "\n";
    }
}

int commandWrite(const Options& options) {
    Changes changes;
    WriteOptions writeOptions;
    // Option and change errors end here before any link is opened.
    if (const int status = collectChanges(options, changes, writeOptions); status != Success)
        return status;
    // As the fleet does: a change no module could take never logs in.
    if (const StepResult checked = precheckChanges(changes); !checked.ok()) {
        // Refused changes are printed with their own exit status and no link is opened.
        std::cerr << checked.reason << "\n";
        return checked.exit;
    }
    SummaryValues summary;
    // The exact record sent, kept so verify compares the read-back against it.
    ModuleConfigBytes sent{};
    std::vector<FieldChange> differences;
    bool written = false;
    // Empty when no verify ran; the JSON has "verified" only then.
    std::optional<bool> verified;
    const int status = onModule(options, [&](ModuleLink& link) -> int {
        ModuleInfo info;
        ModuleConfig config;
        // The record is read first: backup, diff and write all start from what the module holds
        // now.
        if (const int read = readModule(options, link, info, config); read != Success)
            return read;
        // The backup is of the record before any change; a failed backup stops before anything is
        // sent.
        if (!writeOptions.backupFile.empty()) {
            if (const StepResult saved = saveBackup(writeOptions.backupFile, info, config);
                !saved.ok()) {
                std::cerr << "corvane-cli: " << saved.reason << "\n";
                return saved.exit;
            }
        }
        // A copy of the record as read, so the changes can be diffed against it after they are
        // applied to config.
        const ModuleConfig held = config;
        if (const StepResult applied = applyChanges(config, changes); !applied.ok()) {
            std::cerr << applied.reason << "\n";
            return applied.exit;
        }
        // Computed before the early return, so --check and the unchanged case still list the
        // differences.
        differences = changesOfWrite(held, config);
        // Rewriting what the module holds would restart its WLAN settings for nothing.
        if (writeOptions.check || differences.empty())
            return Success;
        // On failure nothing is marked written, so no JSON is printed for it.
        if (const StepResult result = writeRecord(link, config, sent, summary); !result.ok()) {
            say(Text::ConfigFailed);
            return result.exit;
        }
        // Set only after the module took the record, so the report below tells a sent write from
        // one that never went out.
        written = true;
        say(Text::ConfigCompleted);
        if (writeOptions.verify) {
            const StepResult checked = verifyRecord(link, sent);
            // Recorded before the failure return, so the JSON can say false for a read-back that
            // differs.
            verified = checked.ok();
            if (!checked.ok()) {
                say(checked.reason);
                return checked.exit;
            }
            say("verify: the module holds every field sent");
        }
        return Success;
    });
    // A write that went out is reported even when its read-back differs; other failures
    // print nothing here.
    if (status != Success && !(written && options.json))
        return status;
    if (options.json) {
        QJsonObject result;
        result.insert("changed", !differences.empty());
        result.insert("check", writeOptions.check);
        result.insert("changes", fieldChangesJson(differences));
        if (verified)
            result.insert("verified", *verified);
        // The summary rows exist only for a write that went out.
        if (written) {
            QJsonArray rows;
            for (std::size_t i = 0; i < kSummaryRowCount; ++i) {
                QJsonObject row;
                row.insert("name", QString::fromUtf8(summaryRowName(i)));
                row.insert("value", QString::fromStdString(summary[i]));
                rows.append(row);
            }
            result.insert("summary", rows);
        }
        printJson(result);
        return status;
    }
    if (!written) {
        printFieldChanges(differences);
        return Success;
    }
    // A completed plain write prints the summary rows, not the field changes.
    for (std::size_t i = 0; i < kSummaryRowCount; ++i)
        std::cout << summaryRowName(i) << ": " << summary[i] << "\n";
    return Success;
}

int commandScan(const Options& options) {
    QCommandLineParser parser;
    if (const auto status = parseCommand(parser, options, {}))
        return *status;
    std::vector<BssEntry> table;
    bool scanned = false;
    // The work always returns Success, so onModule fails only when the link does not open; whether
    // the scan itself worked is carried by scanned.
    if (onModule(options, [&](ModuleLink& link) -> int {
            scanned =
                scanBss(link, table, [](int percent) { std::cerr << "scan " << percent << "%\n"; });
            return Success;
        }) != Success)
        return Failure;
    if (!scanned) {
        say(Text::BssFailed);
        return Failure;
    }
    say(Text::BssSucceeded);
    const std::vector<BssRow> rows = bssRows(table);
    if (options.json) {
        QJsonArray array;
        for (const BssRow& row : rows) {
            QJsonObject o;
            // No and RSSI are numbers in JSON; atoi makes any text that is not a number 0.
            o.insert("No", std::atoi(row.no.c_str()));
            o.insert("SSID", QString::fromStdString(row.ssid));
            o.insert("BSSID", QString::fromStdString(row.bssid));
            o.insert("MODE", QString::fromStdString(row.mode));
            o.insert("RSSI", std::atoi(row.rssi.c_str()));
            o.insert("Security", QString::fromStdString(row.security));
            array.append(o);
        }
        printJson(array);
        return Success;
    }
    // The plain table: fixed-width left-aligned columns under one header line.
    std::printf("%-4s %-30s %-17s %-14s %-6s %s\n", "No", "SSID", "BSSID", "MODE", "RSSI",
                "Security");
    for (const BssRow& row : rows)
        std::printf("%-4s %-30s %-17s %-14s %-6s %s\n", row.no.c_str(), row.ssid.c_str(),
                    row.bssid.c_str(), row.mode.c_str(), row.rssi.c_str(), row.security.c_str());
    return Success;
}

QJsonObject printerJson(const PrinterRow& row) {
    // Addresses come from the row as already formatted text; the other values are the record's own
    // numbers.
    const PrinterRecord& r = row.record;
    QJsonObject o;
    o.insert("macAddress", QString::fromStdString(row.macAddress));
    o.insert("ipAddress", QString::fromStdString(row.ipAddress));
    o.insert("subnetMask", QString::fromStdString(row.subnetMask));
    o.insert("gateway", QString::fromStdString(row.gateway));
    o.insert("portNumber", r.portNumber);
    o.insert("baudRateFlag", r.baudRateFlag);
    o.insert("versionMajor", r.versionMajor);
    o.insert("versionMinor", r.versionMinor);
    o.insert("dhcpDisabled", r.dhcpDisabled);
    o.insert("inactivityTime", r.inactivityTime);
    o.insert("httpsState", r.httpsState);
    return o;
}

// Shared by discover and set-printer: --broadcast and --window.
QList<QCommandLineOption> discoveryOptions() {
    return {valued("broadcast", "ADDR"), valued("window", "MS")};
}

// Nothing when both options are absent or good, leaving the settings' defaults for what was not
// given; otherwise the usage status after the message.
std::optional<int> takeDiscoveryOptions(const QCommandLineParser& parser,
                                        DiscoverySettings& settings) {
    if (parser.isSet("broadcast")) {
        const std::string address = parser.value("broadcast").toStdString();
        // The address is checked as IPv4 but kept as the text given.
        if (!parseIpv4(address))
            return usage("bad --broadcast address " + address);
        settings.broadcastAddress = address;
    }
    if (parser.isSet("window")) {
        const auto ms = parseNumber(parser.value("window").toStdString());
        // The window must be a whole number of milliseconds from 0 to 600000 (ten minutes).
        if (!ms || *ms < 0 || *ms > 600000)
            return usage("bad --window");
        settings.searchWindowMs = static_cast<int>(*ms);
    }
    return std::nullopt;
}

// The printers of one search: the Printer Search list's rows, or with `all` every distinct
// printer among the replies the search took.
int search(const DiscoverySettings& settings, std::vector<PrinterRow>& rows, bool all) {
    auto table = std::make_unique<DiscoveryTable>();
    // The callback reports elapsed milliseconds against the window on stderr while the search
    // runs.
    const int result = searchPrinters(*table, settings, [&](int elapsed) {
        std::cerr << "search " << elapsed << "/" << settings.searchWindowMs << " ms\n";
    });
    // Rows are filled even when the search fails; callers treat a result of 0 as a failed search.
    rows = printerRows(*table, all ? kDiscoverySlots : kMaxPrinterRows);
    return result;
}

int commandDiscover(const Options& options) {
    QCommandLineParser parser;
    QList<QCommandLineOption> commandOptions = discoveryOptions();
    commandOptions << flag("all");
    if (const auto status = parseCommand(parser, options, commandOptions))
        return *status;
    DiscoverySettings settings;
    if (const auto status = takeDiscoveryOptions(parser, settings))
        return *status;
    int status = Success;
    std::vector<PrinterRow> rows;
    // A failed search still shows any printers gathered, but with exit 1; only an empty failure
    // ends at once.
    if (search(settings, rows, parser.isSet("all")) == 0) {
        say(Text::SearchFailed);
        // Printers taken before a damaged datagram are still listed.
        if (rows.empty())
            return Failure;
        status = Failure;
    } else {
        say(Text::SearchSucceeded);
    }
    // JSON lists the same rows as the table, with raw record numbers rather than the table's text.
    if (options.json) {
        QJsonArray array;
        for (const PrinterRow& row : rows)
            array.append(printerJson(row));
        printJson(array);
        return status;
    }
    std::printf("%-4s %-12s %-15s %-15s %-15s %-5s %-8s %-9s %-7s %-14s %s\n", "NO", "MAC Address",
                "IP Adddress", "SubNetMask", "Gateway", "Port", "Baudrate", "Version", "DHCP",
                "InactivityTime", "Https");
    for (const PrinterRow& r : rows)
        std::printf("%-4s %-12s %-15s %-15s %-15s %-5s %-8s %-9s %-7s %-14s %s\n", r.no.c_str(),
                    r.macAddress.c_str(), r.ipAddress.c_str(), r.subnetMask.c_str(),
                    r.gateway.c_str(), r.port.c_str(), r.baudrate.c_str(), r.version.c_str(),
                    r.dhcp.c_str(), r.inactivityTime.c_str(), r.https.c_str());
    return status;
}

std::optional<std::array<std::uint8_t, 6>> parseMac12(const std::string& text) {
    // Exactly twelve hex digits, either case, no separators; anything else is refused.
    if (text.size() != 12 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    std::array<std::uint8_t, 6> mac{};
    // Each pair of digits is one byte, first pair first: "0011223344AA" gives 00, 11, 22, 33, 44,
    // AA.
    for (std::size_t i = 0; i < 6; ++i)
        mac[i] = static_cast<std::uint8_t>(std::stoi(text.substr(2 * i, 2), nullptr, 16));
    return mac;
}

// --port and --inactivity keep the limits and notices of the record fields of the same
// meaning. False, after the field's notice, for a number outside them.
bool withinFieldLimit(const std::optional<long>& number, std::string_view fieldName) {
    // The limit is the named record field's maxValue, so set-printer and write share one range and
    // one notice.
    const ConfigField* field = findConfigField(fieldName);
    // No number passes here; the caller then refuses it as a bad value with its own message.
    if (!number || (*number >= 0 && *number <= static_cast<long>(field->maxValue)))
        return true;
    std::cerr << field->limitNotice << "\n";
    return false;
}

int commandSetPrinter(const Options& options) {
    QCommandLineParser parser;
    QList<QCommandLineOption> commandOptions = discoveryOptions();
    // Every set-printer option takes a value, including --mac and the on/off ones.
    for (const char* name : {"mac", "ip", "mask", "gateway", "port", "inactivity", "dhcp", "https"})
        commandOptions << valued(name, "VALUE");
    if (const auto status = parseCommand(parser, options, commandOptions))
        return *status;
    DiscoverySettings settings;
    if (const auto status = takeDiscoveryOptions(parser, settings))
        return *status;
    std::optional<std::array<std::uint8_t, 6>> mac;
    std::optional<std::uint32_t> ip, mask, gateway;
    std::optional<long> port, inactivity;
    std::optional<bool> dhcp, https;
    // Only lower-case "on" and "off"; anything else is a bad value.
    const auto onOff = [](const std::string& v) -> std::optional<bool> {
        if (v == "on")
            return true;
        if (v == "off")
            return false;
        return std::nullopt;
    };
    // In the order given, so the first bad value is the one named.
    for (const toolargs::Found& found : toolargs::inOrder(parser)) {
        // The option name with its dashes, used both to pick the branch and in the message.
        const std::string arg = "--" + found.name.toStdString();
        const std::string value = found.value.toStdString();
        const auto address = [&](std::optional<std::uint32_t>& out) {
            out = parseIpv4(value);
            return out.has_value();
        };
        bool ok = true;
        // Already taken by takeDiscoveryOptions above.
        if (arg == "--broadcast" || arg == "--window")
            continue;
        // A repeated option simply overwrites the value before it.
        if (arg == "--mac")
            ok = (mac = parseMac12(value)).has_value();
        else if (arg == "--ip")
            ok = address(ip);
        else if (arg == "--mask")
            ok = address(mask);
        else if (arg == "--gateway")
            ok = address(gateway);
        else if (arg == "--port") {
            port = parseNumber(value);
            // A number out of the field's range is reported with that field's notice and the usage
            // status, before the general bad-value message.
            if (!withinFieldLimit(port, "portNumber"))
                return Usage;
            ok = port.has_value();
        } else if (arg == "--inactivity") {
            inactivity = parseNumber(value);
            if (!withinFieldLimit(inactivity, "inactivityTime"))
                return Usage;
            ok = inactivity.has_value();
        } else if (arg == "--dhcp")
            ok = (dhcp = onOff(value)).has_value();
        else if (arg == "--https")
            ok = (https = onOff(value)).has_value();
        if (!ok)
            return usage("set-printer: bad value for " + arg + ": " + value);
    }
    // The MAC is the only required value: it names the printer the request is for.
    if (!mac)
        return usage("set-printer: --mac HEX12 is required");

    // Values not given are the printer's own, as the quick configuration dialog starts from
    // the chosen row of the search.
    PrinterRecord record;
    // With every value given no search runs and the record starts from its defaults, so a printer
    // that does not answer can still be set.
    const bool complete = ip && mask && gateway && port && inactivity && dhcp && https;
    if (!complete) {
        // Any printer that answered, not only those the Printer Search list would show.
        std::vector<PrinterRow> rows;
        // The search's own failure status is ignored here; only whether the MAC is among the rows
        // matters.
        search(settings, rows, true);
        const PrinterRow* found = nullptr;
        // No break, so if a MAC appears in more than one row the last one wins.
        for (const PrinterRow& row : rows)
            if (row.record.macAddress == *mac)
                found = &row;
        if (!found) {
            std::cerr << "corvane-cli: printer " << formatPrinterMac(*mac)
                      << " did not answer the search; give every value to set it blind\n";
            say(Text::PrintConfFailed);
            return Failure;
        }
        record = found->record;
    }
    // The given values now override the printer's own; the MAC is always the one given.
    record.macAddress = *mac;
    record.ipAddress = ip.value_or(record.ipAddress);
    record.subnetMask = mask.value_or(record.subnetMask);
    record.gateway = gateway.value_or(record.gateway);
    record.portNumber = static_cast<std::uint16_t>(port.value_or(record.portNumber));
    record.inactivityTime = static_cast<std::uint16_t>(inactivity.value_or(record.inactivityTime));
    // The record holds DHCP as disabled, so --dhcp on stores 0 and off stores 1.
    if (dhcp)
        record.dhcpDisabled = *dhcp ? 0 : 1;
    if (https)
        record.httpsState = *https ? 1 : 0;
    // The request carries no baud rate or version, as the dialog sends it.
    record.baudRateFlag = 0;
    record.versionMajor = 0;
    record.versionMinor = 0;

    // The request goes out with the same broadcast and window settings as the search.
    if (!setPrinter(buildPrtSetRequest(record), settings)) {
        say(Text::PrintConfFailed);
        return Failure;
    }
    say(Text::PrintConfSucceeded);
    return Success;
}

// One address a line; blank lines and lines starting with '#' are skipped.
int readHostsFile(const std::string& path, std::vector<FleetModule>& modules) {
    // 1 MiB; a larger file is refused rather than read.
    constexpr std::uint64_t kMaxHostsFile = 1 << 20;
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxHostsFile);
    // Too large is told apart from a file that cannot be opened, so the message says which.
    if (file.status.error == dialog::io::FileError::TooLarge)
        return usage("fleet: " + path + " is too large for a list of addresses");
    if (!file)
        return usage("fleet: cannot open " + path);
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);
    std::set<std::uint32_t> seen;
    int number = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        // Counted for every line, blank and comment lines included, so messages name the line as
        // an editor shows it.
        ++number;
        // Trimmed, so white space and a CR around an address are ignored and an indented '#' still
        // marks a comment.
        const std::string line = raw.trimmed().toStdString();
        if (line.empty() || line[0] == '#')
            continue;
        const auto address = parseIpv4(line);
        if (!address)
            return usage("fleet: " + path + " line " + std::to_string(number) +
                         ": not an IPv4 address: " + line);
        // Two workers on one module would write over each other.
        if (!seen.insert(*address).second)
            return usage("fleet: " + path + " line " + std::to_string(number) + ": " + line +
                         " is listed twice");
        // Hosts from a file carry no MAC, unlike those found by --discover.
        modules.push_back({*address, {}});
    }
    // A file holding only blanks and comments is refused as well.
    if (modules.empty())
        return usage("fleet: " + path + " lists no address");
    return Success;
}

int commandFleet(const Options& options) {
    QCommandLineParser parser;
    QList<QCommandLineOption> commandOptions = discoveryOptions();
    commandOptions << valued("hosts", "FILE") << flag("discover") << valued("only-version", "TEXT")
                   << valued("set", "FIELD=VALUE") << valued("from", "FILE")
                   << valued("firmware", "FILE") << valued("backup", "DIR")
                   << valued("parallel", "N") << valued("report", "FILE") << flag("resume");
    if (const auto status = parseCommand(parser, options, commandOptions))
        return *status;
    // The fleet picks its modules itself; a single-module link option would be ignored, so it is
    // refused.
    if (options.host || !options.serialPort.empty())
        return usage("fleet: the modules come from --hosts or --discover, not --host or --serial");
    // Exactly one of the two: both or neither are refused.
    if (parser.isSet("hosts") == parser.isSet("discover"))
        return usage("fleet needs one of --hosts FILE and --discover");
    // The discovery options mean nothing for a hosts file, so they are refused rather than
    // ignored.
    if (!parser.isSet("discover") &&
        (parser.isSet("broadcast") || parser.isSet("window") || parser.isSet("only-version")))
        return usage("fleet: --broadcast, --window and --only-version go with --discover");

    FleetPlan plan;
    FleetChange change;
    // Every module is logged in with the same user ID and password.
    plan.login = {options.userId, options.password};
    // Each change goes both into the plan, which is applied, and into change, which records the
    // change for the report and for --resume.
    for (const toolargs::Found& found : toolargs::inOrder(parser)) {
        const std::string value = found.value.toStdString();
        if (found.name == "set") {
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0)
                return usage("fleet: --set needs FIELD=VALUE");
            plan.changes.emplace_back(value.substr(0, eq), value.substr(eq + 1));
            // Split as for write: at the first '=', an empty field refused.
            change.addSet(value.substr(0, eq), value.substr(eq + 1));
        } else if (found.name == "from") {
            std::string why;
            std::string content;
            // The file's content is returned too, so the recorded change holds what was read
            // rather than only the file name.
            switch (changesFromJsonFile(value, plan.changes, why, &content)) {
            case JsonChanges::Read:
                change.addFrom(content);
                break;
            case JsonChanges::FileRefused:
                return usage("fleet: " + why);
            case JsonChanges::ValueRefused:
                std::cerr << why << "\n";
                return Usage;
            }
        }
    }
    // Checked before the firmware, backup and report, so a change no module could take is refused
    // with nothing else done.
    if (const StepResult checked = precheckChanges(plan.changes); !checked.ok()) {
        std::cerr << checked.reason << "\n";
        return checked.exit;
    }
    if (parser.isSet("firmware")) {
        const FirmwareFileCheck check =
            loadFirmwareFile(parser.value("firmware").toStdString(), plan.image);
        // The firmware check's text is said whatever the outcome; anything but Selected is a usage
        // error.
        say(firmwareFileText(check));
        if (check != FirmwareFileCheck::Selected)
            return Usage;
        plan.sendFirmware = true;
        // The image joins the recorded change, so a resumed run must name the same firmware.
        change.setFirmware(plan.image);
    }
    if (parser.isSet("parallel")) {
        const auto n = parseNumber(parser.value("parallel").toStdString());
        // From 1 to kFleetMaxParallel; 0, negatives and text are refused.
        if (!n || *n < 1 || *n > kFleetMaxParallel)
            return usage("fleet: --parallel takes 1 to " + std::to_string(kFleetMaxParallel));
        plan.parallel = static_cast<int>(*n);
    }
    if (parser.isSet("backup")) {
        plan.backupDir = parser.value("backup").toStdString();
        if (plan.backupDir.empty())
            return usage("fleet: --backup needs a folder");
        // The folder is prepared now, so a folder that cannot be used refuses the run before any
        // module is contacted.
        if (std::string why; !prepareBackupFolder(plan.backupDir, why))
            return usage("fleet: " + why);
    }
    // A run with neither change, firmware nor backup is refused; backup alone is allowed.
    if (plan.changes.empty() && !plan.sendFirmware && plan.backupDir.empty())
        return usage("fleet: nothing to do (--set, --from, --firmware or --backup)");
    plan.reportPath = parser.value("report").toStdString();
    // Resuming loads the earlier results and refuses a report of another change; change must
    // already hold every set, file and firmware for that comparison.
    if (parser.isSet("resume")) {
        if (plan.reportPath.empty())
            return usage("fleet: --resume needs --report FILE");
        if (std::string why; !loadFleetReport(plan.reportPath, change, plan.earlier, why))
            return usage("fleet: " + why);
    }
    // Taken only after the resume check, so the run records the same change the report was
    // compared with.
    plan.change = change.record();
    // An unwritable report is refused here, before any module is contacted, with exit 2 as the
    // help text says.
    if (std::string why; !plan.reportPath.empty() && !fleetReportWritable(plan.reportPath, why))
        return usage("fleet: " + why);

    std::vector<FleetModule> modules;
    if (parser.isSet("hosts")) {
        if (const int status = readHostsFile(parser.value("hosts").toStdString(), modules);
            status != Success)
            return status;
    } else {
        DiscoverySettings settings;
        if (const auto status = takeDiscoveryOptions(parser, settings))
            return *status;
        const QStringList versions = parser.values("only-version");
        std::vector<PrinterRow> rows;
        // A failed search is only said; the run goes on with whatever printers answered.
        if (search(settings, rows, true) == 0)
            say(Text::SearchFailed);
        else
            say(Text::SearchSucceeded);
        // Sorted by address so the modules are taken in a stable order from one search to the
        // next.
        std::sort(rows.begin(), rows.end(), [](const PrinterRow& a, const PrinterRow& b) {
            return a.record.ipAddress < b.record.ipAddress;
        });
        std::set<std::uint32_t> seen;
        for (const PrinterRow& row : rows) {
            // No --only-version takes every printer; otherwise a version matches as the whole
            // shown text or as that text from its fifth character on.
            const bool wanted = versions.isEmpty() ||
                                versions.contains(QString::fromStdString(row.version)) ||
                                versions.contains(QString::fromStdString(row.version).mid(4));
            // A printer answering more than once is taken once, by its IP address.
            if (wanted && seen.insert(row.record.ipAddress).second)
                modules.push_back({row.record.ipAddress, row.macAddress});
        }
        std::cerr << "fleet: " << modules.size() << " of " << rows.size()
                  << " printers found are taken\n";
        // No module taken is a failure, exit 1, after the count was said.
        if (modules.empty())
            return Failure;
    }

    // Workers may run in parallel; the lock keeps each line whole on stderr.
    std::mutex lineMutex;
    FleetRun run(std::move(plan), std::move(modules), [&lineMutex](const std::string& line) {
        std::lock_guard lock(lineMutex);
        std::cerr << line << "\n";
    });
    int status = Success;
    {
        // Called once the watcher holds the signal: the run ends with that signal's status.
        InterruptWatcher watcher([&run, &watcher] { run.stop(watcher.exitStatus()); });
        status = run.run();
    }
    // The summary line is always said, even after a stop; the JSON report follows only with
    // --json.
    std::cerr << run.summaryLine() << "\n";
    if (options.json)
        printJson(run.report());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    // Options up to the command word; what follows belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions({valued("host", "ADDR"), valued("serial", "PORT"), valued("user", "ID"),
                       valued("password-file", "F"), flag("password-stdin"), flag("json"),
                       QCommandLineOption(QStringList{"h", "help"}), flag("version"),
                       valued("password", "P")});
    if (const auto error = toolargs::parse(parser, toolargs::fromArgv(argc, argv))) {
        // Messages for a global option given without its value; --password gets the same refusal
        // as with one.
        static const std::map<QString, std::string> kNeeds{
            {"--host", "--host needs an IPv4 address"},
            {"--serial", "--serial needs a port name"},
            {"--user", "--user needs an ID"},
            {"--password-file", "--password-file needs a file"},
            {"--password", "a password is never given on the command line"}};
        switch (error->kind) {
        case toolargs::ParseError::UnknownOption:
            return usage("unknown option " + error->option.toStdString());
        case toolargs::ParseError::MissingValue: {
            const auto needs = kNeeds.find(error->option);
            return usage(needs != kNeeds.end() ? needs->second
                                               : error->option.toStdString() + " needs a value");
        }
        case toolargs::ParseError::Other:
            return usage(error->text.toStdString());
        }
    }
    // Help and version come before every other check, so they work without a command.
    if (parser.isSet("help")) {
        std::cout << kUsage << corvanecli::kMaintenanceUsage;
        return Success;
    }
    if (parser.isSet("version")) {
        std::cout << "corvane-cli " << kProjectVersion << "\n";
        return Success;
    }
    // Refused whether or not a value came with it, pointing to the two ways that are accepted.
    if (parser.isSet("password"))
        return usage("a password is never given on the command line: use --password-file "
                     "or --password-stdin");

    Options options;
    // The address is parsed once, here; an invalid one is refused before any command runs.
    if (parser.isSet("host") && !(options.host = parseIpv4(parser.value("host").toStdString())))
        return usage("--host needs an IPv4 address");
    if (parser.isSet("serial") && parser.value("serial").isEmpty())
        return usage("--serial needs a port name");
    options.serialPort = parser.value("serial").toStdString();
    options.userId = parser.value("user").toStdString();
    options.json = parser.isSet("json");
    // The first positional word is the command; all that follows goes to it untouched.
    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        return usage("no command");
    options.command = rest.takeFirst().toStdString();
    options.args = rest;

    // Checked after the command is known but before the password is read, so a conflict never
    // consumes standard input.
    if (options.host && !options.serialPort.empty())
        return usage("--host and --serial exclude each other");
    if (parser.isSet("password-file") && parser.isSet("password-stdin"))
        return usage("--password-file and --password-stdin exclude each other");
    // The password is read for any command that asks for one, before dispatch; without either
    // option it stays empty.
    if (parser.isSet("password-file") || parser.isSet("password-stdin")) {
        std::optional<std::string> file;
        if (parser.isSet("password-file"))
            file = parser.value("password-file").toStdString();
        if (const int status = readPassword(file, options.password); status != Success)
            return status;
    }

    // Only these three need a link here; fleet finds its own modules and refuses link options, and
    // the maintenance commands get the link options to check themselves.
    const bool needsModule =
        options.command == "read" || options.command == "write" || options.command == "scan";
    if (needsModule && !options.host && options.serialPort.empty())
        return usage(options.command + " needs --host ADDR or --serial PORT");

    if (options.command == "read")
        return commandRead(options);
    if (options.command == "write")
        return commandWrite(options);
    if (options.command == "scan")
        return commandScan(options);
    if (options.command == "discover")
        return commandDiscover(options);
    if (options.command == "set-printer")
        return commandSetPrinter(options);
    if (options.command == "fleet")
        return commandFleet(options);
    // Maintenance commands get their arguments as plain strings and the global options as given,
    // with the password already read.
    if (corvanecli::isMaintenanceCommand(options.command)) {
        std::vector<std::string> args;
        for (const QString& arg : options.args)
            args.push_back(arg.toStdString());
        return corvanecli::runMaintenanceCommand(
            {options.host, options.serialPort, options.userId, options.password, options.json},
            options.command, args);
    }
    // Any other word is a usage error with the full help.
    return usage("unknown command " + options.command);
}

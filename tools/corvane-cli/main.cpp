// corvane-cli: the module exchanges from the command line, for scripts and fleet work. A thin
// front end over corvane/protocol: every check and every byte comes from there.
#include "corvane/protocol/BssScan.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/ConfigFields.h"
#include "corvane/protocol/ConfigText.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/ModuleLink.h"
#include "corvane/protocol/SettingsRules.h"
#include "tools/corvane-cli/MaintenanceCommands.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace corvane;

namespace {

enum Exit { Success = 0, Failure = 1, Usage = 2, WrongUser = 3, WrongPassword = 4 };

const char* kUsage =
    R"(usage: corvane-cli [--host ADDR | --serial PORT] [--user ID]
                   [--password-file F | --password-stdin] [--json] COMMAND ...
  read   [--text FILE] [--show-secrets]
  write  (--set FIELD=VALUE)... | --from FILE.json
  scan
  discover [--broadcast ADDR] [--window MS]
  set-printer --mac HEX12 [--ip A] [--mask A] [--gateway A] [--port N] [--inactivity S]
              [--dhcp on|off] [--https on|off] [--broadcast ADDR] [--window MS]
exit status: 0 success, 1 failure, 2 usage or rejected value, 3 wrong user ID,
             4 wrong password
)"
    "maintenance commands:\n";

// The notices the windows show for the same results; a "\n" there is a line break here.
namespace Notice {
constexpr const char* notConnected = "Is not connected with the printer.";
constexpr const char* portOpen = "Failed a port open!";
constexpr const char* wrongUser = "Incorrect User ID. \nPlease insert user ID !";
constexpr const char* wrongPassword = "Incorrect User password. \nPlease insert user password !";
constexpr const char* connected = "Succeeded to a printer connection.";
constexpr const char* written = "Completed a configuration. \nReset the printer.";
constexpr const char* notWritten = "Failed a configuration.";
constexpr const char* scanned = "Succeeded to BSS information acquisitions";
constexpr const char* notScanned = "Failed in BSS information acquisitions \nPrinter all the "
                                   "member and connection IP or confirm Port.";
constexpr const char* searched = "Succeeded to a printer search !";
constexpr const char* notSearched = "Failed to a printer search !";
constexpr const char* configured = "Succeeded to a printer configuration !";
constexpr const char* notConfigured = "Failed to a printer configuration !";
constexpr const char* portLimit = "Maximum m_Tcp_port_num Time : 65535";
constexpr const char* inactivityLimit = "Maximum Inactivity Time : 3600";
} // namespace Notice

struct Options {
    std::optional<std::uint32_t> host;
    std::string serialPort;
    std::string userId;
    std::string password;
    bool json = false;
    std::string command;
    std::vector<std::string> args;
};

int usage(const std::string& message) {
    std::cerr << "corvane-cli: " << message << "\n" << kUsage << corvanecli::kMaintenanceUsage;
    return Usage;
}

void say(const char* notice) {
    std::cerr << notice << "\n";
}

void printJson(const QJsonValue& value) {
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    std::cout << document.toJson(QJsonDocument::Indented).toStdString();
}

// A password is one short line; false when the first line is longer than any password, so a
// file or stream that never ends a line is not read on. An empty stream is an empty password.
bool readFirstLine(std::istream& in, std::string& line) {
    constexpr std::size_t kMaxLine = 4096;
    line.clear();
    char c = 0;
    while (in.get(c) && c != '\n') {
        if (line.size() == kMaxLine) {
            line.clear();
            return false;
        }
        line.push_back(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::optional<long> parseNumber(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return value;
}

// The link the module options chose, with the DCB notice going to stderr.
class Session {
public:
    explicit Session(const Options& options) {
        link_.setNoticeCallback([](std::string_view text) { std::cerr << text << "\n"; });
        if (options.host) {
            link_.setMode(LinkMode::Tcp);
            link_.setModuleAddress(*options.host);
        } else {
            link_.setMode(LinkMode::Serial);
            link_.setSerialPort(options.serialPort);
        }
    }
    ~Session() { link_.closeAll(); }

    // Serial: the port is opened for the command and closed after it. TCP: nothing to do.
    bool open() {
        if (link_.mode() == LinkMode::Tcp)
            return true;
        if (link_.openSerial())
            return true;
        say(Notice::portOpen);
        return false;
    }
    // After each exchange, as the pages do: a TCP link is closed at once.
    void endExchange() {
        if (link_.mode() == LinkMode::Tcp)
            link_.closeModule();
    }
    ModuleLink& link() { return link_; }

private:
    ModuleLink link_;
};

int readResultExit(int result) {
    switch (result) {
    case kExchangeOk:
        return Success;
    case kWrongUserId:
        say(Notice::wrongUser);
        return WrongUser;
    case kWrongPassword:
        say(Notice::wrongPassword);
        return WrongPassword;
    default:
        say(Notice::notConnected);
        return Failure;
    }
}

// Reads with the login; fills `info` and `config`. Returns the exit status.
int readModule(const Options& options, Session& session, ModuleInfo& info, ModuleConfig& config) {
    if (!session.open())
        return Failure;
    const int result =
        readConfiguration(session.link(), options.userId, options.password, info, config);
    session.endExchange();
    return readResultExit(result);
}

QJsonValue fieldJson(const ModuleConfig& config, const ConfigField& field, bool showSecrets) {
    const std::string text = getFieldText(config, field);
    if (field.secret && !showSecrets)
        return QString::fromStdString(maskSecret(text));
    if (field.kind == FieldKind::Number || field.kind == FieldKind::Choice)
        return static_cast<qint64>(std::strtoll(text.c_str(), nullptr, 10));
    return QString::fromStdString(text);
}

int commandRead(const Options& options) {
    std::string textFile;
    bool showSecrets = false;
    for (std::size_t i = 0; i < options.args.size(); ++i) {
        const std::string& arg = options.args[i];
        if (arg == "--text" && i + 1 < options.args.size())
            textFile = options.args[++i];
        else if (arg == "--show-secrets")
            showSecrets = true;
        else
            return usage("read: unexpected " + arg);
    }
    Session session(options);
    ModuleInfo info;
    ModuleConfig config;
    const int status = readModule(options, session, info, config);
    if (status != Success)
        return status;
    say(Notice::connected);

    if (!textFile.empty()) {
        // The text holds the record's secrets as the Save button writes them: owner-only.
        const std::string text = renderConfigText(config);
        const int fd = ::open(textFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool ok =
            fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0)
            ::close(fd);
        if (!ok) {
            std::cerr << "corvane-cli: cannot write " << textFile << ": " << std::strerror(errno)
                      << "\n";
            return Failure;
        }
    }

    if (options.json) {
        QJsonObject infoJson;
        for (const InfoField& field : moduleInfoFields())
            infoJson.insert(
                QString::fromUtf8(field.name.data(), static_cast<int>(field.name.size())),
                QString::fromStdString(field.get(info)));
        QJsonObject configJson;
        for (const ConfigField& field : configFields())
            configJson.insert(
                QString::fromUtf8(field.name.data(), static_cast<int>(field.name.size())),
                fieldJson(config, field, showSecrets));
        QJsonObject root;
        root.insert("info", infoJson);
        root.insert("config", configJson);
        printJson(root);
        return Success;
    }
    for (const InfoField& field : moduleInfoFields())
        std::cout << field.name << ": " << field.get(info) << "\n";
    for (const ConfigField& field : configFields()) {
        std::string text = getFieldText(config, field);
        if (field.secret && !showSecrets)
            text = maskSecret(text);
        std::cout << field.name << ": " << text;
        if (field.kind == FieldKind::Choice) {
            const std::string label = getFieldLabel(config, field);
            if (!label.empty())
                std::cout << " (" << label << ")";
        }
        std::cout << "\n";
    }
    return Success;
}

// FIELD=VALUE pairs from --set or from a JSON object ({"config": {...}} or the fields alone).
int collectChanges(const Options& options, std::vector<std::pair<std::string, std::string>>& out) {
    for (std::size_t i = 0; i < options.args.size(); ++i) {
        const std::string& arg = options.args[i];
        if (arg == "--set" && i + 1 < options.args.size()) {
            const std::string& pair = options.args[++i];
            const auto eq = pair.find('=');
            if (eq == std::string::npos || eq == 0)
                return usage("write: --set needs FIELD=VALUE");
            out.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        } else if (arg == "--from" && i + 1 < options.args.size()) {
            const std::string path = options.args[++i];
            QFile file(QString::fromStdString(path));
            if (!file.open(QIODevice::ReadOnly))
                return usage("write: cannot open " + path);
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 20), &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                return usage("write: " + path + " is not a JSON object");
            QJsonObject fields = document.object();
            if (fields.contains("config"))
                fields = fields.value("config").toObject();
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                const QJsonValue v = it.value();
                const std::string text = v.isDouble()
                                             ? std::to_string(static_cast<long long>(v.toDouble()))
                                             : v.toString().toStdString();
                const ConfigField* field = findConfigField(it.key().toStdString());
                // A masked secret from "read --json" means "leave it as it is".
                if (field && field->secret && !text.empty() &&
                    text.find_first_not_of(kMaskCharacter) == std::string::npos)
                    continue;
                out.emplace_back(it.key().toStdString(), text);
            }
        } else {
            return usage("write: unexpected " + arg);
        }
    }
    if (out.empty())
        return usage("write: nothing to change (--set FIELD=VALUE or --from FILE.json)");
    return Success;
}

int commandWrite(const Options& options) {
    std::vector<std::pair<std::string, std::string>> changes;
    if (const int status = collectChanges(options, changes); status != Success)
        return status;
    Session session(options);
    ModuleInfo info;
    ModuleConfig config;
    if (const int status = readModule(options, session, info, config); status != Success)
        return status;

    for (const auto& [name, value] : changes) {
        if (const FieldSetResult result = setField(config, name, value); !result) {
            std::cerr << result.message << "\n";
            return Usage;
        }
    }
    if (const auto fault = firstSettingsFault(settingsFieldsFrom(config), VisiblePages::all())) {
        std::cerr << *fault << "\n";
        return Usage;
    }
    SummaryValues summary;
    const CollectedSettings collected = collectSettings(config, summary);
    const int result = writeConfiguration(session.link(), collected.payload);
    session.endExchange();
    if (result != kExchangeOk) {
        say(Notice::notWritten);
        return Failure;
    }
    say(Notice::written);
    if (options.json) {
        QJsonArray rows;
        for (std::size_t i = 0; i < kSummaryRowCount; ++i) {
            QJsonObject row;
            row.insert("name", QString::fromUtf8(summaryRowNames()[i].data(),
                                                 static_cast<int>(summaryRowNames()[i].size())));
            row.insert("value", QString::fromStdString(summary[i]));
            rows.append(row);
        }
        printJson(rows);
    } else {
        for (std::size_t i = 0; i < kSummaryRowCount; ++i)
            std::cout << summaryRowNames()[i] << ": " << summary[i] << "\n";
    }
    return Success;
}

int commandScan(const Options& options) {
    if (!options.args.empty())
        return usage("scan: unexpected " + options.args.front());
    Session session(options);
    if (!session.open())
        return Failure;
    std::vector<BssEntry> table;
    const int result = scanBss(session.link(), table,
                               [](int percent) { std::cerr << "scan " << percent << "%\n"; });
    session.endExchange();
    if (result != 1) {
        say(Notice::notScanned);
        return Failure;
    }
    say(Notice::scanned);
    const std::vector<BssRow> rows = bssRows(table);
    if (options.json) {
        QJsonArray array;
        for (const BssRow& row : rows) {
            QJsonObject o;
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
    std::printf("%-4s %-30s %-17s %-14s %-6s %s\n", "No", "SSID", "BSSID", "MODE", "RSSI",
                "Security");
    for (const BssRow& row : rows)
        std::printf("%-4s %-30s %-17s %-14s %-6s %s\n", row.no.c_str(), row.ssid.c_str(),
                    row.bssid.c_str(), row.mode.c_str(), row.rssi.c_str(), row.security.c_str());
    return Success;
}

QJsonObject printerJson(const PrinterRow& row) {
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
bool takeDiscoveryOption(const std::vector<std::string>& args, std::size_t& i,
                         DiscoverySettings& settings, int& status) {
    const std::string& arg = args[i];
    if (arg == "--broadcast" && i + 1 < args.size()) {
        const std::string& address = args[++i];
        if (!parseIpv4(address)) {
            status = usage("bad --broadcast address " + address);
            return true;
        }
        settings.broadcastAddress = address;
        return true;
    }
    if (arg == "--window" && i + 1 < args.size()) {
        const auto ms = parseNumber(args[++i]);
        if (!ms || *ms < 0 || *ms > 600000) {
            status = usage("bad --window");
            return true;
        }
        settings.searchWindowMs = static_cast<int>(*ms);
        return true;
    }
    return false;
}

int search(const DiscoverySettings& settings, std::vector<PrinterRow>& rows) {
    auto table = std::make_unique<DiscoveryTable>();
    const int result = searchPrinters(*table, settings, [&](int elapsed) {
        std::cerr << "search " << elapsed << "/" << settings.searchWindowMs << " ms\n";
    });
    rows = printerRows(*table);
    return result;
}

int commandDiscover(const Options& options) {
    DiscoverySettings settings;
    int status = Success;
    for (std::size_t i = 0; i < options.args.size(); ++i) {
        if (!takeDiscoveryOption(options.args, i, settings, status))
            return usage("discover: unexpected " + options.args[i]);
        if (status != Success)
            return status;
    }
    std::vector<PrinterRow> rows;
    if (search(settings, rows) == 0) {
        say(Notice::notSearched);
        // Printers taken before a damaged datagram are still listed.
        if (rows.empty())
            return Failure;
        status = Failure;
    } else {
        say(Notice::searched);
    }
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
    if (text.size() != 12 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    std::array<std::uint8_t, 6> mac{};
    for (std::size_t i = 0; i < 6; ++i)
        mac[i] = static_cast<std::uint8_t>(std::stoi(text.substr(2 * i, 2), nullptr, 16));
    return mac;
}

int commandSetPrinter(const Options& options) {
    DiscoverySettings settings;
    std::optional<std::array<std::uint8_t, 6>> mac;
    std::optional<std::uint32_t> ip, mask, gateway;
    std::optional<long> port, inactivity;
    std::optional<bool> dhcp, https;
    int status = Success;
    const auto onOff = [](const std::string& v) -> std::optional<bool> {
        if (v == "on")
            return true;
        if (v == "off")
            return false;
        return std::nullopt;
    };
    const auto& args = options.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (takeDiscoveryOption(args, i, settings, status)) {
            if (status != Success)
                return status;
            continue;
        }
        const std::string& arg = args[i];
        if (i + 1 >= args.size())
            return usage("set-printer: " + arg + " needs a value");
        const std::string& value = args[++i];
        const auto address = [&](std::optional<std::uint32_t>& out) {
            out = parseIpv4(value);
            return out.has_value();
        };
        bool ok = true;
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
            if (port && (*port < 0 || *port > 65535)) {
                say(Notice::portLimit);
                return Usage;
            }
            ok = port.has_value();
        } else if (arg == "--inactivity") {
            inactivity = parseNumber(value);
            if (inactivity && (*inactivity < 0 || *inactivity > 3600)) {
                say(Notice::inactivityLimit);
                return Usage;
            }
            ok = inactivity.has_value();
        } else if (arg == "--dhcp")
            ok = (dhcp = onOff(value)).has_value();
        else if (arg == "--https")
            ok = (https = onOff(value)).has_value();
        else
            return usage("set-printer: unexpected " + arg);
        if (!ok)
            return usage("set-printer: bad value for " + arg + ": " + value);
    }
    if (!mac)
        return usage("set-printer: --mac HEX12 is required");

    // Values not given are the printer's own, as the quick configuration dialog starts from
    // the chosen row of the search.
    PrinterRecord record;
    const bool complete = ip && mask && gateway && port && inactivity && dhcp && https;
    if (!complete) {
        std::vector<PrinterRow> rows;
        search(settings, rows);
        const PrinterRow* found = nullptr;
        for (const PrinterRow& row : rows)
            if (row.record.macAddress == *mac)
                found = &row;
        if (!found) {
            std::cerr << "corvane-cli: printer " << formatPrinterMac(*mac)
                      << " did not answer the search; give every value to set it blind\n";
            say(Notice::notConfigured);
            return Failure;
        }
        record = found->record;
    }
    record.macAddress = *mac;
    record.ipAddress = ip.value_or(record.ipAddress);
    record.subnetMask = mask.value_or(record.subnetMask);
    record.gateway = gateway.value_or(record.gateway);
    record.portNumber = static_cast<std::uint16_t>(port.value_or(record.portNumber));
    record.inactivityTime = static_cast<std::uint16_t>(inactivity.value_or(record.inactivityTime));
    if (dhcp)
        record.dhcpDisabled = *dhcp ? 0 : 1;
    if (https)
        record.httpsState = *https ? 1 : 0;
    // The request carries no baud rate or version, as the dialog sends it.
    record.baudRateFlag = 0;
    record.versionMajor = 0;
    record.versionMinor = 0;

    if (setPrinter(buildPrtSetRequest(record), settings) != 1) {
        say(Notice::notConfigured);
        return Failure;
    }
    say(Notice::configured);
    return Success;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string passwordFile;
    bool passwordStdin = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.empty() || arg[0] != '-')
            break;
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--host") {
            const auto v = value();
            if (!v || !(options.host = parseIpv4(*v)))
                return usage("--host needs an IPv4 address");
        } else if (arg == "--serial") {
            const auto v = value();
            if (!v || v->empty())
                return usage("--serial needs a port name");
            options.serialPort = *v;
        } else if (arg == "--user") {
            const auto v = value();
            if (!v)
                return usage("--user needs an ID");
            options.userId = *v;
        } else if (arg == "--password-file") {
            const auto v = value();
            if (!v)
                return usage("--password-file needs a file");
            passwordFile = *v;
        } else if (arg == "--password-stdin") {
            passwordStdin = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage << corvanecli::kMaintenanceUsage;
            return Success;
        } else if (arg == "--password") {
            return usage("a password is never given on the command line: use --password-file "
                         "or --password-stdin");
        } else {
            return usage("unknown option " + arg);
        }
    }
    if (i >= argc)
        return usage("no command");
    options.command = argv[i++];
    for (; i < argc; ++i)
        options.args.emplace_back(argv[i]);

    if (options.host && !options.serialPort.empty())
        return usage("--host and --serial exclude each other");
    if (!passwordFile.empty() && passwordStdin)
        return usage("--password-file and --password-stdin exclude each other");
    if (!passwordFile.empty()) {
        std::ifstream in(passwordFile);
        if (!in)
            return usage("cannot read " + passwordFile);
        if (!readFirstLine(in, options.password))
            return usage("the password line of " + passwordFile + " is too long");
    } else if (passwordStdin) {
        if (!readFirstLine(std::cin, options.password))
            return usage("the password line on standard input is too long");
    }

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
    if (corvanecli::isMaintenanceCommand(options.command))
        return corvanecli::runMaintenanceCommand(
            {options.host, options.serialPort, options.userId, options.password, options.json},
            options.command, options.args);
    return usage("unknown command " + options.command);
}

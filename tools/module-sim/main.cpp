// module-sim: a simulated WLAN module for Corvane and corvane-cli. See README.md.
#include "corvane/protocol/BssScan.h"
#include "dialog/io/UserFile.h"
#include "tools/common/ToolArguments.h"
#include "tools/module-sim/ModuleSimulator.h"
#include "tools/module-sim/SimFiles.h"

#include <ProjectVersion.h>
#include <QCommandLineParser>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace corvane;
using namespace modulesim;

namespace {

// Set only by onSignal and polled every 100 ms by the wait loops in main and waitForSignal. It is
// volatile sig_atomic_t so the handler's write is seen by the polling loop.
volatile std::sig_atomic_t gStop = 0;

// Only raises the flag. Stopping the simulators happens in the polling code after its loop ends,
// outside the handler.
void onSignal(int) {
    gStop = 1;
}

// Printed to stdout for --help, and appended after the message of every usage error on stderr.
const char* kUsage =
    R"(usage: module-sim [options]
  --listen ADDR            TCP listen address (default 127.0.0.1)
  --port N                 TCP port (default 3318)
  --no-tcp                 no TCP side
  --serial                 also answer on a pseudo-terminal (its path is printed)
  --serial-link PATH       make PATH a symbolic link to the pseudo-terminal
  --discovery              answer printer discovery on UDP
  --discovery-address ADDR bind address for discovery (default 127.255.255.255)
  --printers N             printers answering discovery (default 1)
  --printer-version M.N    their version (default 1.5)
  --printers-file FILE     the printers instead, as `corvane-cli --json discover` lists them
  --record FILE            initial record: JSON by field name (with "info"), or 603 raw bytes
  --user ID                the module's user ID
  --password-file FILE     the module's password (first line of FILE)
  --bss FILE               BSS list (JSON array)
  --bss-count N            a generated BSS list of N entries (default 3)
  --bss-delay MS           answer BSS_REQ this much later
  --fault NAME[=VALUE]     silence, split=BYTES, bad-checksum, wrong-tag, refuse, lose-write, drop,
                           slow=MS, short-sys-rsp, uppercase-hex, bad-attention,
                           discovery-timeout, discovery-stray, discovery-damaged=N, ignore-set=N,
                           stray-before-set=N,
                           refuse-block=N, drop-at-block=N, crc-summary, no-strt,
                           refuse-stop, oversize-bundle, aging-fail-every=N, refuse-reconnect
  --fault-on TAG           apply the message faults only to replies to TAG (e.g. IF__GET)
  --aging-port N           aging test port (default 3319, 0: none)
  --firmware-out FILE      write each firmware image whose summary checks to FILE
  --version-after-firmware TEXT  once an image's summary checks, report TEXT as the
                           firmware version (as a module running the new image does)
  --request-log FILE       append each request as "ADDRESS TAG", one a line
  --request-history N      the last N requests and datagrams kept in memory, per module
                           (default 16; the rest is dropped, --request-log keeps every one)
  --cert-out DIR           write uploaded certificates to DIR (ca.pem, client-key.pem, client.pem)
  --cert-bundle FILE       the certificate bundle served for download
  --fleet N                N modules at N consecutive addresses from --listen-base, each with
                           its own record, MAC and ports, each answering discovery as itself;
                           --firmware-out is then a folder receiving ADDRESS.bin per module
  --listen-base ADDR       the first module's address (default 127.0.1.1)
  --fleet-fault I:NAME[=VALUE]  a fault (as --fault) of module I only, counted from 0
  --fleet-record I:FILE    module I's record starts from FILE (as --record), e.g. another login
)";

// Accepts only a whole decimal string within [min, max]. For example, "12" gives 12, while "",
// "12x", "1.5" and anything outside the range return false and leave `out` untouched. errno is
// cleared first so an overflow reported by strtol (ERANGE) is caught rather than a stale value.
bool parseInt(const std::string& text, long min, long max, long& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < min || value > max)
        return false;
    out = value;
    return true;
}

// A number option's value into `out`, when it lies within [min, max].
template <typename T>
bool setNumber(const std::string& text, long min, long max, T& out) {
    // The cast to T comes after the range check. Each caller's [min, max] is what keeps the value
    // within T, for example 1..65535 for the TCP port.
    long value = 0;
    if (!parseInt(text, min, max, value))
        return false;
    out = static_cast<T>(value);
    return true;
}

// One --fault: a flag (any value is ignored) or a number within [min, max].
struct FaultOption {
    const char* name;
    // True when the fault takes a value that must parse within [min, max]. For a flag, any text
    // after '=' is ignored.
    bool number;
    long min, max;
    // Called with the parsed number, or with 0 for a flag.
    void (*set)(Faults&, long);
};

// applyFault searches this table by name. Names not found here go on to applyMaintenanceFault.
constexpr FaultOption kFaultOptions[] = {
    {"silence", false, 0, 0, [](Faults& f, long) { f.silence = true; }},
    {"split", true, 1, 65535, [](Faults& f, long n) { f.splitChunk = std::size_t(n); }},
    {"bad-checksum", false, 0, 0, [](Faults& f, long) { f.badChecksum = true; }},
    {"wrong-tag", false, 0, 0, [](Faults& f, long) { f.wrongTag = true; }},
    {"refuse", false, 0, 0, [](Faults& f, long) { f.refuse = true; }},
    {"lose-write", false, 0, 0, [](Faults& f, long) { f.loseWrite = true; }},
    {"drop", false, 0, 0, [](Faults& f, long) { f.drop = true; }},
    {"slow", true, 0, 600000, [](Faults& f, long n) { f.delayMs = int(n); }},
    {"short-sys-rsp", false, 0, 0, [](Faults& f, long) { f.shortSysRsp = true; }},
    {"uppercase-hex", false, 0, 0, [](Faults& f, long) { f.uppercaseHex = true; }},
    {"bad-attention", false, 0, 0, [](Faults& f, long) { f.badAttention = true; }},
    {"discovery-timeout", false, 0, 0, [](Faults& f, long) { f.discoveryTimeoutFirst = true; }},
    {"discovery-stray", false, 0, 0, [](Faults& f, long) { f.discoveryStrayFirst = true; }},
    {"discovery-damaged", true, 0, 100000,
     [](Faults& f, long n) { f.discoveryDamagedAfter = int(n); }},
    {"ignore-set", true, 0, 1000, [](Faults& f, long n) { f.ignoreSetRequests = int(n); }},
    {"stray-before-set", true, 0, 1000, [](Faults& f, long n) { f.strayBeforeSet = int(n); }},
};

// Splits at the first '=': "split=512" gives name "split" and value "512". A bare "split" gives an
// empty value, which parseInt refuses. A call only sets fields of `faults`, so repeated --fault
// options add up in one Faults.
bool applyFault(const std::string& faultText, Faults& faults) {
    const auto eq = faultText.find('=');
    const std::string name = faultText.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : faultText.substr(eq + 1);
    for (const FaultOption& fault : kFaultOptions) {
        if (name != fault.name)
            continue;
        long number = 0;
        if (fault.number && !parseInt(value, fault.min, fault.max, number))
            return false;
        fault.set(faults, number);
        return true;
    }
    // The result of applyMaintenanceFault is the answer for names outside kFaultOptions, including
    // unknown ones.
    return applyMaintenanceFault(name, value, faults);
}

// One command-line option: its value's name (none for a flag) and what it does with the value;
// false from `apply` refuses the value. Adding an option is an entry in the table in main and
// a line in kUsage.
struct SimOption {
    const char* name;
    const char* valueName;
    std::function<bool(const std::string&)> apply;
};

// Upper bound for --fleet, and the highest fleet index that takeIndexed accepts is kMaxFleet - 1.
constexpr long kMaxFleet = 250;
// Nothing reads a running module-sim's request history (--request-log is what a test reads), so
// it keeps fewer than a firmware roll-out sends: a fleet's size then stays flat from the first
// roll-out on. Simulators inside a test keep Settings' larger default. (kUsage gives it.)
constexpr std::size_t kRequestHistory = 16;

// "I:VALUE" of the --fleet-* options.
bool takeIndexed(const std::string& text, std::vector<std::pair<long, std::string>>& out) {
    // The split is at the first colon, so "3:slow=100" gives index 3 and text "slow=100". The
    // index is checked here only against kMaxFleet; runFleet checks it against the actual fleet
    // size, since --fleet may come after --fleet-fault on the command line.
    const auto colon = text.find(':');
    long index = 0;
    if (colon == std::string::npos || !parseInt(text.substr(0, colon), 0, kMaxFleet - 1, index))
        return false;
    out.emplace_back(index, text.substr(colon + 1));
    return true;
}

// Usage errors exit with status 2; a simulator that fails to start exits with 1.
int usageError(const std::string& message) {
    std::cerr << "module-sim: " << message << "\n" << kUsage;
    return 2;
}

// The handlers are installed before "ready" is printed. A SIGINT or SIGTERM sent after a caller
// sees "ready" therefore only sets gStop instead of ending the process at once.
void waitForSignal() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::cout << "ready" << std::endl;
    while (!gStop)
        ::usleep(100 * 1000);
}

// N modules at consecutive addresses: each its own simulator (record, MAC, ports, discovery
// socket), so a fleet behaves as N printers on one network.
int runFleet(const Settings& common, const ModuleConfig& config, const ModuleInfo& info, long size,
             const std::string& base, const std::vector<std::pair<long, std::string>>& faults,
             const std::vector<std::pair<long, std::string>>& records, std::uint8_t versionMajor,
             std::uint8_t versionMinor) {
    in_addr first{};
    // --listen-base must be a dotted IPv4 address; it is handed to makePrinters as the first
    // address.
    if (::inet_pton(AF_INET, base.c_str(), &first) != 1)
        return usageError("bad --listen-base address " + base);
    // A fleet serves TCP and discovery only, so a serial request is refused before any module is
    // built.
    if (common.enableSerial)
        return usageError("--fleet has no serial side");
    // Both indexed lists are checked against `size` before any module starts, so a bad index fails
    // without leaving simulators running.
    for (const auto& [index, text] : faults)
        if (index >= size)
            return usageError("--fleet-fault " + std::to_string(index) + ": no such module");
    for (const auto& [index, text] : records)
        if (index >= size)
            return usageError("--fleet-record " + std::to_string(index) + ": no such module");
    // inet_pton gives network byte order; makePrinters is given host order here, as in main.
    const std::uint32_t firstAddress = ntohl(first.s_addr);
    const std::vector<PrinterRecord> printers =
        makePrinters(static_cast<std::size_t>(size), firstAddress, versionMajor, versionMinor);
    std::vector<std::unique_ptr<ModuleSimulator>> modules;
    for (long i = 0; i < size; ++i) {
        const PrinterRecord& printer = printers[static_cast<std::size_t>(i)];
        // Each module starts from a copy of the shared settings. Its listen address, discovery,
        // printer list and firmware file are then made its own.
        Settings settings = common;
        in_addr a{};
        a.s_addr = htonl(printer.ipAddress);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &a, text, sizeof text);
        settings.listenAddress = text;
        settings.enableDiscovery = true;
        // A module answers discovery only with its own printer record, so each one looks like a
        // single printer.
        settings.printers = {printer};
        // --firmware-out names a folder here. For example, "out" gives "out/127.0.1.1.bin" for the
        // module at that address.
        if (!common.firmwareOut.empty())
            settings.firmwareOut = common.firmwareOut + "/" + text + ".bin";
        // The IP address and MAC are set before any --fleet-record file is applied. A record file
        // keeps fields it does not name, so these survive unless the file names them. Several
        // files for one index are applied in command-line order.
        ModuleConfig moduleConfig = config;
        moduleConfig.ipAddress = printer.ipAddress;
        ModuleInfo moduleInfo = info;
        moduleInfo.macAddress = printer.macAddress;
        for (const auto& [index, file] : records) {
            std::string error;
            if (index == i && !loadRecordFile(file, moduleConfig, moduleInfo, error))
                return std::cerr << "module-sim: " << error << "\n", 2;
        }
        // A bad value (for example "split=0") is reported as an unknown fault, the same as an
        // unknown name.
        for (const auto& [index, fault] : faults)
            if (index == i && !applyFault(fault, settings.faults))
                return usageError("unknown fault " + fault);
        // Encoding happens after the record file and faults, so the module starts with the final
        // per-module record.
        settings.record = encodeModuleConfig(moduleConfig);
        settings.info = encodeModuleInfo(moduleInfo);
        modules.push_back(std::make_unique<ModuleSimulator>(settings));
        std::string error;
        if (!modules.back()->start(&error))
            return std::cerr << "module-sim: " << error << "\n", 1;
        // One line per module, printed after it has started; the summary line and "ready" follow
        // once every module has started.
        std::cout << "tcp " << text << ":" << settings.tcpPort << " mac "
                  << formatPrinterMac(printer.macAddress) << "\n";
    }
    std::cout << "fleet " << size << " discovery " << common.discoveryAddress << ":"
              << common.discoveryPort << "\n";
    waitForSignal();
    // Reached only after a signal; every started module is stopped before exit.
    for (auto& module : modules)
        module->stop();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    // Smaller than Settings' default; --request-history, applied later in the option loop,
    // overrides it.
    settings.requestHistory = kRequestHistory;
    // Demo values are the base. --record, then --user, then --password-file overwrite them, in
    // that fixed order after option parsing.
    ModuleConfig config = demoConfig();
    ModuleInfo info = demoInfo();
    std::size_t printerCount = 1;
    long versionMajor = 1, versionMinor = 5;
    std::size_t bssCount = 3;
    std::vector<BssEntry> bssEntries;
    std::optional<std::string> userId, bssFile;
    std::string passwordFile, recordFile, printersFile;
    long fleetSize = 0;
    std::string listenBase = "127.0.1.1";
    std::vector<std::pair<long, std::string>> fleetFaults, fleetRecords;

    // Assigns and returns true, so option lambdas can chain assignments with &&. Because every set
    // yields true, both sides of such a chain always run.
    const auto set = [](auto& field, auto value) {
        field = value;
        return true;
    };
    // Writes straight into versionMajor and versionMinor: "1.5" gives 1 and 5. "2" without a dot
    // is refused. Limiting each part to 0..255 keeps the later uint8_t casts exact.
    const auto version = [&](const std::string& v) {
        const auto dot = v.find('.');
        return dot != std::string::npos && parseInt(v.substr(0, dot), 0, 255, versionMajor) &&
               parseInt(v.substr(dot + 1), 0, 255, versionMinor);
    };
    using V = const std::string&;
    // Some options imply others: --serial-link turns on serial, and --discovery-address and
    // --printers-file turn on discovery. A repeated --fleet-fault or --fleet-record adds an entry
    // instead of replacing one.
    const std::vector<SimOption> simOptions{
        {"listen", "ADDR", [&](V v) { return set(settings.listenAddress, v); }},
        {"port", "N", [&](V v) { return setNumber(v, 1, 65535, settings.tcpPort); }},
        {"no-tcp", nullptr, [&](V) { return set(settings.enableTcp, false); }},
        {"serial", nullptr, [&](V) { return set(settings.enableSerial, true); }},
        {"serial-link", "PATH",
         [&](V v) { return set(settings.enableSerial, true) && set(settings.serialLinkPath, v); }},
        {"discovery", nullptr, [&](V) { return set(settings.enableDiscovery, true); }},
        {"discovery-address", "ADDR",
         [&](V v) {
             return set(settings.enableDiscovery, true) && set(settings.discoveryAddress, v);
         }},
        {"printers", "N", [&](V v) { return setNumber(v, 0, 100000, printerCount); }},
        {"printers-file", "FILE",
         [&](V v) { return set(printersFile, v) && set(settings.enableDiscovery, true); }},
        {"printer-version", "M.N", version},
        {"record", "FILE", [&](V v) { return set(recordFile, v); }},
        {"user", "ID", [&](V v) { return set(userId, v); }},
        {"password-file", "FILE", [&](V v) { return set(passwordFile, v); }},
        {"bss", "FILE", [&](V v) { return set(bssFile, v); }},
        {"bss-count", "N", [&](V v) { return setNumber(v, 0, 1000, bssCount); }},
        {"bss-delay", "MS", [&](V v) { return setNumber(v, 0, 600000, settings.bssDelayMs); }},
        {"fault", "NAME[=VALUE]", [&](V v) { return applyFault(v, settings.faults); }},
        {"fault-on", "TAG", [&](V v) { return set(settings.faults.onlyFor, v); }},
        {"aging-port", "N", [&](V v) { return setNumber(v, 0, 65535, settings.agingPort); }},
        {"firmware-out", "FILE", [&](V v) { return set(settings.firmwareOut, v); }},
        {"version-after-firmware", "TEXT",
         [&](V v) { return set(settings.versionAfterFirmware, v); }},
        {"request-log", "FILE", [&](V v) { return set(settings.requestLog, v); }},
        {"request-history", "N",
         [&](V v) { return setNumber(v, 1, 1000000, settings.requestHistory); }},
        {"cert-out", "DIR", [&](V v) { return set(settings.certificateOutDir, v); }},
        {"cert-bundle", "FILE", [&](V v) { return loadBundleFile(v, settings.certificateBundle); }},
        {"fleet", "N", [&](V v) { return setNumber(v, 1, kMaxFleet, fleetSize); }},
        {"listen-base", "ADDR", [&](V v) { return set(listenBase, v); }},
        {"fleet-fault", "I:NAME[=VALUE]", [&](V v) { return takeIndexed(v, fleetFaults); }},
        {"fleet-record", "I:FILE", [&](V v) { return takeIndexed(v, fleetRecords); }},
    };

    QCommandLineParser parser;
    for (const SimOption& option : simOptions)
        parser.addOption(QCommandLineOption(option.name, QString(), option.valueName));
    parser.addOptions(
        {QCommandLineOption(QStringList{"h", "help"}), QCommandLineOption("version")});
    // Parse errors from toolargs are turned into usage errors with exit status 2.
    if (const auto parseError = toolargs::parse(parser, toolargs::fromArgv(argc, argv))) {
        switch (parseError->kind) {
        case toolargs::ParseError::UnknownOption:
            return usageError("unknown option " + parseError->option.toStdString());
        case toolargs::ParseError::MissingValue:
            return usageError(parseError->option.toStdString() + " needs a value");
        case toolargs::ParseError::Other:
            return usageError(parseError->text.toStdString());
        }
    }
    // module-sim takes no positional arguments; the first stray word is reported as an unknown
    // option.
    if (!parser.positionalArguments().isEmpty())
        return usageError("unknown option " + parser.positionalArguments().first().toStdString());
    // --help and --version are handled before any option value is applied, so they succeed even
    // next to a value that would be refused.
    if (parser.isSet("help")) {
        std::cout << kUsage;
        return 0;
    }
    if (parser.isSet("version")) {
        std::cout << "module-sim " << kProjectVersion << "\n";
        return 0;
    }
    // In the order given: a repeated option's last value holds, faults add up.
    for (const toolargs::Found& found : toolargs::inOrder(parser)) {
        // An entry whose name differs, or whose apply accepts the value, moves on. Only a refused
        // value reaches the error lines below.
        const std::string name = found.name.toStdString();
        for (const SimOption& option : simOptions) {
            if (name != option.name || option.apply(found.value.toStdString()))
                continue;
            // Any refused --fault value is reported as an unknown fault, whether the name or the
            // number is wrong.
            if (name == "fault")
                return usageError("unknown fault " + found.value.toStdString());
            return std::cerr << "module-sim: bad --" << name << "\n", 2;
        }
    }

    std::string error;
    // Files are read only after every option is applied, so --user overrides a user ID from
    // --record wherever each appears on the command line.
    if (!recordFile.empty() && !loadRecordFile(recordFile, config, info, error))
        return std::cerr << "module-sim: " << error << "\n", 2;
    if (userId)
        config.userId = *userId;
    if (!passwordFile.empty()) {
        // Reads up to 4096 bytes. An empty or unreadable file is refused, and the password is
        // everything before the first '\n'. For example, "secret\nrest" gives "secret", while a
        // file with no newline gives its whole content.
        const dialog::io::FileBytes file = dialog::io::readUserFile(passwordFile, 4096);
        if (!file || file.bytes.empty())
            return std::cerr << "module-sim: cannot read " << passwordFile << "\n", 2;
        config.userPassword = file.bytes.substr(0, file.bytes.find('\n'));
    }
    // A --bss file takes the place of the generated list, and --bss-count is then ignored.
    const bool bssFromFile = bssFile.has_value();
    if (bssFromFile && !loadBssFile(*bssFile, bssEntries, error))
        return std::cerr << "module-sim: " << error << "\n", 2;

    // Encoding comes after all overrides, so settings carry the final record and info.
    settings.record = encodeModuleConfig(config);
    settings.info = encodeModuleInfo(info);
    if (bssFromFile) {
        for (const BssEntry& entry : bssEntries)
            appendBssEntry(settings.bssPayload, entry);
    } else {
        settings.bssPayload = demoBssPayload(bssCount);
    }
    // --listen is parsed even when discovery is off, because it is the first address of the
    // generated printers. An invalid address fails here, before any socket is opened.
    in_addr first{};
    if (::inet_pton(AF_INET, settings.listenAddress.c_str(), &first) != 1)
        return std::cerr << "module-sim: bad --listen address\n", 2;
    settings.printers =
        makePrinters(printerCount, ntohl(first.s_addr), static_cast<std::uint8_t>(versionMajor),
                     static_cast<std::uint8_t>(versionMinor));
    // The generated list is built first, and a --printers-file is then loaded into the same
    // vector.
    if (!printersFile.empty() && !loadPrintersFile(printersFile, settings.printers, error))
        return std::cerr << "module-sim: " << error << "\n", 2;
    // The count is taken from the list actually loaded, for the discovery line printed below.
    printerCount = settings.printers.size();

    // Fleet mode receives everything set above, including record overrides, as its common starting
    // point.
    if (fleetSize > 0)
        return runFleet(settings, config, info, fleetSize, listenBase, fleetFaults, fleetRecords,
                        static_cast<std::uint8_t>(versionMajor),
                        static_cast<std::uint8_t>(versionMinor));

    ModuleSimulator simulator(settings);
    if (!simulator.start(&error))
        return std::cerr << "module-sim: " << error << "\n", 1;

    // The handlers are installed only after start, so a signal arriving during start still ends
    // the process the default way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Each enabled side is announced before "ready", so a caller that reads until "ready" has
    // every address and path.
    if (settings.enableTcp)
        std::cout << "tcp " << settings.listenAddress << ":" << settings.tcpPort << "\n";
    if (settings.enableTcp && settings.agingPort != 0)
        std::cout << "aging " << settings.listenAddress << ":" << settings.agingPort << "\n";
    if (settings.enableSerial)
        std::cout << "serial " << simulator.serialPath() << "\n";
    if (settings.enableDiscovery)
        std::cout << "discovery " << settings.discoveryAddress << ":" << settings.discoveryPort
                  << " printers " << printerCount << "\n";
    std::cout << "ready" << std::endl;

    while (!gStop)
        ::usleep(100 * 1000);
    // Reached after SIGINT or SIGTERM; the simulator is stopped before exit status 0.
    simulator.stop();
    return 0;
}

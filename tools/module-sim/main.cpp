// module-sim: a simulated WLAN module for Corvane and corvane-cli. See README.md.
#include "corvane/protocol/BssScan.h"
#include "tools/module-sim/ModuleSimulator.h"
#include "tools/module-sim/SimFiles.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace corvane;
using namespace modulesim;

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) {
    gStop = 1;
}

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
  --fault NAME[=VALUE]     silence, split=BYTES, bad-checksum, wrong-tag, refuse, drop,
                           slow=MS, short-sys-rsp, uppercase-hex, bad-attention,
                           discovery-timeout, discovery-damaged=N, ignore-set=N
                           refuse-block=N, drop-at-block=N, crc-summary, no-strt,
                           refuse-stop, oversize-bundle, aging-fail-every=N, refuse-reconnect
  --fault-on TAG           apply the message faults only to replies to TAG (e.g. IF__GET)
  --aging-port N           aging test port (default 3319, 0: none)
  --firmware-out FILE      write each firmware image whose summary checks to FILE
  --cert-out DIR           write uploaded certificates to DIR (ca.pem, client-key.pem, client.pem)
  --cert-bundle FILE       the certificate bundle served for download
)";

bool parseInt(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < min || value > max)
        return false;
    out = value;
    return true;
}

bool applyFault(const std::string& faultText, Faults& faults) {
    const auto eq = faultText.find('=');
    const std::string name = faultText.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : faultText.substr(eq + 1);
    long number = 0;
    const auto needNumber = [&](long min, long max) {
        return !value.empty() && parseInt(value.c_str(), min, max, number);
    };
    if (name == "silence")
        faults.silence = true;
    else if (name == "split" && needNumber(1, 65535))
        faults.splitChunk = static_cast<std::size_t>(number);
    else if (name == "bad-checksum")
        faults.badChecksum = true;
    else if (name == "wrong-tag")
        faults.wrongTag = true;
    else if (name == "refuse")
        faults.refuse = true;
    else if (name == "drop")
        faults.drop = true;
    else if (name == "slow" && needNumber(0, 600000))
        faults.delayMs = static_cast<int>(number);
    else if (name == "short-sys-rsp")
        faults.shortSysRsp = true;
    else if (name == "uppercase-hex")
        faults.uppercaseHex = true;
    else if (name == "bad-attention")
        faults.badAttention = true;
    else if (name == "discovery-timeout")
        faults.discoveryTimeoutFirst = true;
    else if (name == "discovery-damaged" && needNumber(0, 100000))
        faults.discoveryDamagedAfter = static_cast<int>(number);
    else if (name == "ignore-set" && needNumber(0, 1000))
        faults.ignoreSetRequests = static_cast<int>(number);
    else
        return applyMaintenanceFault(name, value, faults);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    ModuleConfig config = demoConfig();
    ModuleInfo info = demoInfo();
    std::size_t printerCount = 1;
    long versionMajor = 1, versionMinor = 5;
    std::size_t bssCount = 3;
    std::vector<BssEntry> bssEntries;
    bool bssFromFile = false;
    std::string userId, passwordFile, recordFile, bssFile, printersFile;
    bool userGiven = false;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "module-sim: " << arg << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        long number = 0;
        if (arg == "--listen") {
            settings.listenAddress = next();
        } else if (arg == "--port") {
            if (!parseInt(next(), 1, 65535, number))
                return std::cerr << "module-sim: bad --port\n", 2;
            settings.tcpPort = static_cast<std::uint16_t>(number);
        } else if (arg == "--no-tcp") {
            settings.enableTcp = false;
        } else if (arg == "--serial") {
            settings.enableSerial = true;
        } else if (arg == "--serial-link") {
            settings.enableSerial = true;
            settings.serialLinkPath = next();
        } else if (arg == "--discovery") {
            settings.enableDiscovery = true;
        } else if (arg == "--discovery-address") {
            settings.enableDiscovery = true;
            settings.discoveryAddress = next();
        } else if (arg == "--printers") {
            if (!parseInt(next(), 0, 100000, number))
                return std::cerr << "module-sim: bad --printers\n", 2;
            printerCount = static_cast<std::size_t>(number);
        } else if (arg == "--printers-file") {
            printersFile = next();
            settings.enableDiscovery = true;
        } else if (arg == "--printer-version") {
            const std::string v = next();
            const auto dot = v.find('.');
            if (dot == std::string::npos ||
                !parseInt(v.substr(0, dot).c_str(), 0, 255, versionMajor) ||
                !parseInt(v.substr(dot + 1).c_str(), 0, 255, versionMinor))
                return std::cerr << "module-sim: bad --printer-version\n", 2;
        } else if (arg == "--record") {
            recordFile = next();
        } else if (arg == "--user") {
            userId = next();
            userGiven = true;
        } else if (arg == "--password-file") {
            passwordFile = next();
        } else if (arg == "--bss") {
            bssFile = next();
            bssFromFile = true;
        } else if (arg == "--bss-count") {
            if (!parseInt(next(), 0, 1000, number))
                return std::cerr << "module-sim: bad --bss-count\n", 2;
            bssCount = static_cast<std::size_t>(number);
        } else if (arg == "--bss-delay") {
            if (!parseInt(next(), 0, 600000, number))
                return std::cerr << "module-sim: bad --bss-delay\n", 2;
            settings.bssDelayMs = static_cast<int>(number);
        } else if (arg == "--fault") {
            if (!applyFault(next(), settings.faults))
                return std::cerr << "module-sim: unknown fault " << argv[i] << "\n" << kUsage, 2;
        } else if (arg == "--aging-port") {
            if (!parseInt(next(), 0, 65535, number))
                return std::cerr << "module-sim: bad --aging-port\n", 2;
            settings.agingPort = static_cast<std::uint16_t>(number);
        } else if (arg == "--firmware-out") {
            settings.firmwareOut = next();
        } else if (arg == "--cert-out") {
            settings.certificateOutDir = next();
        } else if (arg == "--cert-bundle") {
            if (!loadBundleFile(next(), settings.certificateBundle))
                return std::cerr << "module-sim: cannot read " << argv[i] << "\n", 2;
        } else if (arg == "--fault-on") {
            settings.faults.onlyFor = next();
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "module-sim: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
    }

    std::string error;
    if (!recordFile.empty() && !loadRecordFile(recordFile, config, info, error))
        return std::cerr << "module-sim: " << error << "\n", 2;
    if (userGiven)
        config.userId = userId;
    if (!passwordFile.empty()) {
        std::ifstream in(passwordFile);
        std::string password;
        if (!in || !std::getline(in, password))
            return std::cerr << "module-sim: cannot read " << passwordFile << "\n", 2;
        config.userPassword = password;
    }
    if (bssFromFile && !loadBssFile(bssFile, bssEntries, error))
        return std::cerr << "module-sim: " << error << "\n", 2;

    settings.record = encodeModuleConfig(config);
    settings.info = encodeModuleInfo(info);
    if (bssFromFile) {
        for (const BssEntry& entry : bssEntries)
            appendBssEntry(settings.bssPayload, entry);
    } else {
        settings.bssPayload = demoBssPayload(bssCount);
    }
    in_addr first{};
    if (::inet_pton(AF_INET, settings.listenAddress.c_str(), &first) != 1)
        return std::cerr << "module-sim: bad --listen address\n", 2;
    settings.printers =
        makePrinters(printerCount, ntohl(first.s_addr), static_cast<std::uint8_t>(versionMajor),
                     static_cast<std::uint8_t>(versionMinor));
    if (!printersFile.empty() && !loadPrintersFile(printersFile, settings.printers, error))
        return std::cerr << "module-sim: " << error << "\n", 2;
    printerCount = settings.printers.size();

    ModuleSimulator simulator(settings);
    if (!simulator.start(&error))
        return std::cerr << "module-sim: " << error << "\n", 1;

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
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
    simulator.stop();
    return 0;
}

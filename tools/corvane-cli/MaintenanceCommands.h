// corvane-cli's maintenance commands: firmware, cert-upload, cert-download, aging.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvanecli {

// What the global options chose.
struct ModuleTarget {
    // When set, the command talks TCP to this address. When unset, serial commands use serialPort
    // instead.
    std::optional<std::uint32_t> host;
    std::string serialPort;
    std::string userId;
    std::string password;
    // Switches firmware (with --skip-if-version) and aging from text output to one indented JSON
    // document on stdout.
    bool json = false;
};

// Printed to stderr after every maintenance usage error. The exit statuses it lists are the ones
// these commands return.
inline constexpr const char* kMaintenanceUsage =
    R"(  firmware FILE [--backup FILE.json] [--skip-if-version TEXT]
                                           log in, then send the image (progress on stderr);
                                           nothing is sent when the module's firmwareVersion
                                           is exactly TEXT ("unchanged"); --json with it:
                                           {"changed", "version" (as read before)}
  cert-upload ca|client-key|client-pem FILE   log in, then upload the certificate
  cert-download FILE [--force]             TCP only; FILE written only when complete
  aging --size KB [--mode tx|rx|both] (--count N | --seconds S) [--save FILE] [--csv FILE]
                                           --csv: one row per request (No,Time,RTT ms,Result)
exit status (maintenance): 1 aging with any failed request, 5 the module refused the firmware
             summary, 130 stopped by SIGINT, 143 stopped by SIGTERM
)";

// True only for firmware, cert-upload, cert-download and aging.
bool isMaintenanceCommand(const std::string& command);

// Runs one of the commands above; returns the exit status.
int runMaintenanceCommand(const ModuleTarget& target, const std::string& command,
                          const std::vector<std::string>& args);

} // namespace corvanecli

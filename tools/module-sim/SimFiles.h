// Files the simulator starts from: the configuration record with the module's login and
// system information (JSON by field name, or the raw 603 bytes), and the BSS list (JSON).
#pragma once

#include "corvane/protocol/BssScan.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/protocol/ModuleConfig.h"

#include <string>
#include <vector>

namespace modulesim {

// JSON object: every key a field name of the record (as corvane-cli prints them), plus an
// optional "info" object with "firmwareVersion", "updateDate" and "macAddress"
// ("00-1B-2C-3D-4E-5F"). Fields not named keep their value in `config`/`info`.
// A file of exactly 603 bytes is taken as the raw record.
bool loadRecordFile(const std::string& path, corvane::ModuleConfig& config,
                    corvane::ModuleInfo& info, std::string& error);

// JSON array of {"ssid", "bssid" ("02-1B-2C-00-00-01"), "mode", "rssi", "security"}.
bool loadBssFile(const std::string& path, std::vector<corvane::BssEntry>& entries,
                 std::string& error);

// JSON array of printers as `corvane-cli --json discover` prints them: "macAddress" (12 hex
// digits), "ipAddress", "subnetMask", "gateway" (dotted), "portNumber", "baudRateFlag",
// "versionMajor", "versionMinor", "dhcpDisabled", "inactivityTime", "httpsState".
bool loadPrintersFile(const std::string& path, std::vector<corvane::PrinterRecord>& printers,
                      std::string& error);

} // namespace modulesim

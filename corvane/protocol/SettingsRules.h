// The check run before a configuration page is left and before the settings are applied:
// it looks at the visible pages in a fixed order (Authentication, System, Protocol, Network)
// and names the first fault. Qt-free; the hub shows the text in its notice box.
#pragma once

#include "corvane/protocol/ModuleConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The pages' own fields that the check reads. Each but `confirmPassword` feeds the record field
// of the same name; `m_Tcp_port_num` feeds `portNumber`.
struct SettingsFields {
    // Authentication page
    int authentication = 0;
    int cryptograph = 0;
    std::string wepKey;
    std::string pskKey;
    std::string eapId;
    std::string eapPassword;
    // System page
    std::string printerName;
    int m_Tcp_port_num = 0;
    std::string userId;
    std::string userPassword;
    std::string confirmPassword;
    // Protocol page
    std::string communityWrite;
    std::string communityRead;
    std::string trapCommunity;
    // Network page
    int networkMode = 0;
    std::uint8_t adhocChannel = 0;
    std::string ssid;
};

// Which configuration pages are currently shown; the check skips the others.
struct VisiblePages {
    bool authentication = false;
    bool system = false;
    bool protocol = false;
    bool network = false;

    static constexpr VisiblePages all() { return {true, true, true, true}; }
};

// The check's faults; Corvane's text table holds their notices.
enum class SettingsFault {
    wepKey,
    pskKey,
    eapId,
    eapPassword,
    printerName,
    portNumber,
    userId,
    userPassword,
    community,
    trapCommunity,
    adhocChannel,
    ssid,
};

// True for the WEP key lengths the module takes: 5 or 13 characters, or 10 or 26 (meant as
// hexadecimal digits, though only the length is checked).
bool wepKeyLengthValid(std::size_t length);

// The first fault, or nothing when every visible page passes.
[[nodiscard]] std::optional<SettingsFault> firstSettingsFaultCode(const SettingsFields& fields,
                                                                  const VisiblePages& visible);

// The fields as the pages hold them right after a configuration read: confirmation = password.
SettingsFields settingsFieldsFrom(const ModuleConfig& config);

// Records the check passes, one for each combination of the choices it looks at
// (authentication, cryptograph, network mode). A change to part of a record that leaves every
// one of them with a fault is one that no module's record can take.
std::vector<ModuleConfig> settingsPassingRecords();

} // namespace corvane

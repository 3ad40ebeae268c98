/*
 * Checks the configuration pages' fields before a page is left or the settings are applied.
 * firstSettingsFaultCode() runs one check per visible page (authentication, system, protocol,
 * network) in that order. It returns the first fault, and each check itself stops at its first
 * failing field. settingsFieldsFrom() copies a module record into the same field shape.
 * settingsPassingRecords() builds records that pass the check for each choice combination.
 */
#include "corvane/protocol/SettingsRules.h"

namespace corvane {

namespace {

using A = Authentication;
using C = Cryptograph;
// The enumerators as ints, because SettingsFields holds the choices as plain ints.
constexpr int OpenSystem = static_cast<int>(A::OpenSystem);
constexpr int SharedKey = static_cast<int>(A::SharedKey);
constexpr int WpaPsk = static_cast<int>(A::WpaPsk);
constexpr int Wpa2Psk = static_cast<int>(A::Wpa2Psk);
constexpr int Wpa = static_cast<int>(A::Wpa);
constexpr int Wpa2 = static_cast<int>(A::Wpa2);
constexpr int Wep64 = static_cast<int>(C::Wep64);
constexpr int Wep128 = static_cast<int>(C::Wep128);
constexpr int Tkip = static_cast<int>(C::Tkip);
constexpr int Aes = static_cast<int>(C::Aes);
constexpr int AesTkip = static_cast<int>(C::AesTkip);

bool isWpaCipher(int cryptograph) {
    return cryptograph == Tkip || cryptograph == Aes || cryptograph == AesTkip;
}

std::optional<SettingsFault> authenticationFault(const SettingsFields& f) {
    const bool wepAuth = f.authentication == OpenSystem || f.authentication == SharedKey;
    const bool pskAuth = f.authentication == WpaPsk || f.authentication == Wpa2Psk;
    const bool eapAuth = f.authentication == Wpa || f.authentication == Wpa2;
    // Keys are checked only for a matching pair: a WEP authentication with a WEP cipher, or a PSK
    // or EAP authentication with a WPA cipher. Any other pair passes with no key checked, such as
    // Open System with C::None or WpaPsk with Wep64.
    if (wepAuth && (f.cryptograph == Wep64 || f.cryptograph == Wep128)) {
        if (!wepKeyLengthValid(f.wepKey.size()))
            return SettingsFault::wepKey;
    } else if (pskAuth && isWpaCipher(f.cryptograph)) {
        if (f.pskKey.empty())
            return SettingsFault::pskKey;
    } else if (eapAuth && isWpaCipher(f.cryptograph)) {
        if (f.eapId.empty())
            return SettingsFault::eapId;
        if (f.eapPassword.empty())
            return SettingsFault::eapPassword;
    }
    return std::nullopt;
}

std::optional<SettingsFault> systemFault(const SettingsFields& f) {
    if (f.printerName.empty())
        return SettingsFault::printerName;
    if (f.m_Tcp_port_num == 0)
        return SettingsFault::portNumber;
    if (f.userId.empty())
        return SettingsFault::userId;
    // A mismatch and an empty password give the same fault.
    if (f.confirmPassword != f.userPassword || f.userPassword.empty())
        return SettingsFault::userPassword;
    return std::nullopt;
}

std::optional<SettingsFault> protocolFault(const SettingsFields& f) {
    if (f.communityWrite.empty() || f.communityRead.empty())
        return SettingsFault::community;
    if (f.trapCommunity.empty())
        return SettingsFault::trapCommunity;
    return std::nullopt;
}

std::optional<SettingsFault> networkFault(const SettingsFields& f) {
    // Network mode 1 needs a nonzero ad hoc channel; other modes ignore the channel.
    if (f.networkMode == 1 && f.adhocChannel == 0)
        return SettingsFault::adhocChannel;
    if (f.ssid.empty())
        return SettingsFault::ssid;
    return std::nullopt;
}

} // namespace

bool wepKeyLengthValid(std::size_t length) {
    // Example: a 5-character key passes, and a 6-character key fails.
    return length == 5 || length == 10 || length == 13 || length == 26;
}

std::optional<SettingsFault> firstSettingsFaultCode(const SettingsFields& fields,
                                                    const VisiblePages& visible) {
    std::optional<SettingsFault> fault;
    // The assignment inside the condition keeps the page's fault for the return. A hidden page's
    // check is never called.
    if (visible.authentication && (fault = authenticationFault(fields)))
        return fault;
    if (visible.system && (fault = systemFault(fields)))
        return fault;
    if (visible.protocol && (fault = protocolFault(fields)))
        return fault;
    if (visible.network && (fault = networkFault(fields)))
        return fault;
    return std::nullopt;
}

SettingsFields settingsFieldsFrom(const ModuleConfig& c) {
    SettingsFields f;
    f.authentication = c.authentication;
    f.cryptograph = c.cryptograph;
    f.wepKey = c.wepKey;
    f.pskKey = c.pskKey;
    f.eapId = c.eapId;
    f.eapPassword = c.eapPassword;
    f.printerName = c.printerName;
    f.m_Tcp_port_num = c.portNumber;
    f.userId = c.userId;
    f.userPassword = c.userPassword;
    // The confirmation is the password itself, so a freshly read record can fail here only on an
    // empty password.
    f.confirmPassword = c.userPassword;
    f.communityWrite = c.communityWrite;
    f.communityRead = c.communityRead;
    f.trapCommunity = c.trapCommunity;
    f.networkMode = c.networkMode;
    f.adhocChannel = c.adhocChannel;
    f.ssid = c.ssid;
    return f;
}

std::vector<ModuleConfig> settingsPassingRecords() {
    // Every field the check reads holds a value it takes, whichever choices apply.
    ModuleConfig base;
    // Five characters, a length wepKeyLengthValid() accepts, so the WEP pairs pass.
    base.wepKey = "wep64";
    base.pskKey = base.eapId = base.eapPassword = "x";
    base.printerName = base.userId = base.userPassword = "x";
    base.portNumber = 1;
    base.communityWrite = base.communityRead = base.trapCommunity = "x";
    // Nonzero, so the records with network mode 1 pass too.
    base.adhocChannel = 1;
    base.ssid = "x";
    std::vector<ModuleConfig> records;
    // Steps through every int from OpenSystem to Wpa2 and from C::None to AesTkip, and adds
    // network modes 0 and 1 for each pair.
    for (int authentication = OpenSystem; authentication <= Wpa2; ++authentication) {
        for (int cryptograph = static_cast<int>(C::None); cryptograph <= AesTkip; ++cryptograph) {
            for (const int networkMode : {0, 1}) {
                ModuleConfig record = base;
                record.authentication = static_cast<std::uint8_t>(authentication);
                record.cryptograph = static_cast<std::uint8_t>(cryptograph);
                record.networkMode = static_cast<std::uint8_t>(networkMode);
                records.push_back(std::move(record));
            }
        }
    }
    return records;
}

} // namespace corvane

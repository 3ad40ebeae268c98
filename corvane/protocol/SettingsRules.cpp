#include "corvane/protocol/SettingsRules.h"

namespace corvane {

namespace {

enum Authentication { OpenSystem = 0, SharedKey, WpaPsk, Wpa2Psk, Wpa, Wpa2 };
enum Cryptograph { None = 0, Wep64, Wep128, Tkip, Aes, AesTkip };

bool isWpaCipher(int cryptograph) {
    return cryptograph == Tkip || cryptograph == Aes || cryptograph == AesTkip;
}

std::optional<std::string_view> authenticationFault(const SettingsFields& f) {
    const bool wepAuth = f.authentication == OpenSystem || f.authentication == SharedKey;
    const bool pskAuth = f.authentication == WpaPsk || f.authentication == Wpa2Psk;
    const bool eapAuth = f.authentication == Wpa || f.authentication == Wpa2;
    if (wepAuth && (f.cryptograph == Wep64 || f.cryptograph == Wep128)) {
        if (!wepKeyLengthValid(f.wepKey.size()))
            return SettingsNotice::wepKey;
    } else if (pskAuth && isWpaCipher(f.cryptograph)) {
        if (f.pskKey.empty())
            return SettingsNotice::pskKey;
    } else if (eapAuth && isWpaCipher(f.cryptograph)) {
        if (f.eapId.empty())
            return SettingsNotice::eapId;
        if (f.eapPassword.empty())
            return SettingsNotice::eapPassword;
    }
    return std::nullopt;
}

std::optional<std::string_view> systemFault(const SettingsFields& f) {
    if (f.printerName.empty())
        return SettingsNotice::printerName;
    if (f.m_Tcp_port_num == 0)
        return SettingsNotice::portNumber;
    if (f.userId.empty())
        return SettingsNotice::userId;
    if (f.confirmPassword != f.userPassword || f.userPassword.empty())
        return SettingsNotice::userPassword;
    return std::nullopt;
}

std::optional<std::string_view> protocolFault(const SettingsFields& f) {
    if (f.communityWrite.empty() || f.communityRead.empty())
        return SettingsNotice::community;
    if (f.trapCommunity.empty())
        return SettingsNotice::trapCommunity;
    return std::nullopt;
}

std::optional<std::string_view> networkFault(const SettingsFields& f) {
    if (f.networkMode == 1 && f.adhocChannel == 0)
        return SettingsNotice::adhocChannel;
    if (f.ssid.empty())
        return SettingsNotice::ssid;
    return std::nullopt;
}

} // namespace

bool wepKeyLengthValid(std::size_t length) {
    return length == 5 || length == 10 || length == 13 || length == 26;
}

std::optional<std::string_view> firstSettingsFault(const SettingsFields& fields,
                                                   const VisiblePages& visible) {
    std::optional<std::string_view> fault;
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
    f.confirmPassword = c.userPassword;
    f.communityWrite = c.communityWrite;
    f.communityRead = c.communityRead;
    f.trapCommunity = c.trapCommunity;
    f.networkMode = c.networkMode;
    f.adhocChannel = c.adhocChannel;
    f.ssid = c.ssid;
    return f;
}

} // namespace corvane

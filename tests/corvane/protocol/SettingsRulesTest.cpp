/*
 * Checks firstSettingsFaultCode, which reports the first fault among the visible settings pages,
 * and settingsFieldsFrom, which builds those fields from a ModuleConfig. Each table case starts
 * from passingFields, applies its own change lambda, and compares the result with the expected
 * fault; nullopt means the fields pass. Pages are checked in the order Authentication, System,
 * Protocol, Network, and faults on hidden pages are ignored. Other tests feed the fixture's golden
 * record and every record from settingsPassingRecords through the check, and require the latter to
 * cover every authentication, cryptograph and network mode combination.
 */
#include "corvane/protocol/SettingsRules.h"

#include "tests/corvane/protocol/RecordFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

using namespace corvane;
using N = SettingsFault;

namespace {

// Every page filled so that it passes; each case breaks what it tests.
SettingsFields passingFields() {
    SettingsFields f;
    f.authentication = 0;
    f.cryptograph = 0;
    f.printerName = "Front desk";
    f.m_Tcp_port_num = 9100;
    f.userId = "admin";
    f.userPassword = "pw";
    f.confirmPassword = "pw";
    f.communityWrite = "private";
    f.communityRead = "public";
    f.trapCommunity = "traps";
    // Infrastructure mode with channel 0 passes; channel 0 is a fault only in ad hoc mode
    // (networkMode 1).
    f.networkMode = 0;
    f.adhocChannel = 0;
    f.ssid = "net";
    return f;
}

// The flags go in the order Authentication, System, Protocol, Network, as the cases for each
// constant show.
constexpr VisiblePages kAuth{true, false, false, false};
constexpr VisiblePages kSystem{false, true, false, false};
constexpr VisiblePages kProtocol{false, false, true, false};
constexpr VisiblePages kNetwork{false, false, false, true};

struct Case {
    const char* name;
    VisiblePages visible;
    std::function<void(SettingsFields&)> change;
    // nullopt means the check must report no fault.
    std::optional<SettingsFault> fault;
};

} // namespace

TEST(SettingsRules, FirstFaultOfTheVisiblePages) {
    // Builds a change that sets authentication, cryptograph and WEP key. The values are captured
    // by copy, so each case keeps its own key after wep returns.
    const auto wep = [](int auth, int crypt, std::string key) {
        return [=](SettingsFields& f) {
            f.authentication = auth;
            f.cryptograph = crypt;
            f.wepKey = key;
        };
    };
    const Case cases[] = {
        {"everything filled", VisiblePages::all(), [](SettingsFields&) {}, std::nullopt},
        {"shared key, WEP64, 5 chars", kAuth, wep(1, 1, "abcde"), std::nullopt},
        {"shared key, WEP64, 6 chars", kAuth, wep(1, 1, "abcdef"), N::wepKey},
        {"open, WEP128, 26 non-hex", kAuth, wep(0, 2, std::string(26, 'z')), std::nullopt},
        {"open, WEP128, 10 chars", kAuth, wep(0, 2, "0123456789"), std::nullopt},
        {"open, WEP128, 13 chars", kAuth, wep(0, 2, "0123456789abc"), std::nullopt},
        {"open, WEP64, empty", kAuth, wep(0, 1, ""), N::wepKey},
        {"open, WEP64, 27 chars", kAuth, wep(0, 1, std::string(27, 'a')), N::wepKey},
        {"open, NONE, any key", kAuth, wep(0, 0, "x"), std::nullopt},
        {"WPA-PSK, WEP128, bad key", kAuth, wep(2, 2, std::string(12, 'k')), std::nullopt},
        {"WPA-PSK, AES+TKIP, empty PSK", kAuth,
         [](SettingsFields& f) {
             // pskKey is left empty from passingFields, so the PSK fault is expected.
             f.authentication = 2;
             f.cryptograph = 5;
         },
         N::pskKey},
        {"WPA2-PSK, TKIP, PSK set", kAuth,
         [](SettingsFields& f) {
             f.authentication = 3;
             f.cryptograph = 3;
             f.pskKey = "k";
         },
         std::nullopt},
        {"WPA2, AES, ID only", kAuth,
         [](SettingsFields& f) {
             // An EAP ID without a password gives the password fault. With both empty, the ID
             // fault comes first, as the next case shows.
             f.authentication = 5;
             f.cryptograph = 4;
             f.eapId = "me";
         },
         N::eapPassword},
        {"WPA, TKIP, both empty", kAuth,
         [](SettingsFields& f) {
             // With both EAP fields empty, the ID is reported before the password.
             f.authentication = 4;
             f.cryptograph = 3;
         },
         N::eapId},
        {"WPA, NONE, both empty", kAuth, [](SettingsFields& f) { f.authentication = 4; },
         std::nullopt},
        {"WPA2, AES, both set", kAuth,
         [](SettingsFields& f) {
             f.authentication = 5;
             f.cryptograph = 4;
             f.eapId = "me";
             f.eapPassword = "pw";
         },
         std::nullopt},
        {"empty name and port 0", kSystem,
         [](SettingsFields& f) {
             // Both System fields are broken but printerName is reported, so the name is checked
             // before the port.
             f.printerName.clear();
             f.m_Tcp_port_num = 0;
         },
         N::printerName},
        {"port 0", kSystem, [](SettingsFields& f) { f.m_Tcp_port_num = 0; }, N::portNumber},
        {"blank name is not empty", kSystem, [](SettingsFields& f) { f.printerName = " "; },
         std::nullopt},
        {"empty user", kSystem, [](SettingsFields& f) { f.userId.clear(); }, N::userId},
        {"confirmation differs in case", kSystem,
         [](SettingsFields& f) { f.confirmPassword = "PW"; }, N::userPassword},
        {"both passwords empty", kSystem,
         [](SettingsFields& f) {
             // Matching but empty passwords still give the userPassword fault.
             f.userPassword.clear();
             f.confirmPassword.clear();
         },
         N::userPassword},
        {"write and read empty", kProtocol,
         [](SettingsFields& f) {
             // Both community strings empty give one community fault, the same as when only the
             // read string is empty.
             f.communityWrite.clear();
             f.communityRead.clear();
         },
         N::community},
        {"read empty", kProtocol, [](SettingsFields& f) { f.communityRead.clear(); }, N::community},
        {"trap empty", kProtocol, [](SettingsFields& f) { f.trapCommunity.clear(); },
         N::trapCommunity},
        {"ad hoc channel 0", kNetwork, [](SettingsFields& f) { f.networkMode = 1; },
         N::adhocChannel},
        {"infra channel 0", kNetwork, [](SettingsFields&) {}, std::nullopt},
        {"ad hoc channel 3, no SSID", kNetwork,
         [](SettingsFields& f) {
             f.networkMode = 1;
             f.adhocChannel = 3;
             f.ssid.clear();
         },
         N::ssid},
        // Order across pages: Authentication, System, Protocol, Network.
        {"faults everywhere", VisiblePages::all(),
         [](SettingsFields& f) {
             // Every page has a fault; the PSK fault wins because Authentication is checked first.
             f.authentication = 2;
             f.cryptograph = 3;
             f.printerName.clear();
             f.communityRead.clear();
             f.ssid.clear();
         },
         N::pskKey},
        {"system before protocol", VisiblePages::all(),
         [](SettingsFields& f) {
             // userId on System is reported ahead of the trap community on Protocol and the SSID
             // on Network.
             f.userId.clear();
             f.trapCommunity.clear();
             f.ssid.clear();
         },
         N::userId},
        {"protocol before network", VisiblePages::all(),
         [](SettingsFields& f) {
             f.trapCommunity.clear();
             f.ssid.clear();
         },
         N::trapCommunity},
        {"hidden pages are not checked", kNetwork,
         [](SettingsFields& f) {
             // These faults sit on pages that are not visible, and the Network fields still pass,
             // so no fault is reported.
             f.authentication = 2;
             f.cryptograph = 3;
             f.printerName.clear();
             f.communityRead.clear();
         },
         std::nullopt},
        {"no page visible", VisiblePages{}, [](SettingsFields& f) { f = SettingsFields{}; },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fields are rebuilt for each case, so one case's change never carries into the next.
        auto fields = passingFields();
        c.change(fields);
        EXPECT_EQ(firstSettingsFaultCode(fields, c.visible), c.fault);
    }
}

TEST(SettingsRules, FieldsFromARecordPassWhenTheRecordIsComplete) {
    const auto config = recordfixture::goldenConfig();
    // The conversion copies userPassword into confirmPassword, as the equality below shows, so a
    // record's own password never trips the confirmation check.
    const auto fields = settingsFieldsFrom(config);
    EXPECT_EQ(fields.m_Tcp_port_num, 9100);
    EXPECT_EQ(fields.confirmPassword, config.userPassword);
    EXPECT_EQ(fields.pskKey, config.pskKey);
    EXPECT_EQ(fields.adhocChannel, 6);
    // The golden record has all pages filled, so it passes.
    EXPECT_EQ(firstSettingsFaultCode(fields, VisiblePages::all()), std::nullopt);

    // A freshly zeroed record reports the first System fault; its Open System/NONE passes.
    EXPECT_EQ(firstSettingsFaultCode(settingsFieldsFrom(ModuleConfig{}), VisiblePages::all()),
              N::printerName);
}

TEST(SettingsRules, PassingRecordsPassUnderEveryChoiceTheCheckReads) {
    // The records are expected to pass whole, with every page visible.
    const std::vector<ModuleConfig> records = settingsPassingRecords();
    std::set<std::tuple<int, int, int>> choices;
    for (const ModuleConfig& record : records) {
        SCOPED_TRACE(std::to_string(record.authentication) + "/" +
                     std::to_string(record.cryptograph) + "/" + std::to_string(record.networkMode));
        EXPECT_EQ(firstSettingsFaultCode(settingsFieldsFrom(record), VisiblePages::all()),
                  std::nullopt);
        choices.insert({record.authentication, record.cryptograph, record.networkMode});
    }
    // Six authentications, six cryptographs, infrastructure and ad hoc.
    EXPECT_EQ(choices.size(), 6u * 6u * 2u);
    // Equal counts mean no combination appears twice among the records.
    EXPECT_EQ(records.size(), choices.size());
}

// A filled-in configuration record built by writing each field at its documented offset with
// literal numbers (deliberately not the library's offset constants), and the editable record it
// must decode to. Shared by the record and configuration text tests.
#pragma once

#include "corvane/protocol/ModuleConfig.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace recordfixture {

inline const std::string kPsk64 =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";

inline void put(std::vector<std::uint8_t>& r, std::size_t offset, std::string_view text) {
    std::memcpy(r.data() + offset, text.data(), text.size());
}

inline void put(std::vector<std::uint8_t>& r, std::size_t offset,
                std::initializer_list<std::uint8_t> bytes) {
    std::size_t i = offset;
    for (std::uint8_t b : bytes)
        r[i++] = b;
}

// Carried fields hold bytes after a zero on purpose: they must go back exactly as received.
inline corvane::CarriedText carried(std::uint8_t seed) {
    corvane::CarriedText c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = static_cast<std::uint8_t>(i == 3 ? 0 : seed + i * 3);
    return c;
}

// Reserved bytes (139-216) are filled with 0xAA here: the module may send anything there.
inline std::vector<std::uint8_t> goldenBytes() {
    std::vector<std::uint8_t> r(603, 0);
    put(r, 0, "Counter-7 Printer");
    put(r, 64, {5});
    put(r, 65, {0});
    put(r, 66, {1});
    put(r, 67, {192, 168, 0, 10});
    put(r, 71, {255, 255, 255, 0});
    put(r, 75, {192, 168, 0, 1});
    put(r, 79, "ShopFloor");
    put(r, 111, {3});
    put(r, 112, {4});
    put(r, 113, "ABCDE");
    for (std::size_t i = 139; i < 217; ++i)
        r[i] = 0xAA;
    put(r, 217, kPsk64);
    put(r, 281, {6});
    put(r, 282, {2});
    put(r, 283, "tech");
    put(r, 315, "eap-pw");
    put(r, 347, "admin");
    put(r, 379, "s3cret");
    put(r, 411, {0x23, 0x8c});
    put(r, 413, {1});
    const auto c1 = carried(0x10);
    const auto c2 = carried(0x41);
    std::memcpy(r.data() + 414, c1.data(), 64);
    std::memcpy(r.data() + 478, c2.data(), 64);
    put(r, 542, {0x7e});
    put(r, 543, {1});
    put(r, 544, {1});
    put(r, 545, {0});
    put(r, 546, {1});
    put(r, 547, {1});
    put(r, 548, {1});
    put(r, 549, "private");
    put(r, 565, "public");
    put(r, 581, "traps");
    put(r, 597, {10, 0, 0, 5});
    put(r, 601, {0x0e, 0x10});
    return r;
}

inline corvane::ModuleConfig goldenConfig() {
    corvane::ModuleConfig c;
    c.printerName = "Counter-7 Printer";
    c.region = 5;
    c.networkMode = 0;
    c.dhcp = 1;
    c.ipAddress = 0xC0A8000A;
    c.subnetMask = 0xFFFFFF00;
    c.gateway = 0xC0A80001;
    c.ssid = "ShopFloor";
    c.authentication = 3;
    c.cryptograph = 4;
    c.wepKey = "ABCDE";
    c.pskKey = kPsk64;
    c.adhocChannel = 6;
    c.eapMode = 2;
    c.eapId = "tech";
    c.eapPassword = "eap-pw";
    c.userId = "admin";
    c.userPassword = "s3cret";
    c.portNumber = 9100;
    c.noChannelSearch = 1;
    c.carriedText1 = carried(0x10);
    c.carriedText2 = carried(0x41);
    c.carriedByte = 0x7e;
    c.powerSave = 1;
    c.httpsState = 1;
    c.telnetState = 0;
    c.ftpState = 1;
    c.snmpState = 1;
    c.trapDefault = 1;
    c.communityWrite = "private";
    c.communityRead = "public";
    c.trapCommunity = "traps";
    c.trapIpAddress = 0x0A000005;
    c.inactivityTime = 3600;
    return c;
}

inline std::vector<std::uint8_t> sealed(const corvane::IfTag& tag,
                                        const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> buffer(corvane::kIfBufferSize, 0);
    const int length = corvane::buildIfMessage(buffer, tag, payload);
    buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return buffer;
}

} // namespace recordfixture

// The BSS scan: which access points and ad hoc cells the module hears.
//
// BSS_RSP payload, repeated per entry:
//   [00 L ssid(L <= 30)] [01 L bssid(L, six used)] mode(1) rssi(2, BE signed) security(1)
#pragma once

#include "corvane/protocol/Callbacks.h"
#include "corvane/protocol/IfMessage.h"
#include "corvane/protocol/ModuleLink.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::size_t kMaxBssEntries = 100;
inline constexpr std::size_t kMaxSsidLength = 30;

struct BssEntry {
    std::array<char, kMaxSsidLength> ssidBytes{};
    std::uint8_t ssidLength = 0;
    std::array<std::uint8_t, 6> bssid{}; // all zero marks an empty slot
    std::uint8_t mode = 0;               // 0 infrastructure, anything else ad hoc
    std::int16_t rssi = 0;               // as the module reports it
    std::uint8_t security = 0;           // bit 0 WEP64 ... bit 5 RSN2

    // The SSID as text: up to its first zero byte (a hidden network reports zeros only).
    std::string_view ssid() const {
        const std::string_view bytes(ssidBytes.data(), ssidLength);
        return bytes.substr(0, bytes.find('\0'));
    }
    // Keeps at most 30 characters.
    void setSsid(std::string_view text) {
        ssidBytes.fill(0);
        ssidLength = static_cast<std::uint8_t>(std::min(text.size(), kMaxSsidLength));
        text.copy(ssidBytes.data(), ssidLength);
    }
    bool isEmpty() const;

    friend bool operator==(const BssEntry&, const BssEntry&) = default;
};

// Bit names in list order.
inline constexpr std::array<std::string_view, 6> kBssSecurityNames{"WEP64", "WEP128", "WPA",
                                                                   "WPA2",  "RSN1",   "RSN2"};

// Checks the message (checksum, BSS_RSP) and decodes its entries into `table`, which is cleared
// first. False when the message is refused. Decoding stops at an SSID element
// longer than 30 bytes, at an entry that would run past the end of the payload, and after the
// hundredth entry; what was decoded before stays.
[[nodiscard]] bool decodeBssResponse(ByteSpan message, std::vector<BssEntry>& table);

// Appends one entry as the module lays it out: the SSID element when there is an SSID, the
// BSSID element, mode, rssi, security. For simulators, tests and benchmarks.
void appendBssEntry(std::vector<std::uint8_t>& payload, const BssEntry& entry);

// One row of the BSS information list: "No", "SSID", "BSSID", "MODE", "RSSI", "Security".
struct BssRow {
    std::string no;
    std::string ssid;
    std::string bssid;
    std::string mode;
    std::string rssi;
    std::string security;

    friend bool operator==(const BssRow&, const BssRow&) = default;
};

inline constexpr std::array<std::string_view, 6> kBssColumns{"No",   "SSID", "BSSID",
                                                             "MODE", "RSSI", "Security"};

// "WEP64/WPA2"..., or "No" when no bit is set.
std::string bssSecurityText(std::uint8_t security);
// Rows from the first entry up to (not including) the first whose BSSID is all zero.
std::vector<BssRow> bssRows(const std::vector<BssEntry>& table);

struct BssScanTimings {
    int tcpReceiveAttempts = 7;
    int serialReadAttempts = 3;
};

// Runs the scan over the link's current mode and decodes the reply into `table` (cleared
// first). True when a BSS_RSP was received and decoded. Progress positions
// (range 0-100) go to `progress`: over TCP 0, 12, then 24 ... 96 after each silent receive,
// then 100; over serial 25, then 50, 75, 100 after each silent read, and 100 on data.
// Over TCP the scan connects itself and the caller closes; over serial the caller opens and
// closes the port.
[[nodiscard]] bool scanBss(ModuleLink& link, std::vector<BssEntry>& table,
                           const ProgressCallback& progress = {},
                           const BssScanTimings& timings = {});

} // namespace corvane

// The module's 603-byte configuration record (`ModuleConfig`), the 54-byte system information
// block of SYS_RSP (`ModuleInfo`), the value tables that name the record's small numbers, and
// the conversions between them and bytes.
//
// Every function here is pure: it reads only the span it is given (bounded, never past its
// end) and writes only what it returns or is handed. Nothing logs, nothing allocates beyond the
// strings it returns.
#pragma once

#include "corvane/protocol/IfMessage.h"
#include "dialog/io/Ipv4Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::size_t kModuleConfigSize = 603;
inline constexpr std::size_t kModuleInfoSize = 54;

using ModuleConfigBytes = std::array<std::uint8_t, kModuleConfigSize>;
using ModuleInfoBytes = std::array<std::uint8_t, kModuleInfoSize>;
using CarriedText = std::array<std::uint8_t, 64>;
using MacAddress = std::array<std::uint8_t, 6>;

// Where each field sits in the 603 bytes, and how wide it is.
namespace RecordOffset {
inline constexpr std::size_t printerName = 0;
inline constexpr std::size_t region = 64;
inline constexpr std::size_t networkMode = 65;
inline constexpr std::size_t dhcp = 66;
inline constexpr std::size_t ipAddress = 67;
inline constexpr std::size_t subnetMask = 71;
inline constexpr std::size_t gateway = 75;
inline constexpr std::size_t ssid = 79;
inline constexpr std::size_t authentication = 111;
inline constexpr std::size_t cryptograph = 112;
inline constexpr std::size_t wepKey = 113;
inline constexpr std::size_t reservedKeys = 139;
inline constexpr std::size_t pskKey = 217;
inline constexpr std::size_t adhocChannel = 281;
inline constexpr std::size_t eapMode = 282;
inline constexpr std::size_t eapId = 283;
inline constexpr std::size_t eapPassword = 315;
inline constexpr std::size_t userId = 347;
inline constexpr std::size_t userPassword = 379;
inline constexpr std::size_t portNumber = 411;
inline constexpr std::size_t noChannelSearch = 413;
inline constexpr std::size_t carriedText1 = 414;
inline constexpr std::size_t carriedText2 = 478;
inline constexpr std::size_t carriedByte = 542;
inline constexpr std::size_t powerSave = 543;
inline constexpr std::size_t httpsState = 544;
inline constexpr std::size_t telnetState = 545;
inline constexpr std::size_t ftpState = 546;
inline constexpr std::size_t snmpState = 547;
inline constexpr std::size_t trapDefault = 548;
inline constexpr std::size_t communityWrite = 549;
inline constexpr std::size_t communityRead = 565;
inline constexpr std::size_t trapCommunity = 581;
inline constexpr std::size_t trapIpAddress = 597;
inline constexpr std::size_t inactivityTime = 601;
} // namespace RecordOffset

namespace RecordWidth {
inline constexpr std::size_t printerName = 64;
inline constexpr std::size_t ssid = 32;
inline constexpr std::size_t wepKey = 26;
inline constexpr std::size_t reservedKeys = 78;
inline constexpr std::size_t pskKey = 64;
inline constexpr std::size_t eapId = 32;
inline constexpr std::size_t eapPassword = 32;
inline constexpr std::size_t userId = 32;
inline constexpr std::size_t userPassword = 32;
inline constexpr std::size_t carriedText = 64;
inline constexpr std::size_t community = 16;
inline constexpr std::size_t address = 4;
} // namespace RecordWidth

namespace InfoOffset {
inline constexpr std::size_t firmwareVersion = 0;
inline constexpr std::size_t updateDate = 16;
inline constexpr std::size_t macAddress = 48;
} // namespace InfoOffset

namespace InfoWidth {
inline constexpr std::size_t firmwareVersion = 16;
inline constexpr std::size_t updateDate = 32;
inline constexpr std::size_t macAddress = 6;
} // namespace InfoWidth

// The editable record. Numbers are kept as the record carries them (`dhcp`: 1 automatic,
// 0 manual); addresses hold the first octet in the most significant byte. A default-constructed
// record equals the decoding of 603 zero bytes.
struct ModuleConfig {
    std::string printerName;
    std::uint8_t region = 0;
    std::uint8_t networkMode = 0;
    std::uint8_t dhcp = 0;
    std::uint32_t ipAddress = 0;
    std::uint32_t subnetMask = 0;
    std::uint32_t gateway = 0;
    std::string ssid;
    std::uint8_t authentication = 0;
    std::uint8_t cryptograph = 0;
    std::string wepKey;
    std::string pskKey;
    std::uint8_t adhocChannel = 0;
    std::uint8_t eapMode = 0;
    std::string eapId;
    std::string eapPassword;
    std::string userId;
    std::string userPassword;
    std::uint16_t portNumber = 0;
    std::uint8_t noChannelSearch = 0;
    // Kept byte for byte (zeros after a terminator included) so they go back exactly as received.
    CarriedText carriedText1{};
    CarriedText carriedText2{};
    std::uint8_t carriedByte = 0;
    std::uint8_t powerSave = 0;
    std::uint8_t httpsState = 0;
    std::uint8_t telnetState = 0;
    std::uint8_t ftpState = 0;
    std::uint8_t snmpState = 0;
    std::uint8_t trapDefault = 0;
    std::string communityWrite;
    std::string communityRead;
    std::string trapCommunity;
    std::uint32_t trapIpAddress = 0;
    std::uint16_t inactivityTime = 0;

    friend bool operator==(const ModuleConfig&, const ModuleConfig&) = default;
};

struct ModuleInfo {
    std::string firmwareVersion;
    std::string updateDate;
    MacAddress macAddress{};

    friend bool operator==(const ModuleInfo&, const ModuleInfo&) = default;
};

// The record's authentication and cryptograph values (the Authentication and Cryptograph value
// tables index their labels with them).
enum class Authentication : std::uint8_t { OpenSystem, SharedKey, WpaPsk, Wpa2Psk, Wpa, Wpa2 };
enum class Cryptograph : std::uint8_t { None, Wep64, Wep128, Tkip, Aes, AesTkip };

// Value tables: the byte value indexes the label shown in lists, summary rows and combo boxes.
enum class ValueTable {
    Region,
    Authentication,
    Cryptograph,
    NetworkMode,
    IpAssignment,
    Eap,
    TaskState,
};

// All labels of a table, in index order.
std::span<const std::string_view> valueLabels(ValueTable table);
// The label of an index, or empty when the index is outside the table.
std::string_view valueLabel(ValueTable table, unsigned index);
// The index of a label (exact, case-sensitive), if the table has it.
std::optional<std::uint8_t> valueIndex(ValueTable table, std::string_view label);

// Region selected until a record is decoded ("Others").
inline constexpr std::uint8_t kDefaultRegion = 9;

// Bounded reads and writes of one field of a record-like byte range.
// Text: up to the first zero byte or `width`, never past the end of `bytes`.
std::string readRecordText(ByteSpan bytes, std::size_t offset, std::size_t width);
// Copies at most `width` characters and zero-fills the rest of the field.
void writeRecordText(MutableByteSpan bytes, std::size_t offset, std::size_t width,
                     std::string_view text);

// Dotted addresses are read and written where both programs' address fields do it.
using dialog::io::formatIpv4;
using dialog::io::parseIpv4;
// "%02X-%02X-%02X-%02X-%02X-%02X".
std::string formatMacAddress(const MacAddress& mac);

// The network rule applied on every decode: ad hoc (1) forces manual assignment, a mode of 2 is
// taken as ad hoc; other modes are left as they are.
void normaliseNetworkSettings(ModuleConfig& config);

// Decodes a 603-byte payload (a longer span is read only up to 603 bytes). Applies
// normaliseNetworkSettings. Returns false, leaving `out` unchanged, when fewer than 603 bytes
// are given.
bool decodeModuleConfigPayload(ByteSpan payload, ModuleConfig& out);

// Decodes a received IF__CUR message (tag, payload, pad, checksum). Returns false, leaving `out`
// unchanged, when the checksum is not zero, the tag is not IF__CUR or the message is too short
// to hold the whole record.
bool decodeModuleConfig(ByteSpan message, ModuleConfig& out);

// The 603 bytes for IF__SET: every field at its offset, texts cut at their width, reserved
// bytes zero, the carried fields as they are.
ModuleConfigBytes encodeModuleConfig(const ModuleConfig& config);

// Decodes a 54-byte system information block (a longer span is read only up to 54 bytes).
bool decodeModuleInfoBlock(ByteSpan block, ModuleInfo& out);

// Decodes a received SYS_RSP: refuses (leaving `out` unchanged) a message whose checksum is not
// zero, that is 71 bytes or shorter, or whose tag is not SYS_RSP; otherwise takes bytes 18-71.
bool decodeModuleInfo(ByteSpan message, ModuleInfo& out);

// The 54 bytes of a SYS_RSP payload (for simulators and tests).
ModuleInfoBytes encodeModuleInfo(const ModuleInfo& info);

// The Result list's 27 rows.
inline constexpr std::size_t kSummaryRowCount = 27;
using SummaryValues = std::array<std::string, kSummaryRowCount>;

// A masked secret is this fixed text whatever its length, so the mask tells nothing about the
// secret; an empty secret stays empty, so that a missing password or key still shows.
inline constexpr char kMaskCharacter = '*';
inline constexpr std::string_view kSecretMask = "********";
std::string maskSecret(std::string_view secret);

// Sets the summary values from an encoded record. Rows whose condition does not hold (the WEP
// key without WEP, the PSK key without WPA-PSK/WPA2-PSK and a WPA cipher, the EAP ID and
// password without WPA/WPA2) keep the value they had. Fewer than 603 bytes: nothing changes.
void fillSummaryRows(ByteSpan payload, SummaryValues& values);

// Everything an Update or Save builds from the editable record at once: the IF__SET payload,
// the summary rows (updated in place, see fillSummaryRows) and the configuration text rendered
// from the same bytes.
struct CollectedSettings {
    ModuleConfigBytes payload{};
    std::string configText;
};
CollectedSettings collectSettings(const ModuleConfig& config, SummaryValues& summary);

} // namespace corvane

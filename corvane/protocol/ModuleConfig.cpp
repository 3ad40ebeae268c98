/*
 * Converts between the module's fixed-layout configuration and system-information records and
 * their editable structs, and turns a record into display rows. The helpers in the anonymous
 * namespace read and write big-endian words, four-byte addresses and raw carried blocks at the
 * RecordOffset/InfoOffset positions, while readRecordText and writeRecordText keep text fields
 * inside their widths. The message decoders check checksum, tag and length first, then hand the
 * payload span to the block decoders; the configuration decoder applies the network rule last.
 * collectSettings encodes once and derives both the summary rows and the configuration text from
 * those same bytes.
 */
#include "corvane/protocol/ModuleConfig.h"

#include "corvane/protocol/ConfigText.h"

#include <algorithm>
#include <cstdio>

namespace corvane {

namespace {

// Each label's position is the byte value the record stores, and valueLabel and valueIndex depend
// on that order. Reordering a table changes what every stored value means.
constexpr std::array<std::string_view, 10> kRegionLabels{
    "ASIA", "CANADA", "EU", "FRANCE", "ISRAEL", "JAPAN", "MEXICO", "SPAIN", "US", "Others"};
constexpr std::array<std::string_view, 6> kAuthenticationLabels{
    "Open System", "Shared Key", "WPA-PSK", "WPA2-PSK", "WPA", "WPA2"};
constexpr std::array<std::string_view, 6> kCryptographLabels{"NONE", "WEP64", "WEP128",
                                                             "TKIP", "AES",   "AES + TKIP"};
constexpr std::array<std::string_view, 2> kNetworkModeLabels{"Infra Network", "Adhoc"};
constexpr std::array<std::string_view, 2> kIpAssignmentLabels{"Manual allocation",
                                                              "Automatic Allocation(DHCP)"};
constexpr std::array<std::string_view, 6> kEapLabels{"EAP-PEAP", "EAP-TTLS", "EAP-TLS",
                                                     "EAP-LEAP", "EAP-FAST", "NONE"};
constexpr std::array<std::string_view, 2> kTaskStateLabels{"Disable", "Enable"};

// Big-endian: the bytes 0x0C 0xF6 give 0x0CF6 (3318). The caller must keep offset+1 inside the
// span; the decoders check the total length before any field is read.
std::uint16_t readWord(ByteSpan bytes, std::size_t offset) {
    return static_cast<std::uint16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}

// The first byte goes into the top eight bits, so the bytes 192, 168, 1, 2 give 0xC0A80102, the
// layout formatIpv4 is handed.
std::uint32_t readAddress(ByteSpan bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

// Mirror of readWord with the high byte first, so a word written here reads back unchanged.
void writeWord(MutableByteSpan bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value >> 8);
    bytes[offset + 1] = static_cast<std::uint8_t>(value);
}

// Shifts by 24, 16, 8 and 0 for i = 0 to 3, mirroring readAddress.
void writeAddress(MutableByteSpan bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Copies all 64 bytes unchanged, including anything after a zero byte, so encoding gives back
// exactly what was decoded. The offset must leave 64 bytes in the span.
CarriedText readCarried(ByteSpan bytes, std::size_t offset) {
    CarriedText out{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return out;
}

} // namespace

std::span<const std::string_view> valueLabels(ValueTable table) {
    switch (table) {
    case ValueTable::Region:
        return kRegionLabels;
    case ValueTable::Authentication:
        return kAuthenticationLabels;
    case ValueTable::Cryptograph:
        return kCryptographLabels;
    case ValueTable::NetworkMode:
        return kNetworkModeLabels;
    case ValueTable::IpAssignment:
        return kIpAssignmentLabels;
    case ValueTable::Eap:
        return kEapLabels;
    case ValueTable::TaskState:
        return kTaskStateLabels;
    }
    // Reached only for a value outside the enumerators. The empty span makes valueLabel return an
    // empty label and valueIndex return nullopt.
    return {};
}

// A byte outside the table, for example region 12 against ten labels, gives an empty label instead
// of reading past the array.
std::string_view valueLabel(ValueTable table, unsigned index) {
    const auto labels = valueLabels(table);
    return index < labels.size() ? labels[index] : std::string_view{};
}

// Linear search that returns the first exact match. The position fits in a byte because no table
// has more than ten labels.
std::optional<std::uint8_t> valueIndex(ValueTable table, std::string_view label) {
    const auto labels = valueLabels(table);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == label)
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

// Stops at whichever comes first: the first zero byte, the field width or the end of the span. For
// example, offset 600 with width 16 in 603 bytes reads at most 3 bytes, and an offset at or past
// the end gives an empty string.
std::string readRecordText(ByteSpan bytes, std::size_t offset, std::size_t width) {
    if (offset >= bytes.size())
        return {};
    const std::size_t available = std::min(width, bytes.size() - offset);
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end = std::find(begin, begin + static_cast<std::ptrdiff_t>(available), 0);
    return std::string(begin, end);
}

void writeRecordText(MutableByteSpan bytes, std::size_t offset, std::size_t width,
                     std::string_view text) {
    if (offset >= bytes.size())
        return;
    // The field is clipped to the span just as readRecordText clips it. A text as long as the
    // field or longer fills it with no zero terminator: 70 characters into width 64 keep the first
    // 64. readRecordText still reads this back because it stops at the width.
    const std::size_t field = std::min(width, bytes.size() - offset);
    const std::size_t copied = std::min(field, text.size());
    auto out = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    out = std::copy_n(reinterpret_cast<const std::uint8_t*>(text.data()), copied, out);
    // Zero-fills the rest of the field, so bytes from earlier contents never show after a shorter
    // text.
    std::fill_n(out, field - copied, std::uint8_t{0});
}

std::string formatMacAddress(const MacAddress& mac) {
    // Six two-digit hex groups and five dashes make 17 characters plus the terminator, which is
    // exactly 18.
    char text[18];
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
    return text;
}

// Mode 2 is collapsed into ad hoc (1), and ad hoc always forces manual addressing. For example,
// mode 2 with dhcp 1 becomes mode 1 with dhcp 0. This runs only on decode; encodeModuleConfig
// writes whatever the struct holds.
void normaliseNetworkSettings(ModuleConfig& config) {
    if (config.networkMode == 1 || config.networkMode == 2) {
        config.networkMode = 1;
        config.dhcp = 0;
    }
}

bool decodeModuleConfigPayload(ByteSpan payload, ModuleConfig& out) {
    if (payload.size() < kModuleConfigSize)
        return false;
    // Trailing pad or checksum bytes are cut off here, so every field read stays within the 603
    // bytes.
    const ByteSpan p = payload.first(kModuleConfigSize);
    namespace O = RecordOffset;
    namespace W = RecordWidth;
    // The record is built in a local, so out stays untouched until every field has been read and
    // normalised.
    ModuleConfig c;
    c.printerName = readRecordText(p, O::printerName, W::printerName);
    c.region = p[O::region];
    c.networkMode = p[O::networkMode];
    c.dhcp = p[O::dhcp];
    c.ipAddress = readAddress(p, O::ipAddress);
    c.subnetMask = readAddress(p, O::subnetMask);
    c.gateway = readAddress(p, O::gateway);
    c.ssid = readRecordText(p, O::ssid, W::ssid);
    c.authentication = p[O::authentication];
    c.cryptograph = p[O::cryptograph];
    c.wepKey = readRecordText(p, O::wepKey, W::wepKey);
    c.pskKey = readRecordText(p, O::pskKey, W::pskKey);
    c.adhocChannel = p[O::adhocChannel];
    c.eapMode = p[O::eapMode];
    c.eapId = readRecordText(p, O::eapId, W::eapId);
    c.eapPassword = readRecordText(p, O::eapPassword, W::eapPassword);
    c.userId = readRecordText(p, O::userId, W::userId);
    c.userPassword = readRecordText(p, O::userPassword, W::userPassword);
    c.portNumber = readWord(p, O::portNumber);
    c.noChannelSearch = p[O::noChannelSearch];
    c.carriedText1 = readCarried(p, O::carriedText1);
    c.carriedText2 = readCarried(p, O::carriedText2);
    c.carriedByte = p[O::carriedByte];
    c.powerSave = p[O::powerSave];
    c.httpsState = p[O::httpsState];
    c.telnetState = p[O::telnetState];
    c.ftpState = p[O::ftpState];
    c.snmpState = p[O::snmpState];
    c.trapDefault = p[O::trapDefault];
    c.communityWrite = readRecordText(p, O::communityWrite, W::community);
    c.communityRead = readRecordText(p, O::communityRead, W::community);
    c.trapCommunity = readRecordText(p, O::trapCommunity, W::community);
    c.trapIpAddress = readAddress(p, O::trapIpAddress);
    c.inactivityTime = readWord(p, O::inactivityTime);
    normaliseNetworkSettings(c);
    out = std::move(c);
    return true;
}

bool decodeModuleConfig(ByteSpan message, ModuleConfig& out) {
    // The checksum and tag are checked before the length, so a damaged message is refused before
    // its size matters.
    if (!checkIfMessage(message, IfTags::IfCur))
        return false;
    // A sealed message can still be shorter than the record: refuse it rather than read on.
    if (message.size() < IfTag::kSize + kModuleConfigSize + 2)
        return false;
    // The subspan starts right after the 18-byte tag, and the length check above guarantees that
    // all 603 record bytes are there.
    return decodeModuleConfigPayload(message.subspan(IfTag::kSize, kModuleConfigSize), out);
}

ModuleConfigBytes encodeModuleConfig(const ModuleConfig& c) {
    // Value-initialised, so the reserved key block (offsets 139 to 216) and any byte not written
    // below stay zero.
    ModuleConfigBytes bytes{};
    const MutableByteSpan p(bytes);
    namespace O = RecordOffset;
    namespace W = RecordWidth;
    writeRecordText(p, O::printerName, W::printerName, c.printerName);
    p[O::region] = c.region;
    p[O::networkMode] = c.networkMode;
    p[O::dhcp] = c.dhcp;
    writeAddress(p, O::ipAddress, c.ipAddress);
    writeAddress(p, O::subnetMask, c.subnetMask);
    writeAddress(p, O::gateway, c.gateway);
    writeRecordText(p, O::ssid, W::ssid, c.ssid);
    p[O::authentication] = c.authentication;
    p[O::cryptograph] = c.cryptograph;
    writeRecordText(p, O::wepKey, W::wepKey, c.wepKey);
    writeRecordText(p, O::pskKey, W::pskKey, c.pskKey);
    p[O::adhocChannel] = c.adhocChannel;
    p[O::eapMode] = c.eapMode;
    writeRecordText(p, O::eapId, W::eapId, c.eapId);
    writeRecordText(p, O::eapPassword, W::eapPassword, c.eapPassword);
    writeRecordText(p, O::userId, W::userId, c.userId);
    writeRecordText(p, O::userPassword, W::userPassword, c.userPassword);
    writeWord(p, O::portNumber, c.portNumber);
    p[O::noChannelSearch] = c.noChannelSearch;
    // The carried blocks are copied raw rather than through writeRecordText, which keeps any bytes
    // that follow a zero.
    std::copy(c.carriedText1.begin(), c.carriedText1.end(), p.begin() + O::carriedText1);
    std::copy(c.carriedText2.begin(), c.carriedText2.end(), p.begin() + O::carriedText2);
    p[O::carriedByte] = c.carriedByte;
    p[O::powerSave] = c.powerSave;
    p[O::httpsState] = c.httpsState;
    p[O::telnetState] = c.telnetState;
    p[O::ftpState] = c.ftpState;
    p[O::snmpState] = c.snmpState;
    p[O::trapDefault] = c.trapDefault;
    writeRecordText(p, O::communityWrite, W::community, c.communityWrite);
    writeRecordText(p, O::communityRead, W::community, c.communityRead);
    writeRecordText(p, O::trapCommunity, W::community, c.trapCommunity);
    writeAddress(p, O::trapIpAddress, c.trapIpAddress);
    writeWord(p, O::inactivityTime, c.inactivityTime);
    return bytes;
}

// Only the first 54 bytes are read. The MAC is copied raw, six bytes from offset 48, with no text
// handling.
bool decodeModuleInfoBlock(ByteSpan block, ModuleInfo& out) {
    if (block.size() < kModuleInfoSize)
        return false;
    ModuleInfo info;
    info.firmwareVersion =
        readRecordText(block, InfoOffset::firmwareVersion, InfoWidth::firmwareVersion);
    info.updateDate = readRecordText(block, InfoOffset::updateDate, InfoWidth::updateDate);
    std::copy_n(block.begin() + InfoOffset::macAddress, InfoWidth::macAddress,
                info.macAddress.begin());
    out = std::move(info);
    return true;
}

bool decodeModuleInfo(ByteSpan message, ModuleInfo& out) {
    // A message longer than 71 bytes has at least 72, which is the 18-byte tag plus the 54-byte
    // block, so the subspan below exists.
    if (!ifChecksumOk(message) || message.size() <= 71 || !IfTags::SysRsp.matches(message))
        return false;
    return decodeModuleInfoBlock(message.subspan(IfTag::kSize, kModuleInfoSize), out);
}

ModuleInfoBytes encodeModuleInfo(const ModuleInfo& info) {
    ModuleInfoBytes bytes{};
    writeRecordText(bytes, InfoOffset::firmwareVersion, InfoWidth::firmwareVersion,
                    info.firmwareVersion);
    writeRecordText(bytes, InfoOffset::updateDate, InfoWidth::updateDate, info.updateDate);
    std::copy(info.macAddress.begin(), info.macAddress.end(),
              bytes.begin() + InfoOffset::macAddress);
    return bytes;
}

// The result does not depend on length: "a" and a 64-character key both give the same eight
// asterisks.
std::string maskSecret(std::string_view secret) {
    return secret.empty() ? std::string() : std::string(kSecretMask);
}

// Reads the encoded bytes rather than a ModuleConfig, so the rows show texts as they are cut to
// their field widths.
void fillSummaryRows(ByteSpan payload, SummaryValues& v) {
    if (payload.size() < kModuleConfigSize)
        return;
    const ByteSpan p = payload.first(kModuleConfigSize);
    namespace O = RecordOffset;
    namespace W = RecordWidth;
    const auto text = [&](std::size_t offset, std::size_t width) {
        return readRecordText(p, offset, width);
    };
    const auto label = [&](ValueTable table, std::size_t offset) {
        // A byte outside its table gives an empty row through valueLabel instead of failing.
        return std::string(valueLabel(table, p[offset]));
    };
    const std::uint8_t authentication = p[O::authentication];
    const std::uint8_t cryptograph = p[O::cryptograph];
    using A = Authentication;
    using C = Cryptograph;
    auto isAuth = [authentication](A a) { return authentication == static_cast<std::uint8_t>(a); };
    auto isCipher = [cryptograph](C c) { return cryptograph == static_cast<std::uint8_t>(c); };
    // WPA and WPA2 are the only authentication values that fill the EAP ID and password rows.
    const bool eap = isAuth(A::Wpa) || isAuth(A::Wpa2);

    v[0] = text(O::printerName, W::printerName);
    v[1] = std::to_string(readWord(p, O::portNumber));
    v[2] = text(O::userId, W::userId);
    v[3] = maskSecret(text(O::userPassword, W::userPassword));
    v[4] = label(ValueTable::TaskState, O::httpsState);
    v[5] = label(ValueTable::TaskState, O::telnetState);
    v[6] = label(ValueTable::TaskState, O::ftpState);
    v[7] = label(ValueTable::TaskState, O::snmpState);
    v[8] = text(O::communityWrite, W::community);
    v[9] = text(O::communityRead, W::community);
    v[10] = formatIpv4(readAddress(p, O::trapIpAddress));
    v[11] = text(O::trapCommunity, W::community);
    v[12] = label(ValueTable::NetworkMode, O::networkMode);
    // Channel 0 shows as "-"; any other value shows as its number.
    v[13] = p[O::adhocChannel] == 0 ? std::string("-") : std::to_string(p[O::adhocChannel]);
    v[14] = text(O::ssid, W::ssid);
    v[15] = std::to_string(readWord(p, O::inactivityTime));
    v[16] = label(ValueTable::IpAssignment, O::dhcp);
    v[17] = formatIpv4(readAddress(p, O::ipAddress));
    v[18] = formatIpv4(readAddress(p, O::subnetMask));
    v[19] = formatIpv4(readAddress(p, O::gateway));
    v[20] = label(ValueTable::Authentication, O::authentication);
    v[21] = label(ValueTable::Cryptograph, O::cryptograph);
    // The conditional rows are assigned only when their condition holds; otherwise the caller's
    // previous value stays in place.
    if (isCipher(C::Wep64) || isCipher(C::Wep128))
        v[22] = maskSecret(text(O::wepKey, W::wepKey));
    if ((isCipher(C::Tkip) || isCipher(C::Aes) || isCipher(C::AesTkip)) &&
        (isAuth(A::WpaPsk) || isAuth(A::Wpa2Psk)))
        v[23] = maskSecret(text(O::pskKey, W::pskKey));
    // Without WPA or WPA2, this row shows index 5 of the Eap table ("NONE") whatever eapMode
    // holds.
    v[24] = eap ? label(ValueTable::Eap, O::eapMode) : std::string(valueLabel(ValueTable::Eap, 5));
    if (eap) {
        v[25] = text(O::eapId, W::eapId);
        v[26] = maskSecret(text(O::eapPassword, W::eapPassword));
    }
}

// Encodes once and builds the summary and the configuration text from the same payload, so both
// match the IF__SET bytes, truncated texts included.
CollectedSettings collectSettings(const ModuleConfig& config, SummaryValues& summary) {
    CollectedSettings out;
    out.payload = encodeModuleConfig(config);
    fillSummaryRows(out.payload, summary);
    out.configText = renderConfigText(ByteSpan(out.payload));
    return out;
}

} // namespace corvane

/*
 * Renders a raw configuration record as the module's menu-style text from a fixed template of
 * labelled entries. Each entry's kind says how to read the bytes at its record offset. Headings
 * are copied as they stand, and values are bracketed after their label, one per line. The
 * ModuleConfig overloads encode the record first, and the buffer overload copies the text into a
 * caller's span.
 */
#include "corvane/protocol/ConfigText.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

using K = ConfigTextKind;
namespace O = RecordOffset;

// The End entry stops rendering, so entries after it would never be shown. Width is read only for
// Text entries; Byte, Word and Address always read 1, 2 and 4 bytes.
constexpr std::array<ConfigTextEntry, 36> kTemplate{{
    {K::Heading, 0, 1024,
     "** Caution!!!\n** Do not change the order or contents of the menu. \n** Only need to change "
     "the settings, please. \n"},
    {K::Heading, 0, 1024, "\n[1] System\n"},
    {K::Text, O::printerName, 64, "\t1. Printer Name:"},
    {K::Word, O::portNumber, 2, "\t2. Printer Port Num:"},
    {K::Text, O::userId, 32, "\t3. User ID:"},
    {K::Text, O::userPassword, 32, "\t4. User Password:"},
    {K::Heading, 0, 1024, "\n[2] Protocol\n"},
    {K::Heading, 0, 16, "\t1. Task State\n"},
    {K::Byte, O::httpsState, 1, "\t\t1) HTTPS:"},
    {K::Byte, O::telnetState, 1, "\t\t2) TELNET:"},
    {K::Byte, O::ftpState, 1, "\t\t3) FTP:"},
    {K::Byte, O::snmpState, 1, "\t\t4) SNMP:"},
    {K::Heading, 0, 16, "\t2. SNMP\n"},
    {K::Text, O::communityRead, 16, "\t\t1) Community Name (Read):"},
    {K::Text, O::communityWrite, 16, "\t\t2) Community Name (Write):"},
    {K::Address, O::trapIpAddress, 4, "\t\t3) Trap IP Address:"},
    {K::Text, O::trapCommunity, 16, "\t\t4) Trap Community:"},
    {K::Heading, 0, 1, "\n[3] Network\n"},
    {K::Heading, 0, 1, "\t1. Network Mode\n"},
    {K::Byte, O::networkMode, 1, "\t\t1) Infra Network(0) / Adhoc(1):"},
    {K::Byte, O::adhocChannel, 15, "\t\t2) Adhoc Channel:"},
    {K::Text, O::ssid, 32, "\t2. SSID:"},
    {K::Word, O::inactivityTime, 2, "\t3. Inactivity Time:"},
    {K::Byte, O::dhcp, 1, "\t4. IP Assignment Method:"},
    {K::Address, O::ipAddress, 4, "\t5. IP Address:"},
    {K::Address, O::subnetMask, 4, "\t6. SubnetMask:"},
    {K::Address, O::gateway, 4, "\t7. Gateway:"},
    {K::Heading, 0, 1024, "\n[4] Authentication\n"},
    {K::Byte, O::authentication, 5, "\t1. Authentication:"},
    {K::Byte, O::cryptograph, 4, "\t2. Cryptograph:"},
    {K::Byte, O::eapMode, 4, "\t3. EAP Mode:"},
    {K::Text, O::wepKey, 26, "\t4. WEP Key:"},
    {K::Text, O::pskKey, 64, "\t5. PSK Key:"},
    {K::Text, O::eapId, 32, "\t6. Authentification ID:"},
    {K::Text, O::eapPassword, 32, "\t7. Authentification Password:"},
    {K::End, 0, 0, ""},
}};

} // namespace

std::span<const ConfigTextEntry> configTextTemplate() {
    return kTemplate;
}

std::string renderConfigText(ByteSpan record) {
    // A short record gives an empty string rather than reading past it; the buffer overload turns
    // that into -1.
    if (record.size() < kModuleConfigSize)
        return {};
    const ByteSpan p = record.first(kModuleConfigSize);
    std::string out;
    out.reserve(1024);
    for (const ConfigTextEntry& entry : kTemplate) {
        if (entry.kind == K::End)
            break;
        out += entry.label;
        switch (entry.kind) {
        case K::Heading:
        case K::End:
            // continue skips the "[...]\n" suffix, so a heading is copied exactly as its label is
            // written.
            continue;
        case K::Text:
            out += '[';
            // Text stops at the field width; readRecordText decides how zero padding is handled.
            out += readRecordText(p, entry.offset, entry.width);
            break;
        case K::Byte:
            out += '[';
            out += std::to_string(p[entry.offset]);
            break;
        case K::Word:
            out += '[';
            // Big-endian: bytes 0x01 0xBB give 443.
            out += std::to_string((unsigned{p[entry.offset]} << 8) | p[entry.offset + 1]);
            break;
        case K::Address:
            out += '[';
            out += std::to_string(p[entry.offset]) + '.' + std::to_string(p[entry.offset + 1]) +
                   '.' + std::to_string(p[entry.offset + 2]) + '.' +
                   std::to_string(p[entry.offset + 3]);
            break;
        }
        out += "]\n";
    }
    return out;
}

std::string renderConfigText(const ModuleConfig& config) {
    const ModuleConfigBytes bytes = encodeModuleConfig(config);
    return renderConfigText(ByteSpan(bytes));
}

int renderConfigText(const ModuleConfig& config, std::span<char> out) {
    const std::string text = renderConfigText(config);
    // Text that does not fit gives -1 and leaves `out` unwritten. On success no terminating zero
    // is added; the return value is the character count.
    if (text.empty() || text.size() > out.size())
        return -1;
    std::copy(text.begin(), text.end(), out.begin());
    return static_cast<int>(text.size());
}

} // namespace corvane

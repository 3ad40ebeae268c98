/*
 * Describes every editable record field in one static table and reads or sets any of them as text.
 * Each ConfigField holds a member pointer in a variant, and its kind picks which alternative
 * std::get takes. getFieldText and getFieldLabel format a value, and setFieldText sends it to a
 * per-kind setter that checks the text before writing, so a refused value leaves the record
 * unchanged. setChoice also keeps the ad hoc and DHCP rule across the networkMode and dhcp fields.
 */
#include "corvane/protocol/ConfigFields.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

using C = ModuleConfig;
using F = FieldKind;

ConfigField text(std::string_view name, std::string C::*member, std::size_t maxLength,
                 bool secret = false) {
    // Builders fill ConfigField in declaration order: name, kind, member, maxLength, maxValue,
    // table, secret, limitNotice.
    return {name, F::Text, member, maxLength, 0, std::nullopt, secret, {}};
}

ConfigField number8(std::string_view name, std::uint8_t C::*member, unsigned maxValue,
                    std::string_view notice = {}) {
    return {name, F::Number, member, 0, maxValue, std::nullopt, false, notice};
}

ConfigField number16(std::string_view name, std::uint16_t C::*member, unsigned maxValue,
                     std::string_view notice = {}) {
    return {name, F::Number, member, 0, maxValue, std::nullopt, false, notice};
}

ConfigField address(std::string_view name, std::uint32_t C::*member) {
    return {name, F::Address, member, 0, 0, std::nullopt, false, {}};
}

// The choice builder is the only one that sets `table`, which parseChoice and setChoice
// dereference without checking.
ConfigField choice(std::string_view name, std::uint8_t C::*member, ValueTable table,
                   unsigned maxValue) {
    return {name, F::Choice, member, 0, maxValue, table, false, {}};
}

ConfigField carried(std::string_view name, CarriedText C::*member) {
    return {name, F::Carried, member, 0, 0, std::nullopt, false, {}};
}

const std::array<ConfigField, 34>& table() {
    // Built once on first use. std::to_array derives the size from the list, so adding or removing
    // a field also needs the 34 in the return type changed, or it will not compile.
    static const auto fields = std::to_array<ConfigField>({
        text("printerName", &C::printerName, 32),
        choice("region", &C::region, ValueTable::Region, 9),
        choice("networkMode", &C::networkMode, ValueTable::NetworkMode, 1),
        choice("dhcp", &C::dhcp, ValueTable::IpAssignment, 1),
        address("ipAddress", &C::ipAddress),
        address("subnetMask", &C::subnetMask),
        address("gateway", &C::gateway),
        text("ssid", &C::ssid, 32),
        choice("authentication", &C::authentication, ValueTable::Authentication, 5),
        choice("cryptograph", &C::cryptograph, ValueTable::Cryptograph, 5),
        text("wepKey", &C::wepKey, 26, true),
        text("pskKey", &C::pskKey, 64, true),
        number8("adhocChannel", &C::adhocChannel, 14, FieldNotice::adhocChannel),
        // "NONE", the EAP table's last label, names no method the module can use.
        choice("eapMode", &C::eapMode, ValueTable::Eap, 4),
        text("eapId", &C::eapId, 32),
        text("eapPassword", &C::eapPassword, 32, true),
        text("userId", &C::userId, 32),
        text("userPassword", &C::userPassword, 32, true),
        number16("portNumber", &C::portNumber, 65535, FieldNotice::portNumber),
        number8("noChannelSearch", &C::noChannelSearch, 1),
        carried("carriedText1", &C::carriedText1),
        carried("carriedText2", &C::carriedText2),
        number8("carriedByte", &C::carriedByte, 255),
        number8("powerSave", &C::powerSave, 1),
        choice("httpsState", &C::httpsState, ValueTable::TaskState, 1),
        choice("telnetState", &C::telnetState, ValueTable::TaskState, 1),
        choice("ftpState", &C::ftpState, ValueTable::TaskState, 1),
        choice("snmpState", &C::snmpState, ValueTable::TaskState, 1),
        choice("trapDefault", &C::trapDefault, ValueTable::TaskState, 1),
        text("communityWrite", &C::communityWrite, 16),
        text("communityRead", &C::communityRead, 16),
        text("trapCommunity", &C::trapCommunity, 16),
        address("trapIpAddress", &C::trapIpAddress),
        number16("inactivityTime", &C::inactivityTime, 3600, FieldNotice::inactivityTime),
    });
    return fields;
}

FieldSetResult refuse(const ConfigField& field, std::string_view why) {
    // Gives "name: reason", for example "ssid: at most 32 characters".
    return {false, std::string(field.name) + ": " + std::string(why)};
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII A to Z are folded; other bytes must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Decimal digits with an optional minus sign. Saturates far above any field's range so that a
// long run of digits is "too large", not a wrapped small number.
std::optional<long long> parseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // The cap of 10^12 keeps value * 10 far inside long long. For example, "99999999999999"
        // parses as 10^12, which every range check refuses. A lone "-" is refused by the empty
        // check above.
        value = std::min(value * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    return negative ? -value : value;
}

std::string toHex(const CarriedText& bytes) {
    // Lowercase, high nibble first: 0xA5 becomes "a5".
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::optional<CarriedText> fromHex(std::string_view text) {
    // Shorter input is allowed; bytes past the digits stay zero from `out{}`. For example, "0aFf"
    // gives 0x0a, 0xff and then zeros, and "" gives all zeros. Both letter cases are accepted.
    if (text.size() % 2 != 0 || text.size() > 2 * std::tuple_size_v<CarriedText>)
        return std::nullopt;
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    CarriedText out{};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = nibble(text[i]);
        const int lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out[i / 2] = static_cast<std::uint8_t>((hi << 4) | lo);
    }
    return out;
}

// Works for 8-bit and 16-bit members; any other alternative reads as 0.
unsigned readNumber(const ModuleConfig& config, const ConfigField& field) {
    if (const auto* m8 = std::get_if<std::uint8_t C::*>(&field.member))
        return config.*(*m8);
    if (const auto* m16 = std::get_if<std::uint16_t C::*>(&field.member))
        return config.*(*m16);
    return 0;
}

void writeNumber(ModuleConfig& config, const ConfigField& field, unsigned value) {
    if (const auto* m8 = std::get_if<std::uint8_t C::*>(&field.member))
        config.*(*m8) = static_cast<std::uint8_t>(value);
    else if (const auto* m16 = std::get_if<std::uint16_t C::*>(&field.member))
        config.*(*m16) = static_cast<std::uint16_t>(value);
}

FieldSetResult setText(ModuleConfig& config, const ConfigField& field, std::string_view text) {
    // Counts bytes, so the length check comes before the ASCII check and either refusal leaves the
    // member as it was.
    if (text.size() > field.maxLength)
        return refuse(field, "at most " + std::to_string(field.maxLength) + " characters");
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The record holds ASCII; a zero byte would silently end the text on the module.
        if (byte == 0 || byte > 0x7F)
            return refuse(field, "only ASCII characters (no zero byte)");
    }
    config.*std::get<std::string C::*>(field.member) = std::string(text);
    return {};
}

FieldSetResult setNumber(ModuleConfig& config, const ConfigField& field, std::string_view text) {
    const auto value = parseDecimal(text);
    if (!value)
        return refuse(field, "not a decimal number");
    // Only a range failure uses the page notice. For example, adhocChannel "15" gives "Maximum
    // Channel Number : 14", while "abc" still gives the generic "not a decimal number".
    if (*value < 0 || *value > static_cast<long long>(field.maxValue)) {
        if (!field.limitNotice.empty())
            return {false, std::string(field.limitNotice)};
        return refuse(field, "must be 0 to " + std::to_string(field.maxValue));
    }
    writeNumber(config, field, static_cast<unsigned>(*value));
    return {};
}

std::optional<unsigned> parseChoice(const ConfigField& field, std::string_view text) {
    // A decimal number is tried first and never falls back to a label. An out-of-range index is
    // refused outright.
    if (const auto value = parseDecimal(text)) {
        if (*value >= 0 && *value <= static_cast<long long>(field.maxValue))
            return static_cast<unsigned>(*value);
        return std::nullopt;
    }
    const auto labels = valueLabels(*field.table);
    // Labels beyond maxValue or beyond the table's end are not accepted, even when the table has
    // them.
    for (unsigned i = 0; i <= field.maxValue && i < labels.size(); ++i)
        if (equalIgnoringCase(labels[i], text))
            return i;
    return std::nullopt;
}

FieldSetResult setChoice(ModuleConfig& config, const ConfigField& field, std::string_view text) {
    const auto index = parseChoice(field, text);
    if (!index) {
        std::string allowed;
        const auto labels = valueLabels(*field.table);
        for (unsigned i = 0; i <= field.maxValue && i < labels.size(); ++i)
            allowed += (i ? ", " : "") + std::to_string(i) + " \"" + std::string(labels[i]) + '"';
        return refuse(field, "must be one of " + allowed);
    }
    // Ad hoc networks take no address from DHCP: the same rule the Network page keeps.
    if (field.name == "dhcp" && *index == 1 && config.networkMode == 1)
        return {false, std::string(FieldNotice::adhocNeedsManual)};
    writeNumber(config, field, *index);
    // Only switching to ad hoc touches dhcp; switching back to infrastructure leaves dhcp as it
    // was.
    if (field.name == "networkMode" && *index == 1)
        config.dhcp = 0;
    return {};
}

} // namespace

std::span<const ConfigField> configFields() {
    // The span points at the static table, so it and pointers from findConfigField stay valid for
    // the whole program.
    return table();
}

const ConfigField* findConfigField(std::string_view name) {
    // A linear scan with exact, case-sensitive comparison.
    for (const ConfigField& field : table())
        if (field.name == name)
            return &field;
    return nullptr;
}

std::string getFieldText(const ModuleConfig& config, const ConfigField& field) {
    switch (field.kind) {
    case F::Text:
        return config.*std::get<std::string C::*>(field.member);
    case F::Number:
    case F::Choice:
        return std::to_string(readNumber(config, field));
    case F::Address:
        return formatIpv4(config.*std::get<std::uint32_t C::*>(field.member));
    case F::Carried:
        return toHex(config.*std::get<CarriedText C::*>(field.member));
    }
    // Reached only for a kind outside the enum, since the switch returns for every enumerator.
    return {};
}

std::string getFieldLabel(const ModuleConfig& config, const ConfigField& field) {
    // valueLabel gets the stored index even when it is above maxValue.
    if (field.kind == F::Choice && field.table)
        return std::string(valueLabel(*field.table, readNumber(config, field)));
    return getFieldText(config, field);
}

FieldSetResult setFieldText(ModuleConfig& config, const ConfigField& field, std::string_view text) {
    switch (field.kind) {
    case F::Text:
        return setText(config, field, text);
    case F::Number:
        return setNumber(config, field, text);
    case F::Choice:
        return setChoice(config, field, text);
    case F::Address: {
        // parseIpv4 decides what counts as a valid dotted quad; a refusal leaves the address
        // unchanged.
        const auto value = parseIpv4(text);
        if (!value)
            return refuse(field, "not an address of the form a.b.c.d (0-255 each)");
        config.*std::get<std::uint32_t C::*>(field.member) = *value;
        return {};
    }
    case F::Carried: {
        const auto value = fromHex(text);
        if (!value)
            return refuse(field, "at most 128 hexadecimal digits, an even number of them");
        config.*std::get<CarriedText C::*>(field.member) = *value;
        return {};
    }
    }
    return refuse(field, "cannot be set");
}

FieldSetResult setField(ModuleConfig& config, std::string_view name, std::string_view text) {
    const ConfigField* field = findConfigField(name);
    // The unknown-name message has no field prefix, because there is no field to name.
    if (!field)
        return {false, "unknown field: " + std::string(name)};
    return setFieldText(config, *field, text);
}

std::span<const InfoField> moduleInfoFields() {
    // Captureless lambdas convert to the plain function pointers InfoField holds, which lets the
    // array be constexpr.
    static constexpr std::array<InfoField, 3> fields{{
        {"firmwareVersion", [](const ModuleInfo& i) { return i.firmwareVersion; }},
        {"updateDate", [](const ModuleInfo& i) { return i.updateDate; }},
        {"macAddress", [](const ModuleInfo& i) { return formatMacAddress(i.macAddress); }},
    }};
    return fields;
}

} // namespace corvane

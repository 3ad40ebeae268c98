// Every field of the editable record by name, read as text and set from text with the limits
// the configuration pages enforce. Front ends (command line, JSON) iterate this table instead of
// knowing the record.
#pragma once

#include "corvane/protocol/ModuleConfig.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace corvane {

enum class FieldKind {
    Text,    // ASCII text, at most `maxLength` characters
    Number,  // unsigned decimal, 0 to `maxValue`
    Address, // dotted quad "a.b.c.d"
    Choice,  // index into `table` (0 to `maxValue`), or one of its labels
    Carried, // kept as received: 64 bytes as hexadecimal (at most 128 digits, zero-padded)
};

// The notices the pages show when a typed value is out of range or breaks the ad hoc rule.
namespace FieldNotice {
inline constexpr std::string_view portNumber = "Maximum m_Tcp_port_num Time : 65535";
inline constexpr std::string_view adhocChannel = "Maximum Channel Number : 14";
inline constexpr std::string_view inactivityTime = "Maximum Inactivity Time : 3600";
inline constexpr std::string_view adhocNeedsManual =
    "Network Mode is the Adhoc. you must use the manual Allocation IP.";
} // namespace FieldNotice

struct ConfigField {
    using Member = std::variant<std::string ModuleConfig::*, std::uint8_t ModuleConfig::*,
                                std::uint16_t ModuleConfig::*, std::uint32_t ModuleConfig::*,
                                CarriedText ModuleConfig::*>;

    std::string_view name;
    FieldKind kind;
    Member member;
    std::size_t maxLength = 0;         // Text
    unsigned maxValue = 0;             // Number, Choice
    std::optional<ValueTable> table{}; // Choice
    bool secret = false;               // never shown or logged in clear by front ends
    std::string_view limitNotice{};    // the page's notice for a value above maxValue
};

struct FieldSetResult {
    bool ok = true;
    std::string message; // why the value was refused; empty when ok

    explicit operator bool() const { return ok; }
};

// All fields of ModuleConfig, in record order.
std::span<const ConfigField> configFields();

// The field of that exact name, or nullptr.
const ConfigField* findConfigField(std::string_view name);

// The value as text: numbers and choices in decimal, addresses dotted, secrets in clear (the
// caller masks them, see maskSecret), carried fields as 128 hexadecimal digits.
std::string getFieldText(const ModuleConfig& config, const ConfigField& field);

// For a choice, its label (empty when out of the table); otherwise the same as getFieldText.
std::string getFieldLabel(const ModuleConfig& config, const ConfigField& field);

// Sets a field from text, or refuses it and leaves the record unchanged. Choices take an index
// or a label (labels compared without regard to case). Setting `networkMode` to ad hoc also
// sets `dhcp` to manual; setting `dhcp` to automatic while in ad hoc mode is refused.
FieldSetResult setFieldText(ModuleConfig& config, const ConfigField& field, std::string_view text);

// The same by name; an unknown name is refused.
FieldSetResult setField(ModuleConfig& config, std::string_view name, std::string_view text);

// The system information, read-only, by name.
struct InfoField {
    std::string_view name;
    std::string (*get)(const ModuleInfo&);
};
std::span<const InfoField> moduleInfoFields();

} // namespace corvane

// The configuration text file: a plain-text copy of the record about to be sent, rendered line
// by line from a fixed template. Nothing reads it back; its layout is fixed byte for byte.
#pragma once

#include "corvane/protocol/ModuleConfig.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

// How a template entry renders the value found at its offset.
enum class ConfigTextKind : int {
    Text = 0,    // "[" + text up to its zero byte, at most `width` characters + "]\n"
    Byte = 1,    // "[" + unsigned decimal byte + "]\n"
    Word = 2,    // "[" + big-endian 16-bit unsigned decimal + "]\n"
    Address = 3, // "[" + "%d.%d.%d.%d" + "]\n"
    Heading = 4, // the label alone
    End = 5,     // end of the template
};

struct ConfigTextEntry {
    ConfigTextKind kind;
    std::size_t offset;
    std::size_t width;
    std::string_view label;
};

// The template in file order, its end entry included.
std::span<const ConfigTextEntry> configTextTemplate();

// Size of the hub's text buffer; every rendering fits well inside it.
inline constexpr std::size_t kConfigTextBufferSize = 4096;

// Renders from the 603 record bytes. Fewer bytes: an empty text.
std::string renderConfigText(ByteSpan record);

// Renders from the editable record, through the same bytes an IF__SET would carry.
std::string renderConfigText(const ModuleConfig& config);

// Renders into a caller's buffer (no terminator). Returns the length in bytes, or -1 when the
// buffer is too small or the record is short (the buffer is then left as it was).
int renderConfigText(const ModuleConfig& config, std::span<char> out);

} // namespace corvane

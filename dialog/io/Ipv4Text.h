// IPv4 addresses as dotted text ("192.168.1.10") and back, first octet in the most
// significant byte, for the address fields, the settings and the command-line tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialog::io {

std::string formatIpv4(std::uint32_t address);
// Exactly four decimal octets of one to three digits, 0-255 each, separated by dots; nullopt
// for anything else.
std::optional<std::uint32_t> parseIpv4(std::string_view text);

} // namespace dialog::io

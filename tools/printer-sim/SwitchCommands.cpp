// Memory switches and configuration items: setting mode, switches, serial items, MSR track
// codes, Bluetooth items and the RF interface switch, in both command families.
#include "CommandDispatcher.h"

#include <algorithm>

namespace printersim {

namespace {

// A length field this large is no command of ours: let the bytes be raw data.
constexpr std::size_t kMaxCommandLength = 1024;

int switchNumber(std::uint8_t byte) {
    return byte == 0x51 ? 81 : byte;
}

std::string& switchChars(DeviceState& state, int n) {
    auto [it, added] = state.switches.try_emplace(n, "00000000");
    return it->second;
}

// Characters "0"/"1" replace, "2" keeps.
void applyChars(std::string& current, ByteView chars) {
    current.resize(8, '0');
    for (std::size_t i = 0; i < 8 && i < chars.size(); ++i)
        if (chars[i] == '0' || chars[i] == '1')
            current[i] = static_cast<char>(chars[i]);
}

// A switch write as the printer takes it; a printer that loses switch writes keeps the old
// characters (and still answers everything as usual).
void writeSwitchChars(SimSession& session, int n, ByteView chars) {
    if (session.faults.loseSwitchWrite)
        return;
    applyChars(switchChars(session.state, n), chars);
}

std::string text(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void replySwitch(SimSession& session, int n) {
    const auto it = session.state.switches.find(n);
    if (it == session.state.switches.end())
        return; // a switch this printer does not have: no answer
    Bytes out{0x37, 0x21};
    out.insert(out.end(), it->second.begin(), it->second.end());
    out.push_back(0x00);
    session.reply(out);
}

void replySerialItem(SimSession& session, std::uint8_t item) {
    Bytes out{0x37, 0x33, static_cast<std::uint8_t>('0' + item), 0x1F};
    const std::string value = session.state.serialItems[item];
    out.insert(out.end(), value.begin(), value.end());
    out.push_back(0x00);
    session.reply(out);
}

// The functions both command families share: setting mode on and off, reading one switch and
// one serial item. False when `function` is not one of them.
bool sharedFunction(SimSession& session, std::uint8_t function, std::size_t length,
                    ByteView input) {
    DeviceState& state = session.state;
    switch (function) {
    case 0x01:
        state.settingMode = true;
        session.reply({0x37, 0x20, 0x00});
        return true;
    case 0x02:
        state.settingMode = false;
        return true;
    case 0x04:
        if (length >= 2)
            replySwitch(session, switchNumber(input[6]));
        return true;
    case 0x0C:
        if (length >= 2)
            replySerialItem(session, input[6]);
        return true;
    default:
        return false;
    }
}

// Commands that begin 1D 28 45 pL pH fn.
std::ptrdiff_t standardCommand(SimSession& session, ByteView input) {
    if (input.size() < 6)
        return 0;
    const std::size_t length = le16(input, 3);
    const std::uint8_t function = input[5];
    DeviceState& state = session.state;
    if (function == 0x03) {
        // A switch write carries its number and eight characters; the length byte says one
        // more than that, so the command is taken by its real size.
        if (input.size() < 15)
            return 0;
        writeSwitchChars(session, switchNumber(input[6]), input.subspan(7, 8));
        return 15;
    }
    if (length == 0 || length > kMaxCommandLength)
        return kNotMine;
    const std::size_t total = 5 + length;
    if (input.size() < total)
        return 0;
    if (sharedFunction(session, function, length, input))
        return static_cast<std::ptrdiff_t>(total);
    switch (function) {
    case 0x0B:
        if (length >= 2)
            state.serialItems[input[6]] = text(input.subspan(7, total - 7));
        break;
    default:
        break;
    }
    return static_cast<std::ptrdiff_t>(total);
}

bool isSwitchChar(std::uint8_t c) {
    return c == '0' || c == '1' || c == '2';
}

// Commands that begin 08 5E 45 pL pH fn.
std::ptrdiff_t shortCommand(SimSession& session, ByteView input) {
    if (input.size() < 6)
        return 0;
    const std::size_t length = le16(input, 3);
    const std::uint8_t function = input[5];
    DeviceState& state = session.state;
    if (function == 0x03) {
        // Seven switches of eight characters follow, written one by one. A printer whose MSR
        // works only encrypted is sent no switch 7.
        const std::vector<int> order = state.msrMode == 'P' ? std::vector<int>{1, 2, 3, 5, 6, 8}
                                                            : std::vector<int>{1, 2, 3, 5, 6, 7, 8};
        const std::size_t wanted = order.size() * 8;
        std::size_t count = 0;
        while (count < wanted && 6 + count < input.size() && isSwitchChar(input[6 + count]))
            ++count;
        if (count < wanted && 6 + count == input.size())
            return 0; // more characters may come
        for (std::size_t i = 0; i + 8 <= count; i += 8)
            writeSwitchChars(session, order[i / 8], input.subspan(6 + i, 8));
        return static_cast<std::ptrdiff_t>(6 + count);
    }
    if (length == 0 || length > kMaxCommandLength)
        return kNotMine;
    const std::size_t total = 5 + length;
    if (input.size() < total)
        return 0;
    if (sharedFunction(session, function, length, input))
        return static_cast<std::ptrdiff_t>(total);
    switch (function) {
    case 0x0B:
        // Baud rate text, then one digit each for parity, flow control and data bits.
        if (length >= 5) {
            const std::string all = text(input.subspan(6, total - 6));
            state.serialItems[1] = all.substr(0, all.size() - 3);
            state.serialItems[2] = all.substr(all.size() - 3, 1);
            state.serialItems[3] = all.substr(all.size() - 2, 1);
            state.serialItems[4] = all.substr(all.size() - 1, 1);
        }
        break;
    default:
        break;
    }
    return static_cast<std::ptrdiff_t>(total);
}

// 08 4D 53 pL pH fn t ...: MSR track codes.
std::ptrdiff_t trackCommand(SimSession& session, ByteView input) {
    if (input.size() < 5)
        return 0;
    const std::size_t length = le16(input, 3);
    if (length < 2 || length > kMaxCommandLength)
        return kNotMine;
    const std::size_t total = 5 + length;
    if (input.size() < total)
        return 0;
    const std::uint8_t function = input[5];
    const std::uint8_t track = input[6];
    if (track < '1' || track > '3')
        return static_cast<std::ptrdiff_t>(total);
    const auto index = static_cast<std::size_t>(track - '1');
    DeviceState& state = session.state;
    const ByteView value = input.subspan(7, total - 7);
    if (function == 0x34) {
        Bytes out{0x37, 0x81, track};
        out.insert(out.end(), state.trackStart[index].begin(), state.trackStart[index].end());
        out.push_back(0x1F);
        out.insert(out.end(), state.trackEnd[index].begin(), state.trackEnd[index].end());
        out.push_back(0x00);
        session.reply(out);
    } else if (function == 0x32) {
        state.trackStart[index] = text(value);
    } else if (function == 0x33) {
        // An empty end code arrives as a single 0x00.
        state.trackEnd[index] = value.size() == 1 && value[0] == 0 ? std::string() : text(value);
    }
    return static_cast<std::ptrdiff_t>(total);
}

void registerSwitchCommands(CommandDispatcher& dispatcher) {
    dispatcher.add({0x1D, 0x28, 0x45}, "memory switches", standardCommand);
    dispatcher.add({0x08, 0x5E, 0x45}, "memory switches, short", shortCommand);
    dispatcher.add({0x08, 0x4D, 0x53}, "MSR track codes", trackCommand);
    dispatcher.add({0x1F, 0x1F, 0x69}, "read Bluetooth item",
                   [](SimSession& session, ByteView input) {
                       if (input.size() < 4)
                           return std::ptrdiff_t{0};
                       const char item = static_cast<char>(input[3]);
                       const auto it = session.state.bluetooth.find(item);
                       if (it != session.state.bluetooth.end()) {
                           Bytes out{0x37, 0x42, static_cast<std::uint8_t>(item)};
                           out.insert(out.end(), it->second.begin(), it->second.end());
                           out.push_back(0x00);
                           session.reply(out);
                       }
                       return std::ptrdiff_t{4};
                   });
    dispatcher.add({0x1F, 0x1F, 0x70}, "write Bluetooth", [](SimSession& session, ByteView input) {
        // 1F 1F 70 security mode PIN 0D name 0D
        const auto first = std::find(input.begin() + std::min<std::size_t>(input.size(), 5),
                                     input.end(), std::uint8_t{0x0D});
        const auto second =
            first == input.end() ? input.end() : std::find(first + 1, input.end(), 0x0D);
        if (second == input.end())
            return input.size() > 64 ? kNotMine : std::ptrdiff_t{0};
        DeviceState& state = session.state;
        state.bluetooth['s'] = std::string(1, static_cast<char>(input[3]));
        state.bluetooth['c'] = std::string(1, static_cast<char>(input[4]));
        state.bluetooth['k'] = std::string(input.begin() + 5, first);
        state.bluetooth['d'] = std::string(first + 1, second);
        return static_cast<std::ptrdiff_t>(second - input.begin() + 1);
    });
}

} // namespace

PRINTER_SIM_COMMAND_SET(registerSwitchCommands);

} // namespace printersim

/*
 * Converts memory switch settings, serial line items, the RF interface, MSR track codes and
 * Bluetooth settings between decoded values and the byte strings exchanged with the printer. A
 * switch is eight '0'/'1' characters. decodeSwitch reads fields from them into SwitchValues, and
 * encodeSwitch builds the characters back, with SwitchTraits and the version choosing the layouts
 * that differ between printers. The command builders wrap these in standard-family frames starting
 * 1D 28 or short-family frames starting 08 5E. The parsers check a reply's header bytes before
 * reading any field, and nothing here touches the port.
 */
#include "halvery/commands/SwitchCodec.h"

#include <algorithm>
#include <cstdlib>

namespace halvery {

namespace {

// Characters from..to (1-based, inclusive) as a base-2 number, lowest-numbered first.
int bitsOf(const SwitchChars& c, int from, int to) {
    // Characters other than '1', including '2', count as 0; characters 6..8 reading '1','0','1'
    // give 5.
    int value = 0;
    for (int i = from; i <= to; ++i)
        value = (value << 1) | (c[static_cast<std::size_t>(i - 1)] == '1' ? 1 : 0);
    return value;
}

void setBits(SwitchChars& c, int from, int to, int value) {
    // Writes from the last character backwards with the lowest bit at `to`. Bits beyond the range
    // are dropped, so setBits(c, 6, 8, 13) writes '1','0','1' just as 5 would.
    for (int i = to; i >= from; --i) {
        c[static_cast<std::size_t>(i - 1)] = (value & 1) ? '1' : '0';
        value >>= 1;
    }
}

char bitChar(bool on) {
    return on ? '1' : '0';
}

void append(Bytes& out, std::initializer_list<std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void append(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

std::uint8_t switchByte(int n) {
    // The black mark switch has its own byte on the wire; every other switch number goes out as
    // its own value.
    return n == kSwitchBlackMark ? kSwitchBlackMarkByte : static_cast<std::uint8_t>(n);
}

char digit(int value) {
    // Only 0..9 yield a digit; the result is the ASCII digit the printer's texts use.
    return static_cast<char>('0' + value);
}

} // namespace

bool blackMarkValid(std::uint16_t pair) {
    // Only these three character pairs are valid black mark settings. decodeSwitch rejects any
    // other pair, and encodeSwitch replaces it.
    return pair == blackMarkPair('0', '0') || pair == blackMarkPair('0', '1') ||
           pair == blackMarkPair('1', '0');
}

int rfInterfaceFromChars(char c7, char c8) {
    // A set character 7 wins over character 8, so '1','1' reads as 2. writeRfCommand builds the
    // inverse pair.
    if (c7 != '0')
        return 2;
    return c8 == '0' ? 0 : 1;
}

// Returns false only for a black mark switch whose characters fail their check. Switch numbers
// without a case, and the black mark switch on the short family, succeed without changing
// `values`.
bool decodeSwitch(int n, const SwitchChars& c, const SwitchTraits& traits, SwitchValues& values) {
    switch (n) {
    case 1:
        // Characters 1 to 3 are not read.
        values.speed = bitsOf(c, 4, 4);
        values.doubleByte = bitsOf(c, 5, 5);
        values.density = bitsOf(c, 6, 8);
        return true;
    case 2:
        // Character 6 adds 32 only when the traits allow it: '1','0','0','0','1','1' gives 17 | 32
        // = 49 with codePageBit5, and 17 without it.
        values.codePage = bitsOf(c, 1, 5) | (traits.codePageBit5 ? bitsOf(c, 6, 6) << 5 : 0);
        return true;
    case 3:
        values.qrCode = bitsOf(c, 5, 5);
        values.maxiCode = bitsOf(c, 6, 6);
        values.dataMatrix = bitsOf(c, 7, 7);
        values.pdf417 = bitsOf(c, 8, 8);
        return true;
    case 5:
        values.powerOffTime = bitsOf(c, 2, 8);
        return true;
    case 6:
        values.powerSaveTime = bitsOf(c, 1, 8);
        return true;
    case 7: {
        const int v = bitsOf(c, 1, 8);
        // With triggerHighHalf the value is the top four characters less one, so
        // '0','0','1','1','0','0','0','0' (48) gives 3 - 1 = 2. Otherwise the low four characters
        // are used as they are.
        values.msrTrigger = traits.triggerHighHalf ? (v >> 4) - 1 : v & 0x0F;
        return true;
    }
    case 8:
        // Characters 2 and 3 hold the sentinel mode only on sentinel-capable standard-family
        // printers; elsewhere sentinelMode keeps its earlier value.
        if (!traits.shortFamily && traits.sentinelCapable)
            values.sentinelMode = bitsOf(c, 2, 3);
        values.service = bitsOf(c, 4, 4);
        values.beepLowBattery = bitsOf(c, 5, 5);
        values.beepPaper = bitsOf(c, 6, 6);
        values.fontType = bitsOf(c, 7, 8);
        return true;
    case kSwitchBlackMark: {
        if (traits.shortFamily)
            return true;
        // The first six characters must all be '0'.
        for (int i = 0; i < 6; ++i)
            if (c[static_cast<std::size_t>(i)] != '0')
                return false;
        const std::uint16_t pair = blackMarkPair(c[6], c[7]);
        if (!blackMarkValid(pair))
            return false;
        values.blackMark = pair;
        return true;
    }
    case kSwitchRf:
        values.rfInterface = rfInterfaceFromChars(c[6], c[7]);
        return true;
    default:
        return true;
    }
}

SwitchChars encodeSwitch(int n, const SwitchValues& v, const SwitchTraits& traits,
                         std::uint32_t version) {
    // Every character a case does not write stays '2', the same character the factory default for
    // switch 3 has in its first four places. A switch number without a case returns eight '2's.
    SwitchChars c;
    c.fill('2');
    switch (n) {
    case 1:
        // Only bit 0 of each flag counts, so a value of 2 writes '0'.
        c[3] = bitChar(v.speed & 1);
        c[4] = bitChar(v.doubleByte & 1);
        setBits(c, 6, 8, v.density);
        break;
    case 2:
        setBits(c, 1, 5, v.codePage & 0x1F);
        if (traits.codePageBit5)
            c[5] = bitChar(v.codePage & 0x20);
        break;
    case 3:
        c[4] = bitChar(v.qrCode & 1);
        c[5] = bitChar(v.maxiCode & 1);
        c[6] = bitChar(v.dataMatrix & 1);
        c[7] = bitChar(v.pdf417 & 1);
        break;
    case 5:
        setBits(c, 2, 8, v.powerOffTime);
        break;
    case 6:
        setBits(c, 1, 8, v.powerSaveTime);
        break;
    case 7:
        if (traits.triggerHighHalf)
            setBits(c, 1, 4, v.msrTrigger + 1);
        else
            setBits(c, 5, 8, v.msrTrigger);
        break;
    case 8:
        // Unlike decodeSwitch, this writes the sentinel characters whenever sentinelCapable holds,
        // short family included. Mode 2 sets character 2 and mode 1 sets character 3, which is the
        // inverse of reading characters 2..3 as a number; any other mode leaves both '0'.
        if (traits.sentinelCapable) {
            c[1] = bitChar(v.sentinelMode == 2);
            c[2] = bitChar(v.sentinelMode == 1);
        }
        c[3] = bitChar(v.service & 1);
        c[4] = bitChar(v.beepLowBattery & 1);
        c[5] = bitChar(v.beepPaper & 1);
        // The font type takes character 8 on the short family and character 7 below version 101000
        // (kExtendedFirst). At or above it both characters are used: 2 sets character 7 and 1 sets
        // character 8.
        if (traits.shortFamily) {
            c[7] = bitChar(v.fontType != 0);
        } else if (version < 101000) {
            c[6] = bitChar(v.fontType != 0);
        } else {
            c[6] = bitChar(v.fontType == 2);
            c[7] = bitChar(v.fontType == 1);
        }
        break;
    case kSwitchBlackMark: {
        std::fill(c.begin(), c.begin() + 6, '0');
        const std::uint16_t pair =
            blackMarkValid(v.blackMark) ? v.blackMark : blackMarkPair('0', '0');
        c[6] = static_cast<char>(pair & 0xFF);
        c[7] = static_cast<char>(pair >> 8);
        break;
    }
    default:
        break;
    }
    return c;
}

Bytes beginSettingCommand(bool shortFamily) {
    // Each frame's 16-bit little-endian length counts the bytes after it, so 03 00 covers function
    // byte 01 and the two bytes that follow.
    if (shortFamily)
        return {0x08, 0x5E, 0x45, 0x01, 0x00, 0x01};
    return {0x1D, 0x28, 0x45, 0x03, 0x00, 0x01, 0x49, 0x4E};
}

Bytes endSettingCommand(bool shortFamily) {
    if (shortFamily)
        return {0x08, 0x5E, 0x45, 0x01, 0x00, 0x02};
    return {0x1D, 0x28, 0x45, 0x04, 0x00, 0x02, 0x4F, 0x55, 0x54};
}

Bytes readSwitchCommand(int n, bool shortFamily) {
    // The two families differ only in their first two bytes.
    if (shortFamily)
        return {0x08, 0x5E, 0x45, 0x02, 0x00, 0x04, switchByte(n)};
    return {0x1D, 0x28, 0x45, 0x02, 0x00, 0x04, switchByte(n)};
}

Bytes writeSwitchCommand(int n, const SwitchChars& c) {
    // The length byte counts the function byte, the switch number and eight characters plus
    // one: the printer expects 0x0B here.
    Bytes out{0x1D, 0x28, 0x45, 0x0B, 0x00, 0x03, switchByte(n)};
    out.insert(out.end(), c.begin(), c.end());
    return out;
}

Bytes shortSwitchHeader() {
    // 0x39 = 57 counts the function byte 03 plus the eight characters of all seven switches, 1 + 7
    // x 8. factoryDefaultBytes follows it with exactly those 56 characters.
    return {0x08, 0x5E, 0x45, 0x39, 0x00, 0x03};
}

Bytes readSerialItemCommand(int item, bool shortFamily) {
    const auto a = static_cast<std::uint8_t>(item);
    if (shortFamily)
        return {0x08, 0x5E, 0x45, 0x02, 0x00, 0x0C, a};
    return {0x1D, 0x28, 0x45, 0x02, 0x00, 0x0C, a};
}

std::string serialBaudText(std::int32_t baud) {
    // Any rate not listed, including 115200 and 2400, is sent as "115200".
    switch (baud) {
    case 1200:
    case 4800:
    case 9600:
    case 19200:
    case 38400:
    case 57600:
        return std::to_string(baud);
    default:
        return "115200";
    }
}

std::string serialItemText(int item, const SwitchValues& v) {
    switch (item) {
    case 1:
        return serialBaudText(v.serialBaud);
    case 2:
        return std::string(1, digit(v.serialParity));
    case 3:
        return std::string(1, digit(v.serialFlow));
    default:
        // Item 4 and every other number fall through to the data bits.
        return std::string(1, digit(v.serialDataBits));
    }
}

Bytes writeSerialItemCommand(int item, const SwitchValues& v) {
    const std::string text = serialItemText(item, v);
    // Unlike the reply, which carries the item as an ASCII digit, the command carries it as a raw
    // byte, so item 1 is 0x01. The length counts 0x0B, the item and the text: "115200" gives 8.
    Bytes out{0x1D,
              0x28,
              0x45,
              static_cast<std::uint8_t>(text.size() + 2),
              0x00,
              0x0B,
              static_cast<std::uint8_t>(item)};
    append(out, text);
    return out;
}

Bytes writeSerialShortCommand(const SwitchValues& v) {
    const std::string baud = serialBaudText(v.serialBaud);
    // All four items go out in one frame without separators: the baud text, then one digit each
    // for parity, flow and data bits. "115200" gives a length of 6 + 4 = 10, the 0x0A the factory
    // block uses.
    Bytes out{0x08, 0x5E, 0x45, static_cast<std::uint8_t>(baud.size() + 4), 0x00, 0x0B};
    append(out, baud);
    append(out, serialItemText(2, v));
    append(out, serialItemText(3, v));
    append(out, serialItemText(4, v));
    return out;
}

Bytes readRfCommand() {
    return {0x1D, 0x28, 0x45, 0x02, 0x00, 0x04, 0x50};
}

Bytes writeRfCommand(int rfInterface) {
    const char c7 = rfInterface == 2 ? '1' : '0';
    const char c8 = rfInterface == 1 ? '1' : '0';
    return {0x1D,
            0x28,
            0x45,
            0x0B,
            0x00,
            0x03,
            0x50,
            '0',
            '0',
            '0',
            '0',
            '0',
            '0',
            static_cast<std::uint8_t>(c7),
            static_cast<std::uint8_t>(c8)};
}

Bytes readTrackCodesCommand(int track) {
    return {0x08, 0x4D, 0x53, 0x02, 0x00, 0x34, static_cast<std::uint8_t>(digit(track))};
}

std::array<Bytes, 2> writeTrackCodesCommands(int track, std::string_view start,
                                             std::string_view end) {
    const auto t = static_cast<std::uint8_t>(digit(track));
    // Both codes are cut to kTrackCodeMax first, so the length bytes match what is appended.
    start = start.substr(0, kTrackCodeMax);
    end = end.substr(0, kTrackCodeMax);
    // The length counts the function byte, the track digit and the code.
    Bytes first{0x08, 0x4D, 0x53, static_cast<std::uint8_t>(start.size() + 2), 0x00, 0x32, t};
    append(first, start);
    // An empty end code still goes out as one 0x00 byte.
    const std::size_t endLength = std::max<std::size_t>(end.size(), 1);
    Bytes second{0x08, 0x4D, 0x53, static_cast<std::uint8_t>(endLength + 2), 0x00, 0x33, t};
    if (end.empty())
        second.push_back(0x00);
    else
        append(second, end);
    return {first, second};
}

Bytes readBluetoothCommand(char item) {
    return {0x1F, 0x1F, 0x69, static_cast<std::uint8_t>(item)};
}

std::size_t bluetoothPinLength(const SwitchValues& v) {
    return std::min(v.btPin.size(), kBtPinMax);
}

Bytes writeBluetoothCommand(const SwitchValues& v) {
    // btMode goes out as mode + 1, matching the '1' that parseBluetoothReply subtracts. The PIN
    // and the name are each cut to their maximum and ended by 0x0D.
    Bytes out{0x1F, 0x1F, 0x70, static_cast<std::uint8_t>(digit(v.btSecurity)),
              static_cast<std::uint8_t>(digit(v.btMode + 1))};
    append(out, std::string_view(v.btPin).substr(0, bluetoothPinLength(v)));
    out.push_back(0x0D);
    append(out, std::string_view(v.btName).substr(0, kBtNameMax));
    out.push_back(0x0D);
    return out;
}

Bytes factoryDefaultBytes(FactoryForm form, std::string_view deviceName) {
    // kSwitchDefaults[i] belongs to kSwitches[i]; switch 4 has no default and is not written.
    static constexpr std::array<std::string_view, 7> kSwitchDefaults{
        "00001100", "00000000", "22220001", "00001111", "00001010", "01110000", "00000000"};
    static constexpr std::array<int, 7> kSwitches{1, 2, 3, 5, 6, 7, 8};
    Bytes out;
    switch (form) {
    // None returns nothing at all, not even the Bluetooth block the other forms add.
    case FactoryForm::None:
        return out;
    case FactoryForm::Long:
    case FactoryForm::LongWithTracks:
        append(out, {0x1D, 0x28, 0x45, 0x03, 0x00, 0x01, 0x49, 0x4E});
        for (std::size_t i = 0; i < kSwitches.size(); ++i) {
            append(out, {0x1D, 0x28, 0x45, 0x0B, 0x00, 0x03, switchByte(kSwitches[i])});
            append(out, kSwitchDefaults[i]);
        }
        append(out, {0x1D, 0x28, 0x45, 0x08, 0x00, 0x0B, 0x01});
        append(out, "115200");
        append(out, {0x1D, 0x28, 0x45, 0x03, 0x00, 0x0B, 0x02, '0'});
        append(out, {0x1D, 0x28, 0x45, 0x03, 0x00, 0x0B, 0x03, '0'});
        append(out, {0x1D, 0x28, 0x45, 0x03, 0x00, 0x0B, 0x04, '8'});
        append(out, {0x1D, 0x28, 0x45, 0x04, 0x00, 0x02, 'O', 'U', 'T'});
        // Each track's defaults are "START" and "END" followed by the track digit. The lengths 8
        // and 6 count 0x32 or 0x33, the track digit, the text and the trailing digit.
        if (form == FactoryForm::LongWithTracks) {
            for (int t = 1; t <= 3; ++t) {
                const auto td = static_cast<std::uint8_t>(digit(t));
                append(out, {0x08, 0x4D, 0x53, 0x08, 0x00, 0x32, td});
                append(out, "START");
                out.push_back(td);
                append(out, {0x08, 0x4D, 0x53, 0x06, 0x00, 0x33, td});
                append(out, "END");
                out.push_back(td);
            }
        }
        break;
    case FactoryForm::Short:
    case FactoryForm::ShortPadded:
        append(out, {0x08, 0x5E, 0x45, 0x01, 0x00, 0x01});
        append(out, {0x08, 0x5E, 0x45, 0x39, 0x00, 0x03});
        for (std::string_view s : kSwitchDefaults)
            append(out, s);
        append(out, {0x08, 0x5E, 0x45, 0x0A, 0x00, 0x0B});
        append(out, "115200008");
        append(out, {0x08, 0x5E, 0x45, 0x01, 0x00, 0x02});
        break;
    }
    // Every form other than None ends with a Bluetooth write in writeBluetoothCommand's layout:
    // security '1', mode '2', a fixed PIN and the given device name, which is not cut to
    // kBtNameMax here.
    append(out, {0x1F, 0x1F, 0x70, '1', '2'});
    append(out, "7386");
    out.push_back(0x0D);
    append(out, deviceName);
    out.push_back(0x0D);
    // ShortPadded differs from Short only by these two trailing zero bytes.
    if (form == FactoryForm::ShortPadded)
        append(out, {0x00, 0x00});
    return out;
}

bool isSettingAck(ByteView reply) {
    // Only the exact three bytes count as an acknowledgement.
    return reply.size() == 3 && reply[0] == 0x37 && reply[1] == 0x20 && reply[2] == 0x00;
}

std::optional<SwitchChars> parseSwitchReply(ByteView reply) {
    // The reply must be exactly 37 21, eight characters and a closing 0x00.
    if (reply.size() != 11 || reply[0] != 0x37 || reply[1] != 0x21 || reply[10] != 0x00)
        return std::nullopt;
    SwitchChars c;
    for (std::size_t i = 0; i < 8; ++i) {
        // A switch reports each character as "0" or "1"; anything else is another reply.
        if (reply[2 + i] != '0' && reply[2 + i] != '1')
            return std::nullopt;
        c[i] = static_cast<char>(reply[2 + i]);
    }
    return c;
}

std::string textUpToNul(ByteView bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        if (b == 0)
            break;
        text.push_back(static_cast<char>(b));
    }
    return text;
}

ReplyStatus parseSerialItemReply(ByteView reply, int item, SwitchValues& v) {
    // The header echoes the item as an ASCII digit, unlike the raw item byte
    // writeSerialItemCommand sends, and 0x1F separates the header from the value.
    if (reply.size() < 4 || reply[0] != 0x37 || reply[1] != 0x33 ||
        reply[2] != static_cast<std::uint8_t>(digit(item)) || reply[3] != 0x1F)
        return ReplyStatus::Malformed;
    const std::string text = textUpToNul(reply.subspan(4));
    if (item == 1) {
        // strtol yields 0 for text that does not begin with a number.
        v.serialBaud = static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
        return ReplyStatus::Ok;
    }
    // An empty value reads as the cleared buffer's 0x00.
    const int value = (text.empty() ? 0 : static_cast<std::uint8_t>(text[0])) - '0';
    // Items other than 1, 2 and 3 all set the data bits, and an empty value stores 0 - 48 = -48.
    if (item == 2)
        v.serialParity = value;
    else if (item == 3)
        v.serialFlow = value;
    else
        v.serialDataBits = value;
    return ReplyStatus::Ok;
}

namespace {
ByteView dropBefore(ByteView reply, std::uint8_t first, std::uint8_t second) {
    // Skips bytes before the first occurrence of the two header bytes. Without one the reply is
    // returned whole, and the callers' header checks then decide.
    for (std::size_t i = 0; i + 1 < reply.size(); ++i)
        if (reply[i] == first && reply[i + 1] == second)
            return reply.subspan(i);
    return reply;
}
} // namespace

std::optional<int> parseRfReply(ByteView reply) {
    reply = dropBefore(reply, 0x37, 0x21);
    // The 37 21 header is followed by the eight switch characters, so bytes 8 and 9 are characters
    // 7 and 8; a 0x00 in either rejects the reply.
    if (reply.size() < 10 || reply[0] != 0x37 || reply[8] == 0x00 || reply[9] == 0x00)
        return std::nullopt;
    return rfInterfaceFromChars(static_cast<char>(reply[8]), static_cast<char>(reply[9]));
}

// start and end are assigned only when the header matches; on false they keep their values.
bool parseTrackCodesReply(ByteView reply, int track, std::string& start, std::string& end) {
    reply = dropBefore(reply, 0x37, 0x81);
    if (reply.size() < 3 || reply[0] != 0x37 || reply[1] != 0x81 ||
        reply[2] != static_cast<std::uint8_t>(digit(track)))
        return false;
    std::string first;
    std::string second;
    bool afterSeparator = false;
    for (std::uint8_t b : reply.subspan(3)) {
        if (b == 0x00)
            break;
        // Only the first 0x1F separates start from end; a later one becomes part of the end code.
        // 'A','B',1F,'C','D',00 gives start "AB" and end "CD".
        if (b == 0x1F && !afterSeparator) {
            afterSeparator = true;
            continue;
        }
        std::string& into = afterSeparator ? second : first;
        // Bytes past kTrackCodeMax are dropped rather than treated as an error.
        if (into.size() < kTrackCodeMax)
            into.push_back(static_cast<char>(b));
    }
    start = first;
    end = second;
    return true;
}

ReplyStatus parseBluetoothReply(ByteView reply, SwitchValues& v) {
    if (reply.size() < 2 || reply[0] != 0x37 || reply[1] != 0x42)
        return ReplyStatus::Malformed;
    // A correct header without an item letter is Unknown rather than Malformed.
    if (reply.size() < 3)
        return ReplyStatus::Unknown;
    const ByteView value = reply.subspan(3);
    // An empty value reads as 0, so 'c' would store 0 - '1' = -49.
    const int first = value.empty() ? 0 : value[0];
    switch (reply[2]) {
    case 'c':
        v.btMode = first - '1';
        return ReplyStatus::Ok;
    case 's':
        v.btSecurity = first - '0';
        return ReplyStatus::Ok;
    case 'k':
        v.btPin = textUpToNul(value).substr(0, kBtPinMax);
        return ReplyStatus::Ok;
    case 'd':
        v.btName = textUpToNul(value).substr(0, kBtNameMax);
        return ReplyStatus::Ok;
    default:
        // An unknown item letter leaves `v` untouched.
        return ReplyStatus::Unknown;
    }
}

} // namespace halvery

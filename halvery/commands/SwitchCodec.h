// Memory switch characters and the byte strings of the memory switch commands and replies.
//
// A switch travels as eight characters c1..c8 ("0"/"1" when read, "2" = leave unchanged when
// written). Everything here is pure: values in, bytes out, and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvery {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using SwitchChars = std::array<char, 8>;

// The decoded settings, in the order the printer's configuration is described.
struct SwitchValues {
    std::int32_t sentinelMode = 0;
    std::array<std::string, 3> trackStart;
    std::array<std::string, 3> trackEnd;
    std::int32_t density = 4;
    std::int32_t speed = 0;
    std::int32_t dataMatrix = 0;
    std::int32_t maxiCode = 0;
    std::int32_t pdf417 = 1;
    std::int32_t qrCode = 1;
    std::int32_t codePage = 0;
    std::int32_t service = 0;
    std::int32_t fontType = 0;
    std::int32_t beepPaper = 0;
    std::int32_t beepLowBattery = 0;
    std::int32_t doubleByte = 0;
    // Characters 7 and 8 of switch 81, character 7 in the low byte.
    std::uint16_t blackMark = 0;
    std::int32_t powerOffTime = 0;
    std::int32_t powerSaveTime = 0;
    std::int32_t msrTrigger = 6;
    std::int32_t serialBaud = 115200;
    std::int32_t serialDataBits = 8;
    std::int32_t serialParity = 0;
    std::int32_t serialFlow = 0;
    std::int32_t btSecurity = 0;
    std::int32_t btMode = 0;
    std::string btPin;
    std::string btName;
    std::int32_t skipBluetooth = 0;
    std::int32_t rfInterface = 0;
};

inline constexpr std::size_t kTrackCodeMax = 10;
inline constexpr std::size_t kBtPinMax = 12;
inline constexpr std::size_t kBtNameMax = 30;

// What the printer's version and MSR mode decide about the switch characters.
struct SwitchTraits {
    bool shortFamily = false;     // 08 5E commands
    bool extended = false;        // Bluetooth, RF, black mark, third font
    bool sentinelCapable = false; // track codes and the sentinel bits of switch 8
    bool codePageBit5 = false;    // c6 of switch 2
    bool triggerHighHalf = false; // MSR trigger in c1..c4 of switch 7
};

// Switch 81 as a raw byte; "P" is the RF interface switch.
inline constexpr int kSwitchBlackMark = 81;
inline constexpr std::uint8_t kSwitchBlackMarkByte = 0x51;
inline constexpr int kSwitchRf = 'P';

// The switches the set reads and writes (switch 4 never).
inline constexpr std::array<int, 8> kSwitchNumbers{1, 2, 3, 5, 6, 7, 8, kSwitchBlackMark};

// Black mark pairs: character 7 low byte, character 8 high byte.
constexpr std::uint16_t blackMarkPair(char c7, char c8) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(c7) |
                                      (static_cast<std::uint8_t>(c8) << 8));
}
bool blackMarkValid(std::uint16_t pair);

// Decoding. Returns false only for switch 81 characters the printer must not report
// (c1..c6 not all "0", or c7 c8 not "00", "01" or "10"); nothing is changed then.
bool decodeSwitch(int n, const SwitchChars& c, const SwitchTraits& traits, SwitchValues& values);
int rfInterfaceFromChars(char c7, char c8);

// Encoding: the characters sent for switch n, "2" for every character it does not set.
SwitchChars encodeSwitch(int n, const SwitchValues& values, const SwitchTraits& traits,
                         std::uint32_t version);

// Commands.
Bytes beginSettingCommand(bool shortFamily);
Bytes endSettingCommand(bool shortFamily);
Bytes readSwitchCommand(int n, bool shortFamily);
Bytes writeSwitchCommand(int n, const SwitchChars& c); // standard family
Bytes shortSwitchHeader();                             // before switch 1, short family
Bytes readSerialItemCommand(int item, bool shortFamily);
std::string serialBaudText(std::int32_t baud);
std::string serialItemText(int item, const SwitchValues& values);
Bytes writeSerialItemCommand(int item, const SwitchValues& values);
Bytes writeSerialShortCommand(const SwitchValues& values);
Bytes readRfCommand();
Bytes writeRfCommand(int rfInterface);
Bytes readTrackCodesCommand(int track);
std::array<Bytes, 2> writeTrackCodesCommands(int track, std::string_view start,
                                             std::string_view end);
Bytes readBluetoothCommand(char item);
Bytes writeBluetoothCommand(const SwitchValues& values);
// Where the PIN lies in writeBluetoothCommand's bytes (offset, length).
inline constexpr std::size_t kBluetoothPinOffset = 5;
std::size_t bluetoothPinLength(const SwitchValues& values);

// The one factory-default write. Which form a printer takes depends on its class and version.
enum class FactoryForm { None, Long, LongWithTracks, Short, ShortPadded };
Bytes factoryDefaultBytes(FactoryForm form, std::string_view deviceName);

// Replies.
bool isSettingAck(ByteView reply); // exactly 37 20 00
std::optional<SwitchChars> parseSwitchReply(ByteView reply);

enum class ReplyStatus { Ok, Malformed, Unknown };
// 37 33 <item digit> 1F <value text> [00]
ReplyStatus parseSerialItemReply(ByteView reply, int item, SwitchValues& values);
// Returns the RF interface, or nothing when the reply is not recognised.
std::optional<int> parseRfReply(ByteView reply);
// False when the reply is not for this track: the codes stay as they are.
bool parseTrackCodesReply(ByteView reply, int track, std::string& start, std::string& end);
// Ok, Malformed (no 37 42 at the start) or Unknown (an item this set does not know).
ReplyStatus parseBluetoothReply(ByteView reply, SwitchValues& values);

// A reply buffer taken as text: up to its first 0x00 or its end.
std::string textUpToNul(ByteView bytes);

} // namespace halvery

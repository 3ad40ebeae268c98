/*
 * Checks the switch codec in four parts. Decoding turns eight '0'/'1' characters into SwitchValues
 * fields under a given SwitchTraits. Encoding writes fields back, with '2' in each character a
 * switch leaves as the printer holds it. The remaining parts check the exact bytes of each command
 * and factory-default stream, and the parsing of the printer's replies. Most tests loop over a
 * table of cases and stream the case's label into every failure message. chars and text convert
 * between literals and SwitchChars, and Field member pointers let one table name many different
 * fields.
 */
#include "halvery/commands/SwitchCodec.h"

#include "TestBytes.h"

#include <gtest/gtest.h>
#include <random>
#include <utility>

using namespace halvery;
using halvery::test::bytesOf;
using halvery::test::hexOf;

namespace {

// Copies the first eight characters of s; every caller here passes an eight-character literal.
SwitchChars chars(std::string_view s) {
    SwitchChars c{};
    for (std::size_t i = 0; i < 8; ++i)
        c[i] = s[i];
    return c;
}

std::string text(const SwitchChars& c) {
    return {c.begin(), c.end()};
}

using Field = std::int32_t SwitchValues::*;

// Traits are given positionally; the encode cases pair kOld with 1040, kShort with 21021,
// kExtended with 101000 and kHighHalf with 11061.
constexpr SwitchTraits kOld{};                                      // below 21000
constexpr SwitchTraits kShort{true, false, true, true, false};      // 21021..100999
constexpr SwitchTraits kExtended{false, true, true, true, false};   // 101000 and above
// With only the last flag set, switch 7 keeps the trigger in characters 1 to 4; without it, the
// trigger sits in characters 5 to 8 as plain binary, so '0101' is 5.
constexpr SwitchTraits kHighHalf{false, false, false, false, true}; // trigger high half

// Fields not listed in expected are not checked.
struct DecodeCase {
    const char* what;
    int n;
    const char* characters;
    SwitchTraits traits;
    std::vector<std::pair<Field, int>> expected;
};

// The cases imply switch 1's layout: character 4 is speed, 5 is doubleByte and 6 to 8 are density,
// so '00001100' gives speed 0, doubleByte 1 and density 100 = 4. For switch 2, characters 1 to 5
// are the low code page bits in order, so '10000000' is 16. Character 6 adds 32 only under kShort:
// '11111100' is 31 under kOld and 31 + 32 = 63 under kShort.
TEST(SwitchDecode, charactersGiveTheFieldValues) {
    const std::vector<DecodeCase> cases{
        {"switch 1",
         1,
         "00001100",
         kOld,
         {{&SwitchValues::density, 4}, {&SwitchValues::speed, 0}, {&SwitchValues::doubleByte, 1}}},
        {"switch 1 all set",
         1,
         "11111111",
         kOld,
         {{&SwitchValues::density, 7}, {&SwitchValues::speed, 1}, {&SwitchValues::doubleByte, 1}}},
        {"code page without bit 5", 2, "11111100", kOld, {{&SwitchValues::codePage, 31}}},
        {"code page with bit 5", 2, "11111100", kShort, {{&SwitchValues::codePage, 63}}},
        {"code page bits in order", 2, "10000000", kShort, {{&SwitchValues::codePage, 16}}},
        {"barcodes",
         3,
         "00001010",
         kOld,
         {{&SwitchValues::qrCode, 1},
          {&SwitchValues::maxiCode, 0},
          {&SwitchValues::dataMatrix, 1},
          {&SwitchValues::pdf417, 0}}},
        {"power off ignores c1", 5, "11111111", kOld, {{&SwitchValues::powerOffTime, 127}}},
        {"power off", 5, "00001111", kOld, {{&SwitchValues::powerOffTime, 15}}},
        {"power save", 6, "10000001", kOld, {{&SwitchValues::powerSaveTime, 129}}},
        {"trigger high half", 7, "01110000", kHighHalf, {{&SwitchValues::msrTrigger, 6}}},
        {"trigger low half", 7, "01110000", kOld, {{&SwitchValues::msrTrigger, 0}}},
        {"trigger low half set", 7, "00000101", kOld, {{&SwitchValues::msrTrigger, 5}}},
        {"switch 8 standard sentinel-capable",
         8,
         "01011110",
         kExtended,
         {{&SwitchValues::sentinelMode, 2},
          {&SwitchValues::service, 1},
          {&SwitchValues::beepLowBattery, 1},
          {&SwitchValues::beepPaper, 1},
          {&SwitchValues::fontType, 2}}},
        {"switch 8 short keeps the sentinel",
         8,
         "00100001",
         kShort,
         {{&SwitchValues::sentinelMode, 0}, {&SwitchValues::fontType, 1}}},
        {"switch 8 old keeps the sentinel",
         8,
         "00100011",
         kOld,
         {{&SwitchValues::sentinelMode, 0}, {&SwitchValues::fontType, 3}}},
    };
    for (const DecodeCase& c : cases) {
        SwitchValues values;
        // codePage starts at -1, a value no case expects, so a decode that never writes it fails;
        // sentinelMode starts at 0, the value the short and old switch 8 cases expect to find
        // kept.
        values.codePage = -1;
        values.sentinelMode = 0;
        ASSERT_TRUE(decodeSwitch(c.n, chars(c.characters), c.traits, values)) << c.what;
        for (const auto& [field, expected] : c.expected)
            EXPECT_EQ(values.*field, expected) << c.what;
    }
}

// These cases accept '00', '01' and '10' in characters 7 and 8 after six '0's. They refuse '11', a
// '1' in character 1, and a '2'. A refusal must leave blackMark at the 0x4242 marker set before
// the call.
TEST(SwitchDecode, blackMarkAcceptsOnlyTheThreePairs) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"00000000", true},  {"00000001", true},  {"00000010", true},
        {"00000011", false}, {"10000001", false}, {"00000120", false},
    };
    for (const auto& [characters, accepted] : cases) {
        SwitchValues values;
        values.blackMark = 0x4242;
        EXPECT_EQ(decodeSwitch(kSwitchBlackMark, chars(characters), kExtended, values), accepted)
            << characters;
        // When accepted, the field holds blackMarkPair of characters 7 and 8; when refused, it
        // still holds the marker.
        if (accepted)
            EXPECT_EQ(values.blackMark, blackMarkPair(characters[6], characters[7])) << characters;
        else
            EXPECT_EQ(values.blackMark, 0x4242) << characters;
    }
    // Character 7 is the low byte.
    EXPECT_EQ(blackMarkPair('0', '1'), 0x3130);
}

// In these cases any character 7 other than '0' gives 2 whatever character 8 is; otherwise a
// character 8 other than '0' gives 1. writeRfCommand below sends 0, 1 and 2 back as '00', '01' and
// '10' at the end.
TEST(SwitchDecode, rfInterfaceFromCharacters7And8) {
    EXPECT_EQ(rfInterfaceFromChars('0', '0'), 0);
    EXPECT_EQ(rfInterfaceFromChars('0', '1'), 1);
    EXPECT_EQ(rfInterfaceFromChars('0', 'x'), 1);
    EXPECT_EQ(rfInterfaceFromChars('1', '0'), 2);
    EXPECT_EQ(rfInterfaceFromChars('x', '1'), 2);
}

struct EncodeCase {
    const char* what;
    int n;
    std::function<void(SwitchValues&)> set;
    SwitchTraits traits;
    std::uint32_t version;
    const char* expected;
};

// Switch 1 with density 5, speed 1 and doubleByte 0 gives '222' for the untouched characters 1 to
// 3, then '1' for speed, '0' for doubleByte and '101' for density. Under kOld a code page of 63
// keeps only its five low bits, '11111'. Under kShort, 33 splits into '00001' and a '1' in
// character 6. Power off 100 is seven bits, '1100100', after a '2'. A black mark pair such as
// '1','1' goes out as all '0'.
TEST(SwitchEncode, fieldsGiveTheCharactersWithTwoForUnchanged) {
    const std::vector<EncodeCase> cases{
        {"switch 1", 1, [](SwitchValues& v) { v.density = 5, v.speed = 1, v.doubleByte = 0; }, kOld,
         1040, "22210101"},
        {"code page old", 2, [](SwitchValues& v) { v.codePage = 63; }, kOld, 1040, "11111222"},
        {"code page with bit 5", 2, [](SwitchValues& v) { v.codePage = 33; }, kShort, 21021,
         "00001122"},
        {"barcodes off", 3,
         [](SwitchValues& v) { v.qrCode = v.maxiCode = v.dataMatrix = v.pdf417 = 0; }, kShort,
         21021, "22220000"},
        {"barcodes", 3,
         [](SwitchValues& v) { v.qrCode = 1, v.maxiCode = 0, v.dataMatrix = 1, v.pdf417 = 1; },
         kOld, 1040, "22221011"},
        {"power off", 5, [](SwitchValues& v) { v.powerOffTime = 100; }, kOld, 1040, "21100100"},
        {"power save", 6, [](SwitchValues& v) { v.powerSaveTime = 255; }, kOld, 1040, "11111111"},
        {"trigger high half", 7, [](SwitchValues& v) { v.msrTrigger = 6; }, kHighHalf, 11061,
         "01112222"},
        {"trigger low half", 7, [](SwitchValues& v) { v.msrTrigger = 9; }, kOld, 1040, "22221001"},
        {"switch 8 old: one font bit in c7", 8,
         [](SwitchValues& v) { v.fontType = 3, v.service = 1, v.sentinelMode = 2; }, kOld, 1040,
         "22210012"},
        {"switch 8 sentinel static", 8,
         [](SwitchValues& v) { v.fontType = 0, v.sentinelMode = 1, v.beepPaper = 1; },
         SwitchTraits{false, false, true, true, false}, 21021, "20100102"},
        {"switch 8 extended font 2", 8,
         [](SwitchValues& v) { v.fontType = 2, v.sentinelMode = 2, v.beepLowBattery = 1; },
         kExtended, 101000, "21001010"},
        {"switch 8 extended font 1", 8, [](SwitchValues& v) { v.fontType = 1; }, kExtended, 101000,
         "20000001"},
        {"switch 8 extended font 3", 8, [](SwitchValues& v) { v.fontType = 3; }, kExtended, 101000,
         "20000000"},
        {"switch 8 short: font in c8", 8, [](SwitchValues& v) { v.fontType = 2; }, kShort, 21021,
         "20000021"},
        {"black mark rear", kSwitchBlackMark,
         [](SwitchValues& v) { v.blackMark = blackMarkPair('1', '0'); }, kExtended, 101000,
         "00000010"},
        {"black mark invalid pair", kSwitchBlackMark,
         [](SwitchValues& v) { v.blackMark = blackMarkPair('1', '1'); }, kExtended, 101000,
         "00000000"},
    };
    // Every case starts from this baseline, with the barcode and switch 8 flags at 0, so their
    // characters come out '0' unless the case sets them.
    for (const EncodeCase& c : cases) {
        SwitchValues values;
        values.qrCode = values.maxiCode = values.dataMatrix = values.pdf417 = 0;
        values.beepPaper = values.beepLowBattery = values.service = 0;
        c.set(values);
        EXPECT_EQ(text(encodeSwitch(c.n, values, c.traits, c.version)), c.expected) << c.what;
    }
}

// Whatever the printer reports decodes to fields that encode back to the same characters
// (for the characters a switch carries). Switch 8 is left out: its font and sentinel pairs
// have values that go out as another pair (see the encoding table).
TEST(SwitchEncode, decodeThenEncodeGivesTheCharactersBack) {
    std::mt19937 random(7);
    const std::vector<std::pair<SwitchTraits, std::uint32_t>> traits{
        {kExtended, 101000}, {kShort, 21021}, {kHighHalf, 11061}};
    // Three trait sets × six switches × 50 rounds makes 900 random round trips, and the fixed seed
    // makes them the same on every run.
    for (const auto& [t, version] : traits) {
        for (int n : {1, 2, 3, 5, 6, 7}) {
            for (int round = 0; round < 50; ++round) {
                SwitchChars c;
                for (char& ch : c)
                    ch = (random() & 1) ? '1' : '0';
                SwitchValues values;
                ASSERT_TRUE(decodeSwitch(n, c, t, values));
                const SwitchChars back = encodeSwitch(n, values, t, version);
                for (std::size_t i = 0; i < 8; ++i) {
                    // A '2' means the encoder leaves that character as the printer has it, so only
                    // the characters it sends are compared with the originals.
                    if (back[i] != '2') {
                        EXPECT_EQ(back[i], c[i])
                            << "switch " << n << " " << text(c) << " -> " << text(back);
                    }
                }
            }
        }
    }
}

// The length is two little-endian bytes after the three-byte header and counts everything after
// it: 01 'IN' makes 03 00, and 0B 01 '9600' makes 06 00. The short serial form packs baud, parity,
// flow and data bits into one text, '9600217', for a length of 8. The Bluetooth write sends
// security 1 as '1' and mode 2 as '3', matching the 'c3' reply read back as mode 2. An empty track
// end code still carries a 00, an empty start code does not.
TEST(SwitchCommands, bytesOfEveryCommand) {
    SwitchValues v;
    v.serialBaud = 9600;
    v.serialParity = 2;
    v.serialFlow = 1;
    v.serialDataBits = 7;
    v.btSecurity = 1;
    v.btMode = 2;
    v.btPin = "1234";
    v.btName = "Printer";
    const std::vector<std::pair<Bytes, const char*>> cases{
        {beginSettingCommand(false), "1D 28 45 03 00 01 49 4E"},
        {beginSettingCommand(true), "08 5E 45 01 00 01"},
        {endSettingCommand(false), "1D 28 45 04 00 02 4F 55 54"},
        {endSettingCommand(true), "08 5E 45 01 00 02"},
        {readSwitchCommand(7, false), "1D 28 45 02 00 04 07"},
        {readSwitchCommand(kSwitchBlackMark, false), "1D 28 45 02 00 04 51"},
        {readSwitchCommand(8, true), "08 5E 45 02 00 04 08"},
        {writeSwitchCommand(3, chars("22220001")), "1D 28 45 0B 00 03 03 '22220001'"},
        {writeSwitchCommand(kSwitchBlackMark, chars("00000001")),
         "1D 28 45 0B 00 03 51 '00000001'"},
        {shortSwitchHeader(), "08 5E 45 39 00 03"},
        {readSerialItemCommand(3, false), "1D 28 45 02 00 0C 03"},
        {readSerialItemCommand(1, true), "08 5E 45 02 00 0C 01"},
        {writeSerialItemCommand(1, v), "1D 28 45 06 00 0B 01 '9600'"},
        {writeSerialItemCommand(2, v), "1D 28 45 03 00 0B 02 '2'"},
        {writeSerialItemCommand(3, v), "1D 28 45 03 00 0B 03 '1'"},
        {writeSerialItemCommand(4, v), "1D 28 45 03 00 0B 04 '7'"},
        {writeSerialShortCommand(v), "08 5E 45 08 00 0B '9600217'"},
        {readRfCommand(), "1D 28 45 02 00 04 50"},
        {writeRfCommand(0), "1D 28 45 0B 00 03 50 '00000000'"},
        {writeRfCommand(1), "1D 28 45 0B 00 03 50 '00000001'"},
        {writeRfCommand(2), "1D 28 45 0B 00 03 50 '00000010'"},
        {readTrackCodesCommand(2), "08 4D 53 02 00 34 '2'"},
        {writeTrackCodesCommands(1, "", "")[0], "08 4D 53 02 00 32 '1'"},
        {writeTrackCodesCommands(1, "", "")[1], "08 4D 53 03 00 33 '1' 00"},
        {writeTrackCodesCommands(3, "%B", "?")[0], "08 4D 53 04 00 32 '3%B'"},
        {writeTrackCodesCommands(3, "%B", "?")[1], "08 4D 53 03 00 33 '3?'"},
        {readBluetoothCommand('d'), "1F 1F 69 'd'"},
        {writeBluetoothCommand(v), "1F 1F 70 '13' '1234' 0D 'Printer' 0D"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(hexOf(actual), hexOf(bytesOf(expected))) << expected;
}

// Only the six listed speeds pass through as text; 2400, 0, -1, 115200 itself and 230400 all come
// out as '115200'.
TEST(SwitchCommands, baudTextFallsBackTo115200) {
    for (int baud : {1200, 4800, 9600, 19200, 38400, 57600})
        EXPECT_EQ(serialBaudText(baud), std::to_string(baud));
    for (int baud : {2400, 115200, 0, -1, 230400})
        EXPECT_EQ(serialBaudText(baud), "115200") << baud;
}

// The Bluetooth write is 5 lead bytes (1F 1F 70 and the two one-character settings), the PIN cut
// to 12, 0D, the name cut to 30, and 0D. A track start is 5 header bytes, the function byte and
// the track digit, then at most kTrackCodeMax characters. The length byte at index 3 counts the
// function byte and the digit too.
TEST(SwitchCommands, oversizedTextsAreCutToTheirFields) {
    SwitchValues v;
    v.btPin = std::string(40, '9');
    v.btName = std::string(80, 'n');
    EXPECT_EQ(writeBluetoothCommand(v).size(), 5u + 12 + 1 + 30 + 1);
    const auto track = writeTrackCodesCommands(1, std::string(300, 's'), std::string(300, 'e'));
    EXPECT_EQ(track[0].size(), 7u + kTrackCodeMax);
    EXPECT_EQ(track[0][3], kTrackCodeMax + 2);
}

// The long form: begin setting, then switches 1, 2, 3, 5, 6, 7 and 8 as 15-byte writes, then the
// four serial items, then end setting.
const char* kLongDefaults = "1D 28 45 03 00 01 49 4E"
                            " 1D 28 45 0B 00 03 01 '00001100'"
                            " 1D 28 45 0B 00 03 02 '00000000'"
                            " 1D 28 45 0B 00 03 03 '22220001'"
                            " 1D 28 45 0B 00 03 05 '00001111'"
                            " 1D 28 45 0B 00 03 06 '00001010'"
                            " 1D 28 45 0B 00 03 07 '01110000'"
                            " 1D 28 45 0B 00 03 08 '00000000'"
                            " 1D 28 45 08 00 0B 01 '115200'"
                            " 1D 28 45 03 00 0B 02 '0'"
                            " 1D 28 45 03 00 0B 03 '0'"
                            " 1D 28 45 03 00 0B 04 '8'"
                            " 1D 28 45 04 00 02 'OUT'";
const char* kTrackDefaults = " 08 4D 53 08 00 32 '1START1' 08 4D 53 06 00 33 '1END1'"
                             " 08 4D 53 08 00 32 '2START2' 08 4D 53 06 00 33 '2END2'"
                             " 08 4D 53 08 00 32 '3START3' 08 4D 53 06 00 33 '3END3'";
// The short form sends one header, then the seven switches' characters back to back, then the four
// serial items as one text.
const char* kShortDefaults = "08 5E 45 01 00 01 08 5E 45 39 00 03"
                             " '00001100' '00000000' '22220001' '00001111' '00001010'"
                             " '01110000' '00000000'"
                             " 08 5E 45 0A 00 0B '115200' '0' '0' '8' 08 5E 45 01 00 02";

// Byte counts: the long form is 8 + 7 × 15 + 13 + 3 × 8 + 9 = 159, plus 19 for the 'TQX-K500'
// Bluetooth write, 178 in all. The tracks add 3 × 24 = 72 for 250. The short form is 89 + 19 =
// 108. 'HB 880' is two characters shorter, so ShortPadded adds two 00 bytes to reach the same 108.
TEST(FactoryDefault, exactWritesPerForm) {
    const std::string bt500 = " 1F 1F 70 '12' '7386' 0D 'TQX-K500' 0D";
    const std::string bt880 = " 1F 1F 70 '12' '7386' 0D 'HB 880' 0D";
    struct Case {
        FactoryForm form;
        const char* name;
        std::string expected;
        std::size_t length;
    };
    const std::vector<Case> cases{
        {FactoryForm::Long, "TQX-K500", std::string(kLongDefaults) + bt500, 178},
        {FactoryForm::LongWithTracks, "TQX-K500",
         std::string(kLongDefaults) + kTrackDefaults + bt500, 250},
        {FactoryForm::Short, "TQX-K500", std::string(kShortDefaults) + bt500, 108},
        {FactoryForm::ShortPadded, "HB 880", std::string(kShortDefaults) + bt880 + " 00 00", 108},
        {FactoryForm::None, "TQX-K500", "", 0},
    };
    for (const Case& c : cases) {
        const Bytes actual = factoryDefaultBytes(c.form, c.name);
        EXPECT_EQ(actual.size(), c.length) << c.name;
        EXPECT_EQ(hexOf(actual), hexOf(bytesOf(c.expected))) << c.name;
    }
}

// The acknowledgement must be exactly 37 20 00; a trailing byte, another second byte or a missing
// 00 is refused.
TEST(SwitchReplies, settingAckIsExactlyThreeBytes) {
    EXPECT_TRUE(isSettingAck(bytesOf("37 20 00")));
    EXPECT_FALSE(isSettingAck(bytesOf("37 20 00 00")));
    EXPECT_FALSE(isSettingAck(bytesOf("37 21 00")));
    EXPECT_FALSE(isSettingAck(bytesOf("37 20")));
}

// A switch reply must be 37 21, then eight characters of '0' or '1', then one closing 00 with
// nothing after it.
TEST(SwitchReplies, switchReplyForm) {
    const auto ok = parseSwitchReply(bytesOf("37 21 '00001100' 00"));
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(text(*ok), "00001100");
    for (const char* bad :
         {"37 21 '00001100' 01", "37 22 '00001100' 00", "38 21 '00001100' 00", "37 21 '0000110' 00",
          "37 21 '00001100' 00 00", "37 21 '0000110Q' 00", ""})
        EXPECT_FALSE(parseSwitchReply(bytesOf(bad)).has_value()) << bad;
}

// A serial item reply is 37 33, the item digit, 1F and the value text, with an optional closing
// 00. A reply naming another item, a wrong second byte, a wrong separator or a cut-off reply is
// Malformed. In those cases the field stays at its default, 8 data bits.
TEST(SwitchReplies, serialItems) {
    struct Case {
        const char* reply;
        int item;
        ReplyStatus status;
        Field field;
        int expected;
    };
    const std::vector<Case> cases{
        {"37 33 '1' 1F '115200' 00", 1, ReplyStatus::Ok, &SwitchValues::serialBaud, 115200},
        {"37 33 '1' 1F '9600'", 1, ReplyStatus::Ok, &SwitchValues::serialBaud, 9600},
        {"37 33 '2' 1F '2' 00", 2, ReplyStatus::Ok, &SwitchValues::serialParity, 2},
        {"37 33 '3' 1F '1' 00", 3, ReplyStatus::Ok, &SwitchValues::serialFlow, 1},
        {"37 33 '4' 1F '7' 00", 4, ReplyStatus::Ok, &SwitchValues::serialDataBits, 7},
        {"37 33 '4' 1F 'x' 00", 4, ReplyStatus::Ok, &SwitchValues::serialDataBits, 'x' - '0'},
        {"37 33 '2' 1F '1' 00", 4, ReplyStatus::Malformed, &SwitchValues::serialDataBits, 8},
        {"37 34 '4' 1F '7' 00", 4, ReplyStatus::Malformed, &SwitchValues::serialDataBits, 8},
        {"37 33 '4' 20 '7' 00", 4, ReplyStatus::Malformed, &SwitchValues::serialDataBits, 8},
        {"37 33 '4'", 4, ReplyStatus::Malformed, &SwitchValues::serialDataBits, 8},
    };
    for (const Case& c : cases) {
        SwitchValues v;
        EXPECT_EQ(parseSerialItemReply(bytesOf(c.reply), c.item, v), c.status) << c.reply;
        EXPECT_EQ(v.*c.field, c.expected) << c.reply;
    }
}

// Bytes before 37 21 are skipped, as the FF 00 case shows; after that, the reply needs eight
// characters followed by 00.
TEST(SwitchReplies, rfInterface) {
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"37 21 '00000000' 00", 0},
        {"37 21 '00000001' 00", 1},
        {"37 21 '00000010' 00", 2},
        {"FF 00 37 21 '00000001' 00", 1},
        {"37 21 '000000' 00 31 00", std::nullopt},
        {"37 21 '0000001' 00", std::nullopt},
        {"37 21 '000000'", std::nullopt},
        {"38 21 '00000001' 00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [reply, expected] : cases)
        EXPECT_EQ(parseRfReply(bytesOf(reply)), expected) << reply;
}

// Bytes before 37 81 are skipped. After the track digit, the start code runs to the first 1F and
// the end code to the 00 or the reply's end, so a second 1F stays in the end code. With no 1F the
// end code is empty, and the start code is cut to ten characters. A reply for another track, a
// wrong second byte or no reply returns false and leaves both strings untouched.
TEST(SwitchReplies, trackCodes) {
    struct Case {
        const char* reply;
        int track;
        bool taken;
        const char* start;
        const char* end;
    };
    const std::vector<Case> cases{
        {"37 81 '1' '%B' 1F '?' 00", 1, true, "%B", "?"},
        {"00 FF 37 81 '2' 'START2' 1F 'END2' 00", 2, true, "START2", "END2"},
        {"37 81 '3' 1F 00", 3, true, "", ""},
        {"37 81 '3' 'ab'", 3, true, "ab", ""},
        {"37 81 '1' 'a' 1F 'b' 1F 'c' 00", 1, true, "a",
         "b\x1F"
         "c"},
        {"37 81 '1' '0123456789ABC' 1F 'x' 00", 1, true, "0123456789", "x"},
        // A reply about another track, or no reply at all, leaves the codes alone.
        {"37 81 '2' 'S' 1F 'E' 00", 1, false, "old", "old"},
        {"37 80 '1' 'S' 1F 'E' 00", 1, false, "old", "old"},
        {"", 1, false, "old", "old"},
    };
    for (const Case& c : cases) {
        std::string start = "old";
        std::string end = "old";
        EXPECT_EQ(parseTrackCodesReply(bytesOf(c.reply), c.track, start, end), c.taken) << c.reply;
        EXPECT_EQ(start, c.start) << c.reply;
        EXPECT_EQ(end, c.end) << c.reply;
    }
}

// The first character after 37 42 names the item: 'c' is mode, 's' security, 'k' PIN and 'd' name.
// The mode is one lower than the digit, so 'c3' gives 2. A text ends at the first 00, and later
// bytes are ignored. An unknown letter gives Unknown; a wrong second byte or a cut-off reply gives
// Malformed.
TEST(SwitchReplies, bluetoothItemsAreNamedByTheReply) {
    SwitchValues v;
    EXPECT_EQ(parseBluetoothReply(bytesOf("37 42 'c3' 00"), v), ReplyStatus::Ok);
    EXPECT_EQ(v.btMode, 2);
    EXPECT_EQ(parseBluetoothReply(bytesOf("37 42 's1' 00"), v), ReplyStatus::Ok);
    EXPECT_EQ(v.btSecurity, 1);
    EXPECT_EQ(parseBluetoothReply(bytesOf("37 42 'k0000' 00"), v), ReplyStatus::Ok);
    EXPECT_EQ(v.btPin, "0000");
    EXPECT_EQ(parseBluetoothReply(bytesOf("37 42 'dMy printer' 00 'junk'"), v), ReplyStatus::Ok);
    EXPECT_EQ(v.btName, "My printer");
    EXPECT_EQ(parseBluetoothReply(bytesOf("37 42 'x1' 00"), v), ReplyStatus::Unknown);
    EXPECT_EQ(parseBluetoothReply(bytesOf("37 43 'c1' 00"), v), ReplyStatus::Malformed);
    EXPECT_EQ(parseBluetoothReply(bytesOf("37"), v), ReplyStatus::Malformed);
    // Texts are cut to their fields.
    EXPECT_EQ(parseBluetoothReply(bytesOf("37 42 'd' '0123456789012345678901234567890123'"), v),
              ReplyStatus::Ok);
    EXPECT_EQ(v.btName.size(), kBtNameMax);
}

} // namespace

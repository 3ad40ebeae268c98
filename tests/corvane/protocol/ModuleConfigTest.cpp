/*
 * Tests the 603-byte module configuration record and what is built on it: decoding and encoding at
 * fixed offsets, the IF__CUR and SYS_RSP checks made before decoding, the label tables, dotted
 * IPv4 text, the summary rows, and the named field table that reads and sets fields as text. Most
 * tests start from the golden record in RecordFixture and compare whole ModuleConfig values or
 * whole byte vectors, so one misplaced field fails them. Decoding either succeeds completely or
 * leaves the target untouched, and setField either applies a value or returns a message with the
 * config unchanged. Several tests plant a sentinel value to prove this.
 */
#include "corvane/protocol/ModuleConfig.h"

#include "corvane/protocol/ConfigFields.h"
#include "tests/corvane/protocol/RecordFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace corvane;
using recordfixture::goldenBytes;
using recordfixture::goldenConfig;
using recordfixture::sealed;

namespace {

// Copies the fixed-size encoded record into a vector so it can be compared with expected vectors.
std::vector<std::uint8_t> toVector(const ModuleConfigBytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A record whose texts are zero-padded and whose reserved bytes are zero: one that encoding
// must reproduce exactly after decoding.
std::vector<std::uint8_t> randomCanonicalRecord(std::mt19937& rng) {
    // Starts fully random. Each text field then gets a random length from 0 to its width,
    // printable bytes 0x20..0x7E, and zeros after, because decoding stops at the first zero and
    // would lose anything behind it.
    std::vector<std::uint8_t> r(603);
    for (auto& b : r)
        b = static_cast<std::uint8_t>(rng());
    // Offset and width of each text field; for example, the WEP key occupies 113..138 and the PSK
    // key 217..280.
    const std::pair<std::size_t, std::size_t> texts[] = {{0, 64},   {79, 32},  {113, 26}, {217, 64},
                                                         {283, 32}, {315, 32}, {347, 32}, {379, 32},
                                                         {549, 16}, {565, 16}, {581, 16}};
    for (auto [offset, width] : texts) {
        const std::size_t length = rng() % (width + 1);
        for (std::size_t i = 0; i < width; ++i)
            r[offset + i] = i < length ? static_cast<std::uint8_t>(0x20 + rng() % 0x5F) : 0;
    }
    // Bytes 139 to 216 are reserved and encode as zero, so random values there would not
    // round-trip.
    std::fill(r.begin() + 139, r.begin() + 217, 0);
    // Modes 1 and 2 are rewritten on decode; every other value travels unchanged.
    while (r[65] == 1 || r[65] == 2)
        r[65] = static_cast<std::uint8_t>(rng());
    return r;
}

} // namespace

// All fields of the golden record are checked at once through ModuleConfig equality.
TEST(ModuleConfigDecode, GoldenRecordGivesEveryFieldFromItsOffset) {
    ModuleConfig decoded;
    ASSERT_TRUE(decodeModuleConfigPayload(goldenBytes(), decoded));
    EXPECT_EQ(decoded, goldenConfig());
}

// Encoding writes zeros over the reserved range, so the expected bytes are the golden bytes with
// 139..216 cleared.
TEST(ModuleConfigEncode, GoldenRecordIsReproducedWithReservedBytesZeroed) {
    auto expected = goldenBytes();
    std::fill(expected.begin() + 139, expected.begin() + 217, 0);
    const auto encoded = toVector(encodeModuleConfig(goldenConfig()));
    EXPECT_EQ(encoded, expected);
    // The two byte vectors the record's users rely on most.
    EXPECT_EQ(encoded[601], 0x0e);
    EXPECT_EQ(encoded[602], 0x10);
    // Numbers are stored high byte first: 0x238C is 9100, the port number, and 0x0E10 at 601 is
    // 3600, the inactivity time.
    EXPECT_EQ(encoded[411], 0x23);
    EXPECT_EQ(encoded[412], 0x8c);
}

TEST(ModuleConfigEncode, OffsetConstantsMatchTheLayout) {
    // Each field written alone lands at its offset and nowhere else.
    struct Case {
        const char* field;
        const char* value;
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    };
    // A default config encodes to all zeros, and each field set through its text form must produce
    // exactly its bytes at its offset. The port 258 becomes {1, 2} at 411, inactivity 3599 becomes
    // {0x0e, 0x0f} at 601, and carried text is read as hex digits, so "ab" is the single byte
    // 0xab.
    const Case cases[] = {
        {"printerName", "P", 0, {'P'}},
        {"region", "3", 64, {3}},
        {"networkMode", "1", 65, {1}},
        {"ipAddress", "1.2.3.4", 67, {1, 2, 3, 4}},
        {"subnetMask", "5.6.7.8", 71, {5, 6, 7, 8}},
        {"gateway", "9.10.11.12", 75, {9, 10, 11, 12}},
        {"ssid", "S", 79, {'S'}},
        {"authentication", "5", 111, {5}},
        {"cryptograph", "2", 112, {2}},
        {"wepKey", "W", 113, {'W'}},
        {"pskKey", "K", 217, {'K'}},
        {"adhocChannel", "14", 281, {14}},
        {"eapMode", "4", 282, {4}},
        {"eapId", "I", 283, {'I'}},
        {"eapPassword", "Q", 315, {'Q'}},
        {"userId", "U", 347, {'U'}},
        {"userPassword", "V", 379, {'V'}},
        {"portNumber", "258", 411, {1, 2}},
        {"noChannelSearch", "1", 413, {1}},
        {"carriedText1", "ab", 414, {0xab}},
        {"carriedText2", "cd", 478, {0xcd}},
        {"carriedByte", "200", 542, {200}},
        {"powerSave", "1", 543, {1}},
        {"httpsState", "1", 544, {1}},
        {"telnetState", "1", 545, {1}},
        {"ftpState", "1", 546, {1}},
        {"snmpState", "1", 547, {1}},
        {"trapDefault", "1", 548, {1}},
        {"communityWrite", "w", 549, {'w'}},
        {"communityRead", "r", 565, {'r'}},
        {"trapCommunity", "t", 581, {'t'}},
        {"trapIpAddress", "13.14.15.16", 597, {13, 14, 15, 16}},
        {"inactivityTime", "3599", 601, {0x0e, 0x0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ModuleConfig config;
        ASSERT_TRUE(setField(config, c.field, c.value));
        std::vector<std::uint8_t> expected(603, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + c.offset);
        EXPECT_EQ(toVector(encodeModuleConfig(config)), expected);
    }
    // dhcp alone (networkMode 1 above would not let it be automatic).
    ModuleConfig config;
    config.dhcp = 1;
    EXPECT_EQ(encodeModuleConfig(config)[66], 1);
}

TEST(ModuleConfigDecode, IfCurMessageIsCheckedBeforeAnythingIsTaken) {
    const auto payload = goldenBytes();
    const auto good = sealed(IfTags::IfCur, payload);
    // 624 bytes are 18 tag + 603 payload + 1 pad + 2 checksum.
    ASSERT_EQ(good.size(), 624u);

    auto damaged = good;
    damaged[300] ^= 0x01;
    // A 602-byte payload is even, so it seals to 622 bytes with a valid checksum and must be
    // refused on its length alone.
    std::vector<std::uint8_t> shortPayload(payload.begin(), payload.begin() + 602);
    const std::vector<std::uint8_t> empty;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> message;
        bool accepted;
    };
    const Case cases[] = {
        {"sealed IF__CUR", good, true},
        {"one bit flipped", damaged, false},
        {"IF__SUC tag", sealed(IfTags::IfSuc, payload), false},
        {"sealed but one byte short", sealed(IfTags::IfCur, shortPayload), false},
        {"sealed without payload", sealed(IfTags::IfCur, {}), false},
        {"nothing", empty, false},
        {"cut after the tag", std::vector<std::uint8_t>(good.begin(), good.begin() + 18), false},
    };
    // The sentinel printerName must survive every refusal, which shows the message is checked
    // before any field is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleConfig config;
        config.printerName = "unchanged";
        EXPECT_EQ(decodeModuleConfig(c.message, config), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(config, goldenConfig());
        } else {
            EXPECT_EQ(config.printerName, "unchanged");
        }
    }
}

// Mode 2 is read as 1, and mode 1 forces dhcp to 0, while modes 0 and 3 keep dhcp as sent.
// Re-encoding must write the normalised pair, not the original bytes.
TEST(ModuleConfigDecode, NetworkModeAndDhcpAreNormalised) {
    struct Case {
        std::uint8_t mode, dhcp, expectedMode, expectedDhcp;
    };
    const Case cases[] = {
        {0, 1, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 0}, {2, 1, 1, 0}, {2, 0, 1, 0}, {3, 1, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << "/" << int(c.dhcp));
        auto bytes = goldenBytes();
        bytes[65] = c.mode;
        bytes[66] = c.dhcp;
        ModuleConfig config;
        ASSERT_TRUE(decodeModuleConfigPayload(bytes, config));
        EXPECT_EQ(config.networkMode, c.expectedMode);
        EXPECT_EQ(config.dhcp, c.expectedDhcp);
        const auto again = encodeModuleConfig(config);
        EXPECT_EQ(again[65], c.expectedMode);
        EXPECT_EQ(again[66], c.expectedDhcp);
    }
}

// Each of 300 random canonical records must come back byte for byte from decode then encode, and
// decoding that encoding must give the same config.
TEST(ModuleConfigRoundTrip, CanonicalRecordsSurviveDecodeThenEncode) {
    std::mt19937 rng(603);
    for (int i = 0; i < 300; ++i) {
        const auto record = randomCanonicalRecord(rng);
        ModuleConfig config;
        ASSERT_TRUE(decodeModuleConfigPayload(record, config));
        ASSERT_EQ(toVector(encodeModuleConfig(config)), record) << "record " << i;
        ModuleConfig again;
        ASSERT_TRUE(decodeModuleConfigPayload(encodeModuleConfig(config), again));
        ASSERT_EQ(again, config);
    }
}

// Texts that fill their whole width are stored with no terminating zero, so decoding must stop at
// the width and still return all 64 or 16 characters.
TEST(ModuleConfigRoundTrip, FullWidthTextsHaveNoTerminatorAndComeBackWhole) {
    ModuleConfig config;
    config.pskKey = recordfixture::kPsk64;
    config.printerName = std::string(64, 'N');
    config.communityRead = std::string(16, 'r');
    const auto bytes = encodeModuleConfig(config);
    EXPECT_TRUE(std::equal(config.pskKey.begin(), config.pskKey.end(), bytes.begin() + 217));
    EXPECT_EQ(bytes[281], 0); // the next field, not a terminator
    ModuleConfig decoded;
    ASSERT_TRUE(decodeModuleConfigPayload(bytes, decoded));
    EXPECT_EQ(decoded.pskKey, config.pskKey);
    EXPECT_EQ(decoded.printerName, config.printerName);
    EXPECT_EQ(decoded.communityRead, config.communityRead);
}

// Encoding cuts each text to its field width: 40 'w' become 26, 70 'p' become 64 and 20 't' become
// 16. The bytes after each field (the reserved range, 281 and 597) stay zero.
TEST(ModuleConfigEncode, OverlongTextsAreCutAtTheirWidthWithoutTouchingNeighbours) {
    ModuleConfig config;
    config.wepKey = std::string(40, 'w');
    config.pskKey = std::string(70, 'p');
    config.trapCommunity = std::string(20, 't');
    const auto bytes = encodeModuleConfig(config);
    EXPECT_EQ(std::count(bytes.begin() + 113, bytes.begin() + 139, 'w'), 26);
    EXPECT_TRUE(std::all_of(bytes.begin() + 139, bytes.begin() + 217, [](auto b) { return !b; }));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'p'), 64);
    EXPECT_EQ(bytes[281], 0);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 't'), 16);
    EXPECT_EQ(bytes[597], 0);
}

// Byte 83 is set to zero, so the SSID ends after its first four characters.
TEST(ModuleConfigDecode, TextStopsAtFirstZeroByte) {
    auto bytes = goldenBytes();
    bytes[79 + 4] = 0;
    bytes[79 + 5] = 'X'; // junk after the terminator is not part of the text
    ModuleConfig config;
    ASSERT_TRUE(decodeModuleConfigPayload(bytes, config));
    EXPECT_EQ(config.ssid, "Shop");
}

// Any payload shorter than 603 bytes is refused, and the sentinel userId shows nothing was partly
// decoded.
TEST(ModuleConfigDecode, ShortPayloadIsRefused) {
    const auto bytes = goldenBytes();
    for (std::size_t size : {0u, 1u, 411u, 602u}) {
        ModuleConfig config;
        config.userId = "kept";
        EXPECT_FALSE(decodeModuleConfigPayload(ByteSpan(bytes.data(), size), config));
        EXPECT_EQ(config.userId, "kept");
    }
}

// The SYS_RSP payload holds the firmware version at 0, the update date at 16 and the MAC address
// at 48, which are message bytes 18 to 71. A damaged checksum, a different tag and an empty
// message are each refused and keep the old version.
TEST(ModuleInfoDecode, SysRspIsCheckedAndKeepsBytes18To71) {
    std::vector<std::uint8_t> payload(54, 0);
    const std::string version = "V2.17.3";
    const std::string date = "2026-03-01 10:22";
    std::copy(version.begin(), version.end(), payload.begin());
    std::copy(date.begin(), date.end(), payload.begin() + 16);
    const std::uint8_t mac[6] = {0x00, 0x1a, 0x2b, 0xc3, 0xd4, 0xff};
    std::copy(std::begin(mac), std::end(mac), payload.begin() + 48);

    const auto good = sealed(IfTags::SysRsp, payload);
    ModuleInfo info;
    ASSERT_TRUE(decodeModuleInfo(good, info));
    EXPECT_EQ(info.firmwareVersion, version);
    EXPECT_EQ(info.updateDate, date);
    EXPECT_EQ(formatMacAddress(info.macAddress), "00-1A-2B-C3-D4-FF");
    const auto reencoded = encodeModuleInfo(info);
    EXPECT_EQ(std::vector<std::uint8_t>(reencoded.begin(), reencoded.end()), payload);

    auto damaged = good;
    damaged[20] ^= 0x40;
    ModuleInfo untouched;
    untouched.firmwareVersion = "old";
    EXPECT_FALSE(decodeModuleInfo(damaged, untouched));
    EXPECT_FALSE(decodeModuleInfo(sealed(IfTags::IfCur, payload), untouched));
    EXPECT_FALSE(decodeModuleInfo({}, untouched));
    EXPECT_EQ(untouched.firmwareVersion, "old");
}

TEST(ModuleInfoDecode, SeventyOneBytesFailSeventyTwoPass) {
    // A sealed 71-byte reply needs its two closing bytes chosen to make the sum zero.
    std::vector<std::uint8_t> reply(71, 'v');
    std::copy_n(IfTags::SysRsp.text().begin(), 18, reply.begin());
    bool sealedIt = false;
    // 71 = 18 + 51 + 2, and buildIfMessage would pad 51 to 52. So the tag is copied by hand and up
    // to 65536 closing words are tried until the sum is zero. A valid checksum alone must not make
    // a message shorter than 72 bytes acceptable.
    for (unsigned v = 0; v < 65536 && !sealedIt; ++v) {
        reply[69] = static_cast<std::uint8_t>(v >> 8);
        reply[70] = static_cast<std::uint8_t>(v);
        sealedIt = ifChecksumOk(reply);
    }
    ASSERT_TRUE(sealedIt);
    ModuleInfo info;
    EXPECT_FALSE(decodeModuleInfo(reply, info));

    // 52 payload bytes seal to exactly 72, the smallest accepted size, and the version is the
    // first 16 of them.
    const auto seventyTwo = sealed(IfTags::SysRsp, std::vector<std::uint8_t>(52, 'v'));
    ASSERT_EQ(seventyTwo.size(), 72u);
    ASSERT_TRUE(decodeModuleInfo(seventyTwo, info));
    EXPECT_EQ(info.firmwareVersion, std::string(16, 'v'));
}

// valueLabel gives an empty string for any index past the table, and valueIndex maps each label
// back. valueIndex is case-sensitive, so "asia" is not found.
TEST(ValueTables, LabelsByIndexAndOutOfRangeIsEmpty) {
    struct Case {
        ValueTable table;
        unsigned index;
        std::string_view label;
    };
    const Case cases[] = {
        {ValueTable::Region, 0, "ASIA"},
        {ValueTable::Region, 9, "Others"},
        {ValueTable::Region, 10, ""},
        {ValueTable::Authentication, 3, "WPA2-PSK"},
        {ValueTable::Authentication, 6, ""},
        {ValueTable::Cryptograph, 5, "AES + TKIP"},
        {ValueTable::NetworkMode, 1, "Adhoc"},
        {ValueTable::NetworkMode, 2, ""},
        {ValueTable::IpAssignment, 0, "Manual allocation"},
        {ValueTable::IpAssignment, 1, "Automatic Allocation(DHCP)"},
        {ValueTable::Eap, 5, "NONE"},
        {ValueTable::TaskState, 1, "Enable"},
        {ValueTable::TaskState, 255, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valueLabel(c.table, c.index), c.label) << c.index;
        if (!c.label.empty()) {
            EXPECT_EQ(valueIndex(c.table, c.label), c.index);
        }
    }
    EXPECT_FALSE(valueIndex(ValueTable::Region, "asia").has_value());
}

TEST(Ipv4Text, ParsesStrictDottedQuadsOnly) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> value;
    };
    const Case cases[] = {
        {"192.168.0.10", 0xC0A8000Au},
        {"0.0.0.0", 0u},
        {"255.255.255.255", 0xFFFFFFFFu},
        {"256.1.1.1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1..3.4", std::nullopt},
        {" 1.2.3.4", std::nullopt},
        {"1.2.3.4 ", std::nullopt},
        {"1.2.3.0004", std::nullopt},
        {"", std::nullopt},
        {"a.b.c.d", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseIpv4(c.text), c.value) << c.text;
        if (c.value) {
            EXPECT_EQ(formatIpv4(*c.value), c.text);
        }
    }
}

// Rows are read from the encoded bytes, and secrets show as eight asterisks. With WPA2 and WEP128,
// the WEP key row and the EAP rows are filled while the PSK row stays empty.
TEST(SummaryRows, GoldenRecordFillsAllRowsWithMaskedSecrets) {
    auto config = goldenConfig();
    config.authentication = 5; // WPA2: EAP rows are set
    config.cryptograph = 2;    // WEP128: the WEP row is set, the PSK row is not
    SummaryValues rows;
    const auto bytes = encodeModuleConfig(config);
    fillSummaryRows(bytes, rows);
    const SummaryValues expected{
        "Counter-7 Printer",
        "9100",
        "admin",
        "********",
        "Enable",
        "Disable",
        "Enable",
        "Enable",
        "private",
        "public",
        "10.0.0.5",
        "traps",
        "Infra Network",
        "6",
        "ShopFloor",
        "3600",
        "Automatic Allocation(DHCP)",
        "192.168.0.10",
        "255.255.255.0",
        "192.168.0.1",
        "WPA2",
        "WEP128",
        "********",
        "",
        "EAP-TLS",
        "tech",
        "********",
    };
    EXPECT_EQ(rows, expected);
}

// The mask is always eight asterisks whatever the length, so the row does not show how long the
// secret is; only the empty string stays empty.
TEST(SummaryRows, MaskHidesTheSecretsLength) {
    for (const char* secret : {"x", "s3cret", "12345678",
                               "a-passphrase-of-sixty-four-characters-or-so-long-enough-to-fill"})
        EXPECT_EQ(maskSecret(secret), "********") << secret;
    EXPECT_EQ(maskSecret(""), "");
}

// The same rows object is reused over three calls, and rows that the current authentication does
// not select keep their earlier text. The masked PSK from the first call survives the switch to
// Open System even though pskKey is then empty. Channel 0 shows as "-".
TEST(SummaryRows, ConditionalRowsKeepTheirEarlierValue) {
    SummaryValues rows;
    SummaryValues rowsAfterPsk;
    auto config = goldenConfig(); // WPA2-PSK with AES: the PSK row is set
    config.adhocChannel = 0;
    auto collected = collectSettings(config, rows);
    EXPECT_EQ(rows[23], "********");
    EXPECT_EQ(rows[13], "-");
    EXPECT_EQ(rows[24], "NONE");
    EXPECT_EQ(rows[25], "");

    config.authentication = 0; // Open System, NONE: no conditional row is written
    config.cryptograph = 0;
    config.pskKey = ""; // written, the row would now be empty
    config.eapId = "someone";
    collected = collectSettings(config, rows);
    EXPECT_EQ(rows[23], "********");
    EXPECT_EQ(rows[22], "");
    EXPECT_EQ(rows[24], "NONE");
    EXPECT_EQ(rows[25], "");
    EXPECT_EQ(rows[20], "Open System");

    // Out-of-range region, authentication and HTTPS state give empty labels in the rows, while the
    // payload carries the raw numbers.
    config.region = 42;
    config.authentication = 9;
    config.httpsState = 7;
    collected = collectSettings(config, rows);
    EXPECT_EQ(rows[20], "");
    EXPECT_EQ(rows[4], "");
    EXPECT_EQ(collected.payload[111], 9); // out-of-range values travel as they are
    EXPECT_EQ(collected.payload[64], 42);
}

// An 80-character name is cut to the 64-byte field, and the row and the configuration text both
// show the cut value, since payload, rows and text are produced from the same encoded bytes.
TEST(CollectSettings, PayloadSummaryAndTextComeFromTheSameBytes) {
    SummaryValues rows;
    auto config = goldenConfig();
    config.printerName = std::string(80, 'x');
    const auto collected = collectSettings(config, rows);
    EXPECT_EQ(collected.payload, encodeModuleConfig(config));
    EXPECT_EQ(rows[0], std::string(64, 'x'));
    EXPECT_NE(collected.configText.find("Printer Name:[" + std::string(64, 'x') + "]\n"),
              std::string::npos);
}

// ---- field table ----

TEST(ConfigFieldTable, CoversEveryFieldOnceAndMarksExactlyTheSecrets) {
    // Names must be unique, and findConfigField must return the table's own entry. Exactly four of
    // the 34 fields are secret. Lookup is case-sensitive, and the reserved bytes have no field.
    std::set<std::string_view> names;
    std::set<std::string_view> secrets;
    for (const auto& field : configFields()) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        if (field.secret)
            secrets.insert(field.name);
        EXPECT_EQ(findConfigField(field.name), &field);
    }
    EXPECT_EQ(names.size(), 34u);
    EXPECT_EQ(secrets,
              (std::set<std::string_view>{"userPassword", "wepKey", "pskKey", "eapPassword"}));
    EXPECT_EQ(findConfigField("reservedKeys"), nullptr);
    EXPECT_EQ(findConfigField("PrinterName"), nullptr);
}

TEST(ConfigFieldTable, CopyingEveryFieldAsTextRebuildsTheWholeRecord) {
    // Every member of the golden record differs from its default, so a field missing from the
    // table, or one whose text does not read back, leaves the copy different.
    const auto source = goldenConfig();
    ModuleConfig copy;
    for (const auto& field : configFields()) {
        // Each field is read as text from the golden config and written into a default one, and
        // any refusal prints its message.
        const auto result = setFieldText(copy, field, getFieldText(source, field));
        EXPECT_TRUE(result) << field.name << ": " << result.message;
    }
    EXPECT_EQ(copy, source);
}

// getFieldText writes addresses as dotted quads, the port as a decimal and choices as their index;
// getFieldLabel gives the choice label. Carried text reads as 128 hex digits, two per byte of its
// 64-byte field.
TEST(ConfigFieldTable, GetWritesAddressesDottedAndChoicesAsNumbersOrLabels) {
    const auto config = goldenConfig();
    const auto get = [&](const char* name) { return getFieldText(config, *findConfigField(name)); };
    const auto label = [&](const char* name) {
        return getFieldLabel(config, *findConfigField(name));
    };
    EXPECT_EQ(get("ipAddress"), "192.168.0.10");
    EXPECT_EQ(get("portNumber"), "9100");
    EXPECT_EQ(get("authentication"), "3");
    EXPECT_EQ(label("authentication"), "WPA2-PSK");
    EXPECT_EQ(label("region"), "JAPAN");
    EXPECT_EQ(label("dhcp"), "Automatic Allocation(DHCP)");
    EXPECT_EQ(label("ssid"), "ShopFloor");
    EXPECT_EQ(get("carriedText1").size(), 128u);
    EXPECT_EQ(get("carriedText1").substr(0, 8), "10131600");
}

// Limits here are those of the settings pages and can be tighter than the record: printerName
// takes 32 characters although the record holds 64. Choice labels match regardless of case, and a
// short carried text is padded with zeros to 128 digits. On refusal the config must still equal
// the golden one, and an empty expected message only requires that some message is given.
TEST(ConfigFieldTable, SetAppliesThePagesLimitsAndTheirNotices) {
    struct Case {
        const char* field;
        std::string value;
        bool ok;
        std::string expected; // field text after a success, or the refusal message
    };
    const Case cases[] = {
        {"printerName", std::string(32, 'n'), true, std::string(32, 'n')},
        {"printerName", std::string(33, 'n'), false, "printerName: at most 32 characters"},
        {"pskKey", recordfixture::kPsk64, true, recordfixture::kPsk64},
        {"pskKey", recordfixture::kPsk64 + "!", false, "pskKey: at most 64 characters"},
        {"wepKey", std::string(27, 'w'), false, "wepKey: at most 26 characters"},
        {"communityRead", std::string(16, 'c'), true, std::string(16, 'c')},
        {"communityRead", std::string(17, 'c'), false, "communityRead: at most 16 characters"},
        {"ssid", "caf\xc3\xa9", false, "ssid: only ASCII characters (no zero byte)"},
        {"ssid", std::string("a\0b", 3), false, "ssid: only ASCII characters (no zero byte)"},
        {"ssid", "", true, ""},
        {"portNumber", "65535", true, "65535"},
        {"portNumber", "65536", false, "Maximum m_Tcp_port_num Time : 65535"},
        {"portNumber", "-1", false, "Maximum m_Tcp_port_num Time : 65535"},
        {"portNumber", "99999999999999999999", false, "Maximum m_Tcp_port_num Time : 65535"},
        {"portNumber", "0", true, "0"},
        {"portNumber", "", false, "portNumber: not a decimal number"},
        {"portNumber", "91OO", false, "portNumber: not a decimal number"},
        {"adhocChannel", "14", true, "14"},
        {"adhocChannel", "15", false, "Maximum Channel Number : 14"},
        {"adhocChannel", "270", false, "Maximum Channel Number : 14"},
        {"inactivityTime", "3600", true, "3600"},
        {"inactivityTime", "3601", false, "Maximum Inactivity Time : 3600"},
        {"inactivityTime", "0", true, "0"},
        {"powerSave", "2", false, "powerSave: must be 0 to 1"},
        {"authentication", "WPA2", true, "5"},
        {"authentication", "wpa2-psk", true, "3"},
        {"authentication", "4", true, "4"},
        {"authentication", "6", false,
         "authentication: must be one of 0 \"Open System\", 1 \"Shared Key\", 2 \"WPA-PSK\", 3 "
         "\"WPA2-PSK\", 4 \"WPA\", 5 \"WPA2\""},
        {"cryptograph", "AES + TKIP", true, "5"},
        {"eapMode", "EAP-FAST", true, "4"},
        {"eapMode", "NONE", false,
         "eapMode: must be one of 0 \"EAP-PEAP\", 1 \"EAP-TTLS\", 2 \"EAP-TLS\", 3 \"EAP-LEAP\", "
         "4 \"EAP-FAST\""},
        {"region", "Others", true, "9"},
        {"region", "10", false, ""},
        {"ftpState", "Enable", true, "1"},
        {"trapDefault", "disable", true, "0"},
        {"dhcp", "Manual Allocation", true, "0"},
        {"trapIpAddress", "10.1.2.3", true, "10.1.2.3"},
        {"trapIpAddress", "10.1.2", false,
         "trapIpAddress: not an address of the form a.b.c.d (0-255 each)"},
        {"carriedText2", "00ff", true, "00ff" + std::string(124, '0')},
        {"carriedText2", "0ff", false,
         "carriedText2: at most 128 hexadecimal digits, an even number of them"},
        {"noSuchField", "1", false, "unknown field: noSuchField"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        const auto before = goldenConfig();
        auto config = before;
        const auto result = setField(config, c.field, c.value);
        EXPECT_EQ(result.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(result.message, "");
            EXPECT_EQ(getFieldText(config, *findConfigField(c.field)), c.expected);
        } else {
            EXPECT_EQ(config, before);
            if (!c.expected.empty()) {
                EXPECT_EQ(result.message, c.expected);
            } else {
                EXPECT_FALSE(result.message.empty());
            }
        }
    }
}

// Choosing Adhoc clears dhcp. Setting dhcp to 1 is then refused with a notice until the mode goes
// back to 0.
TEST(ConfigFieldTable, AdhocModeForcesManualAddressing) {
    auto config = goldenConfig(); // infrastructure with DHCP
    ASSERT_TRUE(setField(config, "networkMode", "Adhoc"));
    EXPECT_EQ(config.dhcp, 0);
    const auto refused = setField(config, "dhcp", "1");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, "Network Mode is the Adhoc. you must use the manual Allocation IP.");
    EXPECT_EQ(config.dhcp, 0);
    ASSERT_TRUE(setField(config, "networkMode", "0"));
    EXPECT_TRUE(setField(config, "dhcp", "Automatic Allocation(DHCP)"));
    EXPECT_EQ(config.dhcp, 1);
}

// The info fields come in table order, and the MAC is formatted as upper-case hex pairs joined by
// hyphens.
TEST(ModuleInfoFields, ReadAsText) {
    ModuleInfo info;
    info.firmwareVersion = "1.0";
    info.updateDate = "today";
    info.macAddress = {0xde, 0xad, 0xbe, 0xef, 0x00, 0x01};
    std::vector<std::string> values;
    for (const auto& field : moduleInfoFields())
        values.push_back(std::string(field.name) + "=" + field.get(info));
    EXPECT_EQ(values, (std::vector<std::string>{"firmwareVersion=1.0", "updateDate=today",
                                                "macAddress=DE-AD-BE-EF-00-01"}));
}

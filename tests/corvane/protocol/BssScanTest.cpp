/*
 * Tests how BSS scan replies decode into entries and display rows, then runs the scan exchange
 * over TCP and serial links against a module simulator. The decode tests build payloads by hand or
 * with appendBssEntry, seal them as BssRsp messages and check decodeBssResponse, bssRows and
 * bssSecurityText. The exchange tests run once per link mode: each starts a simulator with a
 * chosen payload, delay and faults, calls scanBss, and checks the table, the progress values
 * reported and that no descriptors are left open.
 */
#include "corvane/protocol/BssScan.h"

#include "tests/corvane/protocol/SimTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace corvane;
using modulesim::Bytes;

namespace {

// Seals a raw payload as a BssRsp message, the only tag decodeBssResponse accepts in these tests.
Bytes bssReply(const Bytes& payload) {
    return modulesim::sealMessage(IfTags::BssRsp, payload);
}

// The BSSID is 00-11-22-33-44-<last>, so entries built with different `last` values get different
// BSSIDs.
BssEntry entry(std::string_view ssid, std::uint8_t last, std::uint8_t mode, std::int16_t rssi,
               std::uint8_t security) {
    BssEntry e;
    e.setSsid(ssid);
    e.bssid = {0x00, 0x11, 0x22, 0x33, 0x44, last};
    e.mode = mode;
    e.rssi = rssi;
    e.security = security;
    return e;
}

// Encodes each entry in order, so decoding the result can be compared against the same vector.
Bytes payloadOf(const std::vector<BssEntry>& entries) {
    Bytes payload;
    for (const BssEntry& e : entries)
        appendBssEntry(payload, e);
    return payload;
}

} // namespace

TEST(BssDecode, ElementsAreOptionalAndFieldsAreBigEndian) {
    // Entry 1: both elements; entry 2: BSSID only; entry 3: neither (starts with its mode).
    const Bytes payload{0x00, 0x04, 'H', 'o', 'm', 'e', 0x01, 0x06, 0xA0, 0xB1, 0xC2, 0xD3, 0xE4,
                        0xF5, 0x00, 0xff, 0xb5, 0x0C,                                           //
                        0x01, 0x06, 0x02, 0x00, 0x00, 0x00, 0x00, 0x07, 0x01, 0x00, 0x10, 0x00, //
                        0x02, 0x80, 0x00, 0x3F,                                                 //
                        // Room for the loop's own rule (more than 25 bytes after the offset).
                        0x01, 0x06, 0x02, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x01, 0x01,
                        0x01, 0x06, 0x02, 0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x01, 0x01};
    // Trace of the big-endian reads: entry 1's RSSI bytes 0xFF 0xB5 make 0xFFB5 = -75; entry 2's
    // 0x00 0x10 make 16; entry 3 has no elements, so its mode is 0x02, its RSSI bytes 0x80 0x00
    // make -32768 and its security byte is 0x3F.
    std::vector<BssEntry> table;
    ASSERT_TRUE(decodeBssResponse(bssReply(payload), table));
    // Only a lower bound, because the padding added for the loop's rule may decode as more
    // entries, which this test does not check.
    ASSERT_GE(table.size(), 3u);
    EXPECT_EQ(table[0].ssid(), "Home");
    EXPECT_EQ(table[0].bssid, (std::array<std::uint8_t, 6>{0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5}));
    EXPECT_EQ(table[0].rssi, -75);
    EXPECT_EQ(table[0].security, 0x0C);
    EXPECT_EQ(table[1].ssid(), "");
    EXPECT_EQ(table[1].mode, 1);
    EXPECT_EQ(table[1].rssi, 16);
    EXPECT_EQ(table[2].mode, 2);
    EXPECT_EQ(table[2].rssi, -32768);
    EXPECT_TRUE(table[2].isEmpty());

    // The third entry has no BSSID, so the list ends before it.
    const std::vector<BssRow> rows = bssRows(table);
    // Rows are numbered from "1". Mode 0 reads "Infrastructure" and mode 1 reads "Ad hoc". The
    // BSSID prints as upper-case hex pairs joined by hyphens.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              (BssRow{"1", "Home", "A0-B1-C2-D3-E4-F5", "Infrastructure", "-75", "WPA/WPA2"}));
    EXPECT_EQ(rows[1], (BssRow{"2", "", "02-00-00-00-00-07", "Ad hoc", "16", "No"}));
}

TEST(BssDecode, SsidEndsAtItsFirstZeroByte) {
    // A hidden network: an SSID element of zero bytes. Then a name padded with zeros.
    const Bytes hidden{0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x06, 0x02,
                       0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0xff, 0xc0, 0x08};
    const Bytes padded{0x00, 0x06, 'C',  'a',  'f',  'e',  0x00, 0x00, 0x01, 0x06,
                       0x02, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0xff, 0xb0, 0x00};
    Bytes payload = hidden;
    payload.insert(payload.end(), padded.begin(), padded.end());
    payload.insert(payload.end(), 26, 0x00); // room for the loop's own rule
    // Hidden entry: the four zero bytes give an empty SSID, RSSI 0xFFC0 = -64, and security 0x08
    // reads "WPA2". Padded entry: "Cafe" stops at the first zero byte, RSSI 0xFFB0 = -80, and
    // security 0 reads "No".
    std::vector<BssEntry> table;
    ASSERT_TRUE(decodeBssResponse(bssReply(payload), table));
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ(table[0].ssid(), "");
    EXPECT_EQ(table[1].ssid(), "Cafe");
    const std::vector<BssRow> rows = bssRows(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (BssRow{"1", "", "02-00-00-00-00-01", "Infrastructure", "-64", "WPA2"}));
    EXPECT_EQ(rows[1], (BssRow{"2", "Cafe", "02-00-00-00-00-02", "Infrastructure", "-80", "No"}));
}

TEST(BssDecode, SecurityTexts) {
    // Named bits are joined with "/" from the lowest bit upward, as 0x3F shows. 0xC0 has only
    // unnamed bits, so it reads "No", the same as zero.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0x00, "No"},       {0x01, "WEP64"},     {0x02, "WEP128"},
        {0x0C, "WPA/WPA2"}, {0x30, "RSN1/RSN2"}, {0x3F, "WEP64/WEP128/WPA/WPA2/RSN1/RSN2"},
        {0xC0, "No"}, // bits without a name
    };
    for (const auto& [bits, text] : cases)
        EXPECT_EQ(bssSecurityText(bits), text) << int(bits);
}

TEST(BssDecode, RefusedRepliesAndEmptyPayload) {
    // The stale entry shows whether a failed decode touched the table.
    std::vector<BssEntry> table{entry("stale", 1, 0, 0, 0)};
    Bytes damaged = bssReply(modulesim::demoBssPayload(3));
    // One flipped bit inside the sealed message must get the reply refused. So must a reply sealed
    // under IfCur's tag, and an empty byte vector.
    damaged[25] ^= 0x04;
    EXPECT_FALSE(decodeBssResponse(damaged, table));
    EXPECT_FALSE(decodeBssResponse(
        modulesim::sealMessage(IfTags::IfCur, modulesim::demoBssPayload(3)), table));
    EXPECT_FALSE(decodeBssResponse(Bytes{}, table));
    EXPECT_EQ(table.size(), 1u); // a refused reply leaves the table alone

    // An accepted empty payload clears the stale entry rather than keeping it.
    EXPECT_TRUE(decodeBssResponse(bssReply({}), table));
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(bssRows(table).empty());
}

TEST(BssDecode, StopsAtLongSsidTruncatedEntryAndTheHundredth) {
    std::vector<BssEntry> entries;
    for (std::uint8_t i = 1; i <= 3; ++i)
        entries.push_back(entry("net", i, 0, -50, 0x08));
    // An SSID element claiming 31 bytes ends the decoding; what came before stays.
    Bytes payload = payloadOf(entries);
    // 31 is one more than the 30 characters that round-trip below. The 40 zero bytes after it keep
    // the loop's room rule met, so the stop comes from the length check.
    Bytes bad{0x00, 31};
    bad.insert(bad.end(), 31, 'x');
    payload.insert(payload.end(), bad.begin(), bad.end());
    payload.insert(payload.end(), 40, 0x00);
    std::vector<BssEntry> table;
    ASSERT_TRUE(decodeBssResponse(bssReply(payload), table));
    EXPECT_EQ(table, entries);

    // An entry whose BSSID element runs past the payload is not read past it.
    Bytes truncated = payloadOf(entries);
    // A BSSID element claiming 0xFF bytes, followed by 28 bytes in all. That is enough room for
    // the loop, but too short for the element.
    truncated.insert(truncated.end(), {0x01, 0xFF, 0x01, 0x02});
    truncated.insert(truncated.end(), 24, 0x55);
    // Reusing `table` shows that a successful decode replaces the earlier contents.
    ASSERT_TRUE(decodeBssResponse(bssReply(truncated), table));
    EXPECT_EQ(table, entries);

    // 120 entries decode as 100.
    std::vector<BssEntry> many;
    // `last` runs from 1 to 120, so every BSSID differs. table.back() equal to many[99] shows the
    // first hundred are kept.
    for (int i = 0; i < 120; ++i)
        many.push_back(
            entry("n" + std::to_string(i), static_cast<std::uint8_t>(i + 1), 0, -60, 0x00));
    ASSERT_TRUE(decodeBssResponse(bssReply(payloadOf(many)), table));
    ASSERT_EQ(table.size(), kMaxBssEntries);
    EXPECT_EQ(table.back(), many[99]);
    EXPECT_EQ(bssRows(table).size(), 100u);
}

TEST(BssDecode, ThirtyCharacterSsidRoundTrips) {
    const std::string ssid(30, 'S');
    // Mode 1 and security bits 0x01 and 0x02, checked only by count of rows and the SSID.
    std::vector<BssEntry> entries{entry(ssid, 9, 1, 3, 0x01), entry("x", 10, 0, -1, 0x02)};
    Bytes payload = payloadOf(entries);
    payload.insert(payload.end(), 26, 0x00); // the trailing zeros are room, not entries
    std::vector<BssEntry> table;
    ASSERT_TRUE(decodeBssResponse(bssReply(payload), table));
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ(table[0].ssid(), ssid);
    EXPECT_EQ(bssRows(table).size(), 2u);
}

namespace {

class BssScanExchange : public ::testing::TestWithParam<LinkMode> {
protected:
    // Both the TCP and serial sides of the link are configured. GetParam() picks which one is
    // used, and also whether the simulator is set up for serial.
    void startSim(const Bytes& payload, int delayMs, const modulesim::Faults& faults = {}) {
        modulesim::Settings settings =
            simtest::simSettings(modulesim::demoConfig(), GetParam() == LinkMode::Serial);
        settings.bssPayload = payload;
        settings.bssDelayMs = delayMs;
        settings.faults = faults;
        sim_ = std::make_unique<modulesim::ModuleSimulator>(settings);
        ASSERT_TRUE(sim_->start());
        link_.setMode(GetParam());
        link_.setModuleAddress(simtest::uniqueLoopback());
        link_.tcp().setTimings({3000, 100, 50});
        link_.setSerialPort(sim_->serialPath());
        link_.serial().setTimings({200, 100});
    }
    // Returns -1 if the serial port will not open, 1 if the scan succeeds and 0 if it fails, so an
    // open failure cannot pass for a scan result. The link is closed before the descriptor counts
    // are compared.
    int scan(std::vector<int>& progress) {
        if (GetParam() == LinkMode::Serial && !link_.openSerial())
            return -1;
        const int result = scanBss(link_, table_, [&](int p) { progress.push_back(p); }) ? 1 : 0;
        link_.closeAll();
        EXPECT_TRUE(sim_->waitUntilIdle());
        return result;
    }

    std::unique_ptr<modulesim::ModuleSimulator> sim_;
    ModuleLink link_;
    std::vector<BssEntry> table_;
};

} // namespace

TEST_P(BssScanExchange, ListsWhatTheModuleHearsAndReportsProgress) {
    startSim(modulesim::demoBssPayload(5), 0);
    std::vector<int> progress;
    const int before = simtest::openDescriptors();
    ASSERT_EQ(scan(progress), 1);
    EXPECT_EQ(simtest::openDescriptors(), before);
    const std::vector<BssRow> rows = bssRows(table_);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].ssid, "DemoNet");
    EXPECT_EQ(rows[4].mode, "Ad hoc");
    // TCP reports 0, then 12 after the first wait, then 100 on success. Serial reports 25, then
    // 100.
    const std::vector<int> expected =
        GetParam() == LinkMode::Tcp ? std::vector<int>{0, 12, 100} : std::vector<int>{25, 100};
    EXPECT_EQ(progress, expected);
    ASSERT_EQ(sim_->requests().size(), 1u);
    EXPECT_EQ(sim_->requests()[0], modulesim::sealMessage(IfTags::BssReq));
}

TEST_P(BssScanExchange, ALateReplyIsStillTaken) {
    // Later than the first wait of either link, well before the last.
    startSim(modulesim::demoBssPayload(2), 300);
    std::vector<int> progress;
    ASSERT_EQ(scan(progress), 1);
    EXPECT_EQ(bssRows(table_).size(), 2u);
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.back(), 100);
    if (GetParam() == LinkMode::Tcp) {
        EXPECT_EQ((std::vector<int>{progress[0], progress[1], progress[2]}),
                  (std::vector<int>{0, 12, 24}));
    } else {
        EXPECT_EQ((std::vector<int>{progress[0], progress[1]}), (std::vector<int>{25, 50}));
    }
}

TEST_P(BssScanExchange, NoReplyRunsEveryAttemptAndFails) {
    modulesim::Faults silence;
    silence.silence = true;
    silence.onlyFor = "BSS_REQ"; // the serial attention is still answered
    startSim(modulesim::demoBssPayload(2), 0, silence);
    std::vector<int> progress;
    const int before = simtest::openDescriptors();
    EXPECT_EQ(scan(progress), 0);
    EXPECT_EQ(simtest::openDescriptors(), before);
    EXPECT_TRUE(table_.empty());
    // Without a reply, TCP adds 12 per wait, with nine values up to 96. Serial adds 25 per step,
    // up to 75. Both still end at 100 when they give up.
    const std::vector<int> expected = GetParam() == LinkMode::Tcp
                                          ? std::vector<int>{0, 12, 24, 36, 48, 60, 72, 84, 96, 100}
                                          : std::vector<int>{25, 50, 75, 100};
    EXPECT_EQ(progress, expected);
}

TEST_P(BssScanExchange, DamagedOrForeignRepliesFail) {
    modulesim::Faults badSum, wrongTag;
    badSum.badChecksum = true;
    badSum.onlyFor = "BSS_REQ";
    wrongTag.wrongTag = true;
    wrongTag.onlyFor = "BSS_REQ";
    startSim(modulesim::demoBssPayload(2), 0);
    // The faults are swapped on the running simulator, one scan each. Each scan must fail and
    // leave the table empty.
    for (const auto& faults : {badSum, wrongTag}) {
        sim_->setFaults(faults);
        std::vector<int> progress;
        EXPECT_EQ(scan(progress), 0);
        EXPECT_TRUE(bssRows(table_).empty());
    }
}

// Suffixes the test names with "Tcp" or "Serial".
INSTANTIATE_TEST_SUITE_P(Links, BssScanExchange, ::testing::Values(LinkMode::Tcp, LinkMode::Serial),
                         [](const auto& param) {
                             return param.param == LinkMode::Tcp ? "Tcp" : "Serial";
                         });

// No simulator is started, so nothing listens at the address. The scan fails before reporting any
// progress.
TEST(BssScanTcp, NothingListeningFailsWithoutProgress) {
    ModuleLink link;
    link.setMode(LinkMode::Tcp);
    link.setModuleAddress(simtest::uniqueLoopback());
    std::vector<int> progress;
    std::vector<BssEntry> table;
    EXPECT_FALSE(scanBss(link, table, [&](int p) { progress.push_back(p); }));
    link.closeModule();
    EXPECT_TRUE(progress.empty());
}

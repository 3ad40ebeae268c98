/*
 * Checks the byte layouts that the NV record builders produce: standard and short image records,
 * the download header, and the fixed command sequences. It also checks how the NV entry size is
 * computed, how key-code reply blocks are parsed and built, and how AutoKeyCode hands out
 * two-character codes. Expected bytes are written as hex with quoted ASCII and compared as hex
 * strings, so a failure shows the differing bytes.
 */
#include "halvery/commands/NvRecords.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

using namespace halvery;
using halvery::test::bytesOf;
using halvery::test::hexOf;

namespace {

// Ten dots need two bytes per row, so the last six bits of each row's second byte are padding.
Raster tenByTwo() {
    Raster r;
    r.width = 10;
    r.height = 2;
    r.bytesPerRow = 2;
    r.bits = {0x81, 0x40, 0xFF, 0xC0};
    return r;
}

TEST(NvRecords, standardAndShortRecords) {
    const auto standard = standardRecord(tenByTwo(), 'A', 'B');
    ASSERT_TRUE(standard.has_value());
    // The 0F 00 length is little-endian 15, counting everything after it: eleven header bytes plus
    // four raster bytes.
    EXPECT_EQ(hexOf(*standard),
              hexOf(bytesOf("1D 28 4C 0F 00 30 43 30 'AB' 01 0A 00 02 00 31 81 40 FF C0")));
    EXPECT_EQ(hexOf(shortRecord(tenByTwo())), hexOf(bytesOf("01 0A 00 02 00 31 81 40 FF C0")));
}

TEST(NvRecords, standardRecordLengthFieldNeverWraps) {
    Raster r;
    r.width = 576;
    r.bytesPerRow = 72;
    r.height = 1;
    // Filling the body to exactly the maximum drives the length field to 0xFFFF; one byte more
    // must be refused rather than wrap to zero.
    r.bits.assign(kMaxStandardRecord - kStandardHeaderSize, 0);
    const auto fits = standardRecord(r, '1', '0');
    ASSERT_TRUE(fits.has_value());
    EXPECT_EQ((*fits)[3], 0xFF);
    EXPECT_EQ((*fits)[4], 0xFF);
    r.bits.push_back(0);
    EXPECT_FALSE(standardRecord(r, '1', '0').has_value());
}

TEST(NvRecords, downloadHeaderAnnouncesTotalPlusTwo) {
    // The four-byte little-endian total is the argument plus two: 4000 becomes 0x0FA2, and
    // 0x01020304 becomes 0x01020306.
    EXPECT_EQ(hexOf(downloadHeader(3, 4000)), hexOf(bytesOf("08 5E 37 A2 0F 00 00 43 03")));
    EXPECT_EQ(hexOf(downloadHeader(1, 0x01020304)), hexOf(bytesOf("08 5E 37 06 03 02 01 43 01")));
}

TEST(NvRecords, commandBytes) {
    const std::vector<std::pair<Bytes, const char*>> cases{
        {readKeyCodesCommand(), "1D 28 4C 04 00 30 40 4B 43"},
        {deleteImageCommand('1', '0'), "1D 28 4C 04 00 30 42 '10'"},
        {deleteAllCommand(false), "1D 28 4C 05 00 30 41 43 4C 52"},
        {deleteAllCommand(true), "08 5E 4C 01 00 41"},
        {printImageCommand('2', '3'), "1D 28 4C 06 00 30 45 '23' 01 01"},
        {printImageShortCommand(77), "08 5E 4C 04 00 45 4D 01 01"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(hexOf(actual), hexOf(bytesOf(expected))) << expected;
}

TEST(NvRecords, entrySizeUsesTheFileHeight) {
    const std::vector<std::tuple<int, int, int, int>> cases{
        {1000, 500, 384, 24000}, {10, 3, 384, 6},   {2000, 100, 576, 7200},
        {576, 1, 576, 72},       {577, 1, 576, 72}, {0, 10, 384, 0},
    };
    for (const auto& [w, h, max, expected] : cases)
        EXPECT_EQ(nvEntrySize(w, h, max), expected) << w << "x" << h;
}

TEST(KeyCodeBlocks, parse) {
    using S = KeyCodeBlock::Status;
    struct Case {
        const char* block;
        S status;
        bool more;
        std::vector<std::string> codes;
    };
    const std::vector<Case> cases{
        {"37 72 40 00", S::Empty, false, {}},
        {"37 72 40 '1011' 00", S::Codes, false, {"10", "11"}},
        {"37 72 41 '10' 00", S::Codes, true, {"10"}},
        {"FF FE 37 72 40 '77' 00", S::Codes, false, {"77"}},
        {"37 72 40 '123' 00", S::Codes, false, {"12"}},
        {"37 72 40 '1234'", S::Codes, false, {"12", "34"}},
        {"37 73 40 '10' 00", S::Malformed, false, {}},
        {"00 37 72 40 '10' 00", S::Malformed, false, {}},
        {"37 72 40", S::Malformed, false, {}},
        {"FF 37 72 40", S::Empty, false, {}},
        {"FF FE 37 72", S::Empty, false, {}},
        {"FF FE FD 37", S::Malformed, false, {}},
        {"37 72", S::Malformed, false, {}},
        {"", S::Malformed, false, {}},
    };
    for (const Case& c : cases) {
        const KeyCodeBlock block = parseKeyCodeBlock(bytesOf(c.block));
        EXPECT_EQ(block.status, c.status) << c.block;
        EXPECT_EQ(block.more, c.more) << c.block;
        EXPECT_EQ(block.codes, c.codes) << c.block;
    }
}

TEST(KeyCodeBlocks, headerBeyond250BytesIsMalformed) {
    // With 250 filler bytes in front the header is not found; with 249 the block parses.
    Bytes block(250, 0x20);
    const Bytes tail = bytesOf("37 72 40 '10' 00");
    block.insert(block.end(), tail.begin(), tail.end());
    EXPECT_EQ(parseKeyCodeBlock(block).status, KeyCodeBlock::Status::Malformed);
    block.erase(block.begin());
    EXPECT_EQ(parseKeyCodeBlock(block).status, KeyCodeBlock::Status::Codes);
}

TEST(KeyCodeBlocks, builtBlocksParseBack) {
    std::vector<std::string> codes;
    // The forty codes run from A0 to D9.
    for (int i = 0; i < 40; ++i)
        codes.push_back({static_cast<char>('A' + i / 10), static_cast<char>('0' + i % 10)});
    for (bool more : {false, true}) {
        const KeyCodeBlock back = parseKeyCodeBlock(keyCodeBlock(codes, more));
        EXPECT_EQ(back.status, KeyCodeBlock::Status::Codes);
        EXPECT_EQ(back.more, more);
        EXPECT_EQ(back.codes, codes);
    }
    EXPECT_EQ(parseKeyCodeBlock(keyCodeBlock({}, false)).status, KeyCodeBlock::Status::Empty);
}

TEST(AutoKeyCodes, runInTensSkippingCodesInUse) {
    AutoKeyCode fresh;
    std::vector<std::string> got;
    for (int i = 0; i < 12; ++i)
        got.push_back(fresh.next({}).value());
    EXPECT_EQ(got, (std::vector<std::string>{"10", "11", "12", "13", "14", "15", "16", "17", "18",
                                             "19", "20", "21"}));
    AutoKeyCode skipping;
    const std::vector<std::string> inUse{"10", "12"};
    EXPECT_EQ(skipping.next(inUse), "11");
    EXPECT_EQ(skipping.next(inUse), "13");
}

TEST(AutoKeyCodes, endWhenTheCharactersRunOut) {
    AutoKeyCode codes;
    int count = 0;
    while (codes.next({}).has_value())
        ++count;
    // The first character runs from '1' up to 0xFF and the second from '0' to '9', which gives 207
    // times 10 codes.
    EXPECT_EQ(count, (0xFF - '0') * 10);
}

} // namespace

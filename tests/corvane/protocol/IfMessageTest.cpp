/*
 * Checks the IF message layer against fixed vectors and against the slow definitions in
 * WireReference. A message is an 18-byte tag, then the payload padded to an even length, then a
 * 16-bit checksum that makes the whole message sum to zero; a CRC-32 can also be appended most
 * significant byte first. Messages are built with buildIfMessage into a kIfBufferSize buffer and
 * then verified with checkIfMessage, ifChecksum or parseIfMessage, so most tests seal first and
 * check after. The fast checksum and CRC work on several bytes per step, so they are compared with
 * their references at every start offset and tail length, where alignment mistakes would show.
 */
#include "corvane/protocol/IfMessage.h"

#include "tests/corvane/protocol/WireReference.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace corvane;

namespace {

// Spaces are dropped first, then each pair of digits is read in base 16. A single digit left at
// the end is ignored because the loop needs i + 1 < size, so "5f 5f 5" gives {0x5f, 0x5f}.
std::vector<std::uint8_t> fromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    std::string digits;
    for (char c : hex)
        if (c != ' ')
            digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// Views the characters of s as bytes without copying, so the string must outlive the span.
ByteSpan asBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

using wireref::referenceChecksum;
using wireref::referenceCrc32;

// `fast` against `reference` over random bytes from every start below `starts` with every
// length up to `shortLengths`, then over each of `longLengths` from an odd start.
template <typename Fast, typename Reference>
void expectSameEverywhere(Fast fast, Reference reference, std::uint32_t seed, std::size_t starts,
                          std::size_t shortLengths,
                          std::initializer_list<std::size_t> longLengths) {
    std::mt19937 rng(seed);
    // Sized so both loops stay inside the data: the short loop reads up to starts - 1 +
    // shortLengths, and the long loop reads from offset 1 up to max(longLengths) + 1. For the
    // checksum call below (16 starts, 40 lengths, longest 21147) that is 56 + 21147 + 1 = 21204
    // bytes.
    std::vector<std::uint8_t> data(std::max<std::size_t>(starts + shortLengths, 1) +
                                   std::max(longLengths) + 1);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(rng());
    // ASSERT stops at the first mismatch, and the streamed start and length name the failing
    // alignment.
    for (std::size_t start = 0; start < starts; ++start)
        for (std::size_t length = 0; length <= shortLengths; ++length)
            ASSERT_EQ(fast(ByteSpan(data.data() + start, length)),
                      reference(ByteSpan(data.data() + start, length)))
                << start << " " << length;
    for (std::size_t length : longLengths)
        ASSERT_EQ(fast(ByteSpan(data.data() + 1, length)),
                  reference(ByteSpan(data.data() + 1, length)))
            << length;
}

// Seals tag and payload into a fresh buffer and trims it to the returned length. A failed build
// (negative length) is recorded as a test failure and yields an empty vector instead of a negative
// resize.
std::vector<std::uint8_t> build(const IfTag& tag, ByteSpan payload) {
    std::vector<std::uint8_t> buffer(kIfBufferSize, 0);
    const int length = buildIfMessage(buffer, tag, payload);
    EXPECT_GT(length, 0);
    buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return buffer;
}

} // namespace

// Every tag is 18 bytes: the shared ten-byte prefix, a seven-character name and a closing bracket,
// which is why payloads start at offset 18 in the tests below.
TEST(IfTag, HasPrefixNameAndBracket) {
    EXPECT_EQ(IfTags::SysReq.text(), "__[I_F]__[SYS_REQ]");
    EXPECT_EQ(IfTags::IfGet.text(), "__[I_F]__[IF__GET]");
    EXPECT_EQ(IfTags::Fail.name(), "___FAIL");
    for (const auto& tag : IfTags::kAll) {
        EXPECT_EQ(tag.text().size(), 18u);
        EXPECT_EQ(tag.text().substr(0, 10), "__[I_F]__[");
        EXPECT_EQ(tag.text().back(), ']');
    }
}

// Twenty bytes are the 18-byte tag and the two checksum bytes. The overload taking raw source
// bytes and the one taking a tag must give identical output.
TEST(BuildIfMessage, SysReqWithoutPayloadIsTheKnownTwentyBytes) {
    std::vector<std::uint8_t> buffer(kIfBufferSize, 0);
    const int length = buildIfMessage(buffer, asBytes("__[I_F]__[SYS_REQ]"));
    ASSERT_EQ(length, 20);
    buffer.resize(20);
    EXPECT_EQ(buffer, fromHex("5f 5f 5b 49 5f 46 5d 5f 5f 5b 53 59 53 5f 52 45 51 5d de fa"));
    EXPECT_EQ(build(IfTags::SysReq, {}), buffer);
    EXPECT_TRUE(checkIfMessage(buffer, IfTags::SysReq));
}

// Total length is 18 for the tag, the payload rounded up to an even count, and 2 for the checksum.
// So 29 becomes 18 + 30 + 2 = 50, while 4074 is already even and gives 18 + 4074 + 2 = 4094. Each
// sealed message must then sum to zero.
TEST(BuildIfMessage, LengthsFollowThePadRule) {
    struct Case {
        std::size_t payload;
        std::size_t total;
    };
    for (const Case& c : {Case{0, 20}, Case{1, 22}, Case{2, 22}, Case{29, 50}, Case{54, 74},
                          Case{603, 624}, Case{4074, 4094}}) {
        SCOPED_TRACE(c.payload);
        std::vector<std::uint8_t> payload(c.payload, 0xA5);
        const auto message = build(IfTags::IfSet, payload);
        EXPECT_EQ(message.size(), c.total);
        EXPECT_EQ(ifMessageLength(c.payload), c.total);
        EXPECT_EQ(ifChecksum(message), 0);
    }
}

// The buffer starts as 0xEE so that an unwritten pad byte would show. With 603 payload bytes at
// 18..620, the pad lands at 621, and the checksum over the first 622 bytes is stored high byte
// first at 622 and 623.
TEST(BuildIfMessage, RecordPayloadGetsOnePadByteAndChecksumAtTheEnd) {
    std::vector<std::uint8_t> payload(603);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(i * 7 + 1);
    std::vector<std::uint8_t> buffer(kIfBufferSize, 0xEE);
    ASSERT_EQ(buildIfMessage(buffer, IfTags::IfSet, payload), 624);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), buffer.begin() + 18));
    EXPECT_EQ(buffer[621], 0); // the pad byte, even though the buffer was not cleared
    const std::uint16_t sum = referenceChecksum(ByteSpan(buffer.data(), 622));
    EXPECT_EQ(buffer[622], sum >> 8);
    EXPECT_EQ(buffer[623], sum & 0xFF);
    EXPECT_TRUE(checkIfMessage(ByteSpan(buffer.data(), 624), IfTags::IfSet));
}

// Flips each bit of a short message and of a record-sized one in turn. Every flip must leave a
// nonzero sum, so no single-bit error passes as intact.
TEST(BuildIfMessage, EverySingleBitFlipIsDetected) {
    std::vector<std::uint8_t> record(603);
    std::mt19937 rng(7);
    for (auto& b : record)
        b = static_cast<std::uint8_t>(rng());
    for (const auto& original : {build(IfTags::SysReq, {}), build(IfTags::IfCur, record)}) {
        for (std::size_t bit = 0; bit < original.size() * 8; ++bit) {
            auto damaged = original;
            damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            ASSERT_NE(ifChecksum(damaged), 0) << "bit " << bit;
        }
    }
}

// The output must hold the source plus three bytes. With 118 source bytes, the 121-byte span works
// and returns 120, while a 120-byte span returns -1. The 0x77 guard bytes behind that span must
// stay unchanged.
TEST(BuildIfMessage, SourceThatDoesNotFitIsAFailureNotAnOverflow) {
    const std::vector<std::uint8_t> payload(100, 1);
    // Exactly source + 3 is the smallest output allowed.
    std::vector<std::uint8_t> exact(18 + 100 + 3, 0);
    EXPECT_EQ(buildIfMessage(exact, IfTags::IfSet, payload), 120);

    std::vector<std::uint8_t> guarded(18 + 100 + 2 + 8, 0x77);
    const MutableByteSpan tooSmall(guarded.data(), 18 + 100 + 2);
    EXPECT_EQ(buildIfMessage(tooSmall, IfTags::IfSet, payload), -1);
    for (std::size_t i = tooSmall.size(); i < guarded.size(); ++i)
        EXPECT_EQ(guarded[i], 0x77);

    // A ten-byte output cannot hold even the 18-byte source, and an empty span fails the same way.
    std::vector<std::uint8_t> tiny(10);
    EXPECT_EQ(buildIfMessage(tiny, asBytes("__[I_F]__[SYS_REQ]")), -1);
    EXPECT_EQ(buildIfMessage(MutableByteSpan{}, IfTags::SysReq, {}), -1);
}

// Each case changes one thing from the intact IF__CUR message: the expected tag, one bit, or the
// length.
TEST(CheckIfMessage, RejectsWhatIsNotTheExpectedIntactMessage) {
    const auto good = build(IfTags::IfCur, std::vector<std::uint8_t>(603, 3));
    auto damaged = good;
    damaged[300] ^= 0x10;
    const auto shortFrame = std::vector<std::uint8_t>(good.begin(), good.begin() + 10);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        IfTag expected;
        bool ok;
    };
    const Case cases[] = {
        {"intact", good, IfTags::IfCur, true},
        {"tag differs only in its name", good, IfTags::IfSet, false},
        {"damaged payload", damaged, IfTags::IfCur, false},
        {"empty datagram", {}, IfTags::IfCur, false},
        {"shorter than a tag", shortFrame, IfTags::IfCur, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkIfMessage(c.bytes, c.expected), c.ok);
    }
    EXPECT_TRUE(ifChecksumOk(good)); // the name mismatch is the tag's fault, not the checksum's
}

// An empty range sums to 0xFFFF, not 0, so ifChecksumOk rejects it, and parsing nothing gives no
// bytes.
TEST(IfChecksum, EmptyRangeSumsToAllOnes) {
    EXPECT_EQ(ifChecksum({}), 0xFFFF);
    EXPECT_FALSE(ifChecksumOk({}));
    EXPECT_TRUE(parseIfMessage({}).bytes.empty());
}

// Lengths 0 to 64 cover every tail remainder of the word-wise loop, and the larger lengths include
// odd ones whose last byte has no partner.
TEST(IfChecksum, MatchesTheWordByWordDefinitionOnEveryLength) {
    std::mt19937 rng(11);
    std::vector<std::uint8_t> data(4096);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(rng());
    for (std::size_t length = 0; length <= 64; ++length)
        ASSERT_EQ(ifChecksum(ByteSpan(data.data(), length)),
                  referenceChecksum(ByteSpan(data.data(), length)))
            << length;
    for (std::size_t length : {255u, 1021u, 4095u, 4096u})
        ASSERT_EQ(ifChecksum(ByteSpan(data.data(), length)),
                  referenceChecksum(ByteSpan(data.data(), length)));
    // Carries that need both folds.
    const std::vector<std::uint8_t> ones(4096, 0xFF);
    EXPECT_EQ(ifChecksum(ones), referenceChecksum(ones));
}

TEST(IfChecksum, MatchesTheDefinitionAtEveryStartAndAcrossAFullBlock) {
    // Eight bytes are summed at a time: every start within a word and every tail length, and
    // a whole FW_DATA message, unpadded and padded.
    expectSameEverywhere(ifChecksum, referenceChecksum, 12, 16, 40,
                         {18u + 8u + 21120u, 18u + 8u + 21121u});
    // 21146 is the padded FW_DATA size from the call above; zeros of any length still give 0xFFFF.
    const std::vector<std::uint8_t> zeros(21146, 0);
    EXPECT_EQ(ifChecksum(zeros), 0xFFFF);
}

// The body is everything after the tag and before the checksum, pad included, so three payload
// bytes give a four-byte body ending in 0.
TEST(ParseIfMessage, ExposesTagAndBody) {
    const std::vector<std::uint8_t> payload{1, 2, 3};
    const auto message = build(IfTags::RegRsp, payload);
    const IfMessage parsed = parseIfMessage(message);
    EXPECT_EQ(parsed.tagText(), IfTags::RegRsp.text());
    ASSERT_EQ(parsed.body().size(), 4u); // three bytes and the pad
    EXPECT_EQ(parsed.body()[2], 3);
    EXPECT_EQ(parsed.body()[3], 0);
}

// ifCrc32 of the nine ASCII digits is 0x89A1897F. appendCrc32 copies the source and writes that
// value high byte first, so it needs 9 + 4 = 13 bytes, and 12 bytes return -1.
TEST(Crc32, CheckValueAndTrailer) {
    EXPECT_EQ(ifCrc32(asBytes("123456789")), 0x89A1897Fu);
    EXPECT_EQ(ifCrc32({}), 0u);

    std::vector<std::uint8_t> out(13, 0);
    ASSERT_EQ(appendCrc32(out, asBytes("123456789")), 13);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 9), "123456789");
    EXPECT_EQ(out[9], 0x89);
    EXPECT_EQ(out[10], 0xA1);
    EXPECT_EQ(out[11], 0x89);
    EXPECT_EQ(out[12], 0x7F);

    std::vector<std::uint8_t> small(12, 0);
    EXPECT_EQ(appendCrc32(small, asBytes("123456789")), -1);
}

TEST(Crc32, MatchesTheBitwiseDefinitionAtEveryStartAndLength) {
    // Sixteen bytes are folded per step: every start within a step, every tail length, and
    // lengths around the step and the firmware block sizes.
    expectSameEverywhere(ifCrc32, referenceCrc32, 4, 16, 80,
                         {15840u, 15841u, 21119u, 21120u, 21121u, 2u * 21120u + 63u});
    // With no initial value and no final exclusive-or, zeros leave the CRC at 0, and a CRC
    // appended most significant first brings the CRC of the whole to 0.
    EXPECT_EQ(ifCrc32(std::vector<std::uint8_t>(4099, 0)), 0u);
    const std::vector<std::uint8_t> source(1000, 0xA5);
    std::vector<std::uint8_t> trailed(source.size() + 4);
    ASSERT_EQ(appendCrc32(trailed, source), 1004);
    EXPECT_EQ(ifCrc32(trailed), 0u);
}

// Spot lengths around the 4- and 8-byte boundaries plus long runs, all from offset 0; the test
// above covers the other starts.
TEST(Crc32, FastPathMatchesBitwiseDefinition) {
    std::mt19937 rng(3);
    std::vector<std::uint8_t> data(5000);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(rng());
    for (std::size_t length : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 63u, 1024u, 4099u, 5000u})
        ASSERT_EQ(ifCrc32(ByteSpan(data.data(), length)),
                  referenceCrc32(ByteSpan(data.data(), length)))
            << length;
}

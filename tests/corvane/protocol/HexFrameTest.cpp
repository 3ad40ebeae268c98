// The serial framing codec against known byte vectors.
#include "corvane/protocol/HexFrame.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace corvane;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> sealed(const IfTag& tag) {
    std::array<std::uint8_t, kIfBufferSize> out{};
    const int length = buildIfMessage(out, tag, {});
    return {out.begin(), out.begin() + (length > 0 ? length : 0)};
}

} // namespace

TEST(SerialFraming, ControlCommandAndAnswer) {
    const auto attention = controlCommand(kAttentionCode);
    EXPECT_EQ(std::vector<std::uint8_t>(attention.begin(), attention.end()),
              (std::vector<std::uint8_t>{0x1F, 0x57, 0x43, 0x7F, 0x1D, 0x1F, 0x03}));

    struct Case {
        std::vector<std::uint8_t> answer;
        bool accepted;
    };
    const Case cases[] = {
        {{0x1F, 0x57, 0x4D, 0x7F}, true},  {{0x1F, 0x57, 0x4D, 0x7F, 0x1D, 0x1F, 0x03}, true},
        {{0x1F, 0x57, 0x4D, 0x7E}, false}, {{0x1F, 0x57, 0x43, 0x7F}, false},
        {{0x1F, 0x57, 0x4D}, false},       {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isControlAnswer(c.answer, kAttentionCode), c.accepted) << c.answer.size();
}

TEST(SerialFraming, IfGetFrameIsFortyFourBytesOfLowercaseHex) {
    const auto message = sealed(IfTags::IfGet);
    ASSERT_EQ(message.size(), 20u);
    std::array<std::uint8_t, 64> out{};
    ASSERT_EQ(encodeHexFrame(message, out), 44u);
    EXPECT_EQ(out[0], 0x1F);
    EXPECT_EQ(out[1], 0x57);
    EXPECT_EQ(out[2], 0x43);
    EXPECT_EQ(out[43], 0x03);
    // "__[I_F]__[IF__GET]" is 5f 5f 5b 49 ...
    EXPECT_EQ(std::string(out.begin() + 3, out.begin() + 11), "5f5f5b49");
    for (std::size_t i = 3; i < 43; ++i)
        EXPECT_TRUE((out[i] >= '0' && out[i] <= '9') || (out[i] >= 'a' && out[i] <= 'f'));

    // A frame that does not fit is refused rather than cut.
    std::array<std::uint8_t, 43> small{};
    EXPECT_EQ(encodeHexFrame(message, small), 0u);
}

TEST(SerialFraming, HexReplyDecoding) {
    struct Case {
        std::string reply;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"\x1f\x57\x4d"
         "0aff10\x03",
         {0x0A, 0xFF, 0x10}}, // 3 + 2k + 1 bytes: the end byte is never decoded
        {"\x1f\x57\x4d"
         "0aff1",
         {0x0A, 0xFF}},       // an odd digit left over is dropped
        {"\x1f\x57\x4d", {}}, // markers only
        {"\x1f\x57", {}},     // shorter than the markers
        {"\x1f\x57\x4d"
         "AB",
         {0x8B}}, // uppercase: (65 - 87) * 16 + (66 - 87), modulo 256
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 16> out{};
        const std::size_t n = decodeHexReply(bytesOf(c.reply), out);
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + n), c.expected) << c.reply;
    }
    // Never writes past the output.
    const auto longReply = bytesOf("\x1f\x57\x4d" + std::string(100, 'a'));
    std::array<std::uint8_t, 8> out{};
    EXPECT_EQ(decodeHexReply(longReply, out), 8u);
}

TEST(SerialFraming, KnownFramesAndTheirReplies) {
    struct Case {
        std::vector<std::uint8_t> message;
        std::string frame; // as sent: markers, digits, end byte
    };
    const Case cases[] = {
        {{}, "\x1f\x57\x43\x03"},
        {{0x00},
         "\x1f\x57\x43"
         "00\x03"},
        {{0x00, 0x0F, 0xF0, 0xFF, 0x5A, 0xA5},
         "\x1f\x57\x43"
         "000ff0ff5aa5\x03"},
        {{0x1F, 0x57, 0x43, 0x03},
         "\x1f\x57\x43"
         "1f574303\x03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const std::vector<std::uint8_t> frame = hexFrame(c.message);
        EXPECT_EQ(frame, bytesOf(c.frame));
        // The module answers with the same layout behind its own markers; the end byte is
        // dropped on the way back.
        std::array<std::uint8_t, 16> decoded{};
        const std::size_t n = decodeHexReply(frame, decoded);
        EXPECT_EQ(std::vector<std::uint8_t>(decoded.begin(), decoded.begin() + n), c.message);
    }
}

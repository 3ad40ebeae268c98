/*
 * Checks the helpers that decode the printer's identification replies into a model class, a
 * numeric version and an MSR mode byte, along with the version thresholds and name helpers built
 * on top of them. Each table case feeds raw bytes to one helper and streams the input on failure,
 * so a failing row names its reply. The rows sit at the edges: where the "_" may start, how a zero
 * byte ends a reply, and which version opens each family or feature.
 */
#include "halvery/commands/PrinterContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace halvery;

namespace {

// Copies every byte, embedded zero bytes included, because the tables build replies with explicit
// lengths to keep the terminating zero.
Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

} // namespace

TEST(ModelClassFromReply, RecognisesEveryClassAndNothingElse) {
    struct Case {
        std::string reply;
        ModelClass expected;
    };
    // A variant name counts only when the zero byte follows it directly. "_TQX-K500VVX" and
    // "_TQX-K500\0VV" both fall back to plain K500.
    const std::vector<Case> cases = {
        {std::string("_TQX-K500VV\0", 12), ModelClass::K500VV},
        {std::string("_TQX-K500Z\0", 11), ModelClass::K500Z},
        {std::string("_TQX-K500\0", 10), ModelClass::K500},
        {std::string("_TQX-K600\0", 10), ModelClass::K600},
        {std::string("_TQX-K700\0", 10), ModelClass::K700},
        {std::string("_HB 880\0", 8), ModelClass::HB880},
        {std::string("_HBx88\0", 7), ModelClass::HB880}, // position 3 may be anything
        {std::string("_TQX-M500\0", 10), ModelClass::Unrecognised},
        {std::string("_TQX-K800\0", 10), ModelClass::Unrecognised},
        {std::string("_HB 870\0", 8), ModelClass::Unrecognised},
        {"TQX-K500", ModelClass::Unrecognised}, // no "_"
        {"", ModelClass::Unrecognised},
        // The variants need "_" first: later, the lengths no longer fit.
        {std::string("xx_TQX-K500VV\0", 14), ModelClass::K500},
        {std::string("xx_TQX-K600\0", 12), ModelClass::K600},
        // "_" at position 15 still counts, at 16 it is too late.
        {std::string(15, 'a') + "_TQX-K700", ModelClass::K700},
        {std::string(16, 'a') + "_TQX-K700", ModelClass::Unrecognised},
        // A zero byte before the "_" ends the reply.
        {std::string("a\0_TQX-K500", 11), ModelClass::Unrecognised},
        // Bytes after the zero do not make a variant.
        {std::string("_TQX-K500\0VV", 12), ModelClass::K500},
        {std::string("_TQX-K500VVX\0", 13), ModelClass::K500},
        {"_TQX-", ModelClass::Unrecognised},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modelClassFromReply(bytesOf(c.reply)), c.expected) << c.reply;
}

TEST(VersionFromReply, PlacesEachSchemeInItsRange) {
    struct Case {
        std::string reply;
        ModelClass modelClass;
        std::uint32_t expected;
    };
    // The expected values fit this reading. The digits after the scheme letter are read across the
    // dot as one number, multiplied by 10 and added to a base. For example, "_V02.17" on K700
    // gives 217 × 10 = 2170 on 100000, which is 102170. "_V1\0.00" stops at the zero byte, leaving
    // 1 × 10 on the base. A bare "_" gives only the base: 20000 for K500 and 100000 for K700.
    const std::vector<Case> cases = {
        {std::string("_VER V1.04\0", 11), ModelClass::K500, 1040},
        {"_VER XTMS V1.06", ModelClass::K500, 11061},
        {"_VER XABC V1.06", ModelClass::HB880, 11060},
        {"_V01.00", ModelClass::K600, 101000},
        {"_V02.17", ModelClass::K700, 102170},
        {"_V01.00", ModelClass::K500VV, 101000},
        {"_B01.02", ModelClass::K500, 21021},
        {"_A01.02", ModelClass::HB880, 21020},
        // Digits stop at the first non-digit; none at all count as 0.
        {"_V0x.00", ModelClass::K600, 100000},
        {"_Vab.cd", ModelClass::K500, 20000},
        {"_VER V", ModelClass::K500, 0},
        {"_", ModelClass::K500, 20000},
        {"_", ModelClass::K700, 100000},
        // The "_VER V" form only applies to K500 and HB880.
        {"_VER V1.04", ModelClass::K600, 100000},
        // A zero byte ends the digits.
        {std::string("_V1\0.00", 7), ModelClass::K600, 100010},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionFromReply(bytesOf(c.reply), c.modelClass), c.expected)
            << c.reply << " " << modelClassName(c.modelClass);
}

TEST(MsrModeFromReply, AcceptsOnlyTheFourByteAnswer) {
    // Only the third byte is returned. Changing any other byte, or dropping the last one, gives no
    // value.
    EXPECT_EQ(msrModeFromReply(Bytes{0x37, 0x80, 0x39, 0x00}), std::optional<std::uint8_t>(0x39));
    EXPECT_EQ(msrModeFromReply(Bytes{0x37, 0x80, 0x60, 0x00}), std::optional<std::uint8_t>(0x60));
    EXPECT_FALSE(msrModeFromReply(Bytes{0x37, 0x81, 0x39, 0x00}));
    EXPECT_FALSE(msrModeFromReply(Bytes{0x36, 0x80, 0x39, 0x00}));
    EXPECT_FALSE(msrModeFromReply(Bytes{0x37, 0x80, 0x39, 0x01}));
    EXPECT_FALSE(msrModeFromReply(Bytes{0x37, 0x80, 0x39}));
    EXPECT_FALSE(msrModeFromReply(Bytes{}));
}

TEST(VersionThresholds, FamiliesAndFeaturesChangeAtTheirLimits) {
    struct Case {
        std::uint32_t version;
        bool shortFamily, extended, sentinel, barcode;
    };
    // Each pair of rows straddles a limit. The barcode switch starts at 1040, the short family
    // spans 21000 to 100999, sentinel support starts at 21021, and the extended set starts at
    // 101000, where the short family ends.
    const Case cases[] = {
        {0, false, false, false, false},   {1039, false, false, false, false},
        {1040, false, false, false, true}, {20999, false, false, false, true},
        {21000, true, false, false, true}, {21020, true, false, false, true},
        {21021, true, false, true, true},  {100999, true, false, true, true},
        {101000, false, true, true, true}, {4000000000u, false, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isShortFamily(c.version), c.shortFamily) << c.version;
        EXPECT_EQ(isStandardFamily(c.version), !c.shortFamily) << c.version;
        EXPECT_EQ(isExtended(c.version), c.extended) << c.version;
        EXPECT_EQ(isSentinelCapable(c.version), c.sentinel) << c.version;
        EXPECT_EQ(hasBarcodeSwitch(c.version), c.barcode) << c.version;
    }
}

TEST(ModelClassNames, RoundTripAndGiveTheImageWidth) {
    // All six classes round-trip through their names. Only K600 and K700 allow 576-dot images; the
    // rest allow 384.
    for (ModelClass c : {ModelClass::K500, ModelClass::K500Z, ModelClass::K500VV, ModelClass::K600,
                         ModelClass::K700, ModelClass::HB880}) {
        EXPECT_EQ(modelClassFromName(modelClassName(c)), c);
        const bool wide = c == ModelClass::K600 || c == ModelClass::K700;
        EXPECT_EQ(maxImageWidth(c), wide ? 576 : 384);
    }
    // Lookup ignores case but rejects extra characters and the empty name.
    EXPECT_EQ(modelClassFromName("k500vv"), ModelClass::K500VV);
    EXPECT_FALSE(modelClassFromName("K5000"));
    EXPECT_FALSE(modelClassFromName(""));
}

// The memory switch dialog's rules without a window: lists, the density table, font and black
// mark rules, sentinel code entry, and the language choice by locale.
#include "halvery/dialogs/SwitchDialogModel.h"

#include "halvery/dialogs/Language.h"
#include "halvery/dialogs/StringTable.h"

#include <gtest/gtest.h>

using namespace halvery;
using namespace halvery::ui;

namespace {

// Builds the facts each rule reads from model class, version and MSR mode. The default mode 0x39
// is the same byte as the '9' the MSR test passes explicitly.
PrinterFacts facts(ModelClass modelClass, std::uint32_t version, std::uint8_t msrMode = 0x39) {
    PrinterFacts f;
    f.modelClass = modelClass;
    f.version = version;
    f.msrMode = msrMode;
    return f;
}

} // namespace

// Entries are not in code order. percent is indexed by code, and entry 0 ends in 150%, the value
// for code 3. Each of the eight codes must survive the round trip through its entry, and code 8
// has no entry, so it gives -1.
TEST(SwitchDialogRules, densityCodesMapOntoTheirEntriesAndBack) {
    const QStringList entries = densityEntries();
    ASSERT_EQ(entries.size(), 8);
    // Code 0 is 130%, 3 is 150%, 7 is 80%.
    const int percent[8] = {130, 120, 110, 150, 100, 140, 90, 80};
    for (int code = 0; code < 8; ++code) {
        const int entry = densityEntryForValue(code);
        EXPECT_TRUE(entries[entry].endsWith(QStringLiteral(" %1%").arg(percent[code]))) << code;
        EXPECT_EQ(densityValueForEntry(entry), code);
    }
    EXPECT_EQ(densityEntryForValue(8), -1);
    EXPECT_EQ(entries[0], QStringLiteral("print density 150%"));
}

// At version 101050 the first speed depends on the class: K700 80, K500Z 90, K600 100 mm/s. A K600
// at version 1040 falls back to 80mm/s.
TEST(SwitchDialogRules, speedListDependsOnClassForExtendedPrinters) {
    EXPECT_EQ(speedEntries(facts(ModelClass::K700, 101050)),
              (QStringList{QStringLiteral("80mm/s"), QStringLiteral("50mm/s")}));
    EXPECT_EQ(speedEntries(facts(ModelClass::K500Z, 101050)).front(), QStringLiteral("90mm/s"));
    EXPECT_EQ(speedEntries(facts(ModelClass::K600, 101050)).front(), QStringLiteral("100mm/s"));
    EXPECT_EQ(speedEntries(facts(ModelClass::K600, 1040)).front(), QStringLiteral("80mm/s"));
}

// Version 1040 gives 32 entries that end in two identical Reserved slots. HB880 at 21021 puts
// Vietnamese in slot 30 instead. K600 at 101050 grows the list to 37, with KHMER at 31 and
// Reserved at 35.
TEST(SwitchDialogRules, codePageListByVersion) {
    const QStringList old = codePageEntries(facts(ModelClass::K500, 1040));
    ASSERT_EQ(old.size(), 32);
    EXPECT_EQ(old[30], QStringLiteral("Reserved"));
    EXPECT_EQ(old[31], old[30]);
    const QStringList shortFamily = codePageEntries(facts(ModelClass::HB880, 21021));
    EXPECT_EQ(shortFamily[30], QStringLiteral("WPC1258 - Vietnamese"));
    const QStringList extended = codePageEntries(facts(ModelClass::K600, 101050));
    ASSERT_EQ(extended.size(), 37);
    EXPECT_EQ(extended[31], QStringLiteral("KHMER"));
    EXPECT_EQ(extended[35], QStringLiteral("Reserved"));
    EXPECT_EQ(extended[36], QStringLiteral("WPC1250 - Latin 2"));
}

// With mode '9', version 11061 gives 8 entries and 1040 gives 9, the longer list repeating entry 3
// at 5. Version 11060 gives one disabled entry but keeps advance enabled. Mode '`' gives the IC
// card entry with advance disabled.
TEST(SwitchDialogRules, msrTriggerListByModeAndVersion) {
    const auto high = msrTriggerList(facts(ModelClass::K500, 11061, '9'));
    ASSERT_EQ(high.entries.size(), 8);
    EXPECT_EQ(high.entries[0], QStringLiteral("Track 1/2/3 read mode command"));
    const auto low = msrTriggerList(facts(ModelClass::K500, 1040, '9'));
    ASSERT_EQ(low.entries.size(), 9);
    EXPECT_EQ(low.entries[5], low.entries[3]);
    const auto encrypted = msrTriggerList(facts(ModelClass::K500, 11060, '9'));
    EXPECT_FALSE(encrypted.enabled);
    EXPECT_EQ(encrypted.entries, QStringList{QStringLiteral("Only Encription MSR")});
    EXPECT_TRUE(encrypted.advanceEnabled);
    const auto ic = msrTriggerList(facts(ModelClass::K600, 101050, '`'));
    EXPECT_EQ(ic.entries, QStringList{QStringLiteral("IC card mode")});
    EXPECT_FALSE(ic.advanceEnabled);
}

// On a standard printer, value and radio are off by one: value 0 shows as radio 1, and radio 2
// stores value 1. On an extended printer they are equal. Value 3 has no radio on a standard
// printer, so it gives -1.
TEST(SwitchDialogRules, fontRadiosShiftForStandardPrinters) {
    const auto standard = facts(ModelClass::K500, 21021);
    EXPECT_EQ(fontRadioForValue(standard, 0), 1);
    EXPECT_EQ(fontValueForRadio(standard, 2), 1);
    const auto extended = facts(ModelClass::K600, 101050);
    EXPECT_EQ(fontRadioForValue(extended, 2), 2);
    EXPECT_EQ(fontValueForRadio(extended, 0), 0);
    EXPECT_EQ(fontRadioForValue(standard, 3), -1);
}

// Only the pairs '0','1' and '1','0' have radios, and radio -1 writes '0','0'. The serial lookups
// still pick an entry for unlisted values, such as 1200 baud, 9 data bits and parity 5.
TEST(SwitchDialogRules, blackMarkPairsAndSerialSelections) {
    EXPECT_EQ(blackMarkRadio(blackMarkPair('0', '1')), 0);
    EXPECT_EQ(blackMarkRadio(blackMarkPair('1', '0')), 1);
    EXPECT_EQ(blackMarkRadio(blackMarkPair('1', '1')), -1);
    EXPECT_EQ(blackMarkForRadio(-1), blackMarkPair('0', '0'));
    EXPECT_EQ(serialBaudEntries()[serialBaudEntry(1200)], QStringLiteral("19200"));
    EXPECT_EQ(serialBaudEntries()[serialBaudEntry(57600)], QStringLiteral("57600"));
    EXPECT_EQ(serialDataBitsEntry(7), 0);
    EXPECT_EQ(serialDataBitsEntry(9), 1);
    EXPECT_EQ(serialParityEntry(5), 2);
}

// Spaces around and between pairs are ignored and lower case is accepted. An odd trailing digit
// gives an empty string, and a non-hex character gives nullopt.
TEST(SwitchDialogRules, hexCodesParsePairsAndRefuseOtherCharacters) {
    EXPECT_EQ(parseHexCode(QStringLiteral(" 0A1F 4C ")), std::string("\x0A\x1F\x4C"));
    EXPECT_EQ(parseHexCode(QStringLiteral("0A 1")), std::string());
    EXPECT_EQ(parseHexCode(QStringLiteral("0G")), std::nullopt);
    EXPECT_EQ(parseHexCode(QStringLiteral("ff")), std::string("\xFF"));
}

// An empty message means the entry is accepted. In Ascii an empty end field passes, but an empty
// or eleven-character start field fails on length. In Hex, '0A 1' is a length error while '0G' is
// a format error.
TEST(SwitchDialogRules, sentinelChecksGiveTheirMessages) {
    struct Case {
        EntryMode mode;
        std::array<QString, 3> start;
        std::array<QString, 3> end;
        QString message; // empty: accepted
    };
    const QString length = QStringLiteral("Sentinel length is over 10 ( length range : 1~10 )");
    const Case cases[] = {
        {EntryMode::Ascii, {"%", ";", ";"}, {"?", "", "?"}, {}},
        {EntryMode::Ascii, {"", ";", ";"}, {"?", "?", "?"}, length},
        {EntryMode::Ascii, {"ABCDEFGHIJK", ";", ";"}, {"?", "?", "?"}, length},
        {EntryMode::Ascii,
         {"\u00e9", ";", ";"},
         {"?", "?", "?"},
         QStringLiteral("Sentinel is invalid value (0x20~0x7F)")},
        {EntryMode::Hex, {"0A 1F", "25", "3B"}, {"", "3F", ""}, {}},
        {EntryMode::Hex, {"0A 1", "25", "3B"}, {"", "", ""}, length},
        {EntryMode::Hex,
         {"25", "25", "25"},
         {"0G", "", ""},
         QStringLiteral("Invalid HEXA Format!!")},
    };
    for (const Case& c : cases) {
        SentinelCodes codes;
        const auto message = checkSentinelCodes(c.mode, c.start, c.end, codes);
        if (c.message.isEmpty())
            EXPECT_FALSE(message.has_value()) << c.start[0].toStdString();
        else
            EXPECT_EQ(message.value_or(QString()), c.message) << c.start[0].toStdString();
    }
    // On success the parsed bytes fill codes: '0A 1F' becomes two bytes, and '3F' becomes '?'.
    SentinelCodes codes;
    ASSERT_FALSE(checkSentinelCodes(EntryMode::Hex, {"0A 1F", "25", "3B"}, {"", "3F", ""}, codes));
    EXPECT_EQ(codes.start[0], std::string("\x0A\x1F"));
    EXPECT_EQ(codes.end[1], std::string("?"));
}

// Chinese is split by region: CN and SG pick the simplified pack, while TW, HK and MO pick the
// traditional one. Other languages match whatever the region, and English or Dutch give an empty
// pack name.
TEST(LanguageChoice, systemLocalesPickTheirPack) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "SimplifiedChinese"},
        {"zh_SG", "SimplifiedChinese"},
        {"zh_TW", "TraditionalChinese"},
        {"zh_HK", "TraditionalChinese"},
        {"zh_MO", "TraditionalChinese"},
        {"de_AT", "German"},
        {"es_MX", "Spanish"},
        {"fr_CA", "French"},
        {"hu_HU", "Hungarian"},
        {"it_IT", "Italian"},
        {"ja_JP", "Japanese"},
        {"ko_KR", "Korean"},
        {"pl_PL", "Polish"},
        {"ru_RU", "Russian"},
        {"en_US", ""},
        {"nl_NL", ""},
    };
    for (const auto& [locale, pack] : cases)
        EXPECT_EQ(languagePackForLocale(QLocale(QString::fromLatin1(locale))),
                  QString::fromLatin1(pack))
            << locale;
}

// Every listed id lies in 101 to 239. So 240 is past the table, and 105 is a gap inside it.
TEST(StringTable, holdsTheNamedTextsAndNothingElse) {
    EXPECT_EQ(loadString(Str::Caption), QStringLiteral("Halvery for PC V2.2.3"));
    EXPECT_EQ(loadString(137), QStringLiteral("WPC1258 - Vietnamese"));
    EXPECT_EQ(loadString(226), QStringLiteral("Failed to read MSW7 data!"));
    EXPECT_TRUE(loadString(105).isEmpty());
    EXPECT_TRUE(loadString(240).isEmpty());
    for (int id : stringIds()) {
        EXPECT_GE(id, 101);
        EXPECT_LE(id, 239);
    }
}

// Corvane's one text table: its texts are the program's own, lupdate offers every one of them
// to translators, and where the protocol layer still words a refusal itself, the command line
// says what the window says.
#include "corvane/texts/Texts.h"

#include "corvane/protocol/ConfigFields.h"
#include "tests/support/ExtractedTexts.h"

#include <gtest/gtest.h>

using namespace corvane;

// Each case pairs a text id with its exact source string. sourceText must return that string byte
// for byte, and text must return the same string decoded from UTF-8, so the non-ASCII entry checks
// the decoding as well.
TEST(CorvaneTexts, textsAreTheProgramsOwn) {
    const std::pair<Text, const char*> cases[] = {
        {Text::NotConnected, "Is not connected with the printer."},
        {Text::WrongPassword, "Incorrect User password. \nPlease insert user password !"},
        {Text::SaveFileTitle, "파일을 저장하세요"},
        {Text::FirmwareCrcError, "CRC Error!! Failed a firmware download. \nReset the printer."},
        {Text::SettingsWepKey, "WEP Key is incorrect! WEP Key must be entered as 5, 13 characters "
                               "or 10, 26 hexadecimal number."},
        {Text::SettingsPskKey, "Incorrect PSK Key. \nPlease insert PSK Key"},
        {Text::SettingsUserPassword, "Incorrect User password. \nPlease insert user password !"},
        {Text::SettingsCommunity, "Incorrect Community name. \nPlease insert Community name"},
        {Text::SettingsAdhocChannel, "Incorrect Adhoc Number. \nPlease insert Adhoc Number"},
        {Text::ClosesCorvane, "Closes Corvane?"},
        {Text::AgingChartButton, "Chart…"},
        {Text::MenuWlanTest, "WLAN Test"},
    };
    for (const auto& [id, source] : cases) {
        EXPECT_STREQ(sourceText(id), source);
        // No language is loaded: the window shows the source text.
        EXPECT_EQ(text(id), QString::fromUtf8(source));
    }
    // summaryRowName takes a row index. Rows 0, 16 and 26 are spot checks. The index
    // kSummaryRowCount, one past the last row, must give an empty string rather than a row name.
    EXPECT_STREQ(summaryRowName(0), "Printer Name");
    EXPECT_STREQ(summaryRowName(16), "IP Assignment method");
    EXPECT_STREQ(summaryRowName(26), "Auth Password/Certification Key(EAP-TLS)");
    EXPECT_STREQ(summaryRowName(kSummaryRowCount), "");
}

// settingsFaultText maps a SettingsFault value to the Text id of its notice. Each of the three
// faults checked here must land on its own id, not on a shared one.
TEST(CorvaneTexts, eachSettingsFaultHasItsOwnNotice) {
    EXPECT_EQ(settingsFaultText(SettingsFault::wepKey), Text::SettingsWepKey);
    EXPECT_EQ(settingsFaultText(SettingsFault::adhocChannel), Text::SettingsAdhocChannel);
    EXPECT_EQ(settingsFaultText(SettingsFault::ssid), Text::SettingsSsid);
}

TEST(CorvaneTexts, lupdateFindsEveryText) {
    // The result is read as optional: an empty result means lupdate could not run, and the test
    // stops. Otherwise it is looked up by (context, source text) pairs.
    const auto extracted = testsupport::extractTexts({QStringLiteral("corvane")});
    ASSERT_TRUE(extracted) << "lupdate did not run";
    // A source counts as found only when exactly one extracted entry has the context Corvane and
    // that source text, so every text must be marked for translation in that context.
    const auto found = [&](const char* source) {
        return extracted->count({QStringLiteral("Corvane"), QString::fromUtf8(source)}) == 1;
    };
    // Walks every id from 0 up to Text::Count, so a text added before Count is checked without
    // touching this test. The failure message names the index and the text lupdate missed.
    for (int i = 0; i < static_cast<int>(Text::Count); ++i)
        EXPECT_TRUE(found(sourceText(static_cast<Text>(i))))
            << "text " << i << " \"" << sourceText(static_cast<Text>(i)) << "\"";
    // The summary row names come through summaryRowName rather than a Text id, so they are checked
    // on their own, row by row.
    for (std::size_t row = 0; row < kSummaryRowCount; ++row)
        EXPECT_TRUE(found(summaryRowName(row))) << "row " << row;
}

// setField words its refusals for the command line; the pages show the table's notice.
TEST(CorvaneTexts, theCommandLinesRefusalIsTheWindowsNotice) {
    // Each case is a field name and a value that setField must refuse, and the Text whose source
    // string the refusal must carry word for word.
    struct Case {
        const char* field;
        const char* value;
        Text notice;
    };
    // Each value is one the named field must reject; 65536 is one past the largest 16-bit port
    // number.
    const Case cases[] = {
        {"portNumber", "65536", Text::MaxPortNumber},
        {"adhocChannel", "15", Text::MaxAdhocChannel},
        {"inactivityTime", "3601", Text::MaxInactivityTime},
    };
    for (const Case& c : cases) {
        ModuleConfig config;
        // A fresh ModuleConfig per case keeps one case from changing the next. The result converts
        // to false on refusal and carries the refusal's wording in message.
        const FieldSetResult refused = setField(config, c.field, c.value);
        EXPECT_FALSE(refused) << c.field;
        EXPECT_EQ(refused.message, sourceText(c.notice)) << c.field;
    }
    // The order matters here: networkMode must first be accepted as Adhoc, and only then is
    // turning dhcp on refused with the AdhocNeedsManual notice.
    ModuleConfig config;
    ASSERT_TRUE(setField(config, "networkMode", "Adhoc"));
    EXPECT_EQ(setField(config, "dhcp", "1").message, sourceText(Text::AdhocNeedsManual));
}

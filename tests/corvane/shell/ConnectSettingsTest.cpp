/*
 * Tests how the connection settings are stored and read back in the user-scope native settings
 * file under the "Connect_Info" group. Addresses are written as signed 32-bit decimal text and
 * parsed back. Text that cannot be read reads as address 0. Only the exact connection section is
 * served. A missing value reads as present but empty. Reads cut values to a default length unless
 * a larger limit is passed. A store that cannot be opened makes both reads and writes report
 * failure.
 */
#include "corvane/shell/ConnectSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Every test writes into a folder of its own, never into the user's settings.
class ConnectSettingsTest : public ::testing::Test {
protected:
    // setPath changes where every QSettings made afterwards looks. ConnectSettings and the raw
    // QSettings in the tests therefore share one file inside dir_. This must run before any
    // ConnectSettings is built.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(ConnectSettingsTest, AddressIsStoredAsSignedDecimalAndReadBack) {
    struct Case {
        std::uint32_t address;
        const char* text;
    };
    // Each case pairs an address with the signed text expected in the file. Values from 0x80000000
    // up wrap negative: 0xC0A80001 is 3232235521, and 3232235521 − 2^32 gives −1062731775.
    const Case cases[] = {
        {0x0A000001u, "167772161"},   // 10.0.0.1
        {0xC0A80001u, "-1062731775"}, // 192.168.0.1
        {0u, "0"},
        {0xFFFFFFFFu, "-1"},
        {0x7FFFFFFFu, "2147483647"},
        {0x80000000u, "-2147483648"},
    };
    for (const Case& c : cases) {
        {
            // The inner block ends this object before the raw read. The test relies on the write
            // being in the file once the object is gone.
            ConnectSettings settings;
            ASSERT_TRUE(settings.writeSetting(kConnectSection, SettingNames::Ip,
                                              addressToSettingText(c.address)));
        }
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
        EXPECT_EQ(raw.value("Connect_Info/IP").toString(), QString::fromLatin1(c.text));
        // A fresh ConnectSettings reads the file again rather than reusing the writer's state.
        ConnectSettings again;
        const auto text = again.readSetting(kConnectSection, SettingNames::Ip);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(addressFromSettingText(*text), c.address) << c.text;
    }
}

TEST(AddressSettingText, OddTextsReadAsNoAddressOrTheirLowBits) {
    // Empty, non-numeric and out-of-range text (beyond both signed and unsigned 32 bits) all read
    // as 0. The unsigned spelling of an address is still accepted, and surrounding spaces are
    // ignored.
    EXPECT_EQ(addressFromSettingText(""), 0u);
    EXPECT_EQ(addressFromSettingText("ten"), 0u);
    EXPECT_EQ(addressFromSettingText("99999999999"), 0u);
    EXPECT_EQ(addressFromSettingText("3232235521"), 0xC0A80001u); // unsigned form
    EXPECT_EQ(addressFromSettingText(" 167772161 "), 0x0A000001u);
}

TEST_F(ConnectSettingsTest, OnlyTheConnectSectionIsServed) {
    ConnectSettings settings;
    // A write to any other section is refused and returns false rather than creating a group.
    EXPECT_FALSE(settings.writeSetting("Other", "IP", "1"));
    EXPECT_FALSE(settings.readSetting("Other", "IP").has_value());
    // The section name is matched case-sensitively: "connect_info" is not the connection section.
    EXPECT_FALSE(settings.readSetting("connect_info", "IP").has_value());
    settings.sync();
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
    // After sync the file holds no keys at all, so the refused calls wrote nothing.
    EXPECT_TRUE(raw.allKeys().isEmpty());
}

TEST_F(ConnectSettingsTest, MissingValueIsFoundEmptyAndLongValueIsCut) {
    ConnectSettings settings;
    // A key never written still counts as found. has_value is true with empty text, while nullopt
    // is kept for a refused section or an unreadable store.
    const auto missing = settings.readSetting(kConnectSection, SettingNames::UserId);
    ASSERT_TRUE(missing.has_value());
    EXPECT_TRUE(missing->isEmpty());

    const QString longId = QString(40, QLatin1Char('u'));
    ASSERT_TRUE(settings.writeSetting(kConnectSection, SettingNames::UserId, longId));
    // The write keeps all 40 characters, and the cut happens on read. Without a limit the read
    // returns kSettingValueChars characters, while passing kProtectedValueChars returns the whole
    // value.
    EXPECT_EQ(settings.readSetting(kConnectSection, SettingNames::UserId)->size(),
              kSettingValueChars);
    EXPECT_EQ(settings.readSetting(kConnectSection, SettingNames::UserId, kProtectedValueChars),
              longId);
}

TEST_F(ConnectSettingsTest, UnwritableStoreReportsNotFound) {
    // A settings file that is a folder can be neither read nor written.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("Vantori/WLAN Printer.conf"));
    ConnectSettings settings;
    EXPECT_FALSE(settings.writeSetting(kConnectSection, SettingNames::Ip, "1"));
    EXPECT_FALSE(settings.readSetting(kConnectSection, SettingNames::Ip).has_value());
}

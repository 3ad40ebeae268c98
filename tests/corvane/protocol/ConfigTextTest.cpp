/*
 * Checks that renderConfigText turns a module record into the fixed menu text byte for byte,
 * whether it is given the editable ModuleConfig, the raw record bytes or a caller's buffer. A
 * golden record is compared with a hand-written copy of the whole text. Single value lines are
 * picked out with a small helper to test edge values, and the template that drives the rendering
 * is checked for its end entry and field offsets. Values are written between brackets exactly as
 * stored, with no escaping and no carriage returns.
 */
#include "corvane/protocol/ConfigText.h"

#include "tests/corvane/protocol/RecordFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace corvane;
using recordfixture::goldenConfig;

namespace {

// Expected text for goldenConfig. Every line ends in a bare newline, the caution lines keep their
// trailing spaces, and the PSK value comes from the fixture's constant.
const std::string kGoldenText = "** Caution!!!\n"
                                "** Do not change the order or contents of the menu. \n"
                                "** Only need to change the settings, please. \n"
                                "\n"
                                "[1] System\n"
                                "\t1. Printer Name:[Counter-7 Printer]\n"
                                "\t2. Printer Port Num:[9100]\n"
                                "\t3. User ID:[admin]\n"
                                "\t4. User Password:[s3cret]\n"
                                "\n"
                                "[2] Protocol\n"
                                "\t1. Task State\n"
                                "\t\t1) HTTPS:[1]\n"
                                "\t\t2) TELNET:[0]\n"
                                "\t\t3) FTP:[1]\n"
                                "\t\t4) SNMP:[1]\n"
                                "\t2. SNMP\n"
                                "\t\t1) Community Name (Read):[public]\n"
                                "\t\t2) Community Name (Write):[private]\n"
                                "\t\t3) Trap IP Address:[10.0.0.5]\n"
                                "\t\t4) Trap Community:[traps]\n"
                                "\n"
                                "[3] Network\n"
                                "\t1. Network Mode\n"
                                "\t\t1) Infra Network(0) / Adhoc(1):[0]\n"
                                "\t\t2) Adhoc Channel:[6]\n"
                                "\t2. SSID:[ShopFloor]\n"
                                "\t3. Inactivity Time:[3600]\n"
                                "\t4. IP Assignment Method:[1]\n"
                                "\t5. IP Address:[192.168.0.10]\n"
                                "\t6. SubnetMask:[255.255.255.0]\n"
                                "\t7. Gateway:[192.168.0.1]\n"
                                "\n"
                                "[4] Authentication\n"
                                "\t1. Authentication:[3]\n"
                                "\t2. Cryptograph:[4]\n"
                                "\t3. EAP Mode:[2]\n"
                                "\t4. WEP Key:[ABCDE]\n"
                                "\t5. PSK Key:[" +
                                recordfixture::kPsk64 +
                                "]\n"
                                "\t6. Authentification ID:[tech]\n"
                                "\t7. Authentification Password:[eap-pw]\n";

// Returns the line starting at the first occurrence of label, including its newline, or an empty
// string when label is absent, so a missing line fails the comparison.
std::string line(const std::string& text, std::string_view label) {
    const auto start = text.find(label);
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find('\n', start) - start + 1);
}

} // namespace

TEST(ConfigText, GoldenRecordRendersByteForByte) {
    EXPECT_EQ(renderConfigText(goldenConfig()), kGoldenText);
    EXPECT_EQ(kGoldenText.find('\r'), std::string::npos);
}

TEST(ConfigText, RendersFromRecordBytesTheSameAsFromTheEditableRecord) {
    // Reserved bytes are not part of the text, so the raw bytes render the same.
    const auto bytes = recordfixture::goldenBytes();
    EXPECT_EQ(renderConfigText(ByteSpan(bytes)), kGoldenText);
    // A span of only 602 bytes is too short for a record and renders as empty text rather than as
    // partial text.
    EXPECT_EQ(renderConfigText(ByteSpan(bytes.data(), 602)), "");
}

TEST(ConfigText, ValueLinesForEdgeValues) {
    struct Case {
        const char* name;
        void (*change)(ModuleConfig&);
        std::string_view label;
        std::string expected;
    };
    // Each case changes one field of the golden record and checks only its line. A 65-character
    // name is cut to 64, and the gateway 0xFFFE8001 renders high byte first: FF.FE.80.01 gives
    // 255.254.128.1.
    const Case cases[] = {
        {"32-character name", [](ModuleConfig& c) { c.printerName = std::string(32, 'N'); },
         "\t1. Printer Name:", "\t1. Printer Name:[" + std::string(32, 'N') + "]\n"},
        {"overlong name cut at 64", [](ModuleConfig& c) { c.printerName = std::string(65, 'N'); },
         "\t1. Printer Name:", "\t1. Printer Name:[" + std::string(64, 'N') + "]\n"},
        {"port 65535", [](ModuleConfig& c) { c.portNumber = 65535; },
         "Port Num:", "Port Num:[65535]\n"},
        {"inactivity 0", [](ModuleConfig& c) { c.inactivityTime = 0; },
         "\t3. Inactivity Time:", "\t3. Inactivity Time:[0]\n"},
        {"byte 255", [](ModuleConfig& c) { c.adhocChannel = 255; },
         "\t\t2) Adhoc Channel:", "\t\t2) Adhoc Channel:[255]\n"},
        {"address with high octets", [](ModuleConfig& c) { c.gateway = 0xFFFE8001; },
         "\t7. Gateway:", "\t7. Gateway:[255.254.128.1]\n"},
        {"empty WEP key still written",
         [](ModuleConfig& c) {
             // Authentication and cryptograph are zeroed along with the key, and the WEP line must
             // still appear, with empty brackets.
             c.authentication = 0;
             c.cryptograph = 0;
             c.wepKey.clear();
         },
         "\t4. WEP Key:", "\t4. WEP Key:[]\n"},
        {"bracket is not escaped", [](ModuleConfig& c) { c.eapId = "a]b"; },
         "\t6. Authentification ID:", "\t6. Authentification ID:[a]b]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh golden record for each case so that changes do not add up.
        auto config = goldenConfig();
        c.change(config);
        EXPECT_EQ(line(renderConfigText(config), c.label), c.expected);
    }
}

TEST(ConfigText, LineBreakInsideAValueIsWrittenUnchanged) {
    auto config = goldenConfig();
    // The embedded newline goes out unchanged, so the SSID value spans two lines and the next
    // entry follows right after it.
    config.ssid = "two\nlines";
    EXPECT_NE(renderConfigText(config).find("\t2. SSID:[two\nlines]\n\t3. Inactivity"),
              std::string::npos);
}

TEST(ConfigText, BufferFormFitsTheHubBufferAndRefusesASmallOne) {
    // The longest possible text: every text field at its full width.
    ModuleConfig longest = goldenConfig();
    for (std::string* text :
         {&longest.printerName, &longest.ssid, &longest.wepKey, &longest.pskKey, &longest.eapId,
          &longest.eapPassword, &longest.userId, &longest.userPassword, &longest.communityWrite,
          &longest.communityRead, &longest.trapCommunity})
        *text = std::string(64, 'x');
    // With every text at its 64-character width and the widest port number, this is the longest
    // text the record can give.
    longest.portNumber = 65535;
    // Filling with '#' shows which bytes the render wrote: the byte just after the text stays '#',
    // so no terminator is added.
    std::vector<char> buffer(kConfigTextBufferSize, '#');
    const int length = renderConfigText(longest, buffer);
    ASSERT_GT(length, 0);
    EXPECT_LT(length, 2048);
    EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(length)),
              renderConfigText(longest));
    EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '#');

    // One byte short of the text: the render returns -1 and leaves the whole buffer untouched.
    std::vector<char> small(static_cast<std::size_t>(length) - 1, '#');
    EXPECT_EQ(renderConfigText(longest, small), -1);
    EXPECT_EQ(std::string(small.begin(), small.end()), std::string(small.size(), '#'));
}

TEST(ConfigText, TemplateEndsWithItsEndEntryAndHeadingsHaveNoOffset) {
    const auto entries = configTextTemplate();
    // 36 entries, of which only the last is End. Headings carry offset 0, and for every other
    // entry its offset plus width lies within the record.
    ASSERT_EQ(entries.size(), 36u);
    EXPECT_EQ(entries.back().kind, ConfigTextKind::End);
    for (const auto& entry : entries.first(35)) {
        EXPECT_NE(entry.kind, ConfigTextKind::End);
        if (entry.kind == ConfigTextKind::Heading) {
            EXPECT_EQ(entry.offset, 0u);
        } else {
            EXPECT_LE(entry.offset + entry.width, kModuleConfigSize) << entry.label;
        }
    }
}

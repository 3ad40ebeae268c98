// The Printer Search and the quick configuration against module-sim's printers: the search with
// its list, Select into the Connect page, a new address sent with PRT_SET and seen by the next
// search, the limits of the quick configuration's edits, and the broadcast address setting.
// Every request goes to 127.255.255.255.
#include "SearchFixture.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CPrintConf.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/texts/Texts.h"
#include "dialog/CIpAddressCtrl.h"
#include "tests/support/AccessibleTree.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

using namespace corvane;
using namespace corvane::test;

namespace {

// Test helpers on top of SearchFixture: they reach the Printer Search and quick configuration
// windows by their registered role, start module-sim with a number of discoverable printers, and
// open, run and pick rows in the search.
class PrinterSearchTest : public SearchFixture {
protected:
    CPrint& search() { return *qobject_cast<CPrint*>(registeredWindow(WindowRole::PrinterSearch)); }
    CPrintConf& quick() {
        return *qobject_cast<CPrintConf*>(registeredWindow(WindowRole::QuickConfiguration));
    }
    static ModuleSimProcess::Options printers(int count, const char* firstAddress) {
        ModuleSimProcess::Options o;
        o.address = QString::fromLatin1(firstAddress);
        o.extra << "--no-tcp"
                << "--discovery"
                << "--printers" << QString::number(count);
        return o;
    }
    // The WLAN radio is chosen before Printer Search is pressed. A failed ASSERT here returns only
    // from this helper, not from the calling test, so the caller's next steps still run.
    void openSearch() {
        click(connectPage(), CConnect::IdWlanRadio);
        click(connectPage(), CConnect::IdPrinterSearch);
        ASSERT_TRUE(search().isVisible());
    }
    // Leaves the result notice up, so each caller dismisses it before pressing anything else in
    // the search.
    void runSearch() {
        click(search(), CPrint::IdSearch);
        ASSERT_TRUE(waitForExchange());
        ASSERT_TRUE(notice().isVisible());
    }
    // The row must exist; topLevelItem gives null for a row past the end.
    QString cell(int row, int column) { return search().list()->topLevelItem(row)->text(column); }
    // Clears first so that only `row` is selected when Select or Configuration reads the
    // selection.
    void selectRow(int row) {
        search().list()->clearSelection();
        search().list()->topLevelItem(row)->setSelected(true);
    }
};

} // namespace

TEST_F(PrinterSearchTest, SearchListsThePrintersAndQuickConfigurationChangesOne) {
    ModuleSimProcess sim(printers(3, "127.0.5.1"));
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    openSearch();
    // Taken before the search so that a socket the search leaves open shows up as a higher count
    // afterwards.
    const int descriptors = openDescriptors();
    runSearch();
    EXPECT_EQ(openDescriptors(), descriptors) << "the search left a socket open";
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::SearchSucceeded)));
    ASSERT_EQ(search().list()->topLevelItemCount(), 3);
    // Row 0 from left to right: number, MAC, address, mask, gateway, port, baud rate, version,
    // DHCP, inactivity time and HTTPS.
    const QStringList first{"1",           "001B2C000000", "127.0.5.1", "255.0.0.0",
                            "127.0.0.254", "9100",         "115200",    "Ver 1.5",
                            "Disable",     "300",          "Disable"};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(cell(0, c), first[c]) << c;
    EXPECT_EQ(cell(1, CPrint::ColHttps), "Enable");
    EXPECT_EQ(search().list()->headerItem()->text(CPrint::ColIp), "IP Adddress");
    // The bar's upper bound is the page's own range, not a count of printers.
    EXPECT_EQ(search().progressBar()->upper(), CPrint::kProgressRange);

    // The notice gives back only the search; the main window waits for the search to close.
    EXPECT_FALSE(search().isEnabled());
    dismissNotice();
    EXPECT_TRUE(search().isEnabled());
    // The main window stays disabled for as long as the search is open.
    EXPECT_FALSE(main().isEnabled());

    // The second printer gets a new address, port and inactivity time.
    selectRow(1);
    click(search(), CPrint::IdConfiguration);
    ASSERT_TRUE(quick().isVisible());
    EXPECT_FALSE(search().isEnabled());
    EXPECT_EQ(quick().controlText(CPrintConf::IdMac), "001B2C000001");
    EXPECT_EQ(quick().controlText(CPrintConf::IdVersion), "Ver 1.5");
    EXPECT_EQ(quick().controlText(CPrintConf::IdBaudrate), "115200");
    EXPECT_EQ(quick().control<dlg::CIpAddressCtrl>(CPrintConf::IdIpAddress)->address(),
              0x7F000502u);
    // The combo box's text is spelled differently from the list's "Disable" for the same state.
    EXPECT_EQ(quick().control<QComboBox>(CPrintConf::IdDhcp)->currentText(), "Diseable");
    EXPECT_EQ(quick().control<QComboBox>(CPrintConf::IdHttps)->currentText(), "Enable");

    quick().control<dlg::CIpAddressCtrl>(CPrintConf::IdIpAddress)->setAddress(0x7F000563u);
    auto* port = quick().control<QLineEdit>(CPrintConf::IdPort);
    // Selecting all first makes the typed digits replace the old value instead of being added to
    // it.
    port->selectAll();
    QTest::keyClicks(port, "9101");
    auto* inactivity = quick().control<QLineEdit>(CPrintConf::IdInactivity);
    inactivity->selectAll();
    QTest::keyClicks(inactivity, "600");
    click(quick(), CPrintConf::IdConfiguration);
    ASSERT_TRUE(waitForExchange());
    // The configuration exchange, like the search, must leave no descriptor open.
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::PrintConfSucceeded)));
    EXPECT_FALSE(quick().isEnabled());
    dismissNotice();
    EXPECT_TRUE(quick().isEnabled());
    EXPECT_TRUE(search().isEnabled());
    EXPECT_FALSE(main().isEnabled()) << "the main window waits until the dialog is closed";
    // Closing the quick configuration with its button gives the main window back while the search
    // is still open.
    click(quick(), CPrintConf::IdClose);
    EXPECT_FALSE(quick().isVisible());
    EXPECT_TRUE(main().isEnabled());

    // The list shows the change only after a new search.
    EXPECT_EQ(cell(1, CPrint::ColIp), "127.0.5.2");
    runSearch();
    dismissNotice();
    ASSERT_EQ(search().list()->topLevelItemCount(), 3);
    EXPECT_EQ(cell(1, CPrint::ColIp), "127.0.5.99");
    EXPECT_EQ(cell(1, CPrint::ColPort), "9101");
    EXPECT_EQ(cell(1, CPrint::ColInactivity), "600");
    EXPECT_EQ(cell(1, CPrint::ColDhcp), "Disable") << "sent back unchanged";
    EXPECT_EQ(cell(0, CPrint::ColIp), "127.0.5.1") << "the other printers keep theirs";

    // Select takes the printer as the Connect page's WLAN address.
    click(connectPage(), CConnect::IdSerialRadio);
    selectRow(1);
    // Select hides the search and gives the address to the Connect page's control, the hub's
    // module address and the network page's working address.
    click(search(), CPrint::IdSelect);
    EXPECT_FALSE(search().isVisible());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(connectPage().isEnabled());
    EXPECT_EQ(connectPage().connectionMode(), ConnectionMode::Wlan);
    EXPECT_TRUE(connectPage().isChecked(CConnect::IdWlanRadio));
    EXPECT_EQ(connectPage().control<dlg::CIpAddressCtrl>(CConnect::IdAddress)->address(),
              0x7F000563u);
    EXPECT_EQ(hub->moduleAddress(), 0x7F000563u);
    EXPECT_EQ(hub->networkPage()->workingIpAddress, 0x7F000563u);
}

// A TIMEOUT datagram before the printers' replies hides none of them.
TEST_F(PrinterSearchTest, PrintersAnsweringAfterATimeoutReplyAreListed) {
    ModuleSimProcess::Options options = printers(2, "127.0.5.41");
    options.extra << "--fault"
                  << "discovery-timeout";
    ModuleSimProcess sim(options);
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    openSearch();
    runSearch();
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::SearchSucceeded)));
    dismissNotice();
    ASSERT_EQ(search().list()->topLevelItemCount(), 2);
    EXPECT_EQ(cell(0, CPrint::ColIp), "127.0.5.41");
    EXPECT_EQ(cell(1, CPrint::ColIp), "127.0.5.42");
}

// No module-sim runs here, so the search gets no reply and runs until its time is up.
TEST_F(PrinterSearchTest, NobodyAnswersSelectAndConfigurationWithoutARow) {
    openSearch();
    QElapsedTimer took;
    took.start();
    runSearch();
    // 3900 rather than 4000 leaves 100 ms of slack for timer granularity.
    EXPECT_GE(took.elapsed(), 3900) << "the search window is four seconds";
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::SearchFailed)));
    EXPECT_EQ(search().list()->topLevelItemCount(), 0);
    // Even with no replies, the bar ends at its full range.
    EXPECT_EQ(search().progressBar()->GetPos(), CPrint::kProgressRange);
    dismissNotice();

    // Select with no selected row shows a notice and keeps the search open. Configuration with no
    // selected row opens nothing and shows no notice.
    click(search(), CPrint::IdSelect);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::SearchNothingSelected)));
    dismissNotice();
    EXPECT_TRUE(search().isVisible());

    click(search(), CPrint::IdConfiguration);
    EXPECT_FALSE(quick().isVisible());
    EXPECT_FALSE(notice().isVisible());

    // Reset clears the list and the bar; so does opening the search again.
    click(search(), CPrint::IdReset);
    // After Reset the bar is back at 0.
    EXPECT_EQ(search().progressBar()->GetPos(), 0);
}

TEST_F(PrinterSearchTest, AFailedConfigurationKeepsTheValuesForAnotherTry) {
    ModuleSimProcess sim(printers(1, "127.0.5.21"));
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    openSearch();
    runSearch();
    dismissNotice();
    selectRow(0);
    click(search(), CPrint::IdConfiguration);
    // Another printer's MAC address: nobody confirms.
    quick().setControlText(CPrintConf::IdMac, "00AABBCCDDEE");
    click(quick(), CPrintConf::IdConfiguration);
    // Given 20000 ms, as no printer confirms and the exchange has to run until it gives up.
    ASSERT_TRUE(waitForExchange(20000));
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::PrintConfFailed)));
    dismissNotice();
    // The failed send leaves the typed MAC in place for a retry.
    EXPECT_EQ(quick().controlText(CPrintConf::IdMac), "00AABBCCDDEE");
    // The skinned close of the quick configuration gives the search back.
    quick().closeAction();
    EXPECT_FALSE(quick().isVisible());
    EXPECT_TRUE(search().isEnabled());
    // Unlike the Close button, the skinned close leaves the main window disabled while the search
    // is still open.
    EXPECT_FALSE(main().isEnabled());
}

// The quick configuration is shown directly, without any search, to check its edits and the
// request built from them.
TEST_F(PrinterSearchTest, QuickConfigurationLimitsAndTheRecordItSends) {
    CPrintConf& q = quick();
    q.show();
    struct Typed {
        int id;
        const char* text;
        const char* shown;
        const char* notice; // nullptr: none
    };
    // Out-of-range values are clamped to the maximum, with a notice: 65536, -1 and a 20-digit
    // number all show 65535, and 3601 shows 3600. Values at the limit and 0 are kept without a
    // notice.
    const Typed typed[] = {
        {CPrintConf::IdPort, "65536", "65535", sourceText(Text::MaxPortNumber)},
        {CPrintConf::IdPort, "65535", "65535", nullptr},
        {CPrintConf::IdPort, "-1", "65535", sourceText(Text::MaxPortNumber)},
        {CPrintConf::IdPort, "99999999999999999999", "65535", sourceText(Text::MaxPortNumber)},
        {CPrintConf::IdInactivity, "3601", "3600", sourceText(Text::MaxInactivityTime)},
        {CPrintConf::IdInactivity, "3600", "3600", nullptr},
        {CPrintConf::IdInactivity, "0", "0", nullptr},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        auto* edit = q.control<QLineEdit>(t.id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(t.text));
        EXPECT_EQ(edit->text(), t.shown);
        // A notice must appear exactly for the rows that name one.
        EXPECT_EQ(notice().isVisible(), t.notice != nullptr);
        if (t.notice) {
            EXPECT_EQ(notice().text(), QString::fromLatin1(t.notice));
            dismissNotice();
        }
    }

    struct Sent {
        const char* mac;
        const char* port;
        int dhcpIndex;
        int httpsIndex;
        std::array<std::uint8_t, 6> macBytes;
        std::uint16_t portNumber;
        std::uint8_t dhcpDisabled;
        std::uint8_t httpsState;
    };
    const std::array<std::uint8_t, 6> mac{0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    // A lower-case MAC gives the same bytes as an upper-case one. Port "abc" becomes 0 and "80x"
    // becomes 80, as with leadingNumber. Combo index -1 gives DHCP 0 and HTTPS 255.
    const Sent sent[] = {
        {"001122AABBCC", "9100", CPrintConf::kOff, CPrintConf::kOn, mac, 9100, 1, 1},
        {"001122aabbcc", "abc", CPrintConf::kOn, CPrintConf::kOff, mac, 0, 0, 0},
        {"001122AABBCC", "80x", -1, -1, mac, 80, 0, 255},
    };
    for (const Sent& s : sent) {
        SCOPED_TRACE(s.mac);
        q.setControlText(CPrintConf::IdMac, s.mac);
        q.setControlText(CPrintConf::IdPort, s.port);
        q.control<QComboBox>(CPrintConf::IdDhcp)->setCurrentIndex(s.dhcpIndex);
        q.control<QComboBox>(CPrintConf::IdHttps)->setCurrentIndex(s.httpsIndex);
        q.control<dlg::CIpAddressCtrl>(CPrintConf::IdGateway)->setAddress(0x0A000001u);
        // The request is 47 bytes and the record starts at offset 18. The MAC is at 18..23, the
        // gateway's first byte is at 18+14, and the port is big-endian at 18+18: 9100 = 0x238C
        // gives 0x23 then 0x8C. The DHCP byte is at 18+23 and HTTPS at 18+26.
        const auto bytes = buildPrtSetRequest(q.recordFromControls());
        ASSERT_EQ(bytes.size(), 47u);
        EXPECT_TRUE(std::equal(s.macBytes.begin(), s.macBytes.end(), bytes.begin() + 18));
        EXPECT_EQ(bytes[18 + 14], 0x0A);
        EXPECT_EQ((bytes[18 + 18] << 8) | bytes[18 + 19], s.portNumber);
        EXPECT_EQ(bytes[18 + 20], 0);
        EXPECT_EQ(bytes[18 + 21], 0);
        EXPECT_EQ(bytes[18 + 22], 0);
        EXPECT_EQ(bytes[18 + 23], s.dhcpDisabled);
        EXPECT_EQ(bytes[18 + 26], s.httpsState);
        EXPECT_EQ(bytes[18 + 27], 0);
        EXPECT_EQ(bytes[18 + 28], 0);
    }
    // The combo boxes read "Diseable" then "Enable", spelled so.
    auto* dhcp = q.control<QComboBox>(CPrintConf::IdDhcp);
    EXPECT_EQ(dhcp->itemText(0), "Diseable");
    EXPECT_EQ(dhcp->itemText(1), "Enable");
    // Every control of the quick configuration must carry an accessible name, and the port's is
    // "PORT".
    for (int id : {CPrintConf::IdMac, CPrintConf::IdVersion, CPrintConf::IdBaudrate,
                   CPrintConf::IdIpAddress, CPrintConf::IdSubnetMask, CPrintConf::IdGateway,
                   CPrintConf::IdPort, CPrintConf::IdInactivity, CPrintConf::IdDhcp,
                   CPrintConf::IdHttps, CPrintConf::IdConfiguration, CPrintConf::IdClose})
        EXPECT_FALSE(testsupport::nameOf(q.control(id)).isEmpty()) << id;
    EXPECT_EQ(testsupport::nameOf(q.control(CPrintConf::IdPort)), "PORT");
    EXPECT_EQ(testsupport::nameDisagreements(&q), QStringList())
        << (testsupport::nameDisagreements(&q)).join(QLatin1Char('\n')).toStdString();
    q.hide();
}

TEST_F(PrinterSearchTest, LeadingNumbersAndMacTexts) {
    struct Case {
        const char* text;
        long long value;
    };
    // Leading spaces and a sign are accepted, and reading stops at the first non-digit. Text
    // without digits gives 0, and a value too large for an int is clamped to 2147483647.
    for (const Case& c : {Case{"", 0}, Case{"  42", 42}, Case{"+7", 7}, Case{"-12", -12},
                          Case{"12abc", 12}, Case{"abc", 0}, Case{"99999999999999", 2147483647}})
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    using Mac = std::array<std::uint8_t, 6>;
    EXPECT_EQ(macFromText("0a1B2c3D4e5F"), (Mac{0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}));
    // Hex pairs fill the MAC from its first byte. "." gives all zeros, and "FFFF" fills two bytes
    // and leaves the rest zero. A short dotted address fills the high octets and leaves the rest
    // zero.
    EXPECT_EQ(macFromText("."), (Mac{}));
    EXPECT_EQ(macFromText("FFFF"), (Mac{0xFF, 0xFF, 0, 0, 0, 0}));
    EXPECT_EQ(addressFromDotted("192.168.0.1"), 0xC0A80001u);
    EXPECT_EQ(addressFromDotted("10.1"), 0x0A010000u);
}

TEST_F(PrinterSearchTest, EndingTheProgramDuringASearchEndsItAtOnce) {
    openSearch();
    click(search(), CPrint::IdSearch);
    ASSERT_TRUE(hub->exchangeRunning());
    EXPECT_FALSE(search().client()->isEnabled()) << "its controls are held";
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // The pause lets the worker reach its wait for replies, so the reset below has to interrupt a
    // wait that is already running.
    QThread::msleep(300); // the worker waits for replies now
    const int descriptors = openDescriptors();
    QElapsedTimer took;
    took.start();
    // Destroying the hub must stop the search within a second, free at least two descriptors and
    // remove the busy cursor.
    hub.reset();
    EXPECT_LT(took.elapsed(), 1000) << "the search ran its window out";
    EXPECT_LE(openDescriptors(), descriptors - 2) << "the search's sockets were left open";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A new hub is started for the steps that run after this test.
    startHub();
}

TEST_F(PrinterSearchTest, TheCloseBoxesEndTheProgramDuringASearch) {
    openSearch();
    click(search(), CPrint::IdSearch);
    ASSERT_TRUE(hub->exchangeRunning());
    QThread::msleep(300);
    const int descriptors = openDescriptors();
    // The search's close box gives the main window back, whose close box asks.
    pressCloseBox(search());
    EXPECT_FALSE(search().isVisible());
    ASSERT_TRUE(main().isEnabled());
    pressCloseBox(main());
    ASSERT_TRUE(notice().isQuestionForm());
    QElapsedTimer took;
    took.start();
    click(notice(), CMsgBox::kOkId);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(hub->exchangeRunning());
    EXPECT_LT(took.elapsed(), 1000) << "the search ran its window out";
    EXPECT_LE(openDescriptors(), descriptors - 2) << "the search's sockets were left open";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrinterSearchTest, BroadcastAddressIsASettingWrittenBackAtTheEnd) {
    // The hub is destroyed so that the stored setting can be changed while nothing holds it.
    hub.reset();
    // Nothing stored: the usual default, written back for the user to change.
    {
        // The QSettings object lives in its own scope, so the removal is written out before the
        // hub starts.
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
        raw.remove("Connect_Info/BROADCAST_ADDRESS");
    }
    startHub();
    EXPECT_EQ(hub->discoverySettings().broadcastAddress, "255.255.255.255");
    hub.reset();
    {
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
        // The default was written back when the hub ended.
        EXPECT_EQ(raw.value("Connect_Info/BROADCAST_ADDRESS").toString(), "255.255.255.255");
        // The spaces around the stored value are removed when the hub reads it.
        raw.setValue("Connect_Info/BROADCAST_ADDRESS", " 127.0.255.255 ");
    }
    startHub();
    EXPECT_EQ(hub->discoverySettings().broadcastAddress, "127.0.255.255");
    hub.reset();
    // Restores the address that the other tests send their requests to.
    storeSetting("BROADCAST_ADDRESS", "127.255.255.255");
    startHub();
}

// The configuration walk's pages driven by control id: the typing limits, the checks made when a
// page is left, the Authentication page's combinations, Update against module-sim (with its
// faults) and Save.
#include "PageTestSupport.h"
#include "ProjectVersion.h"
#include "WalkFixture.h"
#include "corvane/pages/CInformation.h"
#include "corvane/protocol/ConfigFields.h"
#include "corvane/protocol/ConfigText.h"
#include "corvane/protocol/SettingsRules.h"
#include "corvane/texts/Texts.h"
#include "dialog/CIpAddressCtrl.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/DeniedDevice.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDevice>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// Fixture for driving the walk's pages by control id. It adds page lookup by code and visibility
// and enabled queries to WalkFixture, so table-driven cases can name a page by its code.
class ConfigPagesTest : public WalkFixture {
protected:
    // Any code other than System, Protocol or Network falls through to the Authentication page, so
    // Connect or any other code also yields auth().
    CDialog& pageOf(int code) {
        switch (code) {
        case PageCode::System:
            return system();
        case PageCode::Protocol:
            return protocol();
        case PageCode::Network:
            return network();
        default:
            return auth();
        }
    }
    // Every walk page found through pageForCode is hidden before the hub shows the requested one.
    // After that, an isVisible check sees only this page and not one left over from an earlier
    // case. A code with no page yet gives null and is skipped.
    void show(int code) {
        for (int other : {PageCode::System, PageCode::Protocol, PageCode::Network,
                          PageCode::Authentication, PageCode::Connect})
            if (QWidget* page = CMenuShortCut::pageForCode(other))
                page->hide();
        hub->showPage(code);
    }
    // isVisibleTo judges the control against its own page, so the answer does not depend on
    // whether the page itself is on screen. An id with no control gives false instead of
    // dereferencing null.
    bool shown(CDialog& page, int id) {
        return page.control(id) && page.control(id)->isVisibleTo(&page);
    }
    // Unlike shown, this dereferences the control without a check, so the id must exist on the
    // page.
    bool enabled(CDialog& page, int id) { return page.control(id)->isEnabled(); }
};

// One typing case: the text typed key by key, what the field must show afterwards, and the notice
// takeNotice must return.
struct LimitCase {
    const char* name;
    int page;
    int id;
    const char* typed;
    const char* shows;
    // Both sides are compared as std::string, so an empty view here demands that takeNotice give
    // an empty string.
    std::string_view notice; // empty: none
};

// Each bounded field has rows above its limit and one row exactly at it, which must pass unchanged
// and raise no notice. For example, port "65536" shows "65535" with the port notice, while "65535"
// shows "65535" with none. "99999999999" is too long for a 32-bit int and must still come out as
// 65535.
const LimitCase kLimits[] = {
    {"port above the limit", PageCode::System, CSystem::IdPortNumber, "65536", "65535",
     FieldNotice::portNumber},
    {"port at the limit", PageCode::System, CSystem::IdPortNumber, "65535", "65535", {}},
    {"port far above", PageCode::System, CSystem::IdPortNumber, "99999999999", "65535",
     FieldNotice::portNumber},
    {"channel 15", PageCode::Network, CNetwork::IdChannel, "15", "14", FieldNotice::adhocChannel},
    {"channel 270", PageCode::Network, CNetwork::IdChannel, "270", "14", FieldNotice::adhocChannel},
    {"channel 14", PageCode::Network, CNetwork::IdChannel, "14", "14", {}},
    {"inactivity 3601", PageCode::Network, CNetwork::IdInactivity, "3601", "3600",
     FieldNotice::inactivityTime},
    {"inactivity 3600", PageCode::Network, CNetwork::IdInactivity, "3600", "3600", {}},
};

} // namespace

// Each row is cleared, typed and checked on the page it names. Rows for different pages share one
// fixture, so show() runs for every row.
TEST_F(ConfigPagesTest, TypingAboveALimitPutsTheLimitInAndNamesIt) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(c.name);
        show(c.page);
        CDialog& page = pageOf(c.page);
        // The field is emptied first. Any notice raised by emptying it is thrown away, so the
        // notice read after the key clicks belongs to the typed value alone.
        type(page, c.id, {});
        (void)takeNotice();
        // Key clicks go through the edit's key handling one character at a time, which is where
        // the limit is applied, unlike setting the text directly.
        QTest::keyClicks(page.control(c.id), QString::fromLatin1(c.typed));
        EXPECT_EQ(takeNotice().toStdString(), std::string(c.notice));
        EXPECT_EQ(page.controlText(c.id), QString::fromLatin1(c.shows));
    }
    // The page variables hold the last row's result for each field. That is the at-limit row for
    // channel and inactivity, and the clamped 99999999999 row for the port, so all three end at
    // their limits.
    EXPECT_EQ(network().inactivityTime, 3600);
    EXPECT_EQ(network().adhocChannel, 14);
    EXPECT_EQ(system().m_Tcp_port_num, 65535);
}

// Each field's key filter is probed with a mix of keys, and both the text and the page variable
// are checked afterwards.
TEST_F(ConfigPagesTest, KeyFiltersLetThroughOnlyTheirKeys) {
    show(PageCode::Network);
    QWidget* inactivity = network().control(CNetwork::IdInactivity);
    // On the inactivity field, this test expects Backspace and keypad 5 to leave "12" as it is and
    // the main-row 9 to be appended, giving "129".
    type(network(), CNetwork::IdInactivity, QStringLiteral("12"));
    QTest::keyClick(inactivity, Qt::Key_Backspace);
    QTest::keyClick(inactivity, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(inactivity, Qt::Key_9);
    EXPECT_EQ(network().controlText(CNetwork::IdInactivity), QStringLiteral("129"));
    EXPECT_EQ(network().inactivityTime, 129);

    show(PageCode::System);
    QWidget* port = system().control(CSystem::IdPortNumber);
    // On the port field, Backspace turns "91" into "9", the letter A is refused, and keypad 0 is
    // accepted, giving "90".
    type(system(), CSystem::IdPortNumber, QStringLiteral("91"));
    QTest::keyClick(port, Qt::Key_Backspace);
    QTest::keyClick(port, Qt::Key_A);
    QTest::keyClick(port, Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(system().controlText(CSystem::IdPortNumber), QStringLiteral("90"));
    EXPECT_EQ(system().m_Tcp_port_num, 90);
}

// Each text edit is given one character more than its width and must keep exactly that width. For
// example, 33 'x' typed into the printer name leave 32.
TEST_F(ConfigPagesTest, TextEditsStopAtTheirWidthAndTakeOnlyPrintableAscii) {
    struct Width {
        int page;
        int id;
        int chars;
    } widths[] = {
        {PageCode::System, CSystem::IdPrinterName, 32},
        {PageCode::System, CSystem::IdPassword, 32},
        {PageCode::Protocol, CProtocol::IdCommunityRead, 16},
        {PageCode::Protocol, CProtocol::IdTrapCommunity, 16},
        {PageCode::Network, CNetwork::IdSsid, 32},
    };
    for (const Width& w : widths) {
        SCOPED_TRACE(w.id);
        show(w.page);
        type(pageOf(w.page), w.id, QString(w.chars + 1, QLatin1Char('x')));
        EXPECT_EQ(pageOf(w.page).controlText(w.id).size(), w.chars);
    }
    // The page variable follows the truncated text, not the 33 characters typed.
    EXPECT_EQ(system().printerName, std::string(32, 'x'));
    type(system(), CSystem::IdUserId, QStringLiteral("admin"));
    // insert() bypasses key events, so this checks that the edit itself refuses the non-ASCII
    // character and the user id stays "admin".
    system().control<QLineEdit>(CSystem::IdUserId)->insert(QStringLiteral("\u00e9"));
    EXPECT_EQ(system().userId, "admin");
}

namespace {

// One leave case: the page, a function that sets page variables beforehand, the button that leaves
// the page, and the notice that must appear.
struct LeaveCase {
    const char* name;
    int page;
    // prepare gets the fixture and all four pages, so a row can set up any of them; most rows
    // touch only one.
    void (*prepare)(ConfigPagesTest&, CSystem&, CProtocol&, CNetwork&, CAuth_Security&);
    int button;
    std::string_view notice;
};

// Sets values the System page accepts on leaving. Rows call this first and then break exactly one
// field, so only that field's notice can appear.
void filledSystem(ConfigPagesTest&, CSystem& s, CProtocol&, CNetwork&, CAuth_Security&) {
    s.printerName = "P";
    s.m_Tcp_port_num = 9100;
    s.userId = "admin";
    s.userPassword = s.confirmPassword = "secret";
}

// Each row starts from a restarted hub, so fields a row leaves alone keep their fresh values.
// "system name and port empty" relies on this to show the printer name is checked before the port.
// Back is checked as well as Next.
const LeaveCase kLeaving[] = {
    {"system next, port empty", PageCode::System,
     [](ConfigPagesTest& t, CSystem& s, CProtocol& p, CNetwork& n, CAuth_Security& a) {
         filledSystem(t, s, p, n, a);
         // A port number of 0 counts as an empty port.
         s.m_Tcp_port_num = 0;
     },
     CSystem::IdNext, sourceText(Text::SettingsPortNumber)},
    {"system back, confirmation differs", PageCode::System,
     [](ConfigPagesTest& t, CSystem& s, CProtocol& p, CNetwork& n, CAuth_Security& a) {
         filledSystem(t, s, p, n, a);
         // The confirmation differs only in letter case, which must still count as a mismatch.
         s.confirmPassword = "Secret";
     },
     CSystem::IdBack, sourceText(Text::SettingsUserPassword)},
    {"system name and port empty: name first", PageCode::System,
     [](ConfigPagesTest&, CSystem&, CProtocol&, CNetwork&, CAuth_Security&) {}, CSystem::IdNext,
     sourceText(Text::SettingsPrinterName)},
    {"protocol fresh", PageCode::Protocol,
     [](ConfigPagesTest&, CSystem&, CProtocol&, CNetwork&, CAuth_Security&) {}, CProtocol::IdNext,
     sourceText(Text::SettingsCommunity)},
    {"protocol back, trap community empty", PageCode::Protocol,
     [](ConfigPagesTest&, CSystem&, CProtocol& p, CNetwork&, CAuth_Security&) {
         // Read and write communities are filled, but the trap community is left fresh, so only
         // the trap notice can be the one shown.
         p.communityRead = p.communityWrite = "public";
     },
     CProtocol::IdBack, sourceText(Text::SettingsTrapCommunity)},
    {"network ad hoc channel 0", PageCode::Network,
     [](ConfigPagesTest&, CSystem&, CProtocol&, CNetwork& n, CAuth_Security&) {
         // Ad hoc mode with an SSID but the channel left at its fresh value must stop on the
         // channel.
         n.networkMode = 1;
         n.ssid = "Shop";
     },
     CNetwork::IdNext, sourceText(Text::SettingsAdhocChannel)},
    {"network ssid empty", PageCode::Network,
     [](ConfigPagesTest&, CSystem&, CProtocol&, CNetwork&, CAuth_Security&) {}, CNetwork::IdBack,
     sourceText(Text::SettingsSsid)},
    {"update, WEP key of 6", PageCode::Authentication,
     [](ConfigPagesTest&, CSystem&, CProtocol&, CNetwork&, CAuth_Security& a) {
         a.authentication = CAuth_Security::SharedKey;
         a.cryptograph = CAuth_Security::Wep64;
         // Six characters is not a length this test accepts for a WEP key, so the WEP key notice
         // is expected.
         a.wepKey = "abcdef";
     },
     CAuth_Security::IdUpdate, sourceText(Text::SettingsWepKey)},
    {"update, WPA-PSK without key", PageCode::Authentication,
     [](ConfigPagesTest&, CSystem&, CProtocol&, CNetwork&, CAuth_Security& a) {
         a.authentication = CAuth_Security::WpaPsk;
         a.cryptograph = CAuth_Security::AesTkip;
     },
     CAuth_Security::IdUpdate, sourceText(Text::SettingsPskKey)},
    {"update, WPA2 without ID", PageCode::Authentication,
     [](ConfigPagesTest&, CSystem&, CProtocol&, CNetwork&, CAuth_Security& a) {
         a.authentication = CAuth_Security::Wpa2;
         a.cryptograph = CAuth_Security::Aes;
     },
     CAuth_Security::IdUpdate, sourceText(Text::SettingsEapId)},
};

} // namespace

// After the click, the page must still be visible, which shows that the faulty field kept the walk
// from moving on.
TEST_F(ConfigPagesTest, LeavingAPageWithAFaultShowsItsNoticeAndStays) {
    for (const LeaveCase& c : kLeaving) {
        SCOPED_TRACE(c.name);
        restartHub();
        // The prepared values are set before the page is shown.
        c.prepare(*this, system(), protocol(), network(), auth());
        show(c.page);
        click(pageOf(c.page), c.button);
        EXPECT_EQ(takeNotice().toStdString(), std::string(c.notice));
        EXPECT_TRUE(pageOf(c.page).isVisible());
    }
}

// WPA-PSK with no key would fail Update's check, yet Back must move to Network without any notice.
TEST_F(ConfigPagesTest, BackFromAuthenticationDoesNotCheck) {
    auth().authentication = CAuth_Security::WpaPsk;
    auth().cryptograph = CAuth_Security::Tkip;
    show(PageCode::Authentication);
    click(auth(), CAuth_Security::IdBack);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_TRUE(network().isVisible());
    EXPECT_FALSE(auth().isVisible());
}

// Update without a connection must start no exchange and only show the not-connected notice.
TEST_F(ConfigPagesTest, UpdateBeforeConnectingSendsNothing) {
    auth().cryptograph = CAuth_Security::None;
    show(PageCode::Authentication);
    click(auth(), CAuth_Security::IdUpdate);
    EXPECT_FALSE(hub->exchangeRunning());
    EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::NotConnected)));
}

namespace {

// One click on an authentication button: the cipher before, the cipher after, which key fields
// show, and which cipher buttons stay enabled.
struct Combination {
    const char* name;
    int cipherBefore;
    int button;
    int cipherAfter;
    bool wep, psk, eap;    // which fields show
    // Rows with fewer than three ids get the remaining slots zero-filled by aggregate
    // initialisation.
    int enabledCiphers[3]; // ids of the enabled cipher buttons (0: none)
};

using A = CAuth_Security;
// Some rows change the cipher and others keep it for the same button. For example, WPA from AES
// gives TKIP, while WPA from AES+TKIP keeps AES+TKIP.
const Combination kCombinations[] = {
    {"shared key from NONE", A::None, A::IdSharedKey, A::Wep128, true, false, false, {A::IdWep}},
    {"open system from AES",
     A::Aes,
     A::IdOpenSystem,
     A::None,
     false,
     false,
     false,
     {A::IdNone, A::IdWep}},
    {"open system keeps AES + TKIP",
     A::AesTkip,
     A::IdOpenSystem,
     A::AesTkip,
     true,
     false,
     false,
     {A::IdNone, A::IdWep}},
    {"WPA-PSK from WEP64",
     A::Wep64,
     A::IdWpaPsk,
     A::Tkip,
     false,
     true,
     false,
     {A::IdTkip, A::IdAes, A::IdAesTkip}},
    {"WPA2-PSK keeps AES",
     A::Aes,
     A::IdWpa2Psk,
     A::Aes,
     false,
     true,
     false,
     {A::IdTkip, A::IdAes, A::IdAesTkip}},
    {"WPA from AES",
     A::Aes,
     A::IdWpa,
     A::Tkip,
     false,
     false,
     true,
     {A::IdTkip, A::IdAes, A::IdAesTkip}},
    {"WPA keeps AES + TKIP",
     A::AesTkip,
     A::IdWpa,
     A::AesTkip,
     false,
     false,
     true,
     {A::IdTkip, A::IdAes, A::IdAesTkip}},
    {"WPA2 from TKIP",
     A::Tkip,
     A::IdWpa2,
     A::Aes,
     false,
     false,
     true,
     {A::IdTkip, A::IdAes, A::IdAesTkip}},
};

} // namespace

// Rows run one after another on a single page without a restart, so each click starts from the
// previous row's authentication choice. Only the cipher is reset, by writing the variable and
// refreshing the page from it.
TEST_F(ConfigPagesTest, AuthenticationChoiceSetsTheCipherAndTheFieldsShown) {
    const int allCiphers[] = {A::IdNone, A::IdWep, A::IdTkip, A::IdAes, A::IdAesTkip};
    const int eapButtons[] = {A::IdPeap, A::IdTtls, A::IdTls, A::IdLeap, A::IdFast};
    show(PageCode::Authentication);
    for (const Combination& c : kCombinations) {
        SCOPED_TRACE(c.name);
        auth().cryptograph = c.cipherBefore;
        auth().refreshAuthenticationPage();
        click(auth(), c.button);
        EXPECT_EQ(auth().cryptograph, c.cipherAfter);
        EXPECT_EQ(shown(auth(), A::IdWepKey), c.wep);
        EXPECT_EQ(shown(auth(), A::IdWepLabel), c.wep);
        EXPECT_EQ(shown(auth(), A::IdPskKey), c.psk);
        EXPECT_EQ(shown(auth(), A::IdEapId), c.eap);
        EXPECT_EQ(shown(auth(), A::IdEapPassword), c.eap);
        EXPECT_EQ(shown(auth(), A::IdPeap), c.eap);
        for (int id : allCiphers) {
            // A cipher button must be enabled exactly when its id appears in the row's enabled
            // list.
            const bool wanted = std::find(std::begin(c.enabledCiphers), std::end(c.enabledCiphers),
                                          id) != std::end(c.enabledCiphers);
            EXPECT_EQ(enabled(auth(), id), wanted) << id;
        }
        // Exactly the cipher's own button is set, enabled or not.
        int set = 0;
        // Exactly one cipher button may be checked. It is counted over all five buttons, including
        // disabled ones.
        for (int id : allCiphers)
            set += auth().isChecked(id) ? 1 : 0;
        EXPECT_EQ(set, 1);
        for (int id : eapButtons)
            EXPECT_EQ(auth().isChecked(id), id == A::IdPeap);
    }
}

// Shared Key starts at Wep128. Five characters switch it to Wep64. Typing 27 keeps 26 and switches
// back to Wep128. Under WPA, TLS sets eapMode 2 and renames the password label, and LEAP restores
// the label and unchecks TLS.
TEST_F(ConfigPagesTest, WepKeyLengthPicksWep64OrWep128AndEapTlsRenamesThePassword) {
    show(PageCode::Authentication);
    click(auth(), A::IdSharedKey);
    ASSERT_EQ(auth().cryptograph, A::Wep128);
    EXPECT_TRUE(enabled(auth(), A::IdWepKey));
    type(auth(), A::IdWepKey, QStringLiteral("abcde"));
    EXPECT_EQ(auth().cryptograph, A::Wep64);
    EXPECT_EQ(auth().wepKey, "abcde");
    type(auth(), A::IdWepKey, QString(27, QLatin1Char('f')));
    EXPECT_EQ(auth().wepKey.size(), 26u);
    EXPECT_EQ(auth().cryptograph, A::Wep128);

    click(auth(), A::IdWpa);
    click(auth(), A::IdTls);
    EXPECT_EQ(auth().eapMode, 2);
    EXPECT_EQ(auth().controlText(A::IdEapPasswordLabel), QStringLiteral("Certification Password"));
    click(auth(), A::IdLeap);
    EXPECT_EQ(auth().controlText(A::IdEapPasswordLabel), QStringLiteral("Authentication Password"));
    EXPECT_FALSE(auth().isChecked(A::IdTls));
}

// A manual address reaches workingIpAddress. DHCP zeroes ipAddress and the control and disables
// it, but keeps workingIpAddress, so Manual brings the typed address back.
TEST_F(ConfigPagesTest, AdhocKeepsAManualAddressAndDhcpClearsOnlyThePageAddresses) {
    show(PageCode::Network);
    auto* ip = network().control<dlg::CIpAddressCtrl>(CNetwork::IdIpAddress);
    click(network(), CNetwork::IdManual);
    ip->setAddress(0xC0A8000Au);
    EXPECT_EQ(network().workingIpAddress, 0xC0A8000Au);

    click(network(), CNetwork::IdDhcp);
    EXPECT_EQ(network().ipAddress, 0u);
    EXPECT_EQ(ip->address(), 0u);
    EXPECT_FALSE(ip->isEnabled());
    EXPECT_EQ(network().workingIpAddress, 0xC0A8000Au);
    click(network(), CNetwork::IdManual);
    EXPECT_EQ(ip->address(), 0xC0A8000Au);
    EXPECT_TRUE(ip->isEnabled());

    // In ad hoc mode, DHCP is refused with a notice, and the Manual button and the kManual value
    // stay in place.
    click(network(), CNetwork::IdAdhoc);
    click(network(), CNetwork::IdDhcp);
    EXPECT_EQ(takeNotice().toStdString(), std::string(FieldNotice::adhocNeedsManual));
    EXPECT_TRUE(network().isChecked(CNetwork::IdManual));
    EXPECT_EQ(network().dhcp, CNetwork::kManual);
}

// Before the read, none of the five pages exists. The read must create each one hidden, inside the
// main window, at the same offset (160, 45).
TEST_F(ConfigPagesTest, AReadMakesThePagesItFillsHiddenInThePageArea) {
    const WindowRole filled[] = {WindowRole::SystemPage, WindowRole::ProtocolPage,
                                 WindowRole::NetworkPage, WindowRole::AuthenticationPage,
                                 WindowRole::InformationPage};
    for (WindowRole role : filled)
        ASSERT_EQ(existingWindow(role), nullptr) << static_cast<int>(role);
    connectTo(71);
    for (WindowRole role : filled) {
        SCOPED_TRACE(static_cast<int>(role));
        QWidget* page = existingWindow(role);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isVisible());
        EXPECT_EQ(page->window(), &main());
        EXPECT_EQ(page->mapTo(&main(), QPoint(0, 0)), QPoint(160, 45));
    }
    // A read fills no BSS list: that page waits for its button.
    EXPECT_EQ(existingWindow(WindowRole::BssInformationPage), nullptr);
    EXPECT_EQ(system().controlText(CSystem::IdPrinterName), QStringLiteral("Corvane Demo"));
    // Shown by the menu, the page made by the read is the one that was filled.
    QWidget* made = existingWindow(WindowRole::NetworkPage);
    // The menu must show the page the read already created and filled, not a new one.
    click(main(), MenuId::Network);
    EXPECT_EQ(main().currentPage(), made);
    EXPECT_EQ(network().controlText(CNetwork::IdSsid), QStringLiteral("Shop"));
}

// The test checks one field from each page and the Information page's values. The MAC address must
// be 17 characters long: six pairs and five separators.
TEST_F(ConfigPagesTest, ReadFillsEveryControlAndTheInformationPage) {
    connectTo(11);
    EXPECT_EQ(system().controlText(CSystem::IdPrinterName), QStringLiteral("Corvane Demo"));
    EXPECT_EQ(system().controlText(CSystem::IdPortNumber), QStringLiteral("9100"));
    EXPECT_EQ(system().controlText(CSystem::IdConfirm), QStringLiteral("secret"));
    EXPECT_EQ(protocol().controlText(CProtocol::IdCommunityRead), QStringLiteral("public"));
    EXPECT_EQ(network().controlText(CNetwork::IdSsid), QStringLiteral("Shop"));
    auto* information = hub->informationPage();
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->controlText(CInformation::kFirmwareVersionId), QStringLiteral("V2.0.7"));
    EXPECT_EQ(information->controlText(CInformation::kUpdateDateId), QStringLiteral("2026-11-30"));
    EXPECT_EQ(information->controlText(CInformation::kMacAddressId).size(), 17);
    // The program's own version is the build's, as --version prints it.
    QStringList labels;
    for (const QLabel* label : information->findChildren<QLabel*>())
        labels << label->text();
    // The expected label is built from kProjectVersion, so the test follows whatever version the
    // build defines.
    EXPECT_TRUE(labels.contains(QStringLiteral("Corvane v") + QString::fromLatin1(kProjectVersion)))
        << labels.join(QLatin1Char('|')).toStdString();
    // Nothing edited: the record an Update would send is the one read.
    EXPECT_EQ(hub->buildRecord(), hub->moduleConfig());
}

namespace {

// One Update outcome: the fault the simulator applies to IF__SET, the notice expected, and whether
// the result list must be visible.
struct UpdateCase {
    const char* name;
    const char* fault; // on IF__SET only; empty: none
    const char* notice;
    bool resultShown;
};

// Only a confirming module gives the completed notice and a result list. Every fault tried gives
// the same failed notice.
const UpdateCase kUpdates[] = {
    {"module confirms", "", sourceText(Text::ConfigCompleted), true},
    {"module refuses", "refuse", sourceText(Text::ConfigFailed), false},
    {"module silent", "silence", sourceText(Text::ConfigFailed), false},
    {"connection dropped", "drop", sourceText(Text::ConfigFailed), false},
    {"bad checksum", "bad-checksum", sourceText(Text::ConfigFailed), false},
    {"wrong tag", "wrong-tag", sourceText(Text::ConfigFailed), false},
};

} // namespace

// Each case gets a fresh hub and short TCP timings, so a silent module fails quickly. The printer
// name is changed so the record sent differs from the one read.
TEST_F(ConfigPagesTest, UpdateShowsTheNoticeOfEachOutcomeAndLeavesNoDescriptor) {
    // ++last gives 21 to 26, a distinct connectTo argument for each case.
    int last = 20;
    for (const UpdateCase& c : kUpdates) {
        SCOPED_TRACE(c.name);
        restartHub();
        hub->moduleLinkTimings().tcp = {400, 300, 50};
        QStringList faults;
        if (*c.fault)
            faults << QString::fromLatin1(c.fault);
        connectTo(++last, faults, QStringLiteral("IF__SET"));
        system().printerName = "Changed";
        show(PageCode::Authentication);
        // The descriptor count must be the same after Update for every outcome, so each exchange
        // closes what it opened.
        const int descriptors = openDescriptors();
        pressUpdate();
        EXPECT_EQ(openDescriptors(), descriptors);
        EXPECT_EQ(notice().text(), QString::fromUtf8(c.notice));
        EXPECT_EQ(result().isVisible(), c.resultShown);
        // The write ends with the main window held until the notice (and the list) go.
        EXPECT_FALSE(main().isEnabled());
        (void)takeNotice();
        // Field 0 shows the changed printer name and field 3 shows kSecretMask instead of the
        // secret. OK empties the list, which is what releases the main window.
        if (c.resultShown) {
            EXPECT_TRUE(result().isEnabled());
            EXPECT_FALSE(main().isEnabled());
            EXPECT_EQ(result().value(0), QStringLiteral("Changed"));
            EXPECT_EQ(result().value(3), QString::fromLatin1(kSecretMask.data()));
            click(result(), CResult::kOkId);
            EXPECT_TRUE(result().value(0).isEmpty());
        }
        EXPECT_TRUE(main().isEnabled());
        EXPECT_TRUE(auth().isEnabled());
    }
}

// Connected over the cable, then the user may no longer open the port: Update keeps its notice
// and adds why on the next line.
TEST_F(ConfigPagesTest, UpdateOnAPortTheUserMayNotOpenAsksForTheDialoutGroup) {
    // The test chmods the terminal and switches to another user, and both need root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to take the port away from the user";
    ModuleSimProcess::Options options;
    options.address = walkAddressText(45);
    options.serial = true;
    ModuleSimProcess sim(options);
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    click(connectPage(), CConnect::IdSerialRadio);
    auto* port = connectPage().control<QComboBox>(CConnect::IdSerialPort);
    port->setEditText(sim.serialPath());
    typeLogin("admin", "secret");
    click(connectPage(), CConnect::IdConnect);
    ASSERT_TRUE(waitFor([this] { return !hub->exchangeRunning(); }, 10000));
    ASSERT_TRUE(hub->connected()) << notice().text().toStdString();
    dismissNotice();

    // Only its owner, root, may open the terminal now.
    const QString path = sim.serialPath();
    // Mode 0600 leaves access only to the owner, so the user taken on below is refused when
    // opening the port.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    show(PageCode::Authentication);
    {
        // The other user is in effect only inside this block. Update is pressed while it lasts.
        testsupport::ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting());
        pressUpdate();
    }
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::NotConnected)) +
                                   "\nYou do not have permission to use " + path +
                                   ". Ask your administrator to add your user to the \"dialout\" "
                                   "group, then log out and in again.");
    EXPECT_FALSE(result().isVisible());
    (void)takeNotice();
}

// The file dialog runs modally, so click() does not return until it closes. The timer polls every
// 20 ms to find the dialog, check it, type the name and accept it.
TEST_F(ConfigPagesTest, SaveWritesTheTextOwnerOnlyThroughTheFileDialog) {
    connectTo(40);
    show(PageCode::Authentication);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("module.txt"));
    // The real file dialog: picked up once it is up, given the name and accepted.
    bool dialogSeen = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QFileDialog* dialog = visibleFileDialog();
        // Ticks before the dialog appears find nothing and wait for the next one.
        if (!dialog)
            return;
        dialogSeen = true;
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(sourceText(Text::SaveFileTitle)));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(typeNameAndAccept(*dialog, path));
    });
    driver.start(20);
    click(auth(), CAuth_Security::IdSave);
    driver.stop();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FileSaved)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), renderConfigText(hub->buildRecord()));
    // Masking the group and other bits must leave nothing, so the saved file is readable and
    // writable by its owner only.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // chooseSaveFile replaces the dialog. An empty name and a path in a missing directory must
    // both give the cannot-open notice.
    auth().chooseSaveFile = [](QWidget*) { return QString(); };
    click(auth(), CAuth_Security::IdSave);
    EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::CannotOpenFile)));
    auth().chooseSaveFile = [](QWidget*) { return QStringLiteral("/nonexistent-dir/x.txt"); };
    click(auth(), CAuth_Security::IdSave);
    EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::CannotOpenFile)));
}

// The whole walk as a new user does it: a change on each page, Update, then the module read back
// with corvane-cli; Save writes what corvane-cli writes for the same record.
TEST_F(ConfigPagesTest, WalkChangesEveryPageAndTheModuleHoldsTheNewRecord) {
    // Connects, then follows the pages through their Next buttons, changing one field on each and
    // checking the next page appeared before going on.
    connectTo(50);
    useHost(50);
    click(connectPage(), CConnect::IdNext);
    ASSERT_TRUE(system().isVisible());
    type(system(), CSystem::IdPrinterName, QStringLiteral("Front Desk"));
    click(system(), CSystem::IdNext);
    ASSERT_TRUE(protocol().isVisible()) << takeNotice().toStdString();
    auto* ftp = protocol().control<QComboBox>(CProtocol::IdFtp);
    // The combo box needs focus for the Down key to move it to the next entry, which sets ftpState
    // to 1.
    ftp->setFocus();
    QTest::keyClick(ftp, Qt::Key_Down);
    EXPECT_EQ(protocol().ftpState, 1);
    click(protocol(), CProtocol::IdNext);
    ASSERT_FALSE(notice().isVisible()) << notice().text().toStdString();
    if (!network().isVisible()) {
        // The BSS information page lies between; its Next (or the menu) leads on.
        click(main(), MenuId::Network);
    }
    ASSERT_TRUE(network().isVisible()) << takeNotice().toStdString();
    type(network(), CNetwork::IdSsid, QStringLiteral("Backoffice"));
    click(network(), CNetwork::IdNext);
    ASSERT_TRUE(auth().isVisible()) << takeNotice().toStdString();
    click(auth(), A::IdWpa2Psk);
    type(auth(), A::IdPskKey, QStringLiteral("correct horse battery"));
    pressUpdate();
    ASSERT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::ConfigCompleted)));
    click(result(), CResult::kOkId);

    // The test accepts both output shapes: a record under "config" or one at the top level.
    const QJsonObject read =
        QJsonDocument::fromJson(cli({"--json", "read", "--show-secrets"})).object();
    const QJsonObject record = read.contains("config") ? read["config"].toObject() : read;
    EXPECT_EQ(record["printerName"].toString(), QStringLiteral("Front Desk"));
    EXPECT_EQ(record["ssid"].toString(), QStringLiteral("Backoffice"));
    EXPECT_EQ(record["pskKey"].toString(), QStringLiteral("correct horse battery"));
    // JSON numbers come back as doubles, so they go through QVariant to be compared as ints.
    EXPECT_EQ(record["authentication"].toVariant().toInt(), A::Wpa2Psk);
    EXPECT_EQ(record["ftpState"].toVariant().toInt(), 1);

    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("window.txt"));
    const QString theirs = dir.filePath(QStringLiteral("cli.txt"));
    // The window's Save and the command line each write a file for the module's record. The two
    // must be byte-equal, and the window's must not be empty, so two empty files cannot pass.
    auth().chooseSaveFile = [&](QWidget*) { return ours; };
    click(auth(), CAuth_Security::IdSave);
    EXPECT_EQ(takeNotice(), QString::fromLatin1(sourceText(Text::FileSaved)));
    (void)cli({"read", "--text", theirs});
    QFile a(ours), b(theirs);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray window = a.readAll();
    EXPECT_FALSE(window.isEmpty());
    EXPECT_EQ(window, b.readAll());
}

// What a page shows, the accessibility tree says: every page is walked from the window's own
// interface, connected to a module and again after the program changed the page's texts.
TEST_F(ConfigPagesTest, EveryPageIsNamedAsItShowsWhileTheTextsChange) {
    connectTo(61);
    // The accessible interface is used without a null check, so every widget passed in must have
    // one.
    auto nameOf = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // WPA2 is chosen first because the EAP method buttons apply under it, then the method is
    // clicked.
    auto chooseEap = [&](int method) {
        hub->showPage(PageCode::Authentication);
        click(auth(), CAuth_Security::IdWpa2);
        click(auth(), method);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        QString eapPassword; // what the EAP password's label shows afterwards, if it shows
    };
    // The "connected" step has no action and an empty label, so the label checks are skipped for
    // it.
    const std::vector<Step> steps = {
        {"connected", [] {}, {}},
        {"EAP-TLS", [&] { chooseEap(CAuth_Security::IdTls); },
         QStringLiteral("Certification Password")},
        {"EAP-PEAP", [&] { chooseEap(CAuth_Security::IdPeap); },
         QStringLiteral("Authentication Password")},
    };
    const int pages[] = {PageCode::Connect,           PageCode::System,
                         PageCode::Protocol,          PageCode::Network,
                         PageCode::Authentication,    PageCode::Firmware,
                         PageCode::ResultList,        PageCode::BssInformation,
                         PageCode::UploadCertificate, PageCode::DownloadCertificate,
                         PageCode::Information,       PageCode::AgingTest};
    // For each step, the tree is sampled once as left, and the password label, accessible name and
    // description are checked. Then every page is shown and sampled again. Disagreements and
    // unnamed items must both stay empty lists.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        testsupport::TreeSampler heard;
        heard.sample();
        if (!step.eapPassword.isEmpty()) {
            QWidget* field = auth().control(CAuth_Security::IdEapPassword);
            ASSERT_TRUE(field->isVisible());
            EXPECT_EQ(auth().controlText(CAuth_Security::IdEapPasswordLabel), step.eapPassword);
            EXPECT_EQ(nameOf(field), step.eapPassword);
            EXPECT_EQ(auth().control(CAuth_Security::IdShowEapPassword)->accessibleDescription(),
                      step.eapPassword);
        }
        for (int page : pages) {
            SCOPED_TRACE(page);
            hub->showPage(page);
            // Any exchange started by showing a page must end before sampling, so the tree seen is
            // the settled one.
            ASSERT_TRUE(waitFor([this] { return !hub->exchangeRunning(); }, 10000));
            heard.sample();
        }
        EXPECT_EQ(heard.disagreements, QStringList())
            << (heard.disagreements).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(heard.unnamed, QStringList())
            << (heard.unnamed).join(QLatin1Char('\n')).toStdString();
        if (!step.eapPassword.isEmpty()) {
            // The renamed label must appear among the names the sampler heard.
            EXPECT_TRUE(heard.heard.contains(step.eapPassword));
        }
    }
}

// Secret fields must echo as passwords, and the ID, user and SSID fields must not.
TEST_F(ConfigPagesTest, SecretsAreTypedMaskedAndEverythingElseInTheClear) {
    struct Field {
        // A reference to the page, bound when the array is built from the fixture's accessors.
        CConfigPage& page;
        int id;
        bool secret;
    };
    const Field fields[] = {
        {system(), CSystem::IdPassword, true},         {system(), CSystem::IdConfirm, true},
        {auth(), CAuth_Security::IdWepKey, true},      {auth(), CAuth_Security::IdPskKey, true},
        {auth(), CAuth_Security::IdEapPassword, true}, {auth(), CAuth_Security::IdEapId, false},
        {system(), CSystem::IdUserId, false},          {network(), CNetwork::IdSsid, false},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.id);
        const auto* edit = f.page.control<QLineEdit>(f.id);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode() == QLineEdit::Password, f.secret);
    }
}

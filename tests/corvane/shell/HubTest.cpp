/*
 * Drives a whole hub, started by HubFixture in its own settings folder, through what a user sees.
 * It covers the start-up layout and menu column, and switching pages through the menu, which runs
 * the check of the page being left. It also covers saving and restoring the connection settings
 * with the password kept protected, and the service code, which is never kept as a login. Further
 * tests cover minimise and restore, the close confirmation, refusing a second copy, and pages that
 * are made only when first needed. That last group includes state sent to a page before it exists.
 */
#include "HubFixture.h"
#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CNetwork.h"
#include "corvane/pages/CProtocol.h"
#include "corvane/pages/CSystem.h"
#include "corvane/pages/Services.h"
#include "corvane/shell/CCorvaneApp.h"
#include "dialog/CIpAddressCtrl.h"

#include <QComboBox>
#include <QFile>
#include <QWindow>

using namespace corvane;
using namespace corvane::test;

namespace {

class HubTest : public HubFixture {
protected:
    // Saves as the hub's end does and returns the settings file's whole text.
    QString savedFileText() {
        // Reading the whole file lets a test assert that a secret appears nowhere in it, under any
        // key. The file's place follows from setPath in the fixture.
        hub->saveSettings();
        QFile file(QDir(settingsDir_.path()).filePath("Vantori/WLAN Printer.conf"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }
    static QString stored(const char* name) {
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
        // Missing keys give an empty string, so tests cannot tell an absent value from an empty
        // one.
        return raw.value(QStringLiteral("Connect_Info/") + QLatin1String(name)).toString();
    }
    // Fields of a page set that pass the check.
    void fillValidFields() {
        // Values chosen so that every page's check passes: non-empty names and communities, a
        // non-zero port, and a confirmation equal to the password. They are loaded into all four
        // checked pages.
        SettingsFields f;
        f.printerName = "P";
        f.m_Tcp_port_num = 9100;
        f.userId = "u";
        f.userPassword = f.confirmPassword = "p";
        f.communityWrite = f.communityRead = f.trapCommunity = "c";
        f.ssid = "s";
        hub->systemPage()->loadFields(f);
        hub->protocolPage()->loadFields(f);
        hub->networkPage()->loadFields(f);
        hub->authenticationPage()->loadFields(f);
    }
};

} // namespace

TEST_F(HubTest, StartsHiddenWithTheMainWindowAndTheConnectPage) {
    EXPECT_EQ(hub->windowTitle(), "Config SetUp");
    EXPECT_FALSE(hub->isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().windowTitle(), "Corvane");
    // The hub dialog itself stays hidden. The visible window is the main window, and its first
    // page is the Connect page.
    EXPECT_EQ(main().currentPage(), &connectPage());
    // The page sits 160 right of and 45 below the window's corner.
    EXPECT_EQ(connectPage().mapTo(&main(), QPoint(0, 0)), QPoint(160, 45));
}

TEST_F(HubTest, MenuButtonsSitInTheirColumn) {
    // Every menu button must be exactly the size of the BtnBase skin bitmap.
    const QSize size = CGlobal::instance().SkinBitmapSize(CGlobal::BtnBase);
    ASSERT_FALSE(size.isEmpty()); // the skin pictures sit beside the test
    struct Place {
        int id;
        int y;
        bool shown;
    };
    // Buttons sit at x=23 in 45-pixel steps from y=45. The hidden Download button shares y=405
    // with Information, and the hidden WlanTest button sits below it at 435.
    for (const Place& p :
         {Place{MenuId::Connect, 45, true}, Place{MenuId::System, 90, true},
          Place{MenuId::Protocol, 135, true}, Place{MenuId::BssInfo, 180, true},
          Place{MenuId::Network, 225, true}, Place{MenuId::Authentication, 270, true},
          Place{MenuId::Certificate, 315, true}, Place{MenuId::Firmware, 360, true},
          Place{MenuId::Download, 405, false}, Place{MenuId::Information, 405, true},
          Place{MenuId::WlanTest, 435, false}}) {
        QWidget* button = main().control(p.id);
        ASSERT_NE(button, nullptr) << p.id;
        EXPECT_EQ(button->pos(), QPoint(23, p.y)) << p.id;
        EXPECT_EQ(button->size(), size) << p.id;
        EXPECT_EQ(button->isVisibleTo(&main()), p.shown) << p.id;
    }
}

TEST_F(HubTest, MenuBeforeConnectingSaysIsNotConnectedAndKeepsThePage) {
    // Without a connection every menu button, including Connect, shows the same notice and leaves
    // the Connect page in place. After the notice is dismissed, all state buttons are enabled
    // again.
    for (int id : {MenuId::System, MenuId::Information, MenuId::Connect}) {
        SCOPED_TRACE(id);
        click(main(), id);
        ASSERT_TRUE(notice().isVisible());
        EXPECT_EQ(notice().text(), "Is Not Connected");
        EXPECT_EQ(main().currentPage(), &connectPage());
        dismissNotice();
        for (int button : menuStateButtons())
            EXPECT_TRUE(mainControl(button)->isEnabled()) << button;
    }
}

TEST_F(HubTest, MenuSwitchRunsTheCheckOfThePageBeingLeft) {
    // Marks the hub as connected without a real connection, so menu switches are allowed.
    hub->setConnected(true);
    fillValidFields();
    click(main(), MenuId::System);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_EQ(main().currentPage(), hub->systemPage());
    EXPECT_FALSE(connectPage().isVisible());
    // The button of the page now shown is disabled, so it cannot be pressed again.
    EXPECT_FALSE(mainControl(MenuId::System)->isEnabled());

    hub->systemPage()->printerName.clear();
    click(main(), MenuId::Protocol);
    // Leaving the System page with an empty name is refused. The notice names the fault and the
    // System page stays current.
    EXPECT_EQ(notice().text(), "Incorrect System name. \nPlease insert System name !");
    EXPECT_EQ(main().currentPage(), hub->systemPage());
    dismissNotice();
    EXPECT_FALSE(mainControl(MenuId::Protocol)->isEnabled()); // the pressed button stays so

    hub->systemPage()->printerName = "P";
    click(main(), MenuId::Network);
    EXPECT_EQ(main().currentPage(), hub->networkPage());
    EXPECT_FALSE(hub->systemPage()->isVisible());
    // Once the switch succeeds, the button pressed in the failed attempt is enabled again.
    EXPECT_TRUE(mainControl(MenuId::Protocol)->isEnabled());

    click(main(), MenuId::Connect); // the Connect page is never checked
    EXPECT_EQ(main().currentPage(), &connectPage());
}

TEST_F(HubTest, ValidationChecksOnlyTheVisiblePagesInOrder) {
    struct Case {
        const char* name;
        std::vector<int> pages;
        std::function<void(SettingsFields&)> change;
        const char* notice; // nullptr: passes
    };
    // pages lists the pages shown before the check, and an empty list leaves only the Connect page
    // visible. A null notice means validateSettings must pass with no notice up.
    const Case cases[] = {
        {"connect page only: nothing to check",
         {},
         [](SettingsFields& f) { f.ssid.clear(); },
         nullptr},
        {"wep key of 6",
         {PageCode::Authentication},
         [](SettingsFields& f) {
             f.authentication = 1;
             f.cryptograph = 1;
             // Six characters fits none of the lengths the notice allows (5, 13, 10 or 26).
             f.wepKey = "123456";
         },
         "WEP Key is incorrect! WEP Key must be entered as 5, 13 characters or 10, 26 "
         "hexadecimal number."},
        {"wpa2 without certification id",
         {PageCode::Authentication},
         [](SettingsFields& f) {
             f.authentication = 5;
             f.cryptograph = 4;
         },
         "Incorrect certification ID. \nPlease insert certification ID"},
        {"port 0 and empty name: name first",
         {PageCode::System},
         [](SettingsFields& f) {
             // Two faults on one page: only the first one checked, the name, is reported.
             f.printerName.clear();
             f.m_Tcp_port_num = 0;
         },
         "Incorrect System name. \nPlease insert System name !"},
        {"confirmation differs in case",
         {PageCode::System},
         [](SettingsFields& f) { f.confirmPassword = "P"; },
         "Incorrect User password. \nPlease insert user password !"},
        {"read community empty",
         {PageCode::Protocol},
         [](SettingsFields& f) { f.communityRead.clear(); },
         "Incorrect Community name. \nPlease insert Community name"},
        {"ad hoc channel 0",
         {PageCode::Network},
         [](SettingsFields& f) {
             f.networkMode = 1;
             f.adhocChannel = 0;
         },
         "Incorrect Adhoc Number. \nPlease insert Adhoc Number"},
        {"authentication before network",
         {PageCode::Network, PageCode::Authentication},
         [](SettingsFields& f) {
             // The Network page's empty SSID would fail too. The PSK notice shows the
             // Authentication page is checked first.
             f.ssid.clear();
             f.authentication = 2;
             f.cryptograph = 3;
         },
         "Incorrect PSK Key. \nPlease insert PSK Key"},
        {"hidden page's faults do not count",
         {PageCode::Protocol},
         [](SettingsFields& f) { f.ssid.clear(); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from valid fields and reads them back with saveFields, so f holds the
        // pages' whole state. One change is then applied and the result is loaded into the pages
        // again.
        fillValidFields();
        SettingsFields f;
        hub->systemPage()->saveFields(f);
        hub->protocolPage()->saveFields(f);
        hub->networkPage()->saveFields(f);
        hub->authenticationPage()->saveFields(f);
        c.change(f);
        hub->systemPage()->loadFields(f);
        hub->protocolPage()->loadFields(f);
        hub->networkPage()->loadFields(f);
        hub->authenticationPage()->loadFields(f);
        // All checked pages are hidden first, so only the case's pages are visible when the check
        // runs.
        for (int code :
             {PageCode::System, PageCode::Protocol, PageCode::Network, PageCode::Authentication})
            CMenuShortCut::pageForCode(code)->hide();
        for (int code : c.pages)
            main().showPage(code);

        // Only the first failing check raises a notice, and the result is false exactly when one
        // is up.
        const bool passed = hub->validateSettings();
        EXPECT_EQ(passed, c.notice == nullptr);
        EXPECT_EQ(notice().isVisible(), c.notice != nullptr);
        if (c.notice) {
            EXPECT_EQ(notice().text(), QString::fromUtf8(c.notice));
            dismissNotice();
        }
    }
}

TEST_F(HubTest, SettingsRoundTripKeepsThePasswordOutOfTheFile) {
    // Connect-page input that should round-trip. The TCP port is set on the hub directly because
    // the Connect page has no field for it.
    chooseWlan(0x0A000001u); // 10.0.0.1
    typeLogin("operator", "Pa55-Word");
    click(connectPage(), CConnect::IdSave);
    ASSERT_TRUE(connectPage().saveFlag());
    hub->setTcpPort(9100);

    const QString text = savedFileText();
    EXPECT_FALSE(text.contains("Pa55-Word")) << text.toStdString();
    // 0x0A000001 is below 2^31, so it is stored as the plain positive 167772161.
    EXPECT_EQ(stored("IP"), "167772161");
    EXPECT_EQ(stored("TCP_PORT"), "9100");
    EXPECT_EQ(stored("CONNECT_MODE"), "1");
    EXPECT_EQ(stored("SAVE ID_PASSWORD"), "1");
    EXPECT_EQ(stored("USER ID"), "operator");
    // Something is stored for the password, but the check on the whole file text above proves it
    // is not the clear text.
    EXPECT_FALSE(stored("USER PASSWORD").isEmpty());

    restartHub();
    // After a restart the address, port, mode and login come back, and the password is decrypted
    // into the field.
    EXPECT_EQ(hub->moduleAddress(), 0x0A000001u);
    EXPECT_EQ(hub->tcpPort(), 9100);
    EXPECT_EQ(connectPage().connectionMode(), ConnectionMode::Wlan);
    EXPECT_EQ(connectPage().userId(), "operator");
    EXPECT_EQ(connectPage().userPassword(), "Pa55-Word");
    EXPECT_TRUE(connectPage().saveFlag());
    EXPECT_TRUE(connectPage().isChecked(CConnect::IdSave));
}

TEST_F(HubTest, UncheckedSaveForgetsTheLogin) {
    typeLogin("operator", "Pa55-Word");
    // Typing a login without ticking Save leaves the flag off.
    ASSERT_FALSE(connectPage().saveFlag());
    const QString text = savedFileText();
    EXPECT_FALSE(text.contains("operator"));
    EXPECT_FALSE(text.contains("Pa55-Word"));
    // With the flag off, neither the user ID nor the password is written, and the next start shows
    // empty fields.
    EXPECT_EQ(stored("SAVE ID_PASSWORD"), "0");
    EXPECT_TRUE(stored("USER PASSWORD").isEmpty());
    restartHub();
    EXPECT_TRUE(connectPage().userId().isEmpty());
    EXPECT_TRUE(connectPage().userPassword().isEmpty());
}

TEST_F(HubTest, TheServiceCodeIsNeverKeptAsTheLogin) {
    // A real login kept earlier survives a session that used the service code.
    typeLogin("operator", "Pa55-Word");
    click(connectPage(), CConnect::IdSave);
    (void)savedFileText();
    restartHub();
    ASSERT_EQ(connectPage().userId(), "operator");
    const QString code = connectPage().serviceCode();
    // The service code typed as both ID and password, with Save still ticked from the earlier
    // session.
    typeLogin(code, code);
    ASSERT_TRUE(connectPage().saveFlag());
    const QString text = savedFileText();
    // Saving writes the flag as "1" but keeps the code out of the file, so the earlier login stays
    // stored.
    EXPECT_FALSE(text.contains(code)) << text.toStdString();
    EXPECT_EQ(stored("SAVE ID_PASSWORD"), "1");
    restartHub();
    EXPECT_EQ(connectPage().userId(), "operator");
    EXPECT_EQ(connectPage().userPassword(), "Pa55-Word");

    // One kept by an earlier version is neither put into the fields nor kept any longer, so the
    // next "Connect" logs in rather than opening the Aging Test.
    hub.reset();
    storeSetting(QStringLiteral("USER ID"), code);
    // The password is protected with the same store the hub uses, so only the service-code rule
    // can make it empty on start-up.
    storeSetting(QStringLiteral("USER PASSWORD"), protectSecret(code));
    storeSetting(QStringLiteral("SAVE ID_PASSWORD"), QStringLiteral("1"));
    startHub();
    // The stored service code is dropped from the fields and cleared from the file. The save flag
    // stays on.
    EXPECT_TRUE(connectPage().userId().isEmpty());
    EXPECT_TRUE(connectPage().userPassword().isEmpty());
    EXPECT_TRUE(connectPage().saveFlag());
    EXPECT_TRUE(stored("USER ID").isEmpty());
    EXPECT_TRUE(stored("USER PASSWORD").isEmpty());
}

TEST_F(HubTest, FirstStartAndDamagedValuesGiveTheDefaults) {
    // First start: nothing stored.
    EXPECT_EQ(hub->moduleAddress(), 0u);
    EXPECT_TRUE(connectPage().userId().isEmpty());
    EXPECT_FALSE(connectPage().saveFlag());

    hub.reset();
    {
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
        // Values the hub cannot use as they stand. The password lacks the protected form, the port
        // is negative, and the flag is neither "0" nor "1".
        raw.setValue("Connect_Info/USER PASSWORD", "not-a-protected-value");
        raw.setValue("Connect_Info/TCP_PORT", "-5");
        raw.setValue("Connect_Info/SAVE ID_PASSWORD", "7");
        raw.setValue("Connect_Info/IP", "-1062731775");
    }
    startHub();
    // Unreadable protected text gives an empty password, a negative port reads as 0, and any
    // non-zero flag reads as ticked. The signed address −1062731775 decodes to 0xC0A80001.
    EXPECT_TRUE(connectPage().userPassword().isEmpty());
    EXPECT_EQ(hub->tcpPort(), 0);
    EXPECT_TRUE(connectPage().saveFlag());
    EXPECT_EQ(hub->moduleAddress(), 0xC0A80001u);
}

TEST_F(HubTest, MinimiseHidesThePageAndRestoreBringsItBack) {
    hub->setConnected(true);
    fillValidFields();
    click(main(), MenuId::Network);
    ASSERT_EQ(main().currentPage(), hub->networkPage());
    // Minimising is delivered through window events, hence the waits. The main window remembers
    // and hides its page, and restoring shows the same page again and clears the memory.
    main().setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(waitFor([this] { return main().rememberedPage() != nullptr; }));
    EXPECT_FALSE(hub->networkPage()->isVisibleTo(&main()));
    main().setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(waitFor([this] { return main().rememberedPage() == nullptr; }));
    EXPECT_TRUE(hub->networkPage()->isVisibleTo(&main()));
    EXPECT_EQ(main().currentPage(), hub->networkPage());
}

TEST_F(HubTest, ClosingAsksAndEndingSavesTheSettings) {
    chooseWlan(0xC0A80001u);
    // closeAction only asks. Confirming with OK calls programEnding exactly once.
    main().closeAction();
    ASSERT_EQ(notice().text(), "Closes Corvane?");
    click(notice(), CMsgBox::kOkId);
    EXPECT_EQ(programEnds, 1);
    // Saving happens when the hub is destroyed, not when OK is pressed. The file holds the signed
    // address only after reset.
    hub.reset(); // what the start-up does once the loop has ended
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
    EXPECT_EQ(raw.value("Connect_Info/IP").toString(), "-1062731775");
    startHub();
}

TEST_F(HubTest, ShowPageIgnoresUnknownCodes) {
    // Codes that name no page leave the Connect page current.
    for (int code : {0, 14, 16, -1}) {
        main().showPage(code);
        EXPECT_EQ(main().currentPage(), &connectPage()) << code;
    }
}

TEST(CorvaneApp, SecondCopyIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first copy holds the single-instance lock in dir, and a second app built on the same
    // folder must find it taken.
    SingleInstance running(dir.path());
    ASSERT_TRUE(running.acquire());

    CCorvaneApp second(dir.path());
    QStringList alerts;
    // The alert hook captures the text instead of showing it. Exactly one alert is expected.
    second.alert = [&](const QString& text) { alerts << text; };
    // A refused start builds no hub and leaves the first holder's lock in place.
    EXPECT_FALSE(second.InitInstance());
    EXPECT_EQ(alerts, QStringList{"Is already running!!!"});
    EXPECT_EQ(second.hub(), nullptr);
    EXPECT_TRUE(running.held()); // the first copy is untouched
}

TEST_F(HubTest, MainWindowIsANormalTopLevelWindowWithItsOwnTaskbarEntry) {
    // A window of its own with no parent, no transient parent and no Tool flag, which is what
    // gives it a taskbar entry.
    EXPECT_EQ(main().windowType(), Qt::Window);
    EXPECT_EQ(main().parentWidget(), nullptr);
    ASSERT_NE(main().windowHandle(), nullptr);
    EXPECT_EQ(main().windowHandle()->transientParent(), nullptr);
    EXPECT_FALSE(main().windowFlags().testFlag(Qt::Tool));
}

TEST_F(HubTest, APageIsMadeWhenFirstShownAndGoesWhereTheStartPutItsPages) {
    // Up to the first page switch only the Connect page and the notice box exist.
    for (const PageEntry& entry : pageTable()) {
        // existingWindow only looks and never builds, so only the Connect page and the notice box
        // exist so far.
        const QWidget* made = existingWindow(entry.role);
        EXPECT_EQ(made != nullptr,
                  entry.role == WindowRole::ConnectPage || entry.role == WindowRole::NoticeBox)
            << static_cast<int>(entry.role);
    }
    // Asking whether a window is up, or holding it, makes nothing.
    EXPECT_FALSE(isWindowVisible(WindowRole::SystemPage));
    EXPECT_EQ(main().currentPage(), &connectPage());
    EXPECT_EQ(existingWindow(WindowRole::SystemPage), nullptr);

    struct Case {
        int code;
        WindowRole role;
        bool popUp;
    };
    for (const Case& c : {Case{PageCode::Information, WindowRole::InformationPage, false},
                          Case{PageCode::System, WindowRole::SystemPage, false},
                          Case{PageCode::PrinterSearch, WindowRole::PrinterSearch, true}}) {
        SCOPED_TRACE(c.code);
        // showPage builds the page on first use. Printer Search becomes a window of its own, while
        // the other pages sit inside the main window at the Connect page's place.
        hub->showPage(c.code);
        QWidget* page = existingWindow(c.role);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->isWindow(), c.popUp);
        if (!c.popUp) {
            EXPECT_EQ(page->window(), &main());
            EXPECT_EQ(page->mapTo(&main(), QPoint(0, 0)), QPoint(160, 45));
        }
        // Made once: asking again hands out the same window.
        EXPECT_EQ(registeredWindow(c.role), page);
        // The page is hidden before the next case so that it does not remain shown.
        page->hide();
    }
}

TEST_F(HubTest, WhatAPageIsToldBeforeItIsMadeReachesItWhenItIsMade) {
    // A notice holds the pages (here: disables them) and an exchange holds their controls.
    enableWindow(WindowRole::NetworkPage, false);
    enableWindow(WindowRole::ProtocolPage, false);
    enableWindow(WindowRole::ProtocolPage, true);
    // Holding disables the pages' client areas, not the pages themselves.
    holdWindows(true);
    ASSERT_EQ(existingWindow(WindowRole::NetworkPage), nullptr);
    ASSERT_EQ(existingWindow(WindowRole::SystemPage), nullptr);

    // Asking for the page builds it, and the recorded state is applied on the spot.
    EXPECT_FALSE(hub->networkPage()->isEnabled());
    EXPECT_TRUE(hub->protocolPage()->isEnabled());
    EXPECT_FALSE(hub->systemPage()->client()->isEnabled());
    holdWindows(false);
    EXPECT_TRUE(hub->systemPage()->client()->isEnabled());
    // Enabling later affects both the page and its client, since the hold has already been
    // released.
    enableWindow(WindowRole::NetworkPage, true);
    EXPECT_TRUE(hub->networkPage()->isEnabled());
    EXPECT_TRUE(hub->networkPage()->client()->isEnabled());
}

TEST_F(HubTest, AConnectPageMadeLateShowsTheRestoredSettingsAndThePortTable) {
    chooseWlan(0x0A000002u); // 10.0.0.2
    typeLogin("operator", "Pa55-Word");
    click(connectPage(), CConnect::IdSave);
    (void)savedFileText();

    // A hub that is not shown makes no page until one is asked for.
    hub.reset();
    // A hub that is never shown loads the stored mode and address into itself without building the
    // Connect page.
    hub = std::make_unique<CCorvaneDlg>();
    ASSERT_EQ(existingWindow(WindowRole::ConnectPage), nullptr);
    EXPECT_EQ(hub->connectionMode(), ConnectionMode::Wlan);
    EXPECT_EQ(hub->moduleAddress(), 0x0A000002u);
    // The port list is kept by the hub until the page exists, and storing it builds nothing.
    hub->setSerialPortTable({"ttyS7", "ttyUSB3"});
    ASSERT_EQ(existingWindow(WindowRole::ConnectPage), nullptr);

    // Building the page now fills it from what the hub restored: mode, login, Save tick, address,
    // and the port list in its given order.
    CConnect& page = connectPage();
    EXPECT_EQ(page.connectionMode(), ConnectionMode::Wlan);
    EXPECT_EQ(page.userId(), "operator");
    EXPECT_EQ(page.userPassword(), "Pa55-Word");
    EXPECT_TRUE(page.isChecked(CConnect::IdSave));
    EXPECT_EQ(page.control<dlg::CIpAddressCtrl>(CConnect::IdAddress)->address(), 0x0A000002u);
    auto* ports = page.control<QComboBox>(CConnect::IdSerialPort);
    ASSERT_NE(ports, nullptr);
    ASSERT_EQ(ports->count(), 2);
    EXPECT_EQ(ports->itemText(1), "ttyUSB3");
}

TEST_F(HubTest, AHubEndingBeforeItsConnectPageIsMadeKeepsTheStoredSettings) {
    chooseWlan(0x0A000003u); // 10.0.0.3
    typeLogin("operator", "Pa55-Word");
    click(connectPage(), CConnect::IdSave);
    hub->setTcpPort(9101);
    (void)savedFileText();
    hub.reset();

    // Ended before anything was shown: what it saves is what it found.
    hub = std::make_unique<CCorvaneDlg>();
    ASSERT_EQ(existingWindow(WindowRole::ConnectPage), nullptr);
    hub.reset();
    EXPECT_EQ(stored("IP"), "167772163");
    EXPECT_EQ(stored("TCP_PORT"), "9101");
    EXPECT_EQ(stored("CONNECT_MODE"), "1");
    EXPECT_EQ(stored("SAVE ID_PASSWORD"), "1");
    EXPECT_EQ(stored("USER ID"), "operator");

    startHub();
    // The next full start still restores everything, including the protected password.
    EXPECT_EQ(connectPage().connectionMode(), ConnectionMode::Wlan);
    EXPECT_EQ(connectPage().userPassword(), "Pa55-Word");
    EXPECT_EQ(connectPage().control<dlg::CIpAddressCtrl>(CConnect::IdAddress)->address(),
              0x0A000003u);
}

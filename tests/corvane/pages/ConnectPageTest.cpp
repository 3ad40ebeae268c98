/*
 * Tests the connect page against simulated module processes on loopback addresses and serial
 * paths. It covers login outcomes and their notices, descriptor leaks, unopenable and forbidden
 * serial ports, the serial list, the stored connection mode, the service code, field limits,
 * focus, the search window's placement, painting during an exchange, and ending the program
 * mid-exchange. ConnectPageTest extends HubFixture. connectExpecting builds on pressConnect and
 * adds checks of the notice, the connection flag and the held-then-released windows. Each
 * simulator gets its own 127.0.3.x address from loopback.
 */
#include "ModuleSimProcess.h"
#include "corvane/pages/CSystem.h"
#include "corvane/pages/Services.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"
#include "dialog/CIpAddressCtrl.h"
#include "tests/corvane/shell/HubFixture.h"
#include "tests/support/DeniedDevice.h"
#include "tests/support/PaintCounter.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using testsupport::PaintCounter;

namespace {

constexpr quint32 loopback(int last) {
    return 0x7F000300u | static_cast<quint32>(last);
}

class ConnectPageTest : public HubFixture {
protected:
    void SetUp() override {
        // The base SetUp runs first, because it creates the hub whose timings are changed here.
        HubFixture::SetUp();
        // Short waits: a silent module or an empty address fails quickly.
        hub->moduleLinkTimings().tcp = {400, 300, 50};
    }
    // Presses "Connect" and waits for the exchange, which runs off the UI thread, to end.
    void pressConnect() {
        click(connectPage(), CConnect::IdConnect);
        // A failed ASSERT inside this void helper returns only from the helper. The calling test
        // goes on running.
        ASSERT_TRUE(waitFor([this] { return !hub->exchangeRunning(); }, 10000));
    }
    // Options for one simulator. silent adds the "silence" fault, and serial asks it for a serial
    // path.
    static ModuleSimProcess::Options at(const char* address, bool silent = false,
                                        bool serial = false) {
        ModuleSimProcess::Options o;
        o.address = QString::fromLatin1(address);
        o.serial = serial;
        if (silent)
            o.faults << "silence";
        return o;
    }
    // Serial mode is chosen before the port text is set, and the port is given as edit text, so
    // names not in the list can be tried.
    void chooseSerial(const QString& port) {
        click(connectPage(), CConnect::IdSerialRadio);
        connectPage().control<QComboBox>(CConnect::IdSerialPort)->setEditText(port);
    }
    // Presses Connect and checks the notice, the flag, the held windows and their release.
    void connectExpecting(const char* notice, bool connected) {
        connectExpecting(QString::fromUtf8(notice), connected);
    }
    // The descriptor count is taken around the press. The notice must hold both the main window
    // and the page until it is dismissed, and both must be enabled again afterwards.
    void connectExpecting(const QString& notice, bool connected) {
        const int descriptors = openDescriptors();
        pressConnect();
        EXPECT_EQ(openDescriptors(), descriptors);
        ASSERT_TRUE(this->notice().isVisible());
        EXPECT_EQ(this->notice().text(), notice);
        EXPECT_EQ(hub->connected(), connected);
        // A notice holds the main window and the pages until it is dismissed.
        EXPECT_FALSE(main().isEnabled());
        EXPECT_FALSE(connectPage().isEnabled());
        dismissNotice();
        EXPECT_FALSE(this->notice().isVisible());
        EXPECT_TRUE(main().isEnabled());
        EXPECT_TRUE(connectPage().isEnabled());
    }
};

// The same rows serve the serial test.
struct TcpCase {
    const char* name;
    const char* user;
    const char* password;
    bool silent;
    const char* notice;
    bool connected;
};

// "user id checked first" has both fields wrong and must still give the user id notice. Silent
// rows go to a separate simulator that never answers.
const TcpCase kTcpCases[] = {
    {"login matches", "admin", "secret", false, sourceText(Text::ConnectSucceeded), true},
    {"wrong user id", "Admin", "secret", false, sourceText(Text::WrongUserId), false},
    {"user id checked first", "root", "wrong", false, sourceText(Text::WrongUserId), false},
    {"wrong password", "admin", "Secret", false, sourceText(Text::WrongPassword), false},
    {"module silent", "admin", "secret", true, sourceText(Text::NotConnected), false},
};

} // namespace

// The simulator at .21 answers and the one at .28 is silent. Each row picks its address by the
// silent flag.
TEST_F(ConnectPageTest, WlanConnectShowsTheNoticeOfEachResult) {
    ModuleSimProcess module(at("127.0.3.21"));
    ModuleSimProcess silent(at("127.0.3.28", true));
    ASSERT_TRUE(module.ready()) << module.errors().toStdString();
    ASSERT_TRUE(silent.ready()) << silent.errors().toStdString();
    for (const TcpCase& c : kTcpCases) {
        SCOPED_TRACE(c.name);
        chooseWlan(loopback(c.silent ? 28 : 21));
        typeLogin(c.user, c.password);
        connectExpecting(c.notice, c.connected);
    }
}

TEST_F(ConnectPageTest, SerialConnectShowsTheNoticeOfEachResult) {
    // Serial timings are set before the simulators start, so every serial case uses them.
    hub->moduleLinkTimings().serial = {600, 100};
    ModuleSimProcess module(at("127.0.3.29", false, true));
    ModuleSimProcess silent(at("127.0.3.30", true, true));
    ASSERT_TRUE(module.ready()) << module.errors().toStdString();
    ASSERT_TRUE(silent.ready()) << silent.errors().toStdString();
    ASSERT_FALSE(module.serialPath().isEmpty());
    for (const TcpCase& c : kTcpCases) {
        SCOPED_TRACE(c.name);
        chooseSerial(c.silent ? silent.serialPath() : module.serialPath());
        typeLogin(c.user, c.password);
        connectExpecting(c.notice, c.connected);
    }
}

// The printerName option given to the simulator must reach the hub's record and the System page's
// variable.
TEST_F(ConnectPageTest, SuccessfulReadFillsThePagesFieldsAndTheRecord) {
    auto options = at("127.0.3.22");
    options.printerName = "Label Printer 7";
    ModuleSimProcess module(options);
    ASSERT_TRUE(module.ready());
    chooseWlan(loopback(22));
    typeLogin("admin", "secret");
    pressConnect();
    ASSERT_TRUE(hub->connected());
    EXPECT_EQ(hub->moduleConfig().printerName, "Label Printer 7");
    EXPECT_EQ(hub->systemPage()->printerName, "Label Printer 7");
    EXPECT_EQ(hub->systemPage()->m_Tcp_port_num, 9100);
    EXPECT_EQ(hub->systemPage()->confirmPassword, "secret");
    EXPECT_EQ(hub->moduleInfo().firmwareVersion, "V2.0.7");
}

TEST_F(ConnectPageTest, NobodyListeningIsNotConnectedAndLeavesNoDescriptor) {
    chooseWlan(loopback(23)); // nothing listens there
    typeLogin("admin", "secret");
    // The descriptor count must be the same even though the connection never succeeded.
    const int descriptors = openDescriptors();
    pressConnect();
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::NotConnected)));
    EXPECT_FALSE(hub->connected());
}

// A successful connect followed by a failed login must clear the flag. Next then refuses with "Is
// Not Connected" and stays on the connect page.
TEST_F(ConnectPageTest, SecondConnectClearsTheFlagAndAFailureKeepsNextClosed) {
    ModuleSimProcess module(at("127.0.3.24"));
    ASSERT_TRUE(module.ready());
    chooseWlan(loopback(24));
    typeLogin("admin", "secret");
    pressConnect();
    ASSERT_TRUE(hub->connected());
    dismissNotice();

    typeLogin("admin", "nope");
    pressConnect();
    EXPECT_FALSE(hub->connected());
    dismissNotice();
    click(connectPage(), CConnect::IdNext);
    EXPECT_EQ(notice().text(), QStringLiteral("Is Not Connected"));
    EXPECT_TRUE(connectPage().isVisible());
}

TEST_F(ConnectPageTest, SerialPortThatCannotOpenFails) {
    click(connectPage(), CConnect::IdSerialRadio);
    // An empty table leaves the port box with no entries.
    hub->setSerialPortTable({}); // a machine without serial ports
    EXPECT_EQ(connectPage().control<QComboBox>(CConnect::IdSerialPort)->count(), 0);
    const QString failed = QString::fromLatin1(sourceText(Text::PortOpenFailed));
    const QString missing = QStringLiteral(" does not exist. Check the cable and the port name.");
    // A bare name is reported under /dev, as the third case shows. An empty port gets only the
    // failure line.
    const struct {
        QString port;
        QString notice;
    } cases[] = {
        // No port chosen: nothing was opened, so there is no reason to add.
        {QString(), failed},
        {QStringLiteral("/nonexistent/ttyCorvane"), failed + "\n/nonexistent/ttyCorvane" + missing},
        {QStringLiteral("ttyCorvaneMissing"), failed + "\n/dev/ttyCorvaneMissing" + missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        chooseSerial(c.port);
        typeLogin("admin", "secret");
        connectExpecting(c.notice, false);
    }
}

TEST_F(ConnectPageTest, SerialPortWithoutPermissionAsksForTheDialoutGroup) {
    testsupport::DeniedDevice device;
    // DeniedDevice gives an empty path when it cannot make such a device, and the test then skips.
    if (device.path().empty())
        GTEST_SKIP() << "needs root and device nodes to make a port a user may not open";
    const QString path = QString::fromStdString(device.path());
    chooseSerial(path);
    typeLogin("admin", "secret");
    {
        // Only the connect runs as the other user; the checks afterwards run as before.
        testsupport::ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting());
        pressConnect();
    }
    ASSERT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(),
              QString::fromLatin1(sourceText(Text::PortOpenFailed)) +
                  "\nYou do not have permission to use " + path +
                  ". Ask your administrator to add your user to the \"dialout\" group, then log "
                  "out and in again.");
    EXPECT_FALSE(hub->connected());
    dismissNotice();
}

// Of 25 names, only the first 20 are kept, in order, and the first is selected. An empty entry
// ends the list, so {"ttyUSB0","","ttyUSB2"} gives one entry.
TEST_F(ConnectPageTest, SerialListHoldsTheTableInOrderUpToTwenty) {
    QStringList ports;
    for (int i = 0; i < 25; ++i)
        ports << QStringLiteral("ttyS%1").arg(i);
    hub->setSerialPortTable(ports);
    auto* box = connectPage().control<QComboBox>(CConnect::IdSerialPort);
    ASSERT_EQ(box->count(), 20);
    EXPECT_EQ(box->itemText(0), "ttyS0");
    EXPECT_EQ(box->itemText(19), "ttyS19");
    EXPECT_EQ(connectPage().serialPort(), "ttyS0");

    hub->setSerialPortTable({"ttyUSB0", "", "ttyUSB2"}); // the list stops at an empty entry
    EXPECT_EQ(box->count(), 1);
}

// WLAN enables the address field and shows the search button. Serial enables the port box and
// hides the search button.
TEST_F(ConnectPageTest, ModeSwitchSetsControlsAndHub) {
    click(connectPage(), CConnect::IdWlanRadio);
    EXPECT_EQ(hub->connectionMode(), ConnectionMode::Wlan);
    EXPECT_TRUE(connectPage().control(CConnect::IdAddress)->isEnabled());
    EXPECT_FALSE(connectPage().control(CConnect::IdSerialPort)->isEnabled());
    EXPECT_TRUE(connectPage().control(CConnect::IdPrinterSearch)->isVisible());

    click(connectPage(), CConnect::IdSerialRadio);
    EXPECT_EQ(hub->connectionMode(), ConnectionMode::Serial);
    EXPECT_FALSE(connectPage().control(CConnect::IdAddress)->isEnabled());
    EXPECT_TRUE(connectPage().control(CConnect::IdSerialPort)->isEnabled());
    EXPECT_FALSE(connectPage().control(CConnect::IdPrinterSearch)->isVisible());
}

TEST_F(ConnectPageTest, StoredModeStartsThePage) {
    struct Case {
        const char* stored;
        int mode;
    };
    // "1" gives WLAN; "0", a negative number and a non-number all give serial. The checks compare
    // against mode 1, so WLAN's value is 1.
    for (const Case& c : {Case{"1", ConnectionMode::Wlan}, Case{"0", ConnectionMode::Serial},
                          Case{"-3", ConnectionMode::Serial}, Case{"x", ConnectionMode::Serial}}) {
        SCOPED_TRACE(c.stored);
        hub.reset(); // saves the mode it had, so the case is written after it
        {
            // The stored value is written between reset and startHub, so the new hub starts from
            // it.
            QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Vantori", "WLAN Printer");
            raw.setValue("Connect_Info/CONNECT_MODE", c.stored);
        }
        startHub();
        EXPECT_EQ(connectPage().connectionMode(), c.mode);
        EXPECT_EQ(hub->connectionMode(), c.mode);
        EXPECT_EQ(connectPage().isChecked(CConnect::IdWlanRadio), c.mode == 1);
        EXPECT_EQ(connectPage().control(CConnect::IdPrinterSearch)->isVisible(), c.mode == 1);
    }
}

// The service code as both ID and password asks the module nothing, as the empty firmware version
// shows. It raises no notice and holds the System menu.
TEST_F(ConnectPageTest, ServiceCodeAsLoginOpensTheAgingTestInsteadOfConnecting) {
    ModuleSimProcess module(at("127.0.3.25"));
    ASSERT_TRUE(module.ready());
    chooseWlan(loopback(25));
    typeLogin(CConnect::kDefaultServiceCode, CConnect::kDefaultServiceCode);
    pressConnect();
    EXPECT_TRUE(hub->moduleInfo().firmwareVersion.empty()); // the module was not asked
    EXPECT_FALSE(notice().isVisible());
    EXPECT_FALSE(mainControl(MenuId::System)->isEnabled()); // the menu is held

    // The code as user ID alone connects normally (and fails the login here).
    typeLogin(CConnect::kDefaultServiceCode, "secret");
    pressConnect();
    EXPECT_EQ(hub->moduleInfo().firmwareVersion, "V2.0.7");
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::WrongUserId)));
}

TEST_F(ConnectPageTest, ServiceCodeIsASetting) {
    // The stored setting replaces the default code, so the default pair becomes an ordinary login
    // that fails on the user ID.
    hub->writeSetting(kConnectSection, SettingNames::ServiceCode, "Qz7k9");
    EXPECT_EQ(connectPage().serviceCode(), "Qz7k9");
    ModuleSimProcess module(at("127.0.3.26"));
    ASSERT_TRUE(module.ready());
    chooseWlan(loopback(26));
    typeLogin("Qz7k9", "Qz7k9");
    pressConnect();
    EXPECT_TRUE(hub->moduleInfo().firmwareVersion.empty());
    EXPECT_FALSE(notice().isVisible());
    typeLogin(CConnect::kDefaultServiceCode, CConnect::kDefaultServiceCode);
    pressConnect();
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::WrongUserId)));
}

TEST_F(ConnectPageTest, LoginFieldsTakeAtMost32Characters) {
    // 40 characters typed into each field leave 32.
    typeLogin(QString(40, 'u'), QString(40, 'p'));
    EXPECT_EQ(connectPage().userId().size(), 32);
    EXPECT_EQ(connectPage().userPassword().size(), 32);
    EXPECT_EQ(connectPage().control<QLineEdit>(CConnect::IdPassword)->echoMode(),
              QLineEdit::Password);
}

TEST_F(ConnectPageTest, NextAfterConnectingShowsTheSystemPage) {
    // Before any connection, Next is refused.
    click(connectPage(), CConnect::IdNext);
    EXPECT_EQ(notice().text(), QStringLiteral("Is Not Connected"));
    dismissNotice();

    ModuleSimProcess module(at("127.0.3.27"));
    ASSERT_TRUE(module.ready());
    chooseWlan(loopback(27));
    typeLogin("admin", "secret");
    pressConnect();
    dismissNotice();
    // After connecting, Next shows the System page. The System menu entry is disabled and Connect
    // stays enabled.
    click(connectPage(), CConnect::IdNext);
    EXPECT_FALSE(connectPage().isVisible());
    EXPECT_TRUE(hub->systemPage()->isVisible());
    EXPECT_EQ(main().currentPage(), hub->systemPage());
    EXPECT_FALSE(mainControl(MenuId::System)->isEnabled());
    EXPECT_TRUE(mainControl(MenuId::Connect)->isEnabled());
}

TEST_F(ConnectPageTest, PrinterSearchOpensItsWindowAndHoldsTheMainWindow) {
    click(connectPage(), CConnect::IdWlanRadio);
    click(connectPage(), CConnect::IdPrinterSearch);
    QWidget* search = registeredWindow(WindowRole::PrinterSearch);
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(main().isEnabled());
    // Centred on the main window, 75 pixels below its top, as far as the screen allows: the
    // search is wider than the main window, and than the tests' screen.
    const QRect frame = main().frameGeometry();
    const QSize size = search->frameGeometry().size();
    const QPoint centred(frame.left() + (frame.width() - size.width()) / 2, frame.top() + 75);
    EXPECT_EQ(search->frameGeometry().topLeft(),
              placeOnScreen(centred, size, search->screen()->availableGeometry()));
    EXPECT_EQ(search->frameGeometry().top(), frame.top() + 75);
    static_cast<CSkinDialog*>(search)->closeAction();
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(ConnectPageTest, TypingTheAddressReachesTheHub) {
    click(connectPage(), CConnect::IdWlanRadio);
    auto* address = connectPage().control<dlg::CIpAddressCtrl>(CConnect::IdAddress);
    ASSERT_NE(address, nullptr);
    for (int i = 0; i < 4; ++i)
        address->field(i)->clear();
    address->field(0)->setFocus();
    // A dot moves on to the next field, as does a third digit.
    QTest::keyClicks(address->field(0), "10.");
    QTest::keyClicks(address->field(1), "200");
    QTest::keyClicks(address->field(2), "3.");
    QTest::keyClicks(address->field(3), "45");
    EXPECT_EQ(address->field(1)->text(), "200");
    EXPECT_EQ(address->field(2)->text(), "3");
    EXPECT_EQ(address->address(), 0x0AC8032Du);
    EXPECT_EQ(hub->moduleAddress(), 0x0AC8032Du);
    // "45" plus "9" would be 459, so the field shows 255 and the last byte becomes 0xFF, giving
    // 0x0AC803FF.
    QTest::keyClicks(address->field(3), "9"); // 459 is no octet: it becomes the limit
    EXPECT_EQ(address->field(3)->text(), "255");
    EXPECT_EQ(hub->moduleAddress(), 0x0AC803FFu);
}

namespace {

TEST_F(ConnectPageTest, WindowKeepsPaintingWhileASlowModuleAnswers) {
    auto options = at("127.0.3.31");
    // The simulator answers slowly, within the 2 s waits set below, so the exchange succeeds but
    // takes long enough to watch.
    options.faults << "slow=700";
    ModuleSimProcess module(options);
    ASSERT_TRUE(module.ready()) << module.errors().toStdString();
    hub->moduleLinkTimings().tcp = {2000, 2000, 50};
    chooseWlan(loopback(31));
    typeLogin("admin", "secret");

    PaintCounter counter;
    main().installEventFilter(&counter);
    click(connectPage(), CConnect::IdConnect);
    ASSERT_TRUE(hub->exchangeRunning());
    EXPECT_FALSE(connectPage().isEnabled()) << "the page is held while the exchange runs";
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // Each poll calls update(), so paints arrive only while the UI thread's event loop keeps
    // running. More than five paints means the exchange did not block the window.
    ASSERT_TRUE(waitFor(
        [&] {
            main().update();
            return !hub->exchangeRunning();
        },
        10000));
    main().removeEventFilter(&counter);
    EXPECT_GT(counter.paints, 5) << "the window froze during the exchange";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::ConnectSucceeded)));
    EXPECT_TRUE(hub->connected());
}

TEST_F(ConnectPageTest, EndingTheProgramDuringAnExchangeAbortsIt) {
    ModuleSimProcess silent(at("127.0.3.32", true));
    ASSERT_TRUE(silent.ready());
    // With a silent module and a 20 s reply wait, only an abort can end the exchange in under 3 s.
    hub->moduleLinkTimings().tcp = {3000, 20000, 50}; // would wait 20 s for an answer
    chooseWlan(loopback(32));
    typeLogin("admin", "secret");
    click(connectPage(), CConnect::IdConnect);
    ASSERT_TRUE(hub->exchangeRunning());
    QThread::msleep(200); // the worker is waiting for the reply now
    const int descriptors = openDescriptors();
    QElapsedTimer took;
    took.start();
    // Destroying the hub mid-exchange must return quickly, close the connection so fewer
    // descriptors are open, and remove the busy cursor. A fresh hub is started afterwards.
    hub.reset();
    EXPECT_LT(took.elapsed(), 3000) << "the exchange was not aborted";
    EXPECT_LT(openDescriptors(), descriptors) << "the connection was left open";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    startHub();
}

TEST_F(ConnectPageTest, AtStartTheFocusIsOnTheFirstField) {
    EXPECT_EQ(main().focusWidget(), connectPage().control(CConnect::IdUserId));
}

TEST_F(ConnectPageTest, AfterALoginNoticeTheFocusIsOnTheFieldToCorrect) {
    ModuleSimProcess module(at("127.0.3.33"));
    ASSERT_TRUE(module.ready());
    struct Case {
        const char* user;
        const char* password;
        quint32 address;
        int field;
    };
    // A wrong user must focus the user field and a wrong password the password field. With no
    // listener at .34, focus must go to the address. The focus may land on a child of the address
    // control, which is why isAncestorOf is accepted.
    for (const Case& c : {Case{"Admin", "secret", loopback(33), CConnect::IdUserId},
                          Case{"admin", "Secret", loopback(33), CConnect::IdPassword},
                          Case{"admin", "secret", loopback(34), CConnect::IdAddress}}) {
        SCOPED_TRACE(c.field);
        chooseWlan(c.address);
        typeLogin(c.user, c.password);
        connectPage().control(CConnect::IdConnect)->setFocus();
        pressConnect();
        dismissNotice();
        QWidget* field = connectPage().control(c.field);
        QWidget* focus = main().focusWidget();
        EXPECT_TRUE(focus == field || field->isAncestorOf(focus))
            << (focus ? focus->objectName().toStdString() : "no focus");
    }
}

TEST_F(ConnectPageTest, EnterInALoginFieldPressesConnectAndClosesNothing) {
    // Focus is moved to each field in turn, so Return is handled by that field.
    chooseWlan(loopback(35)); // nobody listens: a quick failure
    typeLogin("admin", "secret");
    for (int id : {CConnect::IdUserId, CConnect::IdPassword}) {
        SCOPED_TRACE(id);
        QWidget* field = connectPage().control(id);
        QTest::keyClick(field, Qt::Key_Return);
        // Return in either login field must run a connect that ends in a notice, while the main
        // window and the page stay open.
        ASSERT_TRUE(waitFor([this] { return notice().isVisible() && !hub->exchangeRunning(); }));
        EXPECT_EQ(notice().text(), QString::fromLatin1(sourceText(Text::NotConnected)));
        EXPECT_TRUE(main().isVisible());
        EXPECT_TRUE(connectPage().isVisible());
        dismissNotice();
    }
}

} // namespace

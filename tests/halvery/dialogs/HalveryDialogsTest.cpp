// Halvery's windows against printer-sim over TCP and a pseudo-terminal, driven through their
// controls: the main dialog's settings, the memory switch round trip, factory defaults, the
// Advanced MSR codes, the firmware download and the status progress dialog's failures.
#include "ProjectVersion.h"
#include "SettingsSandbox.h"
#include "SimHarness.h"
#include "dialog/CIpAddressCtrl.h"
#include "halvery/dialogs/AdvancedMsrDlg.h"
#include "halvery/dialogs/CNvImageDlg.h"
#include "halvery/dialogs/FirmwareDlg.h"
#include "halvery/dialogs/HalveryDlg.h"
#include "halvery/dialogs/MemorySwitchDlg.h"
#include "halvery/dialogs/MessageBox.h"
#include "halvery/dialogs/StatusProgressDlg.h"
#include "halvery/dialogs/StringTable.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/DeniedDevice.h"
#include "tests/support/PickFromList.h"
#include "tests/support/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace halvery;
using namespace halvery::ui;
using testsupport::Link;
using testsupport::SimHarness;

namespace {

// Message boxes and file choosers answered without windows; their texts are kept.
class UiRecorder {
public:
    // Installs all three global hooks. A message box is answered Ok and its text and caption are
    // appended in order. Each file chooser returns whatever nextFile or nextSaveFile holds at the
    // moment it is asked, so an empty string acts as a cancelled chooser.
    UiRecorder() {
        uiHooks().message = [this](const QString& text, const QString& caption, QMessageBox::Icon) {
            messages << text;
            captions << caption;
            return QMessageBox::Ok;
        };
        uiHooks().openFile = [this](const QString&, const QString&, const QString&) {
            return nextFile;
        };
        uiHooks().saveFile = [this](const QString&, const QString&, const QString&) {
            return nextSaveFile;
        };
    }
    // Every lambda above captures this. Resetting the whole hook set on destruction keeps a later
    // dialog from calling into a recorder that no longer exists.
    ~UiRecorder() { uiHooks() = {}; }
    // Tests compare the count and order of these texts. One unexpected box, such as an error
    // during a write, changes the size and fails them.
    QStringList messages;
    QStringList captions;
    // Not cleared after use. Every later open-file chooser gets the same answer until a test
    // changes it.
    QString nextFile;
    // Same rule as nextFile, for save choosers; the profile test sets it before clicking Export.
    QString nextSaveFile;
};

// Runs `action` once on the first visible dialog of type T, from the event loop (so it works
// while a modal dialog runs its own loop). The watch it returns ends by itself once it acted; a
// test that may never see the dialog stops it.
template <class T>
QPointer<QTimer> whenShown(std::function<void(T*)> action) {
    // Parented to the application, so a watch that never fires is still deleted at shutdown.
    // Polling every 10 ms from a timer also runs inside a modal dialog's nested exec() loop, where
    // the test body itself is blocked.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    // Both captures are by value. The lambda outlives whenShown, so capturing its parameters by
    // reference would leave them dangling.
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<T*>(w);
            // Hidden widgets are passed over. In aboutShowsTheVersion the main dialog is a QDialog
            // that is never shown, so only the about box qualifies.
            if (dialog && dialog->isVisible()) {
                // Stopping before action runs matters. The action usually opens or closes modal
                // dialogs, spinning nested event loops in which this timer could fire again and
                // act twice on the same dialog. deleteLater defers deletion until control returns
                // to the event loop, so the timer is not destroyed inside its own slot.
                timer->stop();
                timer->deleteLater();
                action(dialog);
                return;
            }
        }
    });
    timer->start();
    // Handed back as a QPointer, which turns null once the deferred deletion has run. The caller
    // can then tell a spent watch from one still polling.
    return timer;
}

// The ASSERTs fail the test but return only from this helper, so the caller goes on after a
// missing or disabled id. A button narrower than 16 px is clicked at its horizontal centre, e.g. x
// = 5 for a width of 10.
void click(QWidget* dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dlg::findControl(dialog, id));
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    // Near the left edge: a check box or radio only takes clicks on its box and text.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

// Returns null when the id is missing or is not a combo box. Most callers dereference the result
// at once, so a wrong id crashes rather than failing an assertion.
QComboBox* combo(QWidget* dialog, int id) {
    return qobject_cast<QComboBox*>(dlg::findControl(dialog, id));
}

// Picks an entry the way a user does: the list's keyboard navigation, then the activation.
void choose(QWidget* dialog, int id, int index) {
    // The assertion returns only from this helper, leaving the caller running with nothing chosen.
    QComboBox* c = combo(dialog, id);
    ASSERT_NE(c, nullptr);
    // setCurrentIndex emits currentIndexChanged but never activated, which Qt emits only for user
    // picks. Emitting activated by hand runs the handlers a real pick would run, including when
    // the index is already current.
    c->setCurrentIndex(index);
    emit c->activated(index);
}

// Delegates to testsupport::pickFromList, the path the tests take wherever re-picking the entry
// that is already current must behave as a user's selection.
void pickInList(QWidget* dialog, int id, int index) {
    testsupport::pickFromList(combo(dialog, id), index);
}

// True when "Virtual Memory Switch Manager" reaches the printer and shows the switches (then
// cancelled).
bool switchManagerOpens(CHalveryDlg& dialog) {
    // click on control 1000 returns only once the switch dialog has ended, because the watch
    // cancels it from inside that dialog's loop.
    bool reached = false;
    const QPointer<QTimer> watch = whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* d) {
        reached = true;
        click(d, 2);
    });
    click(&dialog, 1000);
    // If the dialog never appeared, the watch is still polling and is deleted here, so it cannot
    // act on a dialog from a later test. Direct delete is allowed because its slot is not running.
    if (watch)
        delete watch.data();
    return reached;
}

// Select-all plus Backspace clears the field through key events, and keyClicks then types one
// character at a time. Validators and edit handlers therefore see the input as a user produces it,
// not a setText.
void typeInto(QWidget* dialog, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(dlg::findControl(dialog, id));
    ASSERT_NE(edit, nullptr) << id;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Points the main dialog at the simulator: TCP (address and port typed) or the terminal's
// path typed into the serial port box.
void pointAt(CHalveryDlg& dialog, SimHarness& sim, Link link) {
    // Entry 2 of control 1006 is TCP and entry 0 is serial, as the uPortType values stored in the
    // settings tests show. The address is set directly through setText;
    // typedTcpAddressIsUsedAndSaved covers typing it key by key.
    if (link == Link::Tcp) {
        choose(&dialog, 1006, 2);
        auto* ip = dialog.control<dlg::CIpAddressCtrl>(1074);
        ip->setText(QStringLiteral("127.0.0.2"));
        typeInto(&dialog, 1075, QString::number(sim.simulator().tcpPort()));
    } else {
        choose(&dialog, 1006, 0);
        // setEditText can hold a path the port list does not contain, which is how the simulator's
        // pseudo-terminal is reached.
        combo(&dialog, 1007)->setEditText(QString::fromStdString(sim.simulator().ptyPath()));
        choose(&dialog, 1008, 6); // 115200
    }
}

printersim::DeviceState deviceOf(ModelClass modelClass) {
    return printersim::makeDevice(modelClass);
}

// Each TEST_P of this fixture runs once per Link listed in INSTANTIATE_TEST_SUITE_P. Members are
// destroyed in reverse order, so the hook recorder goes before the settings sandbox.
class HalveryDialogs : public ::testing::TestWithParam<Link> {
protected:
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
};

} // namespace

// Four scopes in order. Exit stores a TCP setup. A restart shows it and is switched to a serial
// setup with a typed port. The store is read directly. A last restart shows the serial setup,
// picks TCP and closes with reject, after which the store must still say serial.
TEST(HalveryMainDialog, settingsSurviveARestartAndTheCloseBoxSavesNothing) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    {
        CHalveryDlg dialog;
        dialog.show();
        choose(&dialog, 1006, 2);
        dialog.control<dlg::CIpAddressCtrl>(1074)->setText(QStringLiteral("10.1.2.3"));
        typeInto(&dialog, 1075, QStringLiteral("9200"));
        click(&dialog, 1); // Exit saves
    }
    {
        CHalveryDlg dialog;
        EXPECT_EQ(combo(&dialog, 1006)->currentIndex(), 2);
        EXPECT_EQ(dialog.control<dlg::CIpAddressCtrl>(1074)->text(), QStringLiteral("10.1.2.3"));
        EXPECT_EQ(dialog.controlText(1075), QStringLiteral("9200"));
        // This dialog is never shown, so isVisible would be false for every control. isVisibleTo
        // judges each control against the dialog's own layout instead.
        EXPECT_TRUE(dialog.control(1074)->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.control(1007)->isVisibleTo(&dialog));
        // Serial with a port the system does not list, typed in.
        choose(&dialog, 1006, 0);
        combo(&dialog, 1007)->setEditText(QStringLiteral("/dev/pts/77"));
        choose(&dialog, 1008, 2); // 9600
        choose(&dialog, 1009, 2); // EVEN
        choose(&dialog, 1010, 1); // 2 stop bits
        choose(&dialog, 1012, 0); // no flow control
        click(&dialog, 1);
    }
    {
        // Values are stored, not list indices. The baud picked at index 2 is kept as 9600, parity
        // index 2 as 2, and stop-bit index 1 as 2. Data bits must be 8 though they were never
        // touched.
        const QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        EXPECT_EQ(s.value(QStringLiteral("uPortType")).toInt(), 0);
        EXPECT_EQ(s.value(QStringLiteral("uPort")).toString(), QStringLiteral("/dev/pts/77"));
        EXPECT_EQ(s.value(QStringLiteral("uBaudrate")).toInt(), 9600);
        EXPECT_EQ(s.value(QStringLiteral("uStopbit")).toInt(), 2);
        EXPECT_EQ(s.value(QStringLiteral("uParity")).toInt(), 2);
        EXPECT_EQ(s.value(QStringLiteral("uFlowcontrol")).toInt(), 0);
        EXPECT_EQ(s.value(QStringLiteral("uDatabit")).toInt(), 8);
    }
    {
        CHalveryDlg dialog;
        EXPECT_EQ(combo(&dialog, 1007)->currentText(), QStringLiteral("/dev/pts/77"));
        EXPECT_EQ(combo(&dialog, 1008)->currentText(), QStringLiteral("9600"));
        EXPECT_EQ(combo(&dialog, 1009)->currentIndex(), 2);
        EXPECT_EQ(combo(&dialog, 1010)->currentIndex(), 1);
        EXPECT_EQ(combo(&dialog, 1012)->currentIndex(), 0);
        // The close box leaves the stored settings alone.
        choose(&dialog, 1006, 2);
        // reject stands in for the close box. After it, uPortType must still read 0 even though
        // TCP was picked in this scope.
        dialog.reject();
    }
    const QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    EXPECT_EQ(s.value(QStringLiteral("uPortType")).toInt(), 0);
    // Any message box in the whole flow fails the test, and the failure output lists every text
    // joined by '|'.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
}

// An address typed into the TCP/IP field key by key, as a user types it, is the one the printer
// is reached at and the one kept for the next start.
TEST(HalveryMainDialog, typedTcpAddressIsUsedAndSaved) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    SimHarness sim(deviceOf(ModelClass::K600), {}, Link::Tcp, "127.100.1.20");
    // Every simulator test stops here when the harness could not start, printing its error instead
    // of failing later at the dialogs.
    ASSERT_TRUE(sim.started()) << sim.error();
    {
        CHalveryDlg dialog;
        dialog.timeScale = 0.5;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        choose(&dialog, 1006, 2);
        // Clicking the first field of the address control gives it focus, so the keys below start
        // there and can move on by themselves.
        QLineEdit* first = dialog.control<dlg::CIpAddressCtrl>(1074)->field(0);
        QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
        // Each key goes where the focus is, as it moves from field to field.
        for (const QChar c : QStringLiteral("127.100.1.20"))
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        typeInto(&dialog, 1075, QString::number(sim.simulator().tcpPort()));

        // The simulator was started on exactly the address typed, so the switch manager opening
        // proves the keystrokes reached the connection and not just the screen.
        EXPECT_TRUE(switchManagerOpens(dialog)) << ui.messages.join(QLatin1Char('|')).toStdString();
        click(&dialog, 1); // Exit saves
    }
    const QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    // The stored port is the typed address with a "NET" prefix. The firmware and progress tests
    // build their port settings in the same form.
    EXPECT_EQ(s.value(QStringLiteral("uPort")).toString().toStdString(), "NET127.100.1.20");
    CHalveryDlg restarted;
    EXPECT_EQ(restarted.control<dlg::CIpAddressCtrl>(1074)->text().toStdString(), "127.100.1.20");
}

// Picking the interface already chosen is no change: the address and port typed stay, reach the
// printer and are what Exit keeps. Picking another one still refills the controls.
TEST(HalveryMainDialog, pickingTheChosenInterfaceAgainKeepsWhatWasTyped) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    SimHarness sim(deviceOf(ModelClass::K600), {}, Link::Tcp, "127.0.0.5");
    ASSERT_TRUE(sim.started()) << sim.error();
    const QString port = QString::number(sim.simulator().tcpPort());
    {
        CHalveryDlg dialog;
        dialog.timeScale = 0.5;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        pickInList(&dialog, 1006, 2);
        // Picking TCP fills the port box with 9100 before anything is typed. The same default
        // appears for the TCP run in theTcpPortAndTheBaudRateNeverStandForEachOther.
        EXPECT_EQ(dialog.controlText(1075), QStringLiteral("9100"));
        dialog.control<dlg::CIpAddressCtrl>(1074)->setText(QStringLiteral("127.0.0.5"));
        typeInto(&dialog, 1075, port);

        // Second pick of the entry already chosen. The typed address and port must survive it
        // rather than being refilled with defaults.
        pickInList(&dialog, 1006, 2);
        EXPECT_EQ(dialog.control<dlg::CIpAddressCtrl>(1074)->text(), QStringLiteral("127.0.0.5"));
        EXPECT_EQ(dialog.controlText(1075), port);
        EXPECT_TRUE(switchManagerOpens(dialog)) << ui.messages.join(QLatin1Char('|')).toStdString();
        click(&dialog, 1);
    }
    {
        const QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        EXPECT_EQ(s.value(QStringLiteral("uPort")).toString(), QStringLiteral("NET127.0.0.5"));
        // With TCP in use, the port number is stored under uBaudrate.
        EXPECT_EQ(s.value(QStringLiteral("uBaudrate")).toInt(), port.toInt());
    }
    CHalveryDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // After a restart, re-picking TCP shows the saved address and port, while picking serial shows
    // 115200 rather than the TCP port that sits under uBaudrate.
    pickInList(&dialog, 1006, 2);
    EXPECT_EQ(dialog.control<dlg::CIpAddressCtrl>(1074)->text(), QStringLiteral("127.0.0.5"));
    EXPECT_EQ(dialog.controlText(1075), port);
    pickInList(&dialog, 1006, 0);
    EXPECT_TRUE(dialog.control(1007)->isVisibleTo(&dialog));
    EXPECT_EQ(combo(&dialog, 1008)->currentText(), QStringLiteral("115200"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
}

// Escape on the main dialog leaves as Exit does: what was typed is kept for the next start.
TEST(HalveryMainDialog, escapeSavesTheSettingsAsExitDoes) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    {
        CHalveryDlg dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        pickInList(&dialog, 1006, 2);
        dialog.control<dlg::CIpAddressCtrl>(1074)->setText(QStringLiteral("127.0.0.9"));
        typeInto(&dialog, 1075, QStringLiteral("9300"));
        // QDialog's own Escape handling calls reject(). Here the dialog must end hidden with
        // result Accepted and the typed values stored, just as Exit stores them.
        QTest::keyClick(dialog.control(1075), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    EXPECT_EQ(s.value(QStringLiteral("uPortType")).toInt(), 2);
    EXPECT_EQ(s.value(QStringLiteral("uPort")).toString(), QStringLiteral("NET127.0.0.9"));
    EXPECT_EQ(s.value(QStringLiteral("uBaudrate")).toInt(), 9300);
    CHalveryDlg restarted;
    EXPECT_EQ(restarted.controlText(1075), QStringLiteral("9300"));
}

// "uBaudrate" holds the TCP port for TCP and the baud rate for serial: neither is ever taken
// for the other. A TCP port passed on through USB, whose printer is gone at the next start,
// is no baud rate; a baud rate is no TCP port.
TEST(HalveryMainDialog, theTcpPortAndTheBaudRateNeverStandForEachOther) {
    // Each case runs twice against a fresh settings sandbox: a first run that sets an interface
    // and may end on USB, then a restart with no USB printer.
    struct Case {
        const char* name;
        int from;        // the interface set up in the first run
        QString typed;   // its TCP port or baud rate
        bool throughUsb; // the first run ends on USB
        int to;          // the interface in use in the second run
        QString shown;   // the second run's baud rate (serial) or TCP port
    };
    const Case cases[] = {
        {"tcp port 9600 then serial", 2, QStringLiteral("9600"), true, 0, QStringLiteral("115200")},
        {"tcp port 19200 then serial", 2, QStringLiteral("19200"), true, 0,
         QStringLiteral("115200")},
        {"tcp port 9600 then serial picked", 2, QStringLiteral("9600"), false, 0,
         QStringLiteral("115200")},
        {"baud 19200 then tcp", 0, QStringLiteral("19200"), false, 2, QStringLiteral("9100")},
        {"baud 19200 through usb then tcp", 0, QStringLiteral("19200"), true, 2,
         QStringLiteral("9100")},
    };
    // One USB printer is offered in the first run so the throughUsb cases can end on it. The
    // second run offers none, which forces the fallback.
    const std::vector<UsbPrinter> printer{{"USB01", "/dev/usb/lp0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SettingsSandbox sandbox;
        UiRecorder ui;
        {
            CHalveryDlg dialog;
            dialog.usbEnumerator = [&] { return printer; };
            dialog.show();
            pickInList(&dialog, 1006, c.from);
            // A TCP port is typed into 1075, while a baud is chosen in 1008 by its text. findText
            // gives -1 for a text the list lacks.
            if (c.from == 2)
                typeInto(&dialog, 1075, c.typed);
            else
                choose(&dialog, 1008, combo(&dialog, 1008)->findText(c.typed));
            // The settings are taken while the first interface is still selected, before the
            // optional move to USB.
            dialog.takeSettings();
            if (c.throughUsb)
                pickInList(&dialog, 1006, 1);
            click(&dialog, 1);
        }
        {
            // The USB printer is gone: the start falls back to serial on its own.
            CHalveryDlg dialog;
            dialog.usbEnumerator = [] { return std::vector<UsbPrinter>{}; };
            dialog.show();
            // Picking is skipped when the start already landed on the wanted interface. Re-picking
            // the current one is no change, as pickingTheChosenInterfaceAgainKeepsWhatWasTyped
            // shows.
            if (combo(&dialog, 1006)->currentIndex() != c.to)
                pickInList(&dialog, 1006, c.to);
            ASSERT_EQ(combo(&dialog, 1006)->currentIndex(), c.to);
            if (c.to == 0) {
                EXPECT_EQ(combo(&dialog, 1008)->currentText(), c.shown);
                // The USB device path from the first run must not turn up as the serial port.
                EXPECT_NE(combo(&dialog, 1007)->currentText(), QStringLiteral("/dev/usb/lp0"));
            } else {
                EXPECT_EQ(dialog.controlText(1075), c.shown);
            }
            click(&dialog, 1);
        }
        const QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        EXPECT_EQ(s.value(QStringLiteral("uPortType")).toInt(), c.to);
        // For "tcp port 9600 then serial", uBaudrate must end as 115200 and not 9600, although
        // 9600 is itself a valid baud rate.
        EXPECT_EQ(s.value(QStringLiteral("uBaudrate")).toString(), c.shown);
    }
}

// enumerateUsbPrinters over an empty temporary directory finds no printer. Choosing USB, entry 1,
// must show exactly that one message, then land on serial, entry 0, with the baud list enabled.
// The dialog is never shown.
TEST(HalveryMainDialog, usbWithoutPrintersFallsBackToSerial) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    CHalveryDlg dialog;
    QTemporaryDir empty;
    dialog.usbEnumerator = [&] { return enumerateUsbPrinters(empty.path().toStdString()); };
    choose(&dialog, 1006, 1);
    ASSERT_EQ(ui.messages, QStringList{QStringLiteral("Not connected USB printer!")});
    EXPECT_EQ(ui.captions.front(), QStringLiteral("Halvery"));
    EXPECT_EQ(combo(&dialog, 1006)->currentIndex(), 0);
    EXPECT_TRUE(combo(&dialog, 1008)->isEnabled());
}

TEST(HalveryMainDialog, usbPrintersAreListedAndLineSettingsDisabled) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    CHalveryDlg dialog;
    dialog.usbEnumerator = [] {
        return std::vector<UsbPrinter>{{"USB01", "/dev/usb/lp0"}, {"USB02", "/dev/usb/lp3"}};
    };
    choose(&dialog, 1006, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(combo(&dialog, 1007)->count(), 2);
    choose(&dialog, 1007, 1);
    EXPECT_FALSE(combo(&dialog, 1008)->isEnabled());
    dialog.takeSettings();
    // settingPort holds the device path of the second printer, not the name it was listed under.
    EXPECT_EQ(dialog.settingPort, QStringLiteral("/dev/usb/lp3"));
}

// What the screen shows, the accessibility tree says: every window Halvery opens is walked the
// way a screen reader listens, while the program changes its texts.
TEST(HalveryAccessibility, everyWindowIsNamedAsItShowsWhileTheTextsChange) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    SimHarness sim(deviceOf(ModelClass::K600), {}, Link::Tcp, "127.0.0.2");
    ASSERT_TRUE(sim.started()) << sim.error();
    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("printer.fls"));
    {
        QFile f(firmware);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4000 bytes of 'A' give the firmware flow a regular file to download.
        f.write(QByteArray(4000, 'A'));
    }

    // Each flow starts with the main dialog pointed at the printer and returns the beginnings of
    // texts the program showed on the way, which a screen reader must have heard.
    struct Flow {
        const char* name;
        std::function<QStringList(CHalveryDlg&, testsupport::TreeSampler&)> run;
    };
    const std::vector<Flow> flows = {
        {"interfaces",
         [](CHalveryDlg& d, testsupport::TreeSampler& sampler) {
             // The interface flow starts from the text of control 1003, then picks TCP, USB,
             // serial and TCP again. After each pick it records controls 1077 and 1084 and samples
             // the tree.
             QStringList shown{d.controlText(1003)};
             d.usbEnumerator = [] { return std::vector<UsbPrinter>{{"USB01", "/dev/usb/lp0"}}; };
             for (int index : {2, 1, 0, 2}) {
                 choose(&d, 1006, index);
                 shown << d.controlText(1077) << d.controlText(1084);
                 sampler.sample();
             }
             return shown;
         }},
        {"switch manager and Advanced MSR",
         [&](CHalveryDlg& d, testsupport::TreeSampler& sampler) {
             // Only the start of the status string plus " : " is expected, since heardStartOf
             // checks texts as prefixes.
             QStringList shown{loadString(Str::GetStatus) + QStringLiteral(" : ")};
             // The Advanced watch is registered inside the switch dialog's action, before 1071 is
             // clicked, so it is already polling when the Advanced dialog's modal loop begins.
             whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* m) {
                 whenShown<CAdvancedMsrDlg>([&](CAdvancedMsrDlg* a) {
                     click(a, 1081); // the entry mode names itself
                     shown << a->controlText(1081);
                     sampler.sample();
                     click(a, 2);
                 });
                 click(m, 1071);
                 click(m, 2);
             });
             click(&d, 1000);
             return shown;
         }},
        {"NV image manager",
         [&](CHalveryDlg& d, testsupport::TreeSampler& sampler) {
             QStringList shown;
             whenShown<CNvImageDlg>([&](CNvImageDlg* m) {
                 // The status text is read right after Refresh, so the tree must already describe
                 // the text the refresh left there.
                 click(m, CNvImageDlg::kRefreshId);
                 shown << m->controlText(CNvImageDlg::kStatusId);
                 sampler.sample();
                 click(m, CNvImageDlg::kExitId);
             });
             click(&d, 1001);
             return shown;
         }},
        {"firmware manager",
         [&](CHalveryDlg& d, testsupport::TreeSampler& sampler) {
             QStringList shown;
             whenShown<CFirmwareDlg>([&](CFirmwareDlg* f) {
                 shown << f->controlText(1003);
                 sampler.sample();
                 // Set just before 1026 is clicked, so the file chooser returns the dummy
                 // firmware. The wait lasts up to 20000 ms for the first message box.
                 ui.nextFile = firmware;
                 click(f, 1026);
                 EXPECT_TRUE(testsupport::waitFor([&] { return !ui.messages.isEmpty(); }, 20000));
                 shown << f->controlText(1003);
                 sampler.sample();
                 click(f, 1);
             });
             click(&d, 1002);
             return shown;
         }},
    };
    // Each flow gets a new main dialog, pointed at the simulator, and a new sampler. Clearing the
    // messages lets the firmware flow's wait see only its own box.
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        ui.messages.clear();
        CHalveryDlg dialog;
        dialog.timeScale = 0.5;
        dialog.show();
        pointAt(dialog, sim, Link::Tcp);
        testsupport::TreeSampler sampler;
        const QStringList shown = flow.run(dialog, sampler);
        // One more sample after the flow covers the main dialog once every child window has
        // closed.
        sampler.sample();
        EXPECT_EQ(sampler.disagreements, QStringList())
            << (sampler.disagreements).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(sampler.unnamed, QStringList())
            << (sampler.unnamed).join(QLatin1Char('\n')).toStdString();
        // Each collected text must have been heard at least as a prefix in one of the samples.
        for (const QString& text : shown)
            EXPECT_TRUE(sampler.heardStartOf(text)) << text.toStdString();
    }
}

TEST_P(HalveryDialogs, switchesReadChangeWriteAndReadAgain) {
    SimHarness sim(deviceOf(ModelClass::K600), {}, GetParam(), "127.0.0.2");
    ASSERT_TRUE(sim.started()) << sim.error();
    CHalveryDlg dialog;
    dialog.timeScale = 0.5;
    dialog.show();
    pointAt(dialog, sim, GetParam());

    // -1 stays only if the watch never ran, which fails the later comparison with 5.
    int densityShown = -1;
    whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* d) {
        densityShown = combo(d, 1008)->currentIndex();
        choose(d, 1008, 6); // 90% is density code 6
        choose(d, 1011, 5); // PC865 - Nordic
        click(d, 1);
    });
    click(&dialog, 1000);
    // Exactly one message, the success text. An error box during the read or the write would
    // change the count.
    ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ui.messages.front(),
              QStringLiteral("Success to set VMSM configuration! \r\nPlease reset printer power."));
    EXPECT_EQ(densityShown, 5); // the simulator's factory density 4 is the 100% entry
    // Holds on both links: the port is closed once the switch manager has ended.
    EXPECT_FALSE(dialog.context().port.isOpen());

    const auto held = sim.simulator().state();
    // The last three characters of switch 1 are 6 in binary (110), and the first five of switch 2
    // are 5 (00101). These are the two values just chosen.
    EXPECT_EQ(held.switches.at(1).substr(5), "110");      // density 6
    EXPECT_EQ(held.switches.at(2).substr(0, 5), "00101"); // code page 5

    QString densityText, codePageText;
    whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* d) {
        densityText = combo(d, 1008)->currentText();
        codePageText = combo(d, 1011)->currentText();
        click(d, 2);
    });
    click(&dialog, 1000);
    EXPECT_EQ(densityText, QStringLiteral("print density 90%"));
    EXPECT_EQ(codePageText, QStringLiteral("PC865 - Nordic"));
    EXPECT_EQ(ui.messages.size(), 1); // a cancel shows nothing
    EXPECT_FALSE(dialog.context().port.isOpen());
    // The values written went to the settings store as well.
    const QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    // Density is stored as its code 6, not as the combo index. Code page 5 equals the index chosen
    // here.
    EXPECT_EQ(s.value(QStringLiteral("Density")).toInt(), 6);
    EXPECT_EQ(s.value(QStringLiteral("CodePage")).toInt(), 5);
}

TEST_P(HalveryDialogs, factoryDefaultsAreWritten) {
    auto device = deviceOf(ModelClass::K600);
    // Switch 1 and the track codes start away from the factory values, so writing the defaults
    // shows in the simulator's state.
    device.switches[1] = "00000111";
    device.trackStart = {"A", "B", "C"};
    SimHarness sim(device, {}, GetParam(), "127.0.0.2");
    ASSERT_TRUE(sim.started()) << sim.error();
    CHalveryDlg dialog;
    dialog.timeScale = 0.5;
    dialog.show();
    pointAt(dialog, sim, GetParam());
    // Clicking 1056 alone sends the defaults; no Save is clicked and the one message must be a
    // success.
    whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* d) { click(d, 1056); });
    click(&dialog, 1000);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.front().startsWith(QStringLiteral("Success to set VMSM")));
    // The long form with track codes went out: factory switches and sentinel codes.
    const auto held = sim.simulator().state();
    EXPECT_EQ(held.switches.at(1), "00001100");
    EXPECT_EQ(held.trackStart[0], "START1");
    EXPECT_EQ(held.trackEnd[2], "END3");
}

// Test names come from linkName, so each TEST_P appears once per link in the output.
INSTANTIATE_TEST_SUITE_P(Links, HalveryDialogs, ::testing::Values(Link::Tcp, Link::Pty),
                         [](const auto& param) { return testsupport::linkName(param.param); });

TEST(HalverySwitchDialog, advancedMsrCodesTypedInHexReachThePrinter) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    SimHarness sim(deviceOf(ModelClass::K600), {}, Link::Tcp, "127.0.0.3");
    ASSERT_TRUE(sim.started()) << sim.error();
    CHalveryDlg dialog;
    dialog.timeScale = 0.5;
    dialog.show();
    pointAt(dialog, sim, Link::Tcp);
    // pointAt always sets its own fixed address, but this simulator was started on another one.
    // The address is therefore set again before the switch manager opens.
    auto* setIp = dialog.control<dlg::CIpAddressCtrl>(1074);
    setIp->setText(QStringLiteral("127.0.0.3"));

    QStringList advancedMessages;
    whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* d) {
        whenShown<CAdvancedMsrDlg>([&](CAdvancedMsrDlg* a) {
            click(a, 1080); // dynamic
            // Switching to hexadecimal entry must empty the code fields, so the typed hex is not
            // appended to codes shown as text.
            click(a, 1081); // hexadecimal entry empties the codes
            EXPECT_TRUE(a->controlText(1072).isEmpty());
            // "0G" is not valid hex, so Save must give one refusal and keep the dialog open for
            // the next edit.
            typeInto(a, 1072, QStringLiteral("0G"));
            click(a, 1); // refused, stays open
            // Copied right after the refusal, before the success box is added at the end of the
            // flow.
            advancedMessages = ui.messages;
            // Spaces around the pairs are accepted. " 25 41 " becomes the bytes 0x25 0x41, which
            // the simulator holds as "%A".
            typeInto(a, 1072, QStringLiteral(" 25 41 "));
            typeInto(a, 1074, QStringLiteral("3B"));
            typeInto(a, 1076, QStringLiteral("2B2B"));
            typeInto(a, 1073, QStringLiteral("3F"));
            click(a, 1);
        });
        click(d, 1071); // returns once the Advanced dialog has closed
        click(d, 1);
    });
    click(&dialog, 1000);
    ASSERT_EQ(advancedMessages.size(), 1);
    EXPECT_EQ(advancedMessages.front(), QStringLiteral("Invalid value!\r\nInvalid HEXA Format!!"));
    // Two messages in all: the hex refusal, then the switch manager's success.
    ASSERT_EQ(ui.messages.size(), 2) << ui.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ui.messages.back().startsWith(QStringLiteral("Success to set VMSM")));
    const auto held = sim.simulator().state();
    EXPECT_EQ(held.trackStart[0], "%A");
    EXPECT_EQ(held.trackStart[1], ";");
    EXPECT_EQ(held.trackStart[2], "++");
    EXPECT_EQ(held.trackEnd[0], "?");
}

TEST(HalveryStatusProgress, failuresEndTheDialogWithTheirText) {
    // Each case sets one simulator fault or an unreachable port, then runs a progress dialog in
    // the given mode, with no main dialog involved.
    struct Case {
        const char* name;
        bool silent;
        bool malformed;
        bool noPrinter;
        SwitchMode mode;
        QString text;
    };
    const Case cases[] = {
        {"silent read", true, false, false, SwitchMode::ReadSwitches,
         QStringLiteral("Printer model is not matched!")},
        {"malformed write", false, true, false, SwitchMode::WriteSwitches,
         QStringLiteral("Failed to set initial command!")},
        {"silent factory", true, false, false, SwitchMode::FactoryDefault,
         QStringLiteral("Failed to set factory default!")},
        {"no printer", false, false, true, SwitchMode::ReadSwitches,
         QStringLiteral("Port open error!")},
    };
    for (const Case& c : cases) {
        testsupport::SettingsSandbox sandbox;
        printersim::Faults faults;
        faults.silent = c.silent;
        faults.malformed = c.malformed;
        SimHarness sim(deviceOf(ModelClass::K600), faults, Link::Tcp, "127.0.0.4");
        ASSERT_TRUE(sim.started()) << sim.error();
        PrinterContext context;
        sim.connect(context, 0.1);
        context.version = 101050; // as a read would have found
        if (c.noPrinter) {
            context.portName = "NET127.0.0.4";
            // For TCP the port number travels in line.speed, as PortSettings.speed does in the
            // firmware tests. applyPortSettings is called only after both name and speed are
            // changed.
            context.line.speed = 1; // nothing listens there
            context.applyPortSettings();
        }
        MemorySwitchSet set;
        set.context = &context;
        // The mode is passed as its integer value; setMode in the next test takes the same form.
        CStatusProgressDlg progress(set, static_cast<int>(c.mode));
        const int result = progress.exec();
        // Every failure must end Rejected, keep the text listed for its case, and leave the port
        // closed.
        EXPECT_EQ(result, QDialog::Rejected) << c.name;
        EXPECT_EQ(progress.errorText(), c.text) << c.name;
        EXPECT_FALSE(context.port.isOpen()) << c.name;
    }
}

TEST(HalveryStatusProgress, cancelReportsNoErrorAndAFinishedReadFillsTheBar) {
    testsupport::SettingsSandbox sandbox;
    SimHarness sim(deviceOf(ModelClass::K500), {}, Link::Tcp, "127.0.0.4");
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context, 0.5);
    MemorySwitchSet set;
    set.context = &context;
    CStatusProgressDlg progress(set, static_cast<int>(SwitchMode::ReadSwitches));
    // A finished read ends Accepted with count 100 and the completed text. It also records in the
    // context the model class the simulator was built with.
    EXPECT_EQ(progress.exec(), QDialog::Accepted);
    EXPECT_EQ(progress.count(), 100);
    EXPECT_EQ(progress.controlText(1021), QStringLiteral("Completed....: 100 %"));
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Virtual Memory Switch Manager"));
    EXPECT_EQ(context.modelClass, ModelClass::K500);

    // The watch clicks 2 as soon as the reused progress dialog is visible, so the write never
    // finishes. A cancel ends Rejected but, unlike the failures above, with an empty error text.
    whenShown<CStatusProgressDlg>([](CStatusProgressDlg* d) { click(d, 2); });
    progress.setMode(static_cast<int>(SwitchMode::WriteSwitches));
    EXPECT_EQ(progress.exec(), QDialog::Rejected);
    EXPECT_TRUE(progress.errorText().isEmpty());
    // After the cancel the port is closed by the test itself rather than asserted closed.
    context.port.close();
}

TEST(HalveryFirmware, aFileGoesOutUnchangedAndNonRegularFilesAreRefused) {
    UiRecorder ui;
    SimHarness sim(deviceOf(ModelClass::K500), {}, Link::Tcp, "127.0.0.5");
    ASSERT_TRUE(sim.started()) << sim.error();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printer.fls"));
    QByteArray firmware;
    for (int i = 0; i < 10000; ++i)
        firmware.append(static_cast<char>('A' + i % 26)); // never a printer command
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(firmware);
    }
    PortSettings settings;
    settings.port = QStringLiteral("NET127.0.0.5");
    // For TCP the port is the address with a "NET" prefix, and the TCP port number goes in speed.
    settings.speed = sim.simulator().tcpPort();
    CFirmwareDlg dialog(settings);
    dialog.show();
    EXPECT_EQ(dialog.controlText(1003), QStringLiteral("Select Firmware File(*.fls). "));

    // Cancelling the chooser changes nothing.
    ui.nextFile.clear();
    click(&dialog, 1026);
    EXPECT_EQ(dialog.controlText(1003), QStringLiteral("Select Firmware File(*.fls). "));

    // A FIFO is refused at once, without waiting for a writer.
    const QString fifo = dir.filePath(QStringLiteral("pipe.fls"));
    // Opening a FIFO for reading blocks until a writer appears, so this step would hang if the
    // file were opened before being checked. The expected message names a file open error.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ui.nextFile = fifo;
    click(&dialog, 1026);
    ASSERT_EQ(ui.messages, QStringList{QStringLiteral("Error : File Open Error!")});
    ui.messages.clear();

    ui.nextFile = path;
    click(&dialog, 1026);
    // Checked right after the click, while the download is still running: Exit stays disabled
    // until it ends.
    EXPECT_FALSE(dialog.control(1)->isEnabled()); // Exit waits for the end
    ASSERT_TRUE(testsupport::waitFor([&] { return !ui.messages.isEmpty(); }, 20000));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Success to download firmware!")});
    EXPECT_EQ(ui.captions.back(), QStringLiteral("Halvery"));
    EXPECT_EQ(dialog.controlText(1003),
              QStringLiteral("Finished to download firmware and Reset the printer!"));
    EXPECT_EQ(dialog.control<QProgressBar>(1005)->value(), 100);
    EXPECT_TRUE(dialog.control(1)->isEnabled());
    PrinterContext idle;
    // On TCP the bytes the simulator received must equal the file exactly, with nothing before or
    // after it.
    const auto held = testsupport::settled(sim, idle);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(held.raw.data()),
                         static_cast<qsizetype>(held.raw.size())),
              firmware);
}

TEST(HalveryFirmware, theSerialSideCarriesTheFileToo) {
    UiRecorder ui;
    SimHarness sim(deviceOf(ModelClass::K500), {}, Link::Pty, "127.0.0.5");
    ASSERT_TRUE(sim.started()) << sim.error();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("serial.fls"));
    // 5000 'Z' bytes make the file easy to tell apart from the single 0x00 probe expected before
    // it.
    QByteArray firmware(5000, 'Z');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(firmware);
    }
    PortSettings settings;
    // Only the pseudo-terminal path is set; no speed is given for the serial case.
    settings.port = QString::fromStdString(sim.simulator().ptyPath());
    CFirmwareDlg dialog(settings);
    dialog.show();
    ui.nextFile = path;
    click(&dialog, 1026);
    ASSERT_TRUE(testsupport::waitFor([&] { return !ui.messages.isEmpty(); }, 20000));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Success to download firmware!")});
    PrinterContext idle;
    const auto held = testsupport::settled(sim, idle);
    // A serial open probes the printer with one 0x00 byte; the file follows unchanged.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(held.raw.data()),
                         static_cast<qsizetype>(held.raw.size())),
              QByteArray(1, '\0') + firmware);
}

TEST(HalveryFirmware, aPrinterThatIsNotThereGivesTheOpenPortMessage) {
    UiRecorder ui;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.fls"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("firmware");
    }
    PortSettings settings;
    settings.port = QStringLiteral("NET127.0.0.6");
    // A TCP port number of 1 leaves nothing to connect to at the address above.
    settings.speed = 1;
    CFirmwareDlg dialog(settings);
    dialog.show();
    ui.nextFile = path;
    click(&dialog, 1026);
    ASSERT_TRUE(testsupport::waitFor([&] { return !ui.messages.isEmpty(); }, 20000));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Error : OpenPort! Please check printer")});
    // After a failed open, the status text stays at the downloading message, and Exit is enabled
    // again.
    EXPECT_EQ(dialog.controlText(1003),
              QStringLiteral("Firmware is downloading...Don't turn off the printer!!!"));
    EXPECT_TRUE(dialog.control(1)->isEnabled());
}

// A user without access to the port: the switch progress and the firmware window keep their own
// error text and add what to do about it on the next line.
TEST(HalveryPortOpen, aPortTheUserMayNotOpenAsksForTheDialoutGroup) {
    testsupport::DeniedDevice device;
    // DeniedDevice yields an empty path when it cannot make the node, and the test is skipped
    // rather than failed.
    if (device.path().empty())
        GTEST_SKIP() << "needs root and device nodes to make a port a user may not open";
    const QString path = QString::fromStdString(device.path());
    // The same detail, naming the device path, must follow the error text of both windows after a
    // line break.
    const QString detail = "\nYou do not have permission to use " + path +
                           ". Ask your administrator to add your user to the \"dialout\" group, "
                           "then log out and in again.";
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;

    PrinterContext context;
    context.portName = device.path();
    context.applyPortSettings();
    MemorySwitchSet set;
    set.context = &context;
    CStatusProgressDlg progress(set, static_cast<int>(SwitchMode::ReadSwitches));
    {
        // The switch to the other user lasts only for this scope, and exec runs inside it. The
        // assertion makes sure the switch took effect before anything is judged.
        testsupport::ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting());
        EXPECT_EQ(progress.exec(), QDialog::Rejected);
    }
    EXPECT_EQ(progress.errorText(), QStringLiteral("Port open error!") + detail);
    EXPECT_FALSE(context.port.isOpen());

    // The file itself is readable by anyone: only the port is out of reach.
    QTemporaryDir dir;
    // The directory (0755) and the file (0644) are readable by any user, so the only thing out of
    // reach is the port.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString file = dir.filePath(QStringLiteral("small.fls"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("firmware");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    PortSettings settings;
    settings.port = path;
    CFirmwareDlg dialog(settings);
    dialog.show();
    ui.nextFile = file;
    {
        testsupport::ActingAsNobody nobody;
        ASSERT_TRUE(nobody.acting());
        click(&dialog, 1026);
        ASSERT_TRUE(testsupport::waitFor([&] { return !ui.messages.isEmpty(); }, 20000));
    }
    EXPECT_EQ(ui.messages,
              QStringList{QStringLiteral("Error : OpenPort! Please check printer") + detail});
}

TEST(HalverySwitchDialog, standardPrinterFontsBarcodeWarningAndBluetoothLock) {
    UiRecorder ui;
    // The switch dialog is built from a set and printer facts alone, with no printer or main
    // dialog behind it.
    MemorySwitchSet set;
    set.pdf417 = 1;
    set.qrCode = 0;
    set.fontType = 0;
    set.density = 0;
    set.btPin = "0000";
    PrinterFacts facts;
    facts.modelClass = ModelClass::K500;
    facts.version = 11061;
    facts.msrMode = '9';
    facts.modelText = QStringLiteral("TQX-K500");
    CMemorySwitchDlg dialog(set, facts);
    dialog.show();

    // Two fonts, on the second and third radio.
    EXPECT_FALSE(dialog.control(1013)->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.controlText(1017), QStringLiteral("A font(12x24)"));
    EXPECT_EQ(dialog.controlText(1023), QStringLiteral("B font(9x24)"));
    EXPECT_TRUE(dialog.isChecked(1017));
    // Density code 0 shows as the 130% entry.
    EXPECT_EQ(combo(&dialog, 1008)->currentText(), QStringLiteral("print density 130%"));
    // Standard printers show the factory Bluetooth values, locked.
    EXPECT_EQ(dialog.controlText(1052), QStringLiteral("7386"));
    EXPECT_EQ(dialog.controlText(1053), QStringLiteral("TQX-K500"));
    EXPECT_FALSE(dialog.control(1052)->isEnabled());

    // A second barcode warns once; off and on again does not warn again.
    click(&dialog, 1067);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.front().startsWith(QStringLiteral("If you choose more than 2")));
    EXPECT_EQ(ui.captions.front(), QStringLiteral("Virtual Memory Switch Manager"));
    // Off and on again: the message count must stay at one.
    click(&dialog, 1067);
    click(&dialog, 1067);
    EXPECT_EQ(ui.messages.size(), 1);

    // Second font radio, which applyTo reports as fontType 1.
    click(&dialog, 1023);
    click(&dialog, 1063); // unlock Bluetooth
    EXPECT_TRUE(dialog.control(1052)->isEnabled());
    typeInto(&dialog, 1052, QStringLiteral("2468"));
    typeInto(&dialog, 1016, QStringLiteral("95")); // out of range: Save refuses
    click(&dialog, 1);
    // The refused Save leaves the dialog visible, and its message is the last one recorded.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ui.messages.back(), QStringLiteral("Please enter an integer between 0 and 90."));
    typeInto(&dialog, 1016, QStringLiteral("45"));
    click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    MemorySwitchSet out;
    // Read back into a fresh set. Check box 1067 was clicked three times (on, off, on), hence
    // dataMatrix 1. The unlocked Bluetooth gives skipBluetooth 0 and the typed PIN.
    dialog.applyTo(out);
    EXPECT_EQ(out.fontType, 1);
    EXPECT_EQ(out.density, 0);
    EXPECT_EQ(out.dataMatrix, 1);
    EXPECT_EQ(out.powerOffTime, 45);
    EXPECT_EQ(out.skipBluetooth, 0);
    EXPECT_EQ(out.btPin, "2468");
}

TEST(HalveryMainDialog, fixedPausesAreKeptAndReachThePrinterContext) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    {
        CHalveryDlg dialog;
        dialog.show();
        EXPECT_EQ(dialog.controlText(1092), QStringLiteral("Fixed pauses (compatibility)"));
        EXPECT_FALSE(dialog.isChecked(1092));
        dialog.takeSettings();
        // The context reflects the check box only after takeSettings and then
        // copySettingsToContext, the order used both before and after the restart.
        dialog.copySettingsToContext();
        EXPECT_FALSE(dialog.context().fixedPauses);
        click(&dialog, 1092);
        click(&dialog, 1); // Exit saves
    }
    // Exit stored the ticked box under uFixedPauses, and the restart below must show it ticked.
    EXPECT_TRUE(QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery"))
                    .value(QStringLiteral("uFixedPauses"))
                    .toBool());
    CHalveryDlg dialog;
    dialog.show();
    EXPECT_TRUE(dialog.isChecked(1092));
    dialog.takeSettings();
    dialog.copySettingsToContext();
    EXPECT_TRUE(dialog.context().fixedPauses);
}

// A profile exported from the switch manager and imported into it again: Import fills the
// controls and only Save writes; a refused file is named and changes nothing.
TEST(HalverySwitchProfiles, importFillsTheControlsAndOnlySaveWrites) {
    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    QTemporaryDir dir;
    // An open failure is an EXPECT, so the test continues and the later import of that path
    // reports whatever it reports.
    auto file = [&dir](const char* name, const QByteArray& content) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    };
    // The profile carries "model-class", which a profile read passes over, so it must import like
    // the other two keys.
    const QString profile =
        file("profile.json", R"({"density": 6, "codePage": 5, "powerOffTime": 20,)"
                             R"( "model-class": "K500"})");
    const QString unknown = file("unknown.json", R"({"density": 6, "colour": "red"})");
    // Code page 64 is out of range, so this file must be refused and name codePage.
    const QString refused = file("refused.json", R"({"density": 6, "codePage": 64})");
    const QString exported = dir.filePath(QStringLiteral("front-desk.json"));
    SimHarness sim(deviceOf(ModelClass::K600), {}, Link::Tcp, "127.0.0.2");
    ASSERT_TRUE(sim.started()) << sim.error();
    CHalveryDlg dialog;
    dialog.timeScale = 0.5;
    dialog.show();
    pointAt(dialog, sim, Link::Tcp);

    int densityAfterRefusals = -1;
    int densityImported = -1;
    int codePageImported = -1;
    QString powerOffImported;
    whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* d) {
        EXPECT_EQ(d->controlText(1093), QStringLiteral("Export…"));
        EXPECT_EQ(d->controlText(1094), QStringLiteral("Import…"));
        ui.nextSaveFile = exported;
        // Export runs first, while the controls still hold what the printer sent, so the file does
        // not reflect any import.
        click(d, 1093);
        // Each bad file must give one message and leave the controls alone. densityAfterRefusals
        // checks that.
        for (const QString& bad : {unknown, refused}) {
            ui.nextFile = bad;
            click(d, 1094);
        }
        densityAfterRefusals = combo(d, 1008)->currentIndex();
        ui.nextFile = profile;
        click(d, 1094);
        densityImported = combo(d, 1008)->currentIndex();
        codePageImported = combo(d, 1011)->currentIndex();
        powerOffImported = d->controlText(1016);
        click(d, 2); // Cancel: nothing goes to the printer
    });
    click(&dialog, 1000);
    // Exactly two messages, one refusal per bad file. The export and the good import show none.
    ASSERT_EQ(ui.messages.size(), 2) << ui.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ui.messages[0],
              loadMessage(Str::ProfileRefused).arg(unknown, QStringLiteral("colour")));
    EXPECT_EQ(ui.messages[1],
              loadMessage(Str::ProfileRefused).arg(refused, QStringLiteral("codePage")));
    EXPECT_EQ(densityAfterRefusals, 5); // still the printer's 100%
    EXPECT_EQ(densityImported, 6);      // 90% is density code 6
    EXPECT_EQ(codePageImported, 5);
    EXPECT_EQ(powerOffImported, QStringLiteral("20"));
    {
        const auto held = sim.simulator().state();
        // Switch 1 is unchanged after the Cancel.
        EXPECT_EQ(held.switches.at(1), "00001100");
        const std::string received(held.received.begin(), held.received.end());
        // After a Cancel, this eight-byte sequence must not occur anywhere in the bytes the
        // simulator received; find returning npos proves it.
        EXPECT_EQ(received.find(std::string("\x1D\x28\x45\x03\x00\x01\x49\x4E", 8)),
                  std::string::npos);
    }

    // The export is what the printer held, in the read --json form, for its owner only.
    QFile saved(exported);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(saved.readAll()).object();
    // Density 4 and power-off 15 are the simulator's own values, not the 6 and 20 the profile
    // supplies.
    EXPECT_EQ(json.value(QStringLiteral("density")).toInt(), 4);
    EXPECT_EQ(json.value(QStringLiteral("powerOffTime")).toInt(), 15);
    EXPECT_EQ(json.value(QStringLiteral("btName")).toString(), QStringLiteral("TQX-K500"));
    // No group or other read or write bit may be set on the exported file.
    EXPECT_EQ(saved.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // Second visit: the same profile is imported and then saved, so only this time do its values
    // reach the printer.
    whenShown<CMemorySwitchDlg>([&](CMemorySwitchDlg* d) {
        ui.nextFile = profile;
        click(d, 1094);
        click(d, 1); // Save
    });
    click(&dialog, 1000);
    const auto held = sim.simulator().state();
    EXPECT_EQ(held.switches.at(1).substr(5), "110");      // density 6
    EXPECT_EQ(held.switches.at(2).substr(0, 5), "00101"); // code page 5
    // 20 minutes in binary is 00010100, held whole in switch 5.
    EXPECT_EQ(held.switches.at(5), "00010100");           // 20 minutes
}

TEST(HalveryMainDialog, aboutShowsTheVersion) {
    testsupport::SettingsSandbox sandbox;
    CHalveryDlg dialog;
    QString shown;
    // The main dialog is never shown here, so the only visible QDialog is the about box opened by
    // showAbout.
    whenShown<QDialog>([&](QDialog* about) {
        // Without a label of that object name, shown stays empty and the comparison below fails.
        if (auto* label = about->findChild<QLabel*>(QStringLiteral("aboutVersion")))
            shown = label->text();
        about->accept();
    });
    dialog.showAbout();
    // The build's version and the caption's are told apart.
    EXPECT_EQ(
        shown,
        QStringLiteral("Halvery %1 (program V2.2.3)").arg(QString::fromLatin1(kProjectVersion)));
    EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(" V2.2.3")));
    // Exactly two actions, the last being the About entry.
    ASSERT_EQ(dialog.actions().size(), 2);
    EXPECT_EQ(dialog.actions().back()->text(), QStringLiteral("&About Halvery"));
}

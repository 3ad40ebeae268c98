// Halvery's main dialog lists the serial ports on a worker thread once it has been painted. The
// listing here is held on its thread until the test lets it go, so every moment of its way is
// seen: the dialog before it, the saved port while it is on its way, Exit and the close box
// meanwhile, another interface chosen meanwhile, and the list once it has come.
#include "SettingsSandbox.h"
#include "halvery/dialogs/HalveryDlg.h"
#include "halvery/dialogs/MessageBox.h"
#include "tests/support/PickFromList.h"
#include "tests/support/WaitFor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

// Port names in failures as text.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace halvery;
using namespace halvery::ui;
using testsupport::waitFor;

namespace {

constexpr int kInterface = 1006;
constexpr int kPort = 1007;

// Serial ports listed only as the test lets each listing go: a listing blocks its worker thread
// until it is released.
class HeldPorts {
public:
    explicit HeldPorts(QStringList ports) : ports_(std::move(ports)) {}
    HeldPorts(const HeldPorts&) = delete;
    HeldPorts& operator=(const HeldPorts&) = delete;

    std::function<QStringList()> enumerator() {
        return [this] {
            std::unique_lock lock(mutex_);
            calls_.fetch_add(1);
            const QStringList out = ports_;
            released_.wait(lock, [this] { return permits_ > 0; });
            --permits_;
            returned_.fetch_add(1);
            return out;
        };
    }
    // Lets one listing (held now or to come) go.
    void release() {
        {
            std::lock_guard lock(mutex_);
            ++permits_;
        }
        released_.notify_all();
    }
    // The ports the next listings find (a device plugged in).
    void setPorts(QStringList ports) {
        std::lock_guard lock(mutex_);
        ports_ = std::move(ports);
    }
    int calls() const { return calls_.load(); }
    int returned() const { return returned_.load(); }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    int permits_ = 0;
    QStringList ports_;
    std::atomic<int> calls_{0};
    std::atomic<int> returned_{0};
};

// Lets the listing go from another thread a moment later, while the UI thread waits for it.
class LateRelease {
public:
    explicit LateRelease(HeldPorts& ports)
        : thread_([&ports] {
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              ports.release();
          }) {}
    ~LateRelease() { thread_.join(); }

private:
    std::thread thread_;
};

class UiRecorder {
public:
    UiRecorder() {
        uiHooks().message = [this](const QString& text, const QString&, QMessageBox::Icon) {
            messages << text;
            return QMessageBox::Ok;
        };
    }
    ~UiRecorder() { uiHooks() = {}; }
    QStringList messages;
};

QComboBox* portBox(CHalveryDlg& dialog) {
    return dialog.control<QComboBox>(kPort);
}

QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

void saveSerial(const QString& port) {
    QSettings s(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    s.setValue(QStringLiteral("uPortType"), 0);
    s.setValue(QStringLiteral("uPort"), port);
    s.setValue(QStringLiteral("uBaudrate"), 9600);
    s.sync();
}

QString savedPort() {
    return QSettings(QStringLiteral("Vantori"), QStringLiteral("Halvery"))
        .value(QStringLiteral("uPort"))
        .toString();
}

// One start of the dialog on settings of its own, `saved` kept as the serial port (nothing saved
// when empty), shown and painted, its listing of `listed` started and held.
struct HeldStart {
    HeldStart(const QString& saved, QStringList listed) : ports(std::move(listed)) {
        if (!saved.isEmpty())
            saveSerial(saved);
        dialog = std::make_unique<CHalveryDlg>();
        dialog->serialEnumerator = ports.enumerator();
        // Nothing is listed before the first paint.
        EXPECT_EQ(ports.calls(), 0);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_TRUE(waitFor([&] { return ports.calls() == 1; }));
    }

    testsupport::SettingsSandbox sandbox;
    UiRecorder ui;
    HeldPorts ports;
    // Goes first, before the ports its listing may still wait on.
    std::unique_ptr<CHalveryDlg> dialog;
};

void clickExit(CHalveryDlg& dialog) {
    auto* exit = dialog.control<QAbstractButton>(1);
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
}

const QStringList kThreePorts{QStringLiteral("ttyS0"), QStringLiteral("ttyS1"),
                              QStringLiteral("ttyUSB0")};

} // namespace

// The dialog is up before the ports are listed; the saved port is shown meanwhile and chosen
// from the list once it comes, and what the user typed meanwhile stays.
TEST(HalveryPortList, theListComesAfterTheFirstPaintAndKeepsThePortShown) {
    struct Case {
        const char* name;
        QString saved; // empty: no settings saved
        QStringList listed;
        QString typed; // typed into the port box while the list is on its way
        QString shownWhileWaiting;
        QString shownAfter;
        int indexAfter;
    };
    const QString typed = QStringLiteral("/dev/ttyACM5");
    const QString unlisted = QStringLiteral("/dev/pts/77");
    const Case cases[] = {
        {"saved port listed",
         QStringLiteral("ttyUSB0"),
         kThreePorts,
         {},
         QStringLiteral("ttyUSB0"),
         QStringLiteral("ttyUSB0"),
         2},
        {"saved port not listed", unlisted, kThreePorts, {}, unlisted, unlisted, 0},
        {"nothing saved: the first port", {}, kThreePorts, {}, {}, QStringLiteral("ttyS0"), 0},
        {"no ports at all", {}, {}, {}, {}, {}, -1},
        {"typed while waiting, listed", QStringLiteral("ttyS0"), kThreePorts,
         QStringLiteral("ttyS1"), QStringLiteral("ttyS0"), QStringLiteral("ttyS1"), 1},
        {"typed while waiting, not listed", {}, kThreePorts, typed, {}, typed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldStart start(c.saved, c.listed);
        auto& [sandbox, ui, ports, dialog] = start;
        QComboBox* box = portBox(*dialog);
        // The window answers while the listing is held on its thread.
        EXPECT_EQ(box->count(), 0);
        EXPECT_EQ(box->currentText(), c.shownWhileWaiting);
        if (!c.typed.isEmpty()) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), c.typed);
        }

        ports.release();
        ASSERT_TRUE(waitFor([&] { return items(box) == c.listed; }));
        EXPECT_EQ(box->currentText(), c.shownAfter);
        EXPECT_EQ(box->currentIndex(), c.indexAfter);
        clickExit(*dialog);
        EXPECT_EQ(savedPort(), c.shownAfter);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

// Exit while the list is on its way waits for it: the port kept is the one a listed dialog
// would keep, never an empty one. The close box meanwhile saves nothing, and a list that comes
// after the dialog is gone is dropped.
TEST(HalveryPortList, leavingWhileTheListIsOnItsWay) {
    struct Case {
        const char* name;
        QString saved;
        QStringList listed;
        bool exit; // else the close box
        QString kept;
    };
    const Case cases[] = {
        {"exit, saved port listed", QStringLiteral("ttyS1"), kThreePorts, true,
         QStringLiteral("ttyS1")},
        {"exit, saved port and no ports",
         QStringLiteral("ttyS1"),
         {},
         true,
         QStringLiteral("ttyS1")},
        {"exit, nothing saved", {}, kThreePorts, true, QStringLiteral("ttyS0")},
        {"close box",
         QStringLiteral("ttyUSB0"),
         {QStringLiteral("ttyS0")},
         false,
         QStringLiteral("ttyUSB0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldStart start(c.saved, c.listed);
        auto& [sandbox, ui, ports, dialog] = start;
        {
            LateRelease late(ports);
            if (c.exit) {
                clickExit(*dialog);
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
            } else {
                dialog->close();
                EXPECT_EQ(dialog->result(), QDialog::Rejected);
            }
            EXPECT_FALSE(dialog->isVisible());
            // Destroyed with its listing maybe still held: it waits for the worker.
            dialog.reset();
        }
        QCoreApplication::processEvents(); // the late list's message finds no dialog
        EXPECT_EQ(savedPort(), c.kept);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

// A list that comes while USB or TCP/IP is chosen leaves the port box to that interface; serial
// chosen again shows the ports listed and lists them afresh, so a port plugged in meanwhile
// shows up.
TEST(HalveryPortList, anotherInterfaceChosenWhileTheListIsOnItsWay) {
    const std::vector<UsbPrinter> printers{{"USB01", "/dev/usb/lp0"}, {"USB02", "/dev/usb/lp3"}};
    for (const int other : {1, 2}) {
        SCOPED_TRACE(other == 1 ? "usb" : "tcp");
        HeldStart start({}, kThreePorts);
        auto& [sandbox, ui, ports, dialog] = start;
        dialog->usbEnumerator = [&] { return printers; };
        QComboBox* box = portBox(*dialog);
        testsupport::pickFromList(dialog->control<QComboBox>(kInterface), other);

        ports.release();
        ASSERT_TRUE(waitFor([&] { return ports.returned() == 1; }));
        QTest::qWait(20); // the list's message is handled meanwhile
        if (other == 1) {
            EXPECT_EQ(items(box), QStringList({QStringLiteral("USB01"), QStringLiteral("USB02")}));
            EXPECT_EQ(box->currentText(), QStringLiteral("USB01"));
        } else {
            EXPECT_FALSE(box->isVisibleTo(dialog.get()));
        }
        const QStringList plugged = kThreePorts + QStringList{QStringLiteral("ttyACM0")};
        ports.setPorts(plugged);

        testsupport::pickFromList(dialog->control<QComboBox>(kInterface), 0);
        // The ports listed first are shown while the fresh listing is held.
        ASSERT_TRUE(waitFor([&] { return ports.calls() == 2; }));
        EXPECT_EQ(items(box), kThreePorts);
        ports.release();
        ASSERT_TRUE(waitFor([&] { return items(box) == plugged; }));
        EXPECT_EQ(box->currentText(), QStringLiteral("ttyS0"));
        clickExit(*dialog);
        EXPECT_EQ(savedPort(), QStringLiteral("ttyS0"));
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

// Settings taken from a dialog that was never shown still name a listed port.
TEST(HalveryPortList, aDialogNeverShownListsWhenItsSettingsAreTaken) {
    testsupport::SettingsSandbox sandbox;
    HeldPorts ports(kThreePorts);
    ports.release();
    CHalveryDlg dialog;
    dialog.serialEnumerator = ports.enumerator();
    dialog.takeSettings();
    EXPECT_EQ(ports.calls(), 1);
    EXPECT_EQ(dialog.settingPort, QStringLiteral("ttyS0"));
    EXPECT_EQ(items(portBox(dialog)), kThreePorts);
}

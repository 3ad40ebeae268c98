// The dialog layer: controls by id, the message table, window timers and posted messages.
#include "dialog/DialogLayer.h"

#include "tests/support/AccessibleTree.h"
#include "tests/support/PickFromList.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace dlg;

namespace {

// Two private message numbers. kPing has an entry in PingDialog's message table and kOther has
// none, so posting kOther shows that an unlisted message is ignored.
constexpr int kPing = 0x8001;
constexpr int kOther = 0x8002;

// A control of our own that announces a change the way the address control does.
class OctetControl : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Emitting changed directly stands in for a user's edit. This lets a test raise a Changed
    // notification on a custom widget.
    void edit() { emit changed(); }

signals:
    // Because this is a Qt signal, the Notify::Changed entry for id 1005 can reach onAddress, as
    // the dispatch test checks.
    void changed();
};

// A small dialog in the shape every Corvane page has.
class PingDialog : public CDialog {
public:
    // Every control gets an id, its text, its geometry and, for fields, an accessible name.
    // wireMessageTable is called once all of them exist; controls added later are wired too, as a
    // test below shows.
    explicit PingDialog(QWidget* parent = nullptr) : CDialog(129, parent) {
        setClientSize(300, 200);
        addControl<QPushButton>(1047, QStringLiteral("Connect"), {200, 160, 90, 26});
        addControl<QRadioButton>(1044, QStringLiteral("Connect Wlan"), {10, 10, 120, 20});
        addControl<QLineEdit>(1222, {}, {10, 40, 150, 22}, QStringLiteral("User ID"));
        auto* ports =
            addControl<QComboBox>(1123, {}, {10, 70, 150, 22}, QStringLiteral("Serial Port"));
        // Two entries, so a Down key can move the selection from ttyS0 to ttyS1.
        ports->addItems({QStringLiteral("ttyS0"), QStringLiteral("ttyS1")});
        // Button 1039 has no table entry, so clicking it must leave the log unchanged.
        addControl<QPushButton>(1039, QStringLiteral("Next"), {100, 160, 90, 26});
        addControl<OctetControl>(1005, {}, {10, 100, 150, 22}, QStringLiteral("Printer Address"));
        wireMessageTable();
    }

    // Each handler appends one line here. The tests compare the whole vector, so both the order
    // and the number of notifications matter.
    std::vector<QString> log;

protected:
    MessageTable messageTable() const override {
        // The table is static, so it is built once for the class. Each entry binds either a
        // control id and notification, a timer id, or a message number to a member handler.
        static const MessageEntry table[] = {
            onControl(1047, Notify::Clicked, &PingDialog::onConnect),
            onControl(1044, Notify::Clicked, &PingDialog::onWlan),
            onControl(1222, Notify::Changed, &PingDialog::onUserId),
            onControl(1123, Notify::SelChange, &PingDialog::onPort),
            onControl(1005, Notify::Changed, &PingDialog::onAddress),
            onTimer(1, &PingDialog::onTimer1),
            onMessage(kPing, &PingDialog::onPing),
        };
        return table;
    }

private:
    void onConnect() { log.push_back(QStringLiteral("connect")); }
    void onWlan() { log.push_back(QStringLiteral("wlan")); }
    // Reads the field at the moment of the notification, so typing "ab" logs user:a and then
    // user:ab.
    void onUserId() { log.push_back(QStringLiteral("user:") + controlText(1222)); }
    void onPort() { log.push_back(QStringLiteral("port:") + controlText(1123)); }
    void onAddress() { log.push_back(QStringLiteral("address")); }
    void onTimer1() {
        // Stopping timer 1 inside its own handler makes it fire once; the timer test checks that
        // it is inactive afterwards.
        stopWindowTimer(1);
        log.push_back(QStringLiteral("timer"));
    }
    // Both message parameters go into the log line, so the tests can tell the posted message from
    // the sent one.
    void onPing(qintptr w, qintptr l) { log.push_back(QStringLiteral("ping %1 %2").arg(w).arg(l)); }
};

// For each control this checks the id it reports, the object name ctl<id>, the accessible name,
// the text, and that findControl on the dialog returns the same widget.
TEST(DialogLayerTest, ControlsCarryTheirIdNameAndAccessibleName) {
    PingDialog d;
    struct Case {
        int id;
        const char* text;
        const char* accessible;
    };
    // No label names the field here, so it keeps the name given; a combo box is named by the
    // entry it shows (and by its label, when it has one).
    for (const Case& c : {Case{1047, "Connect", "Connect"}, Case{1222, "", "User ID"},
                          Case{1123, "ttyS0", "ttyS0"}}) {
        QWidget* w = d.control(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(controlId(w), c.id);
        EXPECT_EQ(w->objectName(), QStringLiteral("ctl%1").arg(c.id));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                  QString::fromUtf8(c.accessible));
        EXPECT_EQ(d.controlText(c.id), QString::fromUtf8(c.text));
        EXPECT_EQ(findControl(&d, c.id), w);
    }
    // Lookups by an unknown id give nullptr, and so does asking for the wrong widget type. Setters
    // and enableControl on an unknown id do nothing, and controlText returns empty.
    EXPECT_EQ(d.control(9999), nullptr);
    EXPECT_EQ(d.control<QLineEdit>(1047), nullptr) << "wrong type is not a match";
    // Unknown ids are harmless.
    d.setControlText(9999, QStringLiteral("x"));
    d.enableControl(9999, false);
    EXPECT_TRUE(d.controlText(9999).isEmpty());
}

// Drives each kind of notification through real input events. The expected log lists each one
// once, in the order the events were sent.
TEST(DialogLayerTest, MessageTableDispatchesEachNotificationToItsHandlerOnce) {
    PingDialog d;
    d.wireMessageTable(); // a second call must not double the connections
    d.show();

    QTest::mouseClick(d.control(1047), Qt::LeftButton);
    QTest::mouseClick(d.control(1044), Qt::LeftButton);
    // keyClicks sends one character at a time, which gives two Changed notifications with the text
    // growing.
    QTest::keyClicks(d.control(1222), QStringLiteral("ab"));
    auto* ports = d.control<QComboBox>(1123);
    ports->setFocus();
    // Down moves the combo to ttyS1. That is a user's change, logged as port:ttyS1.
    QTest::keyClick(ports, Qt::Key_Down);
    // A programmatic selection is not the user's choice and is not reported.
    ports->setCurrentIndex(0);
    QTest::mouseClick(d.control(1039), Qt::LeftButton); // no entry: nothing happens
    // The custom control's signal produces the final "address" entry.
    static_cast<OctetControl*>(d.control(1005))->edit();

    const std::vector<QString> expected = {QStringLiteral("connect"),    QStringLiteral("wlan"),
                                           QStringLiteral("user:a"),     QStringLiteral("user:ab"),
                                           QStringLiteral("port:ttyS1"), QStringLiteral("address")};
    EXPECT_EQ(d.log, expected);
}

// pickFromList chooses an entry the way a user does. Tracing the picks: 0 is already current
// (nothing), 1 logs, 1 again (nothing), the code sets 0 (not reported), picking 0 changes nothing,
// 1 logs. That gives two entries.
TEST(DialogLayerTest, PickingTheEntryAlreadyChosenIsNoSelectionChange) {
    PingDialog d;
    d.show();
    auto* ports = d.control<QComboBox>(1123);
    testsupport::pickFromList(ports, 0); // already chosen
    testsupport::pickFromList(ports, 1);
    testsupport::pickFromList(ports, 1);
    // The dialog's own choice, then the user picks that same entry.
    ports->setCurrentIndex(0);
    // Pending events are handled here, so the programmatic change has been dealt with before the
    // user picks that same entry.
    QCoreApplication::processEvents();
    testsupport::pickFromList(ports, 0);
    testsupport::pickFromList(ports, 1);
    EXPECT_EQ(d.log,
              (std::vector<QString>{QStringLiteral("port:ttyS1"), QStringLiteral("port:ttyS1")}));
}

// Deleting the button removes id 1047 from lookups. A new control added with that id after wiring
// must still reach onConnect, and exactly once.
TEST(DialogLayerTest, ControlsAddedAfterWiringAreWiredToo) {
    PingDialog d;
    delete d.control(1047);
    EXPECT_EQ(d.control(1047), nullptr);
    d.addControl<QPushButton>(1047, QStringLiteral("Connect"), {0, 0, 80, 24});
    d.show();
    QTest::mouseClick(d.control(1047), Qt::LeftButton);
    EXPECT_EQ(d.log, std::vector<QString>{QStringLiteral("connect")});
}

TEST(DialogLayerTest, PostedMessagesRunAfterTheCurrentEventAndSentOnesAtOnce) {
    PingDialog d;
    // postMessage queues the message and sendMessage calls the handler at once. So the sent ping
    // is logged first, the posted ping only after processEvents, and kOther never.
    d.postMessage(kPing, 1, 2);
    d.postMessage(kOther, 3, 4); // not in the table: ignored
    EXPECT_TRUE(d.log.empty()) << "posted means later";
    d.sendMessage(kPing, 5, 6);
    EXPECT_EQ(d.log, std::vector<QString>{QStringLiteral("ping 5 6")});
    QCoreApplication::processEvents();
    EXPECT_EQ(d.log,
              (std::vector<QString>{QStringLiteral("ping 5 6"), QStringLiteral("ping 1 2")}));
}

// The posted message is still pending when the dialog is deleted. Processing events afterwards
// must deliver nothing to it, and QPointer confirms the dialog is gone.
TEST(DialogLayerTest, MessagePostedToADestroyedDialogIsDropped) {
    auto* d = new PingDialog;
    QPointer<PingDialog> watch(d);
    d->postMessage(kPing, 1, 2);
    delete d;
    QCoreApplication::processEvents(); // must not touch the dead dialog
    EXPECT_TRUE(watch.isNull());
}

TEST(DialogLayerTest, WindowTimerFiresThroughTheTable) {
    PingDialog d;
    // Only the id that was started reports active. The wait allows up to 5000 ms for onTimer1 to
    // log.
    d.startWindowTimer(1, 5);
    EXPECT_TRUE(d.isWindowTimerActive(1));
    EXPECT_FALSE(d.isWindowTimerActive(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.log.empty(); }, 5000));
    EXPECT_EQ(d.log, std::vector<QString>{QStringLiteral("timer")});
    EXPECT_FALSE(d.isWindowTimerActive(1)) << "the handler stopped it";
}

TEST(DialogLayerTest, ClientSizeAndDialogUnits) {
    PingDialog d;
    // clientSize returns what the constructor set.
    EXPECT_EQ(d.clientSize(), QSize(300, 200));
    // The main window's template size.
    EXPECT_EQ(dialogUnitsToPixels(492, 305), QSize(738, 495));
}

} // namespace

#include "DialogLayerTest.moc"

namespace {

// Marks and fields as screen readers and UI automation reach them.
class MarkDialog : public CDialog {
public:
    // Labels get id -1, so they have no id of their own. Each field sits to the right of a label
    // with the same text as its accessible name.
    MarkDialog() : CDialog(129) {
        setClientSize(300, 200);
        addControl<QLabel>(-1, QStringLiteral("User ID"), {10, 10, 80, 22});
        addControl<QLineEdit>(1222, {}, {100, 10, 150, 22}, QStringLiteral("User ID"));
        addControl<QLabel>(-1, QStringLiteral("Serial Port"), {10, 40, 80, 22});
        addControl<QComboBox>(1123, {}, {100, 40, 150, 22}, QStringLiteral("Serial Port"))
            ->addItems({QStringLiteral("ttyS0"), QStringLiteral("ttyS1")});
        addControl<QCheckBox>(1221, QStringLiteral("  Save ID/Password"), {10, 70, 200, 22});
        addControl<QRadioButton>(1043, QStringLiteral("Connect Serial Cable"), {10, 100, 150, 22});
        addControl<QRadioButton>(1044, QStringLiteral("Connect Wlan"), {160, 100, 120, 22});
        // Set from code, which the step test shows is never reported. This leaves 1043 marked, so
        // marking 1044 must move the mark away from it.
        setChecked(1043, true);
        wireMessageTable();
    }
    std::vector<QString> log;

protected:
    MessageTable messageTable() const override {
        static const MessageEntry table[] = {
            onControl(1221, Notify::Clicked, &MarkDialog::onSave),
            onControl(1043, Notify::Clicked, &MarkDialog::onSerial),
            onControl(1044, Notify::Clicked, &MarkDialog::onWlan),
        };
        return table;
    }

private:
    void onSave() { log.push_back(QStringLiteral("save")); }
    void onSerial() { log.push_back(QStringLiteral("serial")); }
    void onWlan() { log.push_back(QStringLiteral("wlan")); }
};

// The toggle is done through the accessibility action interface, as a screen reader would do it. A
// failed ASSERT here returns from this helper only, not from the calling test.
void accessibleToggle(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Traces the checkbox through the steps: the accessibility toggle checks it, the click clears it,
// Space checks it again, and the code clears it with no log entry. Then the radio 1044 is marked.
TEST(DialogLayerTest, EveryUserActionOnAMarkReachesItsHandlerOnceAndCodeChangesNone) {
    MarkDialog d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<QString> expected;
        bool checkedAfter;
    };
    // The first four steps act on checkbox 1221; the last one acts on radio 1044.
    auto* save = d.control<QCheckBox>(1221);
    const Step steps[] = {
        {"accessibility toggle", [&] { accessibleToggle(save); }, {"save"}, true},
        {"mouse click", [&] { QTest::mouseClick(save, Qt::LeftButton); }, {"save"}, false},
        {"space key",
         [&] {
             save->setFocus();
             QTest::keyClick(save, Qt::Key_Space);
         },
         {"save"},
         true},
        {"code", [&] { d.setChecked(1221, false); }, {}, false},
        {"accessibility on a radio", [&] { accessibleToggle(d.control(1044)); }, {"wlan"}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        d.log.clear();
        step.act();
        QTest::qWait(20); // a toggle is reported once the current event is done
        EXPECT_EQ(d.log, step.expected);
        // The radio step leaves the checkbox alone, so its checked state is not compared there.
        if (std::string(step.name) != "accessibility on a radio") {
            EXPECT_EQ(save->isChecked(), step.checkedAfter);
        }
    }
    // Radios sharing a parent are exclusive, so marking 1044 unmarks 1043. The radio step's log
    // held only "wlan", so 1043's handler ran for neither change.
    EXPECT_TRUE(d.isChecked(1044));
    EXPECT_FALSE(d.isChecked(1043)) << "the unmarked radio reported nothing";
}

// Each field must have exactly one Label relation, and it must point to the label with its own
// text.
TEST(DialogLayerTest, FieldsAreNamedByTheLabelInFrontOfThem) {
    MarkDialog d;
    d.show();
    for (int id : {1222, 1123}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(d.control(id));
        ASSERT_NE(iface, nullptr) << id;
        const auto labels = iface->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << id;
        EXPECT_EQ(labels.first().first->text(QAccessible::Name),
                  id == 1222 ? QStringLiteral("User ID") : QStringLiteral("Serial Port"))
            << id;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d.control(1222))->text(QAccessible::Name),
              QStringLiteral("User ID"));
    // nameDisagreements is called again only to print the list, one per line, when it is not
    // empty.
    EXPECT_EQ(testsupport::nameDisagreements(&d), QStringList())
        << (testsupport::nameDisagreements(&d)).join(QLatin1Char('\n')).toStdString();
}

// A dialog whose texts the program changes: a description, a frame, a button, and two pairs of
// fields taking turns beside one label each.
class ChangingDialog : public CDialog {
public:
    // 1012 shares the geometry of 1011, and 1022 shares that of 1021. The second of each pair
    // starts hidden, so each label has one visible field beside it.
    ChangingDialog() : CDialog(100) {
        setClientSize(400, 240);
        addControl<QGroupBox>(-1, QStringLiteral("Description"), {10, 10, 380, 60});
        // The name given is "Description", but the "as built" step expects this label's name to be
        // empty, following its empty text.
        addControl<QLabel>(1003, {}, {20, 30, 360, 30}, QStringLiteral("Description"));
        addControl<QPushButton>(1000, QStringLiteral("Start"), {10, 200, 90, 26});
        addControl<QLabel>(1010, QStringLiteral("Port :"), {10, 80, 80, 22});
        addControl<QComboBox>(1011, {}, {100, 80, 150, 22}, QStringLiteral("Port :"))
            ->addItem(QStringLiteral("ttyS0"));
        addControl<OctetControl>(1012, {}, {100, 80, 150, 22}, QStringLiteral("Port :"));
        addControl<QLabel>(1020, QStringLiteral("Baud Rate :"), {10, 110, 80, 22});
        addControl<QComboBox>(1021, {}, {100, 110, 150, 22}, QStringLiteral("Baud Rate :"))
            ->addItem(QStringLiteral("115200"));
        addControl<QLineEdit>(1022, {}, {100, 110, 150, 22}, QStringLiteral("Baud Rate :"));
        // Given the name "Step", yet the "as built" step expects the name to be the shown text "0
        // %".
        addControl<QLabel>(1030, QStringLiteral("0 %"), {10, 140, 200, 22}, QStringLiteral("Step"));
        showControl(1012, false);
        showControl(1022, false);
    }
    // The address and TCP port take the places of the port and baud rate lists, or give them
    // back, as an interface choice does.
    void placeOther(bool other) {
        // Swaps which field of each pair is visible, then rewrites the labels. The visible field's
        // name must follow the label: after placeOther(true), 1012 is "IP : " and 1022 is "TCP
        // Port :".
        for (int id : {1011, 1021})
            showControl(id, !other);
        for (int id : {1012, 1022})
            showControl(id, other);
        setControlText(1010, other ? QStringLiteral("IP : ") : QStringLiteral("Port :"));
        setControlText(1020, other ? QStringLiteral("TCP Port :") : QStringLiteral("Baud Rate :"));
    }
    QString nameOf(int id) const {
        // Reads the accessible name the way a screen reader or UI automation would see it.
        return QAccessible::queryAccessibleInterface(control(id))->text(QAccessible::Name);
    }
};

// After every step, no name may disagree with the text shown. The listed ids must also carry
// exactly the names given, including the changed label and button texts.
TEST(DialogLayerTest, NamesFollowEveryChangeOfTheTextShown) {
    ChangingDialog d;
    d.show();
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::pair<int, const char*>> names;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, {{1003, ""}, {1000, "Start"}, {1030, "0 %"}, {1022, ""}}},
        {"description",
         [&] { d.setControlText(1003, QStringLiteral("Changes the memory switches.")); },
         {{1003, "Changes the memory switches."}}},
        {"frame", [&] { d.findChild<QGroupBox*>()->setTitle(QStringLiteral("Help")); }, {}},
        {"button", [&] { d.setControlText(1000, QStringLiteral("Stop")); }, {{1000, "Stop"}}},
        {"step line",
         [&] { d.setControlText(1030, QStringLiteral("Get status : 3 %")); },
         {{1030, "Get status : 3 %"}}},
        {"other fields beside the labels",
         [&] { d.placeOther(true); },
         {{1012, "IP : "}, {1022, "TCP Port :"}}},
        {"back again", [&] { d.placeOther(false); }, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        int checked = 0;
        EXPECT_EQ(testsupport::nameDisagreements(&d, &checked), QStringList())
            << (testsupport::nameDisagreements(&d, &checked)).join(QLatin1Char('\n')).toStdString();
        // Requiring at least six checked controls keeps an empty disagreement list from passing
        // when nothing was examined.
        EXPECT_GE(checked, 6);
        for (const auto& [id, name] : step.names)
            EXPECT_EQ(d.nameOf(id), QString::fromUtf8(name)) << id;
    }
    // After the last step, the list fields 1011 and 1021 must each have one Label relation,
    // pointing to the control whose id is one less: 1010 and 1020.
    for (int id : {1011, 1021}) {
        const auto labels =
            QAccessible::queryAccessibleInterface(d.control(id))->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << id;
        EXPECT_EQ(labels.first().first->object(), d.control(id - 1)) << id;
    }
    // Every control must end up with a name; any that lack one are printed one per line.
    EXPECT_EQ(testsupport::unnamedControls(&d), QStringList())
        << (testsupport::unnamedControls(&d)).join(QLatin1Char('\n')).toStdString();
}

} // namespace

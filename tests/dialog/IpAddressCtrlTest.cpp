// The address box typed into the way people type: whole addresses with and without dots, from
// each way of arriving in the box, corrections with Backspace, and pasting.
#include "dialog/CIpAddressCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <variant>
#include <vector>

using dlg::CIpAddressCtrl;

namespace {

// Packs four octets with the first one highest, so ip(192, 168, 1, 10) is 0xC0A8010A.
constexpr std::uint32_t ip(int a, int b, int c, int d) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(c) << 8 | static_cast<std::uint32_t>(d);
}

// Renders an address as dotted text, so a failed comparison shows readable addresses rather than
// raw numbers.
std::string dotted(std::uint32_t a) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(a >> 24)
        .arg((a >> 16) & 0xFF)
        .arg((a >> 8) & 0xFF)
        .arg(a & 0xFF)
        .toStdString();
}

// How the user arrives in the box before typing.
enum class Start {
    TabIn,              // Tab from the control before it: the first field's text is selected
    ClickFirstField,    // a click in the middle of the first field
    ClickBeforeText,    // a click at the first field's left edge, the cursor before its text
    ClickAfterText,     // a click at the first field's right edge, the cursor after its text
    ClickThenSelectAll, // a click in the first field, then Ctrl+A
};

// Gives each start a name for SCOPED_TRACE. The "?" is reached only for a value outside the enum.
const char* startName(Start s) {
    switch (s) {
    case Start::TabIn:
        return "tab in";
    case Start::ClickFirstField:
        return "click";
    case Start::ClickBeforeText:
        return "click before the text";
    case Start::ClickAfterText:
        return "click after the text";
    case Start::ClickThenSelectAll:
        return "click, Ctrl+A";
    }
    return "?";
}

// A key plus its modifiers. A Step is either text to type character by character or one Key.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Step = std::variant<const char*, Key>;

class IpAddressCtrlTest : public ::testing::Test {
protected:
    // The line edits before and after the box give Tab somewhere to come from and somewhere to go.
    // The window must be exposed and active before focus and key clicks are relied on.
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        before_ = new QLineEdit(window_.get());
        box_ = new CIpAddressCtrl(window_.get());
        after_ = new QLineEdit(window_.get());
        layout->addWidget(before_);
        layout->addWidget(box_);
        layout->addWidget(after_);
        box_->setFixedSize(200, 26);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    void arrive(Start start) {
        QLineEdit* first = box_->field(0);
        // The edge clicks use the field's vertical middle. An x of 2 or width minus 2 puts the
        // cursor before or after the field's text.
        const int middleY = first->height() / 2;
        switch (start) {
        case Start::TabIn:
            before_->setFocus();
            QTest::keyClick(before_, Qt::Key_Tab);
            break;
        case Start::ClickFirstField:
            QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
            break;
        case Start::ClickBeforeText:
            QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, middleY));
            break;
        case Start::ClickAfterText:
            QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 2, middleY));
            break;
        case Start::ClickThenSelectAll:
            QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
            QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
            break;
        }
    }

    // Keys go where the keyboard focus is, as they would from a real keyboard.
    static void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (const auto* text = std::get_if<const char*>(&step)) {
                // The focus widget is looked up again for every character. When the box moves
                // focus to another field after a dot or a full field, the rest of the text goes
                // there.
                for (const char* c = *text; *c; ++c)
                    QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*c)));
            } else {
                const Key k = std::get<Key>(step);
                QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            }
        }
    }

    // window_ owns the window; the three widgets are its children and are deleted with it.
    std::unique_ptr<QWidget> window_;
    QLineEdit* before_ = nullptr;
    CIpAddressCtrl* box_ = nullptr;
    QLineEdit* after_ = nullptr;
};

struct TypingCase {
    const char* name;
    std::uint32_t initial;
    std::vector<Start> starts;
    std::vector<Step> steps;
    std::uint32_t expected;
};

// kFromZero holds all five starts. kSelected holds only the starts that leave the first field's
// text selected, as typing over an old address needs.
const std::vector<Start> kFromZero = {Start::TabIn, Start::ClickFirstField, Start::ClickBeforeText,
                                      Start::ClickAfterText, Start::ClickThenSelectAll};
const std::vector<Start> kSelected = {Start::TabIn, Start::ClickThenSelectAll};

TEST_F(IpAddressCtrlTest, TypedAddressesLandInTheirFields) {
    // Some cases traced: in "2699307", 269 would exceed 255, so the field ends at 26; then 99,
    // then 307 would exceed 255, so 30 and 7. In "above 255", the last field reaches 459 and is
    // capped at 255. In the Backspace case, three Backspaces leave 192.16 with the cursor in the
    // second field, so 9 makes 169.
    const TypingCase cases[] = {
        {"dots", ip(0, 0, 0, 0), kFromZero, {"192.168.1.10"}, ip(192, 168, 1, 10)},
        {"dots over an old address",
         ip(10, 20, 30, 40),
         kSelected,
         {"192.168.1.10"},
         ip(192, 168, 1, 10)},
        {"short octets", ip(0, 0, 0, 0), kFromZero, {"10.0.0.1"}, ip(10, 0, 0, 1)},
        {"short octets over an old address",
         ip(172, 16, 254, 253),
         kSelected,
         {"1.2.3.4"},
         ip(1, 2, 3, 4)},
        {"every field full",
         ip(0, 0, 0, 0),
         kFromZero,
         {"255.255.255.255"},
         ip(255, 255, 255, 255)},
        {"no dots, three digits each",
         ip(0, 0, 0, 0),
         kFromZero,
         {"192168001010"},
         ip(192, 168, 1, 10)},
        {"no dots, fields that cannot grow",
         ip(9, 9, 9, 9),
         kSelected,
         {"2699307"},
         ip(26, 99, 30, 7)},
        {"a dot after a field that cannot grow",
         ip(9, 9, 9, 9),
         kSelected,
         {"26.9.3.99"},
         ip(26, 9, 3, 99)},
        {"spaces for dots", ip(0, 0, 0, 0), kFromZero, {"10 1 2 3"}, ip(10, 1, 2, 3)},
        {"a dot in an empty field stays there",
         ip(0, 0, 0, 0),
         kSelected,
         {Key{Qt::Key_Backspace}, ".7.8.9.10"},
         ip(7, 8, 9, 10)},
        {"above 255 is capped", ip(0, 0, 0, 0), kSelected, {"10.99.3.45", "9"}, ip(10, 99, 3, 255)},
        {"Backspace goes back from an empty field",
         ip(0, 0, 0, 0),
         kSelected,
         {"192.168.1", Key{Qt::Key_Backspace}, Key{Qt::Key_Backspace}, Key{Qt::Key_Backspace},
          "9.3.4"},
         ip(192, 169, 3, 4)},
        {"Backspace then retype the last field",
         ip(0, 0, 0, 0),
         kSelected,
         {"192.168.1.1", Key{Qt::Key_Backspace}, "20"},
         ip(192, 168, 1, 20)},
        {"arrow keys cross fields",
         ip(0, 0, 0, 0),
         kSelected,
         {"1.2.3.4", Key{Qt::Key_Left}, Key{Qt::Key_Left}, "5"},
         ip(1, 2, 35, 4)},
        {"letters have no place",
         ip(0, 0, 0, 0),
         kSelected,
         {"1a9x2.1-6-8.1.1"},
         ip(192, 168, 1, 1)},
    };
    // Every start is tried for every case, each from a freshly set address. Focus must be inside
    // the box before any key is played.
    for (const TypingCase& c : cases) {
        for (Start start : c.starts) {
            SCOPED_TRACE(std::string(c.name) + ", " + startName(start));
            box_->setAddress(c.initial);
            arrive(start);
            ASSERT_TRUE(box_->isAncestorOf(QApplication::focusWidget()));
            play(c.steps);
            EXPECT_EQ(dotted(box_->address()), dotted(c.expected));
        }
    }
}

TEST_F(IpAddressCtrlTest, EachTypedDigitReportsAChange) {
    box_->setAddress(0);
    QSignalSpy changed(box_, &CIpAddressCtrl::changed);
    arrive(Start::ClickFirstField);
    play({"10.1.2.3"});
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(box_->address(), ip(10, 1, 2, 3));
}

// The leading zeros are dropped once the field is left: "007" reads 7 and "010" reads 10.
TEST_F(IpAddressCtrlTest, LeadingZerosReadAsTheValueOnceTheFieldIsLeft) {
    box_->setAddress(0);
    arrive(Start::ClickThenSelectAll);
    play({"007.010.1.2"});
    EXPECT_EQ(box_->field(0)->text().toStdString(), "7");
    EXPECT_EQ(box_->field(1)->text().toStdString(), "10");
    EXPECT_EQ(box_->address(), ip(7, 10, 1, 2));
}

struct PasteCase {
    const char* name;
    QString clipboard;
    bool taken;
    std::uint32_t expected;
};

// Each clipboard text is checked first against parseAddressText. It is then pasted with Ctrl+V and
// with Shift+Insert, into field 0 and into field 2. A text that is taken replaces all four fields
// with one changed signal; a refused one leaves the old address and emits nothing.
TEST_F(IpAddressCtrlTest, PastingTakesAWholeAddressOrNothing) {
    const std::uint32_t old = ip(10, 20, 30, 40);
    const PasteCase cases[] = {
        {"address", QStringLiteral("192.168.1.10"), true, ip(192, 168, 1, 10)},
        {"with spaces around", QStringLiteral("  192.168.1.10 \n"), true, ip(192, 168, 1, 10)},
        {"zeros", QStringLiteral("0.0.0.0"), true, 0},
        {"three octets", QStringLiteral("192.168.1"), false, old},
        {"five octets", QStringLiteral("1.2.3.4.5"), false, old},
        {"octet above 255", QStringLiteral("192.168.1.256"), false, old},
        {"one number", QStringLiteral("168"), false, old},
        {"words", QStringLiteral("printer"), false, old},
        {"empty", QString(), false, old},
        {"space inside", QStringLiteral("192.168. 1.10"), false, old},
        {"host and port", QStringLiteral("192.168.1.10:9100"), false, old},
        {"full-width digits", QStringLiteral("１92.168.1.10"), false, old},
    };
    const Key pasteKeys[] = {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const PasteCase& c : cases) {
        EXPECT_EQ(CIpAddressCtrl::parseAddressText(c.clipboard).has_value(), c.taken) << c.name;
        for (const Key& key : pasteKeys) {
            for (int field : {0, 2}) {
                SCOPED_TRACE(std::string(c.name) + " in field " + std::to_string(field));
                box_->setAddress(old);
                QLineEdit* target = box_->field(field);
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                QApplication::clipboard()->setText(c.clipboard);
                QSignalSpy changed(box_, &CIpAddressCtrl::changed);
                play({key});
                EXPECT_EQ(dotted(box_->address()), dotted(c.expected));
                EXPECT_EQ(changed.count(), c.taken ? 1 : 0);
                // Each field's text must be exactly its decimal octet, so a refused paste must
                // leave no partial text in the field it was pasted into.
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(box_->field(i)->text().toStdString(),
                              std::to_string((c.expected >> (24 - 8 * i)) & 0xFF));
                }
            }
        }
    }
}

// The paste here comes from the field's context menu. The menu is found as the active popup, and
// its Paste action is matched by QLineEdit's own translated label prefix.
TEST_F(IpAddressCtrlTest, ContextMenuPasteTakesTheWholeAddress) {
    box_->setAddress(ip(10, 20, 30, 40));
    QApplication::clipboard()->setText(QStringLiteral("192.168.1.10"));
    QLineEdit* target = box_->field(1);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, target->rect().center(),
                                target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    // The menu is closed after the action is triggered, so the popup does not remain open.
    menu->close();
    EXPECT_EQ(dotted(box_->address()), "192.168.1.10");
}

} // namespace

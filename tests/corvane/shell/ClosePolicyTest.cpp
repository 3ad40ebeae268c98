// Corvane's rules for its skinned windows: the close action's table, minimising only while no
// pop-up is up, and the page a menu button press keeps in front.
#include "corvane/shell/ClosePolicy.h"

#include "corvane/pages/Services.h"
#include "corvane/shell/PageTable.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CSkinButton.h"

#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace corvane;

namespace {

// One recorded showNoticeAt call.
struct NoticeCall {
    QString text;
    QPoint topLeft;
};

// Records notice calls instead of showing anything. forms keeps each question-form flag in call
// order.
class FakeNoticeHost : public NoticeHost {
public:
    void setNoticeQuestionForm(bool question) override { forms.push_back(question); }
    void showNoticeAt(const QString& text, const QPoint& topLeft) override {
        shown.push_back({text, topLeft});
    }
    std::vector<bool> forms;
    std::vector<NoticeCall> shown;
};

void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons,
               QPoint global) {
    // Move events carry no button; presses and releases report the left button. The buttons
    // argument is the state after the event, which is why click passes NoButton on release.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Press and release go to the dialog itself, at global points mapped from its local ones; the two
// points may differ.
void click(CSkinDialog& d, QPoint pressAt, QPoint releaseAt) {
    sendMouse(&d, QEvent::MouseButtonPress, pressAt, Qt::LeftButton, d.mapToGlobal(pressAt));
    sendMouse(&d, QEvent::MouseButtonRelease, releaseAt, Qt::NoButton, d.mapToGlobal(releaseAt));
}

class ClosePolicyTest : public ::testing::Test {
protected:
    // The skin bitmaps, icons, colours and fonts are loaded, and the static policy is installed,
    // before the dialog is built. Waiting for exposure makes sure later mouse events reach a shown
    // window.
    void SetUp() override {
        auto& g = CGlobal::instance();
        g.loadSkinBitmaps();
        g.loadSkinIcons();
        g.setStandardColours();
        g.createStandardFonts();
        CSkinDialog::setPolicy(&policy);
        dialog = std::make_unique<CSkinDialog>(140);
        dialog->setWindowTitle(QStringLiteral("Corvane"));
        dialog->setClientSize(400, 240);
        dialog->move(100, 80);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void TearDown() override {
        CSkinDialog::setPolicy(nullptr);
        for (int r = 0; r < static_cast<int>(WindowRole::Count); ++r)
            registerWindow(static_cast<WindowRole>(r), nullptr);
    }

    // A stand-in window for a role, shown or hidden, enabled.
    QWidget* window(WindowRole role, bool visible) {
        auto& w = windows[static_cast<int>(role)];
        if (!w) {
            w = std::make_unique<QWidget>();
            w->resize(50, 50);
            registerWindow(role, w.get());
        }
        w->setVisible(visible);
        return w.get();
    }

    FakeNoticeHost host;
    // The policy keeps a pointer to host, which is declared first so it is built before the policy
    // and destroyed after it.
    CorvaneSkinPolicy policy{&host};
    std::unique_ptr<CSkinDialog> dialog;
    std::array<std::unique_ptr<QWidget>, static_cast<int>(WindowRole::Count)> windows;
};

TEST(CloseRowTest, FirstMatchingRowWins) {
    struct Case {
        CloseSituation situation;
        CloseRow row;
    };
    // The situation fields are, in order: notice, printer search, quick configuration, result
    // list. With a notice up, search outranks quick configuration, which outranks the result list.
    // Without a notice, quick configuration outranks both others.
    const Case cases[] = {
        {{false, false, false, false}, CloseRow::AskToClose},
        {{true, false, false, false}, CloseRow::NoticeAlone},
        {{true, true, false, false}, CloseRow::NoticeOverPrinterSearch},
        {{true, true, true, true}, CloseRow::NoticeOverPrinterSearch},
        {{true, false, true, false}, CloseRow::NoticeOverQuickConfig},
        {{true, false, true, true}, CloseRow::NoticeOverQuickConfig},
        {{true, false, false, true}, CloseRow::NoticeOverResultList},
        {{false, true, true, false}, CloseRow::QuickConfig},
        {{false, false, true, true}, CloseRow::QuickConfig},
        {{false, true, false, false}, CloseRow::SearchOrResultList},
        {{false, false, false, true}, CloseRow::SearchOrResultList},
    };
    for (const Case& c : cases) {
        const auto& s = c.situation;
        EXPECT_EQ(chooseCloseRow(s), c.row) << s.noticeVisible << s.printerSearchVisible
                                            << s.quickConfigVisible << s.resultListVisible;
    }
}

TEST_F(ClosePolicyTest, CloseWithNothingOpenAsksInTheNoticeBox) {
    // Press and release both land on the close button's centre, so it counts as a full click.
    click(*dialog, dialog->closeButtonRect().center(), dialog->closeButtonRect().center());

    EXPECT_TRUE(dialog->isVisible());
    // The question form is set exactly once, and the question appears at the frame's top-left
    // offset by (220, 160).
    ASSERT_EQ(host.forms, std::vector<bool>{true});
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, QStringLiteral("Closes Corvane?"));
    EXPECT_EQ(host.shown[0].topLeft, dialog->frameGeometry().topLeft() + QPoint(220, 160));
}

TEST_F(ClosePolicyTest, CloseActionRowsEnableTheRightWindowsAndCancelTheDialog) {
    using R = WindowRole;
    struct Case {
        const char* name;
        std::vector<R> visible;
        // These windows are disabled before the click, so finding them enabled afterwards shows
        // the close action turned them on.
        std::vector<R> enabledAfter;  // were disabled before
        std::vector<R> disabledAfter; // were enabled before
    };
    const std::vector<R> allPages = {
        R::MainWindow,     R::ConnectPage,        R::SystemPage,
        R::ProtocolPage,   R::AuthenticationPage, R::NetworkPage,
        R::FirmwarePage,   R::BssInformationPage, R::UploadCertificatePage,
        R::InformationPage};
    const Case cases[] = {
        {"notice over search",
         {R::NoticeBox, R::PrinterSearch},
         {R::PrinterSearch},
         {R::ConnectPage}},
        {"notice over quick configuration",
         {R::NoticeBox, R::QuickConfiguration},
         {R::QuickConfiguration},
         {R::PrinterSearch}},
        {"notice over result list",
         {R::NoticeBox, R::ResultList},
         {R::ResultList},
         {R::ConnectPage}},
        {"notice alone", {R::NoticeBox}, allPages, {}},
        {"quick configuration", {R::QuickConfiguration}, {R::PrinterSearch}, {}},
        {"printer search", {R::PrinterSearch}, allPages, {}},
        {"result list", {R::ResultList}, allPages, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.forms.clear();
        host.shown.clear();
        auto shown = [&](R r) {
            return std::find(c.visible.begin(), c.visible.end(), r) != c.visible.end();
        };
        // Every role gets a window, enabled, and visible only if the case lists it.
        for (int i = 0; i < static_cast<int>(R::Count); ++i) {
            const R r = static_cast<R>(i);
            window(r, shown(r))->setEnabled(true);
        }
        for (R r : c.enabledAfter)
            registeredWindow(r)->setEnabled(false);
        // Shown again because the previous case's close cancelled, and so hid, the dialog.
        dialog->show();

        click(*dialog, dialog->closeButtonRect().center(), dialog->closeButtonRect().center());

        EXPECT_FALSE(dialog->isVisible()) << "the dialog is cancelled";
        // The close action sets the notice back to its one-button form before cancelling.
        EXPECT_EQ(host.forms, std::vector<bool>{false}) << "notice back to one button";
        EXPECT_TRUE(host.shown.empty());
        for (R r : c.enabledAfter)
            EXPECT_TRUE(registeredWindow(r)->isEnabled()) << static_cast<int>(r);
        for (R r : c.disabledAfter)
            EXPECT_FALSE(registeredWindow(r)->isEnabled()) << static_cast<int>(r);
    }
}

TEST_F(ClosePolicyTest, MinimiseButtonMinimisesOnlyWhileNoPopUpIsVisible) {
    // A visible notice blocks minimising. pressedButton returning to None shows the press state is
    // cleared even when the minimise is refused.
    window(WindowRole::NoticeBox, true);
    const QPoint m = dialog->minimizeButtonRect().center();
    click(*dialog, m, m);
    EXPECT_FALSE(dialog->isMinimized()) << "a message is up: no minimise";
    EXPECT_EQ(dialog->pressedButton(), CSkinDialog::CaptionButton::None);

    window(WindowRole::NoticeBox, false);
    click(*dialog, m, m);
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(host.shown.empty()) << "minimise never asks anything";
}

TEST_F(ClosePolicyTest, MenuButtonPressKeepsTheVisiblePageInFront) {
    // Two sibling pages under one parent; other is raised above system before the click.
    QWidget area;
    area.resize(400, 300);
    QWidget system(&area), other(&area);
    registerWindow(WindowRole::SystemPage, &system);
    area.show();
    system.show();
    other.raise();
    CSkinButton b(QStringLiteral("Menu"), &area);
    b.setGeometry(0, 0, 80, 30);
    b.show();
    b.raise();
    // Qt moves a raised child to the end of its parent's children list, so the last matching child
    // is the one on top.
    QTest::mouseClick(&b, Qt::LeftButton);
    QWidget* top = nullptr;
    for (QObject* child : area.children())
        if (child == &system || child == &other)
            top = static_cast<QWidget*>(child);
    EXPECT_EQ(top, &system);
    // Unregistered before the local widgets go out of scope.
    registerWindow(WindowRole::SystemPage, nullptr);
}

} // namespace

namespace {

TEST(PageTableTest, EachWindowIsListedOnceAndEveryMenuButtonLeadsToOne) {
    std::vector<int> codes, roles, menus;
    for (const PageEntry& e : pageTable()) {
        if (e.code != 0)
            codes.push_back(e.code);
        roles.push_back(static_cast<int>(e.role));
        if (e.menuId != 0)
            menus.push_back(e.menuId);
        // isPopUp must agree with a placement other than Docked.
        EXPECT_EQ(e.isPopUp(), e.placement != Placement::Docked);
    }
    for (std::vector<int>* list : {&codes, &roles, &menus}) {
        std::sort(list->begin(), list->end());
        // After sorting, any duplicate sits next to its twin, so adjacent_find finding nothing
        // means every value is unique.
        EXPECT_EQ(std::adjacent_find(list->begin(), list->end()), list->end()) << "listed twice";
    }
    // Every window but the main window has its row.
    EXPECT_EQ(roles.size(), static_cast<std::size_t>(WindowRole::Count) - 1);
    for (int id : menuStateButtons())
        EXPECT_NE(pageByMenu(id), nullptr) << id;
    EXPECT_EQ(pageByMenu(MenuId::WlanTest)->code, PageCode::AgingTest);
    // 0, 14 and 16 lead to no page.
    for (int code : {0, 14, 16})
        EXPECT_EQ(pageByCode(code), nullptr) << code;
    EXPECT_EQ(pageByCode(PageCode::PrinterSearch)->placement, Placement::PopUpCentred);
    EXPECT_FALSE(pageByCode(PageCode::ResultList)->hiddenBySwitch());
}

// The menu and the windows a notice holds are read from the rows. These are the buttons, their
// order (the keyboard's order too) and the held windows the program has always had, so a row
// changed by mistake shows here.
TEST(PageTableTest, MenuButtonsAndHeldWindowsComeFromTheRows) {
    for (const PageEntry& e : pageTable()) {
        SCOPED_TRACE(static_cast<int>(e.role));
        EXPECT_NE(e.create, nullptr);
        // A row has menu text exactly when it has a menu id.
        EXPECT_EQ(e.menuId != 0, e.menu.text.has_value());
        // Looking up each row's role returns that same row, so no role belongs to two rows.
        EXPECT_EQ(pageByRole(e.role), &e);
    }
    std::vector<int> buttons;
    for (const PageEntry* e : menuEntries())
        buttons.push_back(e->menuId);
    const std::vector<int> menuState{MenuId::Connect,     MenuId::System,   MenuId::Protocol,
                                     MenuId::BssInfo,     MenuId::Network,  MenuId::Authentication,
                                     MenuId::Certificate, MenuId::Firmware, MenuId::Download,
                                     MenuId::Information};
    std::vector<int> all = menuState;
    // WlanTest comes last among the menu buttons but is not one of the menu-state buttons.
    all.push_back(MenuId::WlanTest);
    EXPECT_EQ(buttons, all);
    EXPECT_EQ(menuStateButtons(), menuState);
    std::vector<int> shown = menuState;
    // Download is a menu-state button but is not among the shown ones.
    shown.erase(std::find(shown.begin(), shown.end(), MenuId::Download));
    EXPECT_EQ(shownMenuStateButtons(), shown);

    // Both lists are sorted, so only membership is compared, not order.
    std::vector<WindowRole> held = windowsHeldByNotice();
    std::sort(held.begin(), held.end());
    std::vector<WindowRole> expected{WindowRole::MainWindow,
                                     WindowRole::ConnectPage,
                                     WindowRole::PrinterSearch,
                                     WindowRole::QuickConfiguration,
                                     WindowRole::SystemPage,
                                     WindowRole::ProtocolPage,
                                     WindowRole::BssInformationPage,
                                     WindowRole::NetworkPage,
                                     WindowRole::AuthenticationPage,
                                     WindowRole::ResultList,
                                     WindowRole::UploadCertificatePage,
                                     WindowRole::FirmwarePage};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(held, expected);
}

} // namespace

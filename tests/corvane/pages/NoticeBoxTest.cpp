/*
 * Tests the notice box the hub shows: where it sits, which windows it disables while up, and which
 * ones its dismissal gives back. It also covers the question form used for closing, the box's
 * button texts and its keys. Roles that need a window of their own are filled by empty CSkinDialog
 * pop-ups that the test registers. Those pop-ups are destroyed before the HubFixture teardown
 * runs.
 */
#include "corvane/pages/CAuth_Security.h"
#include "corvane/pages/CPrintConf.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/Services.h"
#include "tests/corvane/shell/HubFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace corvane;
using namespace corvane::test;

namespace {

class NoticeBoxTest : public HubFixture {
protected:
    // Pop-ups that come with later versions, stood in for by empty windows in their roles.
    CSkinDialog* popup(WindowRole role, int templateId) {
        // Each pop-up is owned by popups_ and registered under `role`, so registeredWindow(role)
        // returns it.
        auto* w = new CSkinDialog(templateId, nullptr, CSkinDialog::Frame::Caption);
        w->setAttribute(Qt::WA_DeleteOnClose);
        popups_.emplace_back(w);
        registerWindow(role, w);
        return w;
    }
    void TearDown() override {
        popups_.clear();
        HubFixture::TearDown();
    }
    std::vector<std::unique_ptr<CSkinDialog>> popups_;
};

} // namespace

TEST_F(NoticeBoxTest, ShowsAtItsPlaceAboveEverythingAndHoldsTheWindows) {
    hub->showNotice("First");
    // The second notice replaces the first one's text, and a single dismissal closes the box.
    hub->showNotice("Second\nline");
    ASSERT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(), "Second\nline");
    // The one-button notice sits 220, 180 from the top-left of the main window's frame; the
    // question form sits at 220, 160.
    EXPECT_EQ(notice().pos(), main().frameGeometry().topLeft() + QPoint(220, 180));
    EXPECT_TRUE(notice().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(notice().windowTitle(), "Notice");
    EXPECT_FALSE(main().isEnabled());
    EXPECT_FALSE(connectPage().isEnabled());

    dismissNotice(); // one dismissal for both
    EXPECT_FALSE(notice().isVisible());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(connectPage().isEnabled());
}

TEST_F(NoticeBoxTest, DismissalEnablesByTheFirstMatchingRow) {
    struct Case {
        const char* name;
        std::vector<WindowRole> open;
        std::vector<WindowRole> enabledAfter;
        std::vector<WindowRole> disabledAfter;
    };
    // Rows are in priority order. When several pop-ups are open, dismissal enables only the first
    // one listed (printer search, then quick configuration, then the result list) and leaves the
    // rest disabled. With none open, it enables the main window and the Connect page.
    const Case cases[] = {
        {"printer search",
         {WindowRole::PrinterSearch, WindowRole::ResultList},
         {WindowRole::PrinterSearch},
         {WindowRole::MainWindow, WindowRole::ConnectPage, WindowRole::ResultList}},
        {"quick configuration",
         {WindowRole::QuickConfiguration, WindowRole::ResultList},
         {WindowRole::QuickConfiguration},
         {WindowRole::MainWindow, WindowRole::ResultList}},
        {"result list",
         {WindowRole::ResultList},
         {WindowRole::ResultList},
         {WindowRole::MainWindow, WindowRole::ConnectPage}},
        {"nothing open", {}, {WindowRole::MainWindow, WindowRole::ConnectPage}, {}},
    };
    popup(WindowRole::QuickConfiguration, 153);
    popup(WindowRole::ResultList, 142);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with all three pop-ups hidden and then shows only its own.
        for (WindowRole role :
             {WindowRole::PrinterSearch, WindowRole::QuickConfiguration, WindowRole::ResultList})
            registeredWindow(role)->setVisible(false);
        for (WindowRole role : c.open)
            registeredWindow(role)->show();
        hub->showNotice("Rule");
        // While the notice is up, every window is disabled, whether open or not.
        for (WindowRole role :
             {WindowRole::MainWindow, WindowRole::ConnectPage, WindowRole::PrinterSearch,
              WindowRole::QuickConfiguration, WindowRole::ResultList})
            EXPECT_FALSE(registeredWindow(role)->isEnabled());
        dismissNotice();
        for (WindowRole role : c.enabledAfter)
            EXPECT_TRUE(registeredWindow(role)->isEnabled()) << int(role);
        for (WindowRole role : c.disabledAfter)
            EXPECT_FALSE(registeredWindow(role)->isEnabled()) << int(role);
        // Back to a clean state for the next row.
        for (WindowRole role :
             {WindowRole::MainWindow, WindowRole::ConnectPage, WindowRole::PrinterSearch,
              WindowRole::QuickConfiguration, WindowRole::ResultList})
            registeredWindow(role)->setEnabled(true);
    }
}

// The notice disables exactly the windows the page table says it holds, and the pop-ups that
// give them back give back every one.
TEST_F(NoticeBoxTest, HeldWindowsFollowTheTableAndPopUpsGiveThemBack) {
    // held lists the roles the notice disables; roles lists the main window and every page-table
    // role except the notice itself.
    const std::vector<WindowRole> held = windowsHeldByNotice();
    auto isHeld = [&](WindowRole role) {
        return std::find(held.begin(), held.end(), role) != held.end();
    };
    std::vector<WindowRole> roles{WindowRole::MainWindow};
    for (const PageEntry& e : pageTable())
        if (e.role != WindowRole::NoticeBox)
            roles.push_back(e.role);

    hub->showNotice("Held");
    for (WindowRole role : roles) {
        ASSERT_NE(registeredWindow(role), nullptr) << int(role);
        // Disabled itself, not only by the main window it is docked in.
        EXPECT_EQ(registeredWindow(role)->testAttribute(Qt::WA_ForceDisabled), isHeld(role))
            << int(role);
    }
    dismissNotice();
    for (WindowRole role : roles)
        EXPECT_TRUE(registeredWindow(role)->isEnabled()) << int(role);

    // The quick configuration's Close and the Result list's OK give back everything else.
    const std::pair<WindowRole, int> giveBack[] = {
        {WindowRole::QuickConfiguration, CPrintConf::IdClose},
        {WindowRole::ResultList, CResult::kOkId},
    };
    for (const auto& [popUp, button] : giveBack) {
        SCOPED_TRACE(int(popUp));
        registeredWindow(popUp)->show();
        // Among the held windows only the pop-up stays enabled. Its button must then hide it and
        // enable every held window.
        for (WindowRole role : held)
            registeredWindow(role)->setEnabled(role == popUp);
        click(*static_cast<CDialog*>(registeredWindow(popUp)), button);
        EXPECT_FALSE(registeredWindow(popUp)->isVisible());
        for (WindowRole role : held)
            EXPECT_TRUE(registeredWindow(role)->isEnabled()) << int(role);
    }
}

TEST_F(NoticeBoxTest, AuthenticationPageVisibleLeavesItsButtonOnlyDisabled) {
    // Every menu-state button starts disabled. With the Authentication page shown, dismissal
    // enables all of them except the Authentication button.
    for (int id : menuStateButtons())
        main().enableControl(id, false);
    main().showPage(PageCode::Authentication);
    ASSERT_TRUE(hub->authenticationPage()->isVisible());
    hub->showNotice("Auth");
    dismissNotice();
    for (int id : menuStateButtons())
        EXPECT_EQ(mainControl(id)->isEnabled(), id != MenuId::Authentication) << id;
}

TEST_F(NoticeBoxTest, QuestionFormOkEndsAndCancelReturnsToOneButton) {
    main().closeAction(); // the close button with nothing else open asks first
    ASSERT_TRUE(notice().isVisible());
    EXPECT_EQ(notice().text(), "Closes Corvane?");
    EXPECT_TRUE(notice().isQuestionForm());
    // The question form hides the one-button Confirm and shows OK and Cancel.
    EXPECT_FALSE(notice().control(CMsgBox::kConfirmId)->isVisible());
    EXPECT_TRUE(notice().control(CMsgBox::kOkId)->isVisible());
    EXPECT_EQ(notice().pos(), main().frameGeometry().topLeft() + QPoint(220, 160));

    // Cancel closes without ending the program and puts the box back in its one-button form.
    click(notice(), CMsgBox::kCancelId);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_FALSE(notice().isQuestionForm());
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(main().isEnabled());

    main().closeAction();
    // OK in the question form ends the program exactly once.
    click(notice(), CMsgBox::kOkId);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(NoticeBoxTest, ButtonTextsAreTheBoxOwn) {
    EXPECT_EQ(notice().controlText(CMsgBox::kConfirmId), QStringLiteral("확인"));
    EXPECT_EQ(notice().controlText(CMsgBox::kOkId), "OK");
    EXPECT_EQ(notice().controlText(CMsgBox::kCancelId), "Cancel");
}

TEST_F(NoticeBoxTest, EnterPressesTheFocusedButtonAndEscapeNothing) {
    hub->showNotice("Done");
    QWidget* confirm = notice().control(CMsgBox::kConfirmId);
    // Escape on the focused Confirm leaves the notice up; Return dismisses it and enables the main
    // window again.
    QTest::keyClick(confirm, Qt::Key_Escape);
    EXPECT_TRUE(notice().isVisible());
    QTest::keyClick(confirm, Qt::Key_Return);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_TRUE(main().isEnabled());

    main().closeAction();
    ASSERT_TRUE(notice().isQuestionForm());
    // The keypad's Enter on the focused Cancel answers the question as Cancel, so the program does
    // not end.
    QTest::keyClick(notice().control(CMsgBox::kCancelId), Qt::Key_Enter);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_EQ(programEnds, 0);
}

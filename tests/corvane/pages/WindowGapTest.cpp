// The main window and its pop-ups: activating the window brings its open pop-ups (and the notice
// box) above it, and its close button never just hides it while a pop-up stays behind.
#include "SearchFixture.h"
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CPrintConf.h"

#include <QWindow>

using namespace corvane;
using namespace corvane::test;

namespace {

// Counts the raises of the windows it watches.
class RaiseCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange)
            raised.push_back(watched);
        return false;
    }
    std::vector<QObject*> raised;
};

class WindowGapTest : public SearchFixture {
protected:
    QWidget* search() { return registeredWindow(WindowRole::PrinterSearch); }
    QWidget* quick() { return registeredWindow(WindowRole::QuickConfiguration); }
    void activateMain() {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main(), &activate);
    }
};

} // namespace

TEST_F(WindowGapTest, ActivatingTheMainWindowRaisesItsOpenPopUpsAboveIt) {
    click(connectPage(), CConnect::IdWlanRadio);
    click(connectPage(), CConnect::IdPrinterSearch);
    hub->showPage(PageCode::QuickConfiguration);
    hub->showNotice(QStringLiteral("Held"));
    ASSERT_TRUE(search()->isVisible());
    ASSERT_TRUE(quick()->isVisible());

    RaiseCounter counter;
    for (QWidget* w : {search(), quick(), static_cast<QWidget*>(&notice())})
        w->installEventFilter(&counter);
    activateMain();
    // Search, then quick configuration, then the notice box on top of all.
    const std::vector<QObject*> expected{search(), quick(), &notice()};
    EXPECT_EQ(counter.raised, expected);
    for (QWidget* w : {search(), quick(), static_cast<QWidget*>(&notice())}) {
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), main().windowHandle())
            << "a window manager would not keep it above the main window";
    }
    dismissNotice();

    // Hidden pop-ups stay where they are.
    quick()->hide();
    search()->hide();
    counter.raised.clear();
    activateMain();
    EXPECT_TRUE(counter.raised.empty());
    EXPECT_FALSE(search()->isVisible());
}

TEST_F(WindowGapTest, PopUpsBelongToTheMainWindowFromTheirFirstShowing) {
    // Printer Search on its first opening and the Result list as an Update shows it: no
    // activation has come yet, and a click on the disabled main window must not cover them.
    click(connectPage(), CConnect::IdWlanRadio);
    click(connectPage(), CConnect::IdPrinterSearch);
    hub->showPage(PageCode::ResultList);
    const std::vector<QWidget*> popUps{search(), registeredWindow(WindowRole::ResultList)};
    ASSERT_FALSE(main().isEnabled());
    for (QWidget* w : popUps) {
        ASSERT_TRUE(w->isVisible());
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), main().windowHandle());
    }

    // Activating the disabled main window raises both.
    RaiseCounter counter;
    for (QWidget* w : popUps)
        w->installEventFilter(&counter);
    activateMain();
    EXPECT_EQ(counter.raised.size(), popUps.size());
}

TEST_F(WindowGapTest, TheMainWindowsCloseAsksEvenWhileAPopUpIsOpen) {
    // After the quick configuration's Close the search is up and the main window usable again.
    click(connectPage(), CConnect::IdWlanRadio);
    click(connectPage(), CConnect::IdPrinterSearch);
    hub->showPage(PageCode::QuickConfiguration);
    click(*qobject_cast<CDialog*>(quick()), CPrintConf::IdClose);
    ASSERT_TRUE(search()->isVisible());
    ASSERT_TRUE(main().isEnabled());

    main().closeAction();
    EXPECT_TRUE(main().isVisible()) << "hiding it would leave the search as the last window";
    ASSERT_TRUE(notice().isVisible());
    EXPECT_TRUE(notice().isQuestionForm());
    EXPECT_EQ(notice().text(), QStringLiteral("Closes Corvane?"));

    // "Cancel" keeps everything; the search's own close still gives the main window back.
    click(notice(), CMsgBox::kCancelId);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(search()->isVisible());
    static_cast<CSkinDialog*>(search())->closeAction();
    EXPECT_FALSE(search()->isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(main().isEnabled());

    // With the search up again, "OK" ends the program.
    click(connectPage(), CConnect::IdPrinterSearch);
    main().setEnabled(true);
    main().closeAction();
    click(notice(), CMsgBox::kOkId);
    EXPECT_EQ(programEnds, 1);
}

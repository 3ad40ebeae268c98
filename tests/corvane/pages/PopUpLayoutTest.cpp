// How the pop-ups lay out: the lists show every text whole, and every pop-up, the notice box and
// the file choosers stay on the screen, the choosers centred over the main window. The offscreen
// screen of these tests is as wide, in pixels Corvane lays out with, as a 1600x1200 screen at 2x.
#include "PageTestSupport.h"
#include "SearchFixture.h"
#include "corvane/pages/AgingChart.h"
#include "corvane/pages/CPrint.h"
#include "corvane/pages/CResult.h"
#include "corvane/pages/CTest.h"
#include "corvane/skin/ScreenPlacement.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

class PopUpLayoutTest : public SearchFixture {
protected:
    CPrint& search() { return *qobject_cast<CPrint*>(registeredWindow(WindowRole::PrinterSearch)); }
    CResult& result() { return *qobject_cast<CResult*>(registeredWindow(WindowRole::ResultList)); }
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Puts the main window's frame with its `corner` at the screen's same corner.
    void moveMainTo(Qt::Corner corner) {
        const QRect area = screenArea();
        const QSize size = main().frameGeometry().size();
        const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
        const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
        main().move(right ? area.right() + 1 - size.width() : area.left(),
                    bottom ? area.bottom() + 1 - size.height() : area.top());
    }

    // The cells and headers of `list` whose text does not fit its column.
    static QStringList cutTexts(const QTreeWidget& list) {
        const QFontMetrics metrics(list.font());
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list);
        QStringList cut;
        for (int c = 0; c < list.columnCount(); ++c) {
            auto fits = [&](const QString& text) {
                return metrics.horizontalAdvance(text) + 2 * (margin + 1) <= list.columnWidth(c);
            };
            const QString header = list.headerItem()->text(c);
            if (!fits(header))
                cut << header;
            for (int r = 0; r < list.topLevelItemCount(); ++r)
                if (!fits(list.topLevelItem(r)->text(c)))
                    cut << list.topLevelItem(r)->text(c);
        }
        return cut;
    }

    // Whether the whole frame lies on the screen, or for a frame wider than the screen, its
    // title bar with the close box.
    static void expectOnScreen(const CSkinDialog& window) {
        const QRect area = screenArea();
        const QRect frame = window.frameGeometry();
        const QRect close = window.closeButtonRect().translated(frame.topLeft());
        EXPECT_TRUE(area.contains(close)) << "close box at " << close.x() << "," << close.y();
        EXPECT_GE(frame.top(), area.top());
        if (frame.width() <= area.width()) {
            EXPECT_GE(frame.left(), area.left());
        }
        if (frame.height() <= area.height()) {
            EXPECT_LE(frame.bottom(), area.bottom());
        }
    }
};

} // namespace

TEST_F(PopUpLayoutTest, PrinterSearchShowsWholeMacsUnderItsOwnHeaders) {
    ModuleSimProcess::Options o;
    o.address = QStringLiteral("127.0.12.1");
    o.extra << "--no-tcp"
            << "--discovery"
            << "--printers"
            << "3";
    ModuleSimProcess sim(o);
    ASSERT_TRUE(sim.ready()) << sim.errors().toStdString();
    click(connectPage(), CConnect::IdWlanRadio);
    click(connectPage(), CConnect::IdPrinterSearch);
    ASSERT_TRUE(search().isVisible());
    click(search(), CPrint::IdSearch);
    ASSERT_TRUE(waitForExchange());
    dismissNotice();

    const QTreeWidget& list = *search().list();
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(2)->text(CPrint::ColMac), "001B2C000002");
    EXPECT_TRUE(cutTexts(list).isEmpty()) << cutTexts(list).join(" | ").toStdString();
    // The window keeps its width and every column stays in sight, Https included.
    EXPECT_LE(list.header()->length(), list.viewport()->width());
    QStringList headers;
    for (int c = 0; c < list.columnCount(); ++c)
        headers << list.headerItem()->text(c);
    EXPECT_EQ(headers,
              (QStringList{"NO", "MAC Address", "IP Adddress", "SubNetMask", "Gateway", "Port",
                           "Baudrate", "Version", "DHCP", "InactivityTime", "Https"}));
}

TEST_F(PopUpLayoutTest, ResultListShowsEveryNameWholeAndKeepsTheValuesRoom) {
    const QTreeWidget& list = *result().control<QTreeWidget>(CResult::kListId);
    EXPECT_TRUE(cutTexts(list).isEmpty()) << cutTexts(list).join(" | ").toStdString();
    EXPECT_GE(list.columnWidth(CResult::kValueColumn), 200);
    int columns = 0;
    for (int c = 0; c < list.columnCount(); ++c)
        columns += list.columnWidth(c);
    EXPECT_LE(columns, list.viewport()->width() + list.verticalScrollBar()->sizeHint().width())
        << "the values are pushed out of sight";
}

TEST_F(PopUpLayoutTest, PopUpsAndTheNoticeStayOnTheScreen) {
    struct Case {
        const char* name;
        Qt::Corner mainAt;
        std::function<CSkinDialog&()> open;
    };
    const Case cases[] = {
        {"Printer Search, wider than the main window", Qt::TopRightCorner,
         [this]() -> CSkinDialog& {
             click(connectPage(), CConnect::IdWlanRadio);
             click(connectPage(), CConnect::IdPrinterSearch);
             return search();
         }},
        {"Result list", Qt::BottomLeftCorner,
         [this]() -> CSkinDialog& {
             hub->showPage(PageCode::ResultList);
             return result();
         }},
        {"Aging Test chart, wider than the main window", Qt::BottomRightCorner,
         [this]() -> CSkinDialog& {
             auto& aging = *qobject_cast<CTest*>(registeredWindow(WindowRole::AgingTestPage));
             click(aging, CTest::IdChart);
             return aging.chart();
         }},
        {"notice box", Qt::BottomRightCorner,
         [this]() -> CSkinDialog& {
             hub->showNotice(QStringLiteral("Done"));
             return notice();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveMainTo(c.mainAt);
        CSkinDialog& popUp = c.open();
        ASSERT_TRUE(popUp.isVisible());
        expectOnScreen(popUp);
        popUp.hide();
        enableHeldWindows(true);
    }
}

TEST_F(PopUpLayoutTest, FileChoosersOpenCentredOverTheMainWindow) {
    const QRect area = screenArea();
    main().move(area.left() + 40, area.top() + 30);
    QRect shown;
    driveFileChooser(
        [this] { (void)CTest::askSaveFileName(&main(), QDir::temp().filePath("aging.txt")); },
        [&](QFileDialog& d) {
            shown = d.frameGeometry();
            static_cast<QDialog&>(d).done(QDialog::Rejected);
        });
    ASSERT_TRUE(shown.isValid());
    const QPoint offset = shown.center() - main().frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(PopUpLayoutTest, PlacementMovesAWindowOnlyAsFarAsTheScreenNeeds) {
    const QRect screen(0, 0, 800, 600);
    struct Case {
        QPoint wanted;
        QSize size;
        QPoint placed;
    };
    const Case cases[] = {
        {{100, 50}, {300, 200}, {100, 50}},   // on the screen: where wanted
        {{600, 500}, {300, 200}, {500, 400}}, // past the right and bottom: pulled back
        {{-40, -10}, {300, 200}, {0, 0}},     // past the left and top: pushed in
        {{-20, 30}, {900, 200}, {-100, 30}},  // wider than the screen: the right end shows
        {{10, 200}, {300, 700}, {10, 0}},     // taller than the screen: the title bar shows
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnScreen(c.wanted, c.size, screen), c.placed)
            << c.wanted.x() << "," << c.wanted.y() << " " << c.size.width() << "x"
            << c.size.height();
}

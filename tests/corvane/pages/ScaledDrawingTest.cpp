// Every skinned control grabbed on a scaled display: borders on all four sides, of one
// thickness along each side, no stray pixels, no seams between pieces. CTest runs this program at
// 1, 1.25, 1.5 and 2 (--scale); CORVANE_GRAB_DIR=<dir> keeps the grabs as PNG files to look at.
#include "corvane/pages/CMsgBox.h"
#include "corvane/pages/CPrintConf.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/skin/CSkinButton.h"
#include "corvane/skin/CSkinDialog.h"
#include "corvane/skin/CTabCtrlEx.h"
#include "dialog/CIpAddressCtrl.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace corvane;

namespace {

double gScale = 1.0;

class ScaledDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g = CGlobal::instance();
        ASSERT_EQ(g.loadSkinBitmaps(), CGlobal::kBitmapCount) << "skin pictures not built";
        g.loadSkinIcons();
        g.setStandardColours();
        g.createStandardFonts();
    }

    // Shows the widget as a window of its own and grabs it at the display's scale.
    QImage grab(QWidget& w, const QByteArray& name) {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QPixmap shot = w.grab();
        EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), gScale) << "the display is not scaled";
        const QImage image = shot.toImage().convertToFormat(QImage::Format_ARGB32);
        const QString dir = qEnvironmentVariable("CORVANE_GRAB_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(
                QStringLiteral("%1/%2-x%3.png").arg(dir, QString::fromLatin1(name)).arg(gScale));
        }
        return image;
    }

    // Device pixels of a logical length, as the display rounds them.
    static int device(double logical) { return static_cast<int>(std::lround(logical * gScale)); }
};

enum class Side { Top, Bottom, Left, Right };

const char* sideName(Side s) {
    switch (s) {
    case Side::Top:
        return "top";
    case Side::Bottom:
        return "bottom";
    case Side::Left:
        return "left";
    case Side::Right:
        return "right";
    }
    return "?";
}

// How many pixels of `colour` run inward from `side` at `position` along it, inside `area`.
int runFromEdge(const QImage& image, const QRect& area, Side side, int position,
                const QColor& colour) {
    int run = 0;
    const int depth = (side == Side::Top || side == Side::Bottom) ? area.height() : area.width();
    for (int d = 0; d < depth; ++d) {
        QPoint p;
        switch (side) {
        case Side::Top:
            p = {position, area.top() + d};
            break;
        case Side::Bottom:
            p = {position, area.bottom() - d};
            break;
        case Side::Left:
            p = {area.left() + d, position};
            break;
        case Side::Right:
            p = {area.right() - d, position};
            break;
        }
        if (image.pixel(p) != colour.rgba())
            break;
        ++run;
    }
    return run;
}

// A line of `colour` on `side` of `area`, between `from` and `to` along it (device pixels):
// present everywhere, and equally thick everywhere.
void expectEvenEdge(const QImage& image, const QRect& area, Side side, int from, int to,
                    const QColor& colour) {
    SCOPED_TRACE(sideName(side));
    int thinnest = 1 << 20;
    int thickest = 0;
    for (int at = from; at <= to; ++at) {
        const int run = runFromEdge(image, area, side, at, colour);
        thinnest = std::min(thinnest, run);
        thickest = std::max(thickest, run);
    }
    EXPECT_GE(thinnest, 1) << "the line is missing somewhere between " << from << " and " << to;
    EXPECT_EQ(thinnest, thickest) << "the line changes thickness";
}

// A frame of `colour` round `area`; the corners, where two sides meet, are left out.
void expectFramed(const QImage& image, const QRect& area, const QColor& colour, int corner) {
    expectEvenEdge(image, area, Side::Top, area.left() + corner, area.right() - corner, colour);
    expectEvenEdge(image, area, Side::Bottom, area.left() + corner, area.right() - corner, colour);
    expectEvenEdge(image, area, Side::Left, area.top() + corner, area.bottom() - corner, colour);
    expectEvenEdge(image, area, Side::Right, area.top() + corner, area.bottom() - corner, colour);
}

// The part of `area` inside its frame of `colour`, whose sides may differ in thickness on a
// scaled display.
QRect insideFrame(const QImage& image, const QRect& area, const QColor& colour) {
    const QPoint c = area.center();
    return area.adjusted(runFromEdge(image, area, Side::Left, c.y(), colour),
                         runFromEdge(image, area, Side::Top, c.x(), colour),
                         -runFromEdge(image, area, Side::Right, c.y(), colour),
                         -runFromEdge(image, area, Side::Bottom, c.x(), colour));
}

bool isInk(const QColor& c) {
    return c.lightness() < 140;
}

// Rows of `area` holding no pixel other than `colour`.
bool rowIsPlain(const QImage& image, int y, int left, int right, const QColor& colour) {
    for (int x = left; x <= right; ++x)
        if (image.pixel(x, y) != colour.rgba())
            return false;
    return true;
}

TEST_F(ScaledDrawingTest, AddressBoxHasItsBorderAllRoundAndNothingUnderTheDots) {
    QWidget window;
    auto* box = new dlg::CIpAddressCtrl(&window);
    box->setGeometry(10, 10, 200, 26);
    box->setAddress(0xC0A8010Au);
    window.resize(220, 46);
    const QImage shot = grab(window, "address");
    const QRect area(device(10), device(10), device(210) - device(10), device(36) - device(10));
    const QColor border = box->palette().color(QPalette::Mid);
    expectFramed(shot, area, border, device(3));

    // Inside the border: white, the digits and the dots, nothing else below the text.
    const QRect inside = insideFrame(shot, area, border);
    int lowestInk = inside.top();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (isInk(shot.pixelColor(x, y)))
                lowestInk = y;
    EXPECT_GT(lowestInk, inside.top()) << "no digits drawn";
    for (int y = lowestInk + 2; y <= inside.bottom(); ++y)
        EXPECT_TRUE(rowIsPlain(shot, y, inside.left(), inside.right(), Qt::white))
            << "stray pixels in row " << y << " under the text";

    // Each dot is drawn, between the fields.
    for (int gap = 0; gap < 3; ++gap) {
        const QRect left = box->field(gap)->geometry().translated(box->pos());
        const QRect right = box->field(gap + 1)->geometry().translated(box->pos());
        bool dot = false;
        for (int x = device(left.right() + 1); x < device(right.left()); ++x)
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                dot = dot || isInk(shot.pixelColor(x, y));
        EXPECT_TRUE(dot) << "dot " << gap;
    }
}

// The narrowest address box, the quick configuration's: every digit stands clear of the frame,
// of the dots and of its field's edges, so none is cut off or crowded.
TEST_F(ScaledDrawingTest, NarrowAddressBoxKeepsItsDigitsClearOfFrameAndDots) {
    for (const std::uint32_t address : {0xFFFFFFFFu, 0xC0A86415u, 0x0A000001u}) {
        SCOPED_TRACE(address);
        QWidget window;
        window.setFont(QFont(QStringLiteral("Arial"), 9)); // Corvane's font
        // An edit outside the picture keeps the focus, so no text cursor stands in a field.
        auto* focus = new QLineEdit(&window);
        focus->setGeometry(0, 100, 20, 20);
        auto* box = new dlg::CIpAddressCtrl(&window);
        box->setGeometry(QRect(QPoint(10, 10), CPrintConf::kValueSize));
        box->setAddress(address);
        window.resize(box->geometry().right() + 11, box->geometry().bottom() + 11);
        focus->setFocus();
        const QImage shot = grab(
            window,
            QStringLiteral("address-narrow-%1").arg(address, 8, 16, QLatin1Char('0')).toLatin1());
        const QRect area(device(box->x()), device(box->y()),
                         device(box->geometry().right() + 1) - device(box->x()),
                         device(box->geometry().bottom() + 1) - device(box->y()));
        const QRect inside = insideFrame(shot, area, box->palette().color(QPalette::Mid));

        // The columns holding any of the text's pixels, its smoothed edges included.
        auto inkAt = [&](int x) {
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                if (shot.pixelColor(x, y).lightness() < 224)
                    return true;
            return false;
        };
        std::vector<int> inkColumns;
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (inkAt(x))
                inkColumns.push_back(x);
        ASSERT_FALSE(inkColumns.empty()) << "nothing drawn";
        const int clear = device(2);
        EXPECT_GE(inkColumns.front() - inside.left(), clear) << "touches the frame on the left";
        EXPECT_GE(inside.right() - inkColumns.back(), clear) << "touches the frame on the right";

        for (int gap = 0; gap < 3; ++gap) {
            const QRect left = box->field(gap)->geometry().translated(box->pos());
            const QRect right = box->field(gap + 1)->geometry().translated(box->pos());
            const int dotFrom = device(left.right() + 1);
            const int dotTo = device(right.left()) - 1;
            int dotLeft = -1, dotRight = -1, digitsBefore = -1, digitsAfter = -1;
            for (int x : inkColumns) {
                if (x < dotFrom && x >= device(left.left()))
                    digitsBefore = x;
                if (x >= dotFrom && x <= dotTo) {
                    dotLeft = dotLeft < 0 ? x : dotLeft;
                    dotRight = x;
                }
                if (x > dotTo && x < device(right.right() + 1) && digitsAfter < 0)
                    digitsAfter = x;
            }
            ASSERT_GE(dotLeft, 0) << "dot " << gap;
            ASSERT_GE(digitsBefore, 0) << "field " << gap;
            ASSERT_GE(digitsAfter, 0) << "field " << gap + 1;
            EXPECT_GE(dotLeft - digitsBefore - 1, clear) << "digits against dot " << gap;
            EXPECT_GE(digitsAfter - dotRight - 1, clear) << "dot " << gap << " against digits";
        }
        // A field too narrow for its digits cuts them at its edges.
        for (int i = 0; i < 4; ++i) {
            const QRect field = box->field(i)->geometry().translated(box->pos());
            EXPECT_FALSE(inkAt(device(field.left()))) << "field " << i << " cut on the left";
            EXPECT_FALSE(inkAt(device(field.right() + 1) - 1))
                << "field " << i << " cut on the right";
        }
    }
}

TEST_F(ScaledDrawingTest, DisabledAddressBoxIsGreyWithItsBorder) {
    QWidget window;
    auto* box = new dlg::CIpAddressCtrl(&window);
    box->setGeometry(10, 10, 200, 26);
    box->setEnabled(false);
    window.resize(220, 46);
    const QImage shot = grab(window, "address-disabled");
    const QRect area(device(10), device(10), device(210) - device(10), device(36) - device(10));
    expectFramed(shot, area, box->palette().color(QPalette::Disabled, QPalette::Midlight),
                 device(3));
    const QRect inside =
        insideFrame(shot, area, box->palette().color(QPalette::Disabled, QPalette::Midlight));
    EXPECT_TRUE(
        rowIsPlain(shot, inside.bottom(), inside.left(), inside.right(), QColor(240, 240, 240)));
}

TEST_F(ScaledDrawingTest, TabPaneIsFramedOnEverySideAndTheTabsAreOutlined) {
    CTabCtrlEx tabs;
    tabs.applyPageLook();
    tabs.setItemSize({85, 24});
    tabs.addItem(QStringLiteral("CA Certificate"), 0);
    tabs.addItem(QStringLiteral("Client Certificate"), 1);
    tabs.addItem(QStringLiteral("Private Key"), 2);
    tabs.setImageList({CGlobal::instance().SkinIcon(7, CGlobal::Icon16),
                       CGlobal::instance().SkinIcon(5, CGlobal::Icon16),
                       CGlobal::instance().SkinIcon(6, CGlobal::Icon16)});
    tabs.resize(300, 120);
    const QImage shot = grab(tabs, "tabs");
    const QColor border(206, 206, 206);
    const QRect display = tabs.displayRect();
    // The pane, from 6 above the display area to one below it: left, right and bottom whole,
    // its top to the right of the tabs.
    const QRect pane(QPoint(0, device(display.top() - 6)),
                     QPoint(shot.width() - 1, device(display.bottom() + 2) - 1));
    const int corner = device(3);
    expectEvenEdge(shot, pane, Side::Left, device(display.top()), pane.bottom() - corner, border);
    expectEvenEdge(shot, pane, Side::Right, pane.top() + corner, pane.bottom() - corner, border);
    expectEvenEdge(shot, pane, Side::Bottom, pane.left() + corner, pane.right() - corner, border);
    expectEvenEdge(shot, pane, Side::Top, device(3 * 85 + 2), pane.right() - corner, border);
    const QRect inside = insideFrame(shot, pane, border);
    for (int y = pane.bottom() - device(20); y <= inside.bottom(); ++y)
        EXPECT_TRUE(rowIsPlain(shot, y, inside.left(), inside.right(), Qt::white))
            << "inside the pane, row " << y;
    for (int y = pane.bottom() + 1; y < shot.height(); ++y)
        EXPECT_TRUE(rowIsPlain(shot, y, 0, shot.width() - 1, Qt::white)) << "below, row " << y;

    // Every tab's outline: its left side and top, and the right side where no tab covers it.
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        const bool selected = tab == tabs.currentIndex();
        const QColor line = selected ? CGlobal::darkenColour(border, 0.5) : border;
        const QRect item = tabs.itemRect(tab);
        const int left = std::max(item.left(), 10);
        const int right = item.left() + item.width() - 1;
        const int top = item.top() - (selected ? 2 : 0);
        const int bottom = item.top() + item.height() - (selected ? 4 : 5);
        const QRect outline(QPoint(device(left), device(top)),
                            QPoint(device(right + 1) - 1, device(bottom + 1) - 1));
        expectEvenEdge(shot, outline, Side::Left, device(top + 3), outline.bottom(), line);
        expectEvenEdge(shot, outline, Side::Top, device(left + 3), device(right - 2) - 1, line);
        if (selected || tab == 2)
            expectEvenEdge(shot, outline, Side::Right, device(top + 3), outline.bottom(), line);
    }
}

TEST_F(ScaledDrawingTest, GradientBarFillsWithoutGapsUpToItsPosition) {
    CGradientProgressCtrl bar;
    bar.applyTransferLook();
    bar.resize(200, 20);
    bar.SetPos(50);
    const QImage shot = grab(bar, "gradient");
    const QColor background(245, 204, 176);
    // One row clear of the text: gradient columns, then background, and one change only.
    const int y = 1;
    int firstBackground = shot.width();
    for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixelColor(x, y) == background) {
            firstBackground = x;
            break;
        }
    }
    EXPECT_NEAR(firstBackground, device(100), device(2));
    int previousRed = 256;
    for (int x = 0; x < firstBackground; ++x) {
        const QColor c = shot.pixelColor(x, y);
        EXPECT_LE(c.red(), previousRed) << "the gradient turns back at " << x;
        EXPECT_NE(c, bar.palette().color(QPalette::Button)) << "a gap at " << x;
        previousRed = c.red();
    }
    for (int x = firstBackground; x < shot.width(); ++x)
        EXPECT_EQ(shot.pixelColor(x, y), background) << "column " << x;
    // Every row of a column is the same colour, away from the text.
    for (int x : {0, device(10), device(60), device(150)})
        for (int row = 0; row < shot.height(); ++row)
            EXPECT_EQ(shot.pixel(x, row), shot.pixel(x, 0)) << x << ", " << row;
    // The text is there, white.
    bool text = false;
    for (int row = 0; row < shot.height(); ++row)
        for (int x = device(80); x < device(120); ++x)
            text = text || shot.pixelColor(x, row) == QColor(Qt::white);
    EXPECT_TRUE(text);
}

TEST_F(ScaledDrawingTest, SkinButtonFaceCoversTheButtonWithoutSeams) {
    CSkinButton button(QStringLiteral("Connect"));
    const QPixmap& face = CGlobal::instance().SkinBitmap(CGlobal::BtnBase);
    ASSERT_FALSE(face.isNull());
    ASSERT_EQ(button.setFaceBitmaps(face, CGlobal::instance().SkinColour(0)), 0);
    button.setFaceIcon(CGlobal::instance().SkinIcon(8, CGlobal::Icon16), {}, 5, 0);
    button.resize(face.size());
    const QImage shot = grab(button, "button");
    // Nothing of the transparent colour and nothing see-through is left on the face.
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            ASSERT_EQ(c.alpha(), 255) << x << ", " << y;
            ASSERT_NE(c, QColor(255, 0, 255)) << x << ", " << y;
        }
    }
    // The face's outline runs round the button: each side has a line of the face's edge
    // colour, equally thick along its straight part.
    const QImage natural = face.toImage();
    const QColor edge = natural.pixelColor(natural.width() / 2, 0);
    const QRect all = shot.rect();
    expectEvenEdge(shot, all, Side::Top, device(10), shot.width() - 1 - device(10), edge);
    expectEvenEdge(shot, all, Side::Bottom, device(10), shot.width() - 1 - device(10),
                   natural.pixelColor(natural.width() / 2, natural.height() - 1));
    // The caption is drawn.
    bool ink = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = shot.width() / 3; x < shot.width(); ++x)
            ink = ink || isInk(shot.pixelColor(x, y));
    EXPECT_TRUE(ink);
}

// The frame of a captioned window: each edge picture stretched along its edge leaves every
// line across that edge identical, and the white client meets the frame with no seam.
void expectCleanFrame(const QImage& shot, const QMargins& logical, double scale, int cornerRoom) {
    auto dev = [scale](double v) { return static_cast<int>(std::lround(v * scale)); };
    const int w = shot.width();
    const int h = shot.height();
    const int top = dev(logical.top());
    const int bottom = h - dev(logical.bottom());
    const int left = dev(logical.left());
    const int right = w - dev(logical.right());
    // Left and right edges: every row between the caption and the bottom corners alike.
    for (int y = top + 1; y < bottom - cornerRoom; ++y) {
        for (int x = 0; x < left; ++x)
            ASSERT_EQ(shot.pixelColor(x, y), shot.pixelColor(x, top + 1)) << x << ", " << y;
        for (int x = right; x < w; ++x)
            ASSERT_EQ(shot.pixelColor(x, y), shot.pixelColor(x, top + 1)) << x << ", " << y;
    }
    // Bottom edge: every column between the corners alike.
    for (int x = cornerRoom; x < w - cornerRoom; ++x)
        for (int y = bottom; y < h; ++y)
            ASSERT_EQ(shot.pixelColor(x, y), shot.pixelColor(cornerRoom, y)) << x << ", " << y;
    // The client is white right up to the frame.
    for (int y = top + 1; y < bottom; ++y) {
        ASSERT_EQ(shot.pixelColor(left, y), QColor(Qt::white)) << "left seam at " << y;
        ASSERT_EQ(shot.pixelColor(right - 1, y), QColor(Qt::white)) << "right seam at " << y;
    }
    for (int x = left; x < right; ++x)
        ASSERT_EQ(shot.pixelColor(x, bottom - 1), QColor(Qt::white)) << "bottom seam at " << x;
    // Not the plain stand-in colour anywhere on the edges: the pictures cover them.
    const QColor plain(232, 233, 242);
    for (int y = 0; y < h; ++y) {
        ASSERT_NE(shot.pixelColor(0, y), plain) << "left edge at " << y;
        ASSERT_NE(shot.pixelColor(w - 1, y), plain) << "right edge at " << y;
    }
    for (int x = 0; x < w; ++x) {
        ASSERT_NE(shot.pixelColor(x, 0), plain) << "top edge at " << x;
        ASSERT_NE(shot.pixelColor(x, h - 1), plain) << "bottom edge at " << x;
    }
}

TEST_F(ScaledDrawingTest, SkinnedDialogFrameHasNoSeams) {
    CSkinDialog dialog(0, nullptr, CSkinDialog::Frame::Caption);
    dialog.setWindowTitle(QStringLiteral("Corvane"));
    dialog.setClientSize(300, 200);
    const QImage shot = grab(dialog, "dialog");
    expectCleanFrame(shot, dialog.frameMargins(), gScale, device(12));
}

TEST_F(ScaledDrawingTest, NoticeBoxFrameHasNoSeamsAndShowsItsText) {
    CMsgBox box;
    box.showNotice(QStringLiteral("Succeeded to a printer connection."), QPoint(20, 20));
    const QImage shot = grab(box, "notice");
    expectCleanFrame(shot, box.frameMargins(), gScale, device(12));
    bool ink = false;
    const QMargins m = box.frameMargins();
    for (int y = device(m.top() + 12); y < device(m.top() + 82); ++y)
        for (int x = device(m.left() + 12); x < device(m.left() + 308); ++x)
            ink = ink || isInk(shot.pixelColor(x, y));
    EXPECT_TRUE(ink) << "the notice text";
}

} // namespace

int main(int argc, char** argv) {
    // The scale must be known before the application starts.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--scale="))
            qputenv("QT_SCALE_FACTOR", arg.mid(8));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    gScale = ok && scale > 0 ? scale : 1.0;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

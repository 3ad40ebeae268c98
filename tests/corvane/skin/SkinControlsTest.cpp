// The skin's resources and controls: CGlobal, the gradient bar, the tab control, the skin button.
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/skin/CMemDC.h"
#include "corvane/skin/CSkinButton.h"
#include "corvane/skin/CSkinDialog.h"
#include "corvane/skin/CTabCtrlEx.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// The three colours the transfer look is checked against: the gradient runs from kPurple to
// kDarkRed, and kApricot is the background seen past the fill.
const QColor kPurple(124, 64, 128);
const QColor kDarkRed(34, 0, 0);
const QColor kApricot(245, 204, 176);

// All tests with this fixture share the CGlobal singleton, so SetUp loads the default pictures and
// icons and sets colours and fonts before each test; the asserts stop a test at once when the skin
// pictures were not built, rather than letting it fail later on empty pictures.
class SkinFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g = CGlobal::instance();
        ASSERT_EQ(g.loadSkinBitmaps(), CGlobal::kBitmapCount) << "skin pictures not built";
        ASSERT_EQ(g.loadSkinIcons(), 14) << "slots 0-13 filled";
        g.setStandardColours();
        g.createStandardFonts();
    }
};

// ---- gradient bar ----

TEST(GradientLayoutTest, EmptyBarOutsideTheRange) {
    struct Case {
        int lower, upper, position;
    };
    // A position at the lower end also counts as empty (0 in 0..100, 10 in 10..20), and so does -5
    // in -10..0, where the upper end is 0.
    for (const Case& c : {Case{0, 100, 0}, Case{0, 100, -5}, Case{0, 100, 101}, Case{10, 20, 10},
                          Case{10, 20, 21}, Case{-10, 0, -5}}) {
        // The percent flag is on here, yet an empty layout carries no text either.
        const GradientLayout l =
            layoutGradient({c.lower, c.upper, c.position, kPurple, kDarkRed, true, 200});
        EXPECT_TRUE(l.empty) << c.lower << ".." << c.upper << " at " << c.position;
        EXPECT_TRUE(l.bands.empty());
        EXPECT_TRUE(l.text.isEmpty());
    }
}

TEST(GradientLayoutTest, BandsStepsAndWhereTheBackgroundStarts) {
    struct Case {
        const char* name;
        int position;
        int length;
        QColor start, end;
        int steps;
        size_t bands;
        int backgroundFrom;
    };
    // Traced values: kPurple to kDarkRed differs by 90, 64 and 128 per channel, and in every case
    // here steps equals the largest difference, or 255 when there is none. On 256 px with 128
    // steps a band is 2 px wide, so half the range (128 px) ends in band 65 and the background
    // starts at 130, just past the exact half.
    const Case cases[] = {
        // The pages' colours: the blue difference 128 gives 128 steps.
        {"1 of 100 on 200 px", 1, 200, kPurple, kDarkRed, 128, 2, 3},
        {"half on 256 px", 50, 256, kPurple, kDarkRed, 128, 65, 130},
        {"full", 100, 256, kPurple, kDarkRed, 128, 128, 256},
        {"red to blue", 25, 255, QColor(255, 0, 0), QColor(0, 0, 255), 255, 64, 64},
        // No difference at all: 255 steps of the start colour.
        {"flat", 100, 510, kPurple, kPurple, 255, 255, 510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GradientLayout l =
            layoutGradient({0, 100, c.position, c.start, c.end, false, c.length});
        ASSERT_FALSE(l.empty);
        EXPECT_EQ(l.steps, c.steps);
        EXPECT_EQ(l.bands.size(), c.bands);
        EXPECT_EQ(l.backgroundFrom, c.backgroundFrom);
        // Band 0 starts at x 0 in the start colour, and the loop below checks that each band
        // begins where the one before ended, so no pixel is left between bands.
        EXPECT_EQ(l.bands.front().from, 0);
        EXPECT_EQ(l.bands.front().colour, c.start);
        for (size_t i = 1; i < l.bands.size(); ++i)
            EXPECT_EQ(l.bands[i].from, l.bands[i - 1].to) << "bands are contiguous at " << i;
        EXPECT_TRUE(l.text.isEmpty()) << "no text unless asked";
    }
}

TEST(GradientLayoutTest, RangeBelowZeroDrawsOneBandAndNoMore) {
    // The fill is measured against the upper end alone, so a position below 0 has a negative
    // extent: the first band is drawn and the rest is background.
    const GradientLayout l = layoutGradient({-10, 100, -5, kPurple, kDarkRed, true, 256});
    ASSERT_FALSE(l.empty);
    ASSERT_EQ(l.bands.size(), 1u);
    // One 2 px band on 256 px puts the background at x 2, while the text still comes from the
    // offset in the range: 5 * 100 / 110 = 4.5, shown as 5.
    EXPECT_EQ(l.backgroundFrom, 2);
    EXPECT_EQ(l.text, QStringLiteral("  5 %"));
}

TEST(GradientLayoutTest, BandColoursAreTruncatedSteps) {
    const GradientLayout l = layoutGradient({0, 100, 100, kPurple, kDarkRed, false, 256});
    ASSERT_EQ(l.bands.size(), 128u);
    // start + i * difference / steps, truncated: band 1 = (123.3, 63.5, 127).
    EXPECT_EQ(l.bands[1].colour, QColor(123, 63, 127));
    // Band 64 is half way: 124 - 45 = 79, 64 - 32 = 32, 128 - 64 = 64. Band 127 is one step short
    // of the end: red 124 - 89.3 = 34.7 truncates to 34 and blue is 128 - 127 = 1, so the end
    // colour itself is not reached in this layout.
    EXPECT_EQ(l.bands[64].colour, QColor(79, 32, 64));
    EXPECT_EQ(l.bands[127].colour, QColor(34, 0, 1));
    // A flat gradient still makes 255 bands, and each must be exactly the start colour, so no
    // rounding may creep in.
    const GradientLayout flat = layoutGradient({0, 100, 100, kPurple, kPurple, false, 255});
    for (const GradientBand& b : flat.bands)
        ASSERT_EQ(b.colour, kPurple);
}

TEST(GradientLayoutTest, PercentText) {
    struct Case {
        int lower, upper, position;
        const char* text;
    };
    // The text is (position - lower) * 100 / (upper - lower), rounded to nearest and right-aligned
    // in three characters before " %": 3 of 200 is 1.5 and shows 2, 2 of 3 is 66.7 and shows 67,
    // 15 in 10..20 is 50.
    for (const Case& c :
         {Case{0, 100, 1, "  1 %"}, Case{0, 100, 100, "100 %"}, Case{0, 100, 57, " 57 %"},
          Case{10, 20, 15, " 50 %"}, Case{0, 200, 3, "  2 %"}, Case{0, 3, 2, " 67 %"}}) {
        EXPECT_EQ(percentText(c.lower, c.upper, c.position), QString::fromLatin1(c.text))
            << c.lower << ".." << c.upper << " at " << c.position;
    }
    // layoutGradient fills its text from the same formula when the percent flag is set.
    EXPECT_EQ(layoutGradient({0, 100, 1, kPurple, kDarkRed, true, 200}).text,
              QStringLiteral("  1 %"));
}

TEST_F(SkinFixture, GradientBarDrawsWhatTheLayoutSays) {
    // A new bar steps by 10; the StepIt check below relies on that.
    CGradientProgressCtrl bar;
    EXPECT_EQ(bar.GetStep(), 10);
    // The bar is made 256 px wide so its layout matches the 128-step, 2 px band case of the table
    // test.
    bar.applyTransferLook();
    bar.resize(256, 20);
    EXPECT_EQ(bar.GetPos(), 0) << "a new range starts at its lower end";

    // At 50 of the default 0..100 range the fill ends at 130 px: x 0 is band 0, x 3 lies in band 1
    // (x 2 to 3), and x 200 and the bottom right corner are apricot background.
    bar.SetPos(50);
    QImage shot = bar.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 2), kPurple);
    EXPECT_EQ(shot.pixelColor(3, 2), QColor(123, 63, 127));
    EXPECT_EQ(shot.pixelColor(200, 2), kApricot);
    EXPECT_EQ(shot.pixelColor(255, 18), kApricot);

    // StepIt adds the step to the position: 50 + 10 = 60.
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 60);

    // Above the range: an empty bar in the button face, no gradient and no text.
    bar.SetPos(101);
    // SetPos keeps a position outside the range as given; only the layout treats it as empty.
    EXPECT_EQ(bar.GetPos(), 101);
    shot = bar.grab().toImage();
    // The empty bar is checked at its left end, middle and right end against the palette's Button
    // colour.
    const QColor face = bar.palette().color(QPalette::Button);
    for (int x : {0, 128, 255})
        EXPECT_EQ(shot.pixelColor(x, 10), face) << x;

    // The range setter moves the position to the lower end.
    bar.SetRange(20, 40);
    EXPECT_EQ(bar.GetPos(), 20);
    // Position 20 equals the new lower end, which the layout counts as empty, as in
    // EmptyBarOutsideTheRange.
    EXPECT_TRUE(bar.currentLayout().empty);
}

TEST_F(SkinFixture, GradientBarTextIsCentredInTheTextColour) {
    CGradientProgressCtrl bar;
    bar.applyTransferLook();
    bar.SetEndColour(kPurple); // one flat colour, so only the text differs
    QFont big = bar.font();
    big.setPixelSize(20);
    big.setBold(true);
    bar.setFont(big);
    bar.resize(300, 30);
    bar.SetPos(100);
    const QImage shot = bar.grab().toImage();
    // Pure white pixels are taken as text; left and right track the outermost text columns so
    // their midpoint can be compared with the bar's centre, x 150, within 6 px.
    int white = 0, left = 300, right = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == QColor(255, 255, 255)) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GT(white, 10) << "the text is drawn";
    EXPECT_NEAR((left + right) / 2, 150, 6) << "centred";
}

// ---- CGlobal ----

TEST_F(SkinFixture, LoadsEveryPictureAtItsSizes) {
    const auto& g = CGlobal::instance();
    // Every picture index below kBitmapCount must have a non-empty size; the file name is printed
    // on failure to show which picture is wrong.
    for (int i = 0; i < CGlobal::kBitmapCount; ++i)
        EXPECT_FALSE(g.SkinBitmapSize(i).isEmpty()) << CGlobal::bitmapFileName(i).toStdString();
    // Indexes outside the table, -1 and 21 here, give a 0 x 0 size.
    EXPECT_EQ(g.SkinBitmapSize(-1), QSize(0, 0));
    EXPECT_EQ(g.SkinBitmapSize(21), QSize(0, 0));
    // Every caption button has the close button's size.
    for (int i = CGlobal::BoxMinimize; i <= CGlobal::BoxExitOver; ++i)
        EXPECT_EQ(g.SkinBitmapSize(i), g.SkinBitmapSize(CGlobal::BoxExit)) << i;

    // Slots 0 to 13 carry every icon size, each a square iconPixels(s) on a side; slot 14, slot 15
    // and size index 3 give null pixmaps.
    for (int slot = 0; slot < 14; ++slot) {
        for (int s = 0; s < CGlobal::kIconSizes; ++s) {
            const int px = CGlobal::iconPixels(s);
            EXPECT_EQ(g.SkinIcon(slot, s).size(), QSize(px, px)) << slot << "/" << s;
        }
    }
    EXPECT_TRUE(g.SkinIcon(14, 0).isNull()) << "slot 14 stays empty";
    EXPECT_TRUE(g.SkinIcon(15, 0).isNull());
    EXPECT_TRUE(g.SkinIcon(2, 3).isNull());
    // Icons have transparent corners; the button base has magenta ones.
    EXPECT_EQ(g.SkinIcon(2, 2).toImage().pixelColor(0, 0).alpha(), 0);
    // Magenta is also SkinColour(0), the colour the button tests below pass to setFaceBitmaps as
    // transparent.
    EXPECT_EQ(g.SkinBitmap(CGlobal::BtnBase).toImage().pixelColor(0, 0), QColor(255, 0, 255));
}

TEST_F(SkinFixture, ColoursAndFonts) {
    auto& g = CGlobal::instance();
    // An index with no colour, -1 here, reads as black.
    EXPECT_EQ(g.SkinColour(0), QColor(255, 0, 255));
    EXPECT_EQ(g.SkinColour(1), QColor(255, 255, 255));
    EXPECT_EQ(g.SkinColour(4), QColor(255, 0, 123));
    EXPECT_EQ(g.SkinColour(5), QColor(0, 0, 0));
    EXPECT_EQ(g.SkinColour(-1), QColor(0, 0, 0));
    g.setSkinColour(7, QColor(1, 2, 3)); // ignored
    EXPECT_EQ(g.SkinColour(7), QColor(0, 0, 0));

    // Before start-up has loaded anything: white backgrounds, no pictures, no fonts.
    const CGlobal fresh;
    EXPECT_EQ(fresh.SkinColour(1), QColor(255, 255, 255));
    EXPECT_EQ(fresh.SkinBitmapSize(CGlobal::BoxExit), QSize(0, 0));
    EXPECT_EQ(fresh.SkinFont(0), nullptr);

    // After createStandardFonts slots 0 to 2 hold fonts: 0 regular, 2 bold and larger than 1.
    ASSERT_NE(g.SkinFont(0), nullptr);
    ASSERT_NE(g.SkinFont(2), nullptr);
    EXPECT_FALSE(g.SkinFont(0)->bold());
    EXPECT_TRUE(g.SkinFont(2)->bold());
    EXPECT_GT(g.SkinFont(2)->pixelSize(), g.SkinFont(1)->pixelSize());
    // createSkinFont refuses slot 3 with nullptr and leaves that slot empty.
    EXPECT_EQ(g.createSkinFont(3, QStringLiteral("Arial"), 9, false), nullptr);
    EXPECT_EQ(g.SkinFont(3), nullptr);
}

TEST(CGlobalTest, DarkenAndLighten) {
    struct Case {
        QColor in;
        double factor;
        QColor darker;
        QColor lighter;
    };
    // Darken multiplies each channel by a factor below 1 and truncates: 101 * 0.5 = 50.5 gives 50,
    // 3 * 0.5 = 1.5 gives 1. Lighten multiplies by a factor above 1 and caps at 255: 200 * 1.5 =
    // 300 gives 255, 30 * 1.5 = 45. A factor on the other side of 1, zero or negative returns the
    // colour unchanged, and 1e300 must cap at 255 instead of overflowing.
    const Case cases[] = {
        {QColor(206, 206, 206), 0.5, QColor(103, 103, 103), QColor(206, 206, 206)},
        {QColor(101, 51, 3), 0.5, QColor(50, 25, 1), QColor(101, 51, 3)},
        {QColor(100, 200, 30), 1.5, QColor(100, 200, 30), QColor(150, 255, 45)},
        {QColor(100, 200, 30), 0.0, QColor(100, 200, 30), QColor(100, 200, 30)},
        {QColor(100, 200, 30), -2.0, QColor(100, 200, 30), QColor(100, 200, 30)},
        {QColor(1, 2, 3), 1e300, QColor(1, 2, 3), QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGlobal::darkenColour(c.in, c.factor), c.darker) << c.factor;
        EXPECT_EQ(CGlobal::lightenColour(c.in, c.factor), c.lighter) << c.factor;
    }
}

TEST_F(SkinFixture, FitTextToWidthEndsInAnEllipsis) {
    // fitTextToWidth shortens the string in place and returns the size of what is left, so the
    // width must equal the font's advance of the shortened text, ellipsis included, and stay
    // within 60.
    const QFont font = CGlobal::instance().skinFontOrDefault(0);
    QString text = QStringLiteral("A rather long certificate kind label");
    const QSize size = CGlobal::fitTextToWidth(text, 60, font);
    EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
    EXPECT_LE(size.width(), 60);
    EXPECT_EQ(size.width(), QFontMetrics(font).horizontalAdvance(text));

    // Text that already fits is left as it is.
    QString shortText = QStringLiteral("Root");
    CGlobal::fitTextToWidth(shortText, 200, font);
    EXPECT_EQ(shortText, QStringLiteral("Root"));
}

// ---- tab control ----

TEST_F(SkinFixture, TabLabelsAreShortenedAndTheSelectedOneIsDarkerAndBold) {
    CTabCtrlEx tabs;
    tabs.applyPageLook();
    tabs.setItemSize({85, 24});
    const auto& g = CGlobal::instance();
    // addItem's second argument indexes this image list, and itemImage gives that index back; at
    // 85 px per tab the second label is too long and is drawn shortened.
    tabs.setImageList({g.SkinIcon(7, 0), g.SkinIcon(5, 0), g.SkinIcon(6, 0)});
    tabs.addItem(QStringLiteral("Root CA"), 0);
    tabs.addItem(QStringLiteral("Client Certificate Chain"), 1);
    tabs.addItem(QStringLiteral("Key"), 2);
    tabs.resize(300, 120);
    tabs.setCurrentIndex(0);

    EXPECT_EQ(tabs.drawnLabel(0), QStringLiteral("Root CA"));
    EXPECT_TRUE(tabs.drawnLabel(1).endsWith(QChar(0x2026)));
    EXPECT_EQ(tabs.itemImage(2), 2);

    // Tab 0 starts at x 0 and is drawn from x 10; the selected outline is the border darkened
    // by half, 2 pixels above the others.
    QImage shot = tabs.grab().toImage();
    // (103, 103, 103) is the border (206, 206, 206) darkened by 0.5, the first case of
    // DarkenAndLighten.
    const QColor dark(103, 103, 103);
    EXPECT_EQ(shot.pixelColor(10, 15), dark) << "selected tab's left edge";
    EXPECT_EQ(shot.pixelColor(85 + 40, 2), QColor(206, 206, 206)) << "unselected tab's top";
    EXPECT_EQ(shot.pixelColor(40, 0), dark) << "selected tab's top, 2 pixels higher";
    EXPECT_EQ(shot.pixelColor(tabs.width() - 1, tabs.height() - 10), QColor(206, 206, 206))
        << "pane frame";

    // One change of selection must emit currentChanged once; tab 1 starts one item width in, at x
    // 85, so its left edge turns dark afterwards.
    QSignalSpy changed(&tabs, &QTabBar::currentChanged);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(changed.count(), 1);
    shot = tabs.grab().toImage();
    EXPECT_EQ(shot.pixelColor(85, 15), dark) << "now tab 1 is the selected one";
}

// ---- skin button ----

struct ButtonCase {
    // put brings the button into the state under test, and background is the fill that state must
    // show.
    const char* name;
    std::function<void(CSkinButton&)> put;
    QColor background;
};

// Each state gets its own background so the corner pixels tell which one the button chose; the
// holder is shown and made active first so that setFocus in the focused case takes effect.
TEST_F(SkinFixture, SkinButtonFillsWithTheColourOfItsState) {
    const QColor pressedBg(200, 0, 0), normalBg(0, 160, 0), focusedBg(0, 0, 180);
    const ButtonCase cases[] = {
        {"normal", [](CSkinButton& b) { b.clearFocus(); }, normalBg},
        {"pressed", [](CSkinButton& b) { b.setDown(true); }, pressedBg},
        {"focused", [](CSkinButton& b) { b.setFocus(); }, focusedBg},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget holder;
        auto* b = new CSkinButton(QStringLiteral("Connect"), &holder);
        b->setColours(CSkinButton::Pressed, pressedBg, Qt::black);
        b->setColours(CSkinButton::Normal, normalBg, Qt::black);
        b->setColours(CSkinButton::Focused, focusedBg, Qt::black);
        b->setGeometry(0, 0, 160, 40);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        holder.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
        c.put(*b);
        const QImage shot = b->grab().toImage();
        // Two opposite corners, just inside the 160 x 40 rectangle, must both show the state
        // colour, so the whole face is filled.
        EXPECT_EQ(shot.pixelColor(2, 2), c.background);
        EXPECT_EQ(shot.pixelColor(157, 37), c.background);
    }
}

TEST_F(SkinFixture, SkinButtonFaceLeavesTheTransparentColourOut) {
    const auto& g = CGlobal::instance();
    CSkinButton b(QStringLiteral("System"));
    // setFaceBitmaps returns 1 for a null pixmap and sets no face; a real picture returns 0, also
    // when set again. setFaceIcon likewise refuses a null pixmap with 1.
    EXPECT_EQ(b.setFaceBitmaps(QPixmap(), g.SkinColour(0)), 1);
    EXPECT_FALSE(b.hasFaceBitmap());
    ASSERT_EQ(b.setFaceBitmaps(g.SkinBitmap(CGlobal::BtnBase), g.SkinColour(0)), 0);
    EXPECT_EQ(b.setFaceBitmaps(g.SkinBitmap(CGlobal::BtnBase), g.SkinColour(0)), 0);
    // With a face picture the size hint is the picture's size.
    EXPECT_EQ(b.sizeHint(), g.SkinBitmapSize(CGlobal::BtnBase));
    EXPECT_EQ(b.setFaceIcon(QPixmap()), 1);
    ASSERT_EQ(b.setFaceIcon(g.SkinIcon(10, 0), {}, 5, 0), 0);

    b.resize(b.sizeHint());
    const QImage shot = b.grab().toImage();
    const QImage face = g.SkinBitmap(CGlobal::BtnBase).toImage();
    // Pixels in the transparent colour are not painted, so the white behind shows at the magenta
    // corner.
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(255, 255, 255)) << "magenta corner left out";
    EXPECT_EQ(shot.pixelColor(60, 30), face.pixelColor(60, 30)) << "the face is drawn";
    // The 16-pixel icon sits at the left margin, centred vertically.
    const QImage icon = g.SkinIcon(10, 0).toImage();
    // (height - 16) / 2 centres the 16 px icon vertically; the probe is the icon's middle pixel,
    // at x 5 + 8, compared by rgb only.
    const int top = (b.height() - 16) / 2;
    EXPECT_EQ(shot.pixelColor(5 + 8, top + 8).rgb(), icon.pixelColor(8, 8).rgb());
}

TEST_F(SkinFixture, SkinButtonWithoutCaptionCentresItsIcon) {
    const auto& g = CGlobal::instance();
    CSkinButton b;
    // With no caption a 32 px icon in 100 x 40 is centred: left (100 - 32) / 2 = 34, top (40 - 32)
    // / 2 = 4, so its middle pixel lands at (50, 20), and the margin of 5 leaves x 10 empty.
    b.setFaceIcon(g.SkinIcon(2, 2), {}, 5, 0); // 32 pixels
    b.resize(100, 40);
    const QImage shot = b.grab().toImage();
    const QImage icon = g.SkinIcon(2, 2).toImage();
    EXPECT_EQ(shot.pixelColor(34 + 16, 4 + 16).rgb(), icon.pixelColor(16, 16).rgb());
    EXPECT_EQ(shot.pixelColor(10, 20), QColor(255, 255, 255)) << "nothing at the left margin";
}

TEST_F(SkinFixture, DisabledCaptionIsEmbossedNeverInTheStateColour) {
    // countOf counts pixels exactly equal to the given colour.
    auto countOf = [](const QImage& img, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    };
    const QColor green(0, 200, 0);
    CSkinButton b(QStringLiteral("Authentication"));
    QFont big = b.font();
    big.setPixelSize(22);
    big.setBold(true);
    b.setFont(big);
    // Every state gets a white background and a green caption, so green pixels can only be caption
    // text.
    for (auto s : {CSkinButton::Pressed, CSkinButton::Normal, CSkinButton::Focused})
        b.setColours(s, QColor(255, 255, 255), green);
    b.resize(220, 40);
    EXPECT_GT(countOf(b.grab().toImage(), green), 5);
    // Disabled, no green may remain, and the caption shows in the palette's Dark colour instead.
    b.setEnabled(false);
    const QImage disabled = b.grab().toImage();
    EXPECT_EQ(countOf(disabled, green), 0);
    EXPECT_GT(countOf(disabled, b.palette().color(QPalette::Dark)), 5);
}

TEST_F(SkinFixture, PressedCaptionMovesByThePressOffset) {
    CSkinButton b(QStringLiteral("I"));
    b.setColours(CSkinButton::Pressed, Qt::white, Qt::black);
    b.setColours(CSkinButton::Normal, Qt::white, Qt::black);
    b.resize(60, 30);
    // firstInk scans column by column from the left and returns the first pixel with lightness
    // below 128, or (-1, -1) when there is none.
    auto firstInk = [](const QImage& img) {
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y).lightness() < 128)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    const QPoint up = firstInk(b.grab().toImage());
    b.setDown(true);
    const QPoint down = firstInk(b.grab().toImage());
    ASSERT_NE(up, QPoint(-1, -1));
    // Pressing must move the caption by exactly pressOffset, measured by the first dark pixel
    // before and after.
    EXPECT_EQ(down - up, b.pressOffset());
}

TEST_F(SkinFixture, DoubleClickActsAsASecondClick) {
    CSkinButton b(QStringLiteral("Connect"));
    b.resize(100, 30);
    b.show();
    QSignalSpy clicks(&b, &QAbstractButton::clicked);
    const QPointF at(50, 15);
    const QPointF global = b.mapToGlobal(at);
    // send builds a left-button event at the button's middle and delivers it at once through
    // sendEvent.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&b, &e);
    };
    // Press, release, double-click, release: the double-click counts as a second press, so clicked
    // fires twice.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(SkinFixture, PressAndReleaseTellTheSkinPolicy) {
    struct CountingPolicy : SkinPolicy {
        bool minimizeAvailable() const override { return true; }
        void closeRequested(CSkinDialog&) override {}
        void skinButtonPressed() override { ++presses; }
        int presses = 0;
    } policy;
    // The policy is static; it is cleared before the checks so no later test sees a pointer to
    // this local object.
    CSkinDialog::setPolicy(&policy);
    CSkinButton b(QStringLiteral("Menu"));
    b.setGeometry(0, 0, 80, 30);
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton);
    CSkinDialog::setPolicy(nullptr);
    // mouseClick sends a press and a release, and each calls skinButtonPressed.
    EXPECT_EQ(policy.presses, 2) << "the page is brought forward on press and on release";
}

TEST_F(SkinFixture, MemDcCopiesTheOffScreenPictureOnce) {
    QImage target(40, 30, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        // CMemDC covers (10, 5, 20, 20), that is x 10 to 29 and y 5 to 24 of the 40 x 30 target.
        CMemDC dc(p, QRect(10, 5, 20, 20));
        EXPECT_TRUE(dc.isOffScreen());
        // Drawing through dc goes off-screen; the target stays unchanged until dc is destroyed at
        // the end of this block.
        dc->fillRect(QRect(10, 5, 20, 20), Qt::red);
        EXPECT_EQ(target.pixelColor(15, 10), QColor(Qt::white)) << "nothing reaches the target yet";
    }
    // After destruction the box is copied: (15, 10) and the far corner (29, 24) are red, while x 9
    // and x 30, just outside, stay white.
    EXPECT_EQ(target.pixelColor(15, 10), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(29, 24), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(9, 10), QColor(Qt::white)) << "outside the box untouched";
    EXPECT_EQ(target.pixelColor(30, 10), QColor(Qt::white));
}

} // namespace

namespace {

TEST_F(SkinFixture, FocusedSkinButtonShowsAFocusMark) {
    QWidget window;
    window.resize(200, 100);
    auto* first = new CSkinButton(QStringLiteral("System"), &window);
    auto* second = new CSkinButton(QStringLiteral("Protocol"), &window);
    // Two buttons let focus move away from the first and back; the window must be active for focus
    // to be taken.
    for (CSkinButton* b : {first, second}) {
        b->setFaceBitmaps(CGlobal::instance().SkinBitmap(CGlobal::BtnBase),
                          CGlobal::instance().SkinColour(0));
        b->setGeometry(0, b == first ? 0 : 50, 120, 36);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();
    ASSERT_TRUE(second->hasFocus());
    // The first button is grabbed while the second has focus, then again with focus; the two
    // pictures must differ.
    const QImage plain = first->grab().toImage();
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    const QImage focused = first->grab().toImage();
    EXPECT_NE(plain, focused) << "a focused button looks like every other one";
}

} // namespace

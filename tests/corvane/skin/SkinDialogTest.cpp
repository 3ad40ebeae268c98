// The skinned frame: caption buttons, the close action, minimise, dragging, the key filter and a
// skin folder with missing or broken pictures.
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CSkinDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace corvane;

namespace {

// Records what the skin asks of the application.
class RecordingPolicy : public SkinPolicy {
public:
    // minimize is returned as set, so a test can turn minimising on or off between clicks; closes
    // records each dialog whose close button asked, in order.
    bool minimizeAvailable() const override { return minimize; }
    void closeRequested(CSkinDialog& dialog) override { closes.push_back(&dialog); }
    void skinButtonPressed() override { ++presses; }
    bool minimize = true;
    std::vector<CSkinDialog*> closes;
    int presses = 0;
};

// Move events carry no button, as Qt expects for MouseMove; press and release name the left
// button. sendEvent delivers the event before returning.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons,
               QPoint global) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// click presses and releases on the dialog itself; the points may differ, which lets a test
// release outside the button it pressed.
void click(CSkinDialog& d, QPoint pressAt, QPoint releaseAt) {
    sendMouse(&d, QEvent::MouseButtonPress, pressAt, Qt::LeftButton, d.mapToGlobal(pressAt));
    sendMouse(&d, QEvent::MouseButtonRelease, releaseAt, Qt::NoButton, d.mapToGlobal(releaseAt));
}

class SkinDialogTest : public ::testing::Test {
protected:
    // Pictures, icons, colours and fonts are reloaded from the default folder before each test,
    // since a test may load another folder into the shared CGlobal; the policy is installed before
    // the dialog is made and shown.
    void SetUp() override {
        auto& g = CGlobal::instance();
        ASSERT_EQ(g.loadSkinBitmaps(), CGlobal::kBitmapCount) << "skin pictures not built";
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

    // The static policy points at this fixture's member and must be cleared; dialog is declared
    // after policy, so it is destroyed first.
    void TearDown() override { CSkinDialog::setPolicy(nullptr); }

    RecordingPolicy policy;
    std::unique_ptr<CSkinDialog> dialog;
};

TEST_F(SkinDialogTest, PressInCloseReleasedOutsideDoesNothingAndResetsTheButton) {
    // A press on close shows its over picture and marks Close pressed; releasing outside must
    // reset both and record no close.
    const QPoint inClose = dialog->closeButtonRect().center();
    sendMouse(dialog.get(), QEvent::MouseButtonPress, inClose, Qt::LeftButton,
              dialog->mapToGlobal(inClose));
    EXPECT_EQ(dialog->pressedButton(), CSkinDialog::CaptionButton::Close);
    EXPECT_EQ(dialog->slotBitmap(CSkinDialog::CloseSlot), CGlobal::BoxExitOver);

    const QPoint outside(60, 100);
    sendMouse(dialog.get(), QEvent::MouseButtonRelease, outside, Qt::NoButton,
              dialog->mapToGlobal(outside));
    EXPECT_EQ(dialog->pressedButton(), CSkinDialog::CaptionButton::None);
    EXPECT_EQ(dialog->slotBitmap(CSkinDialog::CloseSlot), CGlobal::BoxExit);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(policy.closes.empty());
}

TEST_F(SkinDialogTest, CloseButtonLeavesTheDecisionToThePolicyOrCancelsWithoutOne) {
    const QPoint c = dialog->closeButtonRect().center();
    // With a policy the close button only reports to it and the dialog stays; without one the same
    // click cancels and hides the dialog.
    click(*dialog, c, c);
    EXPECT_EQ(policy.closes, std::vector<CSkinDialog*>{dialog.get()});
    EXPECT_TRUE(dialog->isVisible()) << "the policy decides, the skin does not close";

    CSkinDialog::setPolicy(nullptr);
    click(*dialog, c, c);
    EXPECT_FALSE(dialog->isVisible()) << "no policy: the dialog is cancelled";
}

TEST_F(SkinDialogTest, MinimiseButtonWorksOnlyWhenThePolicyAllowsIt) {
    // With minimize off the click is ignored and the pressed state reset; with it on the window
    // state gains the minimised flag.
    policy.minimize = false;
    const QPoint m = dialog->minimizeButtonRect().center();
    click(*dialog, m, m);
    EXPECT_FALSE(dialog->isMinimized());
    EXPECT_EQ(dialog->pressedButton(), CSkinDialog::CaptionButton::None);

    policy.minimize = true;
    click(*dialog, m, m);
    EXPECT_TRUE(dialog->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(policy.closes.empty()) << "minimise never closes";
}

TEST_F(SkinDialogTest, HoverShowsTheOverPictureAndLeavingRestoresIt) {
    // Hovering swaps only the picture of the button under the cursor; a Leave event restores the
    // normal picture.
    const QPoint overClose = dialog->closeButtonRect().center();
    sendMouse(dialog.get(), QEvent::MouseMove, overClose, Qt::NoButton,
              dialog->mapToGlobal(overClose));
    EXPECT_EQ(dialog->slotBitmap(CSkinDialog::CloseSlot), CGlobal::BoxExitOver);
    EXPECT_EQ(dialog->slotBitmap(CSkinDialog::MinimizeSlot), CGlobal::BoxMinimize);

    const QPoint overMinimize = dialog->minimizeButtonRect().center();
    sendMouse(dialog.get(), QEvent::MouseMove, overMinimize, Qt::NoButton,
              dialog->mapToGlobal(overMinimize));
    EXPECT_EQ(dialog->slotBitmap(CSkinDialog::CloseSlot), CGlobal::BoxExit);
    EXPECT_EQ(dialog->slotBitmap(CSkinDialog::MinimizeSlot), CGlobal::BoxMinimizeOver);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(dialog.get(), &leave);
    EXPECT_EQ(dialog->slotBitmap(CSkinDialog::MinimizeSlot), CGlobal::BoxMinimize);

    // The over picture is really what gets drawn at the button's place.
    sendMouse(dialog.get(), QEvent::MouseMove, overClose, Qt::NoButton,
              dialog->mapToGlobal(overClose));
    const QImage shot = dialog->grab().toImage();
    const QImage over = CGlobal::instance().SkinBitmap(CGlobal::BoxExitOver).toImage();
    // The over picture is drawn kButtonRightMargin from the right edge, from y 0; a pixel near its
    // middle must match the picture's own.
    const QPoint at(dialog->width() - CSkinDialog::kButtonRightMargin - over.width(), 0);
    const QPoint probe(over.width() / 2, over.height() / 2 + 2);
    EXPECT_EQ(shot.pixelColor(at + probe), over.pixelColor(probe));
}

TEST_F(SkinDialogTest, TitleBarDragsTheWindowUnlessDraggingIsOff) {
    // For each setting the dialog goes back to (100, 80) and is dragged from (150, 12) in the
    // title bar by (40, 25) and then (70, 30); only when draggable must it end moved by the last
    // offset.
    for (bool draggable : {true, false}) {
        SCOPED_TRACE(draggable);
        dialog->setDraggable(draggable);
        dialog->move(100, 80);
        const QPoint start = dialog->pos();
        const QPoint grab(150, 12);
        const QPoint globalStart = dialog->mapToGlobal(grab);
        sendMouse(dialog.get(), QEvent::MouseButtonPress, grab, Qt::LeftButton, globalStart);
        sendMouse(dialog.get(), QEvent::MouseMove, grab + QPoint(40, 25), Qt::LeftButton,
                  globalStart + QPoint(40, 25));
        sendMouse(dialog.get(), QEvent::MouseMove, grab + QPoint(70, 30), Qt::LeftButton,
                  globalStart + QPoint(70, 30));
        sendMouse(dialog.get(), QEvent::MouseButtonRelease, grab + QPoint(70, 30), Qt::NoButton,
                  globalStart + QPoint(70, 30));
        EXPECT_EQ(dialog->pos(), draggable ? start + QPoint(70, 30) : start);

        // A double-click on the title bar is a click: there is no maximise.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(grab),
                          QPointF(dialog->mapToGlobal(grab)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The double-click and its release must not maximise the window.
        QApplication::sendEvent(dialog.get(), &twice);
        sendMouse(dialog.get(), QEvent::MouseButtonRelease, grab, Qt::NoButton,
                  dialog->mapToGlobal(grab));
        EXPECT_FALSE(dialog->isMaximized());
    }

    // A press in the client area never moves the window.
    dialog->setDraggable(true);
    const QPoint start = dialog->pos();
    // A press and a move of (30, 30) from the client's centre leave the window where it was.
    const QPoint inside = dialog->client()->geometry().center();
    sendMouse(dialog.get(), QEvent::MouseButtonPress, inside, Qt::LeftButton,
              dialog->mapToGlobal(inside));
    sendMouse(dialog.get(), QEvent::MouseMove, inside + QPoint(30, 30), Qt::LeftButton,
              dialog->mapToGlobal(inside) + QPoint(30, 30));
    EXPECT_EQ(dialog->pos(), start);
}

TEST_F(SkinDialogTest, EscapeEnterAndAltF4NeverCloseNorReachControls) {
    // addControl adds a child control of the given type with a number, text and geometry; the push
    // button is made default so Enter would click it.
    auto* edit = dialog->addControl<QLineEdit>(1222, {}, {10, 10, 120, 22});
    auto* button =
        dialog->addControl<QPushButton>(1047, QStringLiteral("Connect"), {10, 50, 90, 26});
    button->setDefault(true);
    QSignalSpy returns(edit, &QLineEdit::returnPressed);
    QSignalSpy clicks(button, &QPushButton::clicked);
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    edit->setFocus();

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Each key goes both to the focused edit and to the dialog; none may close the dialog, emit
    // returnPressed, click the default button or reject.
    for (const Key& k : {Key{Qt::Key_Escape, {}}, Key{Qt::Key_Return, {}}, Key{Qt::Key_Enter, {}},
                         Key{Qt::Key_F4, Qt::AltModifier}}) {
        SCOPED_TRACE(k.key);
        QTest::keyClick(edit, k.key, k.modifiers);
        QTest::keyClick(dialog.get(), k.key, k.modifiers);
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_EQ(returns.count(), 0);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(rejected.count(), 0);

    // Other keys still reach the controls.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));

    // An open drop-down list still closes with Escape and chooses with Enter.
    auto* ports = dialog->addControl<QComboBox>(1123, {}, {10, 90, 120, 22});
    ports->addItems({QStringLiteral("ttyS0"), QStringLiteral("ttyS1")});
    // An open popup still handles its own keys: Escape closes it, and Down then Return picks the
    // second entry, ttyS1, without closing the dialog.
    ports->showPopup();
    ASSERT_TRUE(ports->view()->isVisible());
    QTest::keyClick(ports->view(), Qt::Key_Escape);
    EXPECT_FALSE(ports->view()->isVisible());
    ports->showPopup();
    QTest::keyClick(ports->view(), Qt::Key_Down);
    QTest::keyClick(ports->view(), Qt::Key_Return);
    EXPECT_FALSE(ports->view()->isVisible());
    EXPECT_EQ(ports->currentText(), QStringLiteral("ttyS1"));
    EXPECT_TRUE(dialog->isVisible());

    // A window that is not ours keeps the usual behaviour, also one opened over ours (a file
    // chooser and its questions): Escape cancels it, Enter presses its default button.
    QDialog plain;
    // A dialog that is not a CSkinDialog still closes on Escape.
    plain.show();
    QTest::keyClick(&plain, Qt::Key_Escape);
    EXPECT_FALSE(plain.isVisible());
    QDialog owned(dialog.get());
    auto* ownedField = new QLineEdit(&owned);
    auto* ownedDefault = new QPushButton(QStringLiteral("Save"), &owned);
    ownedDefault->move(0, 30);
    ownedDefault->setDefault(true);
    QSignalSpy ownedClicks(ownedDefault, &QPushButton::clicked);
    QObject::connect(ownedDefault, &QPushButton::clicked, &owned, &QDialog::accept);
    // The first pass sends Escape and hides owned; the second sends Return, which clicks Save and
    // accepts, so Save is clicked once and the result is Accepted.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        owned.show();
        ownedField->setFocus();
        QTest::keyClick(ownedField, key);
        EXPECT_FALSE(owned.isVisible());
    }
    EXPECT_EQ(ownedClicks.count(), 1);
    EXPECT_EQ(owned.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SkinDialogTest, PagesHaveNoFrameAndNoCaptionButtons) {
    QWidget area;
    // With Frame::None the page has no margins and no close button, its client fills the whole
    // rectangle, and as a child of area it is not a window; both corners show the white
    // background.
    CSkinDialog page(129, &area, CSkinDialog::Frame::None);
    page.setClientSize(200, 100);
    EXPECT_EQ(page.frameMargins(), QMargins());
    EXPECT_TRUE(page.closeButtonRect().isNull());
    EXPECT_EQ(page.client()->geometry(), page.rect());
    EXPECT_FALSE(page.isWindow());

    const QImage shot = page.grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(195, 95), QColor(255, 255, 255));
}

TEST_F(SkinDialogTest, FrameEdgesComeFromTheSkinPictures) {
    const auto& g = CGlobal::instance();
    // Each margin is the size of its skin picture, and setClientSize(400, 240) sizes the client
    // alone, not the whole window.
    const QMargins m = dialog->frameMargins();
    EXPECT_EQ(m.top(), g.SkinBitmapSize(CGlobal::CaptionCenter).height());
    EXPECT_EQ(m.left(), g.SkinBitmapSize(CGlobal::FrameLeft).width());
    EXPECT_EQ(m.right(), g.SkinBitmapSize(CGlobal::FrameRight).width());
    EXPECT_EQ(m.bottom(), g.SkinBitmapSize(CGlobal::FrameBottom).height());
    EXPECT_EQ(dialog->client()->size(), QSize(400, 240));
    EXPECT_GE(dialog->minimumWidth(), CSkinDialog::kMinimumWidth);
    EXPECT_GE(dialog->minimumHeight(), CSkinDialog::kMinimumHeight);

    // The close button's hit rectangle: right - 10 - w to right - 10, from 4 pixels down.
    const QSize b = g.SkinBitmapSize(CGlobal::BoxExit);
    EXPECT_EQ(dialog->closeButtonRect(),
              QRect(dialog->width() - 10 - b.width(), 4, b.width(), b.height()));
    // The minimise button sits directly left of close, one close-button width over.
    EXPECT_EQ(dialog->minimizeButtonRect(), dialog->closeButtonRect().translated(-b.width(), 0));

    // Client background white; the caption's first column is the left caption picture's.
    const QImage shot = dialog->grab().toImage();
    EXPECT_EQ(shot.pixelColor(m.left() + 5, m.top() + 5), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(0, 20),
              g.SkinBitmap(CGlobal::CaptionLeft).toImage().pixelColor(0, 20));
}

TEST_F(SkinDialogTest, MissingOrBrokenSkinFilesLeaveEmptyEntriesAndAWorkingWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only two pictures, one of them not a picture at all.
    ASSERT_TRUE(QFile::copy(CGlobal::defaultSkinFolder() + "/caption_left.bmp",
                            dir.filePath("caption_left.bmp")));
    QFile broken(dir.filePath("box_exit.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM this is not a bitmap");
    broken.close();

    auto& g = CGlobal::instance();
    // Only caption_left.bmp counts: box_exit.bmp begins with BM yet loads nothing, every missing
    // picture reads 0 x 0, and no icons load from this folder.
    EXPECT_EQ(g.loadSkinBitmaps(dir.path()), 1);
    EXPECT_EQ(g.loadSkinIcons(dir.path()), 0);
    EXPECT_EQ(g.SkinBitmapSize(CGlobal::BoxExit), QSize(0, 0));
    EXPECT_EQ(g.SkinBitmapSize(CGlobal::CaptionCenter), QSize(0, 0));
    EXPECT_FALSE(g.SkinBitmapSize(CGlobal::CaptionLeft).isEmpty());
    EXPECT_TRUE(g.SkinIcon(0, CGlobal::Icon24).isNull());

    CSkinDialog bare(102);
    bare.setWindowTitle(QStringLiteral("Notice"));
    bare.setClientSize(300, 120);
    bare.show();
    const QImage shot = bare.grab().toImage();
    EXPECT_EQ(shot.size(), bare.size());
    // The caption centre picture is missing, yet the top margin stays positive, and the close
    // button keeps a hit rectangle whose click reaches the policy.
    EXPECT_GT(bare.frameMargins().top(), 0) << "standard edges stand in";

    // The close button still answers, so the window can always be closed.
    ASSERT_FALSE(bare.closeButtonRect().isEmpty());
    click(bare, bare.closeButtonRect().center(), bare.closeButtonRect().center());
    EXPECT_EQ(policy.closes, std::vector<CSkinDialog*>{&bare});

    // Nothing at all in the folder.
    QTemporaryDir empty;
    // An empty folder loads no pictures, and a dialog still shows and gives a non-null grab.
    EXPECT_EQ(g.loadSkinBitmaps(empty.path()), 0);
    CSkinDialog none(102);
    none.show();
    EXPECT_FALSE(none.grab().isNull());
}

} // namespace

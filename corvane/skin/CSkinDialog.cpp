/*
 * Implements the skinned dialog base. A single application-wide key filter swallows Escape, Enter,
 * Return and Alt+F4 for any widget inside a CSkinDialog, and instead clicks the button that
 * pressOnEnter registered for a field. For captioned windows, frameMargins turns skin bitmap sizes
 * into the frame edges, and the client, caption and caption-button rectangles are all derived from
 * those edges. The mouse handlers record hover and press in slots_, a set of bitmap indices that
 * paintFrame reads to choose each button's picture. A press only arms pressed_, and the button's
 * action runs only when the release lands on the same button. Closing goes to the shared
 * SkinPolicy unless the window closes itself.
 */
#include "corvane/skin/CSkinDialog.h"

#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CMemDC.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace corvane {

namespace {

// Edges used when the skin has no bitmap for them.
constexpr int kStandardCaption = 30;
constexpr int kStandardFrame = 4;
// Caption buttons when the skin has no close-button picture: still there, drawn plainly, so a
// window never loses its only way to close.
constexpr QSize kFallbackButton{26, 22};
const QColor kTitleColour(56, 57, 94);
const QColor kPlainFrame(232, 233, 242);

// A function-local static, so it starts as nullptr before any dialog exists; setPolicy, policy,
// minimizeAvailable and closeAction all share this one pointer through the returned reference.
SkinPolicy*& currentPolicy() {
    static SkinPolicy* policy = nullptr;
    return policy;
}

// The button a field's Enter clicks (pressOnEnter).
constexpr char kEnterButtonProperty[] = "enterClicks";

// Walks up from the object through its parents and returns true only if a CSkinDialog is met at or
// before the first window on the way; an object that is not a widget gives false.
bool insideSkinDialog(QObject* object) {
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget()) {
        if (qobject_cast<CSkinDialog*>(w))
            return true;
        // The search ends at the control's own window: a file chooser, its questions or a
        // drop-down list opened over a Corvane window are not Corvane's, and keep Escape and
        // Enter.
        if (w->isWindow())
            return false;
    }
    return false;
}

// Keeps Escape, Enter and Alt+F4 away from every Corvane window and its controls.
class KeyFilter : public QObject {
public:
    using QObject::QObject;

    // Only key presses, key releases and shortcut overrides are examined; every other event passes
    // through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys outside the four blocked ones, and widgets that no CSkinDialog holds, go on as
        // usual.
        if (!CSkinDialog::isBlockedKey(key->key(), key->modifiers()) || !insideSkinDialog(watched))
            return false;
        // Only a first, non-repeated press of Return or Enter clicks the button; the release, the
        // override and auto-repeats are only swallowed, so holding Enter down clicks once.
        if (type == QEvent::KeyPress && !key->isAutoRepeat() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // The property is set on the watched widget itself by pressOnEnter. If it is unset,
            // this yields null, the cast fails and nothing is clicked.
            const auto target = watched->property(kEnterButtonProperty).value<QObject*>();
            if (auto* button = qobject_cast<QAbstractButton*>(target);
                button && button->isEnabled() && button->isVisible())
                button->click();
        }
        // An accepted override keeps the key from reaching any shortcut as well.
        event->accept();
        // Returning true ends delivery, so the focused widget never sees the key.
        return true;
    }
};

// The QPointer makes this install happen once per application object; with no QApplication yet,
// nothing is installed and a later dialog tries again.
void installKeyFilter() {
    static QPointer<KeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new KeyFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

// The key filter goes in before anything else, so the very first dialog is already covered; the
// slots start at their plain bitmaps.
CSkinDialog::CSkinDialog(int templateId, QWidget* parent, Frame frame)
    : CDialog(templateId, parent), frame_(frame) {
    installKeyFilter();
    resetSlots();

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(pal);

    // Captioned windows drop the system frame because paintFrame draws it. Mouse tracking gives
    // hover moves with no button held, and the client filter catches the mouse entering the client
    // area.
    if (frame_ == Frame::Caption) {
        // The frame is ours; the system's title bar and system menu go.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        setMinimumSize(kMinimumWidth, kMinimumHeight);
        setMouseTracking(true);
        client()->installEventFilter(this);
    } else if (parent) {
        setWindowFlags(Qt::Widget);
    }
    updateClientGeometry();
}

CSkinDialog::~CSkinDialog() = default;

// Each edge takes its bitmap's size, falling back when that size is zero or less. For example, a
// skin with no FrameLeft bitmap gives a left edge of 4, and one with no CaptionCenter bitmap gives
// a top edge of 30.
QMargins CSkinDialog::frameMargins() const {
    if (frame_ != Frame::Caption)
        return {};
    const CGlobal& g = CGlobal::instance();
    auto or_ = [](int v, int fallback) { return v > 0 ? v : fallback; };
    return {or_(g.SkinBitmapSize(CGlobal::FrameLeft).width(), kStandardFrame),
            or_(g.SkinBitmapSize(CGlobal::CaptionCenter).height(), kStandardCaption),
            or_(g.SkinBitmapSize(CGlobal::FrameRight).width(), kStandardFrame),
            or_(g.SkinBitmapSize(CGlobal::FrameBottom).height(), kStandardFrame)};
}

QRect CSkinDialog::clientRectInWindow() const {
    return rect().marginsRemoved(frameMargins());
}

// Both caption buttons take their size from the close-button bitmap; with no such picture, they
// use the 26x22 fallback.
static QSize captionButtonSize() {
    const QSize s = CGlobal::instance().SkinBitmapSize(CGlobal::BoxExit);
    return s.isEmpty() ? kFallbackButton : s;
}

// The button sits kButtonRightMargin from the right edge. Its hit area starts at y=4 while
// paintFrame draws it from y=0. For example, width 400 with a 26-wide button gives x 364 to 389
// and y 4 to 25.
QRect CSkinDialog::closeButtonRect() const {
    if (frame_ != Frame::Caption)
        return {};
    const QSize s = captionButtonSize();
    return {width() - kButtonRightMargin - s.width(), kButtonHitTop, s.width(), s.height()};
}

// Same size as the close button, directly to its left (x=338 in the close example). It is empty
// whenever the close rectangle is, so frameless windows have neither.
QRect CSkinDialog::minimizeButtonRect() const {
    const QRect close = closeButtonRect();
    return close.isEmpty() ? QRect() : close.translated(-close.width(), 0);
}

QRect CSkinDialog::captionRect() const {
    if (frame_ != Frame::Caption)
        return {};
    return {0, 0, width(), frameMargins().top()};
}

// With no policy set, minimising is always available.
bool CSkinDialog::minimizeAvailable() {
    const SkinPolicy* p = currentPolicy();
    return !p || p->minimizeAvailable();
}

void CSkinDialog::setPolicy(SkinPolicy* policy) {
    currentPolicy() = policy;
}

SkinPolicy* CSkinDialog::policy() {
    return currentPolicy();
}

// A null field is ignored. A null button is stored as is and later clicks nothing.
void CSkinDialog::pressOnEnter(QWidget* field, QAbstractButton* button) {
    if (field)
        field->setProperty(kEnterButtonProperty, QVariant::fromValue<QObject*>(button));
}

// Only the Alt bit is tested, so Alt+F4 is blocked even with further modifiers held.
bool CSkinDialog::isBlockedKey(int key, Qt::KeyboardModifiers modifiers) {
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
           (key == Qt::Key_F4 && (modifiers & Qt::AltModifier));
}

// A window marked closedByItself_ skips the policy and is simply rejected, as is any window when
// no policy is set.
void CSkinDialog::closeAction() {
    SkinPolicy* p = closedByItself_ ? nullptr : currentPolicy();
    if (p)
        p->closeRequested(*this);
    else
        reject();
}

// Each slot is reset to its plain bitmap index; hover and press overwrite individual entries with
// the Over variants.
void CSkinDialog::resetSlots() {
    slots_ = {CGlobal::BoxMinimize, CGlobal::BoxMaximize, CGlobal::BoxRestore, CGlobal::BoxExit};
}

bool CSkinDialog::inClient(const QPoint& windowPos) const {
    return clientRectInWindow().contains(windowPos);
}

// Fills only the client rectangle, so the frame drawn before it stays intact.
void CSkinDialog::OnPaint(QPainter& painter) {
    painter.fillRect(clientRectInWindow(), CGlobal::instance().SkinColour(1));
}

// The frame is drawn first and the client fill second; since OnPaint fills only
// clientRectInWindow, the two never overlap.
void CSkinDialog::paintEvent(QPaintEvent*) {
    QPainter target(this);
    CMemDC mem(target, rect());
    if (frame_ == Frame::Caption)
        paintFrame(mem.painter());
    OnPaint(mem.painter());
}

// The plain fill goes first, so any frame part whose bitmap is missing still shows a flat colour.
void CSkinDialog::paintFrame(QPainter& p) {
    const CGlobal& g = CGlobal::instance();
    const QMargins m = frameMargins();
    const int w = width();
    const int h = height();
    p.fillRect(rect(), kPlainFrame);

    // Stretches a bitmap over its target. Missing bitmaps and targets of zero or negative size are
    // skipped, for example a window narrower than the two caption ends together.
    auto blit = [&](int index, const QRect& target) {
        const QPixmap& bmp = g.SkinBitmap(index);
        if (!bmp.isNull() && target.width() > 0 && target.height() > 0)
            p.drawPixmap(target, bmp);
    };
    auto size = [&](int index) { return g.SkinBitmapSize(index); };

    // Title bar.
    const QSize left = size(CGlobal::CaptionLeft);
    const QSize right = size(CGlobal::CaptionRight);
    blit(CGlobal::CaptionLeft, {0, 0, left.width(), left.height()});
    blit(CGlobal::CaptionCenter, {left.width(), 0, w - left.width() - right.width(),
                                  size(CGlobal::CaptionCenter).height()});
    blit(CGlobal::CaptionRight, {w - right.width(), 0, right.width(), right.height()});

    // Edges and corners.
    const QSize lb = size(CGlobal::FrameLeftBottom);
    const QSize rb = size(CGlobal::FrameRightBottom);
    // The side edges run between the caption and the bottom margin; the bottom edge runs between
    // the two bottom corners.
    blit(CGlobal::FrameLeft,
         {0, m.top(), size(CGlobal::FrameLeft).width(), h - m.top() - m.bottom()});
    blit(CGlobal::FrameLeftBottom, {0, h - lb.height(), lb.width(), lb.height()});
    blit(CGlobal::FrameBottom, {lb.width(), h - size(CGlobal::FrameBottom).height(),
                                w - lb.width() - rb.width(), size(CGlobal::FrameBottom).height()});
    const int rw = size(CGlobal::FrameRight).width();
    blit(CGlobal::FrameRight, {w - rw, m.top(), rw, h - m.top() - m.bottom()});
    blit(CGlobal::FrameRightBottom, {w - rb.width(), h - rb.height(), rb.width(), rb.height()});

    const bool minimized = isMinimized();
    // Caption icon.
    const QPixmap& icon =
        g.SkinIcon(active_ ? 0 : 1, minimized ? CGlobal::Icon16 : CGlobal::Icon24);
    // The icon sits at x=16, centred in the caption (a 30-high caption and a 24-high icon give
    // y=3). An icon taller than the caption is pinned to y=0.
    if (!icon.isNull())
        p.drawPixmap(16, std::max(0, (m.top() - icon.height()) / 2), icon);

    // Caption buttons (drawn at the top; the hit rectangles start a little lower).
    const QSize bs = captionButtonSize();
    // A maximised window draws its buttons 4 pixels lower.
    const int by = isMaximized() ? 4 : 0;
    const QRect closeAt(w - (bs.width() + kButtonRightMargin), by, bs.width(), bs.height());
    // Without a skin picture, an Over variant gets a filled rectangle (red for close). The glyph
    // is a cross for close and a bar for minimise or restore.
    auto drawButton = [&](int index, const QRect& at, bool close) {
        const QPixmap& bmp = g.SkinBitmap(index);
        if (!bmp.isNull()) {
            p.drawPixmap(at.topLeft(), bmp);
            return;
        }
        // Plain stand-in when the skin has no picture for it.
        const bool over = index == CGlobal::BoxExitOver || index == CGlobal::BoxMinimizeOver ||
                          index == CGlobal::BoxRestoreOver;
        // For example, the 26x22 fallback at (364,0) is inset to an 18x16 rectangle at (368,4),
        // and the glyph is centred on that.
        const QRect r = at.adjusted(4, 4, -4, -2);
        if (over)
            p.fillRect(r, close ? QColor(200, 50, 60) : QColor(210, 212, 230));
        p.setPen(QPen(over && close ? Qt::white : kTitleColour, 2));
        const QPoint c = r.center();
        if (close) {
            p.drawLine(c + QPoint(-4, -4), c + QPoint(4, 4));
            p.drawLine(c + QPoint(-4, 4), c + QPoint(4, -4));
        } else {
            p.drawLine(c + QPoint(-4, 4), c + QPoint(4, 4));
        }
    };
    drawButton(slots_[CloseSlot], closeAt, true);
    if (minimizeAvailable()) {
        // A minimised or maximised window shows the restore picture in the second button's place.
        const int slot = (minimized || isMaximized()) ? RestoreSlot : MinimizeSlot;
        drawButton(slots_[slot], closeAt.translated(-bs.width(), 0), false);
    }

    // Title.
    QString title = windowTitle();
    QFont font = g.skinFontOrDefault(2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kTitleColour);
    // When minimised, the title is cut to four characters, so "Settings" becomes "Sett...".
    if (minimized) {
        if (title.size() > 4)
            title = title.left(4) + QStringLiteral("...");
        p.drawText(QRect(30, 0, w - 30, m.top()), Qt::AlignLeft | Qt::AlignVCenter, title);
    } else {
        // The title stops one button width left of the close button, that is, at the minimise
        // button; the width is clamped at 0.
        p.drawText(
            QRect(kTitleX, kTitleY, std::max(0, closeAt.left() - bs.width() - kTitleX), m.top()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
    }
}

// Presses other than the left button, and any press on frameless windows, go to CDialog. A press
// on a caption button only arms it and shows its Over picture; the release decides.
void CSkinDialog::mousePressEvent(QMouseEvent* event) {
    if (frame_ != Frame::Caption || event->button() != Qt::LeftButton) {
        CDialog::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (closeButtonRect().contains(pos)) {
        pressed_ = CaptionButton::Close;
        slots_[CloseSlot] = CGlobal::BoxExitOver;
        update();
        event->accept();
        return;
    }
    // When minimising is unavailable, this area counts as ordinary caption and can start a drag.
    if (minimizeButtonRect().contains(pos) && minimizeAvailable()) {
        pressed_ = CaptionButton::Minimize;
        if (isMinimized())
            slots_[RestoreSlot] = CGlobal::BoxRestoreOver;
        else
            slots_[MinimizeSlot] = CGlobal::BoxMinimizeOver;
        update();
        event->accept();
        return;
    }
    pressed_ = CaptionButton::None;
    // The offset is taken from the frame's top-left corner, so the window keeps the point where
    // the cursor grabbed it.
    if (draggable_ && captionRect().contains(pos) && !isMaximized()) {
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    CDialog::mousePressEvent(event);
}

void CSkinDialog::mouseMoveEvent(QMouseEvent* event) {
    if (frame_ != Frame::Caption) {
        CDialog::mouseMoveEvent(event);
        return;
    }
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    const QPoint pos = event->position().toPoint();
    // Entering the client area ends the caption hover.
    if (inClient(pos)) {
        nonClientMouseLeft();
        return;
    }
    tracking_ = true;
    // The hover pictures are rebuilt only while nothing is pressed, so a pressed button keeps its
    // Over picture as the mouse wanders.
    if (pressed_ == CaptionButton::None) {
        resetSlots();
        if (closeButtonRect().contains(pos))
            slots_[CloseSlot] = CGlobal::BoxExitOver;
        else if (minimizeButtonRect().contains(pos) && minimizeAvailable()) {
            if (isMinimized())
                slots_[RestoreSlot] = CGlobal::BoxRestoreOver;
            else
                slots_[MinimizeSlot] = CGlobal::BoxMinimizeOver;
        }
        update();
    }
    event->accept();
}

void CSkinDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (frame_ != Frame::Caption || event->button() != Qt::LeftButton) {
        CDialog::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    const QPoint pos = event->position().toPoint();
    const CaptionButton was = pressed_;
    pressed_ = CaptionButton::None;
    // The action runs only when the release lands on the button that was pressed.
    if (was == CaptionButton::Close && closeButtonRect().contains(pos)) {
        closeAction();
    } else if (was == CaptionButton::Minimize && minimizeButtonRect().contains(pos)) {
        // No update() here, because the window-state change repaints through changeEvent.
        resetSlots();
        if (isMinimized())
            showNormal();
        else
            showMinimized();
    } else if (!closeButtonRect().contains(pos) && !minimizeButtonRect().contains(pos)) {
        resetSlots();
        update();
    }
    event->accept();
}

// Routing a double click through the press path means a double click on the caption starts a drag
// rather than maximising the window.
void CSkinDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second click on the caption is a click, never a maximise.
    mousePressEvent(event);
}

// tracking_ makes the reset happen once per exit from the frame area; a pressed button keeps its
// look.
void CSkinDialog::nonClientMouseLeft() {
    if (!tracking_)
        return;
    tracking_ = false;
    if (pressed_ == CaptionButton::None) {
        resetSlots();
        update();
    }
}

void CSkinDialog::leaveEvent(QEvent* event) {
    nonClientMouseLeft();
    CDialog::leaveEvent(event);
}

// Moving onto the client widget sends this dialog no move event, so the client's Enter is what
// clears the hover.
bool CSkinDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client() && event->type() == QEvent::Enter)
        nonClientMouseLeft();
    return CDialog::eventFilter(watched, event);
}

void CSkinDialog::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::ActivationChange:
        // active_ picks the caption icon, 0 for an active window and 1 for an inactive one.
        active_ = isActiveWindow();
        update();
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowStateChange:
        update();
        break;
    default:
        break;
    }
    CDialog::changeEvent(event);
}

void CSkinDialog::hideEvent(QHideEvent* event) {
    // A window shown again starts with plain buttons, whatever the mouse did before it went.
    resetSlots();
    pressed_ = CaptionButton::None;
    dragging_ = false;
    tracking_ = false;
    CDialog::hideEvent(event);
}

// Spontaneous closes come from the system; a close() called by the program is not spontaneous and
// goes ahead.
void CSkinDialog::closeEvent(QCloseEvent* event) {
    // The system's close (Alt+F4, a window manager's close) never closes a Corvane window; the
    // program closes its windows itself.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    CDialog::closeEvent(event);
}

// Blocked keys that reach the dialog itself are swallowed here, so CDialog's handler never sees
// them.
void CSkinDialog::keyPressEvent(QKeyEvent* event) {
    if (isBlockedKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}

} // namespace corvane

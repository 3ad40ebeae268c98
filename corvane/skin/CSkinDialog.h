// The base of every Corvane dialog and page: white background, and for windows with a title bar
// the bitmap frame, the caption with icon and title, its own minimise and close buttons and
// dragging by the title bar. What closing does is the application's (SkinPolicy). Escape, Enter and
// Alt+F4 never close a Corvane window.
#pragma once

#include "dialog/DialogLayer.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <array>

namespace corvane {

// Corvane's windows speak the dialog layer's vocabulary as their own.
using dlg::CDialog;
using dlg::controlId;
using dlg::dialogUnitsToPixels;
using dlg::findControl;
using dlg::kControlIdProperty;
using dlg::MessageEntry;
using dlg::MessageTable;
using dlg::Notify;
using dlg::onControl;
using dlg::onMessage;
using dlg::onTimer;
using dlg::setControlId;

class CSkinDialog;

// What the application decides for its skinned windows: the skin draws and reports, the
// application knows its windows. Without a policy the minimise button always works, the close
// button cancels the dialog and a skin button press does nothing more.
class SkinPolicy {
public:
    virtual ~SkinPolicy() = default;
    // Whether the minimise button works and is drawn now.
    virtual bool minimizeAvailable() const = 0;
    // The close button was pressed and released on `dialog`.
    virtual void closeRequested(CSkinDialog& dialog) = 0;
    // A skin button is being pressed (before its own handling).
    virtual void skinButtonPressed() = 0;
};

class CSkinDialog : public CDialog {
    Q_OBJECT

public:
    // Caption: a top-level window with the skinned frame and title bar. None: no frame and no
    // caption buttons (the pages); with a parent it is a child panel of that parent.
    enum class Frame { Caption, None };

    // Caption buttons and their pressed state.
    enum class CaptionButton : int { None = 0, Minimize = 1, Close = 4 };
    // The four button slots: minimise, maximise, restore, close.
    enum Slot : int { MinimizeSlot = 0, MaximizeSlot = 1, RestoreSlot = 2, CloseSlot = 3 };

    static constexpr int kMinimumWidth = 240;
    static constexpr int kMinimumHeight = 100;
    static constexpr int kTitleX = 50;
    static constexpr int kTitleY = 10;
    static constexpr int kButtonRightMargin = 10;
    static constexpr int kButtonHitTop = 4;

    CSkinDialog(int templateId, QWidget* parent = nullptr, Frame frame = Frame::Caption);
    ~CSkinDialog() override;

    Frame frame() const { return frame_; }
    bool hasCaption() const { return frame_ == Frame::Caption; }

    // Frame edges from the skin bitmaps (the standard metric for an edge whose bitmap is
    // missing); zero for frameless windows.
    QMargins frameMargins() const;

    // Whether the title bar moves the window (the notice box cannot be dragged).
    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool isDraggable() const { return draggable_; }

    bool isActive() const { return active_; }
    CaptionButton pressedButton() const { return pressed_; }
    // The bitmap index (CGlobal::Bitmap) currently in a slot.
    int slotBitmap(Slot slot) const { return slots_[slot]; }

    // Hit rectangles in window coordinates; empty for frameless windows.
    QRect closeButtonRect() const;
    QRect minimizeButtonRect() const;
    QRect captionRect() const;

    // Runs the close action, as the close button does: the policy's, or cancel.
    void closeAction();
    // A window outside the policy's close table (a tool window of its own, or a pop-up a page
    // opens for one answer, that the rest of the program does not wait on): its close button
    // only cancels it.
    void setClosedByItself(bool closedByItself) { closedByItself_ = closedByItself; }

    // Whether the minimise button works and is drawn (the policy decides).
    static bool minimizeAvailable();

    // The application's policy; nullptr for none. The caller keeps it alive while set.
    static void setPolicy(SkinPolicy* policy);
    static SkinPolicy* policy();

    // The application-wide key filter is installed by the first CSkinDialog; this says whether
    // a key event would be consumed by it.
    static bool isBlockedKey(int key, Qt::KeyboardModifiers modifiers);

    // Enter or Return in `field` clicks `button` (when it is enabled), instead of being dropped
    // as the key filter drops it everywhere else. It closes no window.
    static void pressOnEnter(QWidget* field, QAbstractButton* button);

    // Paints the client background (white, skin colour 1); subclasses painting themselves call it.
    void OnPaint(QPainter& painter);

protected:
    QRect clientRectInWindow() const override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Draws the frame, caption icon, caption buttons and title into the painter (window
    // coordinates); the client area is left alone.
    virtual void paintFrame(QPainter& painter);

private:
    void resetSlots();
    void nonClientMouseLeft();
    bool inClient(const QPoint& windowPos) const;

    Frame frame_;
    bool draggable_ = true;
    bool closedByItself_ = false;
    bool active_ = false;
    bool tracking_ = false;
    CaptionButton pressed_ = CaptionButton::None;
    std::array<int, 4> slots_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace corvane

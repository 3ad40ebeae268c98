// The base of every Corvane dialog and page: white background, and for windows with a title bar
// the bitmap frame, the caption with icon and title, its own minimise and close buttons, dragging
// by the title bar, and the close action. Escape, Enter and Alt+F4 never close a Corvane window.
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

// The windows the close action, the notice rules and the menu buttons look at. The hub registers
// each one when it creates it (CSkinDialog::registerWindow).
enum class SkinWindow : int {
    MainWindow,
    NoticeBox,
    ConnectPage,
    SystemPage,
    ProtocolPage,
    AuthenticationPage,
    NetworkPage,
    FirmwarePage,
    BssInformationPage,
    UploadCertificatePage,
    DownloadCertificatePage,
    InformationPage,
    AgingTestPage,
    ResultList,
    PrinterSearch,
    QuickConfiguration,
    Count
};

// What the close action needs from the notice box; the hub implements it.
class NoticeHost {
public:
    virtual ~NoticeHost() = default;
    // Question form: "OK" and "Cancel" shown, "확인" hidden; one-button form: the reverse.
    virtual void setNoticeQuestionForm(bool question) = 0;
    // Shows the text in the notice box with its top-left corner at `topLeft` (global), above
    // every other window.
    virtual void showNoticeAt(const QString& text, const QPoint& topLeft) = 0;
};

// Which row of the close action applies; decided from the visible pop-ups alone.
enum class CloseRow {
    NoticeOverPrinterSearch, // disable Connect page, enable Printer Search
    NoticeOverQuickConfig,   // disable Printer Search, enable quick configuration
    NoticeOverResultList,    // disable Connect page, enable Result list
    NoticeAlone,             // enable main window, every page, Upload Certificate, Firmware
    QuickConfig,             // enable Printer Search
    SearchOrResultList,      // enable main window, every page, Upload Certificate, Firmware
    AskToClose,              // question "Closes Corvane?"
};

struct CloseSituation {
    bool noticeVisible = false;
    bool printerSearchVisible = false;
    bool quickConfigVisible = false;
    bool resultListVisible = false;
};

// First matching row of the close action table.
CloseRow chooseCloseRow(const CloseSituation& situation);

inline constexpr char kClosesCorvaneQuestion[] = "Closes Corvane?";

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

    // Runs the close action: the first matching row of the table, as the close button does.
    void closeAction();

    // The minimise button works and is drawn only while no pop-up is visible.
    static bool minimizeAvailable();

    // The application-wide window registry and notice host (set by the hub). Windows that are
    // destroyed drop out of the registry by themselves.
    static void registerWindow(SkinWindow role, QWidget* window);
    static QWidget* registeredWindow(SkinWindow role);
    static bool isWindowVisible(SkinWindow role);
    static void setNoticeHost(NoticeHost* host);
    static NoticeHost* noticeHost();

    // The application-wide key filter is installed by the first CSkinDialog; this says whether
    // a key event would be consumed by it.
    static bool isBlockedKey(int key, Qt::KeyboardModifiers modifiers);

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
    bool active_ = false;
    bool tracking_ = false;
    CaptionButton pressed_ = CaptionButton::None;
    std::array<int, 4> slots_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

} // namespace corvane

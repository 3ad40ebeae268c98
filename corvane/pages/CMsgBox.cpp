/*
 * Builds the skinned notice box: a read-only text area above either a single "확인" button or an
 * OK/Cancel pair, with setQuestionForm choosing which are visible. showNotice places and raises
 * the box, fills and vertically centres the text, then disables the held windows and shows the
 * box. The buttons reach their handlers through the message table wired in the constructor. "확인"
 * and Cancel go through dismiss, which re-enables windows, before hiding and emitting dismissed.
 * OK only emits programEndRequested and leaves the box up with everything still disabled.
 */
#include "corvane/pages/CMsgBox.h"

#include "corvane/pages/Services.h"
#include "corvane/skin/ScreenPlacement.h"

#include <QPushButton>
#include <QTextEdit>
#include <QTextFrame>
#include <algorithm>

namespace corvane {

namespace {

// Client area in pixels; the text area and the button row are laid out from these two values.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 130;

} // namespace

CMsgBox::CMsgBox(Navigation* navigation, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::Caption), navigation_(navigation) {
    setWindowTitle(tr("Notice"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setDraggable(false);
    setClientSize(kClientWidth, kClientHeight);

    auto* edit = addControl<QTextEdit>(kTextId, {}, {12, 12, kClientWidth - 24, 70}, tr("Notice"));
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    // 130 - 36 = 94, so the 26-pixel buttons end at 120 and leave a 10-pixel margin below them.
    const int buttonY = kClientHeight - 36;
    // (320 - 80) / 2 = 120 puts the single button exactly in the middle.
    auto* confirm =
        addControl<QPushButton>(kConfirmId, tr("확인"), {(kClientWidth - 80) / 2, buttonY, 80, 26});
    confirm->setDefault(true);
    // OK spans 70..150 and Cancel spans 170..250: a 20-pixel gap centred on x = 160.
    auto* ok = addControl<QPushButton>(kOkId, tr("OK"), {kClientWidth / 2 - 90, buttonY, 80, 26});
    auto* cancel =
        addControl<QPushButton>(kCancelId, tr("Cancel"), {kClientWidth / 2 + 10, buttonY, 80, 26});
    // Enter never closes a window by itself, but on the box's focused button it presses that
    // button, as Space does: a keyboard user answers a notice without reaching for the mouse.
    for (QPushButton* button : {confirm, ok, cancel})
        pressOnEnter(button, button);
    // A new box starts in the notice form, so only "확인" is visible.
    setQuestionForm(false);
    wireMessageTable();
}

MessageTable CMsgBox::messageTable() const {
    static const MessageEntry table[] = {
        onControl(kConfirmId, Notify::Clicked, &CMsgBox::onConfirm),
        onControl(kOkId, Notify::Clicked, &CMsgBox::onOk),
        onControl(kCancelId, Notify::Clicked, &CMsgBox::onCancel),
    };
    return table;
}

QString CMsgBox::text() const {
    const auto* edit = control<QTextEdit>(kTextId);
    // If no text control is found, the result is an empty string.
    return edit ? edit->toPlainText() : QString();
}

// The flag is stored so isQuestionForm can report it; "확인" is visible exactly when OK and Cancel
// are hidden.
void CMsgBox::setQuestionForm(bool question) {
    question_ = question;
    showControl(kConfirmId, !question);
    showControl(kOkId, question);
    showControl(kCancelId, question);
}

void CMsgBox::showNotice(const QString& text, const QPoint& topLeft) {
    placeWindow(*this, topLeft);
    raise();
    activateWindow();
    if (auto* edit = control<QTextEdit>(kTextId)) {
        edit->setPlainText(text);
        // setPlainText rebuilds the blocks, so the centring is applied again. Selecting all text
        // then applies it to every existing block, and moving to Start drops the selection and
        // scrolls back to the top.
        edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        edit->selectAll();
        edit->setAlignment(Qt::AlignHCenter);
        edit->moveCursor(QTextCursor::Start);
        // Short messages sit in the middle of the box rather than at its top.
        QTextDocument* document = edit->document();
        // With the width fixed to the viewport, the document height reflects the text as wrapped
        // in the box.
        document->setTextWidth(edit->viewport()->width());
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        // The margin is reset before measuring, so the height of the previous notice's centring
        // margin is not counted.
        frame.setTopMargin(0);
        document->rootFrame()->setFrameFormat(frame);
        // For example, a 70-pixel viewport and 20 pixels of text leave 50 spare, giving a 25-pixel
        // top margin. Text taller than the viewport makes spare negative, which is clamped to 0 so
        // the scroll bar takes over.
        const int spare = edit->viewport()->height() - qRound(document->size().height());
        frame.setTopMargin(std::max(0, spare / 2));
        document->rootFrame()->setFrameFormat(frame);
    }
    // Leaving the Authentication page must stay possible once the notice is gone.
    if (navigation_ && isWindowVisible(WindowRole::AuthenticationPage))
        navigation_->setMenuEnabledExcept(PageCode::Authentication);
    enableHeldWindows(false);
    // raise and activate are repeated after show, because the earlier calls may have acted on a
    // box that was still hidden.
    show();
    raise();
    activateWindow();
}

// Only the first matching branch runs. When a search or result window is visible, only that one,
// or the two searches, are re-enabled, and any other held windows stay disabled.
void CMsgBox::dismiss() {
    if (isWindowVisible(WindowRole::PrinterSearch)) {
        enableWindow(WindowRole::PrinterSearch, true);
        enableWindow(WindowRole::QuickConfiguration, true);
    } else if (isWindowVisible(WindowRole::QuickConfiguration)) {
        enableWindow(WindowRole::QuickConfiguration, true);
    } else if (isWindowVisible(WindowRole::ResultList)) {
        enableWindow(WindowRole::ResultList, true);
    } else {
        enableHeldWindows(true);
    }
}

void CMsgBox::onConfirm() {
    dismiss();
    hide();
    emit dismissed();
}

// Cancel also returns the box to the notice form, so the next notice shows "확인" again.
void CMsgBox::onCancel() {
    dismiss();
    setQuestionForm(false);
    hide();
    emit dismissed();
}

// OK does not hide the box or re-enable anything; whatever receives the signal handles the rest.
void CMsgBox::onOk() {
    emit programEndRequested();
}

} // namespace corvane

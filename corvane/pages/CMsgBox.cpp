#include "corvane/pages/CMsgBox.h"

#include "corvane/pages/HubServices.h"

#include <QPushButton>
#include <QTextEdit>
#include <QTextFrame>
#include <algorithm>
#include <initializer_list>

namespace corvane {

namespace {

// Everything a notice disables, and the last row of its dismissal enables again.
constexpr std::initializer_list<SkinWindow> kBlockedWindows = {
    SkinWindow::MainWindow,
    SkinWindow::ConnectPage,
    SkinWindow::PrinterSearch,
    SkinWindow::QuickConfiguration,
    SkinWindow::SystemPage,
    SkinWindow::ProtocolPage,
    SkinWindow::BssInformationPage,
    SkinWindow::NetworkPage,
    SkinWindow::AuthenticationPage,
    SkinWindow::ResultList,
    SkinWindow::UploadCertificatePage,
    SkinWindow::FirmwarePage,
};

void enableWindow(SkinWindow role, bool enable) {
    if (QWidget* w = CSkinDialog::registeredWindow(role))
        w->setEnabled(enable);
}

constexpr int kClientWidth = 320;
constexpr int kClientHeight = 130;

} // namespace

CMsgBox::CMsgBox(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::Caption) {
    setWindowTitle(QStringLiteral("Notice"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setDraggable(false);
    setClientSize(kClientWidth, kClientHeight);

    auto* edit = addControl<QTextEdit>(kTextId, {}, {12, 12, kClientWidth - 24, 70},
                                       QStringLiteral("Notice"));
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

    const int buttonY = kClientHeight - 36;
    auto* confirm = addControl<QPushButton>(kConfirmId, QStringLiteral("확인"),
                                            {(kClientWidth - 80) / 2, buttonY, 80, 26});
    confirm->setDefault(true);
    addControl<QPushButton>(kOkId, QStringLiteral("OK"), {kClientWidth / 2 - 90, buttonY, 80, 26});
    addControl<QPushButton>(kCancelId, QStringLiteral("Cancel"),
                            {kClientWidth / 2 + 10, buttonY, 80, 26});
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
    return edit ? edit->toPlainText() : QString();
}

void CMsgBox::setQuestionForm(bool question) {
    question_ = question;
    showControl(kConfirmId, !question);
    showControl(kOkId, question);
    showControl(kCancelId, question);
}

void CMsgBox::showNotice(const QString& text, const QPoint& topLeft) {
    move(topLeft);
    raise();
    activateWindow();
    if (auto* edit = control<QTextEdit>(kTextId)) {
        edit->setPlainText(text);
        edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        edit->selectAll();
        edit->setAlignment(Qt::AlignHCenter);
        edit->moveCursor(QTextCursor::Start);
        // Short messages sit in the middle of the box rather than at its top.
        QTextDocument* document = edit->document();
        document->setTextWidth(edit->viewport()->width());
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        frame.setTopMargin(0);
        document->rootFrame()->setFrameFormat(frame);
        const int spare = edit->viewport()->height() - qRound(document->size().height());
        frame.setTopMargin(std::max(0, spare / 2));
        document->rootFrame()->setFrameFormat(frame);
    }
    // Leaving the Authentication page must stay possible once the notice is gone.
    if (CSkinDialog::isWindowVisible(SkinWindow::AuthenticationPage)) {
        if (QWidget* main = CSkinDialog::registeredWindow(SkinWindow::MainWindow)) {
            for (int id : MenuId::kSwitching)
                if (QWidget* button = findControl(main, id))
                    button->setEnabled(id != MenuId::Authentication);
        }
    }
    for (SkinWindow role : kBlockedWindows)
        enableWindow(role, false);
    show();
    raise();
    activateWindow();
}

void CMsgBox::dismiss() {
    if (CSkinDialog::isWindowVisible(SkinWindow::PrinterSearch)) {
        enableWindow(SkinWindow::PrinterSearch, true);
        enableWindow(SkinWindow::QuickConfiguration, true);
    } else if (CSkinDialog::isWindowVisible(SkinWindow::QuickConfiguration)) {
        enableWindow(SkinWindow::QuickConfiguration, true);
    } else if (CSkinDialog::isWindowVisible(SkinWindow::ResultList)) {
        enableWindow(SkinWindow::ResultList, true);
    } else {
        for (SkinWindow role : kBlockedWindows)
            enableWindow(role, true);
    }
}

void CMsgBox::onConfirm() {
    dismiss();
    hide();
}

void CMsgBox::onCancel() {
    dismiss();
    setQuestionForm(false);
    hide();
}

void CMsgBox::onOk() {
    emit programEndRequested();
}

} // namespace corvane

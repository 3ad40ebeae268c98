/*
 * Asks in a modal dialog for an address code of up to two characters and refuses one already in
 * the list it was given. askKeyCode builds the dialog, runs it and returns the code only when OK
 * has passed the duplicate check. Otherwise onOk keeps the dialog open with a warning.
 */
#include "halvery/dialogs/CAddressCodeDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace halvery {

CAddressCodeDlg::CAddressCodeDlg(std::vector<std::string> usedCodes, QWidget* parent)
    : dlg::CDialog(kTemplateId, parent), used_(std::move(usedCodes)) {
    setWindowTitle(tr("NV Image Manager"));
    setModal(true);
    // Converts a rectangle given in dialog units into pixels for the fixed layout below.
    auto du = [](int x, int y, int w, int h) {
        const QSize p = dlg::dialogUnitsToPixels(x, y);
        const QSize s = dlg::dialogUnitsToPixels(w, h);
        return QRect(p.width(), p.height(), s.width(), s.height());
    };
    const QSize size = dlg::dialogUnitsToPixels(170, 62);
    setClientSize(size.width(), size.height());
    const QString label = tr("Address Code : ");
    addControl<QLabel>(kLabelId, label, du(10, 14, 80, 12));
    // Starts at "00", selected so that the first key typed replaces it.
    auto* edit = addControl<QLineEdit>(kCodeId, QStringLiteral("00"), du(92, 12, 40, 14), label);
    edit->setMaxLength(2);
    // Two printable ASCII characters: each becomes one byte of the command.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x21-\\x7E]{0,2}")), edit));
    edit->selectAll();
    auto* ok = addControl<QPushButton>(kOkId, tr("OK"), du(25, 38, 56, 16));
    ok->setDefault(true);
    addControl<QPushButton>(kCancelId, tr("Cancel"), du(89, 38, 56, 16));
    wireMessageTable();
    edit->setFocus();
}

dlg::MessageTable CAddressCodeDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kOkId, dlg::Notify::Clicked, &CAddressCodeDlg::onOk),
        dlg::onControl(kCancelId, dlg::Notify::Clicked, &CAddressCodeDlg::onCancel),
    };
    return table;
}

void CAddressCodeDlg::onOk() {
    const QString text = controlText(kCodeId);
    // Exact, case-sensitive match against the used codes. A duplicate shows the warning and leaves
    // the dialog open for another try.
    if (std::find(used_.begin(), used_.end(), text.toStdString()) != used_.end()) {
        QMessageBox box(QMessageBox::Warning, QString(), tr("Exists address!"), QMessageBox::Ok,
                        this);
        box.exec();
        return;
    }
    code_ = text;
    accept();
}

void CAddressCodeDlg::onCancel() {
    reject();
}

std::optional<std::string> CAddressCodeDlg::askKeyCode(const std::vector<std::string>& usedCodes,
                                                       QWidget* parent) {
    CAddressCodeDlg dialog(usedCodes, parent);
    // Cancel, closing the window or any other result that is not Accepted gives nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.code().toStdString();
}

} // namespace halvery

/*
 * Runs a modal dialog for the MSR sentinel mode and the start and end codes of three tracks,
 * holding a working copy of SentinelCodes. The three radio buttons write the mode into that copy
 * as they are clicked and enable the six code edits only for mode 2. The check box switches
 * between ASCII and hexadecimal entry and clears the edits. Control numbers link each widget to
 * its handler through messageTable. Only accept reads the edits back, through checkSentinelCodes,
 * and codes() hands the result to the caller.
 */
#include "halvery/dialogs/AdvancedMsrDlg.h"

#include "halvery/dialogs/MessageBox.h"
#include "halvery/dialogs/StringTable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace halvery {
namespace ui {

// Texts name their context outright: lupdate does not resolve this class by itself.
namespace {

// Control numbers shared by addControl and messageTable; 1 and 2 are the OK and Cancel buttons.
enum : int {
    kNone = 1078,
    kStatic = 1079,
    kDynamic = 1080,
    kEntryMode = 1081,
    kOk = 1,
    kCancel = 2,
};
// Start and end code edits of tracks 1 to 3.
constexpr int kStartEdit[3] = {1072, 1074, 1076};
constexpr int kEndEdit[3] = {1073, 1075, 1077};

} // namespace

CAdvancedMsrDlg::CAdvancedMsrDlg(const SentinelCodes& codes, QWidget* parent)
    : dlg::CDialog(137, parent), codes_(codes) {
    // build creates the controls the message table names, so it runs before wireMessageTable.
    build(codes);
    wireMessageTable();
}

void CAdvancedMsrDlg::build(const SentinelCodes& codes) {
    setModal(true);
    setWindowTitle(
        QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "Advanced MSR Settings"));

    auto* modes = new QGroupBox(
        QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "Sentinel"), client());
    auto* m = new QHBoxLayout(modes);
    m->addWidget(addControl<QRadioButton>(
        kNone, QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "None"), {}));
    m->addWidget(addControl<QRadioButton>(
        kStatic, QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "Static Sentinal"),
        {}));
    m->addWidget(addControl<QRadioButton>(
        kDynamic, QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "Dynamic Sentinal"),
        {}));
    m->addStretch(1);

    auto* grid = new QGridLayout;
    for (int t = 0; t < 3; ++t) {
        const QString startLabel =
            QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "Track%1 Start Code")
                .arg(t + 1);
        const QString endLabel =
            QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "Track%1 End Code")
                .arg(t + 1);
        auto* startText = new QLabel(startLabel, client());
        auto* endText = new QLabel(endLabel, client());
        auto* start = addControl<QLineEdit>(kStartEdit[t], {}, {}, startLabel);
        auto* end = addControl<QLineEdit>(kEndEdit[t], {}, {}, endLabel);
        // The edits are filled from the codes as passed in, as Latin-1 text; the c_str conversion
        // stops at the first 0x00 byte.
        start->setText(QString::fromLatin1(codes.start[static_cast<std::size_t>(t)].c_str()));
        end->setText(QString::fromLatin1(codes.end[static_cast<std::size_t>(t)].c_str()));
        grid->addWidget(startText, t, 0);
        grid->addWidget(start, t, 1);
        grid->addWidget(endText, t, 2);
        grid->addWidget(end, t, 3);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* entry = addControl<QCheckBox>(
        kEntryMode,
        QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "ASCII (ex: \"START(1)\")"),
        {});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = addControl<QPushButton>(
        kOk, QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "OK"), {});
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(addControl<QPushButton>(
        kCancel, QCoreApplication::translate("halvery::ui::CAdvancedMsrDlg", "Cancel"), {}));

    auto* layout = new QVBoxLayout(client());
    layout->addWidget(modes);
    layout->addLayout(grid);
    layout->addWidget(entry);
    layout->addLayout(buttons);

    static constexpr int kModeRadio[] = {kNone, kStatic, kDynamic};
    // A mode outside 0..2 leaves no radio button checked. The edits are enabled only for dynamic
    // mode (2).
    if (codes_.sentinelMode >= 0 && codes_.sentinelMode <= 2)
        setChecked(kModeRadio[codes_.sentinelMode], true);
    enableCodes(codes_.sentinelMode == 2);

    const QSize hint = client()->sizeHint();
    const QSize du = dlg::dialogUnitsToPixels(250, 120);
    // The client area is at least 250 by 120 dialog units, or larger when the layout asks for
    // more.
    setClientSize(std::max(hint.width(), du.width()), std::max(hint.height(), du.height()));
}

dlg::MessageTable CAdvancedMsrDlg::messageTable() const {
    // Static, so the table outlives the call that returns it.
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kNone, dlg::Notify::Clicked, &CAdvancedMsrDlg::onNone),
        dlg::onControl(kStatic, dlg::Notify::Clicked, &CAdvancedMsrDlg::onStatic),
        dlg::onControl(kDynamic, dlg::Notify::Clicked, &CAdvancedMsrDlg::onDynamic),
        dlg::onControl(kEntryMode, dlg::Notify::Clicked, &CAdvancedMsrDlg::onEntryMode),
        dlg::onControl(kOk, dlg::Notify::Clicked, &CAdvancedMsrDlg::onOk),
        dlg::onControl(kCancel, dlg::Notify::Clicked, &CAdvancedMsrDlg::onCancel),
    };
    return table;
}

void CAdvancedMsrDlg::enableCodes(bool enable) {
    for (int t = 0; t < 3; ++t) {
        enableControl(kStartEdit[t], enable);
        enableControl(kEndEdit[t], enable);
    }
}

void CAdvancedMsrDlg::onNone() {
    // Each mode button writes codes_ at once, so accept sees the last one clicked.
    codes_.sentinelMode = 0;
    enableCodes(false);
}

void CAdvancedMsrDlg::onStatic() {
    codes_.sentinelMode = 1;
    enableCodes(false);
}

void CAdvancedMsrDlg::onDynamic() {
    codes_.sentinelMode = 2;
    enableCodes(true);
}

void CAdvancedMsrDlg::onEntryMode() {
    // Checked means hexadecimal, and the box label is swapped to the matching text from the string
    // table.
    mode_ = isChecked(kEntryMode) ? EntryMode::Hex : EntryMode::Ascii;
    setControlText(kEntryMode,
                   loadString(mode_ == EntryMode::Hex ? Str::EntryHex : Str::EntryAscii));
    // All six edits are cleared, so text typed in one form is never read as the other; this
    // includes the codes the dialog opened with, which must be retyped.
    for (int t = 0; t < 3; ++t) {
        setControlText(kStartEdit[t], {});
        setControlText(kEndEdit[t], {});
    }
}

void CAdvancedMsrDlg::accept() {
    // Only dynamic sentinels are typed here; the other modes keep the codes as they came, so a
    // printer with empty codes can still be switched to "None".
    if (codes_.sentinelMode != 2) {
        dlg::CDialog::accept();
        return;
    }
    // In mode 2, all six edits are read and checked together against the entry mode.
    std::array<QString, 3> start, end;
    for (std::size_t t = 0; t < 3; ++t) {
        start[t] = controlText(kStartEdit[t]);
        end[t] = controlText(kEndEdit[t]);
    }
    SentinelCodes checked = codes_;
    // Checks on a copy. When a message comes back, the warning is shown, the dialog stays open and
    // codes_ is unchanged.
    if (const auto message = checkSentinelCodes(mode_, start, end, checked)) {
        messageBox(this, loadString(Str::InvalidValue) + QStringLiteral("\r\n") + *message,
                   loadString(Str::SwitchManager), QMessageBox::Warning);
        return;
    }
    codes_ = checked;
    dlg::CDialog::accept();
}

void CAdvancedMsrDlg::onOk() {
    accept();
}

void CAdvancedMsrDlg::onCancel() {
    reject();
}

} // namespace ui
} // namespace halvery

// The Advanced MSR Settings dialog (dialog 137): the sentinel mode and the start and end codes
// of the three tracks, typed as ASCII or as hexadecimal bytes.
#pragma once

#include "dialog/DialogLayer.h"
#include "halvery/dialogs/SwitchDialogModel.h"

namespace halvery {
namespace ui {

class CAdvancedMsrDlg : public dlg::CDialog {
    Q_OBJECT

public:
    CAdvancedMsrDlg(const SentinelCodes& codes, QWidget* parent = nullptr);

    // After acceptance: the mode and the codes (converted bytes in hexadecimal mode).
    const SentinelCodes& codes() const { return codes_; }
    EntryMode entryMode() const { return mode_; }

    void accept() override;

protected:
    dlg::MessageTable messageTable() const override;

private:
    void build(const SentinelCodes& codes);
    void onOk();
    void onCancel();
    void onNone();
    void onStatic();
    void onDynamic();
    void onEntryMode();
    void enableCodes(bool enable);

    SentinelCodes codes_;
    EntryMode mode_ = EntryMode::Ascii;
};

} // namespace ui
} // namespace halvery

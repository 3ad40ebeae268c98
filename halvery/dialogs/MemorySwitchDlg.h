// The memory switch dialog (dialog 129): every memory switch setting and configuration item of
// the printer in one dialog, built from a MemorySwitchSet and handing the edited values back.
#pragma once

#include "dialog/DialogLayer.h"
#include "halvery/commands/MemorySwitchSet.h"
#include "halvery/dialogs/SwitchDialogModel.h"

namespace halvery {
namespace ui {

class CMemorySwitchDlg : public dlg::CDialog {
    Q_OBJECT

public:
    CMemorySwitchDlg(const SwitchValues& values, const PrinterFacts& facts,
                     QWidget* parent = nullptr);

    // After acceptance: the edited values, and whether "Default" closed the dialog.
    const SwitchValues& values() const { return values_; }
    bool defaultRequested() const { return defaultRequested_; }
    bool bluetoothLocked() const { return bluetoothLocked_; }

    // Copies the accepted values into the set with the rules for what goes back.
    void applyTo(MemorySwitchSet& set) const;

    void accept() override; // "Save"

protected:
    dlg::MessageTable messageTable() const override;

private:
    void onOk();
    void onCancel();
    void build();
    void showValues();
    // Takes the radio, check box and edit values; false (with the range message shown) when an
    // edit is out of range.
    bool takeControls();
    void takeCombos();

    void onRadio();
    void onEditChanged();
    void onBluetoothSetting();
    void onBarcode1066() { toggleBarcode(1066); }
    void onBarcode1067() { toggleBarcode(1067); }
    void onBarcode1068() { toggleBarcode(1068); }
    void onBarcode1069() { toggleBarcode(1069); }
    void toggleBarcode(int id);
    void onAdvance();
    void onDefault();
    // The values as a switch profile file, and back (nothing is sent until Save).
    void onExport();
    void onImport();

    int barcodesOn() const;
    void enableBluetooth(bool enable);

    SwitchValues values_;
    PrinterFacts facts_;
    MsrTriggerList trigger_;
    int barcodeCount_ = 0;
    bool bluetoothLocked_ = true;
    bool defaultRequested_ = false;
};

} // namespace ui
} // namespace halvery

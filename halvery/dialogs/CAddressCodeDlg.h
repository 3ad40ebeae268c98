// The Address Code dialog: asks for the two-character key code of one picture, refusing a
// code already in use.
#pragma once

#include "dialog/DialogLayer.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace halvery {

class CAddressCodeDlg : public dlg::CDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 134;
    static constexpr int kCodeId = 1039;
    static constexpr int kLabelId = -1; // the static label has no id of its own
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    CAddressCodeDlg(std::vector<std::string> usedCodes, QWidget* parent = nullptr);

    QString code() const { return code_; }

    // Shows the dialog; the code entered, or nothing when the user cancelled.
    static std::optional<std::string> askKeyCode(const std::vector<std::string>& usedCodes,
                                                 QWidget* parent);

protected:
    dlg::MessageTable messageTable() const override;

private:
    void onOk();
    void onCancel();

    std::vector<std::string> used_;
    QString code_;
};

} // namespace halvery

// The Result list: after a successful Update, the 27 settings that were sent, one per row, with
// every secret masked.
#pragma once

#include "corvane/protocol/ModuleConfig.h"
#include "corvane/skin/CSkinDialog.h"

namespace corvane {

class CResult : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 142;
    static constexpr int kListId = 1107;
    static constexpr int kOkId = 1023;
    static constexpr int kValueColumn = 2;

    explicit CResult(QWidget* parent = nullptr);

    void setValues(const SummaryValues& values);
    QString value(int row) const;

protected:
    MessageTable messageTable() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onOk();
    void clearValues();
};

} // namespace corvane

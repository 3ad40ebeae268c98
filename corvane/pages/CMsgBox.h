// The notice box: every message of Corvane reaches the user here. It is not modal; while it is
// up it disables the main window and the pages, and dismissing it enables them again by the
// first matching rule.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

namespace corvane {

class CMsgBox : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 141;
    static constexpr int kTextId = 1106;
    static constexpr int kConfirmId = 1; // "확인"
    static constexpr int kOkId = 2;      // "OK", question form
    static constexpr int kCancelId = 3;  // "Cancel", question form
    // Where the box appears relative to the main window's top-left corner.
    static constexpr QPoint kOffset{220, 180};

    // `navigation`: the main window whose menu a notice keeps usable; none for a box on its own.
    explicit CMsgBox(Navigation* navigation = nullptr, QWidget* parent = nullptr);

    // Shows `text` with the box's top-left corner at `topLeft` (global coordinates) and disables
    // the main window, the pages and the pop-ups. A box already up just takes the new text.
    void showNotice(const QString& text, const QPoint& topLeft);

    void setQuestionForm(bool question);
    bool isQuestionForm() const { return question_; }
    QString text() const;

signals:
    // "OK" of the question form: the program is to end now.
    void programEndRequested();
    // The box was dismissed ("확인" or "Cancel") and the windows it held are enabled again.
    void dismissed();

protected:
    MessageTable messageTable() const override;

private:
    void onConfirm();
    void onOk();
    void onCancel();
    void dismiss();

    Navigation* navigation_;
    bool question_ = false;
};

} // namespace corvane

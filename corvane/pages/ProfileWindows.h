// The Information page's two pop-ups for profiles: the question whether an export includes the
// secrets, and the fields a profile holds otherwise than the pages. Plain modal child dialogs in
// the skin's frame rather than windows of the page table: each serves one press of a page's
// button and is gone with its answer, where the page table lists the windows the hub keeps for
// the program's whole life.
#pragma once

#include "corvane/pages/Profiles.h"
#include "corvane/skin/CSkinDialog.h"

#include <vector>

namespace corvane {

enum class ExportSecrets { Include, LeaveOut, Cancel };

class CProfileSecrets : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 170;
    enum Id : int { IdQuestion = 1250, IdInclude = 1251, IdLeaveOut = 1252, IdCancel = 1253 };

    explicit CProfileSecrets(QWidget* parent = nullptr);

    ExportSecrets answer() const { return answer_; }
    // Shows the question over `parent` and waits for the answer; the close box cancels.
    static ExportSecrets ask(QWidget* parent);

protected:
    MessageTable messageTable() const override;

private:
    void answerWith(ExportSecrets answer);
    void onInclude() { answerWith(ExportSecrets::Include); }
    void onLeaveOut() { answerWith(ExportSecrets::LeaveOut); }
    void onCancel() { answerWith(ExportSecrets::Cancel); }

    ExportSecrets answer_ = ExportSecrets::Cancel;
};

class CProfileCompare : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 171;
    enum Id : int { IdList = 1254, IdOk = 1255, IdSame = 1256 };
    enum Column : int { FieldColumn, FileColumn, PageColumn };

    // `file`: the profile, whose name titles the list's box.
    CProfileCompare(const QString& file, const std::vector<ProfileDifference>& differences,
                    QWidget* parent = nullptr);

protected:
    MessageTable messageTable() const override;

private:
    void onOk() { accept(); }
};

} // namespace corvane

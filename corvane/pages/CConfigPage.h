// What the four pages of the configuration walk (System, Protocol, Network, Authentication) have
// in common: fields that feed the record, filled from a record read and written back into the
// one an Update sends, and controls that show the fields whenever the page is shown.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/protocol/ModuleConfig.h"
#include "corvane/protocol/SettingsRules.h"
#include "corvane/skin/CSkinDialog.h"

#include <string_view>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace corvane {

class CConfigPage : public CSkinDialog {
    Q_OBJECT

public:
    CConfigPage(int templateId, const HubServices& services, QWidget* parent);

    // A configuration read: every field from the record, then every control from the fields.
    virtual void loadRecord(const ModuleConfig& record) = 0;
    // The page's fields into the record an Update or Save builds.
    virtual void applyTo(ModuleConfig& record) const = 0;
    // The fields the settings check reads.
    virtual void saveFields(SettingsFields& into) const = 0;
    // Writes every field into its control.
    virtual void loadControls() = 0;

protected:
    void showEvent(QShowEvent* event) override;

    // Leaves this page for the page of `code`: every menu button but that page's enabled, this
    // page hidden, the target focused if it is already shown, otherwise shown and placed.
    void goToPage(int code);
    // Shows a notice that returns the focus to the control `fieldId` when dismissed.
    void notice(const QString& text, int fieldId = 0);

    // Controls of the pages: labels, text edits that take printable ASCII (what the record
    // holds) up to `maxLength` characters, and digit-only edits.
    QLabel* addLabel(int id, const QString& text, const QRect& rect);
    QLineEdit* addTextEdit(int id, const QRect& rect, int maxLength, const QString& name);
    QLineEdit* addNumberEdit(int id, const QRect& rect, const QString& name);
    // Lets only the keys `allow` accepts reach the edit while it has the focus.
    void filterKeys(int id, bool (*allow)(const QKeyEvent&));
    // Sets an edit's text unless it already shows it, so typing keeps its cursor.
    void showText(int id, const QString& text);
    // The edit's text read as a number (empty: 0); longer than any field can take reads as
    // above every limit.
    long long numberIn(int id) const;

    // Set while loadControls() writes the controls, so change handlers that would copy a
    // half-written control back can tell.
    bool loading_ = false;

    NoticeService& notices_;
    ModuleSession& session_;
    Navigation& navigation_;
};

// Texts kept as std::string in the fields; controls speak QString.
QString fromField(const std::string& text);
std::string toField(const QString& text);

} // namespace corvane

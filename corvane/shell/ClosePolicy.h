// Corvane's rules for its skinned windows: what the close button does (the close action's table),
// when minimising is possible, and which page a menu button press keeps in front.
#pragma once

#include "corvane/skin/CSkinDialog.h"

#include <QPoint>
#include <QString>

namespace corvane {

// What the close action needs from the notice box; the hub implements it.
class NoticeHost {
public:
    virtual ~NoticeHost() = default;
    // Question form: "OK" and "Cancel" shown, "확인" hidden; one-button form: the reverse.
    virtual void setNoticeQuestionForm(bool question) = 0;
    // Shows the text in the notice box with its top-left corner at `topLeft` (global), above
    // every other window.
    virtual void showNoticeAt(const QString& text, const QPoint& topLeft) = 0;
};

// Which row of the close action applies; decided from the visible pop-ups alone.
enum class CloseRow {
    NoticeOverPrinterSearch, // disable Connect page, enable Printer Search
    NoticeOverQuickConfig,   // disable Printer Search, enable quick configuration
    NoticeOverResultList,    // disable Connect page, enable Result list
    NoticeAlone,             // enable main window, every page, Upload Certificate, Firmware
    QuickConfig,             // enable Printer Search
    SearchOrResultList,      // enable main window, every page, Upload Certificate, Firmware
    AskToClose,              // question "Closes Corvane?"
};

struct CloseSituation {
    bool noticeVisible = false;
    bool printerSearchVisible = false;
    bool quickConfigVisible = false;
    bool resultListVisible = false;
    // The close button is the main window's.
    bool mainWindow = false;
};

// First matching row of the close action table. The main window is the program: the rows that
// would only hide it (and leave a process whose last pop-up, once closed, leaves no window at
// all) ask "Closes Corvane?" for it instead.
[[nodiscard]] CloseRow chooseCloseRow(const CloseSituation& situation);

class CorvaneSkinPolicy : public SkinPolicy {
public:
    explicit CorvaneSkinPolicy(NoticeHost* notice) : notice_(notice) {}

    // The minimise button works only while no pop-up is visible.
    bool minimizeAvailable() const override;
    // The first matching row of the close action table.
    void closeRequested(CSkinDialog& dialog) override;
    // Keeps the page currently shown in front of the main window.
    void skinButtonPressed() override;

private:
    NoticeHost* notice_;
};

} // namespace corvane

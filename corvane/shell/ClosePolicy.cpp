/*
 * Applies Corvane's rules for the close button, the minimise button and skin button presses.
 * chooseCloseRow picks a row from the visibility flags alone. closeRequested gathers those flags,
 * applies the row's enable changes and rejects the dialog, or asks through the notice host
 * instead. Window lookups and enabling go by role through the shared window registry.
 */
#include "corvane/shell/ClosePolicy.h"

#include "corvane/pages/CRollOut.h"
#include "corvane/pages/Services.h"
#include "corvane/shell/PageTable.h"
#include "corvane/texts/Texts.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// Enables the main window and every page whose placement is Docked.
void enableMainAndPages() {
    enableWindow(WindowRole::MainWindow, true);
    for (const PageEntry& page : pageTable())
        if (page.placement == Placement::Docked)
            enableWindow(page.role, true);
}

} // namespace

CloseRow chooseCloseRow(const CloseSituation& s) {
    // Rows are checked in priority order. Example: with the notice, the quick configuration and
    // the Printer Search all visible, the Printer Search row wins.
    if (s.mainWindow)
        return CloseRow::AskToClose;
    if (s.noticeVisible) {
        if (s.printerSearchVisible)
            return CloseRow::NoticeOverPrinterSearch;
        if (s.quickConfigVisible)
            return CloseRow::NoticeOverQuickConfig;
        if (s.resultListVisible)
            return CloseRow::NoticeOverResultList;
        return CloseRow::NoticeAlone;
    }
    if (s.quickConfigVisible)
        return CloseRow::QuickConfig;
    if (s.printerSearchVisible || s.resultListVisible)
        return CloseRow::SearchOrResultList;
    return CloseRow::AskToClose;
}

bool CorvaneSkinPolicy::minimizeAvailable() const {
    // True only when all five pop-up roles are hidden.
    return !isWindowVisible(WindowRole::NoticeBox) && !isWindowVisible(WindowRole::PrinterSearch) &&
           !isWindowVisible(WindowRole::ResultList) &&
           !isWindowVisible(WindowRole::QuickConfiguration) &&
           !isWindowVisible(WindowRole::RollOut);
}

void CorvaneSkinPolicy::closeRequested(CSkinDialog& dialog) {
    // The roll-out closes by its own rule: it asks while it runs, and holds no other window.
    if (auto* rollOut = qobject_cast<CRollOut*>(&dialog)) {
        rollOut->requestClose();
        return;
    }
    const CloseSituation situation{
        isWindowVisible(WindowRole::NoticeBox), isWindowVisible(WindowRole::PrinterSearch),
        isWindowVisible(WindowRole::QuickConfiguration), isWindowVisible(WindowRole::ResultList),
        existingWindow(WindowRole::MainWindow) == &dialog};
    switch (chooseCloseRow(situation)) {
    case CloseRow::NoticeOverPrinterSearch:
        enableWindow(WindowRole::ConnectPage, false);
        enableWindow(WindowRole::PrinterSearch, true);
        break;
    case CloseRow::NoticeOverQuickConfig:
        enableWindow(WindowRole::PrinterSearch, false);
        enableWindow(WindowRole::QuickConfiguration, true);
        break;
    case CloseRow::NoticeOverResultList:
        enableWindow(WindowRole::ConnectPage, false);
        enableWindow(WindowRole::ResultList, true);
        break;
    case CloseRow::NoticeAlone:
    case CloseRow::SearchOrResultList:
        enableMainAndPages();
        break;
    case CloseRow::QuickConfig:
        enableWindow(WindowRole::PrinterSearch, true);
        break;
    case CloseRow::AskToClose:
        // The question is placed at the dialog's corner plus (220, 160). It returns without
        // rejecting, so the window stays open until answered.
        if (notice_) {
            notice_->setNoticeQuestionForm(true);
            notice_->showNoticeAt(text(Text::ClosesCorvane),
                                  dialog.frameGeometry().topLeft() + QPoint(220, 160));
            return;
        }
        // Nobody to ask (a window used on its own): it simply closes.
        dialog.reject();
        return;
    }
    // Every other row resets the notice to its one-button form before the dialog closes.
    if (notice_)
        notice_->setNoticeQuestionForm(false);
    dialog.reject();
}

void CorvaneSkinPolicy::skinButtonPressed() {
    // Only one page is in the page area at a time: bring it forward.
    for (const PageEntry& page : pageTable()) {
        if (page.placement != Placement::Docked)
            continue;
        if (QWidget* w = existingWindow(page.role); w && w->isVisible()) {
            w->raise();
            return;
        }
    }
}

} // namespace corvane

/*
 * Builds a list of kSummaryRowCount rows, each numbered from 1 and named, whose third column
 * setValues fills and clearValues empties. The window's width follows the widest name, so the
 * value column keeps its room. OK and the close box both re-enable the windows a notice held,
 * except the list itself. OK also clears the values and hides the window; closing keeps them and
 * goes on to the base close handling.
 */
#include "corvane/pages/CResult.h"

#include "corvane/pages/ReportList.h"
#include "corvane/pages/Services.h"
#include "corvane/texts/Texts.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

namespace corvane {

namespace {

// These give the minimum client width and the fixed client height. The group box is inset 10
// pixels from each side and the list 20.
constexpr int kClientWidth = 400;
constexpr int kClientHeight = 530;

// What the Result list's OK and close enable again: what a notice held, but the list itself.
void releaseWindows() {
    enableHeldWindows(true, {WindowRole::ResultList});
}

} // namespace

CResult::CResult(QWidget* parent) : CSkinDialog(kTemplateId, parent, Frame::Caption) {
    setWindowTitle(tr("Dialog"));
    setWindowFlag(Qt::Tool, true);
    auto* group = addControl<QGroupBox>(-1, tr("Result"), {});
    auto* list = addControl<QTreeWidget>(kListId, {}, {}, tr("Result"));
    list->setColumnCount(3);
    list->setHeaderLabels({tr("No"), tr("Name"), tr("Value")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setDefaultAlignment(Qt::AlignCenter);
    list->setColumnWidth(0, 30);
    list->setColumnWidth(1, 120);
    list->setColumnWidth(2, 200);
    // The rows are created once here; later calls change only the value column.
    for (std::size_t i = 0; i < kSummaryRowCount; ++i) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::number(i + 1));
        item->setText(1, summaryRowText(i));
        for (int column = 0; column < 3; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
    }
    // The names show whole, and the window grows with them so that the values keep their room.
    fitColumnsToContents(list);
    int columns = 0;
    for (int column = 0; column < list->columnCount(); ++column)
        columns += list->columnWidth(column);
    // The list width is the sum of the fitted columns, both frame edges and a vertical scroll bar,
    // and never less than 360. For example, columns of 30 + 150 + 200 with a 1-pixel frame and a
    // 16-pixel scroll bar give 398, so the client is 438 wide.
    const int listWidth =
        std::max(kClientWidth - 40,
                 columns + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
    const int clientWidth = listWidth + 40;

    setClientSize(clientWidth, kClientHeight);
    // The heights come from the fixed 530: the group box is 474 high from y 6 and the list 440
    // from y 28, which leaves the OK button at y 490.
    group->setGeometry(10, 6, clientWidth - 20, kClientHeight - 56);
    list->setGeometry(20, 28, listWidth, kClientHeight - 90);
    auto* ok = addControl<QPushButton>(kOkId, tr("OK"),
                                       {(clientWidth - 90) / 2, kClientHeight - 40, 90, 30});
    // Enter on the focused OK presses it, as Space does; Enter elsewhere closes nothing.
    pressOnEnter(ok, ok);
    wireMessageTable();
}

MessageTable CResult::messageTable() const {
    static const MessageEntry table[] = {
        onControl(kOkId, Notify::Clicked, &CResult::onOk),
    };
    return table;
}

// Writes the values row by row into the value column and stops at the shorter of the list and
// values. Extra values are dropped, and rows past the last value keep their text. Each string is
// read as UTF-8.
void CResult::setValues(const SummaryValues& values) {
    auto* list = control<QTreeWidget>(kListId);
    if (!list)
        return;
    for (int row = 0; row < list->topLevelItemCount() && row < int(values.size()); ++row) {
        const std::string& v = values[static_cast<std::size_t>(row)];
        list->topLevelItem(row)->setText(kValueColumn,
                                         QString::fromUtf8(v.data(), qsizetype(v.size())));
    }
}

// Returns an empty string for a row outside the list or when the list is missing.
QString CResult::value(int row) const {
    const auto* list = control<QTreeWidget>(kListId);
    const QTreeWidgetItem* item = list ? list->topLevelItem(row) : nullptr;
    return item ? item->text(kValueColumn) : QString();
}

void CResult::clearValues() {
    if (auto* list = control<QTreeWidget>(kListId))
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            list->topLevelItem(row)->setText(kValueColumn, {});
}

// Releases the held windows, then empties the values so the next showing starts blank, then hides
// the list.
void CResult::onOk() {
    releaseWindows();
    clearValues();
    hide();
}

// The close box releases the same windows as OK but leaves the values in place.
void CResult::closeEvent(QCloseEvent* event) {
    releaseWindows();
    CSkinDialog::closeEvent(event);
}

} // namespace corvane

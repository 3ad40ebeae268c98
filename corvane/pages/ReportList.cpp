/*
 * Sets up report-style QTreeWidget lists, fills them and reads them back. setUpReportList fixes
 * the columns and their starting widths; once rows are added, fitColumnsToContents widens columns
 * to their texts, and columnRoom gives a width it can be asked to fit. Every function treats a
 * null list as nothing to do.
 */
#include "corvane/pages/ReportList.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace corvane {

void setUpReportList(QTreeWidget* list, std::span<const ReportColumn> columns) {
    if (!list)
        return;
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(static_cast<int>(columns.size()));
    QStringList headers;
    for (const ReportColumn& c : columns)
        headers << c.header;
    list->setHeaderLabels(headers);
    // Without stretching, the last section keeps the width set here instead of filling the rest of
    // the view.
    list->header()->setStretchLastSection(false);
    list->header()->setDefaultAlignment(Qt::AlignCenter);
    list->header()->setSectionsMovable(false);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        list->setColumnWidth(i, columns[static_cast<std::size_t>(i)].width);
}

void fitColumnsToContents(QTreeWidget* list, int within) {
    if (!list)
        return;
    // A little room either side, so that a centred text does not touch the column's edges.
    const int spare = 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list);
    // The view's own measure of its cells (public on the base class only).
    const QAbstractItemView* view = list;
    const int count = list->columnCount();
    std::vector<int> wanted(static_cast<std::size_t>(count));
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const auto c = static_cast<std::size_t>(i);
        // A column wants the larger of its widest cell plus the margins and its header's own hint;
        // this pass only ever widens.
        wanted[c] =
            std::max(view->sizeHintForColumn(i) + spare, list->header()->sectionSizeHint(i));
        if (wanted[c] > list->columnWidth(i))
            list->setColumnWidth(i, wanted[c]);
        total += list->columnWidth(i);
    }
    // Widened columns would push the last ones out of sight: the room others do not need pays.
    while (within > 0 && total > within) {
        // The column with the most width beyond what it wants gives; on a tie the lower index
        // wins, as only a strictly larger room replaces it.
        int giver = -1;
        int most = 0;
        for (int i = 0; i < count; ++i) {
            const int room = list->columnWidth(i) - wanted[static_cast<std::size_t>(i)];
            if (room > most) {
                most = room;
                giver = i;
            }
        }
        if (giver < 0)
            break;
        // Each step gives at most half the giver's spare room (at least one pixel) and never more
        // than the overflow. With `within` 300, a total of 340 and a giver 30 pixels over, 15 go
        // and the total drops to 325, so the cut spreads over columns.
        const int given = std::min({most, total - within, std::max(1, most / 2)});
        list->setColumnWidth(giver, list->columnWidth(giver) - given);
        total -= given;
    }
}

int columnRoom(const QTreeWidget* list) {
    if (!list)
        return 0;
    // The scroll bar's width comes off whether or not it shows, so the columns still fit once rows
    // fill the view.
    return list->width() - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width();
}

void addReportRow(QTreeWidget* list, const QStringList& cells) {
    if (!list)
        return;
    auto* item = new QTreeWidgetItem(list, cells);
    for (int i = 0; i < list->columnCount(); ++i)
        item->setTextAlignment(i, Qt::AlignCenter);
}

int firstSelectedRow(const QTreeWidget* list) {
    if (!list)
        return -1;
    int first = -1;
    // selectedItems need not come in row order, so the lowest top-level index is kept; an item
    // with no top-level index gives -1 and is skipped.
    for (const QTreeWidgetItem* item : list->selectedItems()) {
        const int row = list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

QString reportCell(const QTreeWidget* list, int row, int column) {
    if (!list || row < 0 || row >= list->topLevelItemCount() || column < 0 ||
        column >= list->columnCount())
        return {};
    return list->topLevelItem(row)->text(column);
}

} // namespace corvane

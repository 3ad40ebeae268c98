// The report-style list views of the BSS information page and the Printer Search: columns of a
// set width, every cell centred, whole rows selected, text only.
#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <span>

namespace corvane {

struct ReportColumn {
    QString header; // translated
    int width;
};

// Sets up `list` with these columns.
void setUpReportList(QTreeWidget* list, std::span<const ReportColumn> columns);

// Widens each column so that its header text and every cell show whole. With `within` > 0 the
// columns wider than their texts then give up their spare room, widest spare first, until the
// columns fit `within` pixels again (or have nothing more to give); otherwise none narrows.
void fitColumnsToContents(QTreeWidget* list, int within = 0);

// The width a list's columns can take without a horizontal scroll bar, a vertical one included.
int columnRoom(const QTreeWidget* list);

// Appends one row; missing cells stay empty.
void addReportRow(QTreeWidget* list, const QStringList& cells);

// The first selected row, or -1 when none is.
int firstSelectedRow(const QTreeWidget* list);

// The text of a cell; empty for a row or column that does not exist.
QString reportCell(const QTreeWidget* list, int row, int column);

} // namespace corvane

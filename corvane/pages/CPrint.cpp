/*
 * Runs the Printer Search dialog. onSearch starts a typed exchange on the session. Its worker
 * calls runPrinterSearch with a progress callback and an abort object tied to cancel. The progress
 * and result callbacks reach the dialog only while a QPointer to it is still set. Results become
 * list rows with tick boxes, and ticks drive the Roll-out button through updateRollOut. Select
 * passes the selected row's IP to navigation as a 32-bit address, and Configuration passes all of
 * the row's cells to the quick configuration. Search completion and Configuration first disable
 * the main window, the Connect page and this dialog.
 */
#include "corvane/pages/CPrint.h"

#include "corvane/pages/ReportList.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/texts/Texts.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace corvane {

namespace {

constexpr int kStatic = -1;

// Each byte becomes one character, and the explicit size keeps any embedded NUL bytes.
QString fromRow(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PrinterSearchOutcome runPrinterSearch(const DiscoverySettings& settings,
                                      const ProgressCallback& progress, DiscoveryAbort* abort) {
    PrinterSearchOutcome out;
    // 500 slots of replies: kept off the worker's stack.
    auto table = std::make_unique<DiscoveryTable>();
    out.result = searchPrinters(*table, settings, progress, abort);
    out.rows = printerRows(*table, kMaxPrinterRows);
    return out;
}

std::uint32_t addressFromDotted(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    std::uint32_t address = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t octet =
            i < parts.size() ? static_cast<std::uint32_t>(parts[i].trimmed().toUInt() & 0xFF) : 0;
        // Each step shifts the earlier parts up a byte, so the first part ends up in the top byte.
        address = (address << 8) | octet;
    }
    return address;
}

// With no parent the dialog is its own top-level window.
CPrint::CPrint(const HubServices& services)
    : CSkinDialog(kTemplateId, nullptr, Frame::Caption), notices_(services.notices),
      session_(services.session), navigation_(services.navigation) {
    setWindowTitle(text(Text::SearchCaption));
    setAccessibleName(text(Text::SearchCaption));
    setClientSize(820, 400);
    createControls();
    wireMessageTable();
}

void CPrint::createControls() {
    addControl<QGroupBox>(kStatic, tr("Printer Information"), {10, 8, 800, 300});
    auto* list = addControl<QTreeWidget>(IdList, {}, {16, 32, 788, 264}, tr("Printer Information"));
    // The columns follow the order of the Column enum, ColNo through ColHttps, which reportCell
    // and the quick configuration rely on.
    const ReportColumn columns[] = {
        {tr("NO"), 30},           {tr("MAC Address"), 90},
        {tr("IP Adddress"), 100}, {tr("SubNetMask"), 100},
        {tr("Gateway"), 100},     {tr("Port"), 45},
        {tr("Baudrate"), 80},     {tr("Version"), 60},
        {tr("DHCP"), 47},         {tr("InactivityTime"), 80},
        {tr("Https"), 47},
    };
    setUpReportList(list, columns);

    auto* progress =
        addControl<CGradientProgressCtrl>(IdProgress, {}, {10, 318, 800, 22}, tr("Progress"));
    progress->applyTransferLook();
    // The range matches the elapsed milliseconds the search reports.
    progress->SetRange(0, kProgressRange);
    progress->SetPos(0);

    addControl<QPushButton>(IdSearch, tr("Search"), {10, 354, 120, 32});
    addControl<QPushButton>(IdSelect, tr("Select"), {140, 354, 120, 32});
    addControl<QPushButton>(IdReset, tr("Reset"), {270, 354, 120, 32});
    addControl<QPushButton>(IdConfiguration, tr("Configuration"), {690, 354, 120, 32});
    addControl<QPushButton>(IdRollOut, text(Text::RollOutButton), {560, 354, 120, 32});
    // Disabled until some printer is ticked.
    enableControl(IdRollOut, false);
    // A tick in the first column chooses a printer for the roll-out.
    connect(list, &QTreeWidget::itemChanged, this, [this] { updateRollOut(); });
}

MessageTable CPrint::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdSearch, Notify::Clicked, &CPrint::onSearch),
        onControl(IdSelect, Notify::Clicked, &CPrint::onSelect),
        onControl(IdReset, Notify::Clicked, &CPrint::onReset),
        onControl(IdConfiguration, Notify::Clicked, &CPrint::onConfiguration),
        onControl(IdRollOut, Notify::Clicked, &CPrint::onRollOut),
    };
    return table;
}

QTreeWidget* CPrint::list() const {
    return control<QTreeWidget>(IdList);
}

CGradientProgressCtrl* CPrint::progressBar() const {
    return control<CGradientProgressCtrl>(IdProgress);
}

// Emptying the list removes every tick, so updateRollOut disables Roll-out again.
void CPrint::clearResults() {
    list()->clear();
    progressBar()->SetPos(0);
    updateRollOut();
}

void CPrint::onSearch() {
    // A search started while an exchange is running is ignored.
    if (session_.exchangeRunning())
        return;
    clearResults();

    // The exchange holds the controls; the close box stays usable.
    QPointer<CPrint> self(this);
    // The settings are read once and captured by value, so the worker uses its own copy.
    const DiscoverySettings settings = session_.discoverySettings();
    (void)startTypedExchange<PrinterSearchOutcome>(
        session_,
        [settings](dlg::JobControl& control, ModuleLink&) {
            DiscoveryAbort abort;
            // Cancelling the exchange sets the abort the search checks; the hook is held until the
            // search returns.
            auto hook = control.onCancel([&abort] { abort.abort(); });
            return runPrinterSearch(
                settings, [&control](int elapsed) { control.setProgress(elapsed); }, &abort);
        },
        [self](PrinterSearchOutcome outcome) {
            if (self)
                self->onSearchDone(outcome);
        },
        [self](int elapsed) {
            if (self)
                self->progressBar()->SetPos(elapsed);
        });
}

// New rows are appended after any already listed.
void CPrint::addRows(const std::vector<PrinterRow>& rows) {
    for (const PrinterRow& row : rows)
        addReportRow(list(), {fromRow(row.no), fromRow(row.macAddress), fromRow(row.ipAddress),
                              fromRow(row.subnetMask), fromRow(row.gateway), fromRow(row.port),
                              fromRow(row.baudrate), fromRow(row.version), fromRow(row.dhcp),
                              fromRow(row.inactivityTime), fromRow(row.https)});
    for (int i = 0; i < list()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list()->topLevelItem(i);
        // Rows listed earlier keep their ticks.
        if (item->data(ColNo, Qt::CheckStateRole).isValid())
            continue;
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ColNo, Qt::Unchecked);
    }
    // Printers of one batch differ only in the MAC's last digits: every cell shows whole, and
    // the window's width stays, so the columns with room to spare narrow to keep Https in sight.
    fitColumnsToContents(list(), columnRoom(list()));
}

// Rows are listed whatever the result. A non-zero result shows the success notice, even when no
// rows came back.
void CPrint::onSearchDone(const PrinterSearchOutcome& outcome) {
    addRows(outcome.rows);
    // The main window, the Connect page and this dialog all stay disabled while the notice is up.
    navigation_.setMainWindowEnabled(false);
    enableWindow(WindowRole::ConnectPage, false);
    setEnabled(false);
    // Dismissing the notice gives this dialog back.
    notices_.showNotice(outcome.result != 0 ? text(Text::SearchSucceeded)
                                            : text(Text::SearchFailed));
}

void CPrint::onReset() {
    clearResults();
}

void CPrint::onSelect() {
    const int row = firstSelectedRow(list());
    const QString ip = reportCell(list(), row, ColIp);
    // With no selection, or an empty IP cell, a notice is shown and the dialog stays open.
    if (row < 0 || ip.isEmpty()) {
        notices_.showNotice(text(Text::SearchNothingSelected));
        return;
    }
    navigation_.useSearchedPrinter(addressFromDotted(ip));
    // What a notice held, but the two searches.
    enableHeldWindows(true, {WindowRole::PrinterSearch, WindowRole::QuickConfiguration});
    // The dialog is hidden, so its list stays as it was for the next opening.
    hide();
}

void CPrint::onConfiguration() {
    const int row = firstSelectedRow(list());
    // With no selection the button does nothing, and no notice is shown.
    if (row < 0)
        return;
    QStringList cells;
    // Eleven cells, in column order from NO to Https.
    for (int column = ColNo; column <= ColHttps; ++column)
        cells << reportCell(list(), row, column);
    navigation_.setMainWindowEnabled(false);
    enableWindow(WindowRole::ConnectPage, false);
    setEnabled(false);
    navigation_.openQuickConfiguration(cells);
}

// The IP and MAC text of each ticked row, as they appear in the list.
std::vector<TickedPrinter> CPrint::tickedPrinters() const {
    std::vector<TickedPrinter> printers;
    const QTreeWidget* rows = list();
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = rows->topLevelItem(i);
            item->checkState(ColNo) == Qt::Checked)
            printers.push_back({item->text(ColIp), item->text(ColMac)});
    return printers;
}

void CPrint::updateRollOut() {
    enableControl(IdRollOut, !tickedPrinters().empty());
}

void CPrint::onRollOut() {
    const std::vector<TickedPrinter> printers = tickedPrinters();
    // Nothing opens when no printer is ticked.
    if (!printers.empty())
        navigation_.openRollOut(printers);
}

} // namespace corvane

/*
 * Runs a BSS scan from a page and lists what it finds. onGetInformation copies the session's mode
 * and module address, plus the connect page's serial port, into a BssScanRequest, disables the
 * page and starts an exchange whose worker calls runBssScan. runBssScan wraps scanBss in
 * runOnModuleLink and copies the open report into a BssScanOutcome. onScanDone, reached through a
 * QPointer guard, fills the list, replays the link's notices and reports success only when the
 * port opened and a reply was decoded. onSelect hands the chosen row's SSID and cell mode to
 * navigation.
 */
#include "corvane/pages/Bssinfo.h"

#include "corvane/pages/CConnect.h"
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

// Positions in the column table of createControls: 0 No, 1 SSID, 2 BSSID, 3 MODE.
constexpr int kSsidColumn = 1;
constexpr int kModeColumn = 3;

QString fromRow(const std::string& text) {
    // The string's size, not a terminating zero, bounds the UTF-8 decoding.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

BssScanOutcome runBssScan(const BssScanRequest& request, ModuleLink& link,
                          const ProgressCallback& progress) {
    BssScanOutcome out;
    LinkTarget target;
    // Any mode other than Serial is taken as TCP.
    target.mode =
        request.connectionMode == ConnectionMode::Serial ? LinkMode::Serial : LinkMode::Tcp;
    target.moduleAddress = request.moduleAddress;
    target.serialPort = request.serialPort;
    // out.scanned is written only if the lambda runs. When the link does not open, it keeps its
    // default false, which onScanDone reads as a failed scan.
    const LinkOpenReport opening = linkOpenReport(runOnModuleLink(
        link, target, [&](ModuleLink& l) { out.scanned = scanBss(l, out.table, progress); }));
    out.portOpened = opening.portOpened;
    out.openFailure = opening.openFailure;
    out.linkNotices = opening.linkNotices;
    return out;
}

Bssinfo::Bssinfo(const HubServices& services, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), notices_(services.notices),
      session_(services.session), navigation_(services.navigation) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(tr("BSS Information"));
    createControls();
    wireMessageTable();
}

void Bssinfo::createControls() {
    addControl<QGroupBox>(kStatic, tr("BSS Information"), {20, 12, 520, 330});
    auto* list = addControl<QTreeWidget>(IdList, {}, {27, 36, 506, 222}, tr("BSS Information"));
    const ReportColumn columns[] = {
        {tr("No"), 30},   {tr("SSID"), 120}, {tr("BSSID"), 120},
        {tr("MODE"), 80}, {tr("RSSI"), 50},  {tr("Security"), 100},
    };
    setUpReportList(list, columns);

    auto* progress =
        addControl<CGradientProgressCtrl>(IdProgress, {}, {32, 268, 496, 22}, tr("Progress"));
    progress->applyTransferLook();
    progress->SetPos(0);

    addControl<QPushButton>(IdGetInformation, tr("Get BSS Information"), {32, 300, 180, 30});
    addControl<QPushButton>(IdSelect, tr("Select"), {222, 300, 110, 30});
    addControl<QPushButton>(IdReset, tr("Reset"), {342, 300, 110, 30});

    addControl<QPushButton>(IdBack, tr("Back"), {290, 356, 120, 32});
    addControl<QPushButton>(IdNext, tr("Next"), {420, 356, 120, 32});
}

MessageTable Bssinfo::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdGetInformation, Notify::Clicked, &Bssinfo::onGetInformation),
        onControl(IdSelect, Notify::Clicked, &Bssinfo::onSelect),
        onControl(IdReset, Notify::Clicked, &Bssinfo::onReset),
        onControl(IdBack, Notify::Clicked, &Bssinfo::onBack),
        onControl(IdNext, Notify::Clicked, &Bssinfo::onNext),
    };
    return table;
}

QTreeWidget* Bssinfo::list() const {
    return control<QTreeWidget>(IdList);
}

CGradientProgressCtrl* Bssinfo::progressBar() const {
    return control<CGradientProgressCtrl>(IdProgress);
}

void Bssinfo::onGetInformation() {
    if (!session_.connected()) {
        notices_.showNotice(text(Text::NotConnected));
        return;
    }
    // While a scan is already running, a second click does nothing.
    if (session_.exchangeRunning())
        return;
    // The exchange holds the menu and the pages; the main window stays enabled, so its close
    // box ends the program during the scan too.
    setEnabled(false);
    list()->clear();

    // Filled here on the UI thread and captured by value, so the worker reads its own copy and not
    // the session.
    BssScanRequest request;
    request.connectionMode = session_.connectionMode();
    request.moduleAddress = session_.moduleAddress();
    // Without a registered connect page, the serial port stays empty.
    if (const auto* connect = qobject_cast<CConnect*>(registeredWindow(WindowRole::ConnectPage)))
        request.serialPort = connect->serialPort().toStdString();

    // The page may be destroyed while the scan runs, so both callbacks check the QPointer before
    // touching it.
    QPointer<Bssinfo> self(this);
    const bool started = startTypedExchange<BssScanOutcome>(
        session_,
        [request](dlg::JobControl& control, ModuleLink& link) {
            // control is captured by reference; it lives through the whole worker call that runs
            // runBssScan.
            return runBssScan(request, link, [&control](int p) { control.setProgress(p); });
        },
        [self](BssScanOutcome outcome) {
            if (self)
                self->onScanDone(outcome);
        },
        [self](int position) {
            if (self)
                self->progressBar()->SetPos(position);
        });
    // When the exchange could not start, the page disabled above is enabled again at once.
    if (!started)
        setEnabled(true);
}

void Bssinfo::onScanDone(const BssScanOutcome& outcome) {
    // Only what the scan decoded is listed; a failed scan leaves the list empty.
    for (const BssRow& row : bssRows(outcome.table))
        addReportRow(list(), {fromRow(row.no), fromRow(row.ssid), fromRow(row.bssid),
                              fromRow(row.mode), fromRow(row.rssi), fromRow(row.security)});
    list()->update();
    // What the link said comes first, as it did while the exchange ran.
    for (const QString& text : outcome.linkNotices)
        notices_.showNotice(text);
    // Both must hold. A serial port that failed to open gives BssFailed, with the reason taken
    // from openFailure.
    const bool succeeded = outcome.portOpened && outcome.scanned;
    // The notice holds the main window and this page until it is dismissed.
    notices_.showNotice(succeeded ? text(Text::BssSucceeded)
                                  : withPortOpenDetail(text(Text::BssFailed), outcome.openFailure));
}

void Bssinfo::onReset() {
    list()->clear();
    progressBar()->SetPos(0);
}

void Bssinfo::onSelect() {
    // With nothing selected, the first row is used.
    int row = firstSelectedRow(list());
    if (row < 0)
        row = 0;
    const QString ssid = reportCell(list(), row, kSsidColumn);
    const QString mode = reportCell(list(), row, kModeColumn);

    BssCellMode cell = BssCellMode::Unknown;
    QString notice = text(Text::ModeNotSelected);
    // The mode is matched on the start of the cell's text. Any other text keeps Unknown and the
    // "not selected" notice, yet useBss is still called with the SSID that was read.
    if (mode.startsWith(QLatin1String("Infrastructure"))) {
        cell = BssCellMode::Infrastructure;
        notice = text(Text::InfrastructureSelected);
    } else if (mode.startsWith(QLatin1String("Ad hoc"))) {
        cell = BssCellMode::AdHoc;
        notice = text(Text::AdhocSelected);
    }
    navigation_.useBss(ssid.toStdString(), cell);

    // The main window and this page are disabled before the notice is shown.
    navigation_.setMainWindowEnabled(false);
    setEnabled(false);
    notices_.showNotice(notice);
}

void Bssinfo::onBack() {
    // Back and Next both hide this page before asking navigation for the Protocol or the Network
    // page.
    hide();
    navigation_.goToPage(PageCode::Protocol);
}

void Bssinfo::onNext() {
    hide();
    navigation_.goToPage(PageCode::Network);
}

} // namespace corvane

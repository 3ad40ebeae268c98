// The Printer Search: finds the printers on the local network by broadcast, takes one as the
// Connect page's printer address, or opens the quick configuration for one of them.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/protocol/Discovery.h"
#include "corvane/skin/CSkinDialog.h"

#include <vector>

class QTreeWidget;

namespace corvane {

class CGradientProgressCtrl;

// How one search ended, as the worker hands it to the dialog.
struct PrinterSearchOutcome {
    int result = 0; // searchPrinters: 0 when nothing usable came or the last datagram was damaged
    std::vector<PrinterRow> rows;
};

// The search as it runs on the worker; the rows are capped at the list's 101.
PrinterSearchOutcome runPrinterSearch(const DiscoverySettings& settings,
                                      const ProgressCallback& progress, DiscoveryAbort* abort);

// "a.b.c.d" with each part read as a decimal number into one byte, the first part the most
// significant; missing parts count as 0.
std::uint32_t addressFromDotted(const QString& text);

class CPrint : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 137;
    // The progress bar shows the search window's elapsed milliseconds.
    static constexpr int kProgressRange = 4000;
    enum Id : int {
        IdList = 1036,
        IdProgress = 1122,
        IdSearch = 1127,
        IdSelect = 1040,
        IdReset = 1023,
        IdConfiguration = 1041,
        IdRollOut = 1459,
    };
    // List columns the quick configuration reads back.
    enum Column : int {
        ColNo,
        ColMac,
        ColIp,
        ColMask,
        ColGateway,
        ColPort,
        ColBaudrate,
        ColVersion,
        ColDhcp,
        ColInactivity,
        ColHttps,
    };

    explicit CPrint(const HubServices& services);

    QTreeWidget* list() const;
    CGradientProgressCtrl* progressBar() const;
    // What opening the dialog from the Connect page starts with: an empty list at 0.
    void clearResults();
    // Lists these printers below those listed, every cell whole, each with a tick box.
    void addRows(const std::vector<PrinterRow>& rows);
    // The printers ticked, in the list's order.
    std::vector<TickedPrinter> tickedPrinters() const;

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void onSearch();
    void onSearchDone(const PrinterSearchOutcome& outcome);
    void onSelect();
    void onReset();
    void onConfiguration();
    void onRollOut();
    void updateRollOut();

    NoticeService& notices_;
    ModuleSession& session_;
    Navigation& navigation_;
};

} // namespace corvane

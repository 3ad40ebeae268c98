// The BSS information page: asks the module which access points and ad hoc cells it hears, lists
// them, and takes one as the Network page's network.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/protocol/BssScan.h"
#include "corvane/skin/CSkinDialog.h"

#include <QStringList>
#include <vector>

class QTreeWidget;

namespace corvane {

class CGradientProgressCtrl;

// How one scan ended, as the worker hands it to the page.
struct BssScanOutcome {
    bool portOpened = true;      // serial only
    PortOpenFailure openFailure; // ... and why it did not open
    bool scanned = false;        // a BSS_RSP was received and decoded
    std::vector<BssEntry> table;
    QStringList linkNotices; // what the link said on the way, in order
};

// What the scan needs from the UI thread; copied to the worker.
struct BssScanRequest {
    int connectionMode = ConnectionMode::Serial;
    std::string serialPort;
    std::uint32_t moduleAddress = 0;
};

// The scan as it runs on the worker: serial opens and closes the port around it, TCP closes
// the connection after it.
BssScanOutcome runBssScan(const BssScanRequest& request, ModuleLink& link,
                          const ProgressCallback& progress);

class Bssinfo : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 135;
    enum Id : int {
        IdList = 1036,
        IdProgress = 1122,
        IdGetInformation = 1114,
        IdSelect = 1203,
        IdReset = 1226,
        IdBack = 1081,
        IdNext = 1080,
    };

    Bssinfo(const HubServices& services, QWidget* parent = nullptr);

    QTreeWidget* list() const;
    CGradientProgressCtrl* progressBar() const;

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void onGetInformation();
    void onScanDone(const BssScanOutcome& outcome);
    void onSelect();
    void onReset();
    void onBack();
    void onNext();

    NoticeService& notices_;
    ModuleSession& session_;
    Navigation& navigation_;
};

} // namespace corvane

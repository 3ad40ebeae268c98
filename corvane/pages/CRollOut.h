// The roll-out: one profile, an optional firmware image and backups taken to the printers
// ticked in the Printer Search, by the fleet's own runner, with each printer's step and result
// shown as it goes and a report the command line can resume.
#pragma once

#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QTreeWidget;

namespace corvanecli {
class FleetRun;
}

namespace corvane {

class CRollOut : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 160;
    enum Id : int {
        IdPrinters = 1460,
        IdProfilePath = 1461,
        IdProfileBrowse = 1462,
        IdFields = 1463,
        IdFirmwarePath = 1464,
        IdFirmwareBrowse = 1465,
        IdUserId = 1466,
        IdPassword = 1467,
        IdBackupPath = 1468,
        IdBackupBrowse = 1469,
        IdReportPath = 1470,
        IdReportBrowse = 1471,
        IdResume = 1472,
        IdParallel = 1473,
        IdCommand = 1474,
        IdStatus = 1475,
        IdStart = 1476,
        IdStop = 1477,
        IdClose = 1478,
    };
    enum Column : int { ColAddress, ColMac, ColStep, ColResult };
    static constexpr int kRefreshTimer = 1;
    static constexpr int kRefreshMs = 100;

    explicit CRollOut(const HubServices& services);
    ~CRollOut() override;

    // The printers to roll out to, listed in this order; the table's results start over.
    void setPrinters(const std::vector<TickedPrinter>& printers);
    QTreeWidget* printerTable() const;
    QListWidget* fieldList() const;
    bool running() const;
    // The close button and Close: asks first while a roll-out runs, then stops it and hides
    // when it has ended.
    void requestClose();

    // The file choosers: the real dialogs unless a test puts its own answer in their place.
    // Empty: cancelled.
    std::function<QString(QWidget* parent)> chooseProfile;
    std::function<QString(QWidget* parent)> chooseFirmware;
    std::function<QString(QWidget* parent)> chooseBackupFolder;
    std::function<QString(QWidget* parent)> chooseReport;

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void onProfileBrowse();
    void onProfileEdited();
    void onFirmwareBrowse();
    void onBackupBrowse();
    void onReportBrowse();
    void onStart();
    void onStop();
    void onClose();
    void onRefresh();
    void onFinished(int exit);
    void loadProfile();
    void refreshTable();
    void setRunning(bool running);
    void refuse(const QString& notice);

    NoticeService& notices_;
    ModuleSession& session_;
    std::vector<TickedPrinter> printers_;
    QString profileRead_;    // the profile path the field list was read from
    QString profileRefusal_; // why that profile could not be used; empty when it could
    std::shared_ptr<corvanecli::FleetRun> run_;
    bool closeWhenStopped_ = false;
};

} // namespace corvane

// The Firmware page: the user picks a firmware image, "Update" sends it to the module over the
// connection of the Connect page (TCP or the serial cable) on a worker thread, "Stop" asks the
// transfer to end between blocks. The main window's menu stays disabled while it runs.
#pragma once

#include "corvane/maintenance/FirmwareTransfer.h"
#include "corvane/pages/PortOpenDetail.h"
#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

#include <QString>
#include <functional>
#include <memory>

namespace corvane {

class CGradientProgressCtrl;

// How one transfer ended, as the worker hands it to the page; a work that produced nothing
// reads as a failed transfer.
struct FirmwareRun {
    FirmwareOutcome outcome = FirmwareOutcome::Failed;
    PortOpenFailure openFailure; // why the serial port did not open
};

class CFIRMWARE : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 133;
    enum Id : int {
        IdOpenFile = 1023,
        IdPath = 1022,
        IdProgress = 1122,
        IdUpdate = 1024,
        IdStop = 1028,
    };

    CFIRMWARE(const HubServices& services, QWidget* parent = nullptr);

    // The file choice: the paths the user picked (the last one counts), none when cancelled.
    // The real file chooser by default; tests may put their own answer in its place.
    std::function<QStringList(QWidget* parent)> chooseFirmwareFiles = &askFirmwareFiles;
    static QStringList askFirmwareFiles(QWidget* parent);

    // Runs the file choice and loads the image; the outcome is imageSelected() and a notice.
    void selectFirmwareFile();

    bool imageSelected() const { return imageSelected_; }
    const Bytes& image() const { return image_.bytes(); }
    const QString& imagePath() const { return imagePath_; }
    bool transferRunning() const { return transfer_ != nullptr; }
    CGradientProgressCtrl* progressBar() const;
    // The transfer's pauses and bounds (tests shorten the serial port's settling time).
    void setTimings(const FirmwareTimings& timings) { timings_ = timings; }

protected:
    MessageTable messageTable() const override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void onOpenFirmware();
    void onUpdateFirmware();
    void onStopFirmware();
    void onTransferProgress(int position);
    void onTransferDone(const FirmwareRun& run);
    // Busy: only "Stop" can be pressed; idle: everything but "Stop".
    void setFirmwareControls(bool busy);

    NoticeService& notices_;
    ModuleSession& session_;
    Navigation& navigation_;
    FirmwareTimings timings_;
    // Shared with the transfers it starts, which do not copy it.
    FirmwareImage image_;
    QString imagePath_;
    bool imageSelected_ = false;
    // The running transfer; its stop request is set from here, on the UI thread.
    std::shared_ptr<FirmwareTransfer> transfer_;
};

} // namespace corvane

// The Firmware Download Manager (dialog 131): sends a printer firmware file unchanged over a
// port of its own, with progress. Its texts are the string table's fixed English ones.
#pragma once

#include "dialog/DialogLayer.h"
#include "halvery/commands/FirmwareDownload.h"
#include "halvery/dialogs/FirmwareJob.h"
#include "halvery/dialogs/StringTable.h"

namespace halvery {
namespace ui {

// The port settings the main dialog hands over.
struct PortSettings {
    QString port;
    int speed = 115200;
    int parity = 0;
    int dataBits = 8;
    int stopBits = 0;
    int flow = 0;
};

class CFirmwareDlg : public dlg::CDialog {
    Q_OBJECT

public:
    explicit CFirmwareDlg(const PortSettings& settings, QWidget* parent = nullptr);
    ~CFirmwareDlg() override;

    const QString& filePath() const { return filePath_; }
    void setFilePath(const QString& path) { filePath_ = path; }
    bool downloading() const { return job_.running(); }
    FirmwareDownload& download() { return download_; }

    void reject() override;

protected:
    dlg::MessageTable messageTable() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onStartDownload();
    void onExit();
    void onProgress(int percent);
    void onFinished(FirmwareStatus status);
    void setStatus(FirmwareText status);

    FirmwareDownload download_;
    FirmwareJob job_;
    QString filePath_;
};

} // namespace ui
} // namespace halvery

// The Firmware Download Manager (dialog 131): sends a printer firmware file unchanged over a
// port of its own, with progress, on a worker so the window keeps painting. Closing the dialog
// during a download aborts the port and ends it. Its texts are the string table's fixed English
// ones.
#pragma once

#include "dialog/DialogLayer.h"
#include "dialog/Job.h"
#include "halvery/commands/FirmwareDownload.h"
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
    bool downloading() const { return downloading_; }
    FirmwareDownload& download() { return download_; }

    void reject() override;

    // The dialog's caption in the user's language (the download's own texts stay English).
    static QString caption();

protected:
    dlg::MessageTable messageTable() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onStartDownload();
    void onExit();
    void onProgress(qintptr percent, qintptr);
    void onFinished(qintptr, qintptr);
    void setStatus(FirmwareText status);

    FirmwareDownload download_;
    QString filePath_;
    // From the start of a download until its end is handled.
    bool downloading_ = false;
    bool closing_ = false;
    // After the download it sends: joined before the download goes.
    dlg::DialogJob<FirmwareStatus> job_;
};

} // namespace ui
} // namespace halvery

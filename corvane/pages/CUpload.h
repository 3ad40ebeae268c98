// The Upload Certificate page: a PEM file (CA certificate, client key or client certificate,
// chosen on the tab) checked when it is picked and sent to the module in chunks, over TCP or the
// serial cable as the Connect page chose.
#pragma once

#include "corvane/maintenance/CertificateTransfer.h"
#include "corvane/pages/PortOpenDetail.h"
#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

#include <QString>
#include <functional>

namespace corvane {

class CGradientProgressCtrl;
class CTabCtrlEx;

// What the upload needs from the UI thread; copied to the worker.
struct CertificateUploadRequest {
    int connectionMode = ConnectionMode::Serial;
    std::string serialPort;
    std::uint32_t moduleAddress = 0;
    CertificateKind kind = CertificateKind::Ca;
    Bytes certificate;
    CertificateTimings timings;
};

// How the upload ended, as the worker hands it over; a worker that produced nothing reads as a
// failed upload, never as a completed one.
struct CertificateUploadResult {
    UploadOutcome outcome = UploadOutcome::Failed;
    PortOpenFailure openFailure; // why the serial port did not open
};

// The upload as it runs on the worker, over the hub's link; `control`'s cancel (the program
// closing) ends it at once.
CertificateUploadResult runCertificateUpload(const CertificateUploadRequest& request,
                                             ModuleLink& link, dlg::JobControl& control);

class CUpload : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 144;
    enum Id : int {
        IdTab = 1151,
        IdOpenFile = 1120,
        IdPath = 1153,
        IdProgress = 1122,
        IdUpdate = 1121,
    };

    CUpload(const HubServices& services, QWidget* parent = nullptr);

    CTabCtrlEx* tabs() const;
    CGradientProgressCtrl* progressBar() const;

    CertificateKind kind() const { return kind_; }
    bool certificateSelected() const { return certificateSelected_; }
    const QString& certificatePath() const { return certificatePath_; }
    std::size_t certificateSize() const { return certificate_.size(); }

    // Shorter pauses for tests.
    void setTimings(const CertificateTimings& timings) { timings_ = timings; }

    // The file choice; the real chooser unless a test puts its own here. Empty: cancelled.
    std::function<QString(QWidget* parent)> chooseCertificateFile = askCertificateFile;
    static QString askCertificateFile(QWidget* parent);

    // Runs the choice and the checks of the chosen file, with their notice.
    void selectCertificateFile();

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void onCertificateKindChanged();
    void onUploadCertificate();
    void onUploadDone(CertificateUploadResult result);
    void setUploadControls(bool busy);

    NoticeService& notices_;
    ModuleSession& session_;
    CertificateKind kind_ = CertificateKind::Ca;
    Bytes certificate_;
    bool certificateSelected_ = false;
    QString certificatePath_;
    CertificateTimings timings_;
};

} // namespace corvane

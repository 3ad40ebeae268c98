// The Download Certificate page: fetches the module's certificate bundle over TCP, whatever
// connection the Connect page chose, and saves it where the user said. The file is replaced
// only when the whole bundle came.
#pragma once

#include "corvane/maintenance/CertificateTransfer.h"
#include "corvane/pages/Services.h"
#include "corvane/skin/CSkinDialog.h"

#include <QString>
#include <cstddef>
#include <functional>

namespace corvane {

class CGradientProgressCtrl;

// How one download ended, as the worker hands it to the page; a work that produced nothing
// reads as a failed download.
struct DownloadRun {
    DownloadOutcome outcome = DownloadOutcome::NoReply;
    std::size_t received = 0;
    int position = 0; // received × 100 / the expected bundle size
};

class CDownloadCertificate : public CSkinDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 148;
    enum Id : int {
        IdSaveAs = 1186,
        IdPath = 1185,
        IdProgress = 1122,
        IdDownload = 1184,
    };

    static constexpr char kDefaultName[] = "server.p12";
    static constexpr char kExtension[] = ".p12";

    CDownloadCertificate(const HubServices& services, QWidget* parent = nullptr);

    // The target choice: the path the user gave, empty when cancelled. The real file chooser by
    // default; tests may put their own answer in its place.
    std::function<QString(QWidget* parent)> chooseTargetFile = &askTargetFile;
    static QString askTargetFile(QWidget* parent);

    void chooseCertificateTarget();
    void downloadCertificate();

    const QString& targetPath() const { return targetPath_; }
    CGradientProgressCtrl* progressBar() const;

protected:
    MessageTable messageTable() const override;

private:
    void createControls();
    void setTargetPath(const QString& path);
    void onDownloadDone(const DownloadRun& run);

    NoticeService& notices_;
    ModuleSession& session_;
    QString targetPath_;
};

} // namespace corvane

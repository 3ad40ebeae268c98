/*
 * Lets the user choose where the module's certificate bundle is saved, then runs the download
 * inside the session's exchange and shows how it ended. The constructor builds the controls and
 * sets a default target in the current directory, and Save As replaces that target through
 * chooseTargetFile. Download copies the module address and the target path into the work, so the
 * work never reaches the page. The done handler reaches the page only through a QPointer, so a
 * page destroyed in the meantime gets no call. onDownloadDone sets the bar to the position the
 * work reported and shows the outcome notice.
 */
#include "corvane/pages/CDownloadCertificate.h"

#include "corvane/pages/FileChooser.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/texts/Texts.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace corvane {

namespace {

constexpr int kStatic = -1;

} // namespace

CDownloadCertificate::CDownloadCertificate(const HubServices& services, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), notices_(services.notices),
      session_(services.session) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(tr("Download Certificate"));
    createControls();
    wireMessageTable();
    // The default is the current directory plus kDefaultName, e.g. "/home/u" gives
    // "/home/u/server.p12". This runs after createControls because setTargetPath writes into the
    // IdPath box.
    setTargetPath(QDir::current().filePath(QString::fromLatin1(kDefaultName)));
}

void CDownloadCertificate::createControls() {
    addControl<QGroupBox>(kStatic, tr("Download Certificate"), {20, 12, 520, 180});
    addControl<QPushButton>(IdSaveAs, tr("Save As"), {44, 48, 110, 30});
    auto* path = addControl<QLineEdit>(IdPath, {}, {164, 50, 352, 26}, tr("Certificate file"));
    // Read-only, so the path changes only through Save As.
    path->setReadOnly(true);

    auto* progress =
        addControl<CGradientProgressCtrl>(IdProgress, {}, {44, 96, 472, 22}, tr("Progress"));
    progress->applyTransferLook();
    progress->SetPos(0);

    addControl<QPushButton>(IdDownload, tr("Download"), {411, 140, 105, 30});
}

MessageTable CDownloadCertificate::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdSaveAs, Notify::Clicked, &CDownloadCertificate::chooseCertificateTarget),
        onControl(IdDownload, Notify::Clicked, &CDownloadCertificate::downloadCertificate),
    };
    // The table is static: it is built once and shared by every page instance.
    return table;
}

CGradientProgressCtrl* CDownloadCertificate::progressBar() const {
    return control<CGradientProgressCtrl>(IdProgress);
}

void CDownloadCertificate::setTargetPath(const QString& path) {
    targetPath_ = path;
    // targetPath_ keeps the path as given, and only the shown text uses native separators, e.g.
    // "C:/certs/a.p12" is shown as "C:\certs\a.p12" on Windows.
    setControlText(IdPath, QDir::toNativeSeparators(path));
}

QString CDownloadCertificate::askTargetFile(QWidget* parent) {
    return askFileName(parent, {text(Text::SaveFileTitle), text(Text::DownloadFilter),
                                QStringLiteral("certificateTargetDialog"), true});
}

void CDownloadCertificate::chooseCertificateTarget() {
    // An empty chooser, as a test may leave it, counts the same as a cancel.
    const QString chosen = chooseTargetFile ? chooseTargetFile(window()) : QString();
    if (chosen.isEmpty())
        return;
    // The bundle's extension is added when the name lacks it, not a second time.
    const QString extension = QString::fromLatin1(kExtension);
    // For example, "cert" becomes "cert.p12", while "CERT.P12" stays as it is because the check
    // ignores case.
    setTargetPath(chosen.endsWith(extension, Qt::CaseInsensitive) ? chosen : chosen + extension);
}

void CDownloadCertificate::downloadCertificate() {
    // A press while any exchange runs does nothing and shows no notice.
    if (session_.exchangeRunning())
        return;
    const std::uint32_t address = session_.moduleAddress();
    // Copied at press time, so a later Save As cannot change the target of a download already
    // running.
    const QString target = targetPath_;
    QPointer<CDownloadCertificate> self(this);
    ExchangeTask task;
    task.busyPage = this;
    task.work = [address, target](dlg::JobControl& control, ModuleLink& link) {
        CertificateDownload download;
        // Closing the program ends the download at once; the target stays as it was.
        auto hook = control.onCancel([&download, &link] {
            download.abort();
            link.abort();
        });
        link.setModuleAddress(address);
        DownloadRun run;
        // The received length and the bar position are read whatever the outcome, so a broken
        // download still reports how far it got.
        run.outcome = download.run(link.tcp(), target);
        run.received = download.receivedLength();
        run.position = download.progressPosition();
        return std::any(run);
    };
    task.done = [self](std::any result) {
        // The pointer form of any_cast yields null when the result holds no DownloadRun, e.g. an
        // empty any. The page then gets a default run: NoReply at position 0.
        const DownloadRun* run = std::any_cast<DownloadRun>(&result);
        if (self)
            self->onDownloadDone(run ? *run : DownloadRun{});
    };
    (void)session_.startExchange(std::move(task));
}

void CDownloadCertificate::onDownloadDone(const DownloadRun& run) {
    // The bar tells how much of the bundle came, whatever the ending.
    progressBar()->applyTransferLook();
    progressBar()->SetPos(run.position);
    notices_.showNotice(text(downloadOutcomeText(run.outcome)));
}

} // namespace corvane

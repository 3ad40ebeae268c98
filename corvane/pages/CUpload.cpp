/*
 * Holds the Upload Certificate page and the worker routine it starts. runCertificateUpload runs on
 * the exchange's worker: it builds a CertificateUpload, passes its progress to the job control,
 * has a cancel abort both the upload and the link, and returns the outcome along with any serial
 * open failure. On the UI thread, the tab chooses the kind, and picking a file loads and checks
 * it. Only a file that passes the check becomes the bytes to send. "Update" copies everything the
 * worker needs into a request, disables the controls, and starts the exchange; the done callback
 * re-enables them and shows the outcome.
 */
#include "corvane/pages/CUpload.h"

#include "corvane/pages/CConnect.h"
#include "corvane/skin/CGlobal.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/skin/CTabCtrlEx.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"

#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace corvane {

namespace {

// Id for the group box, which no handler or lookup refers to.
constexpr int kStatic = -1;

// The kinds of the tabs, in the order of their captions.
constexpr CertificateKind kTabKinds[] = {CertificateKind::Ca, CertificateKind::ClientKey,
                                         CertificateKind::ClientPem};
// The tabs' image list: skin icon slots, the image of tab n at index n.
constexpr int kTabIconSlots[] = {7, 5, 6, 7};

} // namespace

CertificateUploadResult runCertificateUpload(const CertificateUploadRequest& request,
                                             ModuleLink& link, dlg::JobControl& control) {
    CertificateUpload upload(request.kind, request.certificate);
    upload.setTimings(request.timings);
    // Captures `control` by reference, which is fine because `upload` and its callback do not
    // outlive this call.
    upload.setProgressCallback([&control](int position) { control.setProgress(position); });
    // Replaces the runner's hook for as long as the upload lives: the link is woken as before
    // and the upload's own pauses end too.
    auto wake = control.onCancel([&upload, &link] {
        upload.abort();
        link.abort();
    });
    LinkTarget target;
    // Serial mode opens the serial link; every other mode, such as Wlan, goes over TCP.
    target.mode =
        request.connectionMode == ConnectionMode::Serial ? LinkMode::Serial : LinkMode::Tcp;
    target.moduleAddress = request.moduleAddress;
    target.serialPort = request.serialPort;
    LinkOpening opening;
    // `opening` is handed to runOn and read only after it returns. linkOpenReport turns its reason
    // and device node into the failure the done notice can explain.
    CertificateUploadResult result{upload.runOn(link, target, &opening), {}};
    result.openFailure = linkOpenReport(opening).openFailure;
    return result;
}

CUpload::CUpload(const HubServices& services, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), notices_(services.notices),
      session_(services.session) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(tr("Upload Certificate"));
    createControls();
    wireMessageTable();
    // Starts with every control enabled, since no transfer is running yet.
    setUploadControls(false);
}

void CUpload::createControls() {
    addControl<QGroupBox>(kStatic, tr("Upload Certificate"), {20, 12, 520, 330});

    auto* tabs = addControl<CTabCtrlEx>(IdTab, {}, {40, 44, 480, 250}, tr("Upload Certificate"));
    tabs->applyPageLook();
    tabs->setItemSize(QSize(85, 24));
    QList<QPixmap> images;
    for (int slot : kTabIconSlots)
        images << CGlobal::instance().SkinIcon(slot, CGlobal::Icon16);
    tabs->setImageList(images);
    // Each caption's data is its index, which matches the kind at the same index in kTabKinds.
    int tab = 0;
    for (const QString& caption : {tr("CA"), tr("Client Key"), tr("Client PEM")})
        tabs->addItem(caption, tab++);
    tabs->setCurrentIndex(0);

    addControl<QPushButton>(IdOpenFile, tr("Open file"), {64, 110, 120, 30});
    auto* path = addControl<QLineEdit>(IdPath, {}, {194, 112, 302, 26}, tr("Certificate file"));
    // Filled only by a file choice, never typed.
    path->setReadOnly(true);

    auto* progress =
        addControl<CGradientProgressCtrl>(IdProgress, {}, {64, 170, 432, 22}, tr("Progress"));
    progress->applyTransferLook();
    progress->SetRange(0, 100);
    progress->SetPos(0);

    addControl<QPushButton>(IdUpdate, tr("Update"), {376, 226, 120, 32});
}

// Static, so the returned table stays valid after the call.
MessageTable CUpload::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdTab, Notify::SelChange, &CUpload::onCertificateKindChanged),
        onControl(IdOpenFile, Notify::Clicked, &CUpload::selectCertificateFile),
        onControl(IdUpdate, Notify::Clicked, &CUpload::onUploadCertificate),
    };
    return table;
}

CTabCtrlEx* CUpload::tabs() const {
    return control<CTabCtrlEx>(IdTab);
}

CGradientProgressCtrl* CUpload::progressBar() const {
    return control<CGradientProgressCtrl>(IdProgress);
}

void CUpload::setUploadControls(bool busy) {
    enableControl(IdPath, !busy);
    enableControl(IdOpenFile, !busy);
    enableControl(IdUpdate, !busy);
    // The kind must not change under a running transfer either.
    enableControl(IdTab, !busy);
}

// Switching the kind clears the shown path and resets the bar to 0.
void CUpload::onCertificateKindChanged() {
    setControlText(IdPath, {});
    const int index = tabs()->currentIndex();
    // An index outside the three tabs, such as -1 when no tab is current, keeps the previous kind.
    if (index >= 0 && index < static_cast<int>(std::size(kTabKinds)))
        kind_ = kTabKinds[index];
    progressBar()->SetPos(0);
}

QString CUpload::askCertificateFile(QWidget* parent) {
    QFileDialog dialog(parent, tr("Open file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Any file: certificates come with all sorts of names.
    dialog.setNameFilter(tr("Original Certificate Format (*)"));
    dialog.setObjectName(QStringLiteral("certificateFileDialog"));
    centreWindow(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // When several were chosen, the last one counts.
    return dialog.selectedFiles().constLast();
}

void CUpload::selectCertificateFile() {
    // No new choice while an exchange runs, so the loaded bytes stay as they are.
    if (session_.exchangeRunning())
        return;
    // Cleared first, so a cancelled choice or a failed check leaves nothing selected for "Update".
    certificateSelected_ = false;
    // A chooser left empty counts as a cancel.
    const QString path = chooseCertificateFile ? chooseCertificateFile(window()) : QString();
    if (path.isEmpty()) {
        setControlText(IdPath, {});
        certificate_.clear();
        return;
    }
    certificatePath_ = path;
    // The path is shown even when the check below rejects the file.
    setControlText(IdPath, path);

    Bytes content;
    const CertificateFileCheck check =
        loadCertificateFile(QFile::encodeName(path).toStdString(), content);
    certificate_.clear();
    // Only a file the check accepts replaces the bytes; any other result leaves `certificate_`
    // empty. The notice that follows reports the result in both cases.
    if (check == CertificateFileCheck::Selected) {
        certificate_ = std::move(content);
        certificateSelected_ = true;
    }
    notices_.showNotice(text(certificateFileText(check)));
}

void CUpload::onUploadCertificate() {
    // Checked in this order: not connected, then no certificate, each with a notice. A running
    // exchange makes the press return silently.
    if (!session_.connected()) {
        notices_.showNotice(text(Text::NotConnected));
        return;
    }
    if (!certificateSelected_) {
        notices_.showNotice(text(Text::CertificateNotSelected));
        return;
    }
    if (session_.exchangeRunning())
        return;

    CertificateUploadRequest request;
    request.connectionMode = session_.connectionMode();
    request.moduleAddress = session_.moduleAddress();
    // The serial port comes from the Connect page when it is registered; otherwise it stays empty.
    if (const auto* connect = qobject_cast<CConnect*>(registeredWindow(WindowRole::ConnectPage)))
        request.serialPort = QFile::encodeName(connect->serialPort()).toStdString();
    request.kind = kind_;
    // The request holds its own copy of the bytes, and the worker lambda captures the request by
    // value, so later page changes do not reach a running upload.
    request.certificate = certificate_;
    request.timings = timings_;

    setUploadControls(true);
    progressBar()->SetPos(0);
    // Both callbacks test `self`, so a result or progress that arrives after the page is gone
    // changes nothing.
    QPointer<CUpload> self(this);
    const bool started = startTypedExchange<CertificateUploadResult>(
        session_,
        [request](dlg::JobControl& control, ModuleLink& link) {
            return runCertificateUpload(request, link, control);
        },
        [self](CertificateUploadResult result) {
            if (self)
                self->onUploadDone(result);
        },
        [self](int position) {
            if (self)
                self->progressBar()->SetPos(position);
        });
    // The exchange did not begin, so the controls are enabled again here.
    if (!started)
        setUploadControls(false);
}

void CUpload::onUploadDone(CertificateUploadResult result) {
    setUploadControls(false);
    notices_.showNotice(
        withPortOpenDetail(text(uploadOutcomeText(result.outcome)), result.openFailure));
}

} // namespace corvane

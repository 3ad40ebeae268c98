/*
 * Picks a firmware image, loads and checks it, and sends it to the module inside the session's
 * exchange, using a FirmwareTransfer shared by the page and the work. Progress that crosses
 * between the work and the page lives in session_.firmwareState(): busy and percentage are written
 * and read with load and store. onUpdateFirmware sets busy, disables the menu and the controls,
 * and starts the exchange. onTransferDone, or a start that fails, undoes each of those steps. Stop
 * only sets the transfer's stop request, and the notice at the transfer's end reports the result.
 */
#include "corvane/pages/CFIRMWARE.h"

#include "corvane/pages/CConnect.h"
#include "corvane/skin/CGradientProgressCtrl.h"
#include "corvane/skin/ScreenPlacement.h"
#include "corvane/texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace corvane {

namespace {

constexpr int kStatic = -1;

} // namespace

CFIRMWARE::CFIRMWARE(const HubServices& services, QWidget* parent)
    : CSkinDialog(kTemplateId, parent, Frame::None), notices_(services.notices),
      session_(services.session), navigation_(services.navigation) {
    setClientSize(kPageWidth, kPageHeight);
    setAccessibleName(tr("Firmware"));
    createControls();
    wireMessageTable();
    // The page starts idle: Stop is disabled and everything else is enabled.
    setFirmwareControls(false);
}

void CFIRMWARE::createControls() {
    addControl<QGroupBox>(kStatic, tr("Firmware"), {20, 12, 520, 220});
    addControl<QGroupBox>(kStatic, tr("Update"), {40, 44, 480, 168});
    addControl<QPushButton>(IdOpenFile, tr("Open file"), {60, 76, 110, 30});
    auto* path = addControl<QLineEdit>(IdPath, {}, {180, 78, 320, 26}, tr("Firmware file"));
    path->setReadOnly(true);

    auto* progress =
        addControl<CGradientProgressCtrl>(IdProgress, {}, {60, 122, 440, 22}, tr("Progress"));
    progress->applyTransferLook();
    progress->SetPos(0);

    addControl<QPushButton>(IdUpdate, tr("Update"), {280, 162, 105, 30});
    addControl<QPushButton>(IdStop, tr("Stop"), {395, 162, 105, 30});
}

MessageTable CFIRMWARE::messageTable() const {
    static const MessageEntry table[] = {
        onControl(IdOpenFile, Notify::Clicked, &CFIRMWARE::onOpenFirmware),
        onControl(IdUpdate, Notify::Clicked, &CFIRMWARE::onUpdateFirmware),
        onControl(IdStop, Notify::Clicked, &CFIRMWARE::onStopFirmware),
    };
    return table;
}

CGradientProgressCtrl* CFIRMWARE::progressBar() const {
    return control<CGradientProgressCtrl>(IdProgress);
}

void CFIRMWARE::showEvent(QShowEvent* event) {
    CSkinDialog::showEvent(event);
    // The bar shows where the last transfer got to (the Connect page resets it).
    if (!transferRunning())
        progressBar()->SetPos(session_.firmwareState().percentage.load());
}

void CFIRMWARE::setFirmwareControls(bool busy) {
    enableControl(IdPath, !busy);
    enableControl(IdOpenFile, !busy);
    enableControl(IdUpdate, !busy);
    enableControl(IdStop, busy);
}

QStringList CFIRMWARE::askFirmwareFiles(QWidget* parent) {
    QFileDialog dialog(parent, tr("Open file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Several files may be picked; selectFirmwareFile keeps only the last one.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(text(Text::FirmwareFilter));
    dialog.setObjectName(QStringLiteral("firmwareFileDialog"));
    centreWindow(dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

void CFIRMWARE::onOpenFirmware() {
    // Refused while busy, before the shared percentage is cleared.
    if (session_.firmwareState().busy.load()) {
        notices_.showNotice(text(Text::FirmwareAlreadyStarted));
        return;
    }
    // A new choice starts the bar from zero, both the stored value and the shown one.
    session_.firmwareState().percentage.store(0);
    progressBar()->SetPos(0);
    selectFirmwareFile();
}

void CFIRMWARE::selectFirmwareFile() {
    // Cleared first, so a cancel or a rejected file leaves no image selected. Update checks this
    // flag, not image_.
    imageSelected_ = false;
    const QStringList files = chooseFirmwareFiles ? chooseFirmwareFiles(window()) : QStringList();
    // An empty list or an empty last path is a cancel, and the path box is emptied.
    if (files.isEmpty() || files.constLast().isEmpty()) {
        setControlText(IdPath, {});
        return;
    }
    imagePath_ = files.constLast();
    setControlText(IdPath, QDir::toNativeSeparators(imagePath_));

    Bytes image;
    const FirmwareFileCheck check =
        loadFirmwareFile(QFile::encodeName(imagePath_).toStdString(), image);
    if (check == FirmwareFileCheck::Selected) {
        // The file loads into a local first, so a rejected file leaves the earlier image_
        // untouched.
        image_ = std::move(image);
        imageSelected_ = true;
    }
    // A notice is shown for every check result, success included.
    notices_.showNotice(text(firmwareFileText(check)));
}

void CFIRMWARE::onUpdateFirmware() {
    FirmwareState& state = session_.firmwareState();
    // The checks run in a fixed order: the connection first, then a running transfer, then the
    // image.
    if (!session_.connected()) {
        notices_.showNotice(text(Text::NotConnected));
        return;
    }
    if (state.busy.load() || transferRunning()) {
        notices_.showNotice(text(Text::FirmwareAlreadyStarted));
        return;
    }
    if (!imageSelected_) {
        notices_.showNotice(text(Text::FirmwareNotSelected));
        return;
    }

    const bool serial = session_.connectionMode() == ConnectionMode::Serial;
    std::string port;
    // The serial port name comes from the Connect page when that window is registered, and stays
    // empty otherwise. It is passed in TCP mode too.
    if (const auto* connect = qobject_cast<CConnect*>(registeredWindow(WindowRole::ConnectPage)))
        port = QFile::encodeName(connect->serialPort()).toStdString();
    const std::uint32_t address = session_.moduleAddress();
    auto transfer = std::make_shared<FirmwareTransfer>(image_);
    transfer->setTimings(timings_);

    setFirmwareControls(true);
    navigation_.setMenuEnabled(false);
    // 1 is one past 0%, on the scale onTransferProgress uses while blocks are sent.
    progressBar()->SetPos(1);
    state.percentage.store(0);
    state.busy.store(true);
    // Busy and transfer_ are set before the start, so Stop can reach the transfer as soon as the
    // work runs.
    transfer_ = transfer;

    QPointer<CFIRMWARE> self(this);
    const bool started = startTypedExchange<FirmwareRun>(
        session_,
        [transfer, serial, port, address, &state](dlg::JobControl& control, ModuleLink& link) {
            // Closing the program ends the transfer at once, a blocked read included.
            auto hook = control.onCancel([transfer, &link] {
                transfer->abort();
                link.abort();
            });
            // Each block stores the transfer's percentage in the shared state and passes the
            // position to control.setProgress, which the exchange hands to the progress handler
            // below.
            transfer->setProgressCallback([&control, &state, t = transfer.get()](int position) {
                state.percentage.store(t->percentage());
                control.setProgress(position);
            });
            FirmwareRun run;
            LinkOpening opening;
            run.outcome = transfer->runOn(
                link, {serial ? LinkMode::Serial : LinkMode::Tcp, address, port}, &opening);
            // The report from opening the link supplies the port-open failure that the final
            // notice adds.
            run.openFailure = linkOpenReport(opening).openFailure;
            // The callback refers to this run's control and state; clearing it stops any later
            // call from using them.
            transfer->setProgressCallback({});
            // Busy ends on the UI thread, once the end is shown: until then a second Update
            // would find the link still taken.
            return run;
        },
        [self](FirmwareRun run) {
            if (self)
                self->onTransferDone(run);
        },
        [self](int position) {
            if (self)
                self->onTransferProgress(position);
        },
        this);
    // A refused start undoes each step taken above and leaves the page as it was before Update.
    if (!started) {
        transfer_.reset();
        state.busy.store(false);
        navigation_.setMenuEnabled(true);
        setFirmwareControls(false);
        notices_.showNotice(text(Text::FirmwareAlreadyStarted));
    }
}

void CFIRMWARE::onTransferProgress(int position) {
    // One past the percentage while blocks go; past the end the bar would show nothing, so it
    // shows the percentage reached.
    progressBar()->SetPos(
        position <= progressBar()->upper() ? position : session_.firmwareState().percentage.load());
}

void CFIRMWARE::onTransferDone(const FirmwareRun& run) {
    // With transfer_ cleared, transferRunning() is false, and showEvent goes back to the stored
    // percentage.
    transfer_.reset();
    FirmwareState& state = session_.firmwareState();
    state.busy.store(false);
    progressBar()->SetPos(state.percentage.load());
    notices_.showNotice(
        withPortOpenDetail(text(firmwareOutcomeText(run.outcome)), run.openFailure));
    navigation_.setMenuEnabled(true);
    setFirmwareControls(false);
}

void CFIRMWARE::onStopFirmware() {
    // With no transfer running, Stop only says the firmware is stopped.
    if (!transfer_) {
        notices_.showNotice(text(Text::FirmwareStopped));
        return;
    }
    // The first press asks the transfer to stop; later presses only say it is already stopping.
    if (!transfer_->stopRequested()) {
        // Served between blocks; the transfer's end says how it went.
        transfer_->requestStop();
        return;
    }
    notices_.showNotice(text(Text::FirmwareAlreadyStopping));
}

} // namespace corvane

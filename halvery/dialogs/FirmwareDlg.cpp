/*
 * Builds the firmware download dialog and runs one transfer at a time through a DialogJob whose
 * worker opens the port, sends blocks while each reports Sending and no cancel is asked, then
 * closes the port and returns the last status. Progress and the end come back as the two message
 * ids the job was built with, which the message table routes to onProgress and onFinished on the
 * UI thread. downloading_ gates Start, Exit, progress and closing, and closing_ marks a window
 * closed mid-transfer so onFinished rejects the dialog instead of reporting. Each handled end
 * calls release() on the download.
 */
#include "halvery/dialogs/FirmwareDlg.h"

#include "halvery/dialogs/MessageBox.h"
#include "halvery/dialogs/StringTable.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace halvery {
namespace ui {

namespace {

// Control ids used both when the controls are added and in the message table and enable calls, so
// each must stay the same in all of them.
enum : int { kStatus = 1003, kBar = 1005, kStart = 1026, kExit = 1 };
// Message ids the job posts for a new percentage and for its end; the message table maps the same
// two ids to onProgress and onFinished.
enum : int { kProgressMessage = 0x8001, kFinishedMessage = 0x8002 };

// The download's fixed texts come as Latin-1 bytes and are not passed through tr(), unlike the
// frame, labels and buttons.
QString text(FirmwareText id) {
    return QString::fromLatin1(firmwareText(id));
}

} // namespace

// Builds the frame, status line, bar and buttons, sizes the client area, hands the port settings
// to the download, and wires the message table last, once every control it names exists.
CFirmwareDlg::CFirmwareDlg(const PortSettings& settings, QWidget* parent)
    : dlg::CDialog(131, parent), job_(*this, kProgressMessage, kFinishedMessage) {
    setModal(true);
    // The caption, frame, labels and buttons speak the user's language; the status lines and
    // messages are the download's fixed texts.
    setWindowTitle(caption());

    auto* frame = new QGroupBox(tr("Download progress"), client());
    auto* statusLabel = new QLabel(tr("Status : "), frame);
    auto* status = addControl<QLabel>(kStatus, text(FirmwareText::Initial), {});
    // Sized for the Finished text plus 8 pixels, so the later status texts fit without the row
    // growing.
    status->setMinimumWidth(status->fontMetrics().horizontalAdvance(text(FirmwareText::Finished)) +
                            8);
    auto* bar = addControl<QProgressBar>(kBar, {}, {}, tr("Download progress"));
    bar->setRange(0, 100);
    bar->setValue(0);
    auto* f = new QVBoxLayout(frame);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(statusLabel);
    statusRow->addWidget(status, 1);
    f->addLayout(statusRow);
    f->addWidget(bar);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(addControl<QPushButton>(kStart, tr("Start Download"), {}));
    buttons->addWidget(addControl<QPushButton>(kExit, tr("Exit"), {}));
    auto* layout = new QVBoxLayout(client());
    layout->addWidget(frame);
    layout->addLayout(buttons);
    const QSize hint = client()->sizeHint();
    const QSize du = dlg::dialogUnitsToPixels(259, 87);
    // Each side takes the larger of the layout's hint and the template's 259 by 87 dialog units.
    setClientSize(std::max(hint.width(), du.width()), std::max(hint.height(), du.height()));

    setStatus(FirmwareText::Select);
    download_.setPortSettings(settings.port.toStdString(),
                              LineSettings{settings.speed, settings.parity, settings.dataBits,
                                           settings.stopBits, settings.flow});
    wireMessageTable();
}

// The worker holds a reference to download_, so it is cancelled and joined before release() is
// called.
CFirmwareDlg::~CFirmwareDlg() {
    job_.cancel();
    (void)job_.wait();
    download_.release();
}

dlg::MessageTable CFirmwareDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kStart, dlg::Notify::Clicked, &CFirmwareDlg::onStartDownload),
        dlg::onControl(kExit, dlg::Notify::Clicked, &CFirmwareDlg::onExit),
        dlg::onMessage(kProgressMessage, &CFirmwareDlg::onProgress),
        dlg::onMessage(kFinishedMessage, &CFirmwareDlg::onFinished),
    };
    return table;
}

QString CFirmwareDlg::caption() {
    return tr("Firmware Download Manager");
}

void CFirmwareDlg::setStatus(FirmwareText status) {
    setControlText(kStatus, text(status));
}

// Ignored while a transfer runs. A cancelled file choice changes nothing; a file that does not
// load gives a warning and leaves both buttons enabled. Otherwise both buttons stay disabled until
// onFinished.
void CFirmwareDlg::onStartDownload() {
    if (downloading_)
        return;
    const QString path = chooseOpenFile(this, caption(), filePath_, text(FirmwareText::Filter));
    if (path.isEmpty())
        return;
    filePath_ = path;
    setStatus(FirmwareText::Ready);
    if (download_.loadFile(QFile::encodeName(path).toStdString()) != FirmwareStatus::Loaded) {
        messageBox(this, text(FirmwareText::FileOpenError), text(FirmwareText::MessageCaption),
                   QMessageBox::Warning);
        return;
    }
    setStatus(FirmwareText::Downloading);
    control<QProgressBar>(kBar)->setValue(0);
    enableControl(kExit, false);
    enableControl(kStart, false);
    setCursor(Qt::BusyCursor);
    // A close flag left from an earlier transfer is cleared so this one reports its end.
    closing_ = false;
    // downloading_ holds whether the job started. The worker captures only download_, never the
    // dialog.
    downloading_ = job_.start([&download = download_](dlg::JobControl& control) {
        // Wakes a write the printer does not take, or a connect that hangs.
        auto hook = control.onCancel([&download] { download.port.abort(); });
        // A cancel leaves status at Sending, which the switch in onFinished passes over without a
        // message.
        FirmwareStatus status = download.openPort();
        while (status == FirmwareStatus::Sending && !control.cancelRequested()) {
            status = download.sendNextBlock();
            // A failed block posts no progress, so the bar keeps the last good percentage.
            if (status != FirmwareStatus::SendFailed)
                control.setProgress(download.progress());
        }
        // The port is closed on the worker whatever the status, before the end is posted.
        if (download.port.isOpen())
            download.port.close();
        return status;
    });
}

// A progress message that arrives after the end was handled is dropped.
void CFirmwareDlg::onProgress(qintptr percent, qintptr) {
    if (downloading_)
        control<QProgressBar>(kBar)->setValue(static_cast<int>(percent));
}

void CFirmwareDlg::onFinished(qintptr, qintptr) {
    if (!downloading_)
        return;
    // A job that has no result is handled as SendFailed.
    const FirmwareStatus status = job_.takeResult().value_or(FirmwareStatus::SendFailed);
    downloading_ = false;
    unsetCursor();
    enableControl(kStart, true);
    enableControl(kExit, true);
    if (closing_) {
        // The user closed the window: nothing more to say about the transfer it cut short.
        download_.release();
        dlg::CDialog::reject();
        return;
    }
    const QString caption = text(FirmwareText::MessageCaption);
    switch (status) {
    case FirmwareStatus::Finished:
        // On success the bar is set from the download's own final progress rather than the last
        // posted one.
        control<QProgressBar>(kBar)->setValue(download_.progress());
        messageBox(this, QString::fromLatin1(firmwareStatusText(status)), caption);
        setStatus(FirmwareText::Finished);
        break;
    case FirmwareStatus::PortOpenError:
        messageBox(
            this,
            withOpenFailureDetail(QString::fromLatin1(firmwareStatusText(status)), download_.port),
            caption, QMessageBox::Warning);
        break;
    case FirmwareStatus::SendFailed:
        messageBox(this, QString::fromLatin1(firmwareStatusText(status)), caption,
                   QMessageBox::Warning);
        break;
    // Any other status, such as Sending left by a cancel, shows no message.
    default:
        break;
    }
    download_.release();
}

// Does nothing during a transfer; its button is disabled then as well.
void CFirmwareDlg::onExit() {
    if (!downloading_)
        accept();
}

// Without a transfer the dialog closes at once; during one only closing_ is set and the job
// cancelled, and onFinished closes the dialog.
void CFirmwareDlg::reject() {
    if (!downloading_) {
        dlg::CDialog::reject();
        return;
    }
    // Escape or the close box during a download: the port's abort ends the transfer at once and
    // the dialog closes when the worker has returned.
    closing_ = true;
    job_.cancel();
}

// The close box during a transfer is turned into reject(), so the window stays until the worker
// has returned.
void CFirmwareDlg::closeEvent(QCloseEvent* event) {
    if (downloading_) {
        event->ignore();
        reject();
        return;
    }
    dlg::CDialog::closeEvent(event);
}

} // namespace ui
} // namespace halvery

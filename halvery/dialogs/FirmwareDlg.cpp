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

enum : int { kStatus = 1003, kBar = 1005, kStart = 1026, kExit = 1 };

QString text(FirmwareText id) {
    return QString::fromLatin1(firmwareText(id));
}

} // namespace

CFirmwareDlg::CFirmwareDlg(const PortSettings& settings, QWidget* parent)
    : dlg::CDialog(131, parent), job_(this) {
    setModal(true);
    setWindowTitle(text(FirmwareText::Caption));

    auto* frame = new QGroupBox(QStringLiteral("Download progress"), client());
    frame->setAccessibleName(frame->title());
    auto* statusLabel = new QLabel(QStringLiteral("Status : "), frame);
    statusLabel->setAccessibleName(QStringLiteral("Status"));
    auto* status =
        addControl<QLabel>(kStatus, text(FirmwareText::Initial), {}, QStringLiteral("Status"));
    status->setMinimumWidth(status->fontMetrics().horizontalAdvance(text(FirmwareText::Finished)) +
                            8);
    auto* bar = addControl<QProgressBar>(kBar, {}, {}, QStringLiteral("Download progress"));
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
    buttons->addWidget(addControl<QPushButton>(kStart, QStringLiteral("Start Download"), {}));
    buttons->addWidget(addControl<QPushButton>(kExit, QStringLiteral("Exit"), {}));
    auto* layout = new QVBoxLayout(client());
    layout->addWidget(frame);
    layout->addLayout(buttons);
    const QSize hint = client()->sizeHint();
    const QSize du = dlg::dialogUnitsToPixels(259, 87);
    setClientSize(std::max(hint.width(), du.width()), std::max(hint.height(), du.height()));

    setStatus(FirmwareText::Select);
    download_.setPortSettings(settings.port.toStdString(),
                              LineSettings{settings.speed, settings.parity, settings.dataBits,
                                           settings.stopBits, settings.flow});
    wireMessageTable();
}

CFirmwareDlg::~CFirmwareDlg() {
    job_.cancel();
    job_.wait();
    download_.release();
}

dlg::MessageTable CFirmwareDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kStart, dlg::Notify::Clicked, &CFirmwareDlg::onStartDownload),
        dlg::onControl(kExit, dlg::Notify::Clicked, &CFirmwareDlg::onExit),
    };
    return table;
}

void CFirmwareDlg::setStatus(FirmwareText status) {
    setControlText(kStatus, text(status));
}

void CFirmwareDlg::onStartDownload() {
    if (job_.running())
        return;
    const QString path =
        chooseOpenFile(this, text(FirmwareText::Caption), filePath_, text(FirmwareText::Filter));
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
    job_.start(
        download_, [this](int percent) { onProgress(percent); },
        [this](FirmwareStatus status) { onFinished(status); });
}

void CFirmwareDlg::onProgress(int percent) {
    control<QProgressBar>(kBar)->setValue(percent);
}

void CFirmwareDlg::onFinished(FirmwareStatus status) {
    job_.wait();
    unsetCursor();
    enableControl(kStart, true);
    enableControl(kExit, true);
    const QString caption = text(FirmwareText::MessageCaption);
    switch (status) {
    case FirmwareStatus::Finished:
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
    default:
        break;
    }
    download_.release();
}

void CFirmwareDlg::onExit() {
    if (!job_.running())
        accept();
}

void CFirmwareDlg::reject() {
    // A download in progress finishes first; Exit is disabled meanwhile.
    if (!job_.running())
        dlg::CDialog::reject();
}

void CFirmwareDlg::closeEvent(QCloseEvent* event) {
    if (job_.running()) {
        event->ignore();
        return;
    }
    dlg::CDialog::closeEvent(event);
}

} // namespace ui
} // namespace halvery

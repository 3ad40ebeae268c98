#include "halvery/dialogs/CNvProgressDlg.h"

#include "halvery/dialogs/ProgressChain.h"
#include "halvery/dialogs/StringTable.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QProgressBar>
#include <QVBoxLayout>
#include <chrono>

namespace halvery {

namespace {

constexpr int kPrepareTimer = 1;
constexpr int kRecordTimer = 2000;
constexpr int kFinishTimer = 9999;
constexpr int kStepDoneMessage = 0x8001;
constexpr int kStepDelayMs = 100;

int timerOf(NvOperation operation) {
    return static_cast<int>(operation);
}

} // namespace

QString CNvProgressDlg::text(Text which) {
    switch (which) {
    case Text::Stopped:
        return ui::loadString(ui::Str::DownloadStopped);
    case Text::PortOpen:
        return ui::loadString(ui::Str::PortOpenError);
    case Text::ModelNotMatched:
        return ui::loadString(ui::Str::ModelNotMatched);
    case Text::NoVersion:
        return ui::loadString(ui::Str::VersionFailed);
    case Text::ReadAddressFailed:
        return ui::loadString(ui::Str::NvAddressFailed);
    case Text::WriteFailed:
        return ui::loadString(ui::Str::WriteDataFailed);
    case Text::NotSupported:
        return ui::loadString(ui::Str::NotSupported);
    case Text::PrintSelected:
        return ui::loadString(ui::Str::PrintSelected);
    case Text::PrintAll:
        return ui::loadString(ui::Str::PrintAll);
    case Text::DeleteSelected:
        return ui::loadString(ui::Str::DeleteSelected);
    case Text::DeleteAll:
        return ui::loadString(ui::Str::DeleteAll);
    case Text::Downloading:
        return ui::loadString(ui::Str::Downloading);
    case Text::FinishDownload:
        return ui::loadString(ui::Str::FinishDownload);
    case Text::Progressing:
        return tr("Progressing...");
    case Text::Caption:
        return tr("NV Image Manager");
    }
    return {};
}

QString CNvProgressDlg::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

CNvProgressDlg::CNvProgressDlg(NvImageStore& store, NvOperation operation, QWidget* parent)
    : dlg::CDialog(kTemplateId, parent), store_(store), operation_(operation),
      errorText_(text(Text::Stopped)), job_(*this, kStepDoneMessage) {
    setWindowTitle(text(Text::Caption));
    setModal(true);
    const QSize size = dlg::dialogUnitsToPixels(200, 52);
    setClientSize(size.width(), size.height());
    const QSize margin = dlg::dialogUnitsToPixels(7, 7);
    stepLine_ = addControl<QGroupBox>(kStepLineId, text(Text::Progressing),
                                      QRect(margin.width(), margin.height(),
                                            size.width() - 2 * margin.width(),
                                            size.height() - 2 * margin.height()));
    bar_ = addControl<QProgressBar>(kProgressId, {}, {}, tr("Progress"));
    bar_->setParent(stepLine_);
    bar_->setRange(0, 100);
    bar_->setTextVisible(true);
    auto* layout = new QVBoxLayout(stepLine_);
    layout->addWidget(bar_);
    chain_ = new ProgressChain(bar_, false, this);
    wireMessageTable();
}

void CNvProgressDlg::showEvent(QShowEvent* event) {
    dlg::CDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        startWindowTimer(kPrepareTimer, kStepDelayMs);
    }
}

CNvProgressDlg::~CNvProgressDlg() {
    chain_->stop();
}

void CNvProgressDlg::setKey(const QString& keyText, int keyIndex) {
    keyText_ = keyText;
    keyIndex_ = keyIndex;
}

int CNvProgressDlg::count() const {
    return chain_->count();
}

dlg::MessageTable CNvProgressDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onTimer(kPrepareTimer, &CNvProgressDlg::onPrepare),
        dlg::onTimer(timerOf(NvOperation::ReadKeyCodes), &CNvProgressDlg::onReadKeyCodes),
        dlg::onTimer(timerOf(NvOperation::DeleteSelected), &CNvProgressDlg::onDeleteSelected),
        dlg::onTimer(timerOf(NvOperation::DeleteAll), &CNvProgressDlg::onDeleteAll),
        dlg::onTimer(timerOf(NvOperation::Download), &CNvProgressDlg::onDownload),
        dlg::onTimer(kRecordTimer, &CNvProgressDlg::onRecord),
        dlg::onTimer(timerOf(NvOperation::PrintAll), &CNvProgressDlg::onPrintAll),
        dlg::onTimer(timerOf(NvOperation::PrintSelected), &CNvProgressDlg::onPrintSelected),
        dlg::onTimer(kFinishTimer, &CNvProgressDlg::onFinish),
        dlg::onMessage(kStepDoneMessage, &CNvProgressDlg::onStepDone),
    };
    return table;
}

bool CNvProgressDlg::shortFamily() const {
    return store_.context && store_.context->shortFamily();
}

void CNvProgressDlg::setStepLine(const QString& line) {
    stepLine_->setTitle(line);
}

void CNvProgressDlg::runStep(int timerId, Work work, Then then) {
    stopWindowTimer(timerId);
    if (ended_)
        return;
    then_ = std::move(then);
    job_.start([this, work = std::move(work)] { stepResult_ = work(); });
}

void CNvProgressDlg::onStepDone(qintptr, qintptr) {
    job_.finish();
    if (ended_)
        return;
    if (cancelRequested_) {
        ended_ = true;
        QDialog::reject();
        return;
    }
    const StepResult result = stepResult_;
    if (result.failed) {
        fail(result.failure, result.detail);
        return;
    }
    chain_->advance(result.advance);
    if (then_) {
        auto then = std::move(then_);
        then_ = nullptr;
        then(result);
    }
}

void CNvProgressDlg::armAfterSteps(int timerId, int delayMs) {
    chain_->then([this, timerId, delayMs] {
        if (!ended_)
            startWindowTimer(timerId, delayMs);
    });
}

void CNvProgressDlg::fail(Text failure, const QString& detail) {
    errorText_ = detail.isEmpty() ? text(failure) : text(failure) + QLatin1Char('\n') + detail;
    ended_ = true;
    chain_->stop();
    QDialog::reject();
}

void CNvProgressDlg::onPrepare() {
    runStep(
        kPrepareTimer,
        [this] {
            StepResult r;
            PrinterContext* context = store_.context;
            if (!context) {
                r.failed = true;
                r.failure = Text::PortOpen;
                return r;
            }
            if (!context->port.isOpen()) {
                if (context->port.open() != 1) {
                    r.failed = true;
                    r.failure = Text::PortOpen;
                    r.detail = ui::openFailureDetail(context->port);
                    return r;
                }
                r.advance += 5;
            }
            if (!store_.identified) {
                if (context->readModel() != Result::Success) {
                    r.failed = true;
                    r.failure = Text::ModelNotMatched;
                    return r;
                }
                r.advance += 5;
                if (context->readVersion() != Result::Success) {
                    r.failed = true;
                    r.failure = Text::NoVersion;
                    return r;
                }
                r.advance += 5;
                store_.identified = true;
            }
            return r;
        },
        [this](const StepResult&) { armAfterSteps(timerOf(operation_), kStepDelayMs); });
}

void CNvProgressDlg::onReadKeyCodes() {
    const bool isShort = shortFamily();
    runStep(
        timerOf(NvOperation::ReadKeyCodes),
        [this, isShort] {
            StepResult r;
            const int rc = isShort ? store_.readKeyCodesShort() : store_.readKeyCodes();
            if (rc != Result::Success && rc != Result::NothingStored) {
                r.failed = true;
                r.failure = Text::ReadAddressFailed;
            }
            r.advance = 20;
            return r;
        },
        [this](const StepResult&) { armAfterSteps(kFinishTimer, kStepDelayMs); });
}

void CNvProgressDlg::onDeleteSelected() {
    stopWindowTimer(timerOf(NvOperation::DeleteSelected));
    chain_->advance(5);
    if (shortFamily()) {
        fail(Text::NotSupported);
        return;
    }
    const std::string key = keyText_.toStdString();
    runStep(
        timerOf(NvOperation::DeleteSelected),
        [this, key] {
            StepResult r;
            if (store_.deleteImage(key) != Result::Success) {
                r.failed = true;
                r.failure = Text::WriteFailed;
            }
            return r;
        },
        [this](const StepResult&) {
            setStepLine(text(Text::DeleteSelected));
            chain_->advance(20, 50);
            armAfterSteps(timerOf(NvOperation::ReadKeyCodes), kStepDelayMs);
        });
}

void CNvProgressDlg::onDeleteAll() {
    stopWindowTimer(timerOf(NvOperation::DeleteAll));
    chain_->advance(5);
    const bool isShort = shortFamily();
    runStep(
        timerOf(NvOperation::DeleteAll),
        [this, isShort] {
            StepResult r;
            if (store_.deleteAll() != Result::Success) {
                r.failed = true;
                r.failure = Text::WriteFailed;
            } else if (isShort) {
                store_.keyCodes.clear();
            }
            return r;
        },
        [this](const StepResult&) {
            setStepLine(text(Text::DeleteAll));
            chain_->advance(20, 100);
            armAfterSteps(timerOf(NvOperation::ReadKeyCodes), kStepDelayMs);
        });
}

void CNvProgressDlg::onDownload() {
    stopWindowTimer(timerOf(NvOperation::Download));
    chain_->advance(5);
    total_ = store_.downloadTotal();
    next_ = 0;
    const bool isShort = shortFamily();
    // The printer stores each picture before it takes the next.
    const std::chrono::milliseconds interval(isShort ? 100 : 1000);
    intervalMs_ =
        static_cast<int>((store_.context ? store_.context->scaled(interval) : interval).count());
    const std::uint32_t total = total_;
    const std::size_t records = store_.downloads.size();
    runStep(
        timerOf(NvOperation::Download),
        [this, isShort, total, records] {
            StepResult r;
            if (isShort && store_.writeDownloadHeader(records, total) != Result::Success) {
                r.failed = true;
                r.failure = Text::WriteFailed;
            }
            return r;
        },
        [this](const StepResult&) { armAfterSteps(kRecordTimer, kStepDelayMs); });
}

void CNvProgressDlg::onRecord() {
    stopWindowTimer(kRecordTimer);
    if (next_ >= store_.downloads.size()) {
        setStepLine(text(Text::FinishDownload));
        chain_->advance(5, 500);
        armAfterSteps(kFinishTimer, kStepDelayMs);
        return;
    }
    const std::size_t index = next_;
    const NvImageData& record = store_.downloads[index];
    setStepLine(QString::fromStdString(record.name) + text(Text::Downloading));
    const int advance = downloadAdvance(record.length(), total_);
    runStep(
        kRecordTimer,
        [this, index, advance] {
            StepResult r;
            if (store_.sendImage(store_.downloads[index]) != Result::Success) {
                r.failed = true;
                r.failure = Text::WriteFailed;
            }
            r.advance = advance;
            return r;
        },
        [this](const StepResult&) {
            ++next_;
            armAfterSteps(kRecordTimer, intervalMs_);
        });
}

void CNvProgressDlg::onPrintAll() {
    stopWindowTimer(timerOf(NvOperation::PrintAll));
    chain_->advance(5);
    runStep(
        timerOf(NvOperation::PrintAll),
        [this] {
            StepResult r;
            // Nothing stored (400) fails too: there was nothing to print.
            if (store_.printAll() != Result::Success) {
                r.failed = true;
                r.failure = Text::WriteFailed;
            }
            return r;
        },
        [this](const StepResult&) {
            setStepLine(text(Text::PrintAll));
            chain_->advance(80);
            armAfterSteps(kFinishTimer, kStepDelayMs);
        });
}

void CNvProgressDlg::onPrintSelected() {
    stopWindowTimer(timerOf(NvOperation::PrintSelected));
    chain_->advance(5);
    const bool isShort = shortFamily();
    const std::string key = keyText_.toStdString();
    const int index = keyIndex_;
    runStep(
        timerOf(NvOperation::PrintSelected),
        [this, isShort, key, index] {
            StepResult r;
            const int rc = isShort ? store_.printImageShort(index) : store_.printImage(key);
            if (rc != Result::Success) {
                r.failed = true;
                r.failure = Text::WriteFailed;
            }
            return r;
        },
        [this](const StepResult&) {
            setStepLine(text(Text::PrintSelected));
            chain_->advance(99);
            armAfterSteps(kFinishTimer, kStepDelayMs);
        });
}

void CNvProgressDlg::onFinish() {
    stopWindowTimer(kFinishTimer);
    if (ended_)
        return;
    chain_->advance(100 - chain_->count());
    chain_->then([this] {
        if (ended_)
            return;
        ended_ = true;
        accept();
    });
}

void CNvProgressDlg::reject() {
    if (ended_)
        return;
    // A command in flight is not cut off: the dialog ends as soon as it returns.
    if (job_.running()) {
        cancelRequested_ = true;
        return;
    }
    ended_ = true;
    chain_->stop();
    QDialog::reject();
}

void CNvProgressDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

} // namespace halvery

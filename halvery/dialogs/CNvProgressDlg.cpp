/*
 * Runs one printer operation as a chain of timed steps inside a modal progress dialog. Showing it
 * arms kPrepareTimer; onPrepare opens the port and identifies the printer, then arms the timer
 * whose id is the operation's own value. Each handler hands a command to runCommand together with
 * a continuation that moves the bar and arms the next timer, and the chain ends at kFinishTimer,
 * which fills the bar and finishes. Deletes pass through a fresh key-code read before finishing,
 * and a download repeats kRecordTimer once per record. Commands reach the shared store by
 * reference and fail with a Text value, which failureText turns into the shown message.
 */
#include "halvery/dialogs/CNvProgressDlg.h"

#include "halvery/dialogs/StringTable.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QVBoxLayout>
#include <chrono>

namespace halvery {

namespace {

// The timers besides one per operation, numbered as the operations are.
enum Timer : int { kPrepareTimer = 1, kRecordTimer = 2000, kFinishTimer = 9999 };
// The delay before each next step, in milliseconds.
constexpr int kStepDelayMs = 100;

using ui::StepResult;

// The Text enumerator is carried as an int; failureText casts it back.
StepResult failedWith(CNvProgressDlg::Text failure) {
    return StepResult::failedWith(static_cast<int>(failure));
}

// Succeeds without moving the bar when `rc` is success, else fails with the write text.
StepResult written(int rc) {
    return rc == Result::Success ? StepResult{} : failedWith(CNvProgressDlg::Text::WriteFailed);
}

// A timer id is the operation's own value, so the operation values must differ from the three
// fixed ids above or two handlers would share one timer.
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

// Only line breaks change: "a\r\nb" becomes "a\nb".
QString CNvProgressDlg::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

CNvProgressDlg::CNvProgressDlg(NvImageStore& store, NvOperation operation, QWidget* parent)
    : ui::CJobProgressDlg(
          kTemplateId, parent, 0,
          [this](int count) { bar_->setValue(std::min(count, bar_->maximum())); },
          text(Text::Stopped)),
      store_(store), operation_(operation) {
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
    // The bar is moved into the group box and laid out there, so the empty rectangle given to
    // addControl does not matter.
    bar_->setParent(stepLine_);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(true);
    auto* layout = new QVBoxLayout(stepLine_);
    layout->addWidget(bar_);
    wireMessageTable();
}

void CNvProgressDlg::showEvent(QShowEvent* event) {
    ui::CJobProgressDlg::showEvent(event);
    // started_ keeps a second show from starting the chain again.
    if (!started_) {
        started_ = true;
        startWindowTimer(kPrepareTimer, kStepDelayMs);
    }
}

// Read by the delete-selected and print-selected steps when their timers fire, so it has to be set
// before exec.
void CNvProgressDlg::setKey(const QString& keyText, int keyIndex) {
    keyText_ = keyText;
    keyIndex_ = keyIndex;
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

// A port-open failure gets the port's own detail added; every other failure shows its plain text.
QString CNvProgressDlg::failureText(const StepResult& result) const {
    const auto failure = static_cast<Text>(result.failure);
    if (failure == Text::PortOpen && store_.context)
        return ui::withOpenFailureDetail(text(failure), store_.context->port);
    return text(failure);
}

// Stops the three fixed timers and the six operation timers.
void CNvProgressDlg::stopSteps() {
    for (int id : {kPrepareTimer, kRecordTimer, kFinishTimer})
        stopWindowTimer(id);
    for (NvOperation operation :
         {NvOperation::ReadKeyCodes, NvOperation::DeleteSelected, NvOperation::DeleteAll,
          NvOperation::Download, NvOperation::PrintAll, NvOperation::PrintSelected})
        stopWindowTimer(timerOf(operation));
}

// The firing timer is stopped first so it does not run the step again; with no context the command
// gets a null port.
void CNvProgressDlg::runStep(int timerId, Command command, Then then) {
    stopWindowTimer(timerId);
    runCommand(store_.context ? &store_.context->port : nullptr, std::move(command),
               std::move(then));
}

// The timer is armed only after the earlier steps of the chain, and not at all once the chain has
// ended.
void CNvProgressDlg::armAfterSteps(int timerId, int delayMs) {
    chain().then([this, timerId, delayMs] {
        if (!ended())
            startWindowTimer(timerId, delayMs);
    });
}

void CNvProgressDlg::onPrepare() {
    runStep(
        kPrepareTimer,
        [&store = store_] {
            PrinterContext* context = store.context;
            if (!context)
                return failedWith(Text::PortOpen);
            // Each part actually done moves the bar by 5: opening, model and version together give
            // 15, while an open and identified printer gives 0.
            int advance = 0;
            if (!context->port.isOpen()) {
                if (!context->port.open())
                    return failedWith(Text::PortOpen);
                advance += 5;
            }
            if (!store.identified) {
                if (context->readModel() != Result::Success)
                    return failedWith(Text::ModelNotMatched);
                advance += 5;
                if (context->readVersion() != Result::Success)
                    return failedWith(Text::NoVersion);
                advance += 5;
                store.identified = true;
            }
            return StepResult::advancing(advance);
        },
        [this](const StepResult&) { armAfterSteps(timerOf(operation_), kStepDelayMs); });
}

void CNvProgressDlg::onReadKeyCodes() {
    const bool isShort = shortFamily();
    runStep(
        timerOf(NvOperation::ReadKeyCodes),
        [&store = store_, isShort] {
            const int rc = isShort ? store.readKeyCodesShort() : store.readKeyCodes();
            // An empty printer is not a failure.
            if (rc != Result::Success && rc != Result::NothingStored)
                return failedWith(Text::ReadAddressFailed);
            return StepResult::advancing(20);
        },
        [this](const StepResult&) { armAfterSteps(kFinishTimer, kStepDelayMs); });
}

void CNvProgressDlg::onDeleteSelected() {
    stopWindowTimer(timerOf(NvOperation::DeleteSelected));
    chain().advance(5);
    // The short family cannot delete one picture.
    if (shortFamily()) {
        fail(text(Text::NotSupported));
        return;
    }
    const std::string key = keyText_.toStdString();
    runStep(
        timerOf(NvOperation::DeleteSelected),
        [&store = store_, key] { return written(store.deleteImage(key)); },
        [this](const StepResult&) {
            setStepLine(text(Text::DeleteSelected));
            chain().advance(20, 50);
            // The codes are read again so the key list can show the deletion.
            armAfterSteps(timerOf(NvOperation::ReadKeyCodes), kStepDelayMs);
        });
}

void CNvProgressDlg::onDeleteAll() {
    stopWindowTimer(timerOf(NvOperation::DeleteAll));
    chain().advance(5);
    const bool isShort = shortFamily();
    runStep(
        timerOf(NvOperation::DeleteAll),
        [&store = store_, isShort] {
            const StepResult result = written(store.deleteAll());
            // On the short family the store's codes are dropped after a successful delete-all.
            if (!result.failed && isShort)
                store.keyCodes.clear();
            return result;
        },
        [this](const StepResult&) {
            setStepLine(text(Text::DeleteAll));
            chain().advance(20, 100);
            armAfterSteps(timerOf(NvOperation::ReadKeyCodes), kStepDelayMs);
        });
}

void CNvProgressDlg::onDownload() {
    stopWindowTimer(timerOf(NvOperation::Download));
    chain().advance(5);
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
        [&store = store_, isShort, total, records] {
            // Only the short family sends a header, with the record count and the total; the other
            // family's step does nothing but move on.
            return isShort ? written(store.writeDownloadHeader(records, total)) : StepResult{};
        },
        [this](const StepResult&) { armAfterSteps(kRecordTimer, kStepDelayMs); });
}

void CNvProgressDlg::onRecord() {
    stopWindowTimer(kRecordTimer);
    // Once next_ passes the last record, the finish line is shown and the chain goes to
    // kFinishTimer.
    if (next_ >= store_.downloads.size()) {
        setStepLine(text(Text::FinishDownload));
        chain().advance(5, 500);
        armAfterSteps(kFinishTimer, kStepDelayMs);
        return;
    }
    const NvImageData& record = store_.downloads[next_];
    setStepLine(QString::fromStdString(record.name) + text(Text::Downloading));
    // Each record moves the bar by its share of total_, as downloadAdvance computes it.
    const int advance = downloadAdvance(record.length(), total_);
    runStep(
        kRecordTimer,
        [&store = store_, &record, advance] {
            StepResult result = written(store.sendImage(record));
            result.advance = advance;
            return result;
        },
        [this](const StepResult&) {
            ++next_;
            armAfterSteps(kRecordTimer, intervalMs_);
        });
}

void CNvProgressDlg::onPrintAll() {
    stopWindowTimer(timerOf(NvOperation::PrintAll));
    chain().advance(5);
    runStep(
        timerOf(NvOperation::PrintAll),
        // Nothing stored (400) fails too: there was nothing to print.
        [&store = store_] { return written(store.printAll()); },
        [this](const StepResult&) {
            setStepLine(text(Text::PrintAll));
            chain().advance(80);
            armAfterSteps(kFinishTimer, kStepDelayMs);
        });
}

void CNvProgressDlg::onPrintSelected() {
    stopWindowTimer(timerOf(NvOperation::PrintSelected));
    chain().advance(5);
    const bool isShort = shortFamily();
    const std::string key = keyText_.toStdString();
    const int index = keyIndex_;
    runStep(
        timerOf(NvOperation::PrintSelected),
        [&store = store_, isShort, key, index] {
            // The short family prints by list position, the other family by code.
            return written(isShort ? store.printImageShort(index) : store.printImage(key));
        },
        [this](const StepResult&) {
            setStepLine(text(Text::PrintSelected));
            chain().advance(99);
            armAfterSteps(kFinishTimer, kStepDelayMs);
        });
}

void CNvProgressDlg::onFinish() {
    stopWindowTimer(kFinishTimer);
    if (ended())
        return;
    // Fills whatever is left of the bar: at a count of 45 it advances by 55, and finish runs after
    // that.
    chain().advance(100 - count());
    chain().then([this] { finish(); });
}

} // namespace halvery

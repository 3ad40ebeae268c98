// The NV progress dialog: runs one NV image job (read key codes, delete, download, print) as
// a chain of timer steps with a bar and a step line, and ends accepted, or cancelled with an
// error text for the caller to show. Each command runs as a StepJob off the UI thread.
//
//   CNvProgressDlg progress(store, halvery::NvOperation::ReadKeyCodes, parent);
//   if (progress.exec() != QDialog::Accepted) show(progress.errorText());
//
// `store.context` must point at the PrinterContext with its port settings applied. A download
// sends `store.downloads`, prepared by the caller.
#pragma once

#include "dialog/DialogLayer.h"
#include "halvery/commands/NvImageStore.h"
#include "halvery/dialogs/StepJob.h"

#include <QString>
#include <functional>

class QGroupBox;
class QProgressBar;

namespace halvery {

class ProgressChain;

class CNvProgressDlg : public dlg::CDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 135;
    static constexpr int kStepLineId = 1072;
    static constexpr int kProgressId = 1005;

    CNvProgressDlg(NvImageStore& store, NvOperation operation, QWidget* parent = nullptr);
    ~CNvProgressDlg() override;

    // For PrintSelected and DeleteSelected: the key code, and the list index the short family
    // prints by.
    void setKey(const QString& keyText, int keyIndex);

    NvOperation operation() const { return operation_; }
    // The message for the caller once the dialog was cancelled; exactly the program's text
    // (line breaks as "\r\n"). displayText() turns it into what a message box shows.
    QString errorText() const { return errorText_; }
    static QString displayText(const QString& text);

    // The progress position (steps taken so far).
    int count() const;

    // The texts of the job, translated.
    enum class Text {
        Stopped,           // 174
        PortOpen,          // 181
        ModelNotMatched,   // 183
        NoVersion,         // 185
        ReadAddressFailed, // 186
        WriteFailed,       // 189
        NotSupported,      // 190
        PrintSelected,     // 175
        PrintAll,          // 176
        DeleteSelected,    // 188
        DeleteAll,         // 191
        Downloading,       // 193
        FinishDownload,    // 194
        Progressing,       // the step line's resource text
        Caption,           // the dialog caption
    };
    static QString text(Text which);

    void reject() override;

protected:
    dlg::MessageTable messageTable() const override;
    void closeEvent(QCloseEvent* event) override;
    // The chain starts when the dialog is first shown.
    void showEvent(QShowEvent* event) override;

private:
    // What a step's commands reported: a failure text, or success with the steps to advance.
    struct StepResult {
        bool failed = false;
        Text failure = Text::Stopped;
        QString detail; // a second line under the failure text, when there is one
        int advance = 0;
    };
    using Work = std::function<StepResult()>;
    using Then = std::function<void(const StepResult&)>;

    void onPrepare();
    void onReadKeyCodes();
    void onDeleteSelected();
    void onDeleteAll();
    void onDownload();
    void onRecord();
    void onPrintAll();
    void onPrintSelected();
    void onFinish();
    void onStepDone(qintptr, qintptr);

    // Runs `work` as a job; then `then` on the UI thread unless it failed or was cancelled.
    void runStep(int timerId, Work work, Then then);
    void armAfterSteps(int timerId, int delayMs);
    void fail(Text failure, const QString& detail = {});
    void setStepLine(const QString& line);
    bool shortFamily() const;

    NvImageStore& store_;
    NvOperation operation_;
    QString keyText_;
    int keyIndex_ = 0;
    QString errorText_;
    std::uint32_t total_ = 0;
    std::size_t next_ = 0;
    int intervalMs_ = 1000;

    QGroupBox* stepLine_ = nullptr;
    QProgressBar* bar_ = nullptr;
    ProgressChain* chain_ = nullptr;
    StepResult stepResult_;
    Then then_;
    bool started_ = false;
    bool ended_ = false;
    bool cancelRequested_ = false;
    // Last, so that a running step is joined before anything it writes is destroyed.
    StepJob job_;
};

} // namespace halvery

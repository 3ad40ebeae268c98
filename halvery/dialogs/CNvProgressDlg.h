// The NV progress dialog: runs one NV image job (read key codes, delete, download, print) as
// a chain of timer steps with a bar and a step line, and ends accepted, or cancelled with an
// error text for the caller to show. Each command runs off the UI thread.
//
//   CNvProgressDlg progress(store, halvery::NvOperation::ReadKeyCodes, parent);
//   if (progress.exec() != QDialog::Accepted) show(progress.errorText());
//
// `store.context` must point at the PrinterContext with its port settings applied. A download
// sends `store.downloads`, prepared by the caller.
#pragma once

#include "halvery/commands/NvImageStore.h"
#include "halvery/dialogs/JobProgressDlg.h"

#include <QString>

class QGroupBox;
class QProgressBar;

namespace halvery {

class CNvProgressDlg : public ui::CJobProgressDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 135;
    static constexpr int kStepLineId = 1072;
    static constexpr int kProgressId = 1005;

    CNvProgressDlg(NvImageStore& store, NvOperation operation, QWidget* parent = nullptr);

    // For PrintSelected and DeleteSelected: the key code, and the list index the short family
    // prints by.
    void setKey(const QString& keyText, int keyIndex);

    NvOperation operation() const { return operation_; }
    // errorText(), the message for the caller once the dialog was cancelled, is exactly the
    // program's text (line breaks as "\r\n"); displayText() turns it into what a message box
    // shows.
    static QString displayText(const QString& text);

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

protected:
    dlg::MessageTable messageTable() const override;
    // The chain starts when the dialog is first shown.
    void showEvent(QShowEvent* event) override;
    QString failureText(const ui::StepResult& result) const override;
    // A step timer armed before the dialog ended must not run a step on the ended dialog.
    void stopSteps() override;

private:
    void onPrepare();
    void onReadKeyCodes();
    void onDeleteSelected();
    void onDeleteAll();
    void onDownload();
    void onRecord();
    void onPrintAll();
    void onPrintSelected();
    void onFinish();

    // Stops `timerId` and runs `command` off the UI thread; then `then` on the UI thread unless
    // it failed or the dialog was cancelled.
    void runStep(int timerId, Command command, Then then);
    void armAfterSteps(int timerId, int delayMs);
    void setStepLine(const QString& line);
    bool shortFamily() const;

    NvImageStore& store_;
    NvOperation operation_;
    QString keyText_;
    int keyIndex_ = 0;
    std::uint32_t total_ = 0;
    std::size_t next_ = 0;
    int intervalMs_ = 1000;

    QGroupBox* stepLine_ = nullptr;
    QProgressBar* bar_ = nullptr;
    bool started_ = false;
};

} // namespace halvery

// The NV image manager: the image list (BMP pictures with a brightness and a conversion each)
// and its preview, download or save as a print file, and printing and deleting the pictures the
// printer holds.
// Printer work runs in CNvProgressDlg; the list is kept in the settings between runs.
//
// The main dialog's button copies its port settings into the context and calls
// openNvImageManager(context, store, this).
#pragma once

#include "dialog/DialogLayer.h"
#include "halvery/commands/NvImageStore.h"
#include "halvery/dialogs/NvPreview.h"

#include <QMessageBox>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QSlider;
class QTableWidget;

namespace halvery {

// Reads the printer's key codes, then shows the manager; closes the port at the end. On a
// failed read shows the error (caption "Halvery") and stops. The port settings must already be
// in `context` (applyPortSettings is called here).
void openNvImageManager(PrinterContext& context, NvImageStore& store, QWidget* parent);

class CNvImageDlg : public dlg::CDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 130;
    enum Control {
        kExitId = 1,
        kImageListId = 1022,
        kAddImageId = 1023,
        kRemoveImageId = 1024,
        kResetId = 1025,
        kDownloadId = 1026,
        kBrightnessId = 1028,
        kPreviewId = 1029,
        kKeyListId = 1032,
        kPrintId = 1033,
        kPrintAllId = 1034,
        kRemoveAllId = 1035,
        kRefreshId = 1036,
        kAutoAddressingId = 1037,
        kRemoveKeyId = 1038,
        kStatusId = 1042,
        kSaveAsId = 1070,
        kAsPrintedId = 1090,
        kConversionId = 1091, // Logo or Photo for the selected picture
        kStaticId = -1,
    };

    // `context` is the identified printer (its key codes read into `store`); the store is
    // pointed at it.
    CNvImageDlg(PrinterContext& context, NvImageStore& store, QWidget* parent = nullptr);

    // The status line for these counts.
    static QString statusText(std::size_t images, std::size_t keyCodes, std::int64_t bytes);

    // The number of the entry the preview shows, -1 for none.
    int selectedEntry() const { return selected_; }
    const NvPreview& preview() const { return preview_; }
    CNvPreviewFrame* previewFrame() const { return previewFrame_; }

    // The texts of the dialog's messages, translated.
    enum class Text {
        Caption,           // 239 "NV Image Manager"
        LoadFailed,        // "Failed to load image file!"
        AreaTooSmall,      // "NV image area too small!"
        NoBmpSelected,     // "Without a BMP file being selected."
        ConfirmRemove,     // "Do you want to remove all of selection?"
        SelectAddress,     // "Please select address!"
        DownloadCancelled, // "Cancel to download image."
        Saved,             // "Saving print files are finished."
        SaveFailed,        // the print file could not be written
        ListFull,          // more pictures than the list keeps
        NoFreeCode,        // automatic addressing ran out of codes
        PictureTooLarge,   // a picture too large for one NV record
    };
    static QString text(Text which);

    void done(int result) override;

protected:
    dlg::MessageTable messageTable() const override;

private:
    void onAddImage();
    void onRemoveImages();
    void onReset();
    void onDownload();
    void onSaveAs();
    void onBrightness();
    void onRefresh();
    void onPrint();
    void onPrintAll();
    void onRemoveKey();
    void onRemoveAll();
    void onExit();
    void onImageSelected();
    void onAsPrinted();
    void onConversion();

    void loadStoredList();
    // Adds one picture; false (with its message shown) when it is refused.
    bool addPicture(const std::string& path, int brightness, Conversion conversion, bool quiet);
    Conversion chosenConversion() const;
    void takeSliderPosition();
    void repaintPreview();
    void fillImageList();
    void fillKeyList();
    void updateStatus();
    bool shortFamily() const;
    int maxWidth() const;

    // Prepares every entry's record. `manualInUse` are the codes the asked codes must avoid;
    // `collect` receives each code asked for. False (message shown) when cancelled or refused.
    bool prepareAll(const std::vector<std::string>& manualInUse, std::vector<std::string>* collect);
    // Runs the NV progress dialog; shows its error text when it does not succeed.
    bool runProgress(NvOperation operation, const QString& keyText = {}, int keyIndex = 0);
    int message(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    NvImageStore& store_;
    NvPreview preview_;
    QString previewPath_;
    int selected_ = -1;
    int lastSlider_ = 0;
    QString lastFolder_;
    std::vector<std::string> savedKeys_;
    bool closed_ = false;

    QTableWidget* imageList_ = nullptr;
    QListWidget* keyList_ = nullptr;
    QSlider* slider_ = nullptr;
    QComboBox* conversion_ = nullptr;
    CNvPreviewFrame* previewFrame_ = nullptr;
};

} // namespace halvery

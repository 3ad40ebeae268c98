/*
 * Builds and runs the NV image manager: a table of BMP pictures, each with its own brightness and
 * conversion, a preview of the selected one, and a list of the key codes the printer already
 * holds. openNvImageManager reads the key codes through a CNvProgressDlg first, shows the manager
 * only if that read succeeds, and closes the port afterwards. The dialog and the shared
 * NvImageStore keep the state together: store_.images backs the table, with entry numbers that the
 * code treats as row + 1; store_.keyCodes backs the key list; store_.downloads holds records from
 * prepareAll until they are downloaded or saved. Every printer operation goes through runProgress,
 * which runs a modal CNvProgressDlg over the same store, and done writes the list to the settings
 * once when the dialog closes.
 */
#include "halvery/dialogs/CNvImageDlg.h"

#include "halvery/dialogs/CAddressCodeDlg.h"
#include "halvery/dialogs/CNvProgressDlg.h"
#include "halvery/dialogs/NvImageList.h"
#include "halvery/dialogs/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <set>

namespace halvery {

namespace {

// Position and size are converted separately, so a rectangle given in dialog units, such as du(7,
// 7, 200, 112) for the image list, becomes a pixel QRect.
QRect du(int x, int y, int w, int h) {
    const QSize p = dlg::dialogUnitsToPixels(x, y);
    const QSize s = dlg::dialogUnitsToPixels(w, h);
    return {p.width(), p.height(), s.width(), s.height()};
}

} // namespace

void openNvImageManager(PrinterContext& context, NvImageStore& store, QWidget* parent) {
    // The port settings are applied before the store is pointed at the context, so the progress
    // dialog opens the port with them.
    context.applyPortSettings();
    store.context = &context;
    // The progress dialog opens the port and identifies the printer before it reads the codes, so
    // a failure here can leave the port open.
    CNvProgressDlg progress(store, NvOperation::ReadKeyCodes, parent);
    if (progress.exec() != QDialog::Accepted) {
        if (context.port.isOpen())
            context.port.close();
        QMessageBox box(QMessageBox::NoIcon, CNvImageDlg::tr("Halvery"),
                        CNvProgressDlg::displayText(progress.errorText()), QMessageBox::Ok, parent);
        box.exec();
        return;
    }
    {
        // The braces end the manager's life before the port is closed.
        CNvImageDlg manager(context, store, parent);
        manager.exec();
    }
    context.port.close();
}

// Every enumerator has a case; the empty string after the switch only covers a value outside the
// enum.
QString CNvImageDlg::text(Text which) {
    switch (which) {
    case Text::Caption:
        return tr("NV Image Manager");
    case Text::LoadFailed:
        return tr("Failed to load image file!");
    case Text::AreaTooSmall:
        return tr("NV image area too small!");
    case Text::NoBmpSelected:
        return tr("Without a BMP file being selected.");
    case Text::ConfirmRemove:
        return tr("Do you want to remove all of selection?");
    case Text::SelectAddress:
        return tr("Please select address!");
    case Text::DownloadCancelled:
        return tr("Cancel to download image.");
    case Text::Saved:
        return tr("Saving print files are finished.");
    case Text::SaveFailed:
        return tr("Failed to write the print file!");
    case Text::ListFull:
        return tr("The image list holds at most %1 pictures.").arg(kMaxStoredImages);
    case Text::NoFreeCode:
        return tr("No free address code is left for the next picture.");
    case Text::PictureTooLarge:
        return tr("The picture is too large for one NV image.");
    }
    return {};
}

// The second count is the number of key codes, not a maximum: 3 pictures, 2 codes and 1500 bytes
// give "<Images: 3/2 - Memory: 1500/…>", with kNvMemoryLimit as the last number.
QString CNvImageDlg::statusText(std::size_t images, std::size_t keyCodes, std::int64_t bytes) {
    return tr("<Images: %1/%2 - Memory: %3/%4 (Byte)>")
        .arg(images)
        .arg(keyCodes)
        .arg(bytes)
        .arg(static_cast<qulonglong>(kNvMemoryLimit));
}

CNvImageDlg::CNvImageDlg(PrinterContext& context, NvImageStore& store, QWidget* parent)
    : dlg::CDialog(kTemplateId, parent), store_(store) {
    // Pointing the store at the context here lets shortFamily and maxWidth answer from the first
    // control onwards.
    store_.context = &context;
    setWindowTitle(text(Text::Caption));
    setModal(true);
    const QSize size = dlg::dialogUnitsToPixels(367, 233);
    setClientSize(size.width(), size.height());

    // The image list and what is done with it.
    imageList_ = addControl<QTableWidget>(kImageListId, {}, du(7, 7, 200, 112), tr("Image list"));
    imageList_->setColumnCount(4);
    imageList_->setHorizontalHeaderLabels(
        {tr("No."), tr("Name"), tr("Size"), ui::loadMessage(ui::Str::NvConversion)});
    // The widths are in pixels, unlike the dialog-unit rectangles around them.
    imageList_->setColumnWidth(0, 42);
    imageList_->setColumnWidth(1, 115);
    imageList_->setColumnWidth(2, 55);
    imageList_->setColumnWidth(3, 55);
    imageList_->horizontalHeader()->setStretchLastSection(true);
    imageList_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    imageList_->verticalHeader()->hide();
    imageList_->setShowGrid(true);
    imageList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    imageList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    imageList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    imageList_->setWordWrap(false);
    // A report view has no notification of the dialog layer; selection is followed directly.
    connect(imageList_, &QTableWidget::itemSelectionChanged, this, &CNvImageDlg::onImageSelected);

    addControl<QPushButton>(kAddImageId, tr("Add Image"), du(7, 123, 64, 15));
    addControl<QPushButton>(kRemoveImageId, tr("Remove"), du(75, 123, 64, 15));
    addControl<QPushButton>(kResetId, tr("Reset"), du(143, 123, 64, 15));
    addControl<QCheckBox>(kAutoAddressingId, tr("Auto Addressing"), du(7, 142, 86, 14));
    addControl<QPushButton>(kDownloadId, tr("Download"), du(95, 141, 55, 15));
    addControl<QPushButton>(kSaveAsId, tr("Save As..."), du(152, 141, 55, 15));

    // The preview and the brightness of the selected picture.
    previewFrame_ = new CNvPreviewFrame(client());
    // The preview frame is created without addControl, so its id is set by hand.
    dlg::setControlId(previewFrame_, kPreviewId);
    previewFrame_->setGeometry(du(215, 7, 145, 98));
    previewFrame_->setAccessibleName(tr("Preview"));
    // What the printer will make of the picture, for a photograph often far from the picture.
    auto* asPrinted = addControl<QCheckBox>(kAsPrintedId, ui::loadMessage(ui::Str::AsPrinted),
                                            du(215, 107, 145, 14));
    // The check box starts from the choice saved by onAsPrinted.
    asPrinted->setChecked(readPreviewAsPrinted());
    const QString brightness = tr("Brightness ");
    addControl<QLabel>(kStaticId, brightness, du(215, 123, 145, 9));
    slider_ = addControl<QSlider>(kBrightnessId, {}, du(215, 132, 86, 12), brightness);
    slider_->setOrientation(Qt::Horizontal);
    slider_->setRange(0, 100);
    // Starting at 0 matches lastSlider_'s initial 0, so the first takeSliderPosition sees no
    // change.
    slider_->setValue(0);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(10);
    addControl<QLabel>(kStaticId, QStringLiteral("0"), du(215, 145, 30, 9));
    auto* high = addControl<QLabel>(kStaticId, QStringLiteral("100"), du(271, 145, 30, 9));
    high->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // How the selected picture's dots are chosen; new pictures take the choice shown.
    conversion_ = addControl<QComboBox>(kConversionId, {}, du(304, 131, 56, 14),
                                        ui::loadMessage(ui::Str::NvConversion));
    conversion_->addItem(ui::loadMessage(ui::Str::Logo));
    conversion_->addItem(ui::loadMessage(ui::Str::Photo));

    // The pictures the printer holds.
    const QString nvList = tr("NV Image List");
    auto* group = addControl<QGroupBox>(kStaticId, nvList, du(7, 158, 353, 54));
    // Lowered so the group box draws behind the key list and the buttons placed over it.
    group->lower();
    keyList_ = addControl<QListWidget>(kKeyListId, {}, du(14, 170, 150, 36), nvList);
    addControl<QPushButton>(kRefreshId, tr("Refresh"), du(172, 170, 58, 15));
    addControl<QPushButton>(kPrintId, tr("Print"), du(234, 170, 58, 15));
    addControl<QPushButton>(kPrintAllId, tr("Print All"), du(296, 170, 58, 15));
    addControl<QPushButton>(kRemoveKeyId, tr("Remove"), du(172, 190, 58, 15));
    addControl<QPushButton>(kRemoveAllId, tr("Remove All"), du(234, 190, 58, 15));

    auto* status = addControl<QLabel>(kStatusId, {}, du(7, 217, 290, 10));
    status->setTextFormat(Qt::PlainText);
    addControl<QPushButton>(kExitId, tr("Exit"), du(304, 214, 56, 15));
    // Wired after every control with an id in the table exists.
    wireMessageTable();

    // The short family has no automatic addressing, refresh or single-code removal;
    // onDeleteSelected in the progress dialog refuses it as well.
    if (shortFamily()) {
        enableControl(kAutoAddressingId, false);
        enableControl(kRefreshId, false);
        enableControl(kRemoveKeyId, false);
    }

    // The store's images are dropped and rebuilt from the settings, while the key codes read by
    // openNvImageManager stay and fill the key list.
    store_.removeAllEntries();
    loadStoredList();
    fillKeyList();
    fillImageList();
    updateStatus();
}

dlg::MessageTable CNvImageDlg::messageTable() const {
    static const dlg::MessageEntry table[] = {
        dlg::onControl(kAddImageId, dlg::Notify::Clicked, &CNvImageDlg::onAddImage),
        dlg::onControl(kRemoveImageId, dlg::Notify::Clicked, &CNvImageDlg::onRemoveImages),
        dlg::onControl(kResetId, dlg::Notify::Clicked, &CNvImageDlg::onReset),
        dlg::onControl(kDownloadId, dlg::Notify::Clicked, &CNvImageDlg::onDownload),
        dlg::onControl(kSaveAsId, dlg::Notify::Clicked, &CNvImageDlg::onSaveAs),
        dlg::onControl(kBrightnessId, dlg::Notify::Changed, &CNvImageDlg::onBrightness),
        dlg::onControl(kRefreshId, dlg::Notify::Clicked, &CNvImageDlg::onRefresh),
        dlg::onControl(kPrintId, dlg::Notify::Clicked, &CNvImageDlg::onPrint),
        dlg::onControl(kPrintAllId, dlg::Notify::Clicked, &CNvImageDlg::onPrintAll),
        dlg::onControl(kRemoveKeyId, dlg::Notify::Clicked, &CNvImageDlg::onRemoveKey),
        dlg::onControl(kRemoveAllId, dlg::Notify::Clicked, &CNvImageDlg::onRemoveAll),
        dlg::onControl(kExitId, dlg::Notify::Clicked, &CNvImageDlg::onExit),
        dlg::onControl(kAsPrintedId, dlg::Notify::Clicked, &CNvImageDlg::onAsPrinted),
        dlg::onControl(kConversionId, dlg::Notify::SelChange, &CNvImageDlg::onConversion),
    };
    return table;
}

// False whenever the store has no context.
bool CNvImageDlg::shortFamily() const {
    return store_.context && store_.context->shortFamily();
}

int CNvImageDlg::maxWidth() const {
    // The short family's records are always made at the narrow width.
    return shortFamily() ? kNarrowWidth : store_.maxWidth();
}

// Returns the button pressed, which onRemoveImages compares with QMessageBox::Yes.
int CNvImageDlg::message(const QString& body, QMessageBox::Icon icon,
                         QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, text(Text::Caption), CNvProgressDlg::displayText(body), buttons, this);
    return box.exec();
}

// A picture that cannot be loaded is skipped and the next one is tried; the loop stops only when a
// refusal comes from the list being full.
void CNvImageDlg::loadStoredList() {
    for (const StoredImage& stored : readStoredImages())
        if (!addPicture(stored.path.toStdString(), stored.brightness, stored.conversion, true) &&
            store_.images.size() >= static_cast<std::size_t>(kMaxStoredImages))
            break;
}

// Index 1 is Photo; any other index, including -1 for an empty combo, is Logo.
Conversion CNvImageDlg::chosenConversion() const {
    return conversion_->currentIndex() == 1 ? Conversion::Photo : Conversion::Logo;
}

// The new entry is numbered one past the current count: with 3 entries the next is number 4. Quiet
// mode hides the full-list and load messages, but not the memory-overflow one.
bool CNvImageDlg::addPicture(const std::string& path, int brightness, Conversion conversion,
                             bool quiet) {
    if (store_.images.size() >= static_cast<std::size_t>(kMaxStoredImages)) {
        if (!quiet)
            message(text(Text::ListFull), QMessageBox::Warning);
        return false;
    }
    std::optional<NvImageEntry> entry =
        store_.createEntry(static_cast<int>(store_.images.size()) + 1, path, brightness);
    if (!entry) {
        // Missing pictures of the stored list go without a word.
        if (!quiet)
            message(text(Text::LoadFailed));
        return false;
    }
    entry->conversion = conversion;
    // An entry that does not fit in the memory area is refused after it has been created.
    if (store_.addEntry(*entry) == Result::MemoryOverflow) {
        message(text(Text::AreaTooSmall));
        return false;
    }
    return true;
}

void CNvImageDlg::fillImageList() {
    // Blocking signals keeps the rebuild and selectRow from reaching onImageSelected, which would
    // reload the preview.
    const QSignalBlocker block(imageList_);
    imageList_->clearContents();
    imageList_->setRowCount(static_cast<int>(store_.images.size()));
    int row = 0;
    for (const NvImageEntry& entry : store_.images) {
        imageList_->setItem(row, 0, new QTableWidgetItem(QString::number(entry.number)));
        imageList_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(entry.fileName)));
        imageList_->setItem(row, 2, new QTableWidgetItem(tr("%1 Bytes").arg(entry.size)));
        imageList_->setItem(
            row, 3,
            new QTableWidgetItem(ui::loadMessage(
                entry.conversion == Conversion::Photo ? ui::Str::Photo : ui::Str::Logo)));
        // The row of the entry shown in the preview is selected again after every rebuild.
        if (entry.number == selected_)
            imageList_->selectRow(row);
        ++row;
    }
    // The size column gives up no room to the type column beside it: at least its 55 pixels,
    // and as wide as its sizes.
    imageList_->resizeColumnToContents(2);
    // resizeColumnToContents can shrink the column, so it is widened back to at least 55 pixels.
    imageList_->setColumnWidth(2, std::max(imageList_->columnWidth(2), 55));
}

void CNvImageDlg::fillKeyList() {
    keyList_->clear();
    for (const std::string& code : store_.keyCodes)
        keyList_->addItem(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

void CNvImageDlg::updateStatus() {
    setControlText(kStatusId,
                   statusText(store_.images.size(), store_.keyCodes.size(), store_.totalSize()));
}

// Runs only when the slider has moved since the last call, and writes the value into the selected
// entry; with selected_ at -1 no entry matches and only the preview is redrawn.
void CNvImageDlg::takeSliderPosition() {
    const int position = slider_->value();
    if (position == lastSlider_)
        return;
    lastSlider_ = position;
    for (NvImageEntry& entry : store_.images)
        if (entry.number == selected_)
            entry.brightness = position;
    repaintPreview();
}

void CNvImageDlg::onBrightness() {
    takeSliderPosition();
}

void CNvImageDlg::repaintPreview() {
    // The file is read again on every repaint; an empty path or a failed load leaves the frame
    // blank.
    if (previewPath_.isEmpty() || !preview_.load(previewPath_)) {
        previewFrame_->setPicture({});
        return;
    }
    const int width = previewFrame_->innerWidth();
    // The printed view also depends on the printer's maximum width and the combo's conversion; the
    // plain view depends only on the brightness.
    previewFrame_->setPicture(
        isChecked(kAsPrintedId)
            ? preview_.renderPrinted(width, maxWidth(), slider_->value(), chosenConversion())
            : preview_.render(width, slider_->value()));
}

void CNvImageDlg::onAsPrinted() {
    // The choice is saved at once, so the next session opens with it.
    writePreviewAsPrinted(isChecked(kAsPrintedId));
    repaintPreview();
}

// The table is rebuilt only when the selected entry's conversion actually changes; with no
// selection only the preview, and the pictures added next, follow the combo.
void CNvImageDlg::onConversion() {
    const Conversion conversion = chosenConversion();
    const auto it = std::find_if(store_.images.begin(), store_.images.end(),
                                 [this](const NvImageEntry& e) { return e.number == selected_; });
    if (it != store_.images.end() && it->conversion != conversion) {
        it->conversion = conversion;
        fillImageList();
    }
    repaintPreview();
}

void CNvImageDlg::onImageSelected() {
    const int row = imageList_->currentRow();
    const QTableWidgetItem* item = row >= 0 ? imageList_->item(row, 0) : nullptr;
    // Nothing is done unless the current row is also selected, as it is not after a ctrl-click
    // that deselects it.
    if (!item || !imageList_->selectionModel()->isRowSelected(row, {}))
        return;
    // The entry is found by the number shown in the first column, not by the row.
    const int number = item->text().toInt();
    const auto it = std::find_if(store_.images.begin(), store_.images.end(),
                                 [number](const NvImageEntry& e) { return e.number == number; });
    // Re-selecting the entry already shown changes nothing.
    if (it == store_.images.end() || number == selected_)
        return;
    selected_ = number;
    previewPath_ = QString::fromStdString(it->path);
    const int brightness = it->brightness;
    {
        // The new entry's own value: nothing to hand to the entry.
        const QSignalBlocker block(slider_);
        slider_->setValue(brightness);
        const QSignalBlocker blockChoice(conversion_);
        conversion_->setCurrentIndex(it->conversion == Conversion::Photo ? 1 : 0);
    }
    // Keeps the next takeSliderPosition from treating the new entry's own value as a move.
    lastSlider_ = brightness;
    repaintPreview();
}

void CNvImageDlg::onAddImage() {
    // Writes a slider change still pending into the entry selected before the files are chosen.
    takeSliderPosition();
    QFileDialog chooser(this, tr("Add Image"), lastFolder_, tr("Image Files(*.bmp)"));
    chooser.setFileMode(QFileDialog::ExistingFiles);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QStringList files = chooser.selectedFiles();
    // Only the first file's folder is kept as the next starting folder.
    if (!files.isEmpty())
        lastFolder_ = QFileInfo(files.front()).absolutePath();
    // Each file takes the current slider value and conversion; a refused file does not stop the
    // rest unless the list has become full.
    for (const QString& file : files)
        if (!addPicture(file.toStdString(), slider_->value(), chosenConversion(), false) &&
            store_.images.size() >= static_cast<std::size_t>(kMaxStoredImages))
            break;
    fillImageList();
    updateStatus();
}

void CNvImageDlg::onRemoveImages() {
    QList<int> rows;
    for (const QModelIndex& index : imageList_->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty()) {
        message(text(Text::NoBmpSelected), QMessageBox::Warning);
        return;
    }
    if (message(text(Text::ConfirmRemove), QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // From the last row up, so that the renumbering does not move the rows still to go.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // Rows are passed as entry numbers: with rows 1 and 3 selected, entry 4 is removed and then
    // entry 2.
    for (const int row : rows)
        store_.removeEntry(row + 1);
    // The numbers have moved: the preview no longer belongs to a known entry.
    previewPath_.clear();
    selected_ = -1;
    preview_.clear();
    repaintPreview();
    fillImageList();
    updateStatus();
}

void CNvImageDlg::onReset() {
    // The table is emptied directly rather than rebuilt, since the store is emptied just after;
    // the key codes are left as they are.
    imageList_->setRowCount(0);
    previewPath_.clear();
    selected_ = -1;
    preview_.clear();
    store_.removeAllEntries();
    repaintPreview();
    updateStatus();
}

// True only when the progress dialog is accepted; any other end shows its error text.
bool CNvImageDlg::runProgress(NvOperation operation, const QString& keyText, int keyIndex) {
    CNvProgressDlg progress(store_, operation, this);
    progress.setKey(keyText, keyIndex);
    if (progress.exec() == QDialog::Accepted)
        return true;
    message(progress.errorText());
    return false;
}

void CNvImageDlg::onPrint() {
    const QListWidgetItem* item = keyList_->currentItem();
    if (!item || !item->isSelected()) {
        message(text(Text::SelectAddress));
        return;
    }
    // Both the code text and the row go along, so that either printer family can address the
    // picture.
    runProgress(NvOperation::PrintSelected, item->text(), keyList_->currentRow());
}

void CNvImageDlg::onRemoveKey() {
    const QListWidgetItem* item = keyList_->currentItem();
    if (!item || !item->isSelected()) {
        message(text(Text::SelectAddress));
        return;
    }
    // The key list is refilled only after a successful delete; the status line is refreshed in
    // either case.
    if (runProgress(NvOperation::DeleteSelected, item->text(), keyList_->currentRow()))
        fillKeyList();
    updateStatus();
}

void CNvImageDlg::onRemoveAll() {
    if (runProgress(NvOperation::DeleteAll))
        fillKeyList();
    updateStatus();
}

void CNvImageDlg::onPrintAll() {
    // The count comes from the key list as shown, not from a read of the printer.
    store_.nvCount = keyList_->count();
    runProgress(NvOperation::PrintAll);
}

void CNvImageDlg::onRefresh() {
    // The old codes are dropped first, so a successful read fills the list from empty; the list
    // widget is refilled only on success, while the status line counts the store's codes either
    // way.
    store_.keyCodes.clear();
    if (runProgress(NvOperation::ReadKeyCodes))
        fillKeyList();
    updateStatus();
}

// Builds one record per entry into store_.downloads, all or nothing: any refusal or cancel clears
// the records prepared so far. The short family needs no key code; otherwise codes come from
// AutoKeyCode or from CAddressCodeDlg, one picture at a time.
bool CNvImageDlg::prepareAll(const std::vector<std::string>& manualInUse,
                             std::vector<std::string>* collect) {
    store_.clearDownloads();
    const bool automatic = isChecked(kAutoAddressingId);
    AutoKeyCode codes;
    std::vector<std::string> inUse = manualInUse;
    for (const NvImageEntry& entry : store_.images) {
        bool ok = false;
        if (shortFamily()) {
            ok = store_.prepareShort(entry);
        } else {
            std::string key;
            if (automatic) {
                // Automatic codes are chosen against the codes the printer holds.
                const auto next = codes.next(store_.keyCodes);
                if (!next) {
                    store_.clearDownloads();
                    message(text(Text::NoFreeCode), QMessageBox::Warning);
                    return false;
                }
                key = *next;
            } else {
                const auto asked = CAddressCodeDlg::askKeyCode(inUse, this);
                if (!asked) {
                    store_.clearDownloads();
                    message(text(Text::DownloadCancelled), QMessageBox::Warning);
                    return false;
                }
                key = *asked;
                // Two pictures under one code would leave only the last in the printer.
                inUse.push_back(key);
                if (collect)
                    collect->push_back(key);
            }
            ok = store_.prepareStandard(entry, key);
        }
        if (!ok) {
            store_.clearDownloads();
            // The picture may have changed or gone since it was added.
            const bool readable = readBmpSize(QString::fromStdString(entry.path)).ok();
            message(readable ? text(Text::PictureTooLarge) : text(Text::LoadFailed));
            return false;
        }
    }
    return true;
}

void CNvImageDlg::onDownload() {
    if (store_.images.empty()) {
        message(text(Text::NoBmpSelected), QMessageBox::Warning);
        return;
    }
    // Asked codes must avoid the codes the printer already holds.
    if (!prepareAll(store_.keyCodes, nullptr))
        return;
    // Clearing this makes the progress dialog read the model and version again before it
    // downloads.
    store_.identified = false;
    if (runProgress(NvOperation::Download)) {
        // The count is set and written only when the download succeeds.
        store_.nvCount = static_cast<std::int32_t>(store_.downloads.size());
        store_.writeCount(store_.nvCount);
    }
    // The prepared records are dropped whether or not the download succeeded.
    store_.clearDownloads();
    // The printer files the last picture before it answers again.
    if (store_.context)
        store_.context->pause(std::chrono::milliseconds(200));
    // The codes are read again after every download attempt, and the key list is refilled whatever
    // that read returns.
    store_.keyCodes.clear();
    runProgress(NvOperation::ReadKeyCodes);
    fillKeyList();
    updateStatus();
}

void CNvImageDlg::onSaveAs() {
    if (store_.images.empty()) {
        message(text(Text::NoBmpSelected), QMessageBox::Warning);
        return;
    }
    QFileDialog chooser(this, tr("Save As..."), lastFolder_, tr("Print Files(*.prn)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(QStringLiteral("prn"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString target = chooser.selectedFiles().front();
    savedKeys_.clear();
    // A print file is not checked against the printer's codes, so the asked codes start from an
    // empty in-use list and are collected into savedKeys_.
    if (!prepareAll({}, &savedKeys_))
        return;

    // The path is encoded in the local 8-bit file-name encoding.
    const bool ok = store_.saveAsFile(QFile::encodeName(target).toStdString());
    store_.clearDownloads();
    message(ok ? text(Text::Saved) : text(Text::SaveFailed), QMessageBox::Warning);
}

// Goes through done, which saves the list.
void CNvImageDlg::onExit() {
    accept();
}

void CNvImageDlg::done(int result) {
    // closed_ makes the saving and clearing run once even if done is called again.
    if (!closed_) {
        closed_ = true;
        // The next session identifies the printer again.
        store_.identified = false;
        writeStoredImages(store_.images, store_.nvCount);
        store_.clearDownloads();
        store_.keyCodes.clear();
    }
    dlg::CDialog::done(result);
}

} // namespace halvery

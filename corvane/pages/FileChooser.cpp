/*
 * Asks for one file through a modal QFileDialog described by a FileQuestion, centred on `parent`.
 * A save question accepts any name, while an open question accepts only an existing file. The
 * result is the first selected path, or empty when the dialog is cancelled or returns nothing.
 */
#include "corvane/pages/FileChooser.h"

#include "corvane/skin/ScreenPlacement.h"

#include <QFileDialog>
#include <QFileInfo>

namespace corvane {

QString askFileName(QWidget* parent, const FileQuestion& question) {
    QFileDialog dialog(parent, question.title);
    dialog.setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(question.filter);
    dialog.setObjectName(question.objectName);
    if (!question.suggested.isEmpty()) {
        // The suggestion is split: its folder becomes the start directory and its name is
        // preselected.
        dialog.setDirectory(QFileInfo(question.suggested).absolutePath());
        dialog.selectFile(QFileInfo(question.suggested).fileName());
    }
    centreWindow(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace corvane

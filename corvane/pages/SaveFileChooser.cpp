/*
 * Asks for a save path through a modal QFileDialog in save mode, where any file name may be typed.
 */
#include "corvane/pages/SaveFileChooser.h"

#include "corvane/skin/ScreenPlacement.h"

#include <QFileDialog>
#include <QFileInfo>

namespace corvane {

QString askSaveFile(QWidget* parent, const SaveFileQuestion& question) {
    QFileDialog dialog(parent, question.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(question.filter);
    dialog.setObjectName(question.objectName);
    // The suggestion is split: its folder is where the dialog opens, and its name is preselected.
    if (!question.suggested.isEmpty()) {
        dialog.setDirectory(QFileInfo(question.suggested).absolutePath());
        dialog.selectFile(QFileInfo(question.suggested).fileName());
    }
    centreWindow(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace corvane

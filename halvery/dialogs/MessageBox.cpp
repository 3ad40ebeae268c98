/*
 * Shows message boxes and file choosers, each first checking the shared hook set from uiHooks()
 * and passing its arguments to a set hook instead of opening a window. Without a hook, messageBox
 * turns CRLF line ends into single line breaks and runs a modal QMessageBox. Both choosers go
 * through runChooser, which builds a QFileDialog after chooserFilter has turned the pipe-separated
 * filter into Qt's ';;'-separated form.
 */
#include "halvery/dialogs/MessageBox.h"

#include <QFileDialog>

namespace halvery {
namespace ui {

UiHooks& uiHooks() {
    // A function-local static gives one hook set for the whole program, created on first call, so
    // a hook set before a dialog opens is seen by every later call.
    static UiHooks hooks;
    return hooks;
}

QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text, const QString& caption,
                                       QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons) {
    // A set message hook answers in place of the window; parent and buttons are not passed to it,
    // so the hook picks its reply from text, caption and icon alone.
    if (uiHooks().message)
        return uiHooks().message(text, caption, icon);
    // Texts carry Windows line ends; the box wants plain line breaks.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, caption, shown, buttons, parent);
    // exec() blocks until the box closes and returns the pressed button as an int, cast back to
    // the button type here.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

// The system's file chooser; the chosen path, empty when cancelled.
QString runChooser(QWidget* parent, const QString& caption, const QString& initial,
                   const QString& filter, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, caption, initial, chooserFilter(filter));
    const bool open = mode == QFileDialog::AcceptOpen;
    // Opening insists on an existing file; saving accepts any name, including one not yet on disk.
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(mode);
    if (open)
        dialog.setOption(QFileDialog::ReadOnly, false);
    // Preselects the initial path so that its name already appears in the chooser.
    if (!initial.isEmpty())
        dialog.selectFile(initial);
    // Accepted with nothing selected counts as a cancel, so callers only need to test for an empty
    // string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& initial,
                       const QString& filter) {
    // A set hook gets the caller's filter unconverted, still in the pipe-separated form.
    if (uiHooks().openFile)
        return uiHooks().openFile(caption, initial, filter);
    return runChooser(parent, caption, initial, filter, QFileDialog::AcceptOpen);
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& initial,
                       const QString& filter) {
    if (uiHooks().saveFile)
        return uiHooks().saveFile(caption, initial, filter);
    return runChooser(parent, caption, initial, filter, QFileDialog::AcceptSave);
}

// Takes the parts two at a time: "Bitmap|*.bmp||", split with empty parts skipped, gives
// ["Bitmap", "*.bmp"], which becomes "Bitmap (*.bmp)".
QString chooserFilter(const QString& windowsFilter) {
    // Pairs of description and pattern separated by '|', ended by "||".
    const QStringList parts = windowsFilter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    // The i + 1 < size test drops a trailing description that has no pattern after it.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString pattern = parts[i + 1];
        // A description already holding '(' is taken to list its patterns and is kept as is, so
        // "Bitmap(*.bmp)" stays unchanged.
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        filters << description;
    }
    // Qt separates filter entries with ";;"; input with no complete pair gives an empty string.
    return filters.join(QStringLiteral(";;"));
}

} // namespace ui
} // namespace halvery

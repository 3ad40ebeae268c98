// Halvery's message boxes and file choosers. Tests (and nothing else) may put a hook in front
// of them to read the texts and answer without a window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace halvery {
namespace ui {

// Shows a message box; returns the button pressed.
QMessageBox::StandardButton messageBox(QWidget* parent, const QString& text, const QString& caption,
                                       QMessageBox::Icon icon = QMessageBox::Information,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// A file-open chooser; empty when cancelled.
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& initial,
                       const QString& filter);

// A file-save chooser (it asks before replacing a file); empty when cancelled.
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& initial,
                       const QString& filter);

struct UiHooks {
    std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                              QMessageBox::Icon icon)>
        message;
    std::function<QString(const QString& caption, const QString& initial, const QString& filter)>
        openFile;
    std::function<QString(const QString& caption, const QString& initial, const QString& filter)>
        saveFile;
};
// The hooks in force; empty members mean the real windows.
UiHooks& uiHooks();

// "Name(*.ext)|*.ext||" as the file chooser's "Name(*.ext)".
QString chooserFilter(const QString& windowsFilter);

} // namespace ui
} // namespace halvery

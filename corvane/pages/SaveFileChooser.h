// The save chooser the pages open: the platform's file dialog, centred on its window, starting
// at a suggested file.
#pragma once

#include <QString>

class QWidget;

namespace corvane {

struct SaveFileQuestion {
    QString title;
    QString filter;     // as QFileDialog::setNameFilter takes it
    QString objectName; // for tests and accessibility tools that look for the dialog
    QString suggested;  // folder and name to start at; empty: the dialog's own choice
};

// The file chosen; empty when cancelled.
QString askSaveFile(QWidget* parent, const SaveFileQuestion& question);

} // namespace corvane

// The pages' file dialog: the real chooser, centred on the window it serves, for one file to
// open or to save.
#pragma once

#include <QString>

class QWidget;

namespace corvane {

struct FileQuestion {
    QString title;
    QString filter;      // name filters, ";;" between them
    QString objectName;  // the dialog's, which tests and the screenshots look for
    bool save = false;   // a name to save under (need not exist); otherwise an existing file
    QString suggested{}; // folder and name to start at; empty: the dialog's own choice
};

// The chosen file, or empty when the user cancels.
QString askFileName(QWidget* parent, const FileQuestion& question);

} // namespace corvane

// What the page tests share: file contents of a given size, and driving the real file chooser.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace corvane::test {

// `size` bytes that differ from seed to seed, so a copy compared with them cannot pass by chance.
inline QByteArray bytesOfSize(qsizetype size, quint32 seed) {
    QByteArray out(size, '\0');
    for (char& c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

// Writes `content` to `name` in `dir`; the file's path.
inline QString writeTestFile(const QTemporaryDir& dir, const QString& name,
                             const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// The file chooser that is up, or null.
inline QFileDialog* visibleFileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs `open`, which shows a file chooser and waits for it, and calls `onTick` with the chooser
// every 20 ms while one is up.
inline void driveFileChooser(const std::function<void()>& open,
                             const std::function<void(QFileDialog&)>& onTick) {
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (QFileDialog* d = visibleFileDialog())
            onTick(*d);
    });
    driver.start(20);
    open();
    driver.stop();
}

// Types `name` into the chooser's name field and accepts, so the chooser's own checks run, as
// a user does: a name given by selectFile() may be replaced while the folder is still being
// listed. False when the chooser has no name field.
inline bool typeNameAndAccept(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!field)
        return false;
    field->setText(name);
    static_cast<QDialog&>(dialog).accept();
    return true;
}

} // namespace corvane::test

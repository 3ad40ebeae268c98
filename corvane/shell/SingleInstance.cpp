#include "corvane/shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace corvane {

namespace {
QString lockFileIn(const QString& folder) {
    const QString dir = folder.isEmpty() ? SingleInstance::defaultFolder() : folder;
    QDir().mkpath(dir);
    return QDir(dir).filePath(QStringLiteral("Corvane.exe.lock"));
}
} // namespace

SingleInstance::SingleInstance(const QString& folder) : path_(lockFileIn(folder)), lock_(path_) {
    // Never stale by age: a copy left open for days must still refuse the next one. A lock whose
    // process no longer exists is recognised as stale by its recorded process id.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    return lock_.isLocked() || lock_.tryLock(0);
}

QString SingleInstance::defaultFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

} // namespace corvane

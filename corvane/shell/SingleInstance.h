// One running copy per user: a lock file in the user's runtime folder. The lock records the
// owner's process id, so the lock of a copy that died (even abnormally) does not block.
#pragma once

#include <QLockFile>
#include <QString>

namespace corvane {

class SingleInstance {
public:
    // `folder` empty: the user's runtime folder.
    explicit SingleInstance(const QString& folder = {});

    // True when this process now holds the lock (or already did); false while a live process
    // holds it.
    bool acquire();
    bool held() const { return lock_.isLocked(); }
    const QString& lockPath() const { return path_; }

    static QString defaultFolder();

private:
    QString path_;
    QLockFile lock_;
};

} // namespace corvane

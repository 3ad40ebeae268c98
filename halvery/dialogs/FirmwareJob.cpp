/*
 * Runs a firmware transfer on a std::thread and sends each new percentage and the final status
 * back as queued calls on owner_'s thread. Each call checks a QPointer to the owner, so callbacks
 * are skipped once the owner is destroyed. start() joins any earlier thread before reusing
 * thread_, and the destructor cancels and then joins, so no worker outlives the job.
 */
#include "halvery/dialogs/FirmwareJob.h"

#include <QMetaObject>
#include <QPointer>

namespace halvery {
namespace ui {

FirmwareJob::~FirmwareJob() {
    cancel();
    wait();
}

void FirmwareJob::wait() {
    if (thread_.joinable())
        thread_.join();
}

void FirmwareJob::start(FirmwareDownload& download, std::function<void(int)> progress,
                        std::function<void(FirmwareStatus)> finished) {
    // Assigning to a still-joinable std::thread would call std::terminate, so an earlier run is
    // joined first.
    wait();
    cancel_ = false;
    running_ = true;
    QPointer<QObject> owner(owner_);
    thread_ = std::thread(
        [this, &download, owner, progress = std::move(progress), finished = std::move(finished)] {
            FirmwareStatus status = download.openPort();
            // Starts at -1 so the first percentage, even 0, is posted; after that only changed
            // values are.
            int shown = -1;
            while (status == FirmwareStatus::Sending && !cancel_) {
                status = download.sendNextBlock();
                const int percent = download.progress();
                if (status != FirmwareStatus::SendFailed && percent != shown) {
                    shown = percent;
                    QMetaObject::invokeMethod(
                        owner_,
                        [owner, progress, percent] {
                            if (owner)
                                progress(percent);
                        },
                        Qt::QueuedConnection);
                }
            }
            if (download.port.isOpen())
                download.port.close();
            // running_ is cleared in this queued call, on the owner's thread, before finished
            // runs.
            QMetaObject::invokeMethod(
                owner_,
                [this, owner, finished, status] {
                    running_ = false;
                    if (owner)
                        finished(status);
                },
                Qt::QueuedConnection);
        });
}

} // namespace ui
} // namespace halvery

// A firmware transfer off the user-interface thread: the blocks go out on a worker, the
// percentage and the end come back as queued calls on the owner's thread. A small stand-in
// until the dialog layer offers jobs of its own.
#pragma once

#include "halvery/commands/FirmwareDownload.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

namespace halvery {
namespace ui {

class FirmwareJob {
public:
    // `owner` receives the calls on its thread; it must outlive the job (the job is joined in
    // its destructor, so keep the job inside the owner).
    explicit FirmwareJob(QObject* owner) : owner_(owner) {}
    ~FirmwareJob();
    FirmwareJob(const FirmwareJob&) = delete;
    FirmwareJob& operator=(const FirmwareJob&) = delete;

    // Opens the port and sends everything loaded into `download` (loadFile done). `progress`
    // gets each new percentage, `finished` the final status; both run on the owner's thread.
    void start(FirmwareDownload& download, std::function<void(int)> progress,
               std::function<void(FirmwareStatus)> finished);
    bool running() const { return running_; }
    // Asks the worker to stop after the block it is writing (the port is then closed).
    void cancel() { cancel_ = true; }
    void wait();

private:
    QObject* owner_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> cancel_{false};
};

} // namespace ui
} // namespace halvery

// One step of a progress dialog's chain run off the user-interface thread, so that a slow
// printer never freezes the window. The work runs on a thread of its own while the dialog
// waits; when it returns, the dialog gets `doneMessage` posted and calls finish(), which joins
// the thread. The dialog touches the printer objects only between steps, so the two threads
// never use them at the same time.
//
// This is the seam a shared job type of the dialog layer can replace: start, running, finish.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace dlg {
class CDialog;
}

namespace halvery {

class StepJob {
public:
    StepJob(dlg::CDialog& owner, int doneMessage);
    // Waits for a running step (each is bounded by the printer's reply deadlines).
    ~StepJob();
    StepJob(const StepJob&) = delete;
    StepJob& operator=(const StepJob&) = delete;

    // Starts `work`; only one step at a time. UI thread.
    void start(std::function<void()> work);
    // True from start() until finish(). UI thread.
    bool running() const { return thread_.joinable(); }
    // Joins the finished thread; after the done message. UI thread.
    void finish();

private:
    dlg::CDialog& owner_;
    int doneMessage_;
    std::thread thread_;
};

} // namespace halvery

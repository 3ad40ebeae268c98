// The bar of a progress dialog that runs its job as a chain of window timers: each step adds
// to the count, and the bar climbs to it one step at a time with the step's pause, driven by a
// timer of its own so that the window keeps painting. The next step (or the end) runs only once
// the bar has caught up, which keeps the order the user sees: bar full, then the next command.
#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

class QProgressBar;

namespace halvery {

class ProgressChain : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultPauseMs = 2;

    // `bar` shows the count (range 0 to 100). With `stopAt100` the count never passes 100;
    // otherwise it may, and the bar shows its maximum.
    ProgressChain(QProgressBar* bar, bool stopAt100, QObject* parent = nullptr);

    // The steps taken so far, including those the bar has not shown yet.
    int count() const { return count_; }
    // The position the bar shows now.
    int shown() const { return shown_; }

    // Adds `steps`, shown one every `pauseMs`.
    void advance(int steps, int pauseMs = kDefaultPauseMs);
    // Runs `next` once every step added so far has been shown (at once when none is pending).
    void then(std::function<void()> next);
    // Drops pending steps and the pending continuation (the dialog ends).
    void stop();
    bool busy() const { return tick_.isActive() || !runs_.empty(); }

private:
    struct Run {
        int steps;
        int pauseMs;
    };
    void onTick();
    void schedule();
    void show(int position);

    QProgressBar* bar_;
    bool stopAt100_;
    int count_ = 0;
    int shown_ = 0;
    std::deque<Run> runs_;
    std::function<void()> next_;
    QTimer tick_;
};

} // namespace halvery

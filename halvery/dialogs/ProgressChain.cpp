/*
 * Moves a progress bar toward a target count one step per single-shot timer tick, with queued runs
 * of steps that each carry their own pause. advance raises the target count_ and queues a run;
 * onTick shows one more step, and schedule then starts the next tick or, once the queue is empty,
 * runs the continuation given to then. shown_ lags behind count_ until the queue drains.
 */
#include "halvery/dialogs/ProgressChain.h"

#include <QProgressBar>
#include <algorithm>

namespace halvery {

ProgressChain::ProgressChain(QProgressBar* bar, bool stopAt100, QObject* parent)
    : QObject(parent), bar_(bar), stopAt100_(stopAt100) {
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, &ProgressChain::onTick);
    show(0);
}

void ProgressChain::advance(int steps, int pauseMs) {
    // With stopAt100 a late call is cut short: count 98 plus 5 steps adds only 2.
    if (stopAt100_)
        steps = std::min(steps, 100 - count_);
    if (steps <= 0)
        return;
    count_ += steps;
    runs_.push_back({steps, std::max(pauseMs, 0)});
    schedule();
}

void ProgressChain::then(std::function<void()> next) {
    next_ = std::move(next);
    schedule();
}

void ProgressChain::stop() {
    tick_.stop();
    runs_.clear();
    next_ = nullptr;
}

void ProgressChain::schedule() {
    if (tick_.isActive())
        return;
    if (!runs_.empty()) {
        tick_.start(runs_.front().pauseMs);
        return;
    }
    if (next_) {
        // Taken out first: the continuation may add steps and a continuation of its own.
        auto next = std::move(next_);
        next_ = nullptr;
        next();
    }
}

void ProgressChain::onTick() {
    if (runs_.empty())
        return;
    show(shown_ + 1);
    if (--runs_.front().steps == 0)
        runs_.pop_front();
    schedule();
}

void ProgressChain::show(int position) {
    shown_ = position;
    if (bar_)
        bar_->setValue(std::min(position, bar_->maximum()));
}

} // namespace halvery

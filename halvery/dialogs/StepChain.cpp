/*
 * Drives a queue of step runs and actions from one single-shot timer: advance and then append
 * items and start the timer when it is idle, and pump drains the queue, counting and ticking each
 * step, until a step with a pause restarts the timer.
 */
#include "halvery/dialogs/StepChain.h"

#include <QTimer>

namespace halvery {
namespace ui {

StepChain::StepChain(int limit, std::function<void(int)> tick, QObject* parent)
    : QObject(parent), limit_(limit), tick_(std::move(tick)), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &StepChain::pump);
}

void StepChain::advance(int steps, int pauseMs) {
    if (steps <= 0)
        return;
    queue_.push_back({steps, pauseMs < 0 ? 0 : pauseMs, {}});
    if (!timer_->isActive())
        schedule(0);
}

void StepChain::then(std::function<void()> action) {
    queue_.push_back({0, 0, std::move(action)});
    if (!timer_->isActive())
        schedule(0);
}

void StepChain::clear() {
    queue_.clear();
    timer_->stop();
}

void StepChain::reset() {
    clear();
    count_ = 0;
}

void StepChain::schedule(int ms) {
    // While pump is running, its own loop picks up whatever an action queues, so no timeout is
    // started here.
    if (!pumping_)
        timer_->start(ms);
}

void StepChain::pump() {
    // Runs queued work until a pause is due; an action may queue more (or clear the chain).
    pumping_ = true;
    while (!queue_.empty()) {
        Item& head = queue_.front();
        if (head.action) {
            auto action = std::move(head.action);
            queue_.pop_front();
            action();
            continue;
        }
        // At the cap the count stops moving but the step still pauses, so the chain keeps its
        // timing.
        if (limit_ <= 0 || count_ < limit_) {
            ++count_;
            if (tick_)
                tick_(count_);
        }
        // Read before the pop, which frees head.
        const int pause = head.pauseMs;
        if (--head.steps <= 0)
            queue_.pop_front();
        if (pause > 0) {
            pumping_ = false;
            timer_->start(pause);
            return;
        }
    }
    pumping_ = false;
}

} // namespace ui
} // namespace halvery

// The progress bar side of a job that runs as a chain of timer steps on the user-interface
// thread: "advance the bar by n steps, pausing p ms after each" without sleeping, so that the
// window keeps painting and answering while the bar moves. A step queues its advance and then
// says what comes next with `then`; the next step starts once the bar has caught up, so the
// order and the pauses of the chain are kept.
#pragma once

#include <QObject>
#include <deque>
#include <functional>

class QTimer;

namespace halvery {
namespace ui {

class StepChain : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultPauseMs = 2;

    // `limit` > 0: the count stops there (the status dialog stops at 100); 0: no limit.
    // `tick` is called with the new count after every single step.
    StepChain(int limit, std::function<void(int count)> tick, QObject* parent = nullptr);

    // Queues n steps with `pauseMs` after each. Steps without a pause run at once when they
    // reach the head of the queue.
    void advance(int steps, int pauseMs = kDefaultPauseMs);
    // Queues an action that runs once every queued step before it has been shown.
    void then(std::function<void()> action);
    // Drops everything queued (a cancelled or failed chain).
    void clear();
    // Back to count 0, nothing queued.
    void reset();

    int count() const { return count_; }
    bool idle() const { return queue_.empty(); }

private:
    struct Item {
        int steps = 0;
        int pauseMs = 0;
        std::function<void()> action;
    };
    void pump();
    void schedule(int ms);

    int limit_;
    int count_ = 0;
    std::function<void(int)> tick_;
    std::deque<Item> queue_;
    QTimer* timer_;
    bool pumping_ = false;
};

} // namespace ui
} // namespace halvery

// The step chain: queued steps with pauses run in order, never block, and stop at a limit.
#include "halvery/dialogs/StepChain.h"

#include "tests/support/WaitFor.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using halvery::ui::StepChain;

TEST(StepChain, runsStepsAndActionsInOrderAndStopsAtTheLimit) {
    std::vector<int> ticks;
    QStringList events;
    StepChain chain(10, [&](int count) { ticks.push_back(count); });
    chain.advance(4, 5);
    chain.then([&] {
        events << QStringLiteral("a@%1").arg(chain.count());
        chain.advance(20, 0); // stops at 10
        chain.then([&] { events << QStringLiteral("b@%1").arg(chain.count()); });
    });
    // Nothing runs before the event loop does.
    EXPECT_TRUE(ticks.empty());
    ASSERT_TRUE(testsupport::waitFor([&] { return chain.idle(); }));
    EXPECT_EQ(events, (QStringList{QStringLiteral("a@4"), QStringLiteral("b@10")}));
    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_EQ(ticks.back(), 10);
}

TEST(StepChain, pausesRunOnTimersSoTheLoopKeepsTurning) {
    StepChain chain(0, {});
    int loopTurns = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++loopTurns; });
    other.start(5);
    QElapsedTimer clock;
    clock.start();
    chain.advance(10, 20); // 200 ms of pauses
    ASSERT_TRUE(testsupport::waitFor([&] { return chain.idle(); }));
    EXPECT_GE(clock.elapsed(), 180);
    EXPECT_GT(loopTurns, 5); // the loop served other timers meanwhile
    EXPECT_EQ(chain.count(), 10);
}

TEST(StepChain, clearDropsWhatIsQueued) {
    bool ran = false;
    StepChain chain(0, {});
    chain.advance(5, 50);
    chain.then([&] { ran = true; });
    QTest::qWait(60);
    chain.clear();
    QTest::qWait(400);
    EXPECT_FALSE(ran);
    EXPECT_LT(chain.count(), 5);
    EXPECT_TRUE(chain.idle());
}

#include "corvane/shell/SingleInstance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvane;

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()); // asking again keeps it

    SingleInstance second(dir.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.held());

    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstance, LockOfADeadProcessDoesNotBlock) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Take the lock and die without releasing it, as a crashed copy would.
        SingleInstance crashed(dir.path());
        _exit(crashed.acquire() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    SingleInstance next(dir.path());
    ASSERT_TRUE(QFile::exists(next.lockPath())); // the dead copy's lock is still there
    EXPECT_TRUE(next.acquire());
}

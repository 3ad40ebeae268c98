/*
 * Tests the aging engine against the module simulator that the fixture starts, often with injected
 * faults. Each test arms the engine, runs it in a mode with a size and limits, and then checks the
 * outcome, the counters, the rows and the files written to a temporary folder. The fixture builds
 * the engine on first use, so a test can change `address_` beforehand and have it applied. Rows
 * and counters carry over from one arm/run pair to the next until reset() is called.
 */
#include "corvane/maintenance/AgingTest.h"
#include "tests/corvane/maintenance/MaintenanceFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

using namespace corvane;
using maintest::secondsSince;

namespace {

// Adds an aging engine built on demand and a temporary data folder to the simulator fixture; the
// engine's data and saved files go into that folder.
class AgingEngine : public maintest::SimFixture {
protected:
    // A folder that could not be created would make every file check below meaningless, so the
    // test stops here.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Short pauses; the reconnection pause stays long enough to tell the outcomes apart.
    AgingTest& test() {
        // The engine is made once per test, on the first call, with the address the test holds at
        // that moment.
        if (!test_) {
            test_ = std::make_unique<AgingTest>();
            test_->setModuleAddress(address_);
            AgingTimings t;
            t.successPauseMs = 5;
            t.otherPauseMs = 5;
            t.reconnectPauseMs = 50;
            // 300 ms is the wait the silence test expects each unanswered request's round trip to
            // reach.
            t.receiveTimeoutMs = 300;
            test_->setTimings(t);
            test_->setDataFolder(folder_.path());
        }
        return *test_;
    }
    // Turns each row's status into its display text, so expectations can be written as strings.
    std::vector<std::string> statuses() {
        std::vector<std::string> out;
        for (const AgingRow& row : test().rows())
            out.emplace_back(agingStatusText(row.status));
        return out;
    }

    QTemporaryDir folder_;
    std::unique_ptr<AgingTest> test_;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(AgingEngine, EveryModeCountsTheInjectedRefusals) {
    modulesim::Faults faults;
    faults.agingFailEvery = 3;
    startSim(faults);
    int run = 0;
    for (AgingMode mode : {AgingMode::Tx, AgingMode::Rx, AgingMode::Both}) {
        test().arm();
        // A limit of 6 requests per run: with every third one refused, requests 3 and 6 fail, so
        // each run adds 4 successes and 2 checksum errors, and the totals grow by that much per
        // run.
        EXPECT_EQ(test().run(mode, 4, AgingLimits{6, 0}), AgingOutcome::Completed);
        ++run;
        // Every third request of the simulator's count is refused, across runs.
        EXPECT_EQ(test().counters(), (AgingCounters{4 * run, 2 * run, 0, 0}));
        const std::vector<AgingRow> rows = test().rows();
        // Row numbers start at 0 and continue across runs, so after run 3 there are 18 rows and
        // the last is number 17.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(6 * run));
        EXPECT_EQ(rows.back().txRx, agingModeText(mode));
        EXPECT_EQ(rows.back().number, 6 * run - 1);
        EXPECT_FALSE(rows.back().sendTime.empty());
        EXPECT_FALSE(rows.back().responseTime.empty());
    }
    // Every request sent has its round trip and its send time to the millisecond.
    for (const AgingRow& row : test().rows()) {
        EXPECT_GT(row.roundTripMs, 0.0) << row.number;
        EXPECT_TRUE(row.sentAt.isValid()) << row.number;
    }
    EXPECT_EQ(statuses()[2], "Checksum Error");
    EXPECT_EQ(statuses()[3], "SUCCESS");
    EXPECT_EQ(sim_->maintenance().agingRequests(), 18);
}

TEST_F(AgingEngine, LargestSizeGoesBothWays) {
    startSim();
    AgingTimings t; // two megabytes each way take their time on a slow build
    t.successPauseMs = 5;
    // setTimings replaces the fixture's whole set, so every value except successPauseMs is
    // AgingTimings' default here, including the receive time-out.
    test().setTimings(t);
    test().arm();
    EXPECT_EQ(test().run(AgingMode::Both, 2048, AgingLimits{2, 0}), AgingOutcome::Completed);
    EXPECT_EQ(test().counters(), (AgingCounters{2, 0, 0, 0}));
}

TEST_F(AgingEngine, SilenceIsAReceiveErrorAndARefusedReconnectionAnApDisconnection) {
    modulesim::Faults faults;
    faults.silence = true;
    startSim(faults);
    test().arm();
    EXPECT_EQ(test().run(AgingMode::Tx, 1, AgingLimits{2, 0}), AgingOutcome::Completed);
    // Both unanswered requests count as receive errors, the third counter.
    EXPECT_EQ(test().counters(), (AgingCounters{0, 0, 2, 0}));
    // The round trip of a receive error spans the whole wait for the reply that never came.
    for (const AgingRow& row : test().rows())
        EXPECT_GE(row.roundTripMs, 300.0) << row.number;
    // The simulator is restarted with silence still set and reconnection refused. reset() clears
    // the rows and counters, so the counts below come only from the second run.
    sim_->stop();

    faults.refuseReconnect = true;
    startSim(faults);
    test().reset();
    test().arm();
    EXPECT_EQ(test().run(AgingMode::Tx, 1, AgingLimits{3, 0}), AgingOutcome::Completed);
    EXPECT_EQ(test().counters(), (AgingCounters{0, 0, 0, 3}));
    EXPECT_EQ(statuses(), (Strings{"AP Disconnection", "AP Disconnection", "AP Disconnection"}));
}

TEST_F(AgingEngine, StopWakesABlockedReceiveAndEndsWithAStopRow) {
    modulesim::Faults faults;
    faults.silence = true;
    startSim(faults);
    AgingTimings t;
    // A 5 s receive time-out means only the stop can end the wait within the half second checked
    // below.
    t.receiveTimeoutMs = 5000;
    test().setTimings(t);
    test().arm();
    std::chrono::steady_clock::time_point stoppedAt;
    // Calls stop() from another thread 300 ms into the blocked receive.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stoppedAt = std::chrono::steady_clock::now();
        test().stop();
    });
    EXPECT_EQ(test().run(AgingMode::Rx, 1), AgingOutcome::Stopped);
    stopper.join();
    EXPECT_LT(secondsSince(stoppedAt), 0.5);
    // The stop is not counted as the module's fault.
    EXPECT_EQ(test().counters(), (AgingCounters{}));
    EXPECT_EQ(statuses(), (Strings{"STOP"}));
    // The stopped wait is measured as it went; it is no success, so no figure counts it.
    EXPECT_GE(test().rows()[0].roundTripMs, 0.0);
}

// Two runs without a reset, of 2 and 1 requests, give 3 rows numbered 0 to 2. The callback records
// each update kind so that a Refresh can be looked for.
TEST_F(AgingEngine, RowsCarryOverRunsUntilReset) {
    startSim();
    std::vector<AgingUpdate::Kind> kinds;
    test().setUpdateCallback([&](const AgingUpdate& u) { kinds.push_back(u.kind); });
    test().arm();
    test().run(AgingMode::Tx, 1, AgingLimits{2, 0});
    test().arm();
    test().run(AgingMode::Tx, 1, AgingLimits{1, 0});
    ASSERT_EQ(test().rows().size(), 3u);
    EXPECT_EQ(test().rows()[2].number, 2);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), AgingUpdate::Refresh), kinds.end());
    EXPECT_EQ(test().runningTime().substr(0, 6), "00dd: ");

    const QString saved = QDir(folder_.path()).filePath(AgingTest::saveFileName());
    ASSERT_TRUE(test().saveList(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    const QStringList fields = lines[1].split("\t\t");
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[0], "1");
    EXPECT_EQ(fields[1], "TX");
    EXPECT_EQ(fields[4], "SUCCESS");

    // After reset() the rows, counters and running time are empty, and numbering starts at 0
    // again.
    test().reset();
    EXPECT_TRUE(test().rows().empty());
    EXPECT_EQ(test().counters(), (AgingCounters{}));
    EXPECT_TRUE(test().runningTime().empty());
    test().arm();
    test().run(AgingMode::Tx, 1, AgingLimits{1, 0});
    EXPECT_EQ(test().rows()[0].number, 0);
}

TEST_F(AgingEngine, WrongSetupRefusesAfterTheSeparatorLine) {
    startSim();
    struct Case {
        AgingMode mode;
        int size;
    };
    // Each case is refused: a size of 0, a negative size, a size above the 2048 that
    // LargestSizeGoesBothWays accepts, and mode None.
    const Case cases[] = {
        {AgingMode::Tx, 0}, {AgingMode::Tx, -1}, {AgingMode::Both, 2049}, {AgingMode::None, 4}};
    for (const Case& c : cases) {
        test().arm();
        EXPECT_EQ(test().run(c.mode, c.size), AgingOutcome::WrongSetup) << c.size;
    }
    EXPECT_TRUE(test().rows().empty());
    QFile data(QDir(folder_.path()).filePath(AgingTest::dataFileName()));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly | QIODevice::Text));
    // Each refused run still writes one separator line, 70 '=' framed by double tabs, so four runs
    // leave four identical lines and no row.
    const QByteArray line = "\t\t" + QByteArray(70, '=') + "\t\t\n";
    EXPECT_EQ(data.readAll(), line + line + line + line);
}

TEST_F(AgingEngine, NoModuleIsNotConnectedAndChangesNothing) {
    // No simulator listens on this loopback address.
    address_ = simtest::uniqueLoopback();
    test().arm();
    EXPECT_EQ(test().run(AgingMode::Tx, 4), AgingOutcome::NotConnected);
    // Unlike a wrong setup, a failed connection does not even create the data file.
    EXPECT_FALSE(QFile::exists(QDir(folder_.path()).filePath(AgingTest::dataFileName())));
}

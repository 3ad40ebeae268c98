// The aging test's figures: median, nearest-rank 95th percentile and maximum of the successes'
// round trips, failures by kind; and the CSV the chart and corvane-cli write.
#include "corvane/maintenance/AgingFigures.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

AgingRow row(AgingStatus status, double ms, int number = 0) {
    AgingRow r;
    r.number = number;
    r.status = status;
    r.roundTripMs = ms;
    return r;
}

std::vector<AgingRow> successes(std::initializer_list<double> times) {
    std::vector<AgingRow> rows;
    for (double t : times)
        rows.push_back(row(AgingStatus::Success, t));
    return rows;
}

// 1 .. n in a scrambled order (11 is prime to every n used), so that the function has to sort.
std::vector<AgingRow> oneTo(int n) {
    std::vector<AgingRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(row(AgingStatus::Success, (i * 11 % n) + 1));
    return rows;
}

} // namespace

TEST(AgingFigures, MedianPercentileAndMaximumOfTheSuccesses) {
    using Opt = std::optional<double>;
    struct Case {
        const char* name;
        std::vector<AgingRow> rows;
        Opt median, p95, max;
    };
    const Case cases[] = {
        {"empty", {}, {}, {}, {}},
        {"one value", successes({4.5}), 4.5, 4.5, 4.5},
        {"odd count", successes({9, 1, 5}), 5.0, 9.0, 9.0},
        {"even count: mean of the middle two", successes({8, 2, 4, 6}), 5.0, 8.0, 8.0},
        // ceil(0.95 * 19) = 19, ceil(0.95 * 20) = 19, ceil(0.95 * 21) = 20, ceil(0.95 * 40) = 38.
        {"19 values: rank 19", oneTo(19), 10.0, 19.0, 19.0},
        {"20 values: rank 19, below the maximum", oneTo(20), 10.5, 19.0, 20.0},
        {"21 values: rank 20", oneTo(21), 11.0, 20.0, 21.0},
        {"40 values: rank 38", oneTo(40), 20.5, 38.0, 40.0},
        {"equal values", successes({3, 3, 3, 3}), 3.0, 3.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AgingFigures f = agingFigures(c.rows);
        EXPECT_EQ(f.successes, static_cast<int>(c.rows.size()));
        EXPECT_EQ(f.medianMs, c.median);
        EXPECT_EQ(f.percentile95Ms, c.p95);
        EXPECT_EQ(f.maximumMs, c.max);
        EXPECT_EQ(f.failures(), 0);
    }
}

TEST(AgingFigures, FailuresAreCountedByKindAndKeptOutOfTheTimes) {
    // A receive error waits out the time-out: its long time must not become the maximum.
    std::vector<AgingRow> rows = {
        row(AgingStatus::ChecksumError, 2),   row(AgingStatus::Success, 10),
        row(AgingStatus::ReceiveError, 1500), row(AgingStatus::ApDisconnection, 3000),
        row(AgingStatus::Success, 30),        row(AgingStatus::ChecksumError, 1),
        row(AgingStatus::Stop, 900),          row(AgingStatus::Pending, -1),
    };
    const AgingFigures f = agingFigures(rows);
    EXPECT_EQ(f.successes, 2);
    EXPECT_EQ(f.checksumErrors, 2);
    EXPECT_EQ(f.receiveErrors, 1);
    EXPECT_EQ(f.apDisconnections, 1);
    EXPECT_EQ(f.failures(), 4);
    EXPECT_EQ(f.medianMs, 20.0);
    EXPECT_EQ(f.maximumMs, 30.0);

    // Nothing but failures: counted, and no time at all.
    rows = {row(AgingStatus::ReceiveError, 1500), row(AgingStatus::ApDisconnection, 1600)};
    const AgingFigures none = agingFigures(rows);
    EXPECT_EQ(none.failures(), 2);
    EXPECT_EQ(none.successes, 0);
    EXPECT_FALSE(none.medianMs || none.percentile95Ms || none.maximumMs);
    EXPECT_EQ(agingMsText(none.medianMs), "-");
}

TEST(AgingFigures, CsvHoldsOneLinePerFinishedRow) {
    AgingRow sent = row(AgingStatus::Success, 12.345, 7);
    sent.sentAt = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 3, 42));
    AgingRow stopped = row(AgingStatus::Stop, -1, 8);
    AgingRow pending = row(AgingStatus::Pending, -1, 9);
    const std::vector<AgingRow> rows = {sent, stopped, pending};
    EXPECT_EQ(agingCsv(rows), "No,Time,RTT ms,Result\n"
                              "7,09:05:03.042,12.345,SUCCESS\n"
                              "8,,,STOP\n");
    EXPECT_EQ(agingCsv({}), "No,Time,RTT ms,Result\n");
}

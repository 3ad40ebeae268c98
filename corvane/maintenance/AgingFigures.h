// What a run of the aging test comes to, for the chart window, `corvane-cli aging` and the CSV
// both write: the median, the 95th percentile and the maximum of the successful requests'
// round trips, and the failures by kind. Pure functions of the rows, no widgets.
#pragma once

#include "corvane/maintenance/AgingTest.h"

#include <optional>
#include <span>
#include <string>

namespace corvane {

struct AgingFigures {
    int successes = 0;
    int checksumErrors = 0;
    int receiveErrors = 0;
    int apDisconnections = 0;
    // Of the successes' round trips in milliseconds; empty while there is no success.
    // Median: the middle value, or the mean of the two middle values of an even count.
    // 95th percentile: nearest rank, the value at rank ceil(0.95 n) of the n values in
    // ascending order (so of fewer than 20 values, the largest).
    std::optional<double> medianMs;
    std::optional<double> percentile95Ms;
    std::optional<double> maximumMs;

    int failures() const { return checksumErrors + receiveErrors + apDisconnections; }
    friend bool operator==(const AgingFigures&, const AgingFigures&) = default;
};

// Rows that are still pending and STOP rows count for nothing.
AgingFigures agingFigures(std::span<const AgingRow> rows);

// Milliseconds with three decimals ("12.345"), "-" for none.
std::string agingMsText(std::optional<double> ms);

// One line per finished row under the header "No,Time,RTT ms,Result": the row's number, its
// send time of day ("hh:mm:ss.zzz"), its round trip in milliseconds (empty when none was
// measured) and its status text ("SUCCESS", "Checksum Error", ...).
std::string agingCsvHeader();
std::string agingCsvLine(const AgingRow& row);
std::string agingCsv(std::span<const AgingRow> rows);

} // namespace corvane

/*
 * Summarises the rows of an aging run and renders them as text and CSV. agingFigures counts each
 * failure kind and takes the median, 95th percentile and maximum from the round-trip times of
 * successful rows alone. Pending and Stop rows count nowhere, and the CSV also leaves Pending rows
 * out, blanking any time or round trip a row lacks.
 */
#include "corvane/maintenance/AgingFigures.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace corvane {

AgingFigures agingFigures(std::span<const AgingRow> rows) {
    AgingFigures figures;
    std::vector<double> times;
    for (const AgingRow& row : rows) {
        switch (row.status) {
        case AgingStatus::Success:
            ++figures.successes;
            times.push_back(row.roundTripMs);
            break;
        case AgingStatus::ChecksumError:
            ++figures.checksumErrors;
            break;
        case AgingStatus::ReceiveError:
            ++figures.receiveErrors;
            break;
        case AgingStatus::ApDisconnection:
            ++figures.apDisconnections;
            break;
        case AgingStatus::Pending:
        case AgingStatus::Stop:
            break;
        }
    }
    // With no successful row, the timing figures stay as AgingFigures sets them and only the
    // counts are filled.
    if (times.empty())
        return figures;
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    // An even count takes the mean of the two middle values: 1, 2, 4 and 9 give 3.
    figures.medianMs = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    // ceil(0.95 n) in integers, so that 20 values give rank 19 exactly.
    const std::size_t rank = (95 * n + 99) / 100;
    // The rank is never below 1 while n is at least 1: a single value gives (95 + 99) / 100 = 1.
    figures.percentile95Ms = times[rank - 1];
    figures.maximumMs = times.back();
    return figures;
}

std::string agingMsText(std::optional<double> ms) {
    if (!ms)
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", *ms);
    return text;
}

std::string agingCsvHeader() {
    return "No,Time,RTT ms,Result\n";
}

std::string agingCsvLine(const AgingRow& row) {
    const std::string time =
        row.sentAt.isValid()
            ? row.sentAt.time().toString(QStringLiteral("hh:mm:ss.zzz")).toStdString()
            : std::string();
    // A negative round trip leaves the column empty instead of printing a number.
    const std::string rtt = row.roundTripMs >= 0 ? agingMsText(row.roundTripMs) : std::string();
    return std::to_string(row.number) + "," + time + "," + rtt + "," +
           std::string(agingStatusText(row.status)) + "\n";
}

std::string agingCsv(std::span<const AgingRow> rows) {
    std::string csv = agingCsvHeader();
    for (const AgingRow& row : rows)
        if (row.status != AgingStatus::Pending)
            csv += agingCsvLine(row);
    return csv;
}

} // namespace corvane

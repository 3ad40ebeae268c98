// An aging CSV (as the chart window and `corvane-cli aging --csv` write it) read back into the
// engine's rows, parsed independently of the writer: number, send time, round trip, status.
#pragma once

#include "corvane/maintenance/AgingTest.h"

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<corvane::AgingRow> rowsOfAgingCsv(const std::string& csv,
                                                     std::string* header = nullptr) {
    using corvane::AgingStatus;
    std::vector<corvane::AgingRow> rows;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    if (header)
        *header = line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        cells.resize(4);
        corvane::AgingRow row;
        row.number = std::stoi(cells[0]);
        row.sentAt = QDateTime(QDate::currentDate(),
                               QTime::fromString(QString::fromStdString(cells[1]), "hh:mm:ss.zzz"));
        row.roundTripMs = cells[2].empty() ? -1 : std::stod(cells[2]);
        for (AgingStatus s :
             {AgingStatus::Success, AgingStatus::ChecksumError, AgingStatus::ReceiveError,
              AgingStatus::ApDisconnection, AgingStatus::Stop})
            if (corvane::agingStatusText(s) == cells[3])
                row.status = s;
        rows.push_back(row);
    }
    return rows;
}

} // namespace testsupport

// The aging test: requests of a chosen size, one at a time, on a connection of its own to the
// module's aging port; every request becomes a row with its send and response times and status,
// and four counters and the running time sum them up. Rows, counters and the start time carry
// over from run to run until reset().
//
// Thread rule: run() on a worker thread; stop() from any thread; arm(), reset() and saveList()
// only while no run is in progress; rows(), counters() and runningTime() from any thread.
#pragma once

#include "corvane/maintenance/AgingLink.h"
#include "corvane/maintenance/MaintenanceCodec.h"
#include "corvane/maintenance/TransferControl.h"

#include <QDateTime>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

enum class AgingStatus { Pending, Success, ChecksumError, ReceiveError, ApDisconnection, Stop };

// "SUCCESS", "Checksum Error", "Receive Error", "AP Disconnection", "STOP" (empty for Pending).
std::string_view agingStatusText(AgingStatus status);

struct AgingRow {
    int number = 0;
    std::string txRx;         // "TX", "RX", "TXRX"; empty on a STOP row
    std::string sendTime;     // "%d/%d/%d %d:%d:%d"
    std::string responseTime; // same format
    AgingStatus status = AgingStatus::Pending;
    // The request's round trip, from its send to the end of its reply or of the wait for one, on
    // the monotonic clock in whole microseconds; negative when nothing was sent (a STOP row).
    double roundTripMs = -1;
    // The send time to the millisecond, for the chart and its CSV.
    QDateTime sentAt;
};

struct AgingCounters {
    int success = 0;
    int checksumError = 0;
    int receiveError = 0;
    int apDisconnected = 0;
    friend bool operator==(const AgingCounters&, const AgingCounters&) = default;
};

enum class AgingOutcome {
    Stopped,      // "Stopped the Aging Test !!"
    Completed,    // the requested count or time was reached: "Completed the Aging Test !!"
    Failed,       // "Failed the Aging Test !!"
    WrongSetup,   // "Wrong data size !! or Not Checked !!"
    NotConnected, // "Is not connected with the printer."
};

struct AgingTimings {
    int successPauseMs = 500;
    int otherPauseMs = 100;
    int reconnectPauseMs = 1000;
    int connectTimeoutMs = 3000;
    int receiveTimeoutMs = 1500;
};

// Where a run ends by itself; 0 means no limit (the run then ends only by stop()).
struct AgingLimits {
    int requests = 0;
    int seconds = 0;
};

// What the worker reports: a row added or changed (its index), and the refresh of the counters
// and the running time. Delivered on the worker's thread.
struct AgingUpdate {
    enum Kind { RowAdded, RowChanged, Refresh } kind = Refresh;
    int rowIndex = -1;
    AgingRow row;
    AgingCounters counters;
    std::string runningTime;
};

// "%02ddd: %02d:%02d:%02d" of days, hours, minutes, seconds.
std::string formatRunningTime(qint64 seconds);
// "%d/%d/%d %d:%d:%d" of year, month, day, hour, minute, second.
std::string formatRowTime(const QDateTime& time);

class AgingTest {
public:
    AgingTest() = default;

    void setModuleAddress(std::uint32_t address) { address_ = address; }
    void setPort(std::uint16_t port) { port_ = port; }
    void setTimings(const AgingTimings& timings) { timings_ = timings; }
    // Folder of "AgingData.txt" (the per-user data folder in the programs).
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    void setUpdateCallback(std::function<void(const AgingUpdate&)> callback) {
        update_ = std::move(callback);
    }

    // "running = 1": clears an earlier stop before a run is started.
    void arm() {
        control_.reset();
        link_.clearAbort();
    }
    // Connects to the aging port and runs until stop() or a limit. `sizeKb` must be 1-2048 and
    // `mode` not None, else the run ends at once with WrongSetup (after the separator line).
    AgingOutcome run(AgingMode mode, int sizeKb, AgingLimits limits = {});
    // "Stop": the worker ends at its next check; a blocked receive ends at once.
    void stop();
    // "Reset": counters, rows, row counter, running time and start time cleared.
    void reset();

    std::vector<AgingRow> rows() const;
    AgingCounters counters() const;
    std::string runningTime() const;

    // One line per row, the five column texts separated by two tabs; written to a temporary
    // file beside `path` and renamed over it. False when it cannot be written.
    bool saveList(const QString& path) const;

    static QString dataFileName() { return QStringLiteral("AgingData.txt"); }
    static QString saveFileName() { return QStringLiteral("test.txt"); }

private:
    void appendSeparator() const;
    void post(AgingUpdate::Kind kind, int rowIndex);
    void refreshRunningTime();
    void finishRow(int index, AgingStatus status, int AgingCounters::*counter);

    std::uint32_t address_ = 0;
    std::uint16_t port_ = kAgingPort;
    AgingTimings timings_;
    QString dataFolder_;
    std::function<void(const AgingUpdate&)> update_;
    TransferControl control_;
    AgingLink link_;

    mutable std::mutex mutex_;
    std::vector<AgingRow> rows_;
    AgingCounters counters_;
    int rowCounter_ = 0;
    bool started_ = false;
    QDateTime startTime_;
    std::string runningTime_;
};

} // namespace corvane

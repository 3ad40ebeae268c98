/*
 * Runs the aging test loop on a worker thread. The test connects its own link, then each pass adds
 * a row, sends one request, waits for the reply and turns what came back into a row status and a
 * counter. Rows, counters, start time and running time sit under one mutex. post() copies them
 * under the lock and calls the update callback outside it, so the callback can call rows() or
 * counters() without deadlocking on the same non-recursive mutex. stop() raises both the loop's
 * stop flag and the link abort, so a check between steps and a blocked receive both end.
 */
#include "corvane/maintenance/AgingTest.h"

#include "dialog/io/UserFile.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>

namespace corvane {

std::string_view agingStatusText(AgingStatus status) {
    switch (status) {
    case AgingStatus::Success:
        return "SUCCESS";
    case AgingStatus::ChecksumError:
        return "Checksum Error";
    case AgingStatus::ReceiveError:
        return "Receive Error";
    case AgingStatus::ApDisconnection:
        return "AP Disconnection";
    case AgingStatus::Stop:
        return "STOP";
    case AgingStatus::Pending:
        break;
    }
    return "";
}

// Negative spans become zero. For example, 90061 seconds gives 1 day, 25 % 24 = 1 hour, 1501 % 60
// = 1 minute and 1 second, which reads "01dd: 01:01:01".
std::string formatRunningTime(qint64 seconds) {
    if (seconds < 0)
        seconds = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%02ddd: %02d:%02d:%02d", static_cast<int>(seconds / 86400),
                  static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

std::string formatRowTime(const QDateTime& time) {
    const QDate d = time.date();
    const QTime t = time.time();
    char text[64];
    // Fields are not zero-padded, so three seconds past five past nine reads "9:5:3".
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%d:%d", d.year(), d.month(), d.day(), t.hour(),
                  t.minute(), t.second());
    return text;
}

// The stop flag is set before the link is woken. A receive that then ends empty finds
// stopRequested() already true, so its row becomes STOP instead of a receive error.
void AgingTest::stop() {
    control_.requestStop();
    link_.abort();
}

// Also closes the link, so the next run always connects afresh.
void AgingTest::reset() {
    std::lock_guard lock(mutex_);
    runningTime_.clear();
    counters_ = {};
    rowCounter_ = 0;
    started_ = false;
    rows_.clear();
    link_.closePort();
}

std::vector<AgingRow> AgingTest::rows() const {
    std::lock_guard lock(mutex_);
    return rows_;
}

AgingCounters AgingTest::counters() const {
    std::lock_guard lock(mutex_);
    return counters_;
}

std::string AgingTest::runningTime() const {
    std::lock_guard lock(mutex_);
    return runningTime_;
}

// Appends one line of 70 '=' between tabs to the data file, once per run that connected. Without a
// folder nothing is written, and a file that cannot be opened is skipped silently.
void AgingTest::appendSeparator() const {
    if (dataFolder_.isEmpty())
        return;
    QDir().mkpath(dataFolder_);
    QFile file(QDir(dataFolder_).filePath(dataFileName()));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write("\t\t" + QByteArray(70, '=') + "\t\t\n");
}

// Works on the snapshot from rows(), so the mutex is not held while the file is built and written.
bool AgingTest::saveList(const QString& path) const {
    std::string list;
    for (const AgingRow& row : rows())
        list += std::to_string(row.number) + "\t\t" + row.txRx + "\t\t" + row.sendTime + "\t\t" +
                row.responseTime + "\t\t" + std::string(agingStatusText(row.status)) + "\n";
    return static_cast<bool>(
        dialog::io::writeUserFile(QFile::encodeName(path).toStdString(), list));
}

// Without a callback nothing is copied at all. A Refresh with index -1 carries only the counters
// and the running time, because the row is copied only for an index inside rows_.
void AgingTest::post(AgingUpdate::Kind kind, int rowIndex) {
    if (!update_)
        return;
    AgingUpdate update;
    update.kind = kind;
    update.rowIndex = rowIndex;
    {
        std::lock_guard lock(mutex_);
        if (rowIndex >= 0 && rowIndex < static_cast<int>(rows_.size()))
            update.row = rows_[static_cast<std::size_t>(rowIndex)];
        update.counters = counters_;
        update.runningTime = runningTime_;
    }
    update_(update);
}

// Measured from startTime_, which is set at the first pass after reset(), so the time spans all
// runs since then.
void AgingTest::refreshRunningTime() {
    {
        std::lock_guard lock(mutex_);
        runningTime_ = formatRunningTime(startTime_.secsTo(QDateTime::currentDateTime()));
    }
    post(AgingUpdate::Refresh, -1);
}

// `counter` selects which AgingCounters field to bump. STOP rows pass nullptr and count nothing.
void AgingTest::finishRow(int index, AgingStatus status, int AgingCounters::*counter) {
    {
        std::lock_guard lock(mutex_);
        rows_[static_cast<std::size_t>(index)].status = status;
        if (counter)
            ++(counters_.*counter);
    }
    post(AgingUpdate::RowChanged, index);
}

AgingOutcome AgingTest::run(AgingMode mode, int sizeKb, AgingLimits limits) {
    link_.setAddress(address_, port_);
    link_.setTimeouts(timings_.connectTimeoutMs, timings_.receiveTimeoutMs);
    if (!link_.connectPort()) {
        link_.closePort();
        return AgingOutcome::NotConnected;
    }

    // Numbering continues from the previous run. `finish` writes the local counter back, so the
    // next run carries on from there.
    int row;
    {
        std::lock_guard lock(mutex_);
        row = rowCounter_;
    }
    // Written before the setup check, so a WrongSetup run still leaves its separator.
    appendSeparator();
    const auto finish = [&](AgingOutcome outcome) {
        link_.closePort();
        std::lock_guard lock(mutex_);
        rowCounter_ = row;
        return outcome;
    };
    if (sizeKb < kMinAgingSizeKb || sizeKb > kMaxAgingSizeKb || mode == AgingMode::None)
        return finish(AgingOutcome::WrongSetup);

    // For example, sizeKb 4 gives a 4096-byte request and a 5120-byte reply buffer, 1024 bytes
    // above the test size.
    const std::size_t size = static_cast<std::size_t>(sizeKb) * 1024;
    const Bytes request = agingRequest(mode, size);
    Bytes reply(size + 1024);
    const auto runStart = std::chrono::steady_clock::now();
    int requests = 0;
    bool limitReached = false;

    // Limits are checked only at the top of a pass, so a request in progress is never cut. With
    // requests = 10, the loop leaves before the eleventh request. The seconds limit uses the
    // steady clock from this run's start, not startTime_.
    while (!control_.stopRequested()) {
        if ((limits.requests > 0 && requests >= limits.requests) ||
            (limits.seconds > 0 &&
             std::chrono::steady_clock::now() - runStart >= std::chrono::seconds(limits.seconds))) {
            limitReached = true;
            break;
        }
        {
            std::lock_guard lock(mutex_);
            // Set only once until reset(), so a second run keeps the first run's start.
            if (!started_) {
                started_ = true;
                startTime_ = QDateTime::currentDateTime();
            }
        }
        refreshRunningTime();
        const int index = row;
        {
            std::lock_guard lock(mutex_);
            // Grows the vector when the index is past its end. The slot is then overwritten with a
            // fresh Pending row numbered `index`.
            if (static_cast<int>(rows_.size()) <= index)
                rows_.resize(static_cast<std::size_t>(index) + 1);
            rows_[static_cast<std::size_t>(index)] = AgingRow{};
            rows_[static_cast<std::size_t>(index)].number = index;
        }
        post(AgingUpdate::RowAdded, index);
        // A stop that arrived meanwhile gives a STOP row with nothing sent; roundTripMs stays -1.
        if (control_.stopRequested()) {
            finishRow(index, AgingStatus::Stop, nullptr);
            ++row;
            break;
        }
        {
            std::lock_guard lock(mutex_);
            rows_[static_cast<std::size_t>(index)].txRx = agingModeText(mode);
        }
        // sentAt is taken before the send, while sendTime is formatted after sendAll() returns.
        const QDateTime sentAt = QDateTime::currentDateTime();
        const auto sendStart = std::chrono::steady_clock::now();
        link_.sendAll(request); // a failed send shows as the failed receive that follows
        {
            std::lock_guard lock(mutex_);
            AgingRow& r = rows_[static_cast<std::size_t>(index)];
            r.sendTime = formatRowTime(QDateTime::currentDateTime());
            r.sentAt = sentAt;
        }
        // Returns 0 after an abort, so an aborted receive can never match a reply tag below.
        const std::size_t received = link_.receiveReply(reply);
        const auto roundTrip = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - sendStart);
        {
            std::lock_guard lock(mutex_);
            AgingRow& r = rows_[static_cast<std::size_t>(index)];
            r.responseTime = formatRowTime(QDateTime::currentDateTime());
            // Whole microseconds, so that the milliseconds with three decimals a CSV holds read
            // back as the very same number.
            r.roundTripMs = static_cast<double>(roundTrip.count()) / 1000.0;
        }
        ++requests;
        const ByteSpan answer(reply.data(), received);
        // The order of the checks matters. A recognised reply wins, and a stop is checked before a
        // missing or unknown reply is blamed on the link.
        if (IfTags::AtrxRsp.matches(answer)) {
            finishRow(index, AgingStatus::Success, &AgingCounters::success);
            ++row;
            control_.pause(timings_.successPauseMs);
        } else if (IfTags::Fail.matches(answer)) {
            finishRow(index, AgingStatus::ChecksumError, &AgingCounters::checksumError);
            ++row;
            control_.pause(timings_.otherPauseMs);
        } else if (control_.stopRequested()) {
            // The receive ended because of "Stop", not because of the module.
            finishRow(index, AgingStatus::Stop, nullptr);
            ++row;
            break;
        } else {
            // The reconnect decides the status. If it succeeds, the module was reachable and this
            // is a ReceiveError. If it fails, this is an AP disconnection and the link stays
            // closed, so the next pass's send and receive fail at once and try the connect again
            // here.
            link_.closePort();
            control_.pause(timings_.reconnectPauseMs);
            if (!control_.stopRequested() && link_.connectPort()) {
                finishRow(index, AgingStatus::ReceiveError, &AgingCounters::receiveError);
            } else if (control_.stopRequested()) {
                finishRow(index, AgingStatus::Stop, nullptr);
                ++row;
                break;
            } else {
                link_.closePort();
                finishRow(index, AgingStatus::ApDisconnection, &AgingCounters::apDisconnected);
            }
            ++row;
            // The pause result is ignored; a stop during it is caught by the loop condition.
            control_.pause(timings_.otherPauseMs);
        }
    }
    // Final refresh, so the running time shown includes the last pass.
    refreshRunningTime();
    if (limitReached)
        return finish(AgingOutcome::Completed);
    return finish(control_.stopRequested() ? AgingOutcome::Stopped : AgingOutcome::Failed);
}

} // namespace corvane

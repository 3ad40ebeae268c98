// "Apply to all": the steps of ModuleSteps.h for many modules at once, one dlg::Job per module
// in flight, each with links of its own, and a report that is rewritten as the steps end (at
// most once per kReportInterval, and at the end) so a crash or an interrupt leaves a valid
// account of what happened.
//
// Thread rule: run() on one thread (the owner); stop() from any thread. The progress sink is
// called from the workers, each call one whole line, several workers at once (so it serialises
// its own output), and never under the runner's lock: a sink that blocks holds up only the
// module whose line it holds. A module's lines come in the order of its steps.
#pragma once

#include "corvane/fleet/CliCommon.h"
#include "corvane/fleet/ModuleSteps.h"
#include "corvane/maintenance/FirmwareTransfer.h"
#include "corvane/protocol/TcpLink.h"
#include "dialog/JobCore.h"
#include "dialog/io/UserFile.h"

#include <QJsonObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace corvanecli {

inline constexpr int kFleetDefaultParallel = 4;
inline constexpr int kFleetMaxParallel = 32;
// The report file is replaced at most this often while modules are at work; a crash loses at
// most this much of the account, and --resume then runs those modules again.
inline constexpr std::chrono::milliseconds kReportInterval{100};

// The change a run carries, as its report records it so that --resume can tell it from
// another: the --set fields and the --from files in the order given, a file by a digest of its
// content, and the firmware image's SHA-256. Secret values and files (which may hold secrets)
// are kept only as SHA-256 digests salted per report, as a report may be printed.
class FleetChange {
public:
    FleetChange(); // with a salt of its own

    void addSet(const std::string& field, const std::string& value);
    void addFrom(const std::string& content);
    void setFirmware(const corvane::Bytes& image);

    // The record for the report.
    QJsonObject record() const;
    // True when `earlier` records this change; the record then takes on its salt, so a
    // resumed report keeps the record it started with.
    bool adoptIfSame(const QJsonObject& earlier);

private:
    QJsonObject recordWith(const QString& salt) const;

    struct Source {
        std::string field;   // empty: a --from file
        std::string content; // the value, or the file's bytes
    };
    std::vector<Source> sources_;
    QString firmware_; // SHA-256 of the image, empty without one
    QString salt_;
};

struct FleetPlan {
    Login login;
    Changes changes;           // empty: no write and no verify
    bool sendFirmware = false; // then `image` is sent after the record
    corvane::Bytes image;
    std::string backupDir; // empty: no backups
    int parallel = kFleetDefaultParallel;
    std::string reportPath; // empty: the report is only returned
    QJsonObject change;     // FleetChange::record(), kept in the report
    // Entries of an earlier report by address; a module whose entry says "done" is skipped
    // and its entry kept.
    std::map<std::string, QJsonObject> earlier;
    corvane::TcpTimings tcpTimings;
    corvane::FirmwareTimings firmwareTimings;
};

struct FleetModule {
    std::uint32_t address = 0;
    std::string mac; // from the search; the module's own read fills it otherwise
};

// Reads an earlier report for --resume: its module entries by address. A missing file is an
// empty report. A file that is not a report, or a report that does not record `change` (one
// of another change, or one that records none), is refused with `why`: its "done" would not
// mean this change was made.
bool loadFleetReport(const std::string& path, FleetChange& change,
                     std::map<std::string, QJsonObject>& entries, std::string& why);

// Whether a report can be written at `path` as every save writes it (a temporary beside it,
// renamed over it), checked before anything is sent; `why` says why not. Leaves nothing behind.
bool fleetReportWritable(const std::string& path, std::string& why);

// Makes the backup folder, owner-only as the backups hold the modules' secrets, when it is not
// there; false, with `why`, when it cannot be made or is not a folder that can be written.
bool prepareBackupFolder(const std::string& path, std::string& why);

class FleetRun {
public:
    using ProgressSink = std::function<void(const std::string& line)>;

    FleetRun(FleetPlan plan, std::vector<FleetModule> modules, ProgressSink progress);
    ~FleetRun();
    FleetRun(const FleetRun&) = delete;
    FleetRun& operator=(const FleetRun&) = delete;

    // Owner: runs every module, at most plan.parallel at once, and returns the exit status:
    // Success when every module is done, Failure when one is not or when the report's last
    // state could not be written, stop()'s status after stop(); Usage, with nothing sent, when
    // the report cannot be written at the start.
    int run();
    // Any thread: starts no further module and asks every running one to stop (its link is
    // aborted, a firmware transfer stops between blocks as "Stop" does). `exit` is the run's
    // status then: the signal's (130 after SIGINT, 143 after SIGTERM).
    void stop(int exit = Interrupted);

    // Any thread: the report as it stands; a running module's entry names the step it is in
    // as "current".
    QJsonObject report() const;
    // Owner, after run(): "fleet: N modules: ..." for the last line on stderr.
    std::string summaryLine() const;

private:
    int runModule(std::size_t index, dlg::JobControl& control);
    // Runs one step unless a stop came, records it and reports its line.
    StepResult step(std::size_t index, const char* name, const dlg::JobControl& control,
                    const std::function<StepResult(QJsonObject& detail)>& work);
    void finishModule(std::size_t index, int exit, const std::string& reason);
    void markRunning(std::size_t index);
    QJsonObject documentLocked() const;
    // Any thread: the report changed; the report thread rewrites the file.
    void save();
    // Why the file could not be written; nothing newer to write is no failure.
    dialog::io::FileStatus writeReport();
    void writeReportLoop();
    void stopWriter();

    FleetPlan plan_;
    // plan_.image, held once for every module's transfer, its CRC computed once.
    corvane::FirmwareImage firmware_;
    std::vector<FleetModule> modules_;
    ProgressSink progress_;

    // Guards entries_, version_, finished_, exit_, reportError_ and backedUp_.
    mutable std::mutex mutex_;
    std::vector<QJsonObject> entries_;
    std::set<std::string> backedUp_; // MACs whose backup this run wrote
    std::uint64_t version_ = 0;
    bool finished_ = false;
    int exit_ = 0;
    std::string reportError_; // why the report's last write failed, when it did

    std::condition_variable saveWanted_;  // with mutex_
    std::condition_variable writerPause_; // with mutex_: the interval after a write
    bool writerStop_ = false;             // guarded by mutex_
    std::mutex saveMutex_;                // one writer of the report file at a time
    std::uint64_t savedVersion_ = 0;      // guarded by saveMutex_
    std::thread writer_;

    std::atomic<bool> stopping_{false};
    std::atomic<int> stopExit_{Interrupted}; // set before stopping_
    struct Slots;
    std::unique_ptr<Slots> slots_; // last: its jobs end before anything they use goes
};

} // namespace corvanecli

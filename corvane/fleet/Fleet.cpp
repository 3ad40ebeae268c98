/*
 * Runs a per-module job for many modules on a fixed set of worker slots and keeps a JSON report of
 * every step, rewritten by a thread of its own. run() queues every module not already done in an
 * earlier report and starts up to plan.parallel jobs. Each job, in runModule, goes through read
 * and then, as the plan asks, backup, write, verify and firmware, each through step(), which
 * records into entries_ under mutex_ and raises version_. save() wakes writeReportLoop, which
 * writes the file when version_ has moved, at most once per kReportInterval; run() writes the
 * final state itself after stopping that thread. FleetChange and loadFleetReport let a resumed run
 * check that an earlier report carried the same change before its done modules are trusted.
 */
#include "corvane/fleet/Fleet.h"

#include "corvane/fleet/CliCommon.h"
#include "corvane/protocol/ConfigFields.h"
#include "dialog/io/UserFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace corvane;

namespace corvanecli {

namespace {

std::string dottedAddress(std::uint32_t address) {
    in_addr a{};
    a.s_addr = htonl(address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A notice's line breaks would split a progress line.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

// Only Success is "done" and only Interrupted (130) is "stopped"; every other exit, WrongPassword
// included, is "failed".
const char* statusOf(int exit) {
    if (exit == Success)
        return "done";
    if (exit == Interrupted)
        return "stopped";
    return "failed";
}

// Hashes the salt, then the bytes, and gives 64 lowercase hex characters; an empty salt gives the
// plain digest of the bytes, as setFirmware uses.
QString sha256(QByteArrayView salt, QByteArrayView bytes) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(bytes);
    return QString::fromLatin1(hash.result().toHex());
}

QByteArrayView viewOf(const std::string& text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

// Four 32-bit words from the system generator, 16 bytes, become a 32-character hex salt, so each
// new report hashes its secrets differently.
FleetChange::FleetChange() {
    std::uint32_t words[4];
    QRandomGenerator::system()->fillRange(words);
    salt_ =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

void FleetChange::addSet(const std::string& field, const std::string& value) {
    sources_.push_back({field, value});
}

// An empty field marks the source as a --from file, which recordWith stores only as a salted
// digest.
void FleetChange::addFrom(const std::string& content) {
    sources_.push_back({{}, content});
}

// Unsalted, so one image gives the same digest in every report.
void FleetChange::setFirmware(const Bytes& image) {
    firmware_ = sha256({}, QByteArrayView(image.data(), static_cast<qsizetype>(image.size())));
}

QJsonObject FleetChange::record() const {
    return recordWith(salt_);
}

// Keeps the sources in the order they were added, so the same fields given in another order make a
// different "fields" array and adoptIfSame refuses. Files and secret fields are stored as salted
// digests; other fields, and names findConfigField does not know, keep their value in clear.
QJsonObject FleetChange::recordWith(const QString& salt) const {
    const QByteArray saltBytes = salt.toLatin1();
    QJsonArray sources;
    for (const Source& source : sources_) {
        QJsonObject entry;
        if (source.field.empty()) {
            entry.insert("from", sha256(saltBytes, viewOf(source.content)));
        } else {
            entry.insert("set", qs(source.field));
            const ConfigField* field = findConfigField(source.field);
            if (field && field->secret)
                entry.insert("digest", sha256(saltBytes, viewOf(source.content)));
            else
                entry.insert("value", qs(source.content));
        }
        sources.append(entry);
    }
    QJsonObject record;
    record.insert("salt", salt);
    record.insert("fields", sources);
    if (!firmware_.isEmpty())
        record.insert("firmware", firmware_);
    return record;
}

// Rebuilds this change's record with the earlier salt and compares whole JSON objects. Only on a
// match is the salt taken over, so the report the resumed run rewrites carries the same record. A
// missing or non-string salt fails at once.
bool FleetChange::adoptIfSame(const QJsonObject& earlier) {
    const QJsonValue salt = earlier.value("salt");
    if (!salt.isString() || recordWith(salt.toString()) != earlier)
        return false;
    salt_ = salt.toString();
    return true;
}

// True as soon as the probe opens. On failure `why` gets the errno text, except for a non-regular
// target that is not a directory, which reads "not a regular file".
bool fleetReportWritable(const std::string& path, std::string& why) {
    // Opened as every save opens it and dropped uncommitted: the target stays as it is.
    dialog::io::ReplacingFile probe;
    const dialog::io::FileStatus opened = probe.open(path, dialog::io::FileAccess::OwnerOnly);
    if (opened)
        return true;
    why = "cannot write the report " + path + ": " +
          (opened.error == dialog::io::FileError::NotRegular && opened.errnum != EISDIR
               ? std::string("not a regular file")
               : std::string(std::strerror(opened.errnum)));
    return false;
}

// EEXIST is accepted, so an existing folder passes on to the stat and access checks. Those checks
// also refuse a plain file of that name. The 0700 mode applies only when mkdir creates the folder.
bool prepareBackupFolder(const std::string& path, std::string& why) {
    if (path.empty()) {
        why = "no backup folder given";
        return false;
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "cannot make " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        ::access(path.c_str(), W_OK) != 0) {
        why = path + " is not a folder that can be written";
        return false;
    }
    return true;
}

bool loadFleetReport(const std::string& path, FleetChange& change,
                     std::map<std::string, QJsonObject>& entries, std::string& why) {
    // 16 << 20 is 16 MiB; a larger file comes back as TooLarge and is refused unparsed.
    constexpr std::uint64_t kMaxReport = 16 << 20;
    // Cleared first and filled only after every check, so a refused report leaves the map empty.
    entries.clear();
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxReport);
    // No report yet (or a link to none, which the first save replaces): nothing to resume.
    if (file.status.error == dialog::io::FileError::Missing)
        return true;
    if (file.status.error == dialog::io::FileError::TooLarge) {
        why = path + " is too large for a report";
        return false;
    }
    if (!file) {
        why = "cannot open " + path;
        return false;
    }
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The top level must be an object whose "modules" is an array; entries are not checked beyond
    // their address.
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !document.object().value("modules").isArray()) {
        why = path + " is not a fleet report";
        return false;
    }
    const QJsonValue earlier = document.object().value("change");
    if (!earlier.isObject()) {
        why = path + " does not record the change it carries, so its modules marked done "
                     "cannot be trusted: run without --resume";
        return false;
    }
    if (!change.adoptIfSame(earlier.toObject())) {
        why = path + " was written for another change (--set, --from or --firmware differ): "
                     "resume with the same change, or run without --resume";
        return false;
    }
    // Entries without an address are dropped; of two with the same address, the later one wins.
    for (const QJsonValue& value : document.object().value("modules").toArray()) {
        const QJsonObject entry = value.toObject();
        const std::string address = entry.value("address").toString().toStdString();
        if (!address.empty())
            entries[address] = entry;
    }
    return true;
}

// The job slots: at most plan.parallel modules in flight.
struct FleetRun::Slots {
    // `module` is the index of the module the slot's job runs, empty while the slot is free.
    struct Slot {
        dlg::Job<int> job;
        std::optional<std::size_t> module;
    };
    explicit Slots(int count) : slots(static_cast<std::size_t>(count)) {}

    // Before the jobs, so a job that ends while they are destroyed still finds them.
    std::mutex mutex; // guards starting a job against stop(), and finishedCount
    std::condition_variable changed;
    // Raised by each job's finished observer; run() waits for it to move.
    std::uint64_t finishedCount = 0;
    std::vector<Slot> slots;
};

// plan_ is built before firmware_ in declaration order, so std::exchange takes the image out of
// the moved plan and the plan keeps no second copy.
FleetRun::FleetRun(FleetPlan plan, std::vector<FleetModule> modules, ProgressSink progress)
    : plan_(std::move(plan)), firmware_(std::exchange(plan_.image, {})),
      modules_(std::move(modules)), progress_(std::move(progress)) {
    // Clamped to 1..kFleetMaxParallel: 0 becomes 1 and 50 becomes 32.
    plan_.parallel = std::clamp(plan_.parallel, 1, kFleetMaxParallel);
    entries_.resize(modules_.size());
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        const std::string address = dottedAddress(modules_[i].address);
        const auto earlier = plan_.earlier.find(address);
        // Only an earlier "done" entry is carried over, marked "skipped"; a failed or stopped one
        // gets a fresh pending entry and runs again.
        if (earlier != plan_.earlier.end() &&
            earlier->second.value("status").toString() == "done") {
            entries_[i] = earlier->second;
            entries_[i].insert("skipped", true);
            continue;
        }
        QJsonObject entry;
        entry.insert("address", qs(address));
        entry.insert("mac", qs(modules_[i].mac));
        entry.insert("status", "pending");
        entry.insert("steps", QJsonArray());
        entries_[i] = entry;
    }
    slots_ = std::make_unique<Slots>(plan_.parallel);
}

FleetRun::~FleetRun() {
    // Destroying the jobs cancels and waits for any still running.
    stop();
    stopWriter();
}

// Sets the flag under mutex_ and wakes both waits, so the writer leaves whether it waits for a
// change or sits out the interval after a write. A second call finds the thread joined and
// returns.
void FleetRun::stopWriter() {
    {
        std::lock_guard lock(mutex_);
        writerStop_ = true;
    }
    saveWanted_.notify_all();
    writerPause_.notify_all();
    if (writer_.joinable())
        writer_.join();
}

// Only the first stop stores its status, so a SIGTERM after a SIGINT keeps 130. Cancelling under
// slots_->mutex means a job run() is about to start either sees stopping_ first or is already in
// its slot to be cancelled.
void FleetRun::stop(int exit) {
    std::lock_guard lock(slots_->mutex);
    if (!stopping_.load())
        stopExit_.store(exit);
    stopping_.store(true);
    for (Slots::Slot& slot : slots_->slots)
        slot.job.cancel();
    slots_->changed.notify_all();
}

// Caller holds mutex_. "skipped" is counted besides "done", as a skipped entry keeps its status,
// and "running" or any other status counts as pending. For example, two skipped, one done and one
// running give done 3, skipped 2 and pending 1.
QJsonObject FleetRun::documentLocked() const {
    QJsonArray modules;
    int done = 0, failed = 0, stopped = 0, pending = 0, skipped = 0;
    for (const QJsonObject& entry : entries_) {
        modules.append(entry);
        const QString status = entry.value("status").toString();
        if (entry.value("skipped").toBool())
            ++skipped;
        if (status == "done")
            ++done;
        else if (status == "failed")
            ++failed;
        else if (status == "stopped")
            ++stopped;
        else
            ++pending;
    }
    QJsonObject summary;
    summary.insert("modules", static_cast<int>(entries_.size()));
    summary.insert("done", done);
    summary.insert("failed", failed);
    summary.insert("stopped", stopped);
    summary.insert("pending", pending);
    summary.insert("skipped", skipped);
    QJsonObject document;
    document.insert("change", plan_.change);
    document.insert("modules", modules);
    document.insert("summary", summary);
    document.insert("finished", finished_);
    if (finished_)
        document.insert("exit", exit_);
    if (!reportError_.empty())
        document.insert("reportError", qs(reportError_));
    return document;
}

QJsonObject FleetRun::report() const {
    std::lock_guard lock(mutex_);
    return documentLocked();
}

// Takes mutex_ twice, in report() and for reportError_, never nested. For example: "fleet: 4
// modules: 3 done (2 of them earlier), 1 failed, 0 stopped".
std::string FleetRun::summaryLine() const {
    const QJsonObject summary = report().value("summary").toObject();
    const auto n = [&](const char* key) { return std::to_string(summary.value(key).toInt()); };
    std::string line = "fleet: " + n("modules") + " modules: " + n("done") + " done (" +
                       n("skipped") + " of them earlier), " + n("failed") + " failed, " +
                       n("stopped") + " stopped";
    std::lock_guard lock(mutex_);
    if (!reportError_.empty())
        line += "; the report " + plan_.reportPath + " was not written: " + reportError_;
    return line;
}

// The report thread rewrites the file after changes; the workers only say there is one, so no
// module waits for the disk.
void FleetRun::save() {
    // Callers raise version_ before calling, and the loop's predicate reads version_, so a notify
    // that comes while the writer is busy is not lost.
    if (!plan_.reportPath.empty())
        saveWanted_.notify_one();
}

// `seen` starts at 0, so a version_ raised before the thread started is written on the first pass.
void FleetRun::writeReportLoop() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        saveWanted_.wait(lock, [&] { return writerStop_ || version_ != seen; });
        if (writerStop_)
            return;
        seen = version_;
        // Unlocked for the write so workers keep recording; writeReport takes mutex_ itself to
        // snapshot the document.
        lock.unlock();
        // A failure is said as it happens; the last write decides the run.
        (void)writeReport();
        lock.lock();
        // What changes meanwhile goes into the next write, one interval later: serialising and
        // replacing the whole file for every step of every module cost more than the modules'
        // own work. The run's end is written at once (run() writes it after stopWriter()).
        writerPause_.wait_for(lock, kReportInterval, [&] { return writerStop_; });
    }
}

// The file is rewritten whole through a temporary and a rename, so it is valid JSON at every
// moment, and only when there is something newer than what it holds.
dialog::io::FileStatus FleetRun::writeReport() {
    if (plan_.reportPath.empty())
        return {};
    // Keeps the writer thread and run()'s own calls from replacing the file at the same time.
    std::lock_guard saveLock(saveMutex_);
    QByteArray json;
    std::uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        version = version_;
        // Skips when the file already holds this version or a newer one; while savedVersion_ is 0
        // the call always writes.
        if (version <= savedVersion_ && savedVersion_ != 0)
            return {};
        json = QJsonDocument(documentLocked()).toJson(QJsonDocument::Indented);
    }
    if (const dialog::io::FileStatus saved = dialog::io::writeUserFile(
            plan_.reportPath, std::string_view(json.constData(), json.size()),
            dialog::io::FileAccess::OwnerOnly);
        !saved) {
        // The failure is also said on the progress sink; the caller decides whether it fails the
        // run.
        if (progress_)
            progress_("fleet: cannot write " + plan_.reportPath + ": " +
                      std::strerror(saved.errnum));
        return saved;
    }
    savedVersion_ = std::max<std::uint64_t>(version, 1);
    return {};
}

// Clears steps, exit and reason so the entry shows only this attempt.
void FleetRun::markRunning(std::size_t index) {
    {
        std::lock_guard lock(mutex_);
        entries_[index].insert("status", "running");
        entries_[index].insert("steps", QJsonArray());
        entries_[index].remove("exit");
        entries_[index].remove("reason");
        ++version_;
    }
    save();
}

// Drops "current" as no step is running; "reason" is set only for a non-Success exit.
void FleetRun::finishModule(std::size_t index, int exit, const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        QJsonObject& entry = entries_[index];
        entry.remove("current");
        entry.insert("status", statusOf(exit));
        entry.insert("exit", exit);
        if (exit != Success)
            entry.insert("reason", qs(reason));
        ++version_;
    }
    save();
}

// Names the step as "current" and runs `work` with the step's record as its detail, unless a
// cancel came first. Then it appends that record, with duration and result, to the entry's steps.
StepResult FleetRun::step(std::size_t index, const char* name, const dlg::JobControl& control,
                          const std::function<StepResult(QJsonObject& detail)>& work) {
    const std::string address = dottedAddress(modules_[index].address);
    QJsonObject record;
    record.insert("step", name);
    record.insert("started", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    StepResult result;
    // What the module is at now, for a window that follows the run through report().
    {
        std::lock_guard lock(mutex_);
        entries_[index].insert("current", name);
        ++version_;
    }
    const auto begin = std::chrono::steady_clock::now();
    if (control.cancelRequested()) {
        result = {Interrupted, "stopped before " + std::string(name)};
    } else {
        result = work(record);
        // A step that failed because its link was aborted was stopped, not refused.
        if (!result.ok() && control.cancelRequested())
            result = {Interrupted, "stopped during " + std::string(name) + ": " + result.reason};
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - begin)
                        .count();
    record.insert("ms", static_cast<qint64>(ms));
    record.insert("result",
                  result.ok() ? "ok" : (result.exit == Interrupted ? "stopped" : "failed"));
    if (!result.ok()) {
        record.insert("exit", result.exit);
        record.insert("reason", qs(result.reason));
    }
    std::string mac;
    {
        std::lock_guard lock(mutex_);
        QJsonObject& entry = entries_[index];
        // The steps array is copied out, appended to and stored back under one lock, so report()
        // never sees half a step.
        QJsonArray steps = entry.value("steps").toArray();
        steps.append(record);
        entry.insert("steps", steps);
        // Read from the entry rather than modules_ because the read step may have replaced the
        // search's MAC.
        mac = entry.value("mac").toString().toStdString();
        ++version_;
    }
    save();
    // Outside the lock: a sink that blocks (a full stderr pipe) holds up this module only.
    // Each module's lines still come in the order of its steps, as one worker runs them.
    if (progress_) {
        std::string line = address + (mac.empty() ? "" : " " + mac) + " " + name + " " +
                           record.value("result").toString().toStdString() + " (" +
                           std::to_string(ms) + " ms)";
        if (!result.ok())
            line += ", exit " + std::to_string(result.exit) + ": " + oneLine(result.reason);
        progress_(line);
    }
    return result;
}

// Stops at the first step that fails, records the outcome through finishModule and returns its
// exit as the job's result.
int FleetRun::runModule(std::size_t index, dlg::JobControl& control) {
    const FleetModule& module = modules_[index];
    markRunning(index);
    ModuleInfo info;
    ModuleConfig config;
    StepResult result;
    {
        // This link and its cancel hook exist only within this block, so both are gone before the
        // firmware transfer opens a link of its own.
        ModuleLink link;
        link.setMode(LinkMode::Tcp);
        link.setModuleAddress(module.address);
        link.tcp().setTimings(plan_.tcpTimings);
        // A stop wakes whatever exchange is blocked on this module's link.
        auto hook = control.onCancel([&link] { link.abort(); });

        result = step(index, "read", control,
                      [&](QJsonObject&) { return readRecord(link, plan_.login, info, config); });
        if (!result.ok()) {
            finishModule(index, result.exit, result.reason);
            return result.exit;
        }
        // The MAC the module reports replaces the one from the search and names the backup file.
        const std::string mac = macText(info.macAddress);
        {
            std::lock_guard lock(mutex_);
            entries_[index].insert("mac", qs(mac));
            entries_[index].insert("firmwareVersion", qs(info.firmwareVersion));
        }
        if (!plan_.backupDir.empty()) {
            result = step(index, "backup", control, [&](QJsonObject& detail) {
                const std::string path = plan_.backupDir + "/" + mac + ".json";
                detail.insert("file", qs(path));
                // Two modules claiming one MAC would leave one backup for both.
                {
                    std::lock_guard lock(mutex_);
                    if (!backedUp_.insert(mac).second)
                        return StepResult{Failure, "another module of this run has the MAC " + mac +
                                                       ": its backup is not replaced"};
                }
                // A resumed run keeps the backup taken before the first change.
                if (plan_.earlier.count(dottedAddress(module.address)) && QFile::exists(qs(path))) {
                    detail.insert("kept", true);
                    return StepResult{};
                }
                return saveBackup(path, info, config);
            });
            if (!result.ok()) {
                finishModule(index, result.exit, result.reason);
                return result.exit;
            }
        }
        // Write and verify run only when there are changes; `sent` hands verify the exact bytes
        // the write sent.
        if (!plan_.changes.empty()) {
            ModuleConfigBytes sent{};
            result = step(index, "write", control, [&](QJsonObject&) {
                // applyChanges edits the config read above; when it fails, nothing is sent.
                if (const StepResult applied = applyChanges(config, plan_.changes); !applied.ok())
                    return applied;
                SummaryValues summary;
                return writeRecord(link, config, sent, summary);
            });
            if (result.ok())
                result = step(index, "verify", control,
                              [&](QJsonObject&) { return verifyRecord(link, sent); });
            if (!result.ok()) {
                finishModule(index, result.exit, result.reason);
                return result.exit;
            }
        }
    }
    if (plan_.sendFirmware) {
        // Each module gets its own transfer over the shared firmware_ image.
        FirmwareTransfer transfer(firmware_);
        transfer.setTimings(plan_.firmwareTimings);
        // "Stop" as the page has it: served between blocks. Also looked at on every block,
        // so a stop that came while the transfer was starting is not lost.
        auto hook = control.onCancel([&transfer] { transfer.requestStop(); });
        // Passes the transfer's percentage to the job and asks for a stop if a cancel is seen that
        // the hook has not yet passed on.
        transfer.setProgressCallback([&](int) {
            control.setProgress(transfer.percentage());
            if (control.cancelRequested() && !transfer.stopRequested())
                transfer.requestStop();
        });
        result = step(index, "firmware", control, [&](QJsonObject& detail) {
            TcpLink link;
            link.setModuleAddress(module.address);
            link.setTimings(plan_.tcpTimings);
            const FirmwareOutcome outcome = transfer.runTcp(link);
            detail.insert("bytes", static_cast<qint64>(transfer.sentBytes()));
            if (outcome == FirmwareOutcome::Completed)
                return StepResult{};
            return StepResult{firmwareExit(outcome), sourceText(firmwareOutcomeText(outcome))};
        });
    }
    // Without a firmware step, `result` is that of the last step run, so a module that only reads
    // ends as done.
    finishModule(index, result.exit, result.reason);
    return result.exit;
}

// Owner thread only. Sets each slot's finished observer, queues the modules not skipped and writes
// the report once before any module is touched. It then starts the writer thread and fills free
// slots until the queue is empty or a stop came.
int FleetRun::run() {
    Slots& s = *slots_;
    for (Slots::Slot& slot : s.slots)
        slot.job.setFinishedObserver([&s] {
            {
                std::lock_guard lock(s.mutex);
                ++s.finishedCount;
            }
            s.changed.notify_all();
        });

    std::vector<std::size_t> queue;
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        std::string skipped;
        {
            std::lock_guard lock(mutex_);
            // A done entry marked skipped came from the earlier report; it is announced and left
            // out of the queue.
            if (entries_[i].value("status").toString() == "done" &&
                entries_[i].value("skipped").toBool())
                skipped = entries_[i].value("address").toString().toStdString();
        }
        if (!skipped.empty()) {
            if (progress_)
                progress_(skipped + " skipped: done in the earlier run");
            continue;
        }
        queue.push_back(i);
    }
    // No module is changed without an account of it: a report that cannot be written now
    // refuses the run, as the command line's check before it does.
    if (const dialog::io::FileStatus saved = writeReport(); !saved) {
        std::lock_guard lock(mutex_);
        reportError_ = std::strerror(saved.errnum);
        exit_ = Usage;
        finished_ = true;
        return exit_;
    }
    if (!plan_.reportPath.empty())
        writer_ = std::thread([this] { writeReportLoop(); });

    std::size_t next = 0;
    for (;;) {
        // Read before collecting, so a job that ends after this read changes the count and the
        // wait below returns at once.
        std::uint64_t seen = 0;
        {
            std::lock_guard lock(s.mutex);
            seen = s.finishedCount;
        }
        // Collect what ended. Never under the lock: a job's last act takes it.
        bool busy = false;
        for (Slots::Slot& slot : s.slots) {
            // The module's status is already in its entry through finishModule; waiting just
            // collects the job.
            if (slot.module && slot.job.isDone()) {
                (void)slot.job.wait();
                slot.module.reset();
            }
            busy = busy || slot.module.has_value();
        }
        {
            // Under the lock, so a stop() either finds the job running or keeps it unstarted.
            std::lock_guard lock(s.mutex);
            for (Slots::Slot& slot : s.slots) {
                // No new job once stopping_ is set. The queue index is used up even when start
                // fails.
                if (stopping_.load() || slot.module || next >= queue.size())
                    continue;
                const std::size_t index = queue[next++];
                if (slot.job.start([this, index](dlg::JobControl& control) {
                        return runModule(index, control);
                    })) {
                    slot.module = index;
                    busy = true;
                } else {
                    // The slot stays free for the next pass.
                    finishModule(index, Failure, "no worker could be started");
                }
            }
        }
        // Ends when no slot is busy and nothing more will start: the queue is spent or a stop
        // came.
        if (!busy && (next >= queue.size() || stopping_.load()))
            break;
        std::unique_lock lock(s.mutex);
        const bool wasStopping = stopping_.load();
        // The 200 ms timeout bounds the wait; a finished job or a change of stopping_ wakes it
        // sooner.
        s.changed.wait_for(lock, std::chrono::milliseconds(200), [&] {
            return s.finishedCount != seen || stopping_.load() != wasStopping;
        });
    }

    const bool interrupted = stopping_.load();
    // Modules never started are recorded as stopped with 130, whatever status stop() was given.
    for (std::size_t i = next; i < queue.size(); ++i)
        finishModule(queue[i], Interrupted, "not started: stopped");
    {
        std::lock_guard entriesLock(mutex_);
        bool allDone = true;
        for (const QJsonObject& entry : entries_)
            allDone = allDone && entry.value("status").toString() == "done";
        // Skipped entries keep "done", so a resumed run whose other modules all succeed exits
        // Success; after a stop, the stop's status wins over any module result.
        exit_ = interrupted ? stopExit_.load() : (allDone ? Success : Failure);
        finished_ = true;
        ++version_;
    }
    // The writer is joined first so this last write, which holds finished_ and exit_, does not
    // wait out the interval.
    stopWriter();
    // A run whose report does not hold its end has not given its account: it fails.
    if (const dialog::io::FileStatus saved = writeReport(); !saved) {
        std::lock_guard lock(mutex_);
        reportError_ = std::strerror(saved.errnum);
        // Only Success is turned into Failure; a stop's status or an earlier Failure stays.
        if (exit_ == Success)
            exit_ = Failure;
    }
    std::lock_guard lock(mutex_);
    return exit_;
}

} // namespace corvanecli

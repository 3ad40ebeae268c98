// The fleet runner in-process: worker jobs against in-process simulators, a stop from another
// thread, and the report file read while the workers rewrite it. Built with ThreadSanitizer by
// scripts/test --tsan.
#include "corvane/fleet/CliCommon.h"
#include "corvane/fleet/Fleet.h"
#include "tests/corvane/protocol/SimTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <thread>

using namespace corvane;
using namespace corvanecli;

namespace {

// A block of addresses of this process's own, away from the ones other tests take.
std::uint32_t fleetBase() {
    // Builds the base address 127.X.Y.1, with X = 200 + pid % 50 and Y = (pid / 50) % 256. For pid
    // 12345, X is 245 and Y is 246, giving 127.245.246.1. Module i listens on that address plus i,
    // so six modules take last octets 1 to 6.
    const auto pid = static_cast<std::uint32_t>(::getpid());
    return (127u << 24) | ((200u + pid % 50u) << 16) | (((pid / 50u) % 256u) << 8) | 1u;
}

// Deterministic bytes: each byte is the top byte of a 32-bit multiply-add state seeded with 7. The
// same size always gives the same image, so the bytes a simulator stored can be compared with a
// fresh copy of the plan's image.
Bytes imageOf(std::size_t size) {
    Bytes image(size);
    std::uint32_t x = 7;
    for (auto& b : image) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return image;
}

// A missing file gives an empty string, so the reader thread skips a report that has not been
// written yet.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FleetRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One directory per process, so runs of this suite in parallel do not share backups,
        // firmware files or reports.
        dir_ = "/tmp/corvane-fleet-run-" + std::to_string(::getpid());
        ::mkdir(dir_.c_str(), 0700);
    }
    void TearDown() override {
        // The simulators are destroyed before the directory is removed, because each one was
        // handed a firmware file inside it.
        sims_.clear();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    // `count` modules with the login admin/pw; `faults` by index.
    void startModules(std::size_t count, const std::map<std::size_t, modulesim::Faults>& faults) {
        for (std::size_t i = 0; i < count; ++i) {
            // Every module gets the same login, which plan() uses, and its own loopback address.
            modulesim::Settings s =
                simtest::simSettings(simtest::loginConfig("admin", "pw"), false);
            s.listenAddress = simtest::dotted(fleetBase() + static_cast<std::uint32_t>(i));
            s.agingPort = 0;
            ModuleInfo info = modulesim::demoInfo();
            // With sameMac_ every module gets last MAC byte 0; otherwise the last byte is the
            // module's index. The expected MAC strings in the tests rest on this.
            info.macAddress[5] = sameMac_ ? 0 : static_cast<std::uint8_t>(i);
            s.info = encodeModuleInfo(info);
            // Where this simulator writes a firmware image it has received. The tests compare that
            // file with the plan's image, or check that it is absent.
            s.firmwareOut = firmwarePath(i);
            if (const auto f = faults.find(i); f != faults.end())
                s.faults = f->second;
            sims_.push_back(std::make_unique<modulesim::ModuleSimulator>(s));
            ASSERT_TRUE(sims_.back()->start());
            // modules_ holds the same address the simulator listens on, in the same order as
            // sims_. Index i in sims_, modules_ and the report's "modules" array is the same
            // module.
            modules_.push_back({fleetBase() + static_cast<std::uint32_t>(i), {}});
        }
    }
    std::string firmwarePath(std::size_t i) const {
        return dir_ + "/module" + std::to_string(i) + ".bin";
    }
    // The default plan: one field change, a 50000-byte firmware, backups into dir_, three workers
    // and the report in dir_.
    FleetPlan plan() const {
        FleetPlan p;
        p.login = {"admin", "pw"};
        p.changes = {{"printerName", "Fleet Printer"}};
        p.sendFirmware = true;
        p.image = imageOf(50000);
        p.backupDir = dir_;
        p.parallel = 3;
        p.reportPath = dir_ + "/report.json";
        // Computed last because changeOf reads p.changes, p.sendFirmware and p.image. A test that
        // changes those afterwards must recompute p.change itself, as the resume test does.
        p.change = changeOf(p).record();
        return p;
    }
    static FleetChange changeOf(const FleetPlan& p) {
        FleetChange change;
        for (const auto& [field, value] : p.changes)
            change.addSet(field, value);
        if (p.sendFirmware)
            change.setFirmware(p.image);
        return change;
    }
    static QJsonObject entryOf(const QJsonObject& report, std::size_t i) {
        // An index past the array gives an undefined value, and so an empty object whose lookups
        // all come back empty.
        return report.value("modules").toArray().at(static_cast<qsizetype>(i)).toObject();
    }
    static QString lastStep(const QJsonObject& entry) {
        const QJsonArray steps = entry.value("steps").toArray();
        // The name of the most recent step, or an empty string for a module with no steps yet.
        return steps.isEmpty() ? QString() : steps.last().toObject().value("step").toString();
    }

    std::string dir_;
    // When set before startModules, gives all modules one MAC, so their backup files would share a
    // name.
    bool sameMac_ = false;
    std::vector<std::unique_ptr<modulesim::ModuleSimulator>> sims_;
    std::vector<FleetModule> modules_;
};

} // namespace

// Module 2 refuses the login and module 4 loses its write. Each must fail alone while the other
// four finish, and every read of the report file must parse.
TEST_F(FleetRunTest, FailuresStayWithTheirModuleAndTheReportIsAlwaysWhole) {
    modulesim::Faults refuse, lost;
    refuse.refuse = true;
    lost.loseWrite = true;
    startModules(6, {{2, refuse}, {4, lost}});
    const FleetPlan p = plan();

    // A reader that parses the report file while the workers rewrite it.
    std::atomic<bool> running{true};
    // broken counts reads that found a partly written file. It must stay 0, so the report has to
    // be replaced whole and never be seen half written.
    std::atomic<int> parsed{0}, broken{0};
    std::thread reader([&] {
        while (running.load()) {
            const std::string text = slurp(p.reportPath);
            if (!text.empty()) {
                QJsonParseError error{};
                QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
                (error.error == QJsonParseError::NoError ? parsed : broken)++;
            }
            // Polls every millisecond to catch the file between rewrites as often as possible.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::vector<std::string> lines;
    std::mutex linesMutex;
    // Up to three workers call the sink at once, so the vector is guarded by a mutex.
    FleetRun run(p, modules_, [&](const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    });
    const int status = run.run();
    // The reader stops only after run() returns, so it sees every rewrite up to the last one.
    running.store(false);
    reader.join();

    EXPECT_EQ(status, Failure);
    EXPECT_GT(parsed.load(), 0);
    EXPECT_EQ(broken.load(), 0);
    const QJsonObject report = run.report();
    for (std::size_t i = 0; i < 6; ++i) {
        const QJsonObject entry = entryOf(report, i);
        SCOPED_TRACE(i);
        if (i == 2) {
            EXPECT_EQ(entry.value("status").toString(), "failed");
            // A refused login still ends at the write step, with the configuration-failure reason.
            EXPECT_EQ(lastStep(entry), "write");
            EXPECT_EQ(entry.value("reason").toString(), "Failed a configuration.");
        } else if (i == 4) {
            EXPECT_EQ(entry.value("status").toString(), "failed");
            // A lost write is caught by reading the value back, and the reason names the field
            // that did not stick.
            EXPECT_EQ(lastStep(entry), "verify");
            EXPECT_EQ(entry.value("exit").toInt(), VerifyFailed);
            EXPECT_TRUE(entry.value("reason").toString().contains("printerName"));
        } else {
            EXPECT_EQ(entry.value("status").toString(), "done");
            EXPECT_EQ(lastStep(entry), "firmware");
            ModuleConfig held;
            ASSERT_TRUE(decodeModuleConfigPayload(sims_[i]->record(), held));
            EXPECT_EQ(held.printerName, "Fleet Printer");
            EXPECT_EQ(slurp(firmwarePath(i)), std::string(p.image.begin(), p.image.end()));
        }
        // The expected MAC ends in the index, which works because startModules set the last MAC
        // byte to i and i stays below 10.
        EXPECT_EQ(entry.value("mac").toString().toStdString(), "001B2C3D4E0" + std::to_string(i));
        // Every module, even a failed one, has a backup named by its MAC. So a backup is taken
        // before the failing step.
        EXPECT_TRUE(QFile::exists(QString::fromStdString(
            dir_ + "/" + entry.value("mac").toString().toStdString() + ".json")));
    }
    // The file holds the last state.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(slurp(p.reportPath))).object(),
              report);
    // One line per module and step: five for each good module, and up to the failing step.
    EXPECT_EQ(lines.size(), 4u * 5u + 3u + 4u);
}

TEST_F(FleetRunTest, StopEndsModulesInFlightAndStartsNoMore) {
    modulesim::Faults slow;
    // With 150 ms per answer, the ten-block image keeps each transfer running long enough for the
    // stop to land in the middle of it.
    slow.delayMs = 150; // every answer: a firmware of ten blocks takes seconds
    std::map<std::size_t, modulesim::Faults> faults;
    for (std::size_t i = 0; i < 6; ++i)
        faults[i] = slow;
    startModules(6, faults);
    FleetPlan p = plan();
    // Ten blocks of 21120 bytes, 211200 bytes in all. Two workers means four modules wait in the
    // queue.
    p.image = imageOf(21120 * 10);
    p.parallel = 2;

    std::atomic<int> firmwareStarted{0};
    FleetRun run(p, modules_, [&](const std::string& line) {
        // A "verify ok" line is taken as the moment a module moves on to firmware, which is the
        // step after verify.
        if (line.find("verify ok") != std::string::npos)
            firmwareStarted++;
    });
    std::thread stopper([&] {
        while (firmwareStarted.load() < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Gives both transfers time to send some blocks before stop() is called from this second
        // thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        run.stop();
    });
    const int status = run.run();
    stopper.join();
    EXPECT_EQ(status, Interrupted);

    const QJsonObject report = run.report();
    // The two in flight stop between firmware blocks; the four others never start.
    int stoppedInFirmware = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const QJsonObject entry = entryOf(report, i);
        EXPECT_EQ(entry.value("status").toString(), "stopped") << i;
        EXPECT_EQ(entry.value("exit").toInt(), Interrupted) << i;
        if (lastStep(entry) == "firmware") {
            ++stoppedInFirmware;
            const QJsonObject step = entry.value("steps").toArray().last().toObject();
            EXPECT_EQ(step.value("result").toString(), "stopped");
            // A transfer stopped part way reports fewer bytes than the whole image.
            EXPECT_LT(step.value("bytes").toInteger(), 21120 * 10);
        } else {
            // The four queued modules never ran a step, and their entries still say why.
            EXPECT_EQ(entry.value("reason").toString(), "not started: stopped") << i;
        }
    }
    EXPECT_EQ(stoppedInFirmware, 2);
    EXPECT_EQ(report.value("exit").toInt(), Interrupted);
    // No entry is left pending after a stop: every queued module is marked stopped.
    EXPECT_EQ(report.value("summary").toObject().value("pending").toInt(), 0);
    // A transfer stopped between blocks leaves no image behind.
    for (std::size_t i = 0; i < 6; ++i) {
        // Here every entry is stopped, so no module may keep a firmware file. The two partial
        // transfers must not leave one behind.
        if (entryOf(report, i).value("status").toString() == "stopped") {
            EXPECT_FALSE(QFile::exists(QString::fromStdString(firmwarePath(i)))) << i;
        }
    }
}

TEST_F(FleetRunTest, ResumeSkipsWhatWasDoneAndKeepsItsEntry) {
    modulesim::Faults refuse;
    refuse.refuse = true;
    // The first run fails only module 1. Modules 0 and 2 finish and are recorded in the report
    // file.
    startModules(3, {{1, refuse}});
    FleetPlan p = plan();
    p.sendFirmware = false;
    FleetChange change = changeOf(p);
    // Recomputed because sendFirmware changed after plan() had already built p.change.
    p.change = change.record();
    {
        FleetRun first(p, modules_, {});
        EXPECT_EQ(first.run(), Failure);
    }
    // Module 1 now accepts the login, so the second run can finish it.
    sims_[1]->setFaults({});
    const int connectionsBefore[] = {sims_[0]->connectionsAccepted(),
                                     sims_[2]->connectionsAccepted()};
    // The same change, told again as a new run tells it: a salt of its own at first.
    FleetChange again = changeOf(p);
    // A fresh change record differs from the earlier one, so a plain comparison would not match
    // the earlier run.
    EXPECT_NE(again.record(), p.change);
    std::string why;
    // Reading the old report fills p.earlier and makes `again` take on the earlier record. The
    // next line checks it then equals p.change.
    ASSERT_TRUE(loadFleetReport(p.reportPath, again, p.earlier, why)) << why;
    EXPECT_EQ(again.record(), p.change);
    FleetRun second(p, modules_, {});
    EXPECT_EQ(second.run(), Success);
    // The connection counts do not move, so modules done in the first run are not even contacted.
    EXPECT_EQ(sims_[0]->connectionsAccepted(), connectionsBefore[0]);
    EXPECT_EQ(sims_[2]->connectionsAccepted(), connectionsBefore[1]);
    const QJsonObject report = second.report();
    EXPECT_TRUE(entryOf(report, 0).value("skipped").toBool());
    EXPECT_FALSE(entryOf(report, 1).value("skipped").toBool());
    EXPECT_EQ(entryOf(report, 1).value("status").toString(), "done");
    // Skipped modules count as done, so the summary is 3: two carried over and one finished now.
    EXPECT_EQ(report.value("summary").toObject().value("done").toInt(), 3);
}

TEST_F(FleetRunTest, TwoModulesOfOneMacDoNotShareABackup) {
    sameMac_ = true;
    startModules(2, {});
    FleetPlan p = plan();
    p.sendFirmware = false;
    // One worker makes module 0 finish and write its backup before module 1 starts. Module 1's
    // backup then meets a file of that MAC name already there.
    p.parallel = 1;
    FleetRun run(p, modules_, {});
    EXPECT_EQ(run.run(), Failure);
    const QJsonObject second = entryOf(run.report(), 1);
    EXPECT_EQ(lastStep(second), "backup");
    EXPECT_TRUE(second.value("reason").toString().contains("001B2C3D4E00"));
    ModuleConfig held;
    ASSERT_TRUE(decodeModuleConfigPayload(sims_[1]->record(), held));
    // Module 1 stops at backup before any write, so it keeps the simulator's demo printer name.
    EXPECT_EQ(held.printerName, modulesim::demoConfig().printerName);
    EXPECT_EQ(entryOf(run.report(), 0).value("status").toString(), "done");
}

TEST_F(FleetRunTest, ASinkThatBlocksStallsOnlyTheModuleWhoseLineItHolds) {
    startModules(3, {});
    FleetPlan p = plan();
    p.sendFirmware = false;
    p.parallel = 3;
    // Lines of module 0 start with its address and a space. The space keeps an address that is
    // only a prefix of another from matching.
    const std::string held = simtest::dotted(modules_[0].address) + " ";

    // The sink blocks on the first line of module 0, as a full stderr pipe would, until the
    // other modules have reported their last step or a bound passes.
    std::mutex mutex;
    std::condition_variable changed;
    int othersVerified = 0;
    bool released = false;
    FleetRun run(p, modules_, [&](const std::string& line) {
        std::unique_lock lock(mutex);
        if (line.rfind(held, 0) == 0) {
            // wait_for releases the mutex while it waits, so the other modules' sink calls can
            // take it and count their lines. released then lets module 0's later lines pass
            // without waiting.
            changed.wait_for(lock, std::chrono::seconds(20),
                             [&] { return released || othersVerified == 2; });
            released = true;
        } else if (line.find(" verify ok") != std::string::npos) {
            ++othersVerified;
            changed.notify_all();
        }
    });
    std::thread runner([&] { EXPECT_EQ(run.run(), Success); });
    bool othersFinished = false;
    {
        std::unique_lock lock(mutex);
        // If the whole run stalled behind module 0's held line, this times out after 15 s and
        // othersFinished stays false. The bound is shorter than the sink's 20 s, so the test
        // releases the sink itself.
        othersFinished =
            changed.wait_for(lock, std::chrono::seconds(15), [&] { return othersVerified == 2; });
        released = true;
    }
    changed.notify_all();
    runner.join();
    EXPECT_TRUE(othersFinished);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(entryOf(run.report(), i).value("status").toString(), "done") << i;
}

TEST_F(FleetRunTest, AReportThatCannotBeWrittenSendsNothingOrFailsTheRun) {
    startModules(2, {});
    FleetPlan p = plan();
    p.sendFirmware = false;
    // No backups, so the only file the run writes is the report.
    p.backupDir.clear();
    const std::string folder = dir_ + "/reports";
    p.reportPath = folder + "/report.json";

    // Not at the start: no module is touched.
    {
        FleetRun run(p, modules_, {});
        // The report's folder does not exist yet, so the run ends with a usage error before any
        // module is contacted.
        EXPECT_EQ(run.run(), Usage);
        for (const auto& sim : sims_)
            EXPECT_EQ(sim->connectionsAccepted(), 0);
    }

    // Moved away once the modules are under way (in one step, as the report thread may be
    // writing in it): every module is changed, but the run fails, and the account it returns
    // says why its file is not there.
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    bool moved = false;
    std::mutex movedMutex;
    FleetRun run(p, modules_, [&](const std::string&) {
        // Workers call the sink concurrently. The mutex and flag make exactly one rename happen,
        // on the first line.
        std::lock_guard lock(movedMutex);
        if (!moved)
            moved = ::rename(folder.c_str(), (folder + "-gone").c_str()) == 0;
    });
    EXPECT_EQ(run.run(), Failure);
    EXPECT_TRUE(moved);
    const QJsonObject report = run.report();
    EXPECT_EQ(report.value("exit").toInt(), Failure);
    // The run still records in its returned report why the file is missing.
    EXPECT_FALSE(report.value("reportError").toString().isEmpty());
    EXPECT_NE(run.summaryLine().find("the report " + p.reportPath + " was not written"),
              std::string::npos)
        << run.summaryLine();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(p.reportPath)));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(entryOf(report, i).value("status").toString(), "done") << i;
        ModuleConfig held;
        ASSERT_TRUE(decodeModuleConfigPayload(sims_[i]->record(), held));
        EXPECT_EQ(held.printerName, "Fleet Printer");
    }
}

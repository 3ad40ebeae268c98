// corvane-cli's fleet, write --verify and the backups against module-sim, both run as programs.
#include "tests/tools/FleetTestSupport.h"
#include "tests/tools/ProcessSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

// Built-program paths, as in the discovery tests.
const std::string kCli = CORVANE_CLI_PATH;
const std::string kSim = MODULE_SIM_PATH;

// Second octets 100-149.
std::string address(int block, int index) {
    // Each test uses its own block (0 to 7), so the fleets of different tests never share an
    // address.
    return e2e::fleetAddress(100, block, index);
}

using e2e::parseObject;

// Deterministic bytes: a fixed seed and the same multiply-and-add step each time, keeping only the
// top byte of the state. The same size always gives the same content, so an uploaded image can be
// compared byte for byte; 3000 and 3001 give two different images.
std::string imageOf(std::size_t size) {
    std::string out(size, '\0');
    std::uint32_t x = 11;
    for (char& c : out) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

// Each test gets a fresh temporary folder holding the password file and an "fw" folder where the
// simulators store the firmware they receive; the simulators live in sims_ until TearDown or until
// a test clears them.
class CliFleet : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = e2e::tempPath("fleet");
        ::mkdir(dir_.c_str(), 0700);
        ::mkdir(path("fw").c_str(), 0700);
        // The simulators and the CLI read the same file, so the password "pw" matches on both
        // sides; the trailing newline is part of what both must accept.
        passwordFile_ = write("password", "pw\n");
    }
    void TearDown() override {
        // The simulators are stopped before the folder they write firmware into is removed.
        sims_.clear();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Binary mode keeps image bytes unchanged; the returned path lets a call stand in directly for
    // an argument.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }
    // A fleet of `count` modules in address block `block`, login admin/pw.
    void startFleet(int count, int block, std::vector<std::string> extra = {}) {
        // --firmware-out makes each module store a received image as fw/<address>.bin, which the
        // tests compare with what was sent.
        std::vector<std::string> argv{kSim,
                                      "--fleet",
                                      std::to_string(count),
                                      "--listen-base",
                                      address(block, 0),
                                      "--user",
                                      "admin",
                                      "--password-file",
                                      passwordFile_,
                                      "--aging-port",
                                      "0",
                                      "--firmware-out",
                                      path("fw")};
        argv.insert(argv.end(), extra.begin(), extra.end());
        sims_.push_back(std::make_unique<e2e::Simulator>(argv));
        ASSERT_TRUE(sims_.back()->ready());
    }
    std::string hostsFile(int count, int block) const {
        // A comment line and a blank line come before the addresses, so a hosts file that passes
        // shows that both are skipped.
        std::string text = "# the rollout\n\n";
        for (int i = 0; i < count; ++i)
            text += address(block, i) + "\n";
        return write("hosts", text);
    }
    std::vector<std::string> cli(std::vector<std::string> rest) const {
        // Every command logs in as admin with the fixture's password file; callers add only the
        // host or hosts and the subcommand.
        std::vector<std::string> argv{kCli, "--user", "admin", "--password-file", passwordFile_};
        argv.insert(argv.end(), rest.begin(), rest.end());
        return argv;
    }
    QJsonObject readBack(const std::string& host) const {
        // --show-secrets puts the secret fields into the read, so whole configs compare equal only
        // if the secrets match too. A failed read is recorded without stopping the test and yields
        // an empty object.
        const e2e::Run r = e2e::run(cli({"--host", host, "--json", "read", "--show-secrets"}));
        EXPECT_EQ(r.status, 0) << host << "\n" << r.err;
        return parseObject(r.out).value("config").toObject();
    }
    // The report's modules keyed by address, so entries can be looked up with address(block,
    // index).
    static std::map<std::string, QJsonObject> byAddress(const QJsonObject& report) {
        return e2e::byAddress(report);
    }

    // dir_ is the per-test folder; passwordFile_ is the path of its "password" file.
    std::string dir_, passwordFile_;
    std::vector<std::unique_ptr<e2e::Simulator>> sims_;
};

} // namespace

TEST_F(CliFleet, ThirtyTwoModulesEachFailureNamedAndResumeTouchesOnlyTheFailed) {
    write("other.json", R"({"userPassword": "other"})");
    // Module 3 starts with another password ("other"), so it refuses the admin/pw login. Modules
    // 7, 12, 20 and 25 each carry one fault, and each of the five ends in the failure listed
    // below.
    const std::vector<std::string> faults{"--fleet-record", "3:" + path("other.json"),
                                          "--fleet-fault",  "7:silence",
                                          "--fleet-fault",  "12:refuse",
                                          "--fleet-fault",  "20:refuse-block=1000000",
                                          "--fleet-fault",  "25:lose-write"};
    startFleet(32, 0, faults);
    // 50000 bytes of image for each of the 32 modules, sent eight at a time.
    const std::string image = imageOf(50000);
    const std::string firmware = write("WLAN_Mfleet.bin", image);
    const std::string report = path("report.json");
    const std::vector<std::string> rollout =
        cli({"--json", "fleet", "--hosts", hostsFile(32, 0), "--set", "printerName=Rolled Out",
             "--firmware", firmware, "--backup", path("backup"), "--parallel", "8", "--report",
             report});
    const e2e::Run r = e2e::run(rollout);
    // Any failed module makes the whole run exit 1, even though 27 modules finished.
    EXPECT_EQ(r.status, 1) << r.err;
    const QJsonObject printed = parseObject(r.out);
    // What the run prints with --json is exactly the report file it writes.
    EXPECT_EQ(printed, parseObject(e2e::slurp(report)));
    auto modules = byAddress(printed);
    ASSERT_EQ(modules.size(), 32u);

    struct Failure {
        int index;
        const char* step;
        int exit;
        const char* reason;
    };
    // Each row gives the module, the last step it reached, its own exit code and the start of its
    // reason; exit 4 is the login refusal and 6 is the verify mismatch.
    const Failure failures[] = {
        {3, "read", 4, "Incorrect User password. \nPlease insert user password !"},
        {7, "read", 1, "Is not connected with the printer."},
        {12, "write", 1, "Failed a configuration."},
        {20, "firmware", 1, "Failed a firmware download. \nReset the printer."},
        {25, "verify", 6, "verify: printerName differs"},
    };
    std::set<int> failed;
    for (const Failure& f : failures) {
        failed.insert(f.index);
        const QJsonObject entry = modules[address(0, f.index)];
        SCOPED_TRACE(f.index);
        EXPECT_EQ(entry.value("status").toString(), "failed");
        EXPECT_EQ(entry.value("exit").toInt(), f.exit);
        // The reason is compared by prefix because text may follow the listed start.
        EXPECT_TRUE(entry.value("reason").toString().startsWith(f.reason))
            << entry.value("reason").toString().toStdString();
        const QJsonObject last = entry.value("steps").toArray().last().toObject();
        EXPECT_EQ(last.value("step").toString(), f.step);
        EXPECT_EQ(last.value("result").toString(), "failed");
        // Each failing module is named on stderr as well as in the report.
        EXPECT_NE(r.err.find(address(0, f.index)), std::string::npos);
    }
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const std::string host = address(0, i);
        const QJsonObject entry = modules[host];
        const std::string mac = entry.value("mac").toString().toStdString();
        // Every module that was read was backed up before it was changed, as it was.
        const std::string backup = path("backup/" + mac + ".json");
        // Modules 3 and 7 failed while being read, so no backup exists for them.
        if (i == 3 || i == 7) {
            EXPECT_FALSE(std::ifstream(backup).good());
            continue;
        }
        const QJsonObject saved = parseObject(e2e::slurp(backup));
        // Even the modules whose write took hold have the default name in their backup, so the
        // backup was taken before the write.
        EXPECT_EQ(saved.value("config").toObject().value("printerName").toString(),
                  "Corvane Demo Printer");
        struct stat st {};
        ASSERT_EQ(::stat(backup.c_str(), &st), 0);
        // Backups contain secrets and are written with mode 0600.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        if (failed.count(i))
            continue;
        EXPECT_EQ(entry.value("status").toString(), "done");
        // A module that went through every step has five step entries.
        EXPECT_EQ(entry.value("steps").toArray().size(), 5);
        EXPECT_EQ(readBack(host).value("printerName").toString(), "Rolled Out");
        // The image each module received matches the one sent, byte for byte.
        EXPECT_EQ(e2e::slurp(path("fw/" + host + ".bin")), image);
    }
    // The summary line counts modules taken from an earlier report separately; this first run has
    // none.
    EXPECT_NE(r.err.find("fleet: 32 modules: 27 done (0 of them earlier), 5 failed, 0 stopped"),
              std::string::npos)
        << r.err;

    // The faults mended (a fresh fleet without them): the resumed run goes only to the five
    // that failed, and the others keep the record they start with.
    sims_.clear();
    // The stored images are removed, so in the resumed run only the hosts that receive firmware
    // again have a file in fw.
    std::system(("rm -f '" + path("fw") + "'/*").c_str());
    // A fresh fleet starts with default records, so any module the resumed run does not touch
    // still holds the default name.
    startFleet(32, 0);
    // The same command plus --resume, with the same report path, so the run picks up from the
    // report just written.
    std::vector<std::string> resume = rollout;
    resume.push_back("--resume");
    const e2e::Run again = e2e::run(resume);
    EXPECT_EQ(again.status, 0) << again.err;
    modules = byAddress(parseObject(again.out));
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const std::string host = address(0, i);
        EXPECT_EQ(modules[host].value("status").toString(), "done");
        const bool retried = failed.count(i) > 0;
        // Modules that were done earlier are marked skipped; only the five retried ones are not.
        EXPECT_EQ(modules[host].value("skipped").toBool(), !retried);
        EXPECT_EQ(std::ifstream(path("fw/" + host + ".bin")).good(), retried);
        // A "<host> read" line appears on stderr only for the modules that were logged in to
        // again.
        EXPECT_EQ(again.err.find(host + " read") != std::string::npos, retried);
        // Every eighth skipped module is read back as a sample, beside all the retried ones.
        if (retried || i % 8 == 0) {
            EXPECT_EQ(readBack(host).value("printerName").toString(),
                      retried ? "Rolled Out" : "Corvane Demo Printer");
        }
    }
}

TEST_F(CliFleet, VerifyReadsBackOnANewConnectionAndNamesTheFirstDifference) {
    // Module 1 answers each write with success but keeps its old record.
    startFleet(3, 1, {"--fleet-fault", "1:lose-write"});
    struct Case {
        int module;
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {0, {"--set", "printerName=Checked", "--verify"}, 0, "verify: the module holds"},
        // The module answers IF__SUC but keeps the old record.
        {1, {"--set", "printerName=Lost", "--verify"}, 6, "verify: printerName differs"},
        // Without --verify the write is what it always was: the answer alone counts.
        {1, {"--set", "printerName=Lost"}, 0, "Completed a configuration."},
        // A new password: the read-back logs in with it.
        {2, {"--set", "userPassword=fresh", "--verify"}, 0, "verify: the module holds"},
    };
    for (const Case& c : cases) {
        // A single-host write, with each case's --set and --verify options added after it.
        std::vector<std::string> argv = cli({"--host", address(1, c.module), "write"});
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const e2e::Run r = e2e::run(argv);
        EXPECT_EQ(r.status, c.status) << c.says << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // A separate read confirms that module 0 holds the value its verify reported.
    EXPECT_EQ(readBack(address(1, 0)).value("printerName").toString(), "Checked");
}

TEST_F(CliFleet, BackupsRestoreTheModule) {
    startFleet(1, 2);
    const std::string host = address(2, 0);
    // The starting config, secrets included, for comparison after the restore.
    const QJsonObject before = readBack(host);
    const std::string backup = path("before.json");
    const e2e::Run changed =
        e2e::run(cli({"--host", host, "write", "--backup", backup, "--set", "printerName=Changed",
                      "--set", "userPassword=pw", "--set", "communityWrite=secret2"}));
    ASSERT_EQ(changed.status, 0) << changed.err;
    struct stat st {};
    ASSERT_EQ(::stat(backup.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The record now differs from the starting one, so the restore below has something to undo.
    EXPECT_NE(readBack(host), before);

    const e2e::Run restored =
        e2e::run(cli({"--host", host, "write", "--from", backup, "--verify"}));
    EXPECT_EQ(restored.status, 0) << restored.err;
    // The whole config, secrets included, equals the one read at the start.
    EXPECT_EQ(readBack(host), before);

    // firmware --backup saves the record before the image goes.
    const std::string second = path("firmware-before.json");
    const e2e::Run sent = e2e::run(
        cli({"--host", host, "firmware", write("WLAN_Mx.bin", imageOf(100)), "--backup", second}));
    EXPECT_EQ(sent.status, 0) << sent.err;
    // The firmware command's backup holds the restored record, so it was taken before the image
    // was sent.
    EXPECT_EQ(parseObject(e2e::slurp(second)).value("config").toObject(), before);
}

TEST_F(CliFleet, RefusedBeforeAnythingIsSent) {
    startFleet(1, 3);
    const std::string hosts = hostsFile(1, 3);
    const std::string report = path("refused.json");
    write("bad-hosts", address(3, 0) + "\n127.0.0.300\n");
    write("twice", address(3, 0) + "\n" + address(3, 0) + "\n");
    // Valid JSON, but an array, not a report object.
    write("not-a-report.json", "[1, 2]");
    // A report with a done module and no "change" entry, for the resume case below.
    write("hand-written.json",
          R"({"modules": [{"address": ")" + address(3, 0) + R"(", "status": "done"}]})");
    // A folder no file can be made in: root writes into a folder of mode 0500 all the same.
    ::mkdir(path("read-only").c_str(), 0500);
    const std::string readOnly =
        ::geteuid() == 0 ? std::string("/sys/fleet-report.json") : path("read-only/report.json");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Every case must end with exit 2 and the given text on stderr, without logging in to any
    // module.
    const Case cases[] = {
        {{"--hosts", hosts, "--set", "inactivityTime=99999", "--report", report},
         "Maximum Inactivity Time : 3600"},
        {{"--hosts", hosts, "--set", "noSuchField=1"}, "noSuchField"},
        {{"--hosts", hosts, "--from", write("half.json", R"({"inactivityTime": 1.5})")},
         "inactivityTime: takes a whole number"},
        {{"--hosts", hosts, "--from", path("missing.json")}, "cannot open"},
        {{"--hosts", hosts, "--firmware", write("wlan_m.bin", "x")}, "Invalid firmware."},
        {{"--hosts", hosts, "--set", "printerName=x", "--parallel", "33"}, "--parallel"},
        {{"--hosts", hosts, "--set", "printerName=x", "--parallel", "0"}, "--parallel"},
        {{"--hosts", path("bad-hosts"), "--set", "printerName=x"}, "line 2"},
        {{"--hosts", path("twice"), "--set", "printerName=x"}, "listed twice"},
        {{"--hosts", hosts}, "nothing to do"},
        {{"--hosts", hosts, "--discover", "--set", "printerName=x"}, "one of --hosts"},
        {{"--set", "printerName=x"}, "one of --hosts"},
        {{"--hosts", hosts, "--set", "printerName=x", "--resume"}, "--resume needs --report"},
        {{"--hosts", hosts, "--set", "printerName=x", "--report", path("not-a-report.json"),
          "--resume"},
         "not a fleet report"},
        // A report that tells no change cannot say the modules it calls done have this one.
        {{"--hosts", hosts, "--set", "printerName=x", "--report", path("hand-written.json"),
          "--resume"},
         "does not record the change it carries"},
        // A report that cannot be written: a folder, a file in a missing folder, a file in a
        // folder that takes none.
        {{"--hosts", hosts, "--set", "printerName=x", "--report", dir_}, "Is a directory"},
        {{"--hosts", hosts, "--set", "printerName=x", "--report", path("missing/report.json")},
         "cannot write the report"},
        {{"--hosts", hosts, "--set", "printerName=x", "--report", readOnly},
         "cannot write the report"},
        // Changes no module's record can take, with the refusal the write would give.
        {{"--hosts", hosts, "--set", "printerName=", "--report", report}, "Incorrect System name."},
        {{"--hosts", hosts, "--set", "ssid="}, "Incorrect SSID."},
        {{"--hosts", hosts, "--set", "networkMode=1", "--set", "adhocChannel=0"},
         "Incorrect Adhoc Number."},
        {{"--hosts", hosts, "--set", "authentication=0", "--set", "cryptograph=1", "--set",
          "wepKey=abc"},
         "WEP Key is incorrect!"},
        {{"--hosts", hosts, "--from", write("no-trap.json", R"({"trapCommunity": ""})")},
         "Incorrect Trap Community."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = cli({"fleet"});
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const e2e::Run r = e2e::run(argv);
        EXPECT_EQ(r.status, 2) << c.says << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // No module was logged in to.
        EXPECT_EQ(r.err.find(address(3, 0) + " read"), std::string::npos) << r.err;
    }
    // The refusals left no report behind, even in the cases that named one.
    EXPECT_FALSE(std::ifstream(report).good());
    EXPECT_FALSE(std::ifstream(path("missing/report.json")).good());
    // The refused resume left the hand-written report unchanged, with no change added to it.
    EXPECT_EQ(e2e::slurp(path("hand-written.json")).find("change"), std::string::npos);
    // The module still holds its default record.
    EXPECT_EQ(readBack(address(3, 0)).value("printerName").toString(), "Corvane Demo Printer");
}

// SIGTERM stops a fleet as SIGINT does; only the exit status differs. No module is left
// "running" and the report is finished either way.
TEST_F(CliFleet, InterruptStopsModulesInFlightAndTheReportSaysSo) {
    // Four slowed modules with two at a time, so the signal arrives while the first two are still
    // transferring.
    startFleet(4, 4, {"--fault", "slow=100"});
    const std::string report = path("report.json");
    const std::string errPath = path("err");
    std::vector<std::string> argv =
        cli({"fleet", "--hosts", hostsFile(4, 4), "--firmware",
             write("WLAN_Mslow.bin", imageOf(21120 * 20)), "--parallel", "2", "--report", report});
    // The exit status is 128 plus the signal number: 130 for SIGINT (2) and 143 for SIGTERM (15).
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        SCOPED_TRACE(signal);
        // Interrupted once the first module has read, while the transfers run.
        EXPECT_EQ(e2e::interruptWhen(argv, errPath, "read ok", 300, signal), status);
        // Both rounds write the same report path, so each round checks what its own run wrote.
        const QJsonObject written = parseObject(e2e::slurp(report));
        EXPECT_TRUE(written.value("finished").toBool());
        EXPECT_EQ(written.value("exit").toInt(), status);
        const auto entries = byAddress(written);
        EXPECT_EQ(entries.size(), 4u);
        int inFirmware = 0;
        for (const auto& [host, entry] : entries) {
            EXPECT_EQ(entry.value("status").toString(), "stopped") << host;
            const QJsonArray steps = entry.value("steps").toArray();
            if (!steps.isEmpty() && steps.last().toObject().value("step") == "firmware") {
                ++inFirmware;
                EXPECT_EQ(steps.last().toObject().value("result").toString(), "stopped");
            }
        }
        // Exactly the two modules being worked on under --parallel 2 were stopped during their
        // firmware step.
        EXPECT_EQ(inFirmware, 2);
        EXPECT_NE(e2e::slurp(errPath).find("0 done (0 of them earlier), 0 failed, 4 stopped"),
                  std::string::npos);
    }
}

TEST_F(CliFleet, DiscoveryTakesEveryPrinterThatAnswersOfTheVersionsAsked) {
    startFleet(3, 5);
    // Two fleets in their own blocks; only the second is told to report version 2.0.
    startFleet(2, 6, {"--printer-version", "2.0"});
    const e2e::Run r =
        e2e::run(cli({"--json", "fleet", "--discover", "--broadcast", "127.255.255.255", "--window",
                      "1500", "--only-version", "Ver 1.5", "--set", "printerName=Found"}));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto modules = byAddress(parseObject(r.out));
    ASSERT_EQ(modules.size(), 3u) << r.out;
    for (int i = 0; i < 3; ++i) {
        const QJsonObject entry = modules.at(address(5, i));
        EXPECT_EQ(entry.value("status").toString(), "done");
        EXPECT_EQ(readBack(address(5, i)).value("printerName").toString(), "Found");
    }
    // A module of the other version was left unchanged.
    EXPECT_NE(readBack(address(6, 0)).value("printerName").toString(), "Found");
    EXPECT_NE(r.err.find("fleet: 3 of 5 printers found are taken"), std::string::npos) << r.err;
}

TEST_F(CliFleet, WriteAndFleetRefuseAChangeNoRecordTakesWithoutLoggingIn) {
    // Nothing listens there: a command that logs in fails to connect (exit 1).
    const std::string nobody = address(7, 0);
    write("nobody", nobody + "\n");
    struct Case {
        std::vector<std::string> change;
        int status;
        const char* says;
    };
    // Exit 2 means the change was refused before connecting. Exit 1 means the change passed the
    // checks and the run then failed to reach the empty address, which shows it was accepted.
    const Case cases[] = {
        {{"--set", "printerName="}, 2, "Incorrect System name."},
        {{"--set", "userId="}, 2, "Incorrect User name."},
        {{"--set", "portNumber=0"}, 2, "Incorrect Port Number."},
        {{"--set", "networkMode=1", "--set", "dhcp=1"}, 2, "Network Mode is the Adhoc."},
        {{"--set", "authentication=2", "--set", "cryptograph=4", "--set", "pskKey="},
         2,
         "Incorrect PSK Key."},
        // A value some record takes (a short WEP key beside WPA, say) is the module's to judge.
        {{"--set", "wepKey=abc"}, 1, "Is not connected with the printer."},
        {{"--set", "dhcp=1"}, 1, "Is not connected with the printer."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> single = cli({"--host", nobody, "write"});
        single.insert(single.end(), c.change.begin(), c.change.end());
        std::vector<std::string> many = cli({"fleet", "--hosts", path("nobody")});
        many.insert(many.end(), c.change.begin(), c.change.end());
        // Each change is tried both as a single-host write and as a one-host fleet, and both must
        // end the same way.
        for (const auto& argv : {single, many}) {
            const e2e::Run r = e2e::run(argv);
            // argv[5] is the subcommand ("write" or "fleet"), the element right after the password
            // file.
            SCOPED_TRACE(argv[5] + " " + c.change.front());
            EXPECT_EQ(r.status, c.status) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
    }
}

TEST_F(CliFleet, ResumeTakesOnlyTheChangeItsReportRecords) {
    // Module 1 refuses the write, so the first run ends with exit 1 and a report to resume from.
    startFleet(2, 7, {"--fleet-fault", "1:refuse"});
    const std::string hosts = hostsFile(2, 7);
    const std::string report = path("report.json");
    const std::string image = write("WLAN_Mfirst.bin", imageOf(3000));
    const std::string from = write("from.json", R"({"trapCommunity": "traps"})");
    // Every run shares the hosts file and the report path; only the change differs.
    const auto fleet = [&](std::vector<std::string> change) {
        std::vector<std::string> argv = cli({"fleet", "--hosts", hosts, "--report", report});
        argv.insert(argv.end(), change.begin(), change.end());
        return argv;
    };
    // The change combines two --set options, a --from file and a firmware image.
    const std::vector<std::string> first{
        "--set", "inactivityTime=701", "--set", "pskKey=Sesame-Open-1", "--from",
        from,    "--firmware",         image};
    const e2e::Run ran = e2e::run(fleet(first));
    ASSERT_EQ(ran.status, 1) << ran.err;
    // The secret is in the record only as a digest.
    EXPECT_EQ(e2e::slurp(report).find("Sesame-Open-1"), std::string::npos);
    // The report as written, kept so the refused resumes can be shown to leave it unchanged.
    const std::string written = e2e::slurp(report);

    const auto with = [&](std::vector<std::string> change) {
        change.push_back("--resume");
        return fleet(change);
    };
    write("from-other.json", R"({"trapCommunity": "other traps"})");
    std::vector<std::string> otherImage = first;
    otherImage.back() = write("WLAN_Mother.bin", imageOf(3001));
    // Each entry departs from the first change in one way: another value, another key, another
    // --from content, a different image one byte longer, no firmware, or the same options in
    // another order. Every one of them is refused.
    const std::vector<std::vector<std::string>> others{
        {"--set", "inactivityTime=702", "--set", "pskKey=Sesame-Open-1", "--from", from,
         "--firmware", image},
        {"--set", "inactivityTime=701", "--set", "pskKey=Sesame-Open-2", "--from", from,
         "--firmware", image},
        {"--set", "inactivityTime=701", "--set", "pskKey=Sesame-Open-1", "--from",
         path("from-other.json"), "--firmware", image},
        otherImage,
        {"--set", "inactivityTime=701", "--set", "pskKey=Sesame-Open-1", "--from", from},
        {"--from", from, "--set", "inactivityTime=701", "--set", "pskKey=Sesame-Open-1",
         "--firmware", image},
    };
    for (const auto& change : others) {
        const e2e::Run r = e2e::run(with(change));
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("was written for another change"), std::string::npos) << r.err;
        // Each refusal comes before any login.
        EXPECT_EQ(r.err.find(address(7, 0) + " read"), std::string::npos) << r.err;
    }
    // Refused before anything was sent or written: the modules and the report are as they were.
    EXPECT_EQ(e2e::slurp(report), written);
    // Module 0 took the first change; module 1 refused it and keeps the default 300.
    EXPECT_EQ(readBack(address(7, 0)).value("inactivityTime").toInt(), 701);
    EXPECT_EQ(readBack(address(7, 1)).value("inactivityTime").toInt(), 300);

    // The same change resumes as before: the module that failed, and only it, runs again.
    sims_.clear();
    // A fresh fleet without the refusal fault; module 0 starts again at defaults, but the report
    // still counts it as done.
    startFleet(2, 7);
    const e2e::Run resumed = e2e::run(with(first));
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    // The summary counts module 0 as done earlier.
    EXPECT_NE(resumed.err.find("2 done (1 of them earlier)"), std::string::npos) << resumed.err;
    // Module 0 is not logged in to again; only module 1 runs.
    EXPECT_EQ(resumed.err.find(address(7, 0) + " read"), std::string::npos) << resumed.err;
    EXPECT_EQ(readBack(address(7, 1)).value("inactivityTime").toInt(), 701);
    // Resuming leaves the recorded change as it was written by the first run.
    EXPECT_EQ(parseObject(e2e::slurp(report)).value("change"),
              parseObject(written).value("change"));
}

// corvane-cli's maintenance commands against module-sim, both run as programs.
#include "corvane/maintenance/AgingFigures.h"
#include "tests/corvane/protocol/SimTestSupport.h"
#include "tests/support/AgingCsv.h"
#include "tests/tools/ProcessSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

const std::string kCli = CORVANE_CLI_PATH;
const std::string kSim = MODULE_SIM_PATH;

// Fills `size` bytes from a linear congruential sequence, keeping the top byte of each step, so
// the same size and seed always give the same image. Tests seed with size+7 or a fixed number, so
// images of different sizes differ and a stale received file cannot pass as the new one.
std::string bytesOfSize(std::size_t size, std::uint32_t seed) {
    std::string out(size, '\0');
    for (char& c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

std::string pem(std::size_t size, char fill) {
    const std::string begin = "-----BEGIN CERTIFICATE-----\n";
    const std::string end = "\n-----END CERTIFICATE-----\n";
    return begin + std::string(size - begin.size() - end.size(), fill) + end;
}

class CliMaintenance : public ::testing::Test {
protected:
    // Each test gets its own loopback address and scratch folder, so simulators and files from one
    // test cannot meet another's.
    void SetUp() override {
        address_ = simtest::dotted(simtest::uniqueLoopback());
        dir_ = e2e::tempPath("maint");
        ::mkdir(dir_.c_str(), 0700);
        // The aging data file goes to the per-user data folder: keep it inside this test.
        ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        // Both the simulator and the CLI read the password from this one file, which is why their
        // logins agree.
        passwordFile_ = path("password");
        std::ofstream(passwordFile_) << "pw\n";
    }
    // The simulator is stopped before the folder is removed, since its firmware and certificate
    // outputs live in that folder.
    void TearDown() override {
        sim_.reset();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Returns the full path, so a test can write a file and pass its name in one expression.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }
    // The simulator stores what it receives in the scratch folder: a firmware image in
    // received.bin, and certificates under their saved names in dir_. Extra arguments such as
    // faults come after the defaults.
    void startSim(std::vector<std::string> extra = {}) {
        std::vector<std::string> argv{kSim,
                                      "--listen",
                                      address_,
                                      "--serial",
                                      "--user",
                                      "admin",
                                      "--password-file",
                                      passwordFile_,
                                      "--firmware-out",
                                      path("received.bin"),
                                      "--cert-out",
                                      dir_};
        argv.insert(argv.end(), extra.begin(), extra.end());
        sim_ = std::make_unique<e2e::Simulator>(argv);
        ASSERT_TRUE(sim_->ready());
    }
    // Builds a CLI command line for either link. The serial form asks the running simulator for
    // its port, so it needs startSim to have run first. The host form only uses the address, so it
    // can be built before the simulator exists.
    std::vector<std::string> cli(bool serial, std::vector<std::string> rest,
                                 const std::string& user = "admin") const {
        std::vector<std::string> argv{kCli};
        if (serial)
            argv.insert(argv.end(), {"--serial", sim_->serialPath()});
        else
            argv.insert(argv.end(), {"--host", address_});
        argv.insert(argv.end(), {"--user", user, "--password-file", passwordFile_});
        argv.insert(argv.end(), rest.begin(), rest.end());
        return argv;
    }

    std::string address_, dir_, passwordFile_;
    std::unique_ptr<e2e::Simulator> sim_;
};

} // namespace

// Each TCP and serial pair of sizes is one size and the next byte up. The 1-byte and 1 MiB cases
// cover the smallest image and a long transfer.
TEST_F(CliMaintenance, FirmwareOfEverySizeArrivesWhole) {
    startSim();
    struct Case {
        bool serial;
        std::size_t size;
    };
    const Case cases[] = {{false, 1},    {false, 21120}, {false, 21121}, {false, 1 << 20},
                          {true, 15840}, {true, 15841},  {true, 1 << 20}};
    for (const Case& c : cases) {
        const std::string image = bytesOfSize(c.size, static_cast<std::uint32_t>(c.size) + 7);
        const std::string file = write("WLAN_M" + std::to_string(c.size) + ".bin", image);
        ::unlink(path("received.bin").c_str());
        const e2e::Run r = e2e::run(cli(c.serial, {"firmware", file}));
        EXPECT_EQ(r.status, 0) << c.serial << " " << c.size << "\n" << r.err;
        EXPECT_NE(r.err.find("Completed a firmware download. \nReset the printer."),
                  std::string::npos);
        EXPECT_EQ(e2e::slurp(path("received.bin")), image) << c.serial << " " << c.size;
        // The final progress line has to name 100% and the full byte count of this image.
        EXPECT_NE(r.err.find("firmware 100% (" + std::to_string(c.size)), std::string::npos);
    }
}

// The crc-summary fault makes every transfer fail its final check. That leaves the other cases
// free to show what ends a run before that check: the login, the file name, the connection and the
// arguments.
TEST_F(CliMaintenance, FirmwareExitStatuses) {
    startSim({"--fault", "crc-summary"});
    const std::string good = write("WLAN_Mgood.bin", bytesOfSize(30000, 1));
    const std::string other = write("wlan_mlower.bin", "x");
    struct Case {
        std::vector<std::string> argv;
        int status;
        const char* message;
    };
    // Exit statuses as checked here: 5 for a failed CRC, 3 for a refused user, 2 for a bad file or
    // missing link option, 1 for no connection. The lower-case file name is refused though it
    // holds a byte. The address one past the unique loopback has no simulator listening.
    const Case cases[] = {
        {cli(false, {"firmware", good}), 5,
         "CRC Error!! Failed a firmware download. \nReset the printer."},
        {cli(true, {"firmware", good}), 5,
         "CRC Error!! Failed a firmware download. \nReset the printer."},
        {cli(false, {"firmware", good}, "root"), 3, "Incorrect User ID. \nPlease insert user ID !"},
        {cli(false, {"firmware", other}), 2, "Invalid firmware."},
        {cli(false, {"firmware", path("WLAN_Mmissing.bin")}), 2,
         "The firmware was not selected or invalid file."},
        {{kCli, "--host", simtest::dotted(simtest::uniqueLoopback() + 1), "firmware", good},
         1,
         "Is not connected with the printer."},
        {{kCli, "firmware", good}, 2, "needs --host ADDR or --serial PORT"},
    };
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv);
        EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// SIGTERM stops a transfer as SIGINT does, over either link: the stop request, the "Stopped"
// notice, the port closed; only the exit status tells them apart.
TEST_F(CliMaintenance, InterruptStopsTheTransferAndCloses) {
    startSim();
    const std::string file = write("WLAN_Mbig.bin", bytesOfSize(4 << 20, 3));
    const std::string errPath = path("err");
    // The expected statuses are 128 plus the signal number, as shells report: 130 for SIGINT (2)
    // and 143 for SIGTERM (15).
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        for (const bool serial : {true, false}) {
            SCOPED_TRACE(std::to_string(signal) + (serial ? " serial" : " tcp"));
            ::unlink(path("received.bin").c_str());
            // Interrupted once blocks are going.
            EXPECT_EQ(e2e::interruptWhen(cli(serial, {"firmware", file}), errPath, "firmware 1%", 0,
                                         signal),
                      status);
            const std::string err = e2e::slurp(errPath);
            EXPECT_NE(err.find("Stopped a firmware download. \nReset the printer."),
                      std::string::npos)
                << err;
            // No received file means the simulator never saw a complete image.
            EXPECT_EQ(::access(path("received.bin").c_str(), F_OK), -1);
            // The port was closed: the next command opens it again.
            const e2e::Run again = e2e::run(cli(serial, {"read"}));
            EXPECT_EQ(again.status, 0) << again.err;
        }
    }
}

// SIGTERM during the other commands that take SIGINT: each ends its own way, says so, and
// exits with 143.
TEST_F(CliMaintenance, TerminationEndsEveryCommandThatTakesAnInterrupt) {
    // The bundle is what the simulator serves for cert-download. Each case restarts the simulator
    // with it.
    write("bundle.p12", bytesOfSize(3000, 9));
    const std::string certificate = write("ca.pem", pem(1000, 'c'));
    const std::string errPath = path("err");
    const std::string target = path("server.p12");
    struct Case {
        std::vector<std::string> sim; // faults that hold the command where the signal finds it
        std::vector<std::string> argv;
        const char* says;
    };
    // The slow fault on the named request keeps that request pending past the 1500 given to
    // interruptWhen below. The aging run with 1000 requests takes its own time. The download case
    // uses the same target as the check that nothing was saved.
    const Case cases[] = {
        {{"--fault", "slow=3000", "--fault-on", "CA_CERT"},
         cli(false, {"cert-upload", "ca", certificate}),
         "Failed to upload the certification document."},
        {{"--fault", "slow=3000", "--fault-on", "DL_CERT"},
         {kCli, "--host", address_, "cert-download", target},
         "received 0 bytes"},
        {{},
         {kCli, "--host", address_, "--json", "aging", "--size", "2", "--mode", "rx", "--count",
          "1000"},
         "Stopped the Aging Test !!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> sim{"--cert-bundle", path("bundle.p12")};
        sim.insert(sim.end(), c.sim.begin(), c.sim.end());
        startSim(sim);
        // The login (when there is one) is over and the command waits on its transfer.
        EXPECT_EQ(e2e::interruptWhen(c.argv, errPath, "", 1500, SIGTERM), 143);
        const std::string err = e2e::slurp(errPath);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // A download stopped by a signal must leave no file at the target. In the other cases this
        // holds trivially.
        EXPECT_EQ(::access(target.c_str(), F_OK), -1);
        // The simulator is stopped so the next case can start a fresh one, with its own faults, on
        // the same address.
        sim_.reset();
    }
}

TEST_F(CliMaintenance, CertificatesOfEachKindGoUpOverBothLinks) {
    startSim();
    const std::pair<const char*, const char*> kinds[] = {
        {"ca", "ca.pem"}, {"client-key", "client-key.pem"}, {"client-pem", "client.pem"}};
    // fill is advanced on every upload, so each of the six uploads has different content. A saved
    // file left over from an earlier upload cannot match.
    char fill = 'a';
    for (bool serial : {false, true}) {
        for (const auto& [kind, saved] : kinds) {
            // Serial uploads use 500-byte certificates and TCP uploads 1300-byte ones, so each
            // link carries a different size.
            const std::string content = pem(serial ? 500 : 1300, fill++);
            const std::string file = write(std::string(kind) + ".txt", content);
            const e2e::Run r = e2e::run(cli(serial, {"cert-upload", kind, file}));
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.err.find("Completed to upload the certification document. \nReset the "
                                 "printer."),
                      std::string::npos);
            EXPECT_EQ(e2e::slurp(path(saved)), content) << kind << " " << serial;
        }
    }
}

TEST_F(CliMaintenance, CertificateFileRefusals) {
    startSim();
    struct Case {
        std::string file;
        std::string kind;
        int status;
        const char* message;
    };
    // Cases in order: 3072 bytes is over the limit; "BEGINX" has no space after BEGIN; a file with
    // no END line; a missing file; an unknown kind. Every one exits 2 with its own notice.
    const Case cases[] = {
        {write("big.pem", pem(3072, 'x')), "ca", 2, "Certificate file size is max 3K."},
        {write("nospace.pem", "-----BEGINX\n-----END\n"), "ca", 2, "Invalid certificate file."},
        {write("noend.pem", "-----BEGIN X\n"), "ca", 2, "Invalid certificate file."},
        {path("missing.pem"), "ca", 2, "Error certificate file to read."},
        {write("ok.pem", pem(800, 'y')), "server", 2, "the kind is ca, client-key or client-pem"},
    };
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(cli(false, {"cert-upload", c.kind, c.file}));
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(CliMaintenance, DownloadIsWrittenOnlyWhenComplete) {
    const std::string bundle = bytesOfSize(3000, 9);
    write("bundle.p12", bundle);
    // The bad-checksum fault applies to DL_CERT only, so only the download fails and the login
    // goes through.
    startSim(
        {"--cert-bundle", path("bundle.p12"), "--fault", "bad-checksum", "--fault-on", "DL_CERT"});
    const std::string target = path("server.p12");
    const std::vector<std::string> download{kCli, "--host", address_, "cert-download", target};

    e2e::Run r = e2e::run(download);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Failed to download!"), std::string::npos) << r.err;
    // After a failed download the target must not exist at all, not even as an empty or partial
    // file.
    EXPECT_FALSE(std::ifstream(target).good());
    // The simulator is restarted without the fault, on the same address.
    sim_.reset();

    startSim({"--cert-bundle", path("bundle.p12")});
    r = e2e::run(download);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Download has finished!"), std::string::npos);
    // The count of what came (the bundle and its closing byte); no percentage, as the module
    // never says how much there is.
    EXPECT_NE(r.err.find("received 3001 bytes\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('%'), std::string::npos) << r.err;
    EXPECT_EQ(e2e::slurp(target), bundle);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The downloaded bundle is readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The target now exists, so a plain download is refused with status 2 and a mention of
    // --force, and the forced one succeeds.
    r = e2e::run(download);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--force"), std::string::npos);
    std::vector<std::string> forced = download;
    forced.push_back("--force");
    EXPECT_EQ(e2e::run(forced).status, 0);
    // cert-download over a serial link is refused as a usage error, status 2.
    EXPECT_EQ(
        e2e::run({kCli, "--serial", sim_->serialPath(), "cert-download", path("x.p12")}).status, 2);
}

TEST_F(CliMaintenance, AgingRowsAndCountersAsJson) {
    // The fault fails every second request. With 4 requests that gives 2 successes and 2 checksum
    // errors. Rows are numbered from 0, so rows 1 and 3 are the failed ones.
    startSim({"--fault", "aging-fail-every=2"});
    const std::string saved = path("aging.txt");
    const e2e::Run r = e2e::run({kCli, "--host", address_, "--json", "aging", "--size", "2",
                                 "--mode", "rx", "--count", "4", "--save", saved});
    // Two requests failed: the run is reported whole, and fails.
    ASSERT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Completed the Aging Test !!"), std::string::npos);
    // With --json the counters and the rows come on standard output, while the progress and
    // summary notices stay on standard error.
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    const QJsonObject counters = root.value("counters").toObject();
    EXPECT_EQ(counters.value("success").toInt(), 2);
    EXPECT_EQ(counters.value("checksumError").toInt(), 2);
    EXPECT_EQ(counters.value("receiveError").toInt(), 0);
    EXPECT_EQ(counters.value("apDisconnected").toInt(), 0);
    const QJsonArray rows = root.value("rows").toArray();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].toObject().value("status").toString(), "Checksum Error");
    EXPECT_EQ(rows[2].toObject().value("txRx").toString(), "RX");
    EXPECT_EQ(rows[3].toObject().value("no").toInt(), 3);
    // XDG_DATA_HOME points into the scratch folder, so the aging data file lands at this path.
    // Each run appends a separator line of 70 '=' to it.
    EXPECT_NE(e2e::slurp(path("Vantori/Corvane/AgingData.txt")).find(std::string(70, '=')),
              std::string::npos);
    const std::string text = e2e::slurp(saved);
    // The --save file has one line per request, tab-separated, with the request number first.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_NE(text.find("1\t\tRX\t\t"), std::string::npos);

    // Each of these is refused as a usage error: no --count or --seconds; both given; an unknown
    // mode; a size of 2049. argv.back() in the message shows which one failed.
    const std::vector<std::string> bad[] = {
        {kCli, "--host", address_, "aging", "--size", "4"},
        {kCli, "--host", address_, "aging", "--size", "4", "--count", "1", "--seconds", "1"},
        {kCli, "--host", address_, "aging", "--size", "4", "--mode", "up", "--count", "1"},
        {kCli, "--host", address_, "aging", "--size", "2049", "--count", "1"},
    };
    for (const auto& argv : bad)
        EXPECT_EQ(e2e::run(argv).status, 2) << argv.back();
}

// The aging test succeeds only when every request did; the summary comes first either way.
TEST_F(CliMaintenance, AgingExitsWithFailureWhenAnyRequestFailed) {
    struct Case {
        std::vector<std::string> sim;
        int status;
        const char* counted;
    };
    // With two requests, failing every second one gives a single checksum error. The silence fault
    // leaves both requests unanswered, so both count as receive errors. Both fault cases still
    // print the summary and exit 1.
    const Case cases[] = {
        {{}, 0, "Success transfer: 2\n"},
        {{"--fault", "aging-fail-every=2"}, 1, "Checksum Error: 1\n"},
        {{"--fault", "silence"}, 1, "Receive Error: 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counted);
        startSim(c.sim);
        const e2e::Run r = e2e::run(
            {kCli, "--host", address_, "aging", "--size", "2", "--mode", "rx", "--count", "2"});
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find("Completed the Aging Test !!"), std::string::npos) << r.err;
        EXPECT_NE(r.out.find(c.counted), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Running Time: "), std::string::npos) << r.out;
        // Stopped here because the next case starts its own simulator with different faults.
        sim_.reset();
    }
}

// --csv writes one row per request; the figures printed after the summary are the ones the CSV
// gives, and a CSV that cannot be written is refused before the test starts.
TEST_F(CliMaintenance, AgingCsvHoldsEveryRequestAndGivesThePrintedFigures) {
    // Every third request fails. Of 7 requests numbered 0 to 6, numbers 2 and 5 fail (i % 3 == 2),
    // giving 5 successes and 2 checksum errors.
    startSim({"--fault", "aging-fail-every=3"});
    const std::string csvPath = path("aging.csv");
    const e2e::Run r = e2e::run({kCli, "--host", address_, "aging", "--size", "2", "--mode", "rx",
                                 "--count", "7", "--csv", csvPath});
    ASSERT_EQ(r.status, 1) << r.err;
    std::string header;
    const std::vector<corvane::AgingRow> rows =
        testsupport::rowsOfAgingCsv(e2e::slurp(csvPath), &header);
    EXPECT_EQ(header, "No,Time,RTT ms,Result");
    ASSERT_EQ(rows.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].number, i);
        EXPECT_TRUE(rows[i].sentAt.isValid());
        EXPECT_GT(rows[i].roundTripMs, 0.0);
        EXPECT_EQ(rows[i].status,
                  i % 3 == 2 ? corvane::AgingStatus::ChecksumError : corvane::AgingStatus::Success);
    }
    // The described summary stays first, the figures follow it.
    const corvane::AgingFigures figures = corvane::agingFigures(rows);
    EXPECT_EQ(figures.successes, 5);
    EXPECT_EQ(figures.checksumErrors, 2);
    const std::string expected =
        "Checksum Error: 2\nReceive Error: 0\nAP Disconnected: 0\nRunning Time: ";
    const std::size_t summary = r.out.find(expected);
    ASSERT_NE(summary, std::string::npos) << r.out;
    const std::string figuresText =
        "RTT median: " + corvane::agingMsText(figures.medianMs) + " ms\n" +
        "RTT 95th percentile: " + corvane::agingMsText(figures.percentile95Ms) + " ms\n" +
        "RTT maximum: " + corvane::agingMsText(figures.maximumMs) + " ms\n";
    // The figures are rendered with the same text function the CLI uses, and must appear after the
    // start of the summary.
    EXPECT_GT(r.out.find(figuresText), summary) << r.out;

    // In JSON the same figures, to the microsecond.
    sim_.reset();
    startSim({"--fault", "aging-fail-every=2"});
    // This run reuses the CSV path with different settings: 4 requests in tx mode, failing every
    // second. The figures are then computed again from the new file.
    const e2e::Run j = e2e::run({kCli, "--host", address_, "--json", "aging", "--size", "2",
                                 "--mode", "tx", "--count", "4", "--csv", csvPath});
    ASSERT_EQ(j.status, 1) << j.err;
    const corvane::AgingFigures again =
        corvane::agingFigures(testsupport::rowsOfAgingCsv(e2e::slurp(csvPath)));
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(j.out))
                                 .object()
                                 .value("figures")
                                 .toObject();
    // The JSON figures must equal the CSV-derived ones exactly, not just to the printed precision.
    // An absent figure falls back to -1 on both sides.
    EXPECT_EQ(json.value("medianMs").toDouble(), again.medianMs.value_or(-1));
    EXPECT_EQ(json.value("maximumMs").toDouble(), again.maximumMs.value_or(-1));
    EXPECT_EQ(json.value("checksumError").toInt(), 2);

    // A folder where the CSV goes: refused at once, the test never starts.
    const std::string folder = path("folder");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // The data file is captured first. If the refused run left it unchanged, no aging run began,
    // because a run appends a separator.
    const std::string separators = e2e::slurp(path("Vantori/Corvane/AgingData.txt"));
    const e2e::Run refused = e2e::run(
        {kCli, "--host", address_, "aging", "--size", "2", "--count", "1", "--csv", folder});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("cannot write " + folder), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("Aging Test"), std::string::npos) << refused.err;
    EXPECT_EQ(e2e::slurp(path("Vantori/Corvane/AgingData.txt")), separators);
}

namespace {

// Each command may wait this long; one that blocks on a FIFO is killed and fails.
constexpr std::chrono::seconds kNoHang{5};

// Uses lstat, so a symbolic link counts as not regular even when it leads to a regular file. Tests
// use this to check that a link was replaced, not written through.
bool isRegular(const std::string& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// Every file a command reads is refused at once with the command's own notice when it is a
// FIFO, a folder or (where nothing can come of it) empty.
TEST_F(CliMaintenance, FilesReadAreRegularFilesOnly) {
    startSim();
    // Both names start with WLAN_M, so the firmware commands reach their file check and are not
    // refused for the name alone.
    const std::string fifo = path("WLAN_Mfifo.bin"), folder = path("WLAN_Mfolder.bin");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string empty = write("empty", "");
    const std::string hosts = write("hosts", address_ + "\n");
    // The fleet command takes no --host or --serial; the addresses come from the hosts file, which
    // lists the simulator's address.
    const auto fleet = [&](std::vector<std::string> rest) {
        std::vector<std::string> argv{kCli,          "--user", "admin", "--password-file",
                                      passwordFile_, "fleet"};
        argv.insert(argv.end(), rest.begin(), rest.end());
        return argv;
    };
    struct Case {
        std::vector<std::string> argv;
        std::string message;
    };
    std::vector<Case> cases;
    // The FIFO and the folder each get the same seven commands. Every file-reading option of
    // firmware, cert-upload, write and fleet is covered, including a fleet report read with
    // --resume.
    for (const std::string& file : {fifo, folder}) {
        cases.push_back(
            {cli(false, {"firmware", file}), "The firmware was not selected or invalid file."});
        cases.push_back(
            {cli(false, {"cert-upload", "ca", file}), "Error certificate file to read."});
        cases.push_back({cli(false, {"write", "--from", file}), "write: cannot open " + file});
        cases.push_back(
            {fleet({"--hosts", file, "--set", "printerName=x"}), "fleet: cannot open " + file});
        cases.push_back(
            {fleet({"--hosts", hosts, "--set", "printerName=x", "--report", file, "--resume"}),
             "fleet: cannot open " + file});
        cases.push_back({fleet({"--hosts", hosts, "--from", file}), "fleet: cannot open " + file});
        cases.push_back({fleet({"--hosts", hosts, "--firmware", file}),
                         "The firmware was not selected or invalid file."});
    }
    // An empty file is refused only where nothing can come of it. Each command names it in its own
    // way: not a certificate, not a JSON object, no address, not a fleet report.
    cases.push_back({cli(false, {"cert-upload", "ca", empty}), "Invalid certificate file."});
    cases.push_back({cli(false, {"write", "--from", empty}), empty + " is not a JSON object"});
    cases.push_back({fleet({"--hosts", empty, "--set", "printerName=x"}), "lists no address"});
    cases.push_back(
        {fleet({"--hosts", hosts, "--set", "printerName=x", "--report", empty, "--resume"}),
         empty + " is not a fleet report"});
    // Every case expects status 2. kNoHang stops a command that opens the FIFO and waits for a
    // writer that never comes.
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv, {}, kNoHang);
        EXPECT_EQ(r.status, 2) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// An image with nothing in it is refused with the file notice before the module is touched,
// by the single command over both links and by the fleet: no login, no block, no summary.
TEST_F(CliMaintenance, EmptyImageIsRefusedBeforeAnythingIsSent) {
    startSim();
    const std::string empty = write("WLAN_Mempty.bin", "");
    const std::string zero = path("WLAN_Mzero.bin");
    // A link to /dev/zero: the device reports no size, and reading it never ends, so the kNoHang
    // limit bounds any command that would try.
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const std::string hosts = write("hosts", address_ + "\n");
    const std::string report = path("report.json");
    for (const std::string& image : {empty, zero}) {
        const std::vector<std::string> commands[] = {
            cli(false, {"firmware", image}),
            cli(true, {"firmware", image}),
            {kCli, "--user", "admin", "--password-file", passwordFile_, "fleet", "--hosts", hosts,
             "--firmware", image, "--report", report},
        };
        // The checks after each command cover the whole run. No received file means no image
        // reached the simulator; no report means the fleet run wrote no account; no "Completed"
        // means no summary.
        for (const auto& argv : commands) {
            ::unlink(path("received.bin").c_str());
            const e2e::Run r = e2e::run(argv, {}, kNoHang);
            EXPECT_EQ(r.status, 2) << image << "\n" << r.err;
            EXPECT_NE(r.err.find("The firmware was not selected or invalid file."),
                      std::string::npos)
                << r.err;
            EXPECT_EQ(r.err.find("Completed"), std::string::npos) << r.err;
            EXPECT_EQ(::access(path("received.bin").c_str(), F_OK), -1) << image;
            EXPECT_EQ(::access(report.c_str(), F_OK), -1) << image;
        }
    }
}

// Every file a command keeps replaces a symbolic link at its name, dangling or not, and never
// writes through it; a FIFO or a folder there is refused.
TEST_F(CliMaintenance, FilesWrittenReplaceALinkAndNeverFollowIt) {
    write("bundle.p12", bytesOfSize(3000, 9));
    startSim({"--cert-bundle", path("bundle.p12")});
    const std::string fifo = path("fifo"), folder = path("folder");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string hosts = write("hosts", address_ + "\n");
    const std::string image = write("WLAN_Mimage.bin", bytesOfSize(100, 4));
    using Command = std::function<std::vector<std::string>(const std::string& target)>;
    struct Writer {
        const char* name;
        Command argv;
        int refusedStatus; // for a FIFO or a folder there, with this notice
        const char* refused = "cannot write";
    };
    // Each command writes its output file to the target. A FIFO or folder there is refused with
    // status 1, except aging --csv and fleet --report, which check the path before they start and
    // exit 2. cert-download reports the refusal with its own notice.
    const Writer writers[] = {
        {"read --text",
         [&](const std::string& t) {
             return cli(false, {"read", "--text", t});
         },
         1},
        {"write --backup",
         [&](const std::string& t) {
             return cli(false, {"write", "--set", "printerName=Kept", "--backup", t});
         },
         1},
        {"firmware --backup",
         [&](const std::string& t) {
             return cli(false, {"firmware", image, "--backup", t});
         },
         1},
        {"cert-download --force",
         [&](const std::string& t) {
             return std::vector<std::string>{kCli, "--host", address_, "cert-download",
                                             t,    "--force"};
         },
         1, "Can't open file to save!"},
        {"aging --save",
         [&](const std::string& t) {
             return std::vector<std::string>{kCli,     "--host", address_,  "aging", "--size", "2",
                                             "--mode", "rx",     "--count", "1",     "--save", t};
         },
         1},
        {"aging --csv",
         [&](const std::string& t) {
             return std::vector<std::string>{kCli,     "--host", address_,  "aging", "--size", "2",
                                             "--mode", "rx",     "--count", "1",     "--csv",  t};
         },
         // Refused before the test starts.
         2},
        {"fleet --report",
         [&](const std::string& t) {
             return std::vector<std::string>{
                 kCli,      "--user", "admin", "--password-file",   passwordFile_, "fleet",
                 "--hosts", hosts,    "--set", "printerName=Fleet", "--report",    t};
         },
         // Refused before any module is changed: a run must be able to give its account.
         2},
    };
    int n = 0;
    for (const Writer& w : writers) {
        // n numbers the victim, absent, linked and dangling names per writer, so each writer
        // starts with links no earlier writer has replaced.
        const std::string victim = write("victim" + std::to_string(n), "keep");
        const std::string absent = path("absent" + std::to_string(n));
        const std::string linked = path("linked" + std::to_string(n));
        const std::string dangling = path("dangling" + std::to_string(n));
        ++n;
        ASSERT_EQ(::symlink(victim.c_str(), linked.c_str()), 0);
        ASSERT_EQ(::symlink(absent.c_str(), dangling.c_str()), 0);
        // For both the link to an existing file and the dangling link, the command succeeds and
        // leaves a non-empty regular file in the link's place.
        for (const std::string& target : {linked, dangling}) {
            const e2e::Run r = e2e::run(w.argv(target), {}, kNoHang);
            EXPECT_EQ(r.status, 0) << w.name << " " << target << "\n" << r.err;
            EXPECT_TRUE(isRegular(target)) << w.name << " " << target;
            EXPECT_GT(e2e::slurp(target).size(), 0u) << w.name << " " << target;
        }
        // The file behind the link still holds "keep", and the dangling link's target was never
        // created, so nothing was written through either link.
        EXPECT_EQ(e2e::slurp(victim), "keep") << w.name;
        EXPECT_EQ(::access(absent.c_str(), F_OK), -1) << w.name;
        for (const std::string& target : {fifo, folder}) {
            const e2e::Run r = e2e::run(w.argv(target), {}, kNoHang);
            EXPECT_EQ(r.status, w.refusedStatus) << w.name << " " << target << "\n" << r.err;
            EXPECT_NE(r.err.find(w.refused), std::string::npos) << w.name << "\n" << r.err;
        }
        // The refusals leave the FIFO as it was, so the next writer faces the same FIFO.
        struct stat st {};
        EXPECT_EQ(::lstat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << w.name;
    }
}

// A link at the name counts as a file there, even one that leads nowhere: without --force
// nothing is downloaded and nothing is created at the link's target.
TEST_F(CliMaintenance, DownloadCountsAnyLinkAsAnExistingFile) {
    write("bundle.p12", bytesOfSize(3000, 9));
    startSim({"--cert-bundle", path("bundle.p12")});
    const std::string victim = write("victim", "keep"), absent = path("absent");
    const std::string linked = path("linked.p12"), dangling = path("dangling.p12");
    ASSERT_EQ(::symlink(victim.c_str(), linked.c_str()), 0);
    ASSERT_EQ(::symlink(absent.c_str(), dangling.c_str()), 0);
    // Without --force both links are refused with status 2, and each is still a link afterwards.
    for (const std::string& target : {linked, dangling}) {
        const e2e::Run r =
            e2e::run({kCli, "--host", address_, "cert-download", target}, {}, kNoHang);
        EXPECT_EQ(r.status, 2) << target << "\n" << r.err;
        EXPECT_NE(r.err.find(target + " exists; --force replaces it"), std::string::npos) << r.err;
        struct stat st {};
        ASSERT_EQ(::lstat(target.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << target;
    }
    // Checked after both attempts: nothing was written through the link and nothing was created at
    // the dangling link's target.
    EXPECT_EQ(e2e::slurp(victim), "keep");
    EXPECT_EQ(::access(absent.c_str(), F_OK), -1);
}

TEST_F(CliMaintenance, FirmwareIsSkippedWhenTheModuleRunsThatVersion) {
    const std::string log = path("requests.log");
    // The simulated module runs "V3.0" once it took an image, as the image would bring.
    startSim({"--version-after-firmware", "V3.0", "--request-log", log});
    const std::string image = bytesOfSize(30000, 3);
    const std::string file = write("WLAN_Mv30.bin", image);
    // Counts the FW__CRC requests in the simulator's log, one per transfer that reached its final
    // check. The search starts again one byte past each match.
    const auto transfers = [&] {
        const std::string text = e2e::slurp(log);
        int count = 0;
        for (auto at = text.find(" FW__CRC\n"); at != std::string::npos;
             at = text.find(" FW__CRC\n", at + 1))
            ++count;
        return count;
    };

    // The module runs another version: sent, and the JSON names the version it ran before.
    const e2e::Run first =
        e2e::run(cli(false, {"--json", "firmware", file, "--skip-if-version", "V3.0"}));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(first.out)).object(),
              (QJsonObject{{"changed", true}, {"version", "V2.31"}}));
    EXPECT_EQ(e2e::slurp(path("received.bin")), image);
    EXPECT_EQ(transfers(), 1);
    ::unlink(path("received.bin").c_str());

    // Now it runs that version: nothing is sent, over either link.
    for (bool serial : {false, true}) {
        const e2e::Run again =
            e2e::run(cli(serial, {"firmware", file, "--skip-if-version", "V3.0"}));
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.out, "unchanged\n");
        EXPECT_EQ(again.err.find("firmware 1"), std::string::npos) << again.err;
    }
    const e2e::Run json =
        e2e::run(cli(false, {"--json", "firmware", file, "--skip-if-version", "V3.0"}));
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object(),
              (QJsonObject{{"changed", false}, {"version", "V3.0"}}));
    struct stat st {};
    // No received file exists, since it was unlinked above and nothing was sent since.
    EXPECT_NE(::stat(path("received.bin").c_str(), &st), 0);
    EXPECT_EQ(transfers(), 1);

    // The version is compared exactly; a refused login sends nothing and keeps its status.
    struct Case {
        std::vector<std::string> argv;
        int status;
        int transfersAfter;
    };
    // The transfer count grows with each case. A trailing space (V3.0 with a space) and lower case
    // (v3.0) do not match V3.0, so each sends an image: counts 2 and 3. A refused login keeps
    // status 3 and sends nothing. A missing version value is a usage error, status 2.
    const Case cases[] = {
        {cli(false, {"firmware", file, "--skip-if-version", "V3.0 "}), 0, 2},
        {cli(false, {"firmware", file, "--skip-if-version", "v3.0"}), 0, 3},
        {cli(false, {"firmware", file, "--skip-if-version", "V2.31"}, "root"), 3, 3},
        {cli(false, {"firmware", file, "--skip-if-version"}), 2, 3},
    };
    for (const Case& c : cases) {
        const e2e::Run r = e2e::run(c.argv);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(transfers(), c.transfersAfter) << r.err;
        // Without --json, standard output stays empty whether the image was sent or the command
        // stopped at login or usage.
        EXPECT_EQ(r.out, "");
    }
}

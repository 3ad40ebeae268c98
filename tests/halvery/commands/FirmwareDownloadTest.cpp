/*
 * Drives FirmwareDownload against a simulated printer over both TCP and a pseudo-terminal,
 * checking that a file goes out unchanged in blocks of 4096 bytes, how progress is counted, and
 * which status each kind of failure ends in. Each test points the communication log at its own
 * temporary folder in SetUp and resets it in TearDown. The writes are counted back out of that log
 * by loggedWriteLengths, which is why every test file is made of 'A'. The stepwise test shows the
 * order of calls the class takes: loadFile, then openPort, then sendNextBlock until it returns
 * Finished, then release.
 */
#include "halvery/commands/FirmwareDownload.h"

#include "SimHarness.h"
#include "halvery/port/CommunicationLog.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace halvery;
using printersim::Faults;
using printersim::makeDevice;
using testsupport::Link;
using testsupport::SimHarness;

namespace {

std::string writeFile(const QTemporaryDir& dir, const char* name, const std::string& content) {
    const std::string path = dir.filePath(name).toStdString();
    // The file is written in binary mode, so no bytes are translated on the way to the disk.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lengths of the writes in a log of writes whose data is all 'A'.
std::vector<std::size_t> loggedWriteLengths(const std::string& log) {
    std::vector<std::size_t> lengths;
    // Each write is logged as this marker followed by its data; the run of 'A' after each marker
    // is that write's length, e.g. "][==>] AAAA\n" counts 4.
    const std::string marker = "][==>] ";
    for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        const auto start = at + marker.size();
        lengths.push_back(log.find_first_not_of('A', start) - start);
    }
    return lengths;
}

// Every test in this fixture runs once for each link.
class FirmwareDownloadTest : public ::testing::TestWithParam<Link> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The log lives in this test's temporary folder, so the writes read back from it are only
        // this test's.
        setCommunicationLogPath(dir_.filePath("SbinLog.txt").toStdString());
    }
    // An empty path resets the log path at the end of each test.
    void TearDown() override { setCommunicationLogPath({}); }

    SimHarness make(Faults faults = {}) {
        return SimHarness(makeDevice(ModelClass::K600), faults, GetParam(), "127.0.0.43");
    }
    static void prepare(FirmwareDownload& download, const SimHarness& sim) {
        download.setPortSettings(sim.portName(), {sim.speed(), 0, 8, 0, 0});
        download.port.timeScale = 0.1;
    }
    // What the printer received, once `expected` bytes are in (bounded wait).
    static printersim::Bytes received(SimHarness& sim, std::size_t expected) {
        // Polls up to 300 times at 10 ms, about three seconds, because the simulator may still be
        // taking bytes after run returns; a short result is returned as it is so the size check
        // reports it.
        for (int i = 0; i < 300; ++i) {
            const auto bytes = sim.simulator().state().received;
            if (bytes.size() >= expected)
                return bytes;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return sim.simulator().state().received;
    }
    // The serial open sends its 0x00 probe before the file.
    std::string expectedStream(const std::string& file) const {
        // Over the pseudo-terminal the stream carries one zero byte ahead of the file.
        return GetParam() == Link::Pty ? std::string(1, '\0') + file : file;
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_P(FirmwareDownloadTest, SendsTheFileUnchangedInBlocksOf4096) {
    struct Case {
        std::size_t size;
        std::vector<std::size_t> writes;
        std::vector<int> progress; // the sent share after each block
    };
    // Progress is the sent share cut to a whole percent: for 10000 bytes, 4096 gives 40.96 and so
    // 40, and 8192 gives 81; for 4097 the first block is 99.97 and so 99.
    const Case cases[] = {
        {1, {1}, {100}},
        {4096, {4096}, {100}},
        {4097, {4096, 1}, {99, 100}},
        {10000, {4096, 4096, 1808}, {40, 81, 100}},
    };
    for (const auto& c : cases) {
        SimHarness sim = make();
        ASSERT_TRUE(sim.started()) << sim.error();
        // The log is deleted for each case so only that case's writes are counted.
        std::remove(dir_.filePath("SbinLog.txt").toStdString().c_str());
        const std::string file(c.size, 'A');
        const std::string path = writeFile(dir_, "printer.fls", file);

        FirmwareDownload download;
        prepare(download, sim);
        std::vector<int> progress;
        EXPECT_EQ(download.run(path, [&](int p) { progress.push_back(p); }),
                  FirmwareStatus::Finished)
            << c.size;
        EXPECT_FALSE(download.port.isOpen());
        EXPECT_EQ(download.sent(), c.size);
        // The bar counts what the printer has taken after each block, which a busy machine
        // may leave behind what was sent: one step per block, never past the sent share,
        // never going down, ending full.
        ASSERT_EQ(progress.size(), c.progress.size()) << c.size;
        // Each step may lag behind the sent share but must never exceed it and never fall back.
        for (std::size_t i = 0; i < progress.size(); ++i) {
            EXPECT_LE(progress[i], c.progress[i]) << c.size << " step " << i;
            if (i > 0) {
                EXPECT_GE(progress[i], progress[i - 1]) << c.size << " step " << i;
            }
        }
        EXPECT_EQ(progress.back(), 100) << c.size;
        EXPECT_EQ(loggedWriteLengths(readFile(dir_.filePath("SbinLog.txt").toStdString())),
                  c.writes)
            << c.size;
        const std::string stream = expectedStream(file);
        const auto bytes = received(sim, stream.size());
        EXPECT_EQ(bytes.size(), stream.size()) << c.size;
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == stream) << c.size;
    }
}

// An empty file finishes without a single progress call and with no write in the log.
TEST_P(FirmwareDownloadTest, AnEmptyFileOpensAndClosesThePortAndSucceeds) {
    SimHarness sim = make();
    ASSERT_TRUE(sim.started()) << sim.error();
    const std::string path = writeFile(dir_, "empty.fls", "");
    FirmwareDownload download;
    prepare(download, sim);
    int calls = 0;
    EXPECT_EQ(download.run(path, [&](int) { ++calls; }), FirmwareStatus::Finished);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(download.port.isOpen());
    EXPECT_TRUE(loggedWriteLengths(readFile(dir_.filePath("SbinLog.txt").toStdString())).empty());
}

TEST_P(FirmwareDownloadTest, AFileThatCannotBeReadStopsBeforeThePortOpens) {
    SimHarness sim = make();
    ASSERT_TRUE(sim.started()) << sim.error();
    // The descriptor count is taken first so the check at the end shows every descriptor opened by
    // the failed loads was closed.
    const std::size_t before = testsupport::openDescriptors();
    // A FIFO would block an open for reading until a writer came: refused at once instead.
    const std::string fifo = dir_.filePath("fifo.fls").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A missing file, a folder, the FIFO and a character device each fail with FileOpenError, and
    // the printer receives nothing.
    for (const std::string& path : {dir_.filePath("missing.fls").toStdString(),
                                    dir_.path().toStdString(), fifo, std::string("/dev/null")}) {
        FirmwareDownload download;
        prepare(download, sim);
        EXPECT_EQ(download.run(path), FirmwareStatus::FileOpenError) << path;
    }
    EXPECT_TRUE(sim.simulator().state().received.empty());
    EXPECT_EQ(testsupport::openDescriptors(), before);
}

TEST_P(FirmwareDownloadTest, AReadOnlyFileIsSent) {
    SimHarness sim = make();
    ASSERT_TRUE(sim.started()) << sim.error();
    const std::string path = writeFile(dir_, "readonly.fls", "FIRMWARE");
    // The file is left readable only, so the download must open it for reading alone.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    FirmwareDownload download;
    prepare(download, sim);
    EXPECT_EQ(download.run(path), FirmwareStatus::Finished);
    const std::string stream = expectedStream("FIRMWARE");
    const auto bytes = received(sim, stream.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), stream);
}

TEST_P(FirmwareDownloadTest, APrinterThatHangsUpFailsTheSendAndClosesThePort) {
    Faults faults;
    // The simulator stops taking bytes after 1000 of them.
    faults.refuseAfter = 1000;
    SimHarness sim = make(faults);
    ASSERT_TRUE(sim.started()) << sim.error();
    // Far more than any buffer between us and the printer holds.
    const std::string path = writeFile(dir_, "large.fls", std::string(8 << 20, 'A'));
    const std::size_t before = testsupport::openDescriptors();
    {
        FirmwareDownload download;
        prepare(download, sim);
        EXPECT_EQ(download.run(path), FirmwareStatus::SendFailed);
        EXPECT_FALSE(download.port.isOpen());
        EXPECT_LT(download.sent(), std::size_t{8 << 20});
    }
    // Waiting for the simulator to go idle lets its own descriptors close before the count.
    testsupport::waitForSimulatorIdle(sim.simulator());
    EXPECT_EQ(testsupport::openDescriptors(), before);
}

// The printer takes 90,000 bytes of a 100,000-byte image and hangs up. Every write may have
// been accepted by the system by then; the download is still no success.
TEST_P(FirmwareDownloadTest, APrinterThatHangsUpNearTheEndIsNoSuccess) {
    Faults faults;
    faults.refuseAfter = 90000;
    SimHarness sim = make(faults);
    ASSERT_TRUE(sim.started()) << sim.error();
    const std::string path = writeFile(dir_, "image.fls", std::string(100000, 'A'));
    FirmwareDownload download;
    prepare(download, sim);
    EXPECT_EQ(download.run(path), FirmwareStatus::SendFailed);
    EXPECT_FALSE(download.port.isOpen());
}

TEST_P(FirmwareDownloadTest, StepsReportTheirProgressOneBlockAtATime) {
    SimHarness sim = make();
    ASSERT_TRUE(sim.started()) << sim.error();
    // 8193 bytes make two full blocks and a single byte, so the shares are 4096/8193 = 49.99, cut
    // to 49, then 99, then 100.
    const std::string path = writeFile(dir_, "steps.fls", std::string(8193, 'A'));
    FirmwareDownload download;
    prepare(download, sim);
    // Before a file is loaded a step has nothing to do and reports Idle.
    EXPECT_EQ(download.sendNextBlock(), FirmwareStatus::Idle); // nothing loaded yet
    ASSERT_EQ(download.loadFile(path), FirmwareStatus::Loaded);
    EXPECT_EQ(download.total(), 8193u);
    // Loading the file leaves the port closed; only openPort opens it.
    EXPECT_FALSE(download.port.isOpen());
    ASSERT_EQ(download.openPort(), FirmwareStatus::Sending);
    EXPECT_TRUE(download.port.isOpen());
    EXPECT_EQ(download.progress(), 0);
    // One block per step; the bar counts only what the printer has taken of it by then, which
    // on a busy machine may be less than what was sent.
    EXPECT_EQ(download.sendNextBlock(), FirmwareStatus::Sending);
    EXPECT_EQ(download.sent(), 4096u);
    EXPECT_LE(download.delivered(), download.sent());
    EXPECT_LE(download.progress(), 49);
    const int afterFirst = download.progress();
    EXPECT_EQ(download.sendNextBlock(), FirmwareStatus::Sending);
    EXPECT_EQ(download.sent(), 8192u);
    EXPECT_LE(download.progress(), 99);
    EXPECT_GE(download.progress(), afterFirst);
    EXPECT_EQ(download.sendNextBlock(), FirmwareStatus::Finished);
    EXPECT_EQ(download.delivered(), 8193u);
    EXPECT_EQ(download.progress(), 100);
    EXPECT_FALSE(download.port.isOpen());
    // Once finished, further steps keep returning Finished, and release drops the loaded file, so
    // total falls to 0.
    EXPECT_EQ(download.sendNextBlock(), FirmwareStatus::Finished);
    download.release();
    EXPECT_EQ(download.total(), 0u);
}

TEST(FirmwareDownloadPort, APortThatDoesNotOpenIsReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = writeFile(dir, "fw.fls", "DATA");
    const std::size_t before = testsupport::openDescriptors();
    FirmwareDownload download;
    // A device path that does not exist makes the port open fail.
    download.setPortSettings("/nonexistent/tty", {115200, 0, 8, 0, 0});
    download.port.timeScale = 0.01;
    EXPECT_EQ(download.run(path), FirmwareStatus::PortOpenError);
    // The file had loaded, yet after the failed open nothing is left loaded, and the descriptor
    // count is back where it started.
    EXPECT_EQ(download.total(), 0u);
    EXPECT_EQ(testsupport::openDescriptors(), before);
}

INSTANTIATE_TEST_SUITE_P(Links, FirmwareDownloadTest, ::testing::Values(Link::Tcp, Link::Pty),
                         [](const auto& param) { return testsupport::linkName(param.param); });

/*
 * Tests certificate upload over TCP and serial links, and bundle download over TCP, against the
 * module simulator, as well as the check that loads a certificate file. The helpers build
 * PEM-framed data of an exact size, run each upload on a new link, and read back the chunk tags
 * and lengths the simulator recorded. A case that injects faults stops the simulator before the
 * next one starts it again.
 */
#include "corvane/maintenance/CertificateTransfer.h"

#include "tests/corvane/maintenance/MaintenanceFixture.h"

#include <QFile>
#include <fstream>
#include <sys/stat.h>
#include <thread>

using namespace corvane;
using maintest::secondsSince;

namespace {

// Returns exactly `size` bytes: the 28-byte header and the 27-byte footer around `size - 55` fill
// bytes. pem(401) holds 346 fill bytes, and `size` must be at least 55.
Bytes pem(std::size_t size, char fill = 'A') {
    const std::string begin = "-----BEGIN CERTIFICATE-----\n";
    const std::string end = "\n-----END CERTIFICATE-----\n";
    std::string text = begin + std::string(size - begin.size() - end.size(), fill) + end;
    return {text.begin(), text.end()};
}

class CertificateTest : public maintest::SimFixture {
protected:
    // Serial uploads open a ModuleLink on the simulator's serial path; TCP uploads use a TcpLink
    // aimed at `address_`.
    UploadOutcome upload(bool serial, CertificateKind kind, const Bytes& certificate,
                         CertificateTimings timings = {}) {
        CertificateUpload job(kind, certificate);
        job.setTimings(timings);
        if (serial) {
            ModuleLink link;
            return job.runOn(link, {LinkMode::Serial, 0, sim_->serialPath()});
        }
        TcpLink link;
        link.setModuleAddress(address_);
        return job.runTcp(link);
    }
    // Chunk tags and lengths the module saw over TCP.
    std::vector<std::pair<std::string, std::uint32_t>> tcpChunks() const {
        std::vector<std::pair<std::string, std::uint32_t>> chunks;
        for (const auto& r : sim_->requests())
            chunks.emplace_back(std::string(r.begin() + 10, r.begin() + 17),
                                readLe32(ByteSpan(r), 22));
        return chunks;
    }
    // Named after the process id, so parallel test processes do not share a download target.
    std::string target() const {
        return "/tmp/corvane-bundle-" + std::to_string(::getpid()) + ".p12";
    }
    DownloadOutcome download(CertificateDownload& job) {
        TcpLink link;
        link.setModuleAddress(address_);
        return job.run(link, QString::fromStdString(target()));
    }
};

using Chunks = std::vector<std::pair<std::string, std::uint32_t>>;

} // namespace

TEST_F(CertificateTest, EveryKindGoesUpOverBothLinks) {
    startSim();
    const CertificateKind kinds[] = {CertificateKind::Ca, CertificateKind::ClientKey,
                                     CertificateKind::ClientPem};
    for (bool serial : {false, true}) {
        for (CertificateKind kind : kinds) {
            const Bytes certificate = pem(1300, static_cast<char>('A' + static_cast<int>(kind)));
            EXPECT_EQ(upload(serial, kind, certificate), UploadOutcome::Completed);
            EXPECT_EQ(sim_->maintenance().certificate(static_cast<int>(kind)), certificate)
                << serial << static_cast<int>(kind);
        }
    }
}

TEST_F(CertificateTest, ChunksOverTcp) {
    startSim();
    ASSERT_EQ(upload(false, CertificateKind::ClientKey, pem(1300)), UploadOutcome::Completed);
    ASSERT_EQ(upload(false, CertificateKind::Ca, pem(401)), UploadOutcome::Completed);
    // The chunk size depends on the kind: 1300 client-key bytes go as 500 + 500 + 300, and 401 CA
    // bytes as 200 + 200 + 1. The last chunk is tagged CERTEND instead of the kind's tag.
    EXPECT_EQ(tcpChunks(), (Chunks{{"CK_CERT", 500},
                                   {"CK_CERT", 500},
                                   {"CERTEND", 300},
                                   {"CA_CERT", 200},
                                   {"CA_CERT", 200},
                                   {"CERTEND", 1}}));
}

TEST_F(CertificateTest, FiveHundredBytesGoOverSerialAfterTheStartCode) {
    startSim();
    const Bytes certificate = pem(500);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(upload(true, CertificateKind::ClientPem, certificate), UploadOutcome::Completed);
    // The whole serial exchange, start code included, must finish within 3 s.
    EXPECT_LT(secondsSince(start), 3.0);
    EXPECT_EQ(sim_->maintenance().certificate(3), certificate);
}

TEST_F(CertificateTest, RefusedChunksCostTheirTries) {
    // Three tries over TCP and twenty over serial after the first refusal; the serial "STRT"
    // answer costs one of them.
    struct Case {
        bool serial;
        int refusals;
        UploadOutcome expected;
    };
    // Each link is tried at its limit and one past it.
    const Case cases[] = {{false, 3, UploadOutcome::Completed},
                          {false, 4, UploadOutcome::Failed},
                          {true, 19, UploadOutcome::Completed},
                          {true, 20, UploadOutcome::Failed}};
    CertificateTimings quick;
    // A 1 ms pause between chunks keeps up to twenty retries quick.
    quick.chunkPauseMs = 1;
    for (const Case& c : cases) {
        modulesim::Faults faults;
        faults.refuseBlock = c.refusals;
        startSim(faults);
        EXPECT_EQ(upload(c.serial, CertificateKind::Ca, pem(800), quick), c.expected)
            << c.serial << " " << c.refusals;
        sim_->stop();
    }
}

TEST_F(CertificateTest, SilentOrUnreadyModuleOverSerialEndsWithinTheBound) {
    CertificateTimings bound;
    bound.watchdogMs = 1000;
    bound.startPhaseMs = 1000;
    for (bool noStart : {false, true}) {
        modulesim::Faults faults;
        faults.noStart = noStart;
        faults.silence = !noStart;
        // In the silent case only requests tagged FW_CERT go unanswered; the noStart case silences
        // nothing.
        faults.onlyFor = noStart ? "" : "FW_CERT";
        startSim(faults);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(upload(true, CertificateKind::Ca, pem(1300), bound), UploadOutcome::Failed);
        // One second of watchdog plus a 2 s margin.
        EXPECT_LT(secondsSince(start), 1.0 + 2.0) << noStart;
        sim_->stop();
    }
}

TEST_F(CertificateTest, DamagedOrMissingReplyOverTcpEndsAtOnce) {
    for (bool silence : {false, true}) {
        modulesim::Faults faults;
        faults.badChecksum = !silence;
        faults.silence = silence;
        startSim(faults);
        EXPECT_EQ(upload(false, CertificateKind::Ca, pem(1300)), UploadOutcome::Failed);
        // Over TCP, a damaged or missing reply ends the upload after its first request, with no
        // retry.
        EXPECT_EQ(sim_->requests().size(), 1u);
        sim_->stop();
    }
}

TEST_F(CertificateTest, NoModuleIsNotConnected) {
    CertificateUpload job(CertificateKind::Ca, pem(800));
    TcpLink tcp;
    tcp.setModuleAddress(simtest::uniqueLoopback());
    EXPECT_EQ(job.runTcp(tcp), UploadOutcome::NotConnected);
    ModuleLink serial;
    // A serial path that does not exist fails at the port open, before any module exchange.
    EXPECT_EQ(job.runOn(serial, {LinkMode::Serial, 0, "/nonexistent/tty"}),
              UploadOutcome::PortOpenFailed);
}

TEST(CertificateFile, EveryRefusal) {
    const std::string dir = "/tmp/corvane-cert-" + std::to_string(::getpid());
    ::mkdir(dir.c_str(), 0700);
    const auto write = [&](const std::string& name, const Bytes& content) {
        std::ofstream(dir + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()),
                   static_cast<std::streamsize>(content.size()));
        return dir + "/" + name;
    };
    Bytes loaded;
    EXPECT_EQ(loadCertificateFile(write("ok.pem", pem(3071)), loaded),
              CertificateFileCheck::Selected);
    EXPECT_EQ(loaded.size(), 3071u);
    EXPECT_EQ(loadCertificateFile(write("big.pem", pem(3072)), loaded),
              CertificateFileCheck::TooLarge);
    EXPECT_EQ(loadCertificateFile(write("huge.pem", pem(1 << 20)), loaded),
              CertificateFileCheck::TooLarge);
    const std::string noSpace = "-----BEGINCERT\n-----END\n";
    EXPECT_EQ(loadCertificateFile(write("bad.pem", Bytes(noSpace.begin(), noSpace.end())), loaded),
              CertificateFileCheck::Invalid);
    EXPECT_EQ(loadCertificateFile(dir + "/missing.pem", loaded), CertificateFileCheck::Unreadable);
    // A directory cannot be read as a file, so it counts as unreadable.
    EXPECT_EQ(loadCertificateFile(dir, loaded), CertificateFileCheck::Unreadable);
    EXPECT_EQ(loaded.size(), 3071u); // a refused file leaves the last good one
    for (const char* name : {"ok.pem", "big.pem", "huge.pem", "bad.pem"})
        ::unlink((dir + "/" + name).c_str());
    ::rmdir(dir.c_str());
}

TEST_F(CertificateTest, DownloadSavesTheBundleWithoutItsLastByte) {
    startSim();
    CertificateDownload job;
    EXPECT_EQ(download(job), DownloadOutcome::Completed);
    QFile saved(QString::fromStdString(target()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    // The saved file must equal the simulator's demo bundle exactly.
    const Bytes bundle = modulesim::demoBundle();
    EXPECT_EQ(Bytes(content.begin(), content.end()), bundle);
    // 2084 bytes plus the byte the module adds: the bar shows 100.
    EXPECT_EQ(job.receivedLength(), 2085u);
    EXPECT_EQ(job.progressPosition(), 100);
    ::unlink(target().c_str());
}

TEST_F(CertificateTest, FailedDownloadLeavesTheEarlierFile) {
    struct Case {
        modulesim::Faults faults;
        DownloadOutcome expected;
    };
    modulesim::Faults bad;
    bad.badChecksum = true;
    modulesim::Faults big;
    big.oversizeBundle = true;
    modulesim::Faults silent;
    silent.silence = true;
    const Case cases[] = {{bad, DownloadOutcome::NoReply},
                          {big, DownloadOutcome::TooLarge},
                          {silent, DownloadOutcome::NoReply}};
    for (const Case& c : cases) {
        // Writes a known earlier file so each case can check that the failed download left it
        // untouched.
        std::ofstream(target()) << "earlier";
        startSim(c.faults);
        CertificateDownload job;
        EXPECT_EQ(download(job), c.expected);
        std::ifstream in(target());
        std::string content;
        std::getline(in, content);
        EXPECT_EQ(content, "earlier");
        // Even an oversized bundle never fills past the buffer size.
        EXPECT_LE(job.receivedLength(), kBundleBufferSize);
        sim_->stop();
    }
    ::unlink(target().c_str());

    CertificateDownload job;
    // The simulator from the last case has been stopped, so nothing is there to connect to, and
    // the removed target is not created again.
    EXPECT_EQ(download(job), DownloadOutcome::NotConnected);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target())));
    TcpLink link;
    // An unwritable target gives CannotOpen even on a link that has no module address set.
    EXPECT_EQ(job.run(link, "/nonexistent-dir/server.p12"), DownloadOutcome::CannotOpen);
}

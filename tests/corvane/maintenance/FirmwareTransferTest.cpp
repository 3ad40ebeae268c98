/*
 * Drives FirmwareTransfer end to end against the simulator over TCP and serial, and checks the
 * firmware file loader. definedMessage, le32 and definedTransfer rebuild each expected TCP request
 * from the wire rules without using the codec under test, so byte-level tests compare against an
 * independent copy. The fixture's sendTcp and sendSerial open a fresh link per run; faults
 * injected through modulesim::Faults cover refusals, drops, silence, a refused summary, a missing
 * start reply and a refused stop. Timing bounds assume the short timings set by quick() or by each
 * test.
 */
#include "corvane/maintenance/FirmwareTransfer.h"

#include "tests/corvane/maintenance/MaintenanceFixture.h"
#include "tests/corvane/protocol/WireReference.h"

#include <atomic>
#include <fstream>
#include <thread>

using namespace corvane;
using maintest::imageOf;
using maintest::secondsSince;

namespace {

class FirmwareTest : public maintest::SimFixture {
protected:
    // Each call uses a new TcpLink at the fixture's loopback address; runTcp receives it
    // unconnected.
    FirmwareOutcome sendTcp(FirmwareTransfer& transfer) {
        TcpLink link;
        link.setModuleAddress(address_);
        return transfer.runTcp(link);
    }
    FirmwareOutcome sendSerial(FirmwareTransfer& transfer) {
        ModuleLink link;
        // Serial runs go through runOn with LinkMode::Serial and the simulator's pseudo-terminal
        // path.
        return transfer.runOn(link, {LinkMode::Serial, 0, sim_->serialPath()});
    }
    // Short pauses so the fault cases stay quick; the bounds they prove scale with these.
    static FirmwareTimings quick() {
        // watchdogMs and startPhaseMs of 1000 set the one-second bounds that the silent and
        // no-start tests add 2 s of margin to.
        FirmwareTimings t;
        t.serialSettleMs = 20;
        t.serialBlockPauseMs = 1;
        t.watchdogMs = 1000;
        t.startPhaseMs = 1000;
        return t;
    }
};

// A firmware request as the wire format defines it, built here byte by byte: the tag, offset and
// length little-endian, the bytes, a zero pad byte for an odd length, then the 16-bit
// one's-complement checksum of all of it, high byte first.
Bytes definedMessage(std::string_view name, ByteSpan payload) {
    Bytes m;
    // The framing prefix is 10 characters, so the 7-character tag sits at bytes 10..16, which is
    // where the TCP test reads tags.
    for (char c : std::string("__[I_F]__[") + std::string(name) + "]")
        m.push_back(static_cast<std::uint8_t>(c));
    m.insert(m.end(), payload.begin(), payload.end());
    // The pad makes the length even before the checksum; a 27-byte message becomes 28.
    if (m.size() % 2)
        m.push_back(0);
    // The checksum covers the pad byte too, because it is taken after padding.
    const std::uint16_t sum = wireref::referenceChecksum(m);
    m.push_back(static_cast<std::uint8_t>(sum >> 8));
    m.push_back(static_cast<std::uint8_t>(sum));
    return m;
}

// Emits a, then b, each as four bytes low byte first; for example a = 0x01020304 becomes 04 03 02
// 01.
Bytes le32(std::uint32_t a, std::uint32_t b) {
    Bytes out;
    for (std::uint32_t v : {a, b})
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}

// Every request of a TCP transfer of `image`, in order, when each block is taken at once.
std::vector<Bytes> definedTransfer(const Bytes& image) {
    std::vector<Bytes> wire;
    // Blocks are kTcpFirmwareBlock long and only the last can be shorter; an empty image yields no
    // block and only the summary.
    for (std::size_t offset = 0; offset < image.size(); offset += kTcpFirmwareBlock) {
        const std::size_t length = std::min(kTcpFirmwareBlock, image.size() - offset);
        Bytes payload =
            le32(static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length));
        payload.insert(payload.end(), image.begin() + static_cast<std::ptrdiff_t>(offset),
                       image.begin() + static_cast<std::ptrdiff_t>(offset + length));
        // The block that reaches the image end goes out as FW__END instead of FW_DATA, so an image
        // of exactly one block has no FW_DATA at all.
        const bool last = offset + length == image.size();
        wire.push_back(definedMessage(last ? "FW__END" : "FW_DATA", payload));
    }
    // The summary payload is the image's CRC-32 followed by its size, both little-endian, and it
    // always closes the transfer.
    wire.push_back(definedMessage(
        "FW__CRC", le32(wireref::referenceCrc32(image), static_cast<std::uint32_t>(image.size()))));
    return wire;
}

} // namespace

TEST_F(FirmwareTest, EveryRequestOnTheWireIsTheDefinedMessage) {
    // Blocks built in one reused buffer must come out whole each time: a block shorter than
    // the one before (the last, of odd length, so padded), blocks sent again after refusals,
    // and two transfers of one shared image.
    struct Case {
        std::size_t size;
        int refusals;
    };
    // Odd 2 blocks + 1 gives a padded 1-byte last block after two full ones; exactly one block
    // gives a lone FW__END; 3 blocks - 2 with 2 refusals resends each block; 1 byte is the
    // smallest image.
    for (const Case c : {Case{2 * kTcpFirmwareBlock + 1, 0}, Case{kTcpFirmwareBlock, 0},
                         Case{3 * kTcpFirmwareBlock - 2, 2}, Case{1, 0}}) {
        modulesim::Faults faults;
        faults.refuseBlock = c.refusals;
        startSim(faults);
        const FirmwareImage image(imageOf(c.size, static_cast<std::uint32_t>(c.size)));
        std::vector<Bytes> expected;
        // Two transfers built from the same FirmwareImage against one simulator; requests()
        // accumulates both, so expected is built for both rounds.
        for (int round = 0; round < 2; ++round) {
            FirmwareTransfer transfer(image);
            ASSERT_EQ(sendTcp(transfer), FirmwareOutcome::Completed) << c.size;
            // Each refused block goes out again, byte for byte; the summary once.
            const std::vector<Bytes> once = definedTransfer(image.bytes());
            for (std::size_t i = 0; i < once.size(); ++i)
                expected.insert(expected.end(),
                                i + 1 < once.size() ? static_cast<std::size_t>(c.refusals) + 1 : 1,
                                once[i]);
        }
        const std::vector<Bytes> sent = sim_->requests();
        ASSERT_EQ(sent.size(), expected.size()) << c.size;
        for (std::size_t i = 0; i < sent.size(); ++i)
            ASSERT_EQ(sent[i], expected[i]) << c.size << " request " << i;
        sim_->stop();
    }
}

TEST_F(FirmwareTest, ImagesOfEverySizeArriveWholeOverTcp) {
    startSim();
    // 0 bytes completes without the module checks below; 21120 and 21121 sit at one TCP block and
    // one byte past it; 1 << 20 is 1 MiB.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{21120}, std::size_t{21121},
                             std::size_t{1 << 20}}) {
        const Bytes image = imageOf(size, static_cast<std::uint32_t>(size));
        FirmwareTransfer transfer(image);
        std::vector<int> positions;
        transfer.setProgressCallback([&](int p) { positions.push_back(p); });
        EXPECT_EQ(sendTcp(transfer), FirmwareOutcome::Completed) << size;
        if (size > 0) {
            EXPECT_TRUE(sim_->maintenance().firmwareComplete());
            EXPECT_EQ(sim_->maintenance().firmwareImage(), image) << size;
            EXPECT_EQ(transfer.percentage(), 100);
            ASSERT_FALSE(positions.empty());
            EXPECT_EQ(positions.front(), 1);
            // The callback's first value is 1 and its last is 101, while percentage() ends at 100.
            EXPECT_EQ(positions.back(), 101);
        }
    }
    // 21121 bytes: FW_DATA of 21120, then FW__END of 1 byte, then the summary.
    std::vector<std::string> tags;
    for (const auto& r : sim_->requests())
        tags.emplace_back(r.begin() + 10, r.begin() + 17);
    const std::vector<std::string> expected{"FW__END", "FW__CRC", "FW_DATA", "FW__END", "FW__CRC"};
    // The 21120-byte image ends with FW__END and FW__CRC, and the 21121-byte image that follows
    // adds FW_DATA, FW__END, FW__CRC; finding all five in a row proves the order across that
    // boundary.
    EXPECT_NE(std::search(tags.begin(), tags.end(), expected.begin(), expected.end()), tags.end());
}

TEST_F(FirmwareTest, ImagesOfEverySizeArriveWholeOverSerial) {
    startSim();
    // 15840 and 15841 bracket one serial block; 1 MiB spans many blocks with the default block
    // pauses.
    for (std::size_t size : {std::size_t{15840}, std::size_t{15841}, std::size_t{1 << 20}}) {
        const Bytes image = imageOf(size, static_cast<std::uint32_t>(size));
        FirmwareTransfer transfer(image);
        FirmwareTimings t;
        t.serialSettleMs = 20; // the block pauses stay as they are
        transfer.setTimings(t);
        EXPECT_EQ(sendSerial(transfer), FirmwareOutcome::Completed) << size;
        EXPECT_EQ(sim_->maintenance().firmwareImage(), image) << size;
    }
}

TEST_F(FirmwareTest, RefusedBlocksCostOneOfAHundredTries) {
    // Over serial the "STRT" answer itself costs one try of the first block, so 100 refusals
    // there are one too many.
    struct Case {
        bool serial;
        int refusals;
        FirmwareOutcome expected;
    };
    // Over TCP, 100 refusals of each block still complete and 101 fail; over serial the same 100
    // already fail.
    const Case cases[] = {{false, 100, FirmwareOutcome::Completed},
                          {false, 101, FirmwareOutcome::Failed},
                          {true, 100, FirmwareOutcome::Failed}};
    for (const Case& c : cases) {
        modulesim::Faults faults;
        faults.refuseBlock = c.refusals;
        startSim(faults);
        FirmwareTransfer transfer(imageOf(3000));
        transfer.setTimings(quick());
        EXPECT_EQ(c.serial ? sendSerial(transfer) : sendTcp(transfer), c.expected)
            << c.serial << " " << c.refusals;
        // The module reports a complete image exactly when the transfer says Completed.
        EXPECT_EQ(sim_->maintenance().firmwareComplete(), c.expected == FirmwareOutcome::Completed);
        sim_->stop();
    }
}

TEST_F(FirmwareTest, DroppedConnectionIsReopenedAndTheBlockSentAgain) {
    modulesim::Faults faults;
    faults.dropAtBlock = 2;
    startSim(faults);
    const Bytes image = imageOf(5 * kTcpFirmwareBlock + 7);
    FirmwareTransfer transfer(image);
    EXPECT_EQ(sendTcp(transfer), FirmwareOutcome::Completed);
    EXPECT_EQ(sim_->maintenance().firmwareImage(), image);
    // Exactly one reconnection: the first connection plus one reopened after the drop.
    EXPECT_EQ(sim_->connectionsAccepted(), 2);
}

TEST_F(FirmwareTest, RefusedReconnectionEndsAsFailed) {
    modulesim::Faults faults;
    faults.dropAtBlock = 1;
    faults.refuseReconnect = true;
    startSim(faults);
    FirmwareTransfer transfer(imageOf(3 * kTcpFirmwareBlock));
    EXPECT_EQ(sendTcp(transfer), FirmwareOutcome::Failed);
    // The byte count stops at one full block, the amount that got through before the drop; the
    // failed reconnection adds nothing.
    EXPECT_EQ(transfer.sentBytes(), kTcpFirmwareBlock);
    EXPECT_FALSE(sim_->maintenance().firmwareComplete());
}

TEST_F(FirmwareTest, SilentModuleEndsAfterABoundedNumberOfReconnects) {
    modulesim::Faults faults;
    faults.silence = true;
    startSim(faults);
    FirmwareTransfer transfer(imageOf(100));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sendTcp(transfer), FirmwareOutcome::Failed);
    // Four receives of 1.5 s (the first try and three reconnects) and the pauses between.
    EXPECT_LT(secondsSince(start), 9.0);
    // Four accepted connections: one try and three reconnects, then the transfer gives up.
    EXPECT_EQ(sim_->connectionsAccepted(), 4);
}

TEST_F(FirmwareTest, RefusedSummaryIsTheCrcOutcome) {
    modulesim::Faults faults;
    faults.crcSummary = true;
    startSim(faults);
    for (bool serial : {false, true}) {
        FirmwareTransfer transfer(imageOf(40000));
        transfer.setTimings(quick());
        // A refused summary yields CrcError, not Failed, on both links.
        EXPECT_EQ(serial ? sendSerial(transfer) : sendTcp(transfer), FirmwareOutcome::CrcError);
    }
}

TEST_F(FirmwareTest, EmptyImageOverSerialIsDecidedByTheSummary) {
    startSim();
    FirmwareTransfer ok{Bytes{}};
    ok.setTimings(quick());
    EXPECT_EQ(sendSerial(ok), FirmwareOutcome::Completed);
    EXPECT_TRUE(sim_->maintenance().firmwareComplete());

    modulesim::Faults faults;
    faults.crcSummary = true;
    sim_->setFaults(faults);
    FirmwareTransfer refused{Bytes{}};
    refused.setTimings(quick());
    // With an empty image over serial, a refused summary gives Failed instead of the CrcError that
    // a non-empty image gets.
    EXPECT_EQ(sendSerial(refused), FirmwareOutcome::Failed);
}

TEST_F(FirmwareTest, ModuleThatNeverSaysStartEndsWithinTheStartBound) {
    modulesim::Faults faults;
    faults.noStart = true;
    startSim(faults);
    FirmwareTransfer transfer(imageOf(100));
    transfer.setTimings(quick());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sendSerial(transfer), FirmwareOutcome::Failed);
    // startPhaseMs of 1 s plus 2 s of margin.
    EXPECT_LT(secondsSince(start), 1.0 + 2.0);
    // No block may go out before the start reply arrives.
    EXPECT_EQ(sim_->maintenance().blocksTaken(), 0);
}

TEST_F(FirmwareTest, SilentSerialModuleEndsByTheWatchdog) {
    modulesim::Faults faults;
    faults.silence = true;
    // Only FW_DATA requests go unanswered, so the start phase completes and the watchdog alone
    // ends the run.
    faults.onlyFor = "FW_DATA";
    startSim(faults);
    FirmwareTransfer transfer(imageOf(3 * kSerialFirmwareBlock));
    transfer.setTimings(quick());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sendSerial(transfer), FirmwareOutcome::Failed);
    // watchdogMs of 1 s plus 2 s of margin.
    EXPECT_LT(secondsSince(start), 1.0 + 2.0);
}

TEST_F(FirmwareTest, StopFromAnotherThreadEndsBetweenBlocks) {
    startSim();
    for (bool serial : {false, true}) {
        FirmwareTransfer transfer(imageOf(60 * kTcpFirmwareBlock));
        FirmwareTimings t = quick();
        // 20 ms between blocks gives the stopper thread time to raise its stop before the transfer
        // gets far.
        t.tcpBlockPauseMs = 20;
        t.serialBlockPauseMs = 20;
        transfer.setTimings(t);
        std::thread stopper;
        transfer.setProgressCallback([&](int p) {
            // Starts the stopper only once, the first time progress passes 3, so it raises the
            // stop from another thread mid-transfer.
            if (p > 3 && !stopper.joinable())
                stopper = std::thread([&] { transfer.requestStop(); });
        });
        EXPECT_EQ(serial ? sendSerial(transfer) : sendTcp(transfer), FirmwareOutcome::Stopped);
        stopper.join();
        // The stop must take effect within a few blocks, well before half of the 60-block image.
        EXPECT_LT(transfer.percentage(), 50);
        EXPECT_FALSE(sim_->maintenance().firmwareComplete());
    }
    // Over serial the module was asked to stop.
    const Bytes in = sim_->serialBytesIn();
    const std::string hexTag = "5f5f5b495f465d5f5f5b46575f585245515d"; // FW_XREQ
    EXPECT_NE(std::search(in.begin(), in.end(), hexTag.begin(), hexTag.end()), in.end());
}

TEST_F(FirmwareTest, RefusedStopRequestLetsTheTransferGoOn) {
    modulesim::Faults faults;
    faults.refuseStop = true;
    startSim(faults);
    const Bytes image = imageOf(4 * kSerialFirmwareBlock);
    FirmwareTransfer transfer(image);
    transfer.setTimings(quick());
    transfer.setProgressCallback([&](int p) {
        // Called on the transfer's own thread and again on every later progress step, so the stop
        // is requested repeatedly.
        if (p > 1)
            transfer.requestStop();
    });
    // The module never confirmed: every block still went, then the ending says stopped.
    EXPECT_EQ(sendSerial(transfer), FirmwareOutcome::Stopped);
    // The whole image still arrives, because the engine goes on sending until the module confirms
    // a stop.
    EXPECT_EQ(sim_->maintenance().firmwareImage(), image);
}

TEST_F(FirmwareTest, AbortWakesABlockedReceiveAtOnce) {
    modulesim::Faults faults;
    faults.silence = true;
    startSim(faults);
    for (bool serial : {false, true}) {
        FirmwareTransfer transfer(imageOf(100));
        FirmwareTimings t = quick();
        // Six-second watchdog and start phase, so neither can end the run within the 0.5 s bound;
        // only the abort can.
        t.watchdogMs = 6000;
        t.startPhaseMs = 6000;
        transfer.setTimings(t);
        std::chrono::steady_clock::time_point abortedAt;
        std::thread aborter([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            abortedAt = std::chrono::steady_clock::now();
            transfer.abort();
        });
        EXPECT_EQ(serial ? sendSerial(transfer) : sendTcp(transfer), FirmwareOutcome::Failed);
        aborter.join();
        // The run must return within half a second of the abort, not when the 6 s time-out runs
        // out.
        EXPECT_LT(secondsSince(abortedAt), 0.5) << serial;
    }
}

TEST(FirmwareFile, NameAndReadChecks) {
    // A folder of its own per process id, so concurrent test runs do not collide.
    const std::string dir = "/tmp/corvane-fw-" + std::to_string(::getpid());
    ::mkdir(dir.c_str(), 0700);
    std::ofstream(dir + "/WLAN_M2.bin", std::ios::binary) << "abc";
    std::ofstream(dir + "/wlan_m2.bin", std::ios::binary) << "abc";
    std::ofstream(dir + "/WLAN_Mempty.bin", std::ios::binary);
    Bytes image{1, 2};
    EXPECT_EQ(loadFirmwareFile(dir + "/WLAN_M2.bin", image), FirmwareFileCheck::Selected);
    // A selected file replaces what was already in image; here {1, 2} becomes the file's three
    // bytes.
    EXPECT_EQ(image, (Bytes{'a', 'b', 'c'}));
    // Same contents as the accepted file, but the name check is case-sensitive.
    EXPECT_EQ(loadFirmwareFile(dir + "/wlan_m2.bin", image), FirmwareFileCheck::InvalidName);
    EXPECT_EQ(loadFirmwareFile(dir + "/WLAN_Mmissing.bin", image), FirmwareFileCheck::Unreadable);
    // Nothing to send, whether the file is empty or a link to a device that reads as nothing.
    ::symlink("/dev/zero", (dir + "/WLAN_Mzero.bin").c_str());
    EXPECT_EQ(loadFirmwareFile(dir + "/WLAN_Mempty.bin", image), FirmwareFileCheck::Unreadable);
    EXPECT_EQ(loadFirmwareFile(dir + "/WLAN_Mzero.bin", image), FirmwareFileCheck::Unreadable);
    for (const char* name : {"/WLAN_M2.bin", "/wlan_m2.bin", "/WLAN_Mempty.bin", "/WLAN_Mzero.bin"})
        ::unlink((dir + name).c_str());
    ::rmdir(dir.c_str());
}

/*
 * Checks that the generic chunk sender delivers identical results over the TCP and serial links to
 * the in-process simulator, then checks how TransferControl pauses respond to stop and abort
 * requests. send() builds one plan, records every offset the plan's taken callback reports, runs
 * sendChunks on the chosen link and reads back the image the simulator assembled. Each case starts
 * a fresh simulator per link, so both runs start with the same faults and an empty image.
 */
#include "corvane/maintenance/ChunkTransfer.h"

#include "tests/corvane/maintenance/MaintenanceFixture.h"

#include <thread>
#include <vector>

using namespace corvane;
using maintest::imageOf;

namespace {

// Result of one send; result starts as Failed, so a run that never assigns it reads as a failure.
struct Delivery {
    ChunkResult result = ChunkResult::Failed;
    std::vector<std::size_t> taken;
    Bytes received;
};

class ChunkTransferTest : public maintest::SimFixture {
protected:
    // One plan for both links, so whatever differs in what the module took is the link's.
    static ChunkPlan planFor(const Bytes& data) {
        ChunkPlan plan;
        plan.data = data;
        plan.chunkSize = kSerialFirmwareBlock;
        plan.chunkTag = &IfTags::FwData;
        plan.lastTag = &IfTags::FwEnd;
        plan.retries = 3;
        plan.summaryTag = &IfTags::FwCrc;
        plan.summaryPayload = firmwareSummaryPayload(data);
        plan.summaryDecidesEmpty = true;
        plan.startCode = kFirmwareStartCode;
        plan.startPhaseMs = 1000;
        plan.watchdogMs = 1000;
        return plan;
    }

    // Opens the requested link to the running simulator, runs sendChunks on it, closes it, and
    // only then reads the image the module assembled.
    Delivery send(bool serial, const Bytes& data) {
        Delivery run;
        ChunkPlan plan = planFor(data);
        // Captures run by reference; this is sound only because the plan and its callback go out
        // of scope with this call.
        plan.taken = [&](std::size_t offset) { run.taken.push_back(offset); };
        TransferControl control;
        if (serial) {
            SerialLink link;
            link.setPortName(sim_->serialPath());
            EXPECT_TRUE(link.openSerial());
            run.result = sendChunks(link, plan, control);
            link.closeSerial();
        } else {
            TcpLink link;
            link.setModuleAddress(address_);
            EXPECT_TRUE(link.connectModule());
            run.result = sendChunks(link, plan, control);
            link.closeModule();
        }
        run.received = sim_->maintenance().firmwareImage();
        return run;
    }
};

} // namespace

TEST_F(ChunkTransferTest, BothLinksDeliverTheSameChunks) {
    struct Case {
        std::size_t size;
        int refusals; // every chunk refused this often first
    };
    // With chunkSize set to kSerialFirmwareBlock, 15840 and 15841 land exactly on one block and
    // one byte past it; 1 byte is a single short chunk; 40000 with 2 refusals stays within the
    // plan's 3 retries.
    const Case cases[] = {{1, 0}, {15840, 0}, {15841, 0}, {40000, 0}, {40000, 2}};
    for (const Case& c : cases) {
        const Bytes data = imageOf(c.size, static_cast<std::uint32_t>(c.size));
        std::vector<Delivery> runs;
        for (bool serial : {false, true}) {
            modulesim::Faults faults;
            faults.refuseBlock = c.refusals;
            // A new simulator for each link, so the refusal counts and the assembled image from
            // the TCP run never carry into the serial run.
            startSim(faults);
            runs.push_back(send(serial, data));
            sim_->stop();
        }
        const Delivery& tcp = runs[0];
        const Delivery& serial = runs[1];
        EXPECT_EQ(tcp.result, ChunkResult::Done) << c.size;
        EXPECT_EQ(serial.result, ChunkResult::Done) << c.size;
        EXPECT_EQ(tcp.received, data) << c.size;
        EXPECT_EQ(serial.received, data) << c.size;
        // Refusals must not change the sequence of reported offsets, and both links must report
        // the same sequence.
        EXPECT_EQ(tcp.taken, serial.taken) << c.size;
        ASSERT_FALSE(tcp.taken.empty()) << c.size;
        // The last reported offset equals the image size, so the callback reports the end reached;
        // for size 1 that is 1, not the chunk's start 0.
        EXPECT_EQ(tcp.taken.back(), c.size);
    }
}

TEST(TransferControl, APauseEndsAtItsTimeOrWhenAStopOrAnAbortComesFromAnotherThread) {
    using maintest::secondsSince;
    TransferControl control;
    // Zero and negative durations also return true at once.
    EXPECT_TRUE(control.pause(1));
    EXPECT_TRUE(control.pause(0));
    EXPECT_TRUE(control.pause(-5));

    // A pause far longer than the test ends at the other thread's request: true after a stop,
    // false after an abort; a flag set before the pause ends it at once.
    struct Case {
        bool abort;
        bool before;
    };
    for (const Case c :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        control.reset();
        // Chooses between abort and stop at run time, so all four cases share the same waiting
        // code below.
        const auto raise = [&] { c.abort ? control.abort() : control.requestStop(); };
        std::thread other;
        if (c.before)
            raise();
        else
            other = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                raise();
            });
        const auto start = std::chrono::steady_clock::now();
        // The pause is far longer than the 30 s bound below, so only the raised flag can end it in
        // time.
        EXPECT_EQ(control.pause(600000), !c.abort) << c.abort << c.before;
        EXPECT_LT(secondsSince(start), 30.0);
        if (other.joinable())
            other.join();
        EXPECT_EQ(control.aborted(), c.abort);
        // Stop and abort are independent flags: an abort leaves stopRequested false, and a stop
        // leaves aborted false.
        EXPECT_EQ(control.stopRequested(), !c.abort);
    }

    // A stop cleared (the serial engine goes on until the module confirms it) no longer cuts a
    // pause short, while an abort stays.
    control.reset();
    control.requestStop();
    control.clearStop();
    EXPECT_FALSE(control.stopRequested());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(control.pause(30));
    // With the stop cleared, the pause runs its full 30 ms.
    EXPECT_GE(secondsSince(start), 0.029);
    control.abort();
    // clearStop leaves the abort flag in place, so the next long pause returns false at once.
    control.clearStop();
    EXPECT_FALSE(control.pause(600000));
}

// Discovery and quick configuration over UDP. Every test here binds local port 9000, so CTest
// runs them one at a time (resource lock udp9000). Requests go to 127.255.255.255 only.
#include "corvane/protocol/Discovery.h"

#include "tests/corvane/protocol/SimTestSupport.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace corvane;
using modulesim::Bytes;

namespace {

DiscoverySettings loopbackSettings() {
    DiscoverySettings s;
    s.broadcastAddress = "127.255.255.255";
    s.receiveTimeoutMs = 100;
    s.searchWindowMs = 300;
    return s;
}

class PrinterDiscovery : public ::testing::Test {
protected:
    void startSim(std::size_t printers, const modulesim::Faults& faults = {},
                  std::size_t requestHistory = modulesim::kDefaultRequestHistory) {
        modulesim::Settings settings;
        settings.requestHistory = requestHistory;
        settings.enableTcp = false;
        settings.enableDiscovery = true;
        settings.printers = modulesim::makePrinters(printers, 0x7F000001, 1, 5);
        settings.faults = faults;
        sim_ = std::make_unique<modulesim::ModuleSimulator>(settings);
        std::string error;
        ASSERT_TRUE(sim_->start(&error)) << error;
    }

    std::unique_ptr<modulesim::ModuleSimulator> sim_;
    DiscoveryTable table_;
};

} // namespace

TEST(DiscoverySettingsDefaults, BroadcastDestinationIsASettingWithTheUsualDefault) {
    const DiscoverySettings defaults;
    EXPECT_EQ(defaults.broadcastAddress, "255.255.255.255");
    EXPECT_EQ(defaults.requestPort, 3337);
    EXPECT_EQ(defaults.replyPort, 9000);
}

TEST_F(PrinterDiscovery, FindsEveryPrinterOnceAndSendsFiveRequests) {
    startSim(3);
    std::vector<int> progress;
    const int before = simtest::openDescriptors();
    EXPECT_EQ(searchPrinters(table_, loopbackSettings(), [&](int p) { progress.push_back(p); }), 1);
    EXPECT_EQ(simtest::openDescriptors(), before);
    const std::vector<PrinterRow> rows = printerRows(table_);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].macAddress, "001B2C000000");
    EXPECT_EQ(rows[2].ipAddress, "127.0.0.3");
    EXPECT_EQ(rows[0].version, "Ver 1.5");

    const std::vector<Bytes> sent = sim_->datagramsIn();
    ASSERT_EQ(sent.size(), 5u);
    for (const Bytes& d : sent)
        EXPECT_EQ(d, modulesim::sealMessage(IfTags::PrtReg));
    // Progress is the elapsed time, within the window's range, never going back.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 300);
}

TEST_F(PrinterDiscovery, HundredsOfPrintersFillTheTableAndListAHundredAndOne) {
    startSim(300);
    std::vector<int> progress;
    EXPECT_NE(searchPrinters(table_, loopbackSettings(), [&](int p) { progress.push_back(p); }), 0);
    EXPECT_EQ(printerRows(table_).size(), kMaxPrinterRows);
    EXPECT_FALSE(table_.records[kDiscoverySlots - 1].isEmpty());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 300); // the full table ends the search at the window's end
}

TEST_F(PrinterDiscovery, NoPrinterDamagedDatagramAndTimeoutReply) {
    startSim(0);
    EXPECT_EQ(searchPrinters(table_, loopbackSettings()), 0);
    EXPECT_TRUE(printerRows(table_).empty());
    sim_->stop();

    modulesim::Faults damaged;
    damaged.discoveryDamagedAfter = 2;
    startSim(4, damaged);
    const int before = simtest::openDescriptors();
    EXPECT_EQ(searchPrinters(table_, loopbackSettings()), 0);
    EXPECT_EQ(simtest::openDescriptors(), before);
    EXPECT_EQ(printerRows(table_).size(), 2u); // taken before the damage, still listed
    sim_->stop();

    // A reply that holds no printer (a TIMEOUT, another tag, a REG_RSP without its record)
    // takes no slot: the printers answering after it are all listed.
    const auto timeoutFirst = [](modulesim::Faults& f) { f.discoveryTimeoutFirst = true; };
    const auto strayFirst = [](modulesim::Faults& f) { f.discoveryStrayFirst = true; };
    for (const auto& fault : {+timeoutFirst, +strayFirst}) {
        modulesim::Faults faults;
        fault(faults);
        startSim(2, faults);
        EXPECT_NE(searchPrinters(table_, loopbackSettings()), 0);
        const std::vector<PrinterRow> rows = printerRows(table_);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].ipAddress, "127.0.0.1");
        EXPECT_EQ(rows[1].ipAddress, "127.0.0.2");
    }
}

// The last receive is bounded by what is left of the window, not by a whole receive time-out:
// a search whose time-out is far longer than its window still ends with the window.
TEST_F(PrinterDiscovery, TheSearchEndsWithItsWindowWhateverTheReceiveTimeOut) {
    startSim(2);
    DiscoverySettings settings = loopbackSettings();
    settings.receiveTimeoutMs = 20000;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(searchPrinters(table_, settings), 1);
    // Half the receive time-out: a search that waited one out after its window is far past it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(printerRows(table_).size(), 2u);
}

TEST_F(PrinterDiscovery, SetPrinterChangesTheChosenPrinter) {
    startSim(3);
    PrinterRecord wanted = modulesim::makePrinters(3, 0x7F000001, 1, 5)[1];
    wanted.ipAddress = 0x7F000063; // 127.0.0.99
    wanted.portNumber = 9101;
    wanted.dhcpDisabled = 0;
    wanted.inactivityTime = 600;
    const auto request = buildPrtSetRequest(wanted);
    const int before = simtest::openDescriptors();
    EXPECT_TRUE(setPrinter(request, loopbackSettings()));
    EXPECT_EQ(simtest::openDescriptors(), before);
    const auto printers = sim_->printers();
    EXPECT_EQ(printers[1].ipAddress, 0x7F000063u);
    EXPECT_EQ(printers[1].portNumber, 9101);
    EXPECT_EQ(printers[1].inactivityTime, 600);
    EXPECT_EQ(printers[0].ipAddress, 0x7F000001u);
    const std::vector<Bytes> sent = sim_->datagramsIn();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 50u);
    EXPECT_TRUE(std::equal(request.begin(), request.end(), sent[0].begin()));
}

TEST_F(PrinterDiscovery, SetPrinterTriesSixTimes) {
    const PrinterRecord target = modulesim::makePrinters(1, 0x7F000001, 1, 5)[0];
    struct Case {
        int ignored;
        bool result;
        std::size_t datagrams;
    };
    for (const Case& c : {Case{5, true, 6}, Case{6, false, 6}}) {
        modulesim::Faults faults;
        faults.ignoreSetRequests = c.ignored;
        startSim(1, faults);
        EXPECT_EQ(setPrinter(buildPrtSetRequest(target), loopbackSettings()), c.result);
        EXPECT_EQ(sim_->datagramsIn().size(), c.datagrams);
        sim_->stop();
    }
    // A printer that is not there never answers; a request of the wrong size is not sent.
    startSim(1);
    PrinterRecord stranger = target;
    stranger.macAddress[0] = 0x42;
    EXPECT_FALSE(setPrinter(buildPrtSetRequest(stranger), loopbackSettings()));
    const Bytes tooShort(46, 0);
    EXPECT_FALSE(setPrinter(tooShort, loopbackSettings()));
    EXPECT_EQ(sim_->datagramsIn().size(), 6u);
}

TEST_F(PrinterDiscovery, TheSimulatorKeepsOnlyTheLastDatagrams) {
    const PrinterRecord target = modulesim::makePrinters(1, 0x7F000001, 1, 5)[0];
    PrinterRecord stranger = target;
    stranger.macAddress[0] = 0x42;
    modulesim::Faults faults;
    faults.ignoreSetRequests = 4;
    startSim(1, faults, 7);
    // Five attempts for the printer (four unanswered), then six for one that is not there.
    EXPECT_TRUE(setPrinter(buildPrtSetRequest(target), loopbackSettings()));
    EXPECT_FALSE(setPrinter(buildPrtSetRequest(stranger), loopbackSettings()));
    // As sent: sealed with its checksum.
    const auto bytes = [](const PrinterRecord& printer) {
        const auto request = buildPrtSetRequest(printer);
        return modulesim::sealMessage(IfTags::PrtSet, ByteSpan(request).subspan(IfTag::kSize));
    };
    std::vector<Bytes> last(7, bytes(stranger));
    last.front() = bytes(target);
    EXPECT_EQ(sim_->datagramsIn(), last);
    EXPECT_EQ(sim_->requests(), last);
}

TEST_F(PrinterDiscovery, SetPrinterPassesOverLateSearchRepliesWithinAnAttempt) {
    const PrinterRecord target = modulesim::makePrinters(1, 0x7F000001, 1, 5)[0];
    modulesim::Faults faults;
    faults.strayBeforeSet = 8; // more than the six attempts
    startSim(1, faults);
    EXPECT_TRUE(setPrinter(buildPrtSetRequest(target), loopbackSettings()));
    EXPECT_EQ(sim_->datagramsIn().size(), 1u);
}

TEST_F(PrinterDiscovery, ReplyPortInUseFailsAtOnceAndClosesEverything) {
    const int blocker = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(9000);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const int before = simtest::openDescriptors();
    EXPECT_EQ(searchPrinters(table_, loopbackSettings()), 0);
    EXPECT_FALSE(setPrinter(buildPrtSetRequest(PrinterRecord{}), loopbackSettings()));
    DiscoverySettings badAddress = loopbackSettings();
    badAddress.broadcastAddress = "not an address";
    ::close(blocker);
    EXPECT_EQ(searchPrinters(table_, badAddress), 0);
    EXPECT_EQ(simtest::openDescriptors(), before - 1);
}

TEST_F(PrinterDiscovery, AStopRequestEndsAWaitingSearchOrSetEarlyAndClosesEverything) {
    startSim(2);
    DiscoverySettings slow = loopbackSettings();
    slow.receiveTimeoutMs = 1500;
    slow.searchWindowMs = 4000;

    // Without a stop the abort changes nothing: every printer is found.
    {
        DiscoveryAbort unused;
        EXPECT_EQ(searchPrinters(table_, loopbackSettings(), {}, &unused), 1);
        EXPECT_EQ(printerRows(table_).size(), 2u);
    }

    const int before = simtest::openDescriptors();
    const auto stopLater = [](DiscoveryAbort& abort) {
        return std::thread([&abort] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            abort.abort();
        });
    };
    {
        DiscoveryAbort abort;
        std::thread stopper = stopLater(abort);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(searchPrinters(table_, slow, {}, &abort), 0);
        const auto took = std::chrono::steady_clock::now() - start;
        stopper.join();
        EXPECT_LT(took, std::chrono::milliseconds(2000)) << "the search ran its whole window";
        EXPECT_EQ(printerRows(table_).size(), 2u) << "what came before the stop stays";
        EXPECT_EQ(simtest::openDescriptors(), before);
    }

    // A printer that never answers: the attempts end at the stop, not after six time-outs.
    PrinterRecord stranger = modulesim::makePrinters(1, 0x7F000001, 1, 5)[0];
    stranger.macAddress[0] = 0x42;
    {
        DiscoveryAbort abort;
        std::thread stopper = stopLater(abort);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(setPrinter(buildPrtSetRequest(stranger), slow, &abort));
        const auto took = std::chrono::steady_clock::now() - start;
        stopper.join();
        EXPECT_LT(took, std::chrono::milliseconds(2000)) << "the attempts ran to their end";
        EXPECT_EQ(simtest::openDescriptors(), before);
    }
    // An abort that came before the set started holds: the set ends at once.
    DiscoveryAbort early;
    early.abort();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(setPrinter(buildPrtSetRequest(stranger), slow, &early));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_EQ(simtest::openDescriptors(), before);
}

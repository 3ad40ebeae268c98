/*
 * Tests the serial and TCP module links against the in-process module simulator and against bare
 * loopback sockets that stand in for the module. Each test opens a link, drives one behaviour and
 * checks the result: opening, refused settings, timeouts, aborts, reply reassembly, simulator
 * extension and trickled replies. Several tests compare simtest::openDescriptors before and after,
 * so a leaked socket or terminal fails the test. A simulator is always started before any link
 * touches it. RawModule is used where the test must control when, or whether, a connection is
 * accepted.
 */
#include "corvane/protocol/ModuleLink.h"

#include "tests/corvane/protocol/SimTestSupport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace corvane;

namespace {

// Copies the characters into a byte vector so a literal can be passed where the link expects
// bytes.
std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// A listening socket on this process's own loopback address and port 3318, for tests that
// play the module by hand.
struct RawModule {
    // Listening descriptor, closed by the destructor; stays -1 only if the constructor is not run.
    int fd = -1;
    // The backlog limits how many unaccepted connections the kernel queues; the timeout test
    // passes 0 so a second connect is left hanging.
    explicit RawModule(int backlog = 4) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // SO_REUSEADDR lets the bind succeed right after an earlier test closed a socket on the
        // same address and port, which may still be in TIME_WAIT.
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kModulePort);
        a.sin_addr.s_addr = htonl(simtest::uniqueLoopback());
        // Failures are recorded but the object is still built; a failed bind then shows up again
        // when the link cannot connect.
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(fd, backlog), 0);
    }
    ~RawModule() { ::close(fd); }
};

} // namespace

// Per these cases, a bare name gains the /dev/ prefix, and a name holding a slash, absolute or
// relative, is kept unchanged.
TEST(SerialFraming, PortNames) {
    EXPECT_EQ(serialDevicePath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(serialDevicePath("rfcomm0"), "/dev/rfcomm0");
    EXPECT_EQ(serialDevicePath("/dev/pts/7"), "/dev/pts/7");
    EXPECT_EQ(serialDevicePath("./ttyfake"), "./ttyfake");
}

TEST(SerialLinkOpen, PseudoTerminalOpensWithoutModemLinesAndCloses) {
    // The true argument asks for the simulator's serial side, as in the trickle test where the
    // same argument follows the link mode.
    modulesim::ModuleSimulator sim(simtest::simSettings(modulesim::demoConfig(), true));
    ASSERT_TRUE(sim.start());
    // Counted after the simulator starts, so only descriptors the link opens or leaks are
    // compared.
    const int before = simtest::openDescriptors();
    int notices = 0;
    SerialLink link;
    link.setPortName(sim.serialPath());
    link.setNoticeCallback([&](std::string_view) { ++notices; });
    ASSERT_TRUE(link.openSerial());
    EXPECT_TRUE(link.isOpen());
    EXPECT_TRUE(link.attention());
    link.closeSerial();
    EXPECT_FALSE(link.isOpen());
    // A successful open and attention exchange must not raise any notice.
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(simtest::openDescriptors(), before);
    // The exclusive flag went with the close: the line opens again.
    ASSERT_TRUE(link.openSerial());
    link.closeSerial();
}

TEST(SerialLinkOpen, RefusedSettingsShowTheDcbNoticeAndClose) {
    const int before = simtest::openDescriptors();
    std::vector<std::string> notices;
    SerialLink link;
    link.setPortName("/dev/null"); // opens, but is no terminal at all
    link.setNoticeCallback([&](std::string_view text) { notices.emplace_back(text); });
    EXPECT_FALSE(link.openSerial());
    EXPECT_FALSE(link.isOpen());
    // Exactly one notice is expected, and the descriptor check at the end shows the file was
    // closed after the settings failed.
    EXPECT_EQ(notices, std::vector<std::string>{"Connect Failed. DCB Setting Error"});
    EXPECT_EQ(simtest::openDescriptors(), before);
}

TEST(SerialLinkOpen, MissingPortFailsWithoutNotice) {
    int notices = 0;
    SerialLink link;
    link.setNoticeCallback([&](std::string_view) { ++notices; });
    // The empty name, a bare name that maps to a missing /dev entry, and a path under a missing
    // directory all fail at open, before any settings are tried, so no notice is raised.
    for (const char* name : {"", "corvane-no-such-port", "/nonexistent/ttyX"}) {
        link.setPortName(name);
        EXPECT_FALSE(link.openSerial()) << name;
    }
    EXPECT_EQ(notices, 0);
}

TEST(SerialLinkRead, ReadWaitsForFirstByteThenEndsAfterQuietLine) {
    modulesim::Settings settings = simtest::simSettings(modulesim::demoConfig(), true);
    // With the silence fault the simulator never answers the line.
    settings.faults.silence = true;
    modulesim::ModuleSimulator sim(settings);
    ASSERT_TRUE(sim.start());
    SerialLink link;
    link.setPortName(sim.serialPath());
    link.setTimings({200, 50});
    ASSERT_TRUE(link.openSerial());
    std::array<std::uint8_t, kSerialReadSize> buffer{};
    // A read that gets nothing is still ok with a count of 0; only the attention exchange treats
    // the silence as failure.
    const SerialReadResult silent = link.serialRead(buffer);
    EXPECT_TRUE(silent.ok);
    EXPECT_EQ(silent.count, 0u);
    EXPECT_FALSE(link.attention());
    link.closeSerial();
    // Reads on a closed link fail instead of touching a stale descriptor.
    EXPECT_FALSE(link.serialRead(buffer).ok);
    EXPECT_EQ(link.serialWrite(bytesOf("x")), 0u);
}

TEST(TcpLinkTest, RefusedConnectLeavesNothingOpen) {
    const int before = simtest::openDescriptors();
    TcpLink link;
    // A fresh loopback address with no listener, so the connect is refused outright.
    link.setModuleAddress(simtest::uniqueLoopback()); // nothing listens there
    EXPECT_FALSE(link.connectModule());
    // Closing after a failed connect must be harmless, and the count must match.
    link.closeModule();
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(simtest::openDescriptors(), before);
}

TEST(TcpLinkTest, AddressZeroNeverReachesAListenerOnThisHost) {
    // Something listens on 127.0.0.1:3318: this socket, or another one already bound there.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kModulePort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ASSERT_TRUE(bound || errno == EADDRINUSE);
    if (bound) {
        ASSERT_EQ(::listen(fd, 4), 0);
    }

    // Counted after the test's own socket is open, so that socket is not taken for a leak.
    const int before = simtest::openDescriptors();
    TcpLink link;
    link.setModuleAddress(0);
    // On Linux, a connect to address 0 reaches the local host, so this only fails if the link
    // itself refuses address 0.
    EXPECT_FALSE(link.connectModule());
    link.closeModule();
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(simtest::openDescriptors(), before);
    ::close(fd);
}

TEST(TcpLinkTest, ConnectThatNeverCompletesGivesUpAtTheTimeout) {
    // A listener whose queue is full drops further connection requests, so the connect
    // stays in progress until the link's own limit.
    RawModule module(0);
    TcpLink first;
    first.setModuleAddress(simtest::uniqueLoopback());
    // This connection fills the zero-length queue and is never accepted.
    ASSERT_TRUE(first.connectModule());
    // Counted with the first link open, so only the second link's descriptors are compared.
    const int before = simtest::openDescriptors();
    TcpLink second;
    second.setModuleAddress(simtest::uniqueLoopback());
    second.setTimings({300, 1500, 200});
    EXPECT_FALSE(second.connectModule());
    second.closeModule();
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(simtest::openDescriptors(), before);
    first.closeModule();
}

TEST(TcpLinkTest, SilentModuleFailsTheReceiveAfterTheDefaultTimeout) {
    RawModule module;
    TcpLink link;
    link.setModuleAddress(simtest::uniqueLoopback());
    ASSERT_TRUE(link.connectModule());
    // Accepting completes the connection, but the peer never sends, so the receive can only time
    // out.
    const int accepted = ::accept(module.fd, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    std::array<std::uint8_t, kIfBufferSize> buffer{};
    // Filling with 0xAA makes the zero check below prove the link cleared the buffer itself.
    buffer.fill(0xAA);
    EXPECT_LE(link.receiveModule(buffer), 0);
    EXPECT_EQ(buffer[0], 0); // cleared before the receive
    link.closeModule();
    ::close(accepted);
}

TEST(TcpLinkTest, AbortFromAnotherThreadWakesABlockedReceive) {
    RawModule module;
    TcpLink link;
    link.setModuleAddress(simtest::uniqueLoopback());
    // The long timings would keep the receive blocked far beyond the test's wait unless abort
    // wakes it.
    link.setTimings({3000, 30000, 200});
    ASSERT_TRUE(link.connectModule());
    const int accepted = ::accept(module.fd, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    int result = 1;
    std::thread worker([&] {
        std::array<std::uint8_t, kIfBufferSize> buffer{};
        result = link.receiveModule(buffer);
    });
    ::usleep(100 * 1000);
    link.abort();
    worker.join();
    link.closeModule();
    EXPECT_LE(result, 0);
    EXPECT_FALSE(link.isOpen());
    ::close(accepted);
}

TEST(TcpLinkTest, SplitReplyIsJoinedAndAnOversizedOneStopsAtTheBuffer) {
    RawModule module;
    TcpLink link;
    link.setModuleAddress(simtest::uniqueLoopback());
    link.setTimings({3000, 1500, 300});
    ASSERT_TRUE(link.connectModule());
    const int peer = ::accept(module.fd, nullptr, nullptr);
    ASSERT_GE(peer, 0);

    // A 603-byte payload sealed as a full IfCur message, sent below in 100-byte pieces 20 ms
    // apart.
    const auto reply = modulesim::sealMessage(IfTags::IfCur, std::vector<std::uint8_t>(603, 0x41));
    std::thread writer([&] {
        // The last piece is whatever remains, at most 100 bytes.
        for (std::size_t at = 0; at < reply.size(); at += 100) {
            ::send(peer, reply.data() + at, std::min<std::size_t>(100, reply.size() - at), 0);
            ::usleep(20 * 1000);
        }
    });
    std::array<std::uint8_t, kIfBufferSize> buffer{};
    // The receive keeps joining pieces until a whole message has arrived, then returns its full
    // length.
    const int n = link.receiveModule(buffer);
    writer.join();
    ASSERT_EQ(n, static_cast<int>(reply.size()));
    EXPECT_TRUE(checkIfMessage(ByteSpan(buffer.data(), 624), IfTags::IfCur));

    // 5000 bytes that never form a message: the receive stops one byte short of the buffer.
    const std::vector<std::uint8_t> flood(5000, 0x55);
    ASSERT_EQ(::send(peer, flood.data(), flood.size(), 0), 5000);
    // The count stays below the buffer size, so the last byte keeps the zero it started with.
    EXPECT_EQ(link.receiveModule(buffer), static_cast<int>(kIfMaxTcpReceive));
    EXPECT_EQ(buffer[kIfBufferSize - 1], 0);
    link.closeModule();
    ::close(peer);
}

TEST(SimulatorExtension, LaterExchangesPlugInByTagAndControlCode) {
    modulesim::ModuleSimulator sim(simtest::simSettings(modulesim::demoConfig(), true));
    // A block whose length sits in its payload (32-bit little-endian at payload bytes 4-7),
    // larger than the configuration messages.
    int blocks = 0;
    // The third argument tells the simulator how long a pending FW_DATA message is. It returns
    // nullopt until the header and the first 8 payload bytes are in. It then reads the length and
    // sizes the whole message.
    sim.addHandler(
        "FW_DATA",
        [&](const modulesim::Request& request) {
            ++blocks;
            // The handler succeeds only if the whole block arrived: 8 leading bytes plus 5000 data
            // bytes gives 5008.
            return modulesim::Reply{request.payload().size() >= 5008
                                        ? modulesim::sealMessage(IfTags::IfSuc)
                                        : modulesim::sealMessage(IfTags::Fail)};
        },
        [](ByteSpan pending) -> std::optional<std::size_t> {
            if (pending.size() < IfTag::kSize + 8)
                return std::nullopt;
            // With payload bytes 4-5 set to 0x88 and 0x13 below, n is 0x1388 = 5000.
            // ifMessageLength(5008) then matches the message built from that payload.
            const std::size_t n = pending[22] | (pending[23] << 8) | (pending[24] << 16) |
                                  (std::size_t{pending[25]} << 24);
            return ifMessageLength(8 + n);
        });
    // Control code 0x80 gets a four-byte answer that ends with the code itself.
    sim.addControlHandler(0x80, [](std::uint8_t code) {
        return modulesim::Bytes{0x1F, 0x57, 0x4D, code};
    });
    ASSERT_TRUE(sim.start());

    std::vector<std::uint8_t> payload(8 + 5000, 0x5A);
    payload[0] = payload[1] = payload[2] = payload[3] = 0;
    payload[4] = 0x88;
    payload[5] = 0x13; // 5000
    payload[6] = payload[7] = 0;
    std::vector<std::uint8_t> message(ifMessageLength(payload.size()) + 1);
    const int length = buildIfMessage(message, IfTag("FW_DATA"), payload);
    ASSERT_GT(length, 0);
    TcpLink tcp;
    tcp.setModuleAddress(simtest::uniqueLoopback());
    ASSERT_TRUE(tcp.connectModule());
    ASSERT_EQ(tcp.sendModule(ByteSpan(message.data(), static_cast<std::size_t>(length))), length);
    std::array<std::uint8_t, kIfBufferSize> reply{};
    const int n = tcp.receiveModule(reply);
    ASSERT_GT(n, 0);
    EXPECT_TRUE(checkIfMessage(ByteSpan(reply.data(), static_cast<std::size_t>(n)), IfTags::IfSuc));
    tcp.closeModule();
    // One call shows the length function let the simulator gather the large block into a single
    // request.
    EXPECT_EQ(blocks, 1);

    SerialLink serial;
    serial.setPortName(sim.serialPath());
    serial.setTimings({500, 50});
    ASSERT_TRUE(serial.openSerial());
    // The control command for 0x80 is seven bytes long.
    ASSERT_EQ(serial.serialWrite(controlCommand(0x80)), 7u);
    std::array<std::uint8_t, kSerialReadSize> answer{};
    const SerialReadResult read = serial.serialRead(answer);
    EXPECT_TRUE(isControlAnswer(ByteSpan(answer.data(), read.count), 0x80));
    serial.closeSerial();
}

// A module that trickles its reply, one byte every 10 ms, would hold a receive for the whole
// reply (over 6 s for the configuration record over TCP, 12 s as hex over the cable). The
// receive ends at its overall budget with what came, and the exchange fails.
TEST(ModuleLinkTrickle, AReceiveEndsAtItsOverallBudget) {
    // The same trickle runs once over TCP and once over the serial line.
    for (const LinkMode mode : {LinkMode::Tcp, LinkMode::Serial}) {
        const bool serial = mode == LinkMode::Serial;
        modulesim::Settings settings = simtest::simSettings(modulesim::demoConfig(), serial);
        // One byte every 10 ms: in a 500 ms budget only about 50 bytes arrive, far short of a
        // whole message.
        settings.faults.splitChunk = 1;
        settings.faults.splitGapMs = 10;
        modulesim::ModuleSimulator sim(settings);
        ASSERT_TRUE(sim.start());
        ModuleLink link;
        link.setMode(mode);
        link.setModuleAddress(simtest::uniqueLoopback());
        link.setSerialPort(sim.serialPath());
        TcpTimings tcp;
        tcp.joinBudgetMs = 500;
        link.tcp().setTimings(tcp);
        SerialTimings line;
        line.readBudgetMs = 500;
        link.serial().setTimings(line);
        // Only the serial mode opens its line here before beginExchange.
        if (serial) {
            ASSERT_TRUE(link.openSerial());
        }
        ASSERT_TRUE(link.beginExchange());

        std::array<std::uint8_t, kIfBufferSize> request{};
        const int length = buildIfMessage(request, IfTags::IfGet, {});
        ASSERT_GT(length, 0);
        std::array<std::uint8_t, kIfBufferSize> reply{};
        const auto start = std::chrono::steady_clock::now();
        const std::size_t n =
            link.transact(ByteSpan(request.data(), static_cast<std::size_t>(length)), reply);
        const auto took = std::chrono::steady_clock::now() - start;
        link.closeAll();
        // Serial: the attention answer trickles too, before the frame.
        EXPECT_LT(took, std::chrono::milliseconds(serial ? 2500 : 1500)) << serial;
        EXPECT_GT(n, 0u) << serial;
        // A partial count between 1 and 623 proves the budget ended the receive rather than a
        // completed or empty reply.
        EXPECT_LT(n, 624u) << serial;
        EXPECT_FALSE(checkIfMessage(ByteSpan(reply.data(), n), IfTags::IfCur)) << serial;
    }
}

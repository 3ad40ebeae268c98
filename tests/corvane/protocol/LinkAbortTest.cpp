// An abort from another thread releases a connect, send or receive blocked on the module links
// at once, makes the link fail until it is reopened, and reopening works.
#include "corvane/protocol/SerialLink.h"
#include "corvane/protocol/TcpLink.h"
#include "dialog/io/UniqueFd.h"
#include "tests/corvane/protocol/SimTestSupport.h"
#include "tests/support/AbortProbe.h"
#include "tests/support/PtyPair.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <vector>

using namespace corvane;
using namespace std::chrono_literals;
using dialog::io::IoStatus;
using dialog::io::UniqueFd;

namespace {

// A listener on this process's loopback address and the module port.
UniqueFd listenOn(std::uint32_t address, int backlog) {
    // Returns an empty UniqueFd when bind or listen fails, so callers check valid(). SO_REUSEADDR
    // lets repeated runs bind the port again at once.
    UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int one = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // A small receive window (inherited by accepted peers), so that a send blocks soon.
    const int small = 4096;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kModulePort);
    a.sin_addr.s_addr = htonl(address);
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(fd.get(), backlog) != 0)
        return {};
    return fd;
}

// Connections that fill the listener's accept queue, so that the next connect is never
// answered (the system drops its handshake while the queue is full).
std::vector<UniqueFd> fillBacklog(std::uint32_t address) {
    // At most 16 attempts. Each connect is nonblocking and gets 200 ms to become writable. The
    // first unanswered socket is still kept open in the vector, and the loop stops there because
    // the queue is full.
    std::vector<UniqueFd> clients;
    for (int i = 0; i < 16; ++i) {
        UniqueFd c(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kModulePort);
        a.sin_addr.s_addr = htonl(address);
        ::connect(c.get(), reinterpret_cast<sockaddr*>(&a), sizeof a);
        pollfd p{c.get(), POLLOUT, 0};
        const bool answered = ::poll(&p, 1, 200) == 1;
        clients.push_back(std::move(c));
        if (!answered)
            break;
    }
    return clients;
}

// Each test opens the link to a listener on its own loopback address and keeps the accepted peer
// in peer_. The connection stays up, but the peer never reads or writes unless a test makes it.
class TcpLinkAbort : public ::testing::Test {
protected:
    void SetUp() override {
        address_ = simtest::uniqueLoopback();
        listener_ = listenOn(address_, 4);
        ASSERT_TRUE(listener_.valid());
        link_.setModuleAddress(address_);
        link_.setTimings({3000, 30000, 200});
        ASSERT_TRUE(link_.open());
        peer_.reset(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        ASSERT_TRUE(peer_.valid());
    }
    // After an abort, the link must keep returning Aborted, even for a ten-second receive, until
    // close and open. A newly accepted peer then sends one byte to show that the reopened link
    // carries data.
    void expectFailsUntilReopened() {
        std::uint8_t byte = 0;
        EXPECT_EQ(link_.send({&byte, 1}).status, IoStatus::Aborted);
        EXPECT_EQ(link_.receive({&byte, 1}, 10s).status, IoStatus::Aborted);
        EXPECT_FALSE(link_.confirmDelivered());
        link_.close();
        ASSERT_TRUE(link_.open());
        UniqueFd peer(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        ASSERT_TRUE(peer.valid());
        ASSERT_EQ(::send(peer.get(), "x", 1, 0), 1);
        const auto got = link_.receive({&byte, 1}, 2s);
        EXPECT_TRUE(got.ok());
        EXPECT_EQ(got.count, 1u);
        EXPECT_EQ(byte, 'x');
    }

    std::uint32_t address_ = 0;
    UniqueFd listener_;
    UniqueFd peer_;
    TcpLink link_;
};

TEST_F(TcpLinkAbort, ReleasesABlockedReceive) {
    std::array<std::uint8_t, kIfBufferSize> buffer{};
    // Starts at 1 so that only a negative return from receiveModule passes.
    int named = 1;
    const auto release = testsupport::releaseAfterAbort(
        [&] { named = link_.receiveModule(buffer); }, [&] { link_.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_LT(named, 0);
    expectFailsUntilReopened();
}

TEST_F(TcpLinkAbort, ReleasesABlockedSend) {
    // The peer never reads: far more than the socket buffers hold blocks the send.
    const std::vector<std::uint8_t> data(16 << 20, 0x41);
    dialog::io::IoResult sent;
    const auto release =
        testsupport::releaseAfterAbort([&] { sent = link_.send(data); }, [&] { link_.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_EQ(sent.status, IoStatus::Aborted);
    // A count below the size shows the send was cut short and did not finish.
    EXPECT_LT(sent.count, data.size());
    expectFailsUntilReopened();
}

// The listener has backlog 0 and fillBacklog fills its queue, so open() waits on a handshake that
// never completes. Comparing the descriptor count before and after close shows the aborted connect
// left no socket open.
TEST(TcpLinkAbortConnect, ReleasesAConnectThatIsNeverAnswered) {
    const std::uint32_t address = simtest::uniqueLoopback();
    const UniqueFd listener = listenOn(address, 0);
    ASSERT_TRUE(listener.valid());
    const auto queued = fillBacklog(address);
    TcpLink link;
    link.setModuleAddress(address);
    link.setTimings({30000, 1500, 200});
    const int before = simtest::openDescriptors();
    bool connected = true;
    const auto release =
        testsupport::releaseAfterAbort([&] { connected = link.open(); }, [&] { link.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_FALSE(connected);
    link.close();
    EXPECT_EQ(simtest::openDescriptors(), before);
}

class SerialLinkAbort : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty_.valid());
        link_.setPortName(pty_.path());
        link_.setTimings({30000, 100});
        ASSERT_TRUE(link_.open());
    }
    testsupport::PtyPair pty_;
    SerialLink link_;
};

TEST_F(SerialLinkAbort, ReleasesABlockedReadAndReopens) {
    std::array<std::uint8_t, kHexBufferSize> buffer{};
    // Starts as a success with one byte, so an unchanged result fails the checks.
    SerialReadResult read{true, 1};
    const auto release = testsupport::releaseAfterAbort([&] { read = link_.serialRead(buffer); },
                                                        [&] { link_.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_FALSE(read.ok);
    // A write straight after the abort must send nothing until the link is reopened.
    EXPECT_EQ(link_.serialWrite(controlCommand(kAttentionCode)), 0u);

    // Reopening the same terminal path clears the abort, and the two bytes sent from the other
    // side are then read.
    link_.close();
    ASSERT_TRUE(link_.open());
    ASSERT_TRUE(pty_.send("ok"));
    read = link_.serialRead(buffer);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.count, 2u);
}

TEST_F(SerialLinkAbort, ReleasesABlockedWrite) {
    // Nobody reads the terminal: a megabyte fills its buffer and the write waits for room.
    const std::vector<std::uint8_t> data(1 << 20, 0x41);
    std::size_t written = data.size();
    const auto release = testsupport::releaseAfterAbort([&] { written = link_.serialWrite(data); },
                                                        [&] { link_.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_EQ(written, 0u);
}

} // namespace

// An abort from another thread releases an open, write or read blocked on the printer port at
// once, makes the port fail until it is reopened, and reopening works.
#include "dialog/io/UniqueFd.h"
#include "halvery/port/CommunicationLog.h"
#include "halvery/port/PrinterPort.h"
#include "tests/support/AbortProbe.h"
#include "tests/support/PtyPair.h"

#include <QStandardPaths>
#include <arpa/inet.h>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <vector>

using namespace halvery;
using namespace std::chrono_literals;
using dialog::io::IoStatus;
using dialog::io::UniqueFd;

namespace {

// Runs once for the whole binary. Qt's test mode keeps standard paths out of the user's folders,
// and the log goes to /dev/null before any port opens.
class TestModeEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        // The blocked writes would log megabytes.
        setCommunicationLogPath("/dev/null");
    }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new TestModeEnvironment);

// Listens on a loopback port picked by the system. fd is reset on any bind, listen or getsockname
// failure, and SetUp checks that through valid().
struct Listener {
    explicit Listener(int backlog) {
        fd.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // A small receive window (inherited by accepted peers), so that a write blocks soon.
        const int small = 4096;
        ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(fd.get(), backlog) != 0 ||
            ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&a), &length) != 0)
            fd.reset();
        port = ntohs(a.sin_port);
    }
    // Fills the accept queue, so that the next connect is never answered.
    void fillBacklog() {
        // Tries at most 16 nonblocking connects, each waiting up to 200 ms to become writable. The
        // first one that does not marks the queue full. Every socket is kept in queued so that the
        // queue stays full.
        for (int i = 0; i < 16; ++i) {
            UniqueFd c(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::connect(c.get(), reinterpret_cast<sockaddr*>(&a), sizeof a);
            pollfd p{c.get(), POLLOUT, 0};
            const bool answered = ::poll(&p, 1, 200) == 1;
            queued.push_back(std::move(c));
            if (!answered)
                break;
        }
    }
    UniqueFd fd;
    std::uint16_t port = 0;
    std::vector<UniqueFd> queued;
};

enum class Kind { Tcp, Pty };

// Runs each test over TCP and over a pseudo-terminal. For TCP, the listener's port number goes in
// line.speed.
class PrinterPortAbort : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Tcp) {
            ASSERT_TRUE(listener_.fd.valid());
            port_.name = "NET127.0.0.1";
            port_.line.speed = listener_.port;
        } else {
            ASSERT_TRUE(pty_.valid());
            port_.name = pty_.path();
        }
        reopen();
    }
    // For TCP the peer is accepted. For the pty, the open's single probe byte is drained, waiting
    // up to 2 s, so it is not read later as data.
    void reopen() {
        ASSERT_TRUE(port_.open());
        if (GetParam() == Kind::Tcp) {
            peer_.reset(::accept4(listener_.fd.get(), nullptr, nullptr, SOCK_CLOEXEC));
            ASSERT_TRUE(peer_.valid());
        } else {
            // The serial open's probe byte.
            char probe = 1;
            pollfd p{pty_.master(), POLLIN, 0};
            ASSERT_EQ(::poll(&p, 1, 2000), 1);
            ASSERT_EQ(::read(pty_.master(), &probe, 1), 1);
        }
    }
    void peerSends(const char* text) {
        const auto length = std::strlen(text);
        if (GetParam() == Kind::Tcp)
            ASSERT_EQ(::send(peer_.get(), text, length, 0), static_cast<ssize_t>(length));
        else
            ASSERT_TRUE(pty_.send(text));
    }
    // After an abort, write sends less than one byte, receive reports Aborted and delivery is
    // unconfirmed. A close and reopen clears this, which one byte from the peer proves.
    void expectFailsUntilReopened() {
        std::uint8_t byte = 0;
        EXPECT_LT(port_.write(&byte, 1), 1);
        EXPECT_EQ(port_.receive({&byte, 1}, 5s).status, IoStatus::Aborted);
        EXPECT_FALSE(port_.confirmDelivered());
        port_.close();
        reopen();
        peerSends("z");
        EXPECT_EQ(port_.read(&byte, 1), 1);
        EXPECT_EQ(byte, 'z');
    }

    Listener listener_{4};
    testsupport::PtyPair pty_;
    UniqueFd peer_;
    PrinterPort port_;
};

// On TCP the receive result is mapped to 0 or -1 so both links share n. n starts at 1, so a call
// that never finished fails the check.
TEST_P(PrinterPortAbort, ReleasesABlockedRead) {
    // Time-outs long enough that only the abort can end the read.
    port_.setTimeouts({0, 0, 60000, 1000, 1000});
    std::uint8_t buffer[64];
    int n = 1;
    const auto release = testsupport::releaseAfterAbort(
        [&] {
            n = GetParam() == Kind::Tcp ? port_.receive(buffer, 60s).ok() ? 0 : -1
                                        : port_.read(buffer, sizeof buffer);
        },
        [&] { port_.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_LT(n, 0);
    expectFailsUntilReopened();
}

// Keeps sending until a send fails. The small receive buffer makes the buffers fill soon, and the
// failure must be Aborted.
TEST_P(PrinterPortAbort, ReleasesABlockedWrite) {
    // Nobody reads: blocks of 64 KiB go until the buffers between port and peer are full and a
    // write waits for room.
    const std::vector<std::uint8_t> block(64 << 10, 0x41);
    dialog::io::IoResult sent;
    const auto release = testsupport::releaseAfterAbort(
        [&] {
            do
                sent = port_.send(block);
            while (sent.ok());
        },
        [&] { port_.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_EQ(sent.status, IoStatus::Aborted);
    expectFailsUntilReopened();
}

INSTANTIATE_TEST_SUITE_P(Links, PrinterPortAbort, ::testing::Values(Kind::Tcp, Kind::Pty),
                         [](const auto& param) {
                             return param.param == Kind::Tcp ? "Tcp" : "Pty";
                         });

// With backlog 0 and the queue filled, open's connect gets no answer. The abort must leave the
// port closed with descriptor -1.
TEST(PrinterPortAbortConnect, ReleasesAConnectThatIsNeverAnswered) {
    Listener listener(0);
    ASSERT_TRUE(listener.fd.valid());
    listener.fillBacklog();
    PrinterPort port;
    port.name = "NET127.0.0.1";
    port.line.speed = listener.port;
    bool opened = true;
    const auto release =
        testsupport::releaseAfterAbort([&] { opened = port.open(); }, [&] { port.abort(); });
    EXPECT_FALSE(release.returnedBeforeAbort);
    EXPECT_LT(release.after, 100ms);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.descriptor(), -1);
}

} // namespace

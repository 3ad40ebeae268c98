/*
 * Tests PrinterPort and its free helpers against real endpoints: a pseudo-terminal where the test
 * plays a serial printer, a FIFO that hands back written bytes on a long USB-style path, and
 * loopback TCP listeners. The name helpers are checked with tables of names and expected results.
 * Many tests count the entries of /proc/self/fd before and after, to show that a failed or closed
 * port gives back every descriptor. timeScale is lowered to shorten retries and waits, and the
 * read time-out test raises it to 1.0 only while reading.
 */
#include "halvery/port/PrinterPort.h"

#include "tests/support/PtyPair.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace halvery;
using namespace std::chrono_literals;

namespace {

// Log entries of these tests go to Qt's test location, never the user's data folder.
class TestModeEnvironment : public ::testing::Environment {
public:
    // Runs once, before any test, because the environment is registered at static initialisation
    // below.
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
};
// gtest takes ownership of the environment; the pointer is kept only so that the registration runs
// at load time.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new TestModeEnvironment);

// Both counts include the descriptor the directory iterator holds while it runs, so only the
// difference between two calls means anything.
std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// The shared pseudo-terminal pair; here the test plays the printer and reads what the port
// wrote.
class PtyPair : public testsupport::PtyPair {
public:
    // An ASSERT in a void helper returns only from this helper, not from the calling test, so a
    // failed send is recorded and the test goes on.
    void send(std::string_view bytes) { ASSERT_TRUE(testsupport::PtyPair::send(bytes)); }
    // What the port wrote, waiting at most `wait` for the first byte.
    std::string receive(std::chrono::milliseconds wait = 1000ms) {
        std::string out;
        // A poll for the first byte waits up to `wait`; after that, each further poll allows only
        // 50 ms, so a burst split over several writes comes back whole.
        pollfd p{master(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0)
            return out;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(master(), buffer, sizeof buffer);
            // A read error or end of data stops the collection and returns whatever arrived so
            // far.
            if (n <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(n));
            if (::poll(&p, 1, 50) <= 0)
                break;
        }
        return out;
    }
};

std::string readString(PrinterPort& port, int capacity) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(capacity), 0);
    const int n = port.read(buffer.data(), capacity);
    // Zero and negative results both give an empty string, so callers cannot tell silence from an
    // error.
    return n > 0 ? std::string(buffer.begin(), buffer.begin() + n) : std::string();
}

int writeString(PrinterPort& port, std::string_view text) {
    return port.write(reinterpret_cast<const std::uint8_t*>(text.data()),
                      static_cast<int>(text.size()));
}

} // namespace

// Checks where the name length decides the kind. "ABCDEFGHIJ" has ten characters and is Serial,
// while the eleven-character name is UsbDevice. An LPT prefix wins over length. "NE" is too short
// for the NET prefix and stays Serial, and so does the empty name.
TEST(PortKindForName, ChoosesTheKindFromTheName) {
    struct Case {
        const char* name;
        PortKind kind;
    };
    const Case cases[] = {
        {"COM1", PortKind::Serial},
        {"ttyS0", PortKind::Serial},
        {"ABCDEFGHIJ", PortKind::Serial}, // exactly 10 characters
        {"ABCDEFGHIJK", PortKind::UsbDevice},
        {"/dev/usb/lp0", PortKind::UsbDevice},
        {"LPT1", PortKind::Lpt},
        {"LPT1-with-a-long-name", PortKind::Lpt},
        {"NET192.168.0.1", PortKind::Tcp},
        {"NE", PortKind::Serial},
        {"", PortKind::Serial},
    };
    for (const auto& c : cases)
        EXPECT_EQ(portKindForName(c.name), c.kind) << c.name;
}

TEST(TcpAddressFromName, DropsEveryLeadingNetCharacter) {
    EXPECT_EQ(tcpAddressFromName("NET127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(tcpAddressFromName("NETNET127.0.0.2"), "127.0.0.2");
    EXPECT_EQ(tcpAddressFromName("NETTEN10.0.0.1"), "10.0.0.1");
    EXPECT_EQ(tcpAddressFromName("NET"), "");
}

TEST(DevicePathForName, MapsNamesToDevices) {
    EXPECT_EQ(devicePathForName("ttyS0", PortKind::Serial), "/dev/ttyS0");
    // A trailing colon is dropped. A name that already starts with /dev is kept as it is.
    EXPECT_EQ(devicePathForName("COM1:", PortKind::Serial), "/dev/COM1");
    EXPECT_EQ(devicePathForName("/dev/pts/3", PortKind::Serial), "/dev/pts/3");
    EXPECT_EQ(devicePathForName("LPT1", PortKind::Lpt), "/dev/lp0");
    // LPT numbers count from one and lp devices from zero, so LPT3 maps to /dev/lp2.
    EXPECT_EQ(devicePathForName("LPT3:", PortKind::Lpt), "/dev/lp2");
    EXPECT_EQ(logTagForKind(PortKind::Tcp), "ETH");
    EXPECT_EQ(logTagForKind(PortKind::UsbDevice), "COM");
}

TEST(DsrCheck, SkipsDevicesWithoutModemLinesAndFailsOnDsrOff) {
    // The first two arguments are an ioctl result and its errno. ENOTTY or EINVAL means the device
    // has no modem lines, so the check passes; EIO fails. On success, only the DSR bit decides.
    EXPECT_TRUE(dsrCheckPasses(-1, ENOTTY, 0));
    EXPECT_TRUE(dsrCheckPasses(-1, EINVAL, 0));
    EXPECT_FALSE(dsrCheckPasses(-1, EIO, 0));
    EXPECT_TRUE(dsrCheckPasses(0, 0, TIOCM_DSR | TIOCM_CTS));
    EXPECT_FALSE(dsrCheckPasses(0, 0, TIOCM_CTS | TIOCM_DTR));
}

TEST(SerialPort, OpenSendsOneZeroByteThenCarriesBytesBothWays) {
    PtyPair pty;
    ASSERT_TRUE(pty.valid());
    const std::size_t before = openDescriptors();
    {
        PrinterPort port;
        port.name = pty.path();
        port.line.parity = 2;
        port.line.stopBits = 2;
        ASSERT_TRUE(port.open());
        EXPECT_TRUE(port.isOpen());
        EXPECT_EQ(port.kind(), PortKind::Serial);
        EXPECT_EQ(port.timeouts(), kSerialWorkingTimeouts);
        // Opening a serial port writes exactly one zero byte before any data.
        EXPECT_EQ(pty.receive(), std::string(1, '\0'));

        EXPECT_EQ(writeString(port, "\x1D\x49\x43"), 3);
        EXPECT_EQ(pty.receive(), "\x1D\x49\x43");
        pty.send(std::string("_TQX-K500\0", 10));
        EXPECT_EQ(readString(port, 20), std::string("_TQX-K500\0", 10));
        // Shortens the timing only for the close that follows; the open above ran at full scale.
        port.timeScale = 0.01;
        port.close();
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(port.descriptor(), -1);
    }
    // The port was destroyed at the end of the scope, so every descriptor it opened must be gone.
    EXPECT_EQ(openDescriptors(), before);
}

TEST(SerialPort, ALongPathToATerminalIsOpenedAsSerial) {
    PtyPair pty;
    ASSERT_TRUE(pty.valid());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string link = dir.filePath("printer-terminal").toStdString();
    ASSERT_EQ(::symlink(pty.path().c_str(), link.c_str()), 0);
    PrinterPort port;
    port.timeScale = 0.01;
    port.name = link;
    // The symlink path is longer than ten characters, so the name alone says UsbDevice. open still
    // finds a terminal, treats it as serial and sends the zero byte.
    ASSERT_EQ(portKindForName(link), PortKind::UsbDevice);
    ASSERT_TRUE(port.open());
    EXPECT_EQ(port.kind(), PortKind::Serial);
    EXPECT_EQ(pty.receive(), std::string(1, '\0'));
}

TEST(SerialPort, AMissingDeviceFailsAndLeavesNothingOpen) {
    const std::size_t before = openDescriptors();
    PrinterPort port;
    port.timeScale = 0.01; // three attempts with two short pauses
    port.name = "/nonexistent/ttyX";
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    // A bare name, which would be looked up under /dev, fails as well as a missing absolute path.
    port.name = "ttyNoSuch";
    EXPECT_FALSE(port.open());
    EXPECT_EQ(openDescriptors(), before);
}

TEST(SerialPort, AnUnsupportedSpeedFailsTheOpen) {
    PtyPair pty;
    ASSERT_TRUE(pty.valid());
    const std::size_t before = openDescriptors();
    PrinterPort port;
    port.name = pty.path();
    // 12345 is not a termios rate. The open fails before the zero byte would be written, as the
    // empty receive below shows.
    port.line.speed = 12345;
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(pty.receive(100ms), ""); // nothing was sent
}

TEST(SerialPort, ReadTimeoutsBehaveLikeTheSerialDriver) {
    // The printer sends "AB", pauses, then "CD". Gaps are generous against the time-outs.
    struct Case {
        const char* what;
        SerialTimeouts timeouts;
        int capacity;
        std::string expected;
    };
    // The first three numbers act as interval, per-byte and total time-outs in ms. Against the 400
    // ms gap: an interval of 30 stops after "AB", and a total of 1500 outlasts the gap. A total of
    // 60 ends an empty read. A per-byte 200 with 10 bytes asked gives 2000 ms, which also outlasts
    // the gap.
    const Case cases[] = {
        {"the interval ends the read after a gap", {30, 0, 5000, 0, 0}, 10, "AB"},
        {"no interval: the total time-out collects both pieces", {0, 0, 1500, 0, 0}, 10, "ABCD"},
        {"a full buffer ends the read at once", {0, 0, 5000, 0, 0}, 2, "AB"},
        {"the total time-out ends a read that started empty", {0, 0, 60, 0, 0}, 10, ""},
        {"the per-byte part adds to the total", {0, 200, 0, 0, 0}, 10, "ABCD"},
    };
    for (const auto& c : cases) {
        PtyPair pty;
        ASSERT_TRUE(pty.valid());
        PrinterPort port;
        port.timeScale = 0.01;
        port.name = pty.path();
        ASSERT_TRUE(port.open()) << c.what;
        // Drains the zero byte from the open so the terminal side starts clean.
        pty.receive();
        // Unscaled, so the time-outs in the table apply at their full length while reading.
        port.timeScale = 1.0;
        port.setTimeouts(c.timeouts);
        std::thread printer;
        if (!c.expected.empty()) {
            // The thread uses pty by reference, so it is joined before pty is destroyed at the end
            // of the loop body.
            printer = std::thread([&pty] {
                pty.send("AB");
                std::this_thread::sleep_for(400ms);
                pty.send("CD");
            });
        }
        EXPECT_EQ(readString(port, c.capacity), c.expected) << c.what;
        if (printer.joinable())
            printer.join();
        // Scaled down again so the port's close at the end of the iteration stays short.
        port.timeScale = 0.01;
    }
}

TEST(SerialPort, WritesFailWhenTheOtherSideIsGone) {
    PtyPair pty;
    ASSERT_TRUE(pty.valid());
    PrinterPort port;
    port.timeScale = 0.01;
    port.name = pty.path();
    ASSERT_TRUE(port.open());
    pty.closeMaster();
    // With the controlling side closed, a write must not report all three bytes. The read below
    // must return nothing.
    EXPECT_NE(writeString(port, "\x1D\x49\x43"), 3);
    EXPECT_LE(readString(port, 10).size(), 0u);
}

TEST(UsbPort, ALongNonTerminalPathIsAUsbDeviceWithoutProbe) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fifo = dir.filePath("usb-printer-fifo").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    PrinterPort port;
    port.timeScale = 0.01;
    port.name = fifo;
    // The FIFO path is long and is not a terminal, so it opens as UsbDevice with the USB time-outs
    // and no zero byte.
    ASSERT_TRUE(port.open());
    EXPECT_EQ(port.kind(), PortKind::UsbDevice);
    EXPECT_EQ(port.timeouts(), kUsbTimeouts);
    // The FIFO hands our own bytes back: no probe byte came before them.
    EXPECT_EQ(writeString(port, "PING"), 4);
    EXPECT_EQ(readString(port, 10), "PING");
    EXPECT_EQ(readString(port, 10), ""); // silence ends with the scaled time-out
    port.close();
    EXPECT_FALSE(port.isOpen());
}

TEST(EnumerateUsbPrinters, ListsOpenableDevicesInNumberOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    // "lpx", "lp" and "other" do not match the lp-plus-number pattern. Below, lp1 is a dangling
    // symlink that cannot be opened, so only lp0 and lp10 count.
    for (const char* name : {"lp10", "lp0", "lpx", "lp", "other"})
        std::ofstream(folder + "/" + name) << "";
    ASSERT_EQ(::symlink("/nonexistent/device", (folder + "/lp1").c_str()), 0);

    const auto found = enumerateUsbPrinters(folder);
    ASSERT_EQ(found.size(), 2u);
    // Display names number the found devices in order, USB01 and USB02, not by their lp number.
    EXPECT_EQ(found[0].displayName, "USB01");
    EXPECT_EQ(found[0].path, folder + "/lp0");
    EXPECT_EQ(found[1].displayName, "USB02");
    EXPECT_EQ(found[1].path, folder + "/lp10");

    EXPECT_TRUE(enumerateUsbPrinters(folder + "/missing").empty());
}

TEST(EnumerateUsbPrinters, StopsAtTheEndOfABatchThatFoundDevices) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    for (int i = 0; i < 12; ++i)
        std::ofstream(folder + "/lp" + std::to_string(i)) << "";
    // Twelve devices exist but eight come back, because the search stops at the end of a batch
    // that found something.
    EXPECT_EQ(enumerateUsbPrinters(folder).size(), 8u);

    // Nothing openable in the first batch: the search goes on into the second.
    for (int i = 0; i < 8; ++i) {
        const std::string path = folder + "/lp" + std::to_string(i);
        std::filesystem::remove(path);
        ASSERT_EQ(::symlink("/nonexistent/device", path.c_str()), 0);
    }
    const auto found = enumerateUsbPrinters(folder);
    // lp0 to lp7 now dangle, so the first batch finds nothing and the second yields lp8 to lp11.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].path, folder + "/lp8");
}

namespace {

// A TCP listener on a loopback address of this test program.
class Listener {
public:
    explicit Listener(const char* address) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed address leaves the port at zero, so the system picks a free port, which
        // getsockname reads back. No call's result is checked here.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &a.sin_addr);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 2);
        socklen_t length = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd_); }
    int port() const { return port_; }
    int accept() { return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC); }

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace

TEST(TcpPort, ConnectsToTheAddressAfterAnyNetPrefix) {
    Listener listener("127.0.0.21");
    for (const char* name : {"NET127.0.0.21", "NETNET127.0.0.21"}) {
        PrinterPort port;
        port.timeScale = 0.05;
        port.name = name;
        // The speed field carries the TCP port. The bit above sixteen must be ignored.
        port.line.speed = listener.port() | 0x10000; // only the low 16 bits count
        ASSERT_TRUE(port.open()) << name;
        EXPECT_EQ(port.kind(), PortKind::Tcp);
        const int peer = listener.accept();
        ASSERT_GE(peer, 0);
        EXPECT_EQ(writeString(port, "\x1D\x49\x41"), 3);
        char buffer[8] = {};
        EXPECT_EQ(::recv(peer, buffer, sizeof buffer, 0), 3);
        EXPECT_EQ(readString(port, 10), ""); // silence: the scaled receive time-out
        ASSERT_EQ(::send(peer, "_V1", 3, 0), 3);
        EXPECT_EQ(readString(port, 10), "_V1");
        ::close(peer);
        // Once the peer closes, reads return nothing, the same as silence.
        EXPECT_EQ(readString(port, 10), ""); // the printer hung up
        port.close();
        EXPECT_FALSE(port.isOpen());
    }
}

TEST(TcpPort, ARefusedConnectionFailsAndLeavesNothingOpen) {
    int unusedPort = 0;
    {
        Listener listener("127.0.0.22");
        unusedPort = listener.port();
    }
    const std::size_t before = openDescriptors();
    PrinterPort port;
    port.name = "NET127.0.0.22";
    // The listener that owned this port is closed, so nothing answers and the connection is
    // refused.
    port.line.speed = unusedPort;
    EXPECT_FALSE(port.open());
    // Text after NET that is not an address also fails the open.
    port.name = "NETnot-an-address";
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(openDescriptors(), before);
}

TEST(TcpPort, AConnectThatIsNeverAnsweredGivesUp) {
    // A listener that accepts nothing and whose queue is full drops further connection
    // requests, so the next connect hangs until our own time-out.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.23", &a.sin_addr);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // A backlog of zero, filled by the four non-blocking connects below and never accepted, leaves
    // further handshakes unanswered. The sleep lets those connects settle first.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
    std::vector<int> queued;
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        queued.push_back(fd);
    }
    std::this_thread::sleep_for(100ms);

    const std::size_t before = openDescriptors();
    PrinterPort port;
    port.timeScale = 0.05; // 250 ms instead of 5 s
    port.name = "NET127.0.0.23";
    port.line.speed = ntohs(a.sin_port);
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(openDescriptors(), before);
    for (int fd : queued)
        ::close(fd);
    ::close(listener);
}

TEST(PrinterPort, ReadAndWriteOnAClosedPortDoNothing) {
    PrinterPort port;
    std::uint8_t buffer[4] = {};
    // A port that was never opened returns a negative count for both read and write.
    EXPECT_LT(port.write(buffer, 4), 0);
    EXPECT_LT(port.read(buffer, 4), 0);
    EXPECT_FALSE(port.isOpen());
}

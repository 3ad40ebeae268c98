/*
 * Runs a simulated printer on one background thread. start opens a TCP listener and/or a
 * pseudo-terminal plus a wake pipe, and run polls them, appends each connection's reads to its
 * pending bytes and hands those to the command dispatcher, whose handlers answer through that
 * connection's SimSession. Every session refers to the same state_ and faults_, which the owner
 * reads and changes under mutex_. stop sets a flag, writes to the wake pipe so poll returns, joins
 * the thread and only then closes the descriptors.
 */
#include "PrinterSimulator.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace printersim {

std::string defaultModelText(ModelClass modelClass) {
    switch (modelClass) {
    case ModelClass::K500:
        return "TQX-K500";
    case ModelClass::K500Z:
        return "TQX-K500Z";
    case ModelClass::K500VV:
        return "TQX-K500VV";
    case ModelClass::K600:
        return "TQX-K600";
    case ModelClass::K700:
        return "TQX-K700";
    case ModelClass::HB880:
        return "HB 880";
    case ModelClass::Unrecognised:
        // Unrecognised falls through to the default model text below.
        break;
    }
    return "TQX-M500";
}

std::string defaultVersionText(ModelClass modelClass) {
    switch (modelClass) {
    case ModelClass::K500:
        return "VER V1.04"; // standard family, 1040
    case ModelClass::HB880:
        return "B01.02"; // short family, 21021
    default:
        return "V01.05"; // extended, 101050
    }
}

DeviceState makeDevice(ModelClass modelClass) {
    DeviceState state;
    state.modelClass = modelClass;
    state.modelText = defaultModelText(modelClass);
    state.versionText = defaultVersionText(modelClass);
    // A switch missing from this map gets no answer when read.
    state.switches = {{1, "00001100"}, {2, "00000000"},  {3, "00000001"},
                      {5, "00001111"}, {6, "00001010"},  {7, "01110000"},
                      {8, "00000000"}, {81, "00000000"}, {0x50, "00000001"}};
    state.serialItems = {{1, "115200"}, {2, "0"}, {3, "0"}, {4, "8"}};
    state.bluetooth = {{'s', "1"},
                       {'c', "2"},
                       {'k', "7386"},
                       {'d', modelClass == ModelClass::HB880 ? "HB 880" : "TQX-K500"}};
    return state;
}

struct PrinterSimulator::Connection {
    int fd = -1; // the terminal's is the simulator's own; a client's is `owned`
    dialog::io::UniqueFd owned;
    bool isPty = false;
    // Bytes received but not yet consumed by a command. When a TCP client hangs up, whatever is
    // left moves to state_.raw.
    Bytes pending;
    // Bytes received since the connection opened or the terminal was reopened, compared with
    // refuseAfter.
    long long total = 0;
    std::unique_ptr<SimSession> session;
};

namespace {

// Loops until every byte is out. EINTR retries, EAGAIN waits up to one second for room, and any
// other error or a zero-byte result drops the rest. MSG_NOSIGNAL turns a vanished peer into an
// error return instead of SIGPIPE.
void sendAll(int fd, ByteView bytes, bool isSocket) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = isSocket
                              ? ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL)
                              : ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EINTR))
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0)
                return; // the client stopped reading: drop the rest
            continue;
        }
        return;
    }
}

// Closes a TCP connection with a reset, as a printer that refuses more data would.
void resetConnection(dialog::io::UniqueFd& fd) {
    // Linger on with a zero timeout makes the close send a reset and discard unsent data.
    linger hard{1, 0};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    fd.reset();
}

} // namespace

PrinterSimulator::PrinterSimulator(DeviceState state, Faults faults, SimConfig config)
    : state_(std::move(state)), faults_(faults), config_(std::move(config)),
      dispatcher_(makeDispatcher()) {}

// stop returns at once when no thread runs, so destroying an unstarted simulator does nothing
// extra.
PrinterSimulator::~PrinterSimulator() {
    stop();
}

std::string PrinterSimulator::ptyPath() const {
    std::lock_guard lock(mutex_);
    // Returns the configured link when there is one, otherwise the device path found by openPty,
    // which stays empty until openPty succeeds.
    return config_.ptyLink.empty() ? ptyDevice_ : config_.ptyLink;
}

DeviceState PrinterSimulator::state() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller holds a snapshot that later changes by the serving thread
    // leave alone.
    return state_;
}

void PrinterSimulator::setState(const DeviceState& state) {
    std::lock_guard lock(mutex_);
    state_ = state;
}

void PrinterSimulator::setFaults(const Faults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
}

bool PrinterSimulator::openPty(std::string* error) {
    dialog::io::UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!master || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
        if (error)
            *error = "cannot create a pseudo-terminal";
        return false;
    }
    char name[128] = {};
    if (::ptsname_r(master.get(), name, sizeof name) != 0) {
        if (error)
            *error = "cannot name the pseudo-terminal";
        return false;
    }
    // Holding the terminal open keeps it alive between clients; raw mode so that bytes pass
    // unchanged before a client sets its own line settings.
    dialog::io::UniqueFd slave(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!slave) {
        if (error)
            *error = "cannot open the pseudo-terminal";
        return false;
    }
    termios tio{};
    // When tcgetattr fails, the line settings stay as they were.
    if (::tcgetattr(slave.get(), &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave.get(), TCSANOW, &tio);
    }
    ::fcntl(master.get(), F_SETFL, ::fcntl(master.get(), F_GETFL) | O_NONBLOCK);
    // Members are replaced only after every step before has succeeded.
    ptyMaster_ = std::move(master);
    ptyHeldSlave_ = std::move(slave);
    ptyDevice_ = name;
    // Anything already at the link path is removed first, so the link always names the current
    // device.
    if (!config_.ptyLink.empty()) {
        ::unlink(config_.ptyLink.c_str());
        if (::symlink(name, config_.ptyLink.c_str()) != 0) {
            if (error)
                *error = "cannot create the link " + config_.ptyLink;
            closePty();
            return false;
        }
    }
    return true;
}

// With both ends closed, a client still holding the terminal loses its link.
void PrinterSimulator::closePty() {
    ptyMaster_.reset();
    ptyHeldSlave_.reset();
}

bool PrinterSimulator::start(std::string* error) {
    // A second start while the thread runs succeeds without opening anything.
    if (thread_.joinable())
        return true;
    if (config_.tcp) {
        listenFd_.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const int one = 1;
        ::setsockopt(listenFd_.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(config_.tcpPort));
        if (::inet_pton(AF_INET, config_.listenAddress.c_str(), &address.sin_addr) != 1 ||
            ::bind(listenFd_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listenFd_.get(), 4) != 0) {
            if (error)
                *error = "cannot listen on " + config_.listenAddress + ":" +
                         std::to_string(config_.tcpPort);
            listenFd_.reset();
            return false;
        }
        // Reads back the real port, which matters when port 0 asked for any free one.
        socklen_t length = sizeof address;
        ::getsockname(listenFd_.get(), reinterpret_cast<sockaddr*>(&address), &length);
        boundPort_ = ntohs(address.sin_port);
    }
    // Closes the listener opened above when the terminal cannot be opened.
    if (config_.pty && !openPty(error)) {
        listenFd_.reset();
        return false;
    }
    // The wake pipe lets stop interrupt run's poll at once instead of waiting out the 200 ms
    // timeout.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        if (error)
            *error = "cannot create a pipe";
        return false;
    }
    wakeRead_.reset(pipeFds[0]);
    wakeWrite_.reset(pipeFds[1]);
    // Reset before the thread starts, so a start after a stop serves again.
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void PrinterSimulator::stop() {
    if (!thread_.joinable())
        return;
    stopping_ = true;
    const char wake = 1;
    // The byte only makes the read end readable. run never reads it; after poll returns it checks
    // stopping_.
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_.get(), &wake, 1);
    // Descriptors are closed only after the join, so the thread never polls a closed descriptor.
    thread_.join();
    wakeRead_.reset();
    wakeWrite_.reset();
    listenFd_.reset();
    closePty();
    if (!config_.ptyLink.empty())
        ::unlink(config_.ptyLink.c_str());
}

void PrinterSimulator::run() {
    std::vector<std::unique_ptr<Connection>> connections;
    auto makeConnection = [this](int fd, bool isPty) {
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        if (!isPty)
            connection->owned.reset(fd);
        connection->isPty = isPty;
        // The sender keeps a raw Connection pointer. It stays valid because each Connection lives
        // behind its unique_ptr while the vector grows or shrinks.
        Connection* raw = connection.get();
        connection->session = std::make_unique<SimSession>(
            state_, faults_, [raw](ByteView bytes) { sendAll(raw->fd, bytes, !raw->isPty); });
        return connection;
    };
    // The terminal is a single permanent connection, created before the loop.
    if (ptyMaster_.valid())
        connections.push_back(makeConnection(ptyMaster_.get(), true));

    std::vector<std::uint8_t> buffer(65536);
    while (!stopping_) {
        std::vector<pollfd> fds;
        // Slot 0 is always the wake pipe and slot 1 the listener when there is one. Connection
        // slots start at `first` in the order of connections, which the reading loop relies on.
        fds.push_back({wakeRead_.get(), POLLIN, 0});
        if (listenFd_.valid())
            fds.push_back({listenFd_.get(), POLLIN, 0});
        const std::size_t first = fds.size();
        // A stopped printer leaves what comes in to the system's buffers, which fill and stay full.
        const short wanted = [this] {
            std::lock_guard lock(mutex_);
            return static_cast<short>(faults_.stopped ? 0 : POLLIN);
        }();
        for (const auto& connection : connections)
            fds.push_back({connection->fd, wanted, 0});
        // EINTR starts another round; any other poll error ends the thread.
        if (::poll(fds.data(), fds.size(), 200) < 0 && errno != EINTR)
            break;
        if (stopping_)
            break;
        // A client accepted here gets its first poll slot next round. The loop below walks only
        // the slots polled this round.
        if (listenFd_.valid() && (fds[1].revents & POLLIN)) {
            const int client = ::accept4(listenFd_.get(), nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0)
                connections.push_back(makeConnection(client, false));
        }
        for (std::size_t i = first; i < fds.size(); ++i) {
            Connection& connection = *connections[i - first];
            // POLLHUP and POLLERR lead to a read too, so a closed peer shows up as a zero or
            // failed read.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(connection.fd, buffer.data(), buffer.size());
            if (n <= 0) {
                if (n < 0 && (errno == EAGAIN || errno == EINTR))
                    continue;
                if (connection.isPty) {
                    // No client on the terminal (EIO): wait instead of spinning.
                    ::usleep(20000);
                    continue;
                }
                // A TCP client hung up. Unconsumed bytes become raw data, and the -1 descriptor
                // marks the connection for removal after this round.
                std::lock_guard lock(mutex_);
                state_.raw.insert(state_.raw.end(), connection.pending.begin(),
                                  connection.pending.end());
                connection.owned.reset();
                connection.fd = -1;
                continue;
            }
            // Held through the dispatch as well, since handlers change state_ and read faults_
            // that the owner may change at the same time.
            std::lock_guard lock(mutex_);
            state_.received.insert(state_.received.end(), buffer.begin(), buffer.begin() + n);
            if (!config_.captureFile.empty()) {
                // The file is opened and closed for each read, so each chunk is written out before
                // the next read.
                if (std::FILE* file = std::fopen(config_.captureFile.c_str(), "ab")) {
                    std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), file);
                    std::fclose(file);
                }
            }
            connection.total += n;
            // With refuseAfter 100 and reads of 60 and 50 bytes, the total reaches 110 on the
            // second read. That read is dropped undispatched, together with any pending bytes.
            if (faults_.refuseAfter >= 0 && connection.total > faults_.refuseAfter) {
                // Refuse: hang up so that the client's writes fail.
                connection.pending.clear();
                // The terminal is closed and reopened. Its client loses the device, a configured
                // link points to the new one, and the count restarts.
                if (connection.isPty) {
                    closePty();
                    openPty(nullptr);
                    connection.fd = ptyMaster_.get();
                    connection.total = 0;
                } else {
                    resetConnection(connection.owned);
                    connection.fd = -1;
                }
                continue;
            }
            connection.pending.insert(connection.pending.end(), buffer.begin(), buffer.begin() + n);
            // The dispatcher returns how many leading bytes it consumed. The rest, such as a
            // command cut off mid-length, stays pending for the next read.
            const std::size_t used = dispatcher_.dispatch(*connection.session, connection.pending);
            connection.pending.erase(connection.pending.begin(),
                                     connection.pending.begin() + static_cast<long>(used));
        }
        // Connections are removed only here, so indices into fds stay aligned while the loop
        // reads.
        std::erase_if(connections, [](const auto& c) { return c->fd < 0; });
        // The count is atomic, so connectionCount reads it without the lock.
        tcpConnections_ = static_cast<int>(std::count_if(connections.begin(), connections.end(),
                                                         [](const auto& c) { return !c->isPty; }));
    }
}

} // namespace printersim

/*
 * Simulates a module on the network and on a serial line, run by one background thread that
 * start() launches and stop() joins. That thread polls a wake pipe, the request and aging
 * listeners, a UDP discovery socket, a pseudo-terminal master and each accepted connection, then
 * frames the bytes it receives into tagged requests. Requests are looked up by tag in a handler
 * table and answered there, or handed to MaintenanceService for firmware, certificate and aging
 * traffic. Faults set from any thread change the replies: they are silenced, delayed, split,
 * damaged or the connection is dropped. Settings, handlers, histories and faults are shared with
 * callers and guarded by mutex_.
 */
#include "tools/module-sim/ModuleSimulator.h"

#include "corvane/protocol/BssScan.h"
#include "corvane/protocol/SerialLink.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace modulesim {

using namespace corvane;

namespace {

// Upper bound on bytes held for one unfinished request: a buffer past it is dropped, so a stream
// that never checks cannot grow without limit.
constexpr std::size_t kMaxPending = 65536;
constexpr std::string_view kPrefix = IfTag::kPrefix;

// Payload lengths of the requests whose size the tag fixes.
std::optional<std::size_t> knownPayloadLength(std::string_view tagName) {
    // std::less<> lets find() take the string_view without building a std::string; tags missing
    // here fall back to a length rule or to checksum scanning in takeMessage.
    static const std::map<std::string, std::size_t, std::less<>> lengths{
        {"SYS_REQ", 0}, {"IF__GET", 0},
        {"BSS_REQ", 0}, {"IF__SET", kModuleConfigSize},
        {"PRT_REG", 0}, {"PRT_SET", kPrinterRecordSize}};
    const auto it = lengths.find(tagName);
    if (it == lengths.end())
        return std::nullopt;
    return it->second;
}

bool setNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Writes everything, waiting while the other side is slow; gives up after a second of no room.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    // Loops until every byte is out: partial sends advance `done`, and EAGAIN or EINTR wait for
    // room through poll.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // The pseudo-terminal master is not a socket, so send() fails with ENOTSOCK there and
        // write() takes over for the same range.
        if (n < 0 && errno == ENOTSOCK) {
            const ssize_t w = ::write(fd, data + done, size - done);
            if (w > 0) {
                done += static_cast<std::size_t>(w);
                continue;
            }
            if (w < 0 && errno != EAGAIN && errno != EINTR)
                return false;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        // Any pass that moved no bytes waits up to 1000 ms for POLLOUT; a timeout or poll error
        // ends the write with false, leaving part of the data sent.
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 1000) <= 0)
            return false;
    }
    return true;
}

bool isHexDigit(std::uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a digit already known to be hex; 'A' to 'F' fall through to the last branch because they
// lie below 'a'.
std::uint8_t hexValue(std::uint8_t c) {
    if (c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    return static_cast<std::uint8_t>(c - 'A' + 10);
}

// Returns host byte order; text inet_pton rejects leaves `a` zeroed, so the result is 0.
std::uint32_t ipv4(const char* text) {
    in_addr a{};
    ::inet_pton(AF_INET, text, &a);
    return ntohl(a.s_addr);
}

} // namespace

// Strips the tag in front and the two checksum bytes at the end; a message too short to hold both
// yields an empty span.
ByteSpan Request::payload() const {
    if (message.size() < IfTag::kSize + 2)
        return {};
    return ByteSpan(message).subspan(IfTag::kSize, message.size() - IfTag::kSize - 2);
}

// One byte over ifMessageLength is given to buildIfMessage; a non-positive result from it yields
// an empty message, which callers treat as no answer.
Bytes sealMessage(const IfTag& tag, ByteSpan payload) {
    Bytes out(ifMessageLength(payload.size()) + 1, 0);
    const int length = buildIfMessage(out, tag, payload);
    out.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return out;
}

ModuleConfig demoConfig() {
    ModuleConfig c;
    c.printerName = "Corvane Demo Printer";
    c.region = 8;
    c.networkMode = 0;
    c.dhcp = 0;
    c.ipAddress = ipv4("127.0.0.1");
    c.subnetMask = ipv4("255.0.0.0");
    c.gateway = ipv4("127.0.0.254");
    c.ssid = "DemoNet";
    c.authentication = 3;
    c.cryptograph = 4;
    c.pskKey = "demo-passphrase";
    c.adhocChannel = 6;
    c.eapMode = 0;
    c.portNumber = 9100;
    c.httpsState = 1;
    c.telnetState = 1;
    c.snmpState = 1;
    c.communityWrite = "private";
    c.communityRead = "public";
    c.trapCommunity = "public";
    c.trapIpAddress = ipv4("127.0.0.1");
    c.inactivityTime = 300;
    return c;
}

ModuleInfo demoInfo() {
    return ModuleInfo{"V2.31", "2026-11-02", {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}};
}

// Example: entry 0 is DemoNet with security 0x0C, entry 1 is 0x00, entries 2 and 3 are 0x08, and
// the cycle repeats; RSSI steps from -40 down to -89 and wraps every 50; every fifth entry has
// mode 1.
Bytes demoBssPayload(std::size_t count) {
    Bytes payload;
    for (std::size_t i = 0; i < count; ++i) {
        BssEntry entry;
        entry.setSsid(i == 0 ? "DemoNet" : "Network-" + std::to_string(i));
        entry.bssid = {0x02,
                       0x1B,
                       0x2C,
                       0x00,
                       static_cast<std::uint8_t>(i >> 8),
                       static_cast<std::uint8_t>(i + 1)};
        entry.mode = i % 5 == 4 ? 1 : 0;
        entry.rssi = static_cast<std::int16_t>(-40 - static_cast<int>(i % 50));
        entry.security = static_cast<std::uint8_t>(i % 4 == 0 ? 0x0C : (i % 4 == 1 ? 0x00 : 0x08));
        appendBssEntry(payload, entry);
    }
    return payload;
}

std::vector<PrinterRecord> makePrinters(std::size_t count, std::uint32_t firstIp,
                                        std::uint8_t versionMajor, std::uint8_t versionMinor) {
    std::vector<PrinterRecord> printers;
    printers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        PrinterRecord r;
        r.macAddress = {0x00,
                        0x1B,
                        0x2C,
                        static_cast<std::uint8_t>(i >> 16),
                        static_cast<std::uint8_t>(i >> 8),
                        static_cast<std::uint8_t>(i)};
        r.ipAddress = firstIp + static_cast<std::uint32_t>(i);
        r.subnetMask = 0xFF000000u;
        r.gateway = (firstIp & 0xFF000000u) | 0xFEu;
        r.portNumber = 9100;
        r.baudRateFlag = 0;
        r.versionMajor = versionMajor;
        r.versionMinor = versionMinor;
        r.dhcpDisabled = 1;
        r.inactivityTime = 300;
        r.httpsState = static_cast<std::uint8_t>(i % 2);
        printers.push_back(r);
    }
    return printers;
}

// Only the four fixed-size requests are built in here; the MaintenanceService constructor adds its
// own handlers and start codes through addHandler and addControlHandler. An empty configured
// bundle falls back to demoBundle().
ModuleSimulator::ModuleSimulator(Settings settings) : settings_(std::move(settings)) {
    handlers_["SYS_REQ"] = [this](const Request& r) { return onSysReq(r); };
    handlers_["IF__GET"] = [this](const Request& r) { return onIfGet(r); };
    handlers_["IF__SET"] = [this](const Request& r) { return onIfSet(r); };
    handlers_["BSS_REQ"] = [this](const Request& r) { return onBssReq(r); };
    maintenance_ = std::make_unique<MaintenanceService>(*this);
    maintenance_->setFirmwareOut(settings_.firmwareOut);
    maintenance_->setCertificateOutDir(settings_.certificateOutDir);
    maintenance_->setBundle(settings_.certificateBundle.empty() ? demoBundle()
                                                                : settings_.certificateBundle);
}

// `what` must point to a string; it receives the failing step, and errno stays set for the
// caller's message.
bool ModuleSimulator::openListener(dialog::io::UniqueFd& listener, std::uint16_t port,
                                   std::string* what) {
    listener.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int fd = listener.get();
    if (fd < 0) {
        *what = "socket";
        return false;
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    if (::inet_pton(AF_INET, settings_.listenAddress.c_str(), &a.sin_addr) != 1) {
        // inet_pton does not set errno on bad text, so EINVAL is set for the strerror text that
        // start() appends.
        errno = EINVAL;
        *what = "listen address " + settings_.listenAddress;
        return false;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        *what = "bind " + settings_.listenAddress + ":" + std::to_string(port);
        return false;
    }
    if (::listen(fd, 8) != 0) {
        *what = "listen";
        return false;
    }
    return true;
}

// Closing the listener takes it out of the next poll set, and clients connecting after that are
// refused by the system; connections already open stay.
void ModuleSimulator::refuseFurtherConnections(bool aging) {
    (aging ? agingFd_ : listenFd_).reset();
}

ModuleSimulator::~ModuleSimulator() {
    stop();
}

// Any failure goes through `fail`, which reports errno and calls stop() to close whatever was
// opened before it. The wake pipe is created first, because stop() writes to it.
bool ModuleSimulator::start(std::string* error) {
    const auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + std::strerror(errno);
        stop();
        return false;
    };
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail("pipe");
    wakeRead_.reset(wake[0]);
    wakeWrite_.reset(wake[1]);

    if (settings_.enableTcp) {
        std::string what;
        if (!openListener(listenFd_, settings_.tcpPort, &what))
            return fail(what);
        if (settings_.agingPort != 0 && !openListener(agingFd_, settings_.agingPort, &what))
            return fail(what);
    }

    if (settings_.enableSerial) {
        // A pseudo-terminal stands in for the serial port: the tested program opens serialPath_
        // while the simulator reads and writes the master.
        masterFd_.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        if (!masterFd_.valid() || ::grantpt(masterFd_.get()) != 0 ||
            ::unlockpt(masterFd_.get()) != 0)
            return fail("pseudo-terminal");
        char name[128] = {};
        if (::ptsname_r(masterFd_.get(), name, sizeof name) != 0)
            return fail("ptsname");
        serialPath_ = name;
        // Held open so the line stays up between the program's opens and closes.
        slaveFd_.reset(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
        if (!slaveFd_.valid())
            return fail("open " + serialPath_);
        // Raw mode keeps the line discipline from echoing or rewriting the binary frames.
        termios tio{};
        if (::tcgetattr(slaveFd_.get(), &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(slaveFd_.get(), TCSANOW, &tio);
        }
        setNonBlocking(masterFd_.get());
        if (!settings_.serialLinkPath.empty()) {
            struct stat st {};
            // Only an existing symlink is removed; a regular file at the link path stays and makes
            // symlink() fail.
            if (::lstat(settings_.serialLinkPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
                ::unlink(settings_.serialLinkPath.c_str());
            if (::symlink(serialPath_.c_str(), settings_.serialLinkPath.c_str()) != 0)
                return fail("symlink " + settings_.serialLinkPath);
        }
    }

    if (settings_.enableDiscovery) {
        udpFd_.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        if (!udpFd_.valid())
            return fail("socket");
        const int on = 1;
        // Several simulators may answer the same broadcast, as several printers do.
        ::setsockopt(udpFd_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(settings_.discoveryPort);
        if (::inet_pton(AF_INET, settings_.discoveryAddress.c_str(), &a.sin_addr) != 1) {
            errno = EINVAL;
            return fail("discovery address " + settings_.discoveryAddress);
        }
        if (::bind(udpFd_.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            return fail("bind " + settings_.discoveryAddress + ":" +
                        std::to_string(settings_.discoveryPort));
    }

    // Cleared just before the thread starts, so a stop() from an earlier run does not end this
    // run's loop at once.
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

// The wake byte makes run()'s poll return at once, so the join does not wait out the one-second
// timeout. stop() can run more than once: later calls find no joinable thread and descriptors
// already reset.
void ModuleSimulator::stop() {
    stopping_ = true;
    if (wakeWrite_) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite_.get(), &byte, 1);
    }
    if (thread_.joinable())
        thread_.join();
    clients_.clear();
    for (dialog::io::UniqueFd* fd :
         {&listenFd_, &agingFd_, &udpFd_, &masterFd_, &slaveFd_, &wakeRead_, &wakeWrite_})
        fd->reset();
    // The link is removed only when this run made a pty, so a failed start before the serial step
    // leaves an unrelated path alone.
    if (!settings_.serialLinkPath.empty() && !serialPath_.empty())
        ::unlink(settings_.serialLinkPath.c_str());
    serialPath_.clear();
}

// Replaces any handler already registered for the tag; an empty `length` leaves an earlier length
// rule in place.
void ModuleSimulator::addHandler(const std::string& tagName, Handler handler, LengthRule length) {
    std::lock_guard lock(mutex_);
    handlers_[tagName] = std::move(handler);
    if (length)
        lengthRules_[tagName] = std::move(length);
}

void ModuleSimulator::addControlHandler(std::uint8_t code, ControlHandler handler) {
    std::lock_guard lock(mutex_);
    controlHandlers_[code] = std::move(handler);
}

// Resetting ignoredSets_ makes a new ignoreSetRequests count start from zero.
void ModuleSimulator::setFaults(const Faults& faults) {
    std::lock_guard lock(mutex_);
    settings_.faults = faults;
    ignoredSets_ = 0;
}

Faults ModuleSimulator::currentFaults() const {
    std::lock_guard lock(mutex_);
    return settings_.faults;
}

ModuleConfigBytes ModuleSimulator::record() const {
    std::lock_guard lock(mutex_);
    return settings_.record;
}

void ModuleSimulator::setRecord(const ModuleConfigBytes& record) {
    std::lock_guard lock(mutex_);
    settings_.record = record;
}

std::vector<PrinterRecord> ModuleSimulator::printers() const {
    std::lock_guard lock(mutex_);
    return settings_.printers;
}

std::vector<Bytes> ModuleSimulator::requests() const {
    std::lock_guard lock(mutex_);
    return {requests_.begin(), requests_.end()};
}

// serialIn_ may hold up to twice serialHistory bytes between trims, so only the newest
// serialHistory are returned.
Bytes ModuleSimulator::serialBytesIn() const {
    std::lock_guard lock(mutex_);
    const std::size_t kept = std::min(serialIn_.size(), settings_.serialHistory);
    return {serialIn_.end() - static_cast<std::ptrdiff_t>(kept), serialIn_.end()};
}

std::vector<Bytes> ModuleSimulator::datagramsIn() const {
    std::lock_guard lock(mutex_);
    return {datagrams_.begin(), datagrams_.end()};
}

// A bounded FIFO: with requestHistory 3 and three kept, the oldest is dropped before the new one
// is added; 0 keeps nothing. Callers hold mutex_.
void ModuleSimulator::keepRequest(std::deque<Bytes>& history, ByteSpan message) {
    if (settings_.requestHistory == 0)
        return;
    while (history.size() >= settings_.requestHistory)
        history.pop_front();
    history.emplace_back(message.begin(), message.end());
}

// Polls openClients_ every 5 ms; run() refreshes it after closed clients are erased, so a client
// counts until the next loop pass.
bool ModuleSimulator::waitUntilIdle(int timeoutMs) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (openClients_.load() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Waits on the wake pipe, so stop() cuts the sleep short; false means the simulator is stopping
// and the caller must give up at once.
bool ModuleSimulator::sleepInterruptible(int ms) {
    if (ms <= 0)
        return !stopping_;
    pollfd p{wakeRead_.get(), POLLIN, 0};
    ::poll(&p, 1, ms);
    return !stopping_;
}

// An empty onlyFor applies every fault to every request; otherwise only to requests of that exact
// tag.
bool ModuleSimulator::faultApplies(const std::string& requestTag, const Faults& faults) const {
    return faults.onlyFor.empty() || faults.onlyFor == requestTag;
}

Reply ModuleSimulator::onSysReq(const Request& request) {
    Bytes info;
    std::string versionAfterFirmware;
    {
        std::lock_guard lock(mutex_);
        info.assign(settings_.info.begin(), settings_.info.end());
        versionAfterFirmware = settings_.versionAfterFirmware;
    }
    // A module runs the image it took and reports that image's version from then on.
    if (!versionAfterFirmware.empty() && maintenance_->anyFirmwareTaken()) {
        ModuleInfo facts;
        if (decodeModuleInfoBlock(info, facts)) {
            facts.firmwareVersion = versionAfterFirmware;
            const ModuleInfoBytes bytes = encodeModuleInfo(facts);
            info.assign(bytes.begin(), bytes.end());
        }
    }
    const Faults faults = currentFaults();
    if (faults.shortSysRsp && faultApplies(request.tagName, faults))
        info.resize(50);
    return Reply{sealMessage(IfTags::SysRsp, info)};
}

Reply ModuleSimulator::onIfGet(const Request&) {
    return Reply{sealMessage(IfTags::IfCur, record())};
}

Reply ModuleSimulator::onIfSet(const Request& request) {
    const Faults faults = currentFaults();
    const ByteSpan payload = request.payload();
    // A refused set or a payload shorter than one record is answered with Fail and nothing stored.
    if ((faults.refuse && faultApplies(request.tagName, faults)) ||
        payload.size() < kModuleConfigSize)
        return Reply{sealMessage(IfTags::Fail)};
    // loseWrite confirms the set but leaves the stored record unchanged, so a later IF__GET
    // returns the old values.
    if (faults.loseWrite && faultApplies(request.tagName, faults))
        return Reply{sealMessage(IfTags::IfSuc)};
    ModuleConfigBytes record{};
    std::copy_n(payload.begin(), kModuleConfigSize, record.begin());
    setRecord(record);
    return Reply{sealMessage(IfTags::IfSuc)};
}

Reply ModuleSimulator::onBssReq(const Request&) {
    Bytes payload;
    int delay;
    {
        std::lock_guard lock(mutex_);
        payload = settings_.bssPayload;
        delay = settings_.bssDelayMs;
    }
    // The delay travels in the Reply, so the serving loop waits on the wake pipe instead of the
    // handler blocking.
    return Reply{sealMessage(IfTags::BssRsp, payload), delay};
}

// Every request is recorded and logged before lookup, answered or not. The handler is copied out
// and run after the lock is released, since handlers call record(), currentFaults() and
// setRecord(), which lock the same non-recursive mutex.
Reply ModuleSimulator::dispatch(const Request& request) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        keepRequest(requests_, request.message);
        if (!settings_.requestLog.empty())
            std::ofstream(settings_.requestLog, std::ios::app)
                << settings_.listenAddress << " " << request.tagName << "\n";
        const auto it = handlers_.find(request.tagName);
        if (it == handlers_.end())
            return Reply{};
        handler = it->second;
    }
    return handler(request);
}

// Takes the first complete request whose checksum holds, removing its bytes; nullopt means more
// bytes are needed.
std::optional<Request> ModuleSimulator::takeMessage(Bytes& buffer) {
    for (;;) {
        // Resynchronise on the tag prefix; anything before it is noise.
        const auto start =
            std::search(buffer.begin(), buffer.end(), kPrefix.begin(), kPrefix.end());
        if (start == buffer.end()) {
            // With no prefix, up to its length minus one trailing bytes are kept, so a prefix
            // split across two reads is still found.
            const std::size_t keep = std::min(buffer.size(), kPrefix.size() - 1);
            buffer.erase(buffer.begin(), buffer.end() - static_cast<std::ptrdiff_t>(keep));
            return std::nullopt;
        }
        buffer.erase(buffer.begin(), start);
        if (buffer.size() < IfTag::kSize)
            return std::nullopt;
        // The seven bytes at offsets 10 to 16 are the tag name used for lookup.
        const std::string tagName(buffer.begin() + 10, buffer.begin() + 17);
        std::size_t length = 0;
        LengthRule rule;
        {
            std::lock_guard lock(mutex_);
            if (const auto it = lengthRules_.find(tagName); it != lengthRules_.end())
                rule = it->second;
        }
        if (rule) {
            const auto total = rule(ByteSpan(buffer));
            if (!total) {
                if (buffer.size() > kMaxPending)
                    buffer.clear();
                return std::nullopt;
            }
            // A rule's length is raised to at least the tag plus the checksum, so the payload()
            // subspan never underflows; a length over kMaxPending clears the buffer at once.
            length = std::max(*total, IfTag::kSize + 2);
            if (length > kMaxPending) {
                buffer.clear();
                return std::nullopt;
            }
            if (buffer.size() < length)
                return std::nullopt;
        } else if (const auto payload = knownPayloadLength(tagName)) {
            length = ifMessageLength(*payload);
            if (buffer.size() < length)
                return std::nullopt;
        } else {
            // A tag of a later exchange: the shortest prefix that checks.
            for (std::size_t n = IfTag::kSize + 2; n <= buffer.size(); n += 2) {
                if (ifChecksumOk(ByteSpan(buffer.data(), n))) {
                    length = n;
                    break;
                }
            }
            if (length == 0) {
                if (buffer.size() > kMaxPending)
                    buffer.clear();
                return std::nullopt;
            }
        }
        Bytes message(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
        if (!ifChecksumOk(message))
            continue; // a damaged request goes unanswered, as the module does
        return Request{tagName, std::move(message)};
    }
}

// wrongTag re-seals the body under another tag, so its checksum is valid and only the tag is
// wrong; badChecksum then flips the lowest bit of the last byte, and the two faults can stack.
Bytes ModuleSimulator::applyMessageFaults(const std::string& requestTag, Bytes reply,
                                          const Faults& faults) {
    if (reply.empty() || !faultApplies(requestTag, faults))
        return reply;
    if (faults.wrongTag && reply.size() >= IfTag::kSize + 2) {
        const ByteSpan body(reply.data() + IfTag::kSize, reply.size() - IfTag::kSize - 2);
        reply = sealMessage(IfTag("WRONGTG"), body);
    }
    if (faults.badChecksum)
        reply.back() ^= 0x01;
    return reply;
}

// Called when the connection polls readable; reads once, then answers every complete request now
// in the buffer.
void ModuleSimulator::serveClient(Client& client) {
    // A firmware block is 21 KB: taken in one receive, not six, when a fleet of simulators
    // shares two cores.
    std::uint8_t chunk[64 * 1024];
    const ssize_t n = ::recv(client.fd.get(), chunk, sizeof chunk, MSG_DONTWAIT);
    // recv returning 0 is the peer closing; EAGAIN and EINTR only mean nothing to read yet.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        client.fd.reset();
        return;
    }
    if (n < 0)
        return;
    client.buffer.insert(client.buffer.end(), chunk, chunk + n);
    while (client.fd.valid()) {
        auto request = takeMessage(client.buffer);
        if (!request)
            return;
        request->connection = client.id;
        // Marks the connection as maintenance traffic, which refuseReconnect in run() looks for
        // once it closes.
        if (MaintenanceService::isMaintenanceTag(request->tagName))
            client.maintenance = true;
        const Reply reply = dispatch(*request);
        const Faults faults = currentFaults();
        const bool applies = faultApplies(request->tagName, faults);
        // A handler can ask to close without answering by returning an empty message with
        // closeAfter.
        if ((applies && faults.drop) || (reply.message.empty() && reply.closeAfter)) {
            client.fd.reset();
            return;
        }
        if ((applies && faults.silence) || reply.message.empty())
            continue;
        if (!sleepInterruptible(reply.delayMs + (applies ? faults.delayMs : 0)))
            return;
        const Bytes out = applyMessageFaults(request->tagName, reply.message, faults);
        // With splitChunk the reply goes out in pieces separated by splitGapMs; a failed write
        // stops the rest, and closeAfter still closes afterwards.
        const std::size_t chunkSize =
            applies && faults.splitChunk > 0 ? faults.splitChunk : out.size();
        for (std::size_t at = 0; at < out.size(); at += chunkSize) {
            if (at > 0 && !sleepInterruptible(faults.splitGapMs))
                return;
            if (!writeAll(client.fd.get(), out.data() + at, std::min(chunkSize, out.size() - at)))
                break;
        }
        if (reply.closeAfter) {
            client.fd.reset();
        }
    }
}

// Mirrors serveClient for the aging port, but framing comes from takeAgingRequest and every answer
// from MaintenanceService. Any request here marks the connection as maintenance.
void ModuleSimulator::serveAgingClient(Client& client) {
    std::vector<std::uint8_t> chunk(65536);
    const ssize_t n = ::recv(client.fd.get(), chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        client.fd.reset();
        return;
    }
    if (n < 0)
        return;
    client.buffer.insert(client.buffer.end(), chunk.begin(), chunk.begin() + n);
    while (client.fd.valid()) {
        const auto request = takeAgingRequest(client.buffer, client.agingParse);
        if (!request)
            return;
        client.maintenance = true;
        const Faults faults = currentFaults();
        const bool applies = faultApplies(request->tagName, faults);
        if (applies && faults.drop) {
            client.fd.reset();
            return;
        }
        const Bytes reply = maintenance_->agingReply(*request, faults);
        if ((applies && faults.silence) || reply.empty())
            continue;
        if (!sleepInterruptible(applies ? faults.delayMs : 0))
            return;
        // Unlike serveClient, a failed write closes the connection here.
        if (!writeAll(client.fd.get(), reply.data(), reply.size())) {
            client.fd.reset();
        }
    }
}

// Callers pass an empty Faults to write in one piece, or the request's faults for split writes.
void ModuleSimulator::sendSerial(const Bytes& raw, const Faults& faults) {
    const bool split = faults.splitChunk > 0;
    const std::size_t chunkSize = split ? faults.splitChunk : raw.size();
    for (std::size_t at = 0; at < raw.size(); at += chunkSize) {
        if (at > 0 && !sleepInterruptible(faults.splitGapMs))
            return;
        if (!writeAll(masterFd_.get(), raw.data() + at, std::min(chunkSize, raw.size() - at)))
            return;
    }
}

// Reads what the master has, keeps a copy for serialBytesIn, and parses frames starting 1F 57 43:
// a non-hex fourth byte marks a fixed 7-byte control command, hex digits mark a hex-encoded
// message ending in 03.
void ModuleSimulator::serveSerial() {
    std::uint8_t chunk[4096];
    const ssize_t n = ::read(masterFd_.get(), chunk, sizeof chunk);
    if (n <= 0)
        return;
    {
        std::lock_guard lock(mutex_);
        serialIn_.insert(serialIn_.end(), chunk, chunk + n);
        // Trimmed in large steps, so a long transfer moves each byte about once.
        if (serialIn_.size() > 2 * settings_.serialHistory)
            serialIn_.erase(serialIn_.begin(),
                            serialIn_.end() - static_cast<std::ptrdiff_t>(settings_.serialHistory));
    }
    serialBuffer_.insert(serialBuffer_.end(), chunk, chunk + n);

    for (;;) {
        static constexpr std::uint8_t kStart[] = {0x1F, 0x57, 0x43};
        const auto start = std::search(serialBuffer_.begin(), serialBuffer_.end(),
                                       std::begin(kStart), std::end(kStart));
        if (start == serialBuffer_.end()) {
            // Two bytes are kept so a three-byte start split across reads is still matched.
            const std::size_t keep = std::min<std::size_t>(serialBuffer_.size(), 2);
            serialBuffer_.erase(serialBuffer_.begin(),
                                serialBuffer_.end() - static_cast<std::ptrdiff_t>(keep));
            return;
        }
        serialBuffer_.erase(serialBuffer_.begin(), start);
        if (serialBuffer_.size() < 4)
            return;
        const Faults faults = currentFaults();

        if (!isHexDigit(serialBuffer_[3])) {
            // A control command: 1F 57 43 code 1D 1F 03.
            if (serialBuffer_.size() < 7)
                return;
            const std::uint8_t code = serialBuffer_[3];
            serialBuffer_.erase(serialBuffer_.begin(), serialBuffer_.begin() + 7);
            // Codes other than kAttentionCode go to a registered control handler; an unknown code
            // is consumed with no answer.
            if (code != kAttentionCode) {
                ControlHandler handler;
                {
                    std::lock_guard lock(mutex_);
                    if (const auto it = controlHandlers_.find(code); it != controlHandlers_.end())
                        handler = it->second;
                }
                if (handler) {
                    const Bytes raw = handler(code);
                    if (!raw.empty())
                        writeAll(masterFd_.get(), raw.data(), raw.size());
                }
                continue;
            }
            const bool applies = faultApplies("ATTENTION", faults);
            if (applies && faults.silence)
                continue;
            if (!sleepInterruptible(applies ? faults.delayMs : 0))
                return;
            // The attention answer repeats the frame with 4D in place of 43; badAttention swaps
            // the code byte for 0x7E.
            const std::uint8_t answer = faults.badAttention ? 0x7E : kAttentionCode;
            const Bytes raw{0x1F, 0x57, 0x4D, answer, 0x1D, 0x1F, 0x03};
            writeAll(masterFd_.get(), raw.data(), raw.size());
            continue;
        }

        const auto end = std::find(serialBuffer_.begin() + 3, serialBuffer_.end(), 0x03);
        if (end == serialBuffer_.end()) {
            // Past twice kMaxPending with no end byte the partial frame is discarded.
            if (serialBuffer_.size() > 2 * kMaxPending)
                serialBuffer_.clear();
            return;
        }
        Bytes decoded;
        // Each pair of hex digits after the start becomes one byte; a lone last digit before 03 is
        // dropped.
        for (auto it = serialBuffer_.begin() + 3; it + 1 < end; it += 2)
            decoded.push_back(static_cast<std::uint8_t>(hexValue(*it) * 16 + hexValue(*(it + 1))));
        serialBuffer_.erase(serialBuffer_.begin(), end + 1);

        // Firmware and certificate frames go to MaintenanceService first; its answers are written
        // whole, without the request's fault options.
        if (const auto raw = maintenance_->serialFrame(decoded, faults)) {
            if (!raw->empty())
                sendSerial(*raw, Faults{});
            continue;
        }
        // Anything else is read as an ordinary tagged message inside the decoded bytes, with the
        // same resynchronising framing as TCP.
        const auto request = takeMessage(decoded);
        if (!request)
            continue;
        const Reply reply = dispatch(*request);
        const bool applies = faultApplies(request->tagName, faults);
        // A serial line has no connection to close, so drop acts like silence here.
        if ((applies && (faults.silence || faults.drop)) || reply.message.empty())
            continue;
        if (!sleepInterruptible(reply.delayMs + (applies ? faults.delayMs : 0)))
            return;
        const Bytes message = applyMessageFaults(request->tagName, reply.message, faults);
        const char* digits =
            applies && faults.uppercaseHex ? "0123456789ABCDEF" : "0123456789abcdef";
        // The reply is framed with 1F 57 4D before and 03 after, as two hex digits per byte, upper
        // case only under uppercaseHex.
        Bytes raw{0x1F, 0x57, 0x4D};
        for (std::uint8_t b : message) {
            raw.push_back(static_cast<std::uint8_t>(digits[b >> 4]));
            raw.push_back(static_cast<std::uint8_t>(digits[b & 0x0F]));
        }
        raw.push_back(0x03);
        sendSerial(raw, applies ? faults : Faults{});
    }
}

// Every datagram is recorded, even one whose checksum fails; answers go to the sender's address
// but to replyPort.
void ModuleSimulator::serveDiscovery() {
    std::uint8_t datagram[2048];
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t n = ::recvfrom(udpFd_.get(), datagram, sizeof datagram, MSG_DONTWAIT,
                                 reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n <= 0)
        return;
    const ByteSpan bytes(datagram, static_cast<std::size_t>(n));
    {
        std::lock_guard lock(mutex_);
        keepRequest(datagrams_, bytes);
    }
    if (!ifChecksumOk(bytes))
        return;
    sockaddr_in to = from;
    to.sin_port = htons(settings_.replyPort);
    const auto sendTo = [&](const Bytes& message) {
        ::sendto(udpFd_.get(), message.data(), message.size(), 0, reinterpret_cast<sockaddr*>(&to),
                 sizeof to);
    };
    const Faults faults = currentFaults();

    // A search answers with one RegRsp per printer. The fault options add a Timeout first, stray
    // SetRsp and RegRsp first, or a damaged RegRsp copy.
    if (IfTags::PrtReg.matches(bytes)) {
        {
            std::lock_guard lock(mutex_);
            keepRequest(requests_, bytes);
        }
        if (faults.discoveryTimeoutFirst)
            sendTo(sealMessage(IfTags::Timeout));
        if (faults.discoveryStrayFirst) {
            sendTo(sealMessage(IfTags::SetRsp));
            sendTo(sealMessage(IfTags::RegRsp));
        }
        const std::vector<PrinterRecord> all = printers();
        int sent = 0;
        for (const PrinterRecord& printer : all) {
            // Example: with discoveryDamagedAfter 2 and five printers, a damaged copy of the third
            // record goes out just before its good copy; set equal to the count, a damaged Timeout
            // follows the last record.
            if (sent == faults.discoveryDamagedAfter) {
                Bytes damaged = sealMessage(IfTags::RegRsp, encodePrinterRecord(printer));
                damaged.back() ^= 0xFF;
                sendTo(damaged);
            }
            sendTo(sealMessage(IfTags::RegRsp, encodePrinterRecord(printer)));
            // Let the receiver keep up with a crowd of printers.
            if (++sent % 32 == 0 && !sleepInterruptible(1))
                return;
        }
        if (sent == faults.discoveryDamagedAfter) {
            Bytes damaged = sealMessage(IfTags::Timeout);
            damaged.back() ^= 0xFF;
            sendTo(damaged);
        }
        return;
    }

    // A set carries one printer record after the tag and is matched by MAC address; a set whose
    // MAC matches no printer gets no answer.
    if (IfTags::PrtSet.matches(bytes) && bytes.size() >= IfTag::kSize + kPrinterRecordSize) {
        const PrinterRecord wanted =
            decodePrinterRecord(bytes.subspan(IfTag::kSize, kPrinterRecordSize));
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            keepRequest(requests_, bytes);
            // The first ignoreSetRequests sets after setFaults are recorded but left unanswered
            // and unapplied.
            if (ignoredSets_ < settings_.faults.ignoreSetRequests) {
                ++ignoredSets_;
                return;
            }
            for (PrinterRecord& printer : settings_.printers) {
                if (printer.macAddress != wanted.macAddress)
                    continue;
                // Only the network fields are copied; the MAC, version and baud flag stay as they
                // were.
                printer.ipAddress = wanted.ipAddress;
                printer.subnetMask = wanted.subnetMask;
                printer.gateway = wanted.gateway;
                printer.portNumber = wanted.portNumber;
                printer.dhcpDisabled = wanted.dhcpDisabled;
                printer.inactivityTime = wanted.inactivityTime;
                printer.httpsState = wanted.httpsState;
                answer = sealMessage(IfTags::SetRsp, encodePrinterRecord(printer));
                break;
            }
        }
        if (answer.empty())
            return;
        // Replies to an earlier search that a crowd of printers is still sending.
        for (int i = 0; i < settings_.faults.strayBeforeSet; ++i)
            sendTo(sealMessage(IfTags::RegRsp, encodePrinterRecord(wanted)));
        sendTo(answer);
    }
}

// Rebuilds the poll set every pass because listeners can close and clients come and go. Index 0 is
// the wake pipe, which only ends the wait; stopping_ is tested after it.
void ModuleSimulator::run() {
    while (!stopping_) {
        std::vector<pollfd> fds;
        fds.push_back({wakeRead_.get(), POLLIN, 0});
        if (listenFd_.valid())
            fds.push_back({listenFd_.get(), POLLIN, 0});
        if (agingFd_.valid())
            fds.push_back({agingFd_.get(), POLLIN, 0});
        if (udpFd_.valid())
            fds.push_back({udpFd_.get(), POLLIN, 0});
        if (masterFd_.valid())
            fds.push_back({masterFd_.get(), POLLIN, 0});
        const std::size_t firstClient = fds.size();
        for (const Client& c : clients_)
            fds.push_back({c.fd.get(), POLLIN, 0});

        // The one-second timeout bounds how long a stop without a wake byte can take.
        const int ready = ::poll(fds.data(), fds.size(), 1000);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0 || stopping_)
            continue;
        for (std::size_t i = 1; i < firstClient; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLERR | POLLHUP)))
                continue;
            if (fds[i].fd == listenFd_.get() || fds[i].fd == agingFd_.get()) {
                const bool aging = fds[i].fd == agingFd_.get();
                const int fd = ::accept4(fds[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    Client client;
                    client.fd.reset(fd);
                    client.aging = aging;
                    // Ids only increase, so a MaintenanceService download can tell a new
                    // connection from the one it served.
                    client.id = nextClientId_++;
                    clients_.push_back(std::move(client));
                    openClients_ = static_cast<int>(clients_.size());
                    ++accepted_;
                }
            } else if (fds[i].fd == udpFd_.get()) {
                serveDiscovery();
            } else if (fds[i].fd == masterFd_.get()) {
                serveSerial();
            }
        }
        for (std::size_t i = firstClient; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLERR | POLLHUP)))
                continue;
            // The client is found by descriptor, since clients_ and the poll entries are only kept
            // aligned by order of creation.
            for (Client& c : clients_) {
                if (c.fd.get() != fds[i].fd)
                    continue;
                if (c.aging)
                    serveAgingClient(c);
                else
                    serveClient(c);
            }
        }
        // Once a maintenance connection has closed, refuseReconnect closes the listener of the
        // same kind, so the next connect attempt fails.
        if (currentFaults().refuseReconnect)
            for (const Client& c : clients_)
                if (!c.fd.valid() && c.maintenance)
                    refuseFurtherConnections(c.aging);
        // Closed connections are erased only here, after every handler has run for this pass.
        std::erase_if(clients_, [](const Client& c) { return !c.fd.valid(); });
        openClients_ = static_cast<int>(clients_.size());
    }
}

} // namespace modulesim

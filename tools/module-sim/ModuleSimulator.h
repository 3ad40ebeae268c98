// A simulated WLAN module: answers the configuration, BSS and discovery requests as a module
// does, over TCP, a pseudo-terminal and UDP, and injects faults on demand. Used by module-sim,
// by the protocol tests (in-process) and by the command-line tests.
//
// Requests are dispatched by tag to handlers; later tools register more (firmware,
// certificates) with addHandler without touching the transports.
#pragma once

#include "corvane/protocol/Discovery.h"
#include "corvane/protocol/IfMessage.h"
#include "corvane/protocol/ModuleConfig.h"
#include "dialog/io/UniqueFd.h"
#include "tools/module-sim/MaintenanceSim.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace modulesim {

using Bytes = std::vector<std::uint8_t>;

// Faults apply to the replies of every request, or only to those of the request tag named in
// `onlyFor` ("IF__GET", "SYS_REQ" ...).
struct Faults {
    bool silence = false;       // no answer at all (serial: not even to attention)
    std::size_t splitChunk = 0; // send replies in pieces of this many bytes
    int splitGapMs = 20;        // pause between the pieces
    bool badChecksum = false;   // last checksum byte flipped
    bool wrongTag = false;      // correctly sealed, but tagged "WRONGTG"
    bool refuse = false;        // IF__SET answered with a sealed ___FAIL, record kept
    bool loseWrite = false;     // IF__SET answered IF__SUC, but the old record kept
    bool drop = false;          // the connection is closed instead of answering
    int delayMs = 0;            // every answer this much later
    bool shortSysRsp = false;   // SYS_RSP of 70 bytes
    bool uppercaseHex = false;  // serial replies in uppercase hex digits
    bool badAttention = false;  // attention answered 1F 57 4D 7E
    std::string onlyFor;
    // Discovery.
    bool discoveryTimeoutFirst = false; // a TIMEOUT reply before the records
    bool discoveryStrayFirst = false;   // a SET_RSP and a REG_RSP without record before them
    int discoveryDamagedAfter = -1;     // a damaged datagram after this many records
    int ignoreSetRequests = 0;          // the first N PRT_SET requests go unanswered
    int strayBeforeSet = 0;             // N late discovery replies go out before a SET_RSP
    // Maintenance.
    int refuseBlock = 0;          // every firmware block or certificate chunk refused N times
    int dropAtBlock = -1;         // the connection closes instead of taking block N (once)
    bool crcSummary = false;      // FW__CRC answered CRC_ERR
    bool noStart = false;         // serial start commands answered without "STRT"
    bool refuseStop = false;      // FW_XREQ answered ___FAIL instead of FW_XRSP
    bool oversizeBundle = false;  // the bundle served is larger than the PC's 10240 bytes
    int agingFailEvery = 0;       // every Nth aging request answered ___FAIL
    bool refuseReconnect = false; // once a maintenance connection closed, no more are accepted
};

// How much of what arrived a simulator keeps for a look afterwards: a long run or a fleet of
// roll-outs must not grow with every request.
inline constexpr std::size_t kDefaultRequestHistory = 64;
inline constexpr std::size_t kDefaultSerialHistory = 256 * 1024;

struct Settings {
    std::string listenAddress = "127.0.0.1";
    std::uint16_t tcpPort = 3318;
    bool enableTcp = true;
    bool enableSerial = false;
    std::string serialLinkPath; // optional symlink to the pseudo-terminal
    bool enableDiscovery = false;
    std::string discoveryAddress = "127.255.255.255";
    std::uint16_t discoveryPort = 3337;
    std::uint16_t replyPort = 9000;

    corvane::ModuleConfigBytes record{};
    corvane::ModuleInfoBytes info{};
    Bytes bssPayload; // BSS_RSP payload
    int bssDelayMs = 0;
    std::vector<corvane::PrinterRecord> printers;
    Faults faults;

    std::uint16_t agingPort = 3319;   // 0: no aging port
    std::string firmwareOut;          // the received image is written here once its summary checks
    std::string versionAfterFirmware; // reported as the firmware version once an image is taken
    std::string requestLog;           // each request appended as "ADDRESS TAG" (a line)
    std::string certificateOutDir;    // uploaded certificates: ca.pem, client-key.pem, client.pem
    Bytes certificateBundle;          // served for download (empty: demoBundle())
    std::size_t requestHistory = kDefaultRequestHistory; // requests and datagrams kept
    std::size_t serialHistory = kDefaultSerialHistory;   // raw serial bytes kept
};

// What a handler got and what it answers.
struct Request {
    std::string tagName;               // seven characters
    Bytes message;                     // the whole checked message
    std::uint64_t connection = 0;      // which TCP connection brought it (0: serial)
    corvane::ByteSpan payload() const; // bytes between tag and checksum
};

struct Reply {
    Bytes message;           // a finished message; empty: no answer
    int delayMs = 0;         // added to any fault delay
    bool closeAfter = false; // with an empty message: the connection closes instead
};

using Handler = std::function<Reply(const Request&)>;
// For a request whose length its tag does not fix (a firmware block, say): the whole message's
// length once the pending bytes tell it, or nothing while more are needed.
using LengthRule = std::function<std::optional<std::size_t>(corvane::ByteSpan pending)>;
// Answers a serial control command (1F 57 43 code 1D 1F 03) with raw bytes; empty: silence.
using ControlHandler = std::function<Bytes(std::uint8_t code)>;

// A demo record, system information and scan list, so the simulator answers sensibly with no
// options at all.
corvane::ModuleConfig demoConfig();
corvane::ModuleInfo demoInfo();
Bytes demoBssPayload(std::size_t count);
// `count` printers with distinct MAC and IP addresses, IPs counting up from `firstIp`.
std::vector<corvane::PrinterRecord> makePrinters(std::size_t count, std::uint32_t firstIp,
                                                 std::uint8_t versionMajor,
                                                 std::uint8_t versionMinor);
// A sealed message of `tag` with `payload`.
Bytes sealMessage(const corvane::IfTag& tag, corvane::ByteSpan payload = {});

class ModuleSimulator {
public:
    explicit ModuleSimulator(Settings settings);
    ~ModuleSimulator();
    ModuleSimulator(const ModuleSimulator&) = delete;
    ModuleSimulator& operator=(const ModuleSimulator&) = delete;

    // Binds, creates the pseudo-terminal and starts answering. False with `error` set when a
    // socket or the terminal cannot be had.
    bool start(std::string* error = nullptr);
    void stop();

    // Path of the pseudo-terminal's device (empty without serial).
    std::string serialPath() const { return serialPath_; }

    // Replaces or adds the handler of a request tag (seven-character name). Without a length
    // rule, a request of an unknown tag ends at the shortest prefix that checks.
    void addHandler(const std::string& tagName, Handler handler, LengthRule length = {});
    // Replaces or adds the answer to a serial control command (attention is built in).
    void addControlHandler(std::uint8_t code, ControlHandler handler);
    void setFaults(const Faults& faults);
    Faults faults() const { return currentFaults(); }

    MaintenanceService& maintenance() { return *maintenance_; }
    const MaintenanceService& maintenance() const { return *maintenance_; }

    corvane::ModuleConfigBytes record() const;
    void setRecord(const corvane::ModuleConfigBytes& record);
    std::vector<corvane::PrinterRecord> printers() const;
    // The last Settings::requestHistory request messages that checked, in arrival order, from
    // every transport.
    std::vector<Bytes> requests() const;
    // The last Settings::serialHistory raw bytes that arrived on the serial line.
    Bytes serialBytesIn() const;
    // The last Settings::requestHistory datagrams sent to the discovery port, damaged ones
    // included.
    std::vector<Bytes> datagramsIn() const;
    int connectionsAccepted() const { return accepted_.load(); }
    // TCP connections the simulator still holds.
    int openConnections() const { return openClients_.load(); }
    // Waits (at most `timeoutMs`) until the simulator has closed every TCP connection, so a
    // caller counting its own descriptors sees only its own.
    bool waitUntilIdle(int timeoutMs = 2000) const;

private:
    struct Client {
        dialog::io::UniqueFd fd;
        Bytes buffer;
        bool aging = false;
        bool maintenance = false; // carried a firmware, certificate or aging request
        std::uint64_t id = 0;
        AgingParse agingParse;
    };

    void run();
    bool sleepInterruptible(int ms);
    Reply dispatch(const Request& request);
    std::optional<Request> takeMessage(Bytes& buffer);
    Bytes applyMessageFaults(const std::string& requestTag, Bytes reply, const Faults& faults);
    bool faultApplies(const std::string& requestTag, const Faults& faults) const;
    void serveClient(Client& client);
    void serveAgingClient(Client& client);
    bool openListener(dialog::io::UniqueFd& fd, std::uint16_t port, std::string* what);
    void refuseFurtherConnections(bool aging);
    void serveSerial();
    void serveDiscovery();
    void sendSerial(const Bytes& raw, const Faults& faults);
    Faults currentFaults() const;
    void keepRequest(std::deque<Bytes>& history, corvane::ByteSpan message); // mutex_ held

    Reply onSysReq(const Request&);
    Reply onIfGet(const Request&);
    Reply onIfSet(const Request&);
    Reply onBssReq(const Request&);

    Settings settings_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, LengthRule> lengthRules_;
    std::map<std::uint8_t, ControlHandler> controlHandlers_;
    std::deque<Bytes> requests_;
    Bytes serialIn_; // trimmed to serialHistory once it holds twice that
    std::deque<Bytes> datagrams_;
    int ignoredSets_ = 0;

    dialog::io::UniqueFd listenFd_;
    dialog::io::UniqueFd agingFd_;
    std::uint64_t nextClientId_ = 1;
    std::unique_ptr<MaintenanceService> maintenance_;
    dialog::io::UniqueFd udpFd_;
    dialog::io::UniqueFd masterFd_;
    dialog::io::UniqueFd slaveFd_;
    dialog::io::UniqueFd wakeRead_;
    dialog::io::UniqueFd wakeWrite_;
    std::string serialPath_;
    Bytes serialBuffer_;
    std::vector<Client> clients_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> openClients_{0};
    std::thread thread_;
};

} // namespace modulesim

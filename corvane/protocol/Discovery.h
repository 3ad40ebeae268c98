// Printer discovery (PRT_REG broadcast, one REG_RSP per printer) and quick configuration
// (PRT_SET, answered by SET_RSP) over UDP: requests to port 3337, replies on local port 9000.
#pragma once

#include "corvane/protocol/Callbacks.h"
#include "corvane/protocol/IfMessage.h"
#include "dialog/io/AbortSignal.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::size_t kPrinterRecordSize = 29;
inline constexpr std::size_t kDiscoverySlots = 500;
inline constexpr std::size_t kMaxPrinterRows = 101;
inline constexpr std::size_t kPrtSetRequestSize = IfTag::kSize + kPrinterRecordSize; // 47

using PrinterRecordBytes = std::array<std::uint8_t, kPrinterRecordSize>;

// One printer's announcement, and the settings PRT_SET sends to it.
struct PrinterRecord {
    std::array<std::uint8_t, 6> macAddress{};
    std::uint32_t ipAddress = 0; // first octet in the most significant byte
    std::uint32_t subnetMask = 0;
    std::uint32_t gateway = 0;
    std::uint16_t portNumber = 0;
    std::uint8_t baudRateFlag = 0;
    std::uint8_t versionMinor = 0;
    std::uint8_t versionMajor = 0;
    std::uint8_t dhcpDisabled = 0; // 1: DHCP off
    std::uint16_t inactivityTime = 0;
    std::uint8_t httpsState = 0;

    // Both version bytes zero: an empty slot.
    bool isEmpty() const { return versionMinor == 0 && versionMajor == 0; }

    friend bool operator==(const PrinterRecord&, const PrinterRecord&) = default;
};

// Reads 29 bytes (fewer: missing bytes count as zero).
PrinterRecord decodePrinterRecord(ByteSpan bytes);
// 29 bytes; the two reserved bytes are zero.
PrinterRecordBytes encodePrinterRecord(const PrinterRecord& record);
// The 47 bytes setPrinter takes: the PRT_SET tag followed by the record.
std::array<std::uint8_t, kPrtSetRequestSize> buildPrtSetRequest(const PrinterRecord& record);

// The 500 reply slots of one search, all empty at the start. (Not named "slots": Qt code
// includes this header.)
struct DiscoveryTable {
    std::array<PrinterRecord, kDiscoverySlots> records{};
    void clear() { records.fill(PrinterRecord{}); }
};

// 0 for a datagram whose checksum fails, 2 for TIMEOUT, 1 for anything else; a REG_RSP's
// record goes into `slot` (a REG_RSP too short to hold one leaves the slot empty).
int classifyDiscoveryReply(ByteSpan datagram, std::size_t slot, DiscoveryTable& table);

// One row of the Printer Search list.
struct PrinterRow {
    std::string no;
    std::string macAddress; // 12 hex digits
    std::string ipAddress;
    std::string subnetMask;
    std::string gateway;
    std::string port;
    std::string baudrate; // "115200" or "-"
    std::string version;  // "Ver 1.5"
    std::string dhcp;     // "Enable" / "Disable"
    std::string inactivityTime;
    std::string https; // "Enable" / "Disable"
    PrinterRecord record;

    friend bool operator==(const PrinterRow&, const PrinterRow&) = default;
};

inline constexpr std::array<std::string_view, 11> kPrinterColumns{
    "NO",       "MAC Address", "IP Adddress", "SubNetMask",     "Gateway", "Port",
    "Baudrate", "Version",     "DHCP",        "InactivityTime", "Https"};

// "%02X%02X%02X%02X%02X%02X".
std::string formatPrinterMac(const std::array<std::uint8_t, 6>& mac);
PrinterRow makePrinterRow(std::size_t number, const PrinterRecord& record);
// Slot by slot: skips a slot whose MAC and IP address equal those of a lower slot, stops at
// the first empty slot or after `maxRows` rows (the Printer Search list's 101 by default;
// kDiscoverySlots lists every distinct printer the search took).
std::vector<PrinterRow> printerRows(const DiscoveryTable& table,
                                    std::size_t maxRows = kMaxPrinterRows);

struct DiscoverySettings {
    // Every test points this at 127.255.255.255.
    std::string broadcastAddress = "255.255.255.255";
    std::uint16_t requestPort = 3337;
    std::uint16_t replyPort = 9000;
    int receiveTimeoutMs = 1500;
    int searchWindowMs = 4000;
    int requestCopies = 5;
    int setAttempts = 6;
};

// Ends a search or a set from another thread: abort() wakes its waiting receive at once and it
// ends as stopped. One per search or set; once aborted it stays so.
//
// Thread rule: abort() and aborted() from any thread; the search or set that is given it runs
// on one thread, which owns the wake-up.
class DiscoveryAbort {
public:
    void abort() noexcept {
        aborted_.store(true);
        signal_.raise();
    }
    bool aborted() const noexcept { return aborted_.load(); }
    // The search's or set's own thread: what its waits wake on.
    dialog::io::AbortSignal& signal() noexcept { return signal_; }

private:
    std::atomic<bool> aborted_{false}; // set before the signal is raised
    dialog::io::AbortSignal signal_;
};

// Broadcasts PRT_REG and collects replies into `table` (cleared first) until the search window
// has passed at a silent receive, a damaged datagram arrives or 500 replies were taken. No
// receive waits past the window's end. A TIMEOUT reply takes no slot: the printers answering
// after it are listed.
// Returns the last classification: 0 when nothing usable came or the last datagram was
// damaged, otherwise non-zero. `progress` gets the elapsed milliseconds (range 0 to the search
// window) after each silent receive, and the window's end when the table fills. An `abort`
// ends the search at once, with 0; what was taken stays in the table.
int searchPrinters(DiscoveryTable& table, const DiscoverySettings& settings = {},
                   const ProgressCallback& progress = {}, DiscoveryAbort* abort = nullptr);

// Sends the 47-byte request (tag and record) up to setAttempts times; true as soon as a sealed
// SET_RSP arrives, false otherwise (also when `abort` comes, at once).
[[nodiscard]] bool setPrinter(ByteSpan request, const DiscoverySettings& settings = {},
                              DiscoveryAbort* abort = nullptr);

} // namespace corvane

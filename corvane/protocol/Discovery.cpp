/*
 * Finds printers by broadcasting a PRT_REG interface message over UDP and collecting each reply's
 * 29-byte record into a fixed table of slots, and sets one printer by sending a PRT_SET request
 * until a SET_RSP comes back. UdpPair owns both sockets of one exchange: the send socket, enabled
 * for broadcast and aimed at the request port, and the receive socket, bound to the reply port.
 * Its waits end early on a DiscoveryAbort, either the caller's or its own. searchPrinters fills
 * the table through classifyDiscoveryReply, and printerRows then reads it into display rows.
 * buildPrtSetRequest produces the request that setPrinter sends.
 */
#include "corvane/protocol/Discovery.h"

#include "dialog/io/UniqueFd.h"
#include "dialog/io/Wait.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace corvane {

namespace {

// Reads four bytes as one value, first byte most significant, so the bytes C0 A8 00 0A become
// 0xC0A8000A, which is 192.168.0.10.
std::uint32_t readAddress(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The inverse of readAddress, writing the most significant byte first.
void writeAddress(std::uint8_t* p, std::uint32_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 24);
    p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8);
    p[3] = static_cast<std::uint8_t>(value);
}

std::string dotted(std::uint32_t address) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF,
                  (address >> 8) & 0xFF, address & 0xFF);
    return text;
}

// The two UDP sockets of one exchange; both closed whatever happens. Their waits wake on the
// exchange's abort.
class UdpPair {
public:
    // With no caller abort the pair binds to its own member, so the code below always has one
    // abort to check and wait on. A caller's abort must outlive the pair.
    explicit UdpPair(DiscoveryAbort* abort) : abort_(abort ? *abort : own_) {}
    // Undoes open()'s arm() however the exchange ends, early failed returns included. The sockets
    // then close through their UniqueFd members.
    ~UdpPair() { abort_.signal().disarm(); }
    UdpPair(const UdpPair&) = delete;
    UdpPair& operator=(const UdpPair&) = delete;

    bool open(const DiscoverySettings& settings) {
        // Armed first: an abort that came before shows through aborted(), a later one wakes
        // the waits.
        abort_.signal().arm();
        // inet_pton accepts only a dotted IPv4 address, so any other text fails the open before a
        // socket exists.
        if (::inet_pton(AF_INET, settings.broadcastAddress.c_str(), &destination_.sin_addr) != 1)
            return false;
        destination_.sin_family = AF_INET;
        destination_.sin_port = htons(settings.requestPort);

        send_.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        if (!send_)
            return false;
        const int on = 1;
        // Without SO_BROADCAST the kernel refuses a sendto to a broadcast address.
        if (::setsockopt(send_.get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
            return false;

        receive_.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        if (!receive_)
            return false;
        // Hundreds of printers answer at once; a larger queue keeps the burst.
        const int queue = 1 << 20;
        ::setsockopt(receive_.get(), SOL_SOCKET, SO_RCVBUF, &queue, sizeof queue);
        // Binding to INADDR_ANY takes replies from every interface. If another socket already
        // holds the reply port, bind fails and open returns false.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(settings.replyPort);
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        return ::bind(receive_.get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    }

    // The result is not checked: callers cover a lost datagram by sending copies or by retrying.
    void send(ByteSpan message) {
        ::sendto(send_.get(), message.data(), message.size(), 0,
                 reinterpret_cast<const sockaddr*>(&destination_), sizeof destination_);
    }

    // Bytes of one datagram, or 0 or less on time-out, error or abort. The wait is bounded by
    // `timeoutMs` and ends at once on an abort.
    ssize_t receive(MutableByteSpan buffer, int timeoutMs) {
        // Zeroing the whole buffer first makes every byte past a short datagram read as zero.
        std::memset(buffer.data(), 0, buffer.size());
        // Checking aborted() before waiting catches an abort that came before the wait began.
        // Anything but Ready (time-out, abort, error) returns -1.
        if (aborted() ||
            dialog::io::waitFor(receive_.get(), POLLIN, abort_.signal(),
                                dialog::io::deadlineAfter(std::chrono::milliseconds(timeoutMs))) !=
                dialog::io::WaitStatus::Ready)
            return -1;
        // MSG_DONTWAIT cannot block here because the wait reported data. A read is capped at
        // kIfMaxUdpReceive, and as with any UDP recv, the rest of a longer datagram is dropped.
        ssize_t n;
        do {
            n = ::recv(receive_.get(), buffer.data(), std::min(buffer.size(), kIfMaxUdpReceive),
                       MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    bool aborted() const { return abort_.aborted(); }

private:
    // The fallback abort. It is declared before abort_, so it already exists when abort_ binds to
    // it.
    DiscoveryAbort own_;
    DiscoveryAbort& abort_;
    dialog::io::UniqueFd send_;
    dialog::io::UniqueFd receive_;
    // Filled once by open() and reused by every send.
    sockaddr_in destination_{};
};

} // namespace

// Copying into a zero-filled array first lets a short input decode with its missing fields zero. A
// 20-byte input, for example, leaves both version bytes zero and so yields an empty record.
// Two-byte fields are big-endian: port bytes 23 8C give 9100.
PrinterRecord decodePrinterRecord(ByteSpan bytes) {
    PrinterRecordBytes b{};
    std::memcpy(b.data(), bytes.data(), std::min(bytes.size(), b.size()));
    PrinterRecord r;
    std::memcpy(r.macAddress.data(), b.data(), 6);
    r.ipAddress = readAddress(&b[6]);
    r.subnetMask = readAddress(&b[10]);
    r.gateway = readAddress(&b[14]);
    r.portNumber = static_cast<std::uint16_t>((b[18] << 8) | b[19]);
    r.baudRateFlag = b[20];
    r.versionMinor = b[21];
    r.versionMajor = b[22];
    r.dhcpDisabled = b[23];
    r.inactivityTime = static_cast<std::uint16_t>((b[24] << 8) | b[25]);
    r.httpsState = b[26];
    return r;
}

// b starts zeroed, so the two bytes after httpsState (27 and 28) stay zero.
PrinterRecordBytes encodePrinterRecord(const PrinterRecord& r) {
    PrinterRecordBytes b{};
    std::memcpy(b.data(), r.macAddress.data(), 6);
    writeAddress(&b[6], r.ipAddress);
    writeAddress(&b[10], r.subnetMask);
    writeAddress(&b[14], r.gateway);
    b[18] = static_cast<std::uint8_t>(r.portNumber >> 8);
    b[19] = static_cast<std::uint8_t>(r.portNumber);
    b[20] = r.baudRateFlag;
    b[21] = r.versionMinor;
    b[22] = r.versionMajor;
    b[23] = r.dhcpDisabled;
    b[24] = static_cast<std::uint8_t>(r.inactivityTime >> 8);
    b[25] = static_cast<std::uint8_t>(r.inactivityTime);
    b[26] = r.httpsState;
    return b;
}

// Tag then record, 47 bytes in all. No checksum is added here; setPrinter seals the request
// through buildIfMessage.
std::array<std::uint8_t, kPrtSetRequestSize> buildPrtSetRequest(const PrinterRecord& record) {
    std::array<std::uint8_t, kPrtSetRequestSize> out{};
    std::memcpy(out.data(), IfTags::PrtSet.bytes().data(), IfTag::kSize);
    const PrinterRecordBytes bytes = encodePrinterRecord(record);
    std::memcpy(out.data() + IfTag::kSize, bytes.data(), bytes.size());
    return out;
}

// The checksum is tested first, so even a damaged TIMEOUT yields 0. A REG_RSP fills the slot only
// when the slot is in range and the datagram holds the tag plus a full record. Otherwise the slot
// is untouched and the result is still 1.
int classifyDiscoveryReply(ByteSpan datagram, std::size_t slot, DiscoveryTable& table) {
    if (!ifChecksumOk(datagram))
        return 0;
    if (IfTags::Timeout.matches(datagram))
        return 2;
    if (IfTags::RegRsp.matches(datagram) && slot < table.records.size() &&
        datagram.size() >= IfTag::kSize + kPrinterRecordSize)
        table.records[slot] =
            decodePrinterRecord(datagram.subspan(IfTag::kSize, kPrinterRecordSize));
    return 1;
}

// Twelve hex digits and a terminator fill the 13 characters.
std::string formatPrinterMac(const std::array<std::uint8_t, 6>& mac) {
    char text[13];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X%02X%02X", mac[0], mac[1], mac[2], mac[3],
                  mac[4], mac[5]);
    return text;
}

// The version shows major before minor: major 1 and minor 5 give "Ver 1.5". Only baudRateFlag 0
// shows "115200", only dhcpDisabled 1 shows "Disable", and any non-zero httpsState shows "Enable".
PrinterRow makePrinterRow(std::size_t number, const PrinterRecord& r) {
    char version[16];
    std::snprintf(version, sizeof version, "Ver %u.%u", unsigned{r.versionMajor},
                  unsigned{r.versionMinor});
    return PrinterRow{std::to_string(number),
                      formatPrinterMac(r.macAddress),
                      dotted(r.ipAddress),
                      dotted(r.subnetMask),
                      dotted(r.gateway),
                      std::to_string(r.portNumber),
                      r.baudRateFlag == 0 ? "115200" : "-",
                      version,
                      r.dhcpDisabled == 1 ? "Disable" : "Enable",
                      std::to_string(r.inactivityTime),
                      r.httpsState != 0 ? "Enable" : "Disable",
                      r};
}

// A repeat needs both MAC and IP to match a lower slot, so one MAC at two addresses is listed
// twice. Rows are numbered by how many rows are already out, so skipped repeats leave no gap in
// the numbers.
std::vector<PrinterRow> printerRows(const DiscoveryTable& table, std::size_t maxRows) {
    std::vector<PrinterRow> rows;
    const auto& records = table.records;
    for (std::size_t i = 0; i < records.size() && rows.size() < maxRows; ++i) {
        // searchPrinters keeps filled slots contiguous, so the first empty slot ends the list.
        if (records[i].isEmpty())
            break;
        bool duplicate = false;
        for (std::size_t j = 0; j < i; ++j) {
            if (records[j].macAddress == records[i].macAddress &&
                records[j].ipAddress == records[i].ipAddress) {
                duplicate = true;
                break;
            }
        }
        if (!duplicate)
            rows.push_back(makePrinterRow(rows.size() + 1, records[i]));
    }
    return rows;
}

int searchPrinters(DiscoveryTable& table, const DiscoverySettings& settings,
                   const ProgressCallback& progress, DiscoveryAbort* abort) {
    // Cleared before the sockets open, so a failed open still leaves an empty table.
    table.clear();
    UdpPair sockets(abort);
    if (!sockets.open(settings))
        return 0;
    std::array<std::uint8_t, kIfBufferSize> buffer{};
    const int length = buildIfMessage(buffer, IfTags::PrtReg, {});
    if (length <= 0)
        return 0;
    // The same broadcast goes out several times because UDP may drop any one copy.
    for (int i = 0; i < settings.requestCopies; ++i)
        sockets.send(ByteSpan(buffer.data(), static_cast<std::size_t>(length)));

    // A steady clock keeps changes to the wall clock from stretching or shrinking the window.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    std::size_t slot = 0;
    std::size_t replies = 0;
    int result = 0;
    for (;;) {
        // No receive waits past the window's end (by a millisecond, so that a silent one
        // finds the window passed): the search ends when its window does.
        const long long left = settings.searchWindowMs - elapsedMs() + 1;
        // With a 4000 ms window, at 3200 ms elapsed left is 801, which is below the 1500 cap, so
        // the wait is 801 ms. Past 4001 ms, left clamps to a zero timeout.
        const ssize_t n = sockets.receive(
            buffer, static_cast<int>(std::clamp<long long>(left, 0, settings.receiveTimeoutMs)));
        // Tested whatever the receive returned, so an abort during a wait discards even a datagram
        // that was read. Records already taken stay in the table.
        if (sockets.aborted())
            return 0;
        // The loop stops only once elapsed exceeds the window. The +1 ms above makes the last
        // silent wait end just past it.
        if (n <= 0) {
            const long long elapsed = elapsedMs();
            if (progress)
                progress(static_cast<int>(std::min<long long>(elapsed, settings.searchWindowMs)));
            if (elapsed > settings.searchWindowMs)
                break;
            continue;
        }
        // The buffer still held the request, which has already gone out, so replies can reuse it.
        result = classifyDiscoveryReply(ByteSpan(buffer.data(), static_cast<std::size_t>(n)), slot,
                                        table);
        // One damaged datagram ends the whole search with 0.
        if (result == 0)
            break;
        // A reply that left no printer in its slot (a TIMEOUT, another tag, a short record)
        // gives the slot to the next one: an empty slot ends the list, and would hide the
        // printers that answer after it.
        if (slot < table.records.size() && !table.records[slot].isEmpty())
            ++slot;
        // Every undamaged datagram counts, TIMEOUTs and other tags included, so the count can
        // reach 500 with fewer slots filled.
        if (++replies >= kDiscoverySlots) {
            if (progress)
                progress(settings.searchWindowMs);
            break;
        }
    }
    // Stays 0 when nothing arrived; otherwise it is the last datagram's 1 or 2.
    return result;
}

bool setPrinter(ByteSpan request, const DiscoverySettings& settings, DiscoveryAbort* abort) {
    // buildIfMessage pads the odd 47 bytes with one zero and appends a two-byte checksum, giving a
    // 50-byte message.
    if (request.size() != kPrtSetRequestSize)
        return false;
    UdpPair sockets(abort);
    if (!sockets.open(settings))
        return false;
    std::array<std::uint8_t, kIfBufferSize> message{};
    const int length = buildIfMessage(message, request);
    if (length <= 0)
        return false;
    std::array<std::uint8_t, kIfBufferSize> reply{};
    // Each attempt resends and listens for up to receiveTimeoutMs. The defaults, 6 attempts of
    // 1500 ms, allow about 9 s.
    for (int attempt = 0; attempt < settings.setAttempts; ++attempt) {
        if (sockets.aborted())
            return false;
        sockets.send(ByteSpan(message.data(), static_cast<std::size_t>(length)));
        // Other datagrams on the reply port (late answers to a search of many printers) are
        // passed over within the attempt's time rather than spending the attempt.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.receiveTimeoutMs);
        // The time left is measured against a fixed deadline, so unrelated datagrams never
        // lengthen an attempt.
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                break;
            const ssize_t n = sockets.receive(reply, static_cast<int>(left));
            // A time-out, error or abort ends this attempt. An abort is then seen at the next
            // attempt's check.
            if (n <= 0)
                break;
            // Needs both a zero checksum and the SET_RSP tag; the sender's address is not checked.
            if (checkIfMessage(ByteSpan(reply.data(), static_cast<std::size_t>(n)), IfTags::SetRsp))
                return true;
        }
    }
    return false;
}

} // namespace corvane

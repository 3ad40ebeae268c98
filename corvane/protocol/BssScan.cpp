/*
 * Encodes and decodes the module's BSS scan reply and runs the scan over either link. scanBss
 * clears the table and picks the TCP or serial path by the link's mode. Both paths send an IF
 * message tagged BssReq, poll a set number of times for a reply while reporting progress, and hand
 * it to decodeBssResponse, which fills at most kMaxBssEntries entries. appendBssEntry writes an
 * entry in the layout the decoder reads, and bssRows turns a table into text rows.
 */
#include "corvane/protocol/BssScan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace corvane {

bool BssEntry::isEmpty() const {
    // An all-zero BSSID marks an unused entry; bssRows stops at the first one.
    return std::all_of(bssid.begin(), bssid.end(), [](std::uint8_t b) { return b == 0; });
}

bool decodeBssResponse(ByteSpan message, std::vector<BssEntry>& table) {
    // A message with another tag, or too short for its tag and two checksum bytes, is refused
    // before the table is touched.
    if (!checkIfMessage(message, IfTags::BssRsp) || message.size() < IfTag::kSize + 2)
        return false;
    table.clear();
    table.reserve(kMaxBssEntries);

    // The payload (with any pad byte) ends where the checksum starts; nothing is read past it.
    const ByteSpan payload = message.subspan(IfTag::kSize, message.size() - IfTag::kSize - 2);
    const std::size_t end = payload.size();
    std::size_t offset = 0;
    // An entry starts only while the message has more than 25 bytes after the offset's
    // position in the payload (the module's own rule).
    while (offset + 25 < message.size() && table.size() < kMaxBssEntries) {
        BssEntry entry;
        // An entry is an optional SSID field (tag 0x00, a length byte, then the bytes), an
        // optional BSSID field (tag 0x01, laid out the same way), then four fixed bytes: mode,
        // RSSI high, RSSI low and security. An SSID of three bytes takes 0x00 0x03 plus the bytes,
        // moving the offset by 5.
        if (offset < end && payload[offset] == 0x00) {
            if (offset + 2 > end)
                break;
            const std::size_t length = payload[offset + 1];
            // A field running past the payload, or an SSID longer than kMaxSsidLength, ends the
            // decoding; the entries already read stay, and the result is still true.
            if (length > kMaxSsidLength || offset + 2 + length > end)
                break;
            std::memcpy(entry.ssidBytes.data(), payload.data() + offset + 2, length);
            entry.ssidLength = static_cast<std::uint8_t>(length);
            offset += length + 2;
        }
        if (offset < end && payload[offset] == 0x01) {
            if (offset + 2 > end)
                break;
            const std::size_t length = payload[offset + 1];
            if (offset + 2 + length > end)
                break;
            // Only as many bytes as the BSSID holds are copied, but the offset moves past the
            // whole field.
            std::memcpy(entry.bssid.data(), payload.data() + offset + 2,
                        std::min(length, entry.bssid.size()));
            offset += length + 2;
        }
        if (offset + 4 > end)
            break;
        entry.mode = payload[offset];
        // Big-endian and signed: the bytes 0xFF 0xC4 give 0xFFC4, which is -60.
        entry.rssi = static_cast<std::int16_t>((payload[offset + 1] << 8) | payload[offset + 2]);
        entry.security = payload[offset + 3];
        offset += 4;
        table.push_back(entry);
    }
    return true;
}

void appendBssEntry(std::vector<std::uint8_t>& payload, const BssEntry& entry) {
    // The SSID field is written only when there is one, capped at kMaxSsidLength. The BSSID field
    // always carries all of its bytes.
    if (entry.ssidLength > 0) {
        const std::size_t length = std::min<std::size_t>(entry.ssidLength, kMaxSsidLength);
        payload.push_back(0x00);
        payload.push_back(static_cast<std::uint8_t>(length));
        payload.insert(payload.end(), entry.ssidBytes.begin(), entry.ssidBytes.begin() + length);
    }
    payload.push_back(0x01);
    payload.push_back(static_cast<std::uint8_t>(entry.bssid.size()));
    payload.insert(payload.end(), entry.bssid.begin(), entry.bssid.end());
    payload.push_back(entry.mode);
    payload.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(entry.rssi) >> 8));
    payload.push_back(static_cast<std::uint8_t>(entry.rssi));
    payload.push_back(entry.security);
}

std::string bssSecurityText(std::uint8_t security) {
    std::string text;
    // Each set bit adds its name, lowest bit first, joined by '/'. A value with none of the named
    // bits set reads "No".
    for (std::size_t bit = 0; bit < kBssSecurityNames.size(); ++bit) {
        if (security & (1u << bit)) {
            if (!text.empty())
                text += '/';
            text += kBssSecurityNames[bit];
        }
    }
    return text.empty() ? std::string("No") : text;
}

std::vector<BssRow> bssRows(const std::vector<BssEntry>& table) {
    std::vector<BssRow> rows;
    for (const BssEntry& entry : table) {
        if (entry.isEmpty())
            break;
        char bssid[18];
        std::snprintf(bssid, sizeof bssid, "%02X-%02X-%02X-%02X-%02X-%02X", entry.bssid[0],
                      entry.bssid[1], entry.bssid[2], entry.bssid[3], entry.bssid[4],
                      entry.bssid[5]);
        // Rows are numbered from 1, and any nonzero mode is shown as ad hoc.
        rows.push_back(BssRow{std::to_string(rows.size() + 1), std::string(entry.ssid()), bssid,
                              entry.mode != 0 ? "Ad hoc" : "Infrastructure",
                              std::to_string(entry.rssi), bssSecurityText(entry.security)});
    }
    return rows;
}

namespace {

void report(const ProgressCallback& progress, int position) {
    if (progress)
        progress(position);
}

bool scanOverTcp(ModuleLink& link, std::vector<BssEntry>& table, const ProgressCallback& progress,
                 const BssScanTimings& timings) {
    if (!link.connectModule())
        return false;
    std::array<std::uint8_t, kIfBufferSize> buffer{};
    const int length = buildIfMessage(buffer, IfTags::BssReq, {});
    if (length <= 0)
        return false;
    // A failed send shows as no reply in the receive attempts below, which keep their steps.
    [[maybe_unused]] const int sent =
        link.sendModule(ByteSpan(buffer.data(), static_cast<std::size_t>(length)));
    // Progress runs 0 and then 12. Each empty receive adds 12 more (24, 36, ...), and 100 follows
    // once the attempts end, whether or not a reply came.
    report(progress, 0);
    report(progress, 12);

    int received = 0;
    for (int attempt = 1; attempt <= timings.tcpReceiveAttempts; ++attempt) {
        received = link.receiveModule(buffer);
        if (received > 0)
            break;
        report(progress, 12 * (attempt + 1));
    }
    report(progress, 100);
    if (received <= 0)
        return false;
    return decodeBssResponse(ByteSpan(buffer.data(), static_cast<std::size_t>(received)), table);
}

bool scanOverSerial(ModuleLink& link, std::vector<BssEntry>& table,
                    const ProgressCallback& progress, const BssScanTimings& timings) {
    SerialLink& serial = link.serial();
    if (!serial.isOpen() || !serial.attention())
        return false;
    std::array<std::uint8_t, kIfBufferSize> message{};
    const int length = buildIfMessage(message, IfTags::BssReq, {});
    if (length <= 0 ||
        !serial.sendHexFrame(ByteSpan(message.data(), static_cast<std::size_t>(length))))
        return false;

    // Progress steps by 25 here: a first empty read reports 50 and a second 75. A failed read ends
    // the scan at once.
    report(progress, 25);
    std::vector<std::uint8_t> hex(kHexBufferSize, 0);
    SerialReadResult read;
    for (int attempt = 1; attempt <= timings.serialReadAttempts; ++attempt) {
        read = serial.serialRead(hex);
        if (!read.ok)
            return false;
        if (read.count > 0)
            break;
        report(progress, 25 * (attempt + 1));
    }
    if (read.count == 0)
        return false;
    report(progress, 100);
    message.fill(0);
    // The reply is decoded from its hex form back into `message` before its content is parsed.
    const std::size_t decoded = decodeHexReply(ByteSpan(hex.data(), read.count), message);
    return decodeBssResponse(ByteSpan(message.data(), decoded), table);
}

} // namespace

bool scanBss(ModuleLink& link, std::vector<BssEntry>& table, const ProgressCallback& progress,
             const BssScanTimings& timings) {
    table.clear();
    // Any mode but Tcp takes the serial path, which needs the serial port already open.
    if (link.mode() == LinkMode::Tcp)
        return scanOverTcp(link, table, progress, timings);
    return scanOverSerial(link, table, progress, timings);
}

} // namespace corvane

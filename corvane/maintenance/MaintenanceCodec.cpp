/*
 * Builds and reads the byte layouts of the maintenance transfers. It covers little-endian numbers,
 * chunk payloads, messages sealed by buildIfMessage, CRC-trailed serial messages and frames, and
 * the firmware summary. It also holds the checks of reply tags and user files, the certificate
 * parameters and the aging requests. No function keeps state; only sealedChunk() writes into a
 * buffer the caller keeps.
 */
#include "corvane/maintenance/MaintenanceCodec.h"

#include "corvane/protocol/SerialLink.h"

#include <algorithm>
#include <cstring>

namespace corvane {

namespace {

// Least significant byte first: 0x12345678 is stored as 78 56 34 12.
void putLe32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void appendLe32(Bytes& out, std::uint32_t value) {
    std::uint8_t bytes[4];
    putLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

// Tag bytes followed by the payload: the range the serial CRC-32 is computed over.
Bytes tagAndPayload(const IfTag& tag, ByteSpan payload) {
    Bytes source(tag.bytes().begin(), tag.bytes().end());
    source.insert(source.end(), payload.begin(), payload.end());
    return source;
}

} // namespace

// Example: offset 21120 (0x5280) with 3 bytes gives 80 52 00 00, 03 00 00 00, then the 3 bytes.
Bytes chunkPayload(std::uint32_t offset, ByteSpan bytes) {
    Bytes payload;
    payload.reserve(8 + bytes.size());
    appendLe32(payload, offset);
    appendLe32(payload, static_cast<std::uint32_t>(bytes.size()));
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    return payload;
}

Bytes sealedMessage(const IfTag& tag, ByteSpan payload) {
    // The builder wants room for one byte more than a message without a pad byte takes.
    Bytes out(ifMessageLength(payload.size()) + 1, 0);
    // A negative length is the builder's failure, returned as an empty message.
    const int length = buildIfMessage(out, tag, payload);
    if (length < 0)
        return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

bool sealedChunk(Bytes& out, const IfTag& tag, std::uint32_t offset, ByteSpan bytes) {
    // The header is the tag followed by the two 32-bit fields, offset then length.
    constexpr std::size_t kHeader = IfTag::kSize + 8;
    const std::size_t sourceLength = kHeader + bytes.size();
    // A buffer that held a longer chunk is not cleared: every byte of the message is written
    // here or by the builder (pad and checksum).
    out.resize(sourceLength + 3);
    std::memcpy(out.data(), tag.bytes().data(), IfTag::kSize);
    putLe32(out.data() + IfTag::kSize, offset);
    putLe32(out.data() + IfTag::kSize + 4, static_cast<std::uint32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(out.data() + kHeader, bytes.data(), bytes.size());
    // The builder reads the source from the first sourceLength bytes of `out` and writes the
    // finished message into the same buffer.
    const int length = buildIfMessage(out, ByteSpan(out.data(), sourceLength));
    if (length < 0) {
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(length));
    return true;
}

// `out` has four bytes beyond the source for the CRC; the length returned is only checked for
// failure, and `out` is returned at its full size.
Bytes crcTrailedMessage(const IfTag& tag, ByteSpan payload) {
    const Bytes source = tagAndPayload(tag, payload);
    Bytes out(source.size() + 4, 0);
    const int length = appendCrc32(out, source);
    if (length < 0)
        return {};
    return out;
}

// Computes the CRC over the whole image on every call; FirmwareImage uses the other overload with
// its stored CRC.
Bytes firmwareSummaryPayload(ByteSpan image) {
    return firmwareSummaryPayload(ifCrc32(image), image.size());
}

Bytes firmwareSummaryPayload(std::uint32_t crc, std::size_t size) {
    Bytes payload;
    appendLe32(payload, crc);
    appendLe32(payload, static_cast<std::uint32_t>(size));
    return payload;
}

// Example: a last block of 15840 bytes gives 15848 zero bytes under FW_XREQ.
Bytes stopRequestFrame(std::size_t lastBlockLength) {
    const Bytes zeros(lastBlockLength + 8, 0);
    return hexFrame(crcTrailedMessage(IfTags::FwXreq, zeros));
}

// A reply too short to hold a tag at offset 3 is false, so nothing past its end is compared.
bool serialReplyIs(ByteSpan reply, const IfTag& tag) {
    return reply.size() >= kSerialReplyTagOffset + IfTag::kSize &&
           tag.matches(reply.subspan(kSerialReplyTagOffset));
}

bool serialReplyIsStart(ByteSpan reply) {
    return reply.size() >= kSerialReplyTagOffset + kStartAnswer.size() &&
           std::memcmp(reply.data() + kSerialReplyTagOffset, kStartAnswer.data(),
                       kStartAnswer.size()) == 0;
}

std::uint32_t readLe32(ByteSpan bytes, std::size_t at) {
    if (bytes.size() < at + 4)
        return 0;
    std::uint32_t value = 0;
    // The byte at `at + 3` is shifted in first, so 78 56 34 12 reads back as 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool firmwareNameAccepted(std::string_view fileName) {
    // A name shorter than the prefix gives a shorter substring, which never compares equal.
    return fileName.substr(0, kFirmwareNamePrefix.size()) == kFirmwareNamePrefix;
}

CertificateFileCheck checkCertificateBytes(ByteSpan bytes) {
    // The size check comes first: 3071 bytes can pass, 3072 is TooLarge whatever it holds.
    if (bytes.size() > kMaxCertificateSize)
        return CertificateFileCheck::TooLarge;
    static constexpr std::string_view kBegin = "-----BEGIN ";
    static constexpr std::string_view kEnd = "-----END";
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // "-----BEGIN " must be at byte 0, so anything before it makes the file Invalid.
    if (!text.starts_with(kBegin) || text.find(kEnd) == std::string_view::npos)
        return CertificateFileCheck::Invalid;
    return CertificateFileCheck::Selected;
}

// Ca, and any value outside the three listed, give CaTag's CaCert.
const IfTag& certificateTag(CertificateKind kind) {
    switch (kind) {
    case CertificateKind::ClientKey:
        return IfTags::CkCert;
    case CertificateKind::ClientPem:
        return IfTags::CpCert;
    case CertificateKind::Ca:
        break;
    }
    return IfTags::CaCert;
}

std::uint8_t certificateStartCode(CertificateKind kind) {
    // Ca gives 0x81, ClientKey 0x82, ClientPem 0x83, next to the firmware's 0x80.
    return static_cast<std::uint8_t>(0x80 + static_cast<int>(kind));
}

std::size_t certificateChunkSize(std::size_t fileSize) {
    // A 300-byte file gives 150-byte chunks; 500 bytes or more give 500.
    return fileSize < 500 ? fileSize / 2 : 500;
}

Bytes agingRequest(AgingMode mode, std::size_t sizeBytes) {
    Bytes payload;
    // The decimal size in a 10-byte field, zero bytes after the digits: 2097152 (2048 KB) fills 7
    // bytes and leaves 3 zeros.
    const auto sizeField = [&] {
        const std::string digits = std::to_string(sizeBytes);
        Bytes field(10, 0);
        std::copy_n(digits.begin(), std::min<std::size_t>(digits.size(), 10), field.begin());
        return field;
    };
    switch (mode) {
    case AgingMode::Tx:
        // 0xFF bytes that, with the tag, make sizeBytes in all; a size not above the tag size
        // gives an empty payload.
        payload.assign(sizeBytes > IfTag::kSize ? sizeBytes - IfTag::kSize : 0, 0xFF);
        return sealedMessage(IfTags::AtxReq, payload);
    case AgingMode::Rx:
        return sealedMessage(IfTags::ArxReq, sizeField());
    case AgingMode::Both:
        payload = sizeField();
        // The size field, then 0xFF up to sizeBytes minus the tag size; when that is not more than
        // 10 bytes, the field alone is the payload.
        payload.resize(sizeBytes > IfTag::kSize + 10 ? sizeBytes - IfTag::kSize : 10, 0xFF);
        return sealedMessage(IfTags::AtrxReq, payload);
    // None gives an empty message.
    case AgingMode::None:
        break;
    }
    return {};
}

std::string_view agingModeText(AgingMode mode) {
    switch (mode) {
    case AgingMode::Tx:
        return "TX";
    case AgingMode::Rx:
        return "RX";
    case AgingMode::Both:
        return "TXRX";
    case AgingMode::None:
        break;
    }
    return "";
}

} // namespace corvane

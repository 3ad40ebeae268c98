// The byte layouts of the maintenance transfers: firmware blocks and summary, certificate chunks,
// the serial frames with their CRC-32 trailer, and the aging test requests. Pure functions over
// byte ranges; the engines move what these build.
#pragma once

#include "corvane/protocol/HexFrame.h"
#include "corvane/protocol/IfMessage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kTcpFirmwareBlock = 21120;
inline constexpr std::size_t kSerialFirmwareBlock = 15840;
inline constexpr std::uint8_t kFirmwareStartCode = 0x80;
// A reply's tag sits after three marker bytes on the serial line, and the start answer's "STRT"
// at the same place.
inline constexpr std::size_t kSerialReplyTagOffset = 3;
inline constexpr std::string_view kStartAnswer = "STRT";

// Payload of FW_DATA / FW__END and of the certificate chunks: offset and length, 32-bit
// little-endian, then the bytes.
Bytes chunkPayload(std::uint32_t offset, ByteSpan bytes);

// A sealed interface message (tag, payload, pad, checksum); empty when it cannot be built.
Bytes sealedMessage(const IfTag& tag, ByteSpan payload);

// The same message as sealedMessage(tag, chunkPayload(offset, bytes)), assembled in `out`,
// which a transfer keeps from chunk to chunk: the bytes are copied once, straight from the
// data, and summed once. False (with `out` empty) when it cannot be built.
bool sealedChunk(Bytes& out, const IfTag& tag, std::uint32_t offset, ByteSpan bytes);

// The serial form of a message: tag, payload and the CRC-32 of both, most significant first.
Bytes crcTrailedMessage(const IfTag& tag, ByteSpan payload);

// FW__CRC payload: CRC-32 of the image and its size, both little-endian.
Bytes firmwareSummaryPayload(ByteSpan image);
// The same from a CRC computed earlier.
Bytes firmwareSummaryPayload(std::uint32_t crc, std::size_t size);

// FW_XREQ over serial: `lastBlockLength + 8` zero bytes under the tag, CRC-trailed, framed.
Bytes stopRequestFrame(std::size_t lastBlockLength);

// True when the bytes at the serial reply position carry `tag` / the start answer.
bool serialReplyIs(ByteSpan reply, const IfTag& tag);
bool serialReplyIsStart(ByteSpan reply);

// Little-endian 32-bit number at `at`; 0 when the range is too short.
std::uint32_t readLe32(ByteSpan bytes, std::size_t at);

// ---- Files the user picks ----

// Firmware images are named "WLAN_M..." (case-sensitive, the name without its folder).
inline constexpr std::string_view kFirmwareNamePrefix = "WLAN_M";
// Larger than any module image; keeps a wrong pick from filling memory.
inline constexpr std::size_t kMaxFirmwareSize = 64u * 1024 * 1024;

enum class FirmwareFileCheck {
    Selected,    // "Selected a firmware."
    InvalidName, // "Invalid firmware."
    Unreadable,  // cannot be opened or read whole, larger than any image, or empty
};

bool firmwareNameAccepted(std::string_view fileName);

inline constexpr std::size_t kMaxCertificateSize = 3071;

enum class CertificateFileCheck {
    Selected,   // "Selected a certificate file."
    Unreadable, // "Error certificate file to read."
    TooLarge,   // "Certificate file size is max 3K."
    Invalid,    // "Invalid certificate file."
};

// The content checks of a certificate already read: size below 3072 bytes, "-----BEGIN " at
// the start and "-----END" somewhere.
CertificateFileCheck checkCertificateBytes(ByteSpan bytes);

enum class CertificateKind { Ca = 1, ClientKey = 2, ClientPem = 3 };

const IfTag& certificateTag(CertificateKind kind);
std::uint8_t certificateStartCode(CertificateKind kind);

// 500 bytes, or half the file when it is shorter than that.
std::size_t certificateChunkSize(std::size_t fileSize);

// ---- Aging test ----

enum class AgingMode { None = 0, Tx = 1, Rx = 2, Both = 3 };

inline constexpr std::uint16_t kAgingPort = 3319;
inline constexpr int kMinAgingSizeKb = 1;
inline constexpr int kMaxAgingSizeKb = 2048;

// The request of one pass, sealed; `sizeBytes` is the data size times 1024.
Bytes agingRequest(AgingMode mode, std::size_t sizeBytes);

// "TX", "RX", "TXRX".
std::string_view agingModeText(AgingMode mode);

} // namespace corvane

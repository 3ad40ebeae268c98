// The interface message: the one frame every module exchange carries, over TCP, serial and UDP.
//
//   tag (18 ASCII bytes) | payload (n bytes) | pad (1 zero byte if 18+n is odd) | checksum (2, BE)
//
// Everything here is a pure function over caller-provided buffers; nothing allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvane {

using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

// Size of every message buffer, and the most one TCP receive takes into it.
inline constexpr std::size_t kIfBufferSize = 4096;
inline constexpr std::size_t kIfMaxTcpReceive = 4095;
inline constexpr std::size_t kIfMaxUdpReceive = 1000;

// "__[I_F]__[" + seven name characters + "]".
class IfTag {
public:
    static constexpr std::size_t kSize = 18;
    static constexpr std::size_t kNameSize = 7;
    static constexpr std::string_view kPrefix = "__[I_F]__[";

    // Names are exactly seven characters; shorter ones carry their underscores ("IF__GET").
    constexpr explicit IfTag(const char (&name)[kNameSize + 1]) : text_{} {
        std::size_t i = 0;
        for (char c : kPrefix)
            text_[i++] = c;
        for (std::size_t n = 0; n < kNameSize; ++n)
            text_[i++] = name[n];
        text_[i] = ']';
    }

    constexpr std::string_view text() const { return {text_.data(), text_.size()}; }
    constexpr std::string_view name() const { return text().substr(kPrefix.size(), kNameSize); }
    ByteSpan bytes() const { return {reinterpret_cast<const std::uint8_t*>(text_.data()), kSize}; }

    // True when the first 18 bytes of a received range are this tag.
    bool matches(ByteSpan received) const;

    friend constexpr bool operator==(const IfTag&, const IfTag&) = default;

private:
    std::array<char, kSize> text_;
};

// The tag vocabulary.
namespace IfTags {
inline constexpr IfTag SysReq{"SYS_REQ"};
inline constexpr IfTag SysRsp{"SYS_RSP"};
inline constexpr IfTag IfGet{"IF__GET"};
inline constexpr IfTag IfCur{"IF__CUR"};
inline constexpr IfTag IfSet{"IF__SET"};
inline constexpr IfTag IfSuc{"IF__SUC"};
inline constexpr IfTag Fail{"___FAIL"};
inline constexpr IfTag BssReq{"BSS_REQ"};
inline constexpr IfTag BssRsp{"BSS_RSP"};
inline constexpr IfTag PrtReg{"PRT_REG"};
inline constexpr IfTag RegRsp{"REG_RSP"};
inline constexpr IfTag Timeout{"TIMEOUT"};
inline constexpr IfTag PrtSet{"PRT_SET"};
inline constexpr IfTag SetRsp{"SET_RSP"};
inline constexpr IfTag FwCrc{"FW__CRC"};
inline constexpr IfTag FwData{"FW_DATA"};
inline constexpr IfTag FwEnd{"FW__END"};
inline constexpr IfTag FwXreq{"FW_XREQ"};
inline constexpr IfTag FwXrsp{"FW_XRSP"};
inline constexpr IfTag CrcErr{"CRC_ERR"};
inline constexpr IfTag CaCert{"CA_CERT"};
inline constexpr IfTag CkCert{"CK_CERT"};
inline constexpr IfTag CpCert{"CP_CERT"};
inline constexpr IfTag FwCert{"FW_CERT"};
inline constexpr IfTag CertEnd{"CERTEND"};
inline constexpr IfTag DlCert{"DL_CERT"};
inline constexpr IfTag AtxReq{"ATX_REQ"};
inline constexpr IfTag ArxReq{"ARX_REQ"};
inline constexpr IfTag AtrxReq{"ATRXREQ"};
inline constexpr IfTag AtrxRsp{"ATRXRSP"};

inline constexpr std::array<IfTag, 30> kAll{
    SysReq, SysRsp,  IfGet,  IfCur,  IfSet,   IfSuc,  Fail,   BssReq, BssRsp,  PrtReg,
    RegRsp, Timeout, PrtSet, SetRsp, FwCrc,   FwData, FwEnd,  FwXreq, FwXrsp,  CrcErr,
    CaCert, CkCert,  CpCert, FwCert, CertEnd, DlCert, AtxReq, ArxReq, AtrxReq, AtrxRsp};
} // namespace IfTags

// A received message that has passed the checksum: its tag text and the bytes between the tag
// and the checksum (payload plus any pad byte; the exchange knows the payload's real length).
struct IfMessage {
    ByteSpan bytes;

    std::string_view tagText() const;
    ByteSpan body() const;
};

// Internet checksum (RFC 1071) of a byte range: 16-bit big-endian words, odd last byte padded
// with zero, end-around carry, one's complement. Zero over a complete undamaged message.
std::uint16_t ifChecksum(ByteSpan data);

// Copies `source` (tag followed by payload) to `out`, pads to even length, appends the
// checksum. Returns the total length, or -1 when `out` cannot hold the message or the
// finished message does not check to zero.
int buildIfMessage(MutableByteSpan out, ByteSpan source);

// Convenience for callers that hold tag and payload apart; same rules as above.
int buildIfMessage(MutableByteSpan out, const IfTag& tag, ByteSpan payload);

// Total length of a message with an n-byte payload.
constexpr std::size_t ifMessageLength(std::size_t payloadLength) {
    const std::size_t body = IfTag::kSize + payloadLength;
    return body + (body % 2) + 2;
}

// True when the checksum over the whole range is 0. A reply that fails this is never looked at.
bool ifChecksumOk(ByteSpan received);

// True when the range checks to zero and starts with the expected tag.
bool checkIfMessage(ByteSpan received, const IfTag& expected);

// The checked message, or an empty one (bytes.empty()) when the checksum fails or the range
// is shorter than a tag plus checksum.
IfMessage parseIfMessage(ByteSpan received);

// CRC-32, polynomial 0x04C11DB7, initial value 0, no reflection, no final XOR.
std::uint32_t ifCrc32(ByteSpan data);

// Copies `source` to `out` and appends its CRC-32, most significant byte first. Returns the
// source length plus 4, or -1 when `out` cannot hold both.
int appendCrc32(MutableByteSpan out, ByteSpan source);

} // namespace corvane

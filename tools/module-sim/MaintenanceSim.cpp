/*
 * Simulates a module's maintenance side for tests: firmware download in blocks, certificate
 * upload, certificate bundle download, start control codes and aging test requests. The
 * constructor registers TCP handlers on the ModuleSimulator by tag, each paired with a function
 * that gives the request's full length. serialFrame handles the same operations for frames already
 * decoded from a serial link. takeAgingRequest cuts aging requests out of a raw byte stream for
 * agingReply to answer. Firmware blocks build image_ until a CRC summary checks it and copies it
 * to completedImage_, and certificate chunks build one pending buffer per kind. All shared state
 * sits behind mutex_, and the Faults taken from the simulator inject refusals, drops, silence and
 * failure answers.
 */
#include "tools/module-sim/MaintenanceSim.h"

#include "corvane/protocol/SerialLink.h"
#include "dialog/io/UserFile.h"
#include "tools/module-sim/ModuleSimulator.h"

#include <algorithm>
#include <cstring>

namespace modulesim {

using namespace corvane;

namespace {

// The largest slice of the bundle sent for one DL_CERT request.
constexpr std::size_t kBundlePiece = 700;
constexpr std::string_view kPrefix = IfTag::kPrefix;

// Yields 0 when fewer than four bytes remain, so callers can read header words before checking the
// payload size.
std::uint32_t le32(ByteSpan bytes, std::size_t at) {
    if (bytes.size() < at + 4)
        return 0;
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Does no bounds check. The caller must make sure four bytes exist at at, as serialFrame does by
// requiring the CRC trailer.
std::uint32_t be32(ByteSpan bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// Total length of a chunked request (offset, length, bytes) once its header is in.
std::optional<std::size_t> chunkedLength(ByteSpan pending) {
    // Waits for the tag plus the offset and length words. The total is then the message length for
    // an 8-byte header plus the declared data, so a length word of 100 gives ifMessageLength(108).
    if (pending.size() < IfTag::kSize + 8)
        return std::nullopt;
    return ifMessageLength(8 + static_cast<std::size_t>(le32(pending, IfTag::kSize + 4)));
}

Bytes rawAnswer(const IfTag& tag) {
    // Serial answers carry the tag between three fixed lead bytes and an end byte of 0x03, with no
    // checksum.
    Bytes raw{0x1F, 0x57, 0x4D};
    raw.insert(raw.end(), tag.bytes().begin(), tag.bytes().end());
    raw.push_back(0x03);
    return raw;
}

// Whole or not at all, and in place before the module answers, so a test never reads half an
// image; not waited onto the disk, which would make every module of a fleet answer its summary
// only after a shared disk's flush.
void writeFile(const std::string& path, const Bytes& bytes) {
    // An empty path turns this output off. The write's result is ignored, so the simulated module
    // answers whether or not the file was saved.
    if (!path.empty())
        (void)dialog::io::writeUserFile(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            dialog::io::FileAccess::Shared, dialog::io::FileDurability::Unsynced);
}

// Kinds 1 to 3 match the start codes 0x81 to 0x83. Any kind other than 2 or 3 is saved under the
// CA file name.
const char* certificateFileName(int kind) {
    switch (kind) {
    case 2:
        return "client-key.pem";
    case 3:
        return "client.pem";
    default:
        return "ca.pem";
    }
}

} // namespace

bool applyMaintenanceFault(const std::string& name, const std::string& value, Faults& faults) {
    // A numeric value must be one to nine plain digits, which keeps stoi within int range, and
    // must not exceed max. "007" gives 7, while "-1" and "1e3" fail.
    const auto number = [&](int max) -> std::optional<int> {
        if (value.empty() || value.size() > 9 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const int n = std::stoi(value);
        return n <= max ? std::optional<int>(n) : std::nullopt;
    };
    if (name == "refuse-block") {
        const auto n = number(1000000);
        // The comma expression stores the value only when it parsed, and then yields true.
        return n && (faults.refuseBlock = *n, true);
    }
    if (name == "drop-at-block") {
        const auto n = number(1000000);
        return n && (faults.dropAtBlock = *n, true);
    }
    if (name == "aging-fail-every") {
        const auto n = number(1000000);
        // Zero is refused. A value of N makes every Nth aging request fail.
        return n && *n > 0 && (faults.agingFailEvery = *n, true);
    }
    // The remaining faults are flags and take no value. A flag given a value, or an unknown name,
    // returns false.
    if (!value.empty())
        return false;
    if (name == "crc-summary")
        faults.crcSummary = true;
    else if (name == "no-strt")
        faults.noStart = true;
    else if (name == "refuse-stop")
        faults.refuseStop = true;
    else if (name == "oversize-bundle")
        faults.oversizeBundle = true;
    else if (name == "refuse-reconnect")
        faults.refuseReconnect = true;
    else
        return false;
    return true;
}

bool loadBundleFile(const std::string& path, Bytes& bundle) {
    // When the read fails, bundle is left unchanged.
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, 1 << 20);
    if (!file)
        return false;
    bundle.assign(file.bytes.begin(), file.bytes.end());
    return true;
}

Bytes sealRaw(ByteSpan data) {
    // Two zero bytes reserve the checksum's place. The checksum is computed over the data plus
    // those zeros and then written into them.
    Bytes out(data.begin(), data.end());
    out.push_back(0);
    out.push_back(0);
    const std::uint16_t c = ifChecksum(out);
    // At an odd position the two checksum bytes straddle two words, low half first.
    if (data.size() % 2 == 0) {
        // With an even data length, the checksum fills one whole word, high byte first.
        out[data.size()] = static_cast<std::uint8_t>(c >> 8);
        out[data.size() + 1] = static_cast<std::uint8_t>(c);
    } else {
        out[data.size()] = static_cast<std::uint8_t>(c);
        out[data.size() + 1] = static_cast<std::uint8_t>(c >> 8);
    }
    return out;
}

Bytes demoBundle() {
    // Seven fixed leading bytes are followed by bytes from a linear congruential generator with a
    // fixed seed, up to 2084 bytes in all. Every call therefore returns the same bundle.
    Bytes bundle{0x30, 0x82, 0x08, 0x20, 0x02, 0x01, 0x03};
    std::uint32_t x = 0x12345678;
    while (bundle.size() < 2084) {
        x = x * 1103515245u + 12345u;
        bundle.push_back(static_cast<std::uint8_t>(x >> 16));
    }
    return bundle;
}

std::optional<AgingRequest> takeAgingRequest(Bytes& buffer, AgingParse& state) {
    const auto start = std::search(buffer.begin(), buffer.end(), kPrefix.begin(), kPrefix.end());
    if (start == buffer.end()) {
        // When no prefix is found, only the last prefix-length-minus-one bytes are kept, in case a
        // prefix is split across reads, and the scan state starts over.
        const std::size_t keep = std::min(buffer.size(), kPrefix.size() - 1);
        buffer.erase(buffer.begin(), buffer.end() - static_cast<std::ptrdiff_t>(keep));
        state = {};
        return std::nullopt;
    }
    if (start != buffer.begin()) {
        // state.scanned counts from the buffer's start, so dropping the bytes before the prefix
        // must also reset it.
        buffer.erase(buffer.begin(), start);
        state = {};
    }
    if (buffer.size() < IfTag::kSize)
        return std::nullopt;
    // The tag name is the seven bytes starting at offset 10 of the tag.
    const std::string tagName(buffer.begin() + 10, buffer.begin() + 17);
    // Waits until length bytes are in, then removes the request from the buffer whether or not its
    // checksum holds. A bad request is thus skipped rather than parsed again.
    const auto take = [&](std::size_t length,
                          std::size_t replySize) -> std::optional<AgingRequest> {
        if (buffer.size() < length)
            return std::nullopt;
        const bool ok = ifChecksumOk(ByteSpan(buffer.data(), length));
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
        state = {};
        if (!ok)
            return std::nullopt; // a damaged request goes unanswered
        return AgingRequest{tagName, replySize};
    };
    // Reads up to ten ASCII digits after the tag, stopping at a zero byte, so "512" followed by a
    // zero gives 512. A non-digit, or a value past kMaxAgingMessage, yields kMaxAgingMessage + 1
    // so that callers treat it as too large.
    const auto sizeField = [&]() -> std::optional<std::size_t> {
        if (buffer.size() < IfTag::kSize + 10)
            return std::nullopt;
        std::size_t value = 0;
        for (std::size_t i = IfTag::kSize; i < IfTag::kSize + 10 && buffer[i] != 0; ++i) {
            if (buffer[i] < '0' || buffer[i] > '9' || value > kMaxAgingMessage)
                return std::size_t{kMaxAgingMessage + 1};
            value = value * 10 + (buffer[i] - '0');
        }
        return value;
    };

    if (tagName == "ARX_REQ") {
        const auto size = sizeField();
        if (!size)
            return std::nullopt;
        // ARX_REQ has a fixed ten-byte body. The reply size it asks for is capped at
        // kMaxAgingMessage.
        return take(ifMessageLength(10), std::min(*size, kMaxAgingMessage));
    }
    if (tagName == "ATRXREQ") {
        const auto size = sizeField();
        if (!size)
            return std::nullopt;
        // Here the size counts the whole request including the tag. A size below the tag plus the
        // digit field, or above the limit, gives no usable end, so the whole buffer is discarded.
        if (*size > kMaxAgingMessage || *size < IfTag::kSize + 10) {
            buffer.clear();
            state = {};
            return std::nullopt;
        }
        return take(ifMessageLength(*size - IfTag::kSize), *size);
    }
    if (tagName == "ATX_REQ") {
        // The length is nowhere in the request: it ends where the running checksum first
        // comes to zero.
        for (; state.scanned < buffer.size(); ++state.scanned) {
            const std::uint8_t byte = buffer[state.scanned];
            state.sum += state.scanned % 2 == 0 ? std::uint64_t{byte} << 8 : byte;
            const std::size_t length = state.scanned + 1;
            // Only an even length that covers the tag and at least one word can end a request.
            if (length < IfTag::kSize + 2 || length % 2 != 0)
                continue;
            // Folding the carries back in gives the ones' complement sum. A result of 0xFFFF means
            // the bytes so far, checksum included, add up, which marks the end of the request.
            std::uint64_t folded = state.sum;
            while (folded >> 16)
                folded = (folded & 0xFFFF) + (folded >> 16);
            if (folded == 0xFFFF)
                return take(length, 0);
        }
        // When no end has been found within the largest allowed message, the buffered bytes are
        // cleared.
        if (buffer.size() > kMaxAgingMessage) {
            buffer.clear();
            state = {};
        }
        return std::nullopt;
    }
    // An unknown tag gives no way to find the request's end, so the buffer is dropped.
    buffer.clear();
    state = {};
    return std::nullopt;
}

MaintenanceService::MaintenanceService(ModuleSimulator& sim) : sim_(sim) {
    // Handlers are keyed by tag name. The third argument tells the simulator how many bytes make
    // up the whole request.
    sim_.addHandler(
        "FW_DATA", [this](const Request& r) { return tcpBlock(r, false); }, chunkedLength);
    sim_.addHandler(
        "FW__END", [this](const Request& r) { return tcpBlock(r, true); }, chunkedLength);
    sim_.addHandler(
        "FW__CRC",
        [this](const Request& r) {
            const bool ok = onSummary(r.payload(), sim_.faults());
            return Reply{sealMessage(ok ? IfTags::IfSuc : IfTags::CrcErr)};
        },
        [](ByteSpan) { return std::optional<std::size_t>(ifMessageLength(8)); });
    for (int kind = 1; kind <= 3; ++kind) {
        // Kinds 1, 2 and 3 go with the CaCert, CkCert and CpCert tags, the same numbering used by
        // certificates_ and the start codes.
        const IfTag tags[] = {IfTags::CaCert, IfTags::CkCert, IfTags::CpCert};
        sim_.addHandler(
            std::string(tags[kind - 1].name()),
            [this, kind](const Request& r) { return tcpCertificate(r, kind, false); },
            chunkedLength);
    }
    sim_.addHandler(
        "CERTEND",
        [this](const Request& r) {
            // CERTEND names no kind, so it finishes whichever kind the last taken chunk or start
            // code chose.
            int kind;
            {
                std::lock_guard lock(mutex_);
                kind = certificateKind_;
            }
            return tcpCertificate(r, kind, true);
        },
        chunkedLength);
    sim_.addHandler(
        "DL_CERT", [this](const Request& r) { return tcpDownload(r); },
        [](ByteSpan) { return std::optional<std::size_t>(ifMessageLength(0)); });
    // Codes 0x80 to 0x83 are all answered as a start. Codes 0x81 to 0x83 also choose a certificate
    // kind.
    for (std::uint8_t code = 0x80; code <= 0x83; ++code)
        sim_.addControlHandler(code,
                               [this](std::uint8_t c) { return startAnswer(c, sim_.faults()); });
}

// Lists only the TCP tags. FW_XREQ and FW_CERT appear only in serialFrame's list.
bool MaintenanceService::isMaintenanceTag(const std::string& tagName) {
    static const char* const kTags[] = {"FW_DATA", "FW__END", "FW__CRC", "CA_CERT",
                                        "CK_CERT", "CP_CERT", "CERTEND", "DL_CERT"};
    return std::any_of(std::begin(kTags), std::end(kTags),
                       [&](const char* t) { return tagName == t; });
}

void MaintenanceService::setBundle(Bytes bundle) {
    std::lock_guard lock(mutex_);
    bundle_ = std::move(bundle);
}

// Returns a copy taken under the lock, so a test thread gets a consistent buffer while handlers
// run. The other accessors read their values the same way.
Bytes MaintenanceService::firmwareImage() const {
    std::lock_guard lock(mutex_);
    return completedImage_;
}

bool MaintenanceService::firmwareComplete() const {
    std::lock_guard lock(mutex_);
    return complete_;
}

bool MaintenanceService::anyFirmwareTaken() const {
    std::lock_guard lock(mutex_);
    return !completedImage_.empty();
}

int MaintenanceService::blocksTaken() const {
    std::lock_guard lock(mutex_);
    return blocksTaken_;
}

Bytes MaintenanceService::certificate(int kind) const {
    std::lock_guard lock(mutex_);
    // certificates_ is indexed by kind directly, so slot 0 goes unused. Any kind outside 1 to 3
    // gives empty bytes.
    return kind >= 1 && kind <= 3 ? certificates_[static_cast<std::size_t>(kind)] : Bytes{};
}

int MaintenanceService::agingRequests() const {
    std::lock_guard lock(mutex_);
    return agingRequests_;
}

MaintenanceService::BlockAnswer MaintenanceService::onBlock(ByteSpan payload, bool last,
                                                            const Faults& faults) {
    std::lock_guard lock(mutex_);
    // These reads come before the size check. le32 gives 0 for a short payload, and the check
    // below then refuses it.
    const std::uint32_t offset = le32(payload, 0);
    const std::uint32_t length = le32(payload, 4);
    if (payload.size() < 8 || payload.size() - 8 < length)
        return BlockAnswer::Refused;
    // Offset 0 starts a new image, discarding any partial image and clearing the complete flag.
    if (offset == 0) {
        image_.clear();
        complete_ = false;
    }
    // Blocks must arrive in order with no gap or repeat: each offset must equal the number of
    // bytes held so far.
    if (offset != image_.size())
        return BlockAnswer::Refused;
    // The counter resets on every taken block, so each block is refused refuseBlock times before
    // it is taken. With refuseBlock 2, the first and second attempts fail and the third succeeds.
    if (refusedInARow_ < faults.refuseBlock) {
        ++refusedInARow_;
        return BlockAnswer::Refused;
    }
    // The drop happens at most once per service, at the block whose index equals dropAtBlock. A
    // negative dropAtBlock turns the drop off.
    if (faults.dropAtBlock >= 0 && blocksTaken_ == faults.dropAtBlock && !dropped_) {
        dropped_ = true;
        return BlockAnswer::Drop;
    }
    refusedInARow_ = 0;
    ++blocksTaken_;
    image_.insert(image_.end(), payload.begin() + 8, payload.begin() + 8 + length);
    (void)last;
    return BlockAnswer::Taken;
}

bool MaintenanceService::onSummary(ByteSpan payload, const Faults& faults) {
    std::lock_guard lock(mutex_);
    const std::uint32_t crc = le32(payload, 0);
    const std::uint32_t size = le32(payload, 4);
    if (payload.size() < 8 || faults.crcSummary)
        return false;
    // A summary with size 0 resets the image, so an empty image is accepted when the CRC matches
    // that of no bytes.
    if (size == 0)
        image_.clear();
    if (size != image_.size() || crc != ifCrc32(image_))
        return false;
    // completedImage_ changes only on success, so a failed summary leaves the previous image in
    // place.
    completedImage_ = image_;
    complete_ = true;
    writeFile(firmwareOut_, completedImage_);
    return true;
}

MaintenanceService::BlockAnswer MaintenanceService::onCertificateChunk(int kind, ByteSpan payload,
                                                                       bool last,
                                                                       const Faults& faults) {
    std::lock_guard lock(mutex_);
    const std::uint32_t offset = le32(payload, 0);
    const std::uint32_t length = le32(payload, 4);
    if (payload.size() < 8 || payload.size() - 8 < length)
        return BlockAnswer::Refused;
    // Each kind has its own pending buffer, indexed like certificates_.
    Bytes& pending = pendingCertificates_[static_cast<std::size_t>(kind)];
    if (offset == 0)
        pending.clear();
    if (offset != pending.size())
        return BlockAnswer::Refused;
    // Refusals follow the same rule as firmware blocks. Certificate chunks have no drop fault.
    if (refusedInARow_ < faults.refuseBlock) {
        ++refusedInARow_;
        return BlockAnswer::Refused;
    }
    refusedInARow_ = 0;
    // Recorded so that a later CERTEND, which names no kind, finishes this same certificate.
    certificateKind_ = kind;
    pending.insert(pending.end(), payload.begin() + 8, payload.begin() + 8 + length);
    // Only the last chunk publishes the certificate and writes it into the output folder under
    // certificateFileName.
    if (last) {
        certificates_[static_cast<std::size_t>(kind)] = pending;
        if (!certOutDir_.empty())
            writeFile(certOutDir_ + "/" + certificateFileName(kind), pending);
    }
    return BlockAnswer::Taken;
}

Reply MaintenanceService::tcpBlock(const Request& request, bool last) {
    switch (onBlock(request.payload(), last, sim_.faults())) {
    case BlockAnswer::Taken:
        return Reply{sealMessage(IfTags::IfSuc)};
    case BlockAnswer::Drop:
        // A drop gives an empty reply with its third field set, whereas the serial path simply
        // sends nothing.
        return Reply{{}, 0, true};
    case BlockAnswer::Refused:
        break;
    }
    return Reply{sealMessage(IfTags::Fail)};
}

Reply MaintenanceService::tcpCertificate(const Request& request, int kind, bool last) {
    const BlockAnswer answer = onCertificateChunk(kind, request.payload(), last, sim_.faults());
    return Reply{sealMessage(answer == BlockAnswer::Taken ? IfTags::IfSuc : IfTags::Fail)};
}

Reply MaintenanceService::tcpDownload(const Request& request) {
    const Faults faults = sim_.faults();
    std::lock_guard lock(mutex_);
    // Each new connection restarts the download at the first piece.
    if (request.connection != downloadConnection_) {
        downloadConnection_ = request.connection;
        downloadPosition_ = 0;
    }
    // The bundle goes out followed by one byte that the PC drops when it saves.
    Bytes data = bundle_;
    // The resize pads the bundle with 0x5A up to 12000 bytes, or cuts a longer bundle down to
    // 12000.
    if (faults.oversizeBundle)
        data.resize(12000, 0x5A);
    data.push_back(0);
    // Once everything has gone out, the next request gets success and the position rewinds. For
    // example, the 2084-byte demo bundle plus the extra byte goes out as pieces of 700, 700 and
    // 685 bytes, followed by success.
    if (downloadPosition_ >= data.size()) {
        downloadPosition_ = 0;
        return Reply{sealMessage(IfTags::IfSuc)};
    }
    const std::size_t n = std::min(kBundlePiece, data.size() - downloadPosition_);
    Reply reply{sealRaw(ByteSpan(data.data() + downloadPosition_, n))};
    downloadPosition_ += n;
    return reply;
}

Bytes MaintenanceService::startAnswer(std::uint8_t code, const Faults& faults) {
    // Silence applies when no target tag is set or the target is "START". The module then sends
    // nothing and its state is left untouched.
    if (faults.silence && (faults.onlyFor.empty() || faults.onlyFor == "START"))
        return {};
    {
        std::lock_guard lock(mutex_);
        // 0x80 keeps the current certificate kind.
        if (code >= 0x81 && code <= 0x83)
            certificateKind_ = code - 0x80;
        // A new start clears the refusal count, so refusal faults begin again.
        refusedInARow_ = 0;
    }
    // With noStart, BUSY is sent in place of STRT.
    if (faults.noStart)
        return {0x1F, 0x57, 0x4D, 'B', 'U', 'S', 'Y', 0x03};
    return {0x1F, 0x57, 0x4D, 'S', 'T', 'R', 'T', 0x03};
}

std::optional<Bytes> MaintenanceService::serialFrame(const Bytes& decoded, const Faults& faults) {
    // A frame too short for a tag and CRC, or lacking the prefix, is not handled here and gives
    // nullopt. An empty Bytes means the frame was handled but gets no answer.
    if (decoded.size() < IfTag::kSize + 4 ||
        std::memcmp(decoded.data(), kPrefix.data(), kPrefix.size()) != 0)
        return std::nullopt;
    const std::string tagName(decoded.begin() + 10, decoded.begin() + 17);
    static const char* const kSerialTags[] = {"FW_DATA", "FW__END", "FW__CRC",
                                              "FW_XREQ", "FW_CERT", "CERTEND"};
    if (std::none_of(std::begin(kSerialTags), std::end(kSerialTags),
                     [&](const char* t) { return tagName == t; }))
        return std::nullopt;
    // onlyFor limits silence and drop to one tag, and both act before the CRC is checked.
    const bool applies = faults.onlyFor.empty() || faults.onlyFor == tagName;
    if (applies && (faults.silence || faults.drop))
        return Bytes{};
    // A frame is laid out as tag, then payload, then a big-endian CRC-32 of everything before the
    // CRC.
    const std::size_t body = decoded.size() - 4;
    if (be32(decoded, body) != ifCrc32(ByteSpan(decoded.data(), body)))
        return rawAnswer(IfTags::Fail);
    const ByteSpan payload(decoded.data() + IfTag::kSize, body - IfTag::kSize);

    // With refuseStop, FW_XREQ gets Fail in place of its FwXrsp response.
    if (tagName == "FW_XREQ")
        return rawAnswer(faults.refuseStop ? IfTags::Fail : IfTags::FwXrsp);
    if (tagName == "FW__CRC")
        return rawAnswer(onSummary(payload, faults) ? IfTags::IfSuc : IfTags::CrcErr);
    BlockAnswer answer;
    // The serial link has a single FW_CERT tag for all kinds. The kind comes from the last start
    // code or the last taken chunk.
    if (tagName == "FW_CERT" || tagName == "CERTEND") {
        int kind;
        {
            std::lock_guard lock(mutex_);
            kind = certificateKind_;
        }
        answer = onCertificateChunk(kind, payload, tagName == "CERTEND", faults);
    } else {
        answer = onBlock(payload, tagName == "FW__END", faults);
    }
    if (answer == BlockAnswer::Drop)
        return Bytes{}; // a cable cannot hang up: the reply just never comes
    return rawAnswer(answer == BlockAnswer::Taken ? IfTags::IfSuc : IfTags::Fail);
}

Bytes MaintenanceService::agingReply(const AgingRequest& request, const Faults& faults) {
    int number;
    {
        std::lock_guard lock(mutex_);
        // Every request is counted, including those that then fail. With agingFailEvery 3,
        // requests 3, 6 and 9 get Fail.
        number = ++agingRequests_;
    }
    if (faults.agingFailEvery > 0 && number % faults.agingFailEvery == 0)
        return sealMessage(IfTags::Fail);
    // ATX_REQ gets a response with no data.
    if (request.tagName == "ATX_REQ")
        return sealMessage(IfTags::AtrxRsp);
    // The module sends the test data back.
    const Bytes data(request.replySize > IfTag::kSize ? request.replySize - IfTag::kSize : 0, 0xFF);
    return sealMessage(IfTags::AtrxRsp, data);
}

} // namespace modulesim

// The module's maintenance side in the simulator: firmware reception over TCP and serial (every
// block's offset, length and CRC checked, the summary too), certificate uploads of each kind,
// the certificate bundle for download, and the aging port's requests.
#pragma once

#include "corvane/protocol/IfMessage.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace modulesim {

using Bytes = std::vector<std::uint8_t>;
class ModuleSimulator;
struct Faults;
struct Request;
struct Reply;

// A sealed message whose last two bytes make the whole range check, whatever its length (the
// module's bundle pieces are raw data plus a checksum, odd lengths included).
Bytes sealRaw(corvane::ByteSpan data);

// The bundle served when none is given: 2084 bytes that start like a PKCS#12 file.
Bytes demoBundle();

// One complete aging request taken from the front of a connection's bytes.
struct AgingRequest {
    std::string tagName;
    std::size_t replySize = 0; // the size field of ARX_REQ / ATRXREQ (0 for ATX_REQ)
};

// Per-connection parse state: how far the running checksum has looked.
struct AgingParse {
    std::size_t scanned = 0;
    std::uint64_t sum = 0;
};

// Largest aging request or reply the simulator takes: the 2048 KB test plus framing.
inline constexpr std::size_t kMaxAgingMessage = 2048 * 1024 + 64;

// Drops noise before the tag prefix; nullopt while the request is incomplete. A request whose
// tag is not an aging one, or larger than any test, clears the buffer.
std::optional<AgingRequest> takeAgingRequest(Bytes& buffer, AgingParse& state);

// The maintenance faults by name: refuse-block=N, drop-at-block=N, crc-summary, no-strt,
// refuse-stop, oversize-bundle, aging-fail-every=N, refuse-reconnect. False for another name or
// a bad value.
bool applyMaintenanceFault(const std::string& name, const std::string& value, Faults& faults);

// Reads the bundle served for download; false when the file cannot be read.
bool loadBundleFile(const std::string& path, Bytes& bundle);

class MaintenanceService {
public:
    // Registers the TCP handlers and the serial start codes on `sim`.
    explicit MaintenanceService(ModuleSimulator& sim);

    void setFirmwareOut(std::string path) { firmwareOut_ = std::move(path); }
    void setCertificateOutDir(std::string dir) { certOutDir_ = std::move(dir); }
    void setBundle(Bytes bundle);

    // A decoded serial frame of the firmware or certificate transfer (tag, payload, CRC-32):
    // the raw answer (1F 57 4D, tag, 03), or nullopt when the frame is not one of them.
    std::optional<Bytes> serialFrame(const Bytes& decoded, const Faults& faults);
    // The answer to an aging request; empty for no answer.
    Bytes agingReply(const AgingRequest& request, const Faults& faults);

    // The last image whose summary was taken (empty before), and whether one was.
    Bytes firmwareImage() const;
    bool firmwareComplete() const;
    // Whether any image's summary was taken since start, whatever came after it.
    bool anyFirmwareTaken() const;
    // Blocks taken and refused since start, over both links.
    int blocksTaken() const;
    // The last certificate completed of a kind (1 CA, 2 client key, 3 client PEM).
    Bytes certificate(int kind) const;
    int agingRequests() const;

    static bool isMaintenanceTag(const std::string& tagName);

private:
    enum class BlockAnswer { Taken, Refused, Drop };
    BlockAnswer onBlock(corvane::ByteSpan payload, bool last, const Faults& faults);
    bool onSummary(corvane::ByteSpan payload, const Faults& faults);
    BlockAnswer onCertificateChunk(int kind, corvane::ByteSpan payload, bool last,
                                   const Faults& faults);
    Reply tcpBlock(const Request& request, bool last);
    Reply tcpCertificate(const Request& request, int kind, bool last);
    Reply tcpDownload(const Request& request);
    Bytes startAnswer(std::uint8_t code, const Faults& faults);

    ModuleSimulator& sim_;
    mutable std::mutex mutex_;
    std::string firmwareOut_;
    std::string certOutDir_;
    Bytes image_;
    Bytes completedImage_;
    bool complete_ = false;
    int refusedInARow_ = 0;
    int blocksTaken_ = 0;
    bool dropped_ = false;
    int certificateKind_ = 1;
    std::array<Bytes, 4> pendingCertificates_;
    std::array<Bytes, 4> certificates_;
    Bytes bundle_;
    std::size_t downloadPosition_ = 0;
    std::uint64_t downloadConnection_ = 0;
    int agingRequests_ = 0;
};

} // namespace modulesim

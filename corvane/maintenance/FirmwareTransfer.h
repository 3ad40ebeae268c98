// The firmware update: the image in blocks over TCP (21120 bytes, one IF__SUC per block) or over
// the serial cable (start command, 15840-byte CRC-trailed hex frames, the stop request, a
// watchdog per request), then the CRC-32 summary.
//
// One object per transfer. run*() blocks the calling thread (a worker); requestStop(), abort()
// and percentage() may be called from any other thread.
#pragma once

#include "corvane/maintenance/ChunkTransfer.h"
#include "corvane/maintenance/MaintenanceCodec.h"
#include "corvane/maintenance/TransferControl.h"
#include "corvane/protocol/Callbacks.h"
#include "corvane/protocol/ModuleLink.h"
#include "corvane/protocol/SerialLink.h"
#include "corvane/protocol/TcpLink.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace corvane {

enum class FirmwareOutcome {
    Completed,      // "Completed a firmware download. \nReset the printer."
    Stopped,        // "Stopped a firmware download. \nReset the printer."
    CrcError,       // "CRC Error!! Failed a firmware download. \nReset the printer."
    Failed,         // "Failed a firmware download. \nReset the printer."
    NotConnected,   // TCP connect failed: "Is not connected with the printer."
    PortOpenFailed, // serial open failed: "Failed a port open!"
};

struct FirmwareTimings {
    int tcpBlockPauseMs = 1;
    int serialBlockPauseMs = 50;
    int reconnectPauseMs = 50;
    // A module that keeps accepting connections but never answers would otherwise be asked for
    // the same block for ever.
    int maxReconnectsPerBlock = 3;
    int watchdogMs = 6000;
    // The start command is repeated until "STRT" comes, for at most this long.
    int startPhaseMs = 6000;
    // Pause after the serial port opened, before the first command.
    int serialSettleMs = 1500;
};

inline constexpr int kFirmwareRetries = 100;

// Reads a firmware file the way the page does: the name check first, then the whole content,
// which must hold at least one byte.
FirmwareFileCheck loadFirmwareFile(const std::string& path, Bytes& image);

// An image as the transfers send it: its bytes held once and shared read-only by every transfer
// that sends them (each module of a fleet run, each "Update" of the page), and its CRC-32, which
// the summary carries, computed once when the image is made.
class FirmwareImage {
public:
    FirmwareImage() : FirmwareImage(Bytes{}) {}
    // Implicit: a transfer may be given the bytes themselves.
    FirmwareImage(Bytes bytes);

    const Bytes& bytes() const { return *bytes_; }
    std::size_t size() const { return bytes_->size(); }
    std::uint32_t crc() const { return crc_; }

private:
    std::shared_ptr<const Bytes> bytes_;
    std::uint32_t crc_ = 0;
};

class FirmwareTransfer {
public:
    explicit FirmwareTransfer(FirmwareImage image) : image_(std::move(image)) {}

    void setTimings(const FirmwareTimings& timings) { timings_ = timings; }
    // Called on the engine's thread with each new progress position: 1 at the start, then
    // percentage + 1 after a block (101 after the last, as the bar expects).
    void setProgressCallback(ProgressCallback callback) { progress_ = std::move(callback); }

    // The whole update on `target`, by the one link recipe (runOnModuleLink): a serial port that
    // does not open is PortOpenFailed, and `opening` (when given) says why.
    FirmwareOutcome runOn(ModuleLink& link, const LinkTarget& target,
                          LinkOpening* opening = nullptr);
    // Connects to the module, sends the image and the summary, closes. The link's address is set
    // by the caller.
    FirmwareOutcome runTcp(TcpLink& link);

    // "Stop": served between blocks (over serial by the stop request to the module).
    void requestStop() { control_.requestStop(); }
    bool stopRequested() const { return control_.stopRequested(); }
    // Ends the transfer at once, blocked I/O included; the outcome is Failed.
    void abort();

    int percentage() const { return percentage_.load(); }
    std::size_t sentBytes() const { return offset_.load(); }
    std::size_t imageSize() const { return image_.size(); }

private:
    // Over the serial port the recipe opened: waits for the module to settle, sends.
    FirmwareOutcome runOpenSerial(SerialLink& link);
    FirmwareOutcome tcpTransfer(TcpLink& link);
    FirmwareOutcome serialTransfer(SerialLink& link);
    // What both links share.
    ChunkPlan plan();
    void report(int position);
    FirmwareOutcome ending(ChunkResult result) const;

    const FirmwareImage image_;
    FirmwareTimings timings_;
    ProgressCallback progress_;
    TransferControl control_;
    std::atomic<int> percentage_{0};
    std::atomic<std::size_t> offset_{0};
    std::atomic<TcpLink*> tcp_{nullptr};
};

} // namespace corvane

// Certificate upload (a PEM file in chunks, over TCP or serial) and the certificate bundle
// download (TCP only, saved only when complete).
//
// run*() blocks the calling thread; abort() may be called from any other thread.
#pragma once

#include "corvane/maintenance/ChunkTransfer.h"
#include "corvane/maintenance/MaintenanceCodec.h"
#include "corvane/maintenance/TransferControl.h"
#include "corvane/protocol/Callbacks.h"
#include "corvane/protocol/ModuleLink.h"
#include "corvane/protocol/SerialLink.h"
#include "corvane/protocol/TcpLink.h"

#include <QString>
#include <atomic>
#include <string>

namespace corvane {

// Reads a regular file of at most the largest certificate's size, then runs the content checks.
CertificateFileCheck loadCertificateFile(const std::string& path, Bytes& certificate);

enum class UploadOutcome {
    Completed,      // "Completed to upload the certification document. \nReset the printer."
    Failed,         // "Failed to upload the certification document. \nReset the printer."
    NotConnected,   // "Is not connected with the printer."
    PortOpenFailed, // serial open failed: "Is not connected with the printer."
};

struct CertificateTimings {
    int chunkPauseMs = 50;
    // Every serial request waits at most this long for its reply, as the firmware watchdog.
    int watchdogMs = 6000;
    // The start code is repeated until "STRT" comes, for at most this long.
    int startPhaseMs = 6000;
};

inline constexpr int kTcpCertificateRetries = 3;
inline constexpr int kSerialCertificateRetries = 20;

class CertificateUpload {
public:
    CertificateUpload(CertificateKind kind, Bytes certificate)
        : kind_(kind), certificate_(std::move(certificate)) {}

    void setTimings(const CertificateTimings& timings) { timings_ = timings; }
    // Progress position 0-100 after each taken chunk, on the engine's thread.
    void setProgressCallback(ProgressCallback callback) { progress_ = std::move(callback); }

    // The whole upload to `target`, by the one link recipe (runOnModuleLink): a serial port that
    // does not open is PortOpenFailed, and `opening` (when given) says why.
    UploadOutcome runOn(ModuleLink& link, const LinkTarget& target, LinkOpening* opening = nullptr);
    // Connects, uploads, closes.
    UploadOutcome runTcp(TcpLink& link);

    void abort();

private:
    // What both links share.
    ChunkPlan plan();
    bool uploadTcp(TcpLink& link);
    bool uploadSerial(SerialLink& link);
    void report(std::size_t offset);

    CertificateKind kind_;
    Bytes certificate_;
    CertificateTimings timings_;
    ProgressCallback progress_;
    TransferControl control_;
    std::atomic<TcpLink*> tcp_{nullptr};
};

inline constexpr std::size_t kBundleBufferSize = 10240;
inline constexpr std::size_t kExpectedBundleSize = 2085;
inline constexpr std::size_t kBundleReceiveSize = 1024;

enum class DownloadOutcome {
    Completed,    // "Download has finished!"
    CannotOpen,   // "Can't open file to save!"
    NotConnected, // "Can't open socket!"
    CannotBuild,  // "Can't create Message!"
    SendFailed,   // "Failed to download!"
    NoReply,      // no reply or a reply that does not check: "Failed to download!"
    TooLarge,     // more than the 10240-byte buffer: "Failed to download!"
    CannotWrite,  // the file could not be written whole: "Can't open file to save!"
};

class CertificateDownload {
public:
    // Connects, collects the bundle, closes; the target is replaced only when everything came.
    DownloadOutcome run(TcpLink& link, const QString& targetPath);

    // Bytes collected (what scales the progress bar: received × 100 / 2085).
    std::size_t receivedLength() const { return received_.load(); }
    int progressPosition() const {
        return static_cast<int>(received_.load() * 100 / kExpectedBundleSize);
    }
    void abort();

private:
    // Asks for the bundle on the connected link and collects it into `data`.
    DownloadOutcome receiveBundle(TcpLink& link, Bytes& data);

    std::atomic<std::size_t> received_{0};
    TransferControl control_;
    std::atomic<TcpLink*> tcp_{nullptr};
};

} // namespace corvane

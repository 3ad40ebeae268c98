/*
 * Loads a firmware image file and runs the update on a worker thread. plan() builds the settings
 * both links share; tcpTransfer() and serialTransfer() add their own and hand the result to
 * sendChunks(). ending() turns the engine's result into a FirmwareOutcome. Progress comes back
 * through the plan's callbacks into percentage_, offset_ and the progress callback. abort() may
 * come from another thread: it flags control_ and wakes the TCP link that whileConnected()
 * published in tcp_.
 */
#include "corvane/maintenance/FirmwareTransfer.h"

#include "dialog/io/UserFile.h"

#include <filesystem>

namespace corvane {

FirmwareFileCheck loadFirmwareFile(const std::string& path, Bytes& image) {
    // Only the file name is checked, so the folder a file sits in neither passes nor fails it.
    if (!firmwareNameAccepted(std::filesystem::path(path).filename().string()))
        return FirmwareFileCheck::InvalidName;
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxFirmwareSize);
    // An empty image would end as "Completed" with nothing sent: refused like one not read.
    if (!file || file.bytes.empty())
        return FirmwareFileCheck::Unreadable;
    image.assign(file.bytes.begin(), file.bytes.end());
    return FirmwareFileCheck::Selected;
}

FirmwareImage::FirmwareImage(Bytes bytes)
    : bytes_(std::make_shared<const Bytes>(std::move(bytes))), crc_(ifCrc32(*bytes_)) {}

// The flag is raised before the wake, so a woken link finds the transfer already aborted; tcp_ is
// null whenever no connection is published, and then there is nothing to wake.
void FirmwareTransfer::abort() {
    control_.abort();
    if (TcpLink* link = tcp_.load())
        wakeBlockedLink(*link);
}

void FirmwareTransfer::report(int position) {
    if (progress_)
        progress_(position);
}

// ---- TCP ----

FirmwareOutcome FirmwareTransfer::runTcp(TcpLink& link) {
    // Stays NotConnected only when whileConnected() never runs the lambda, i.e. connecting failed
    // or the transfer was aborted first.
    FirmwareOutcome outcome = FirmwareOutcome::NotConnected;
    whileConnected(link, tcp_, control_, [&] {
        report(1);
        outcome = tcpTransfer(link);
    });
    return outcome;
}

ChunkPlan FirmwareTransfer::plan() {
    ChunkPlan plan;
    plan.data = image_.bytes();
    plan.chunkTag = &IfTags::FwData;
    plan.lastTag = &IfTags::FwEnd;
    plan.retries = kFirmwareRetries;
    plan.stoppable = true;
    plan.summaryTag = &IfTags::FwCrc;
    plan.summaryPayload = firmwareSummaryPayload(image_.crc(), image_.size());
    // Example: offset 42240 of an 84480-byte image gives 50 percent and reports 51; the last chunk
    // brings the offset to the size, 100 percent, reporting 101.
    plan.taken = [this](std::size_t offset) {
        offset_.store(offset);
        const int percent = static_cast<int>(offset * 100 / image_.size());
        percentage_.store(percent);
        report(percent + 1);
    };
    return plan;
}

// A Done result is only Stopped when "Stop" was requested; every other engine result, aborts
// included, is Failed.
FirmwareOutcome FirmwareTransfer::ending(ChunkResult result) const {
    if (result == ChunkResult::SummaryFailed)
        return FirmwareOutcome::CrcError;
    if (result == ChunkResult::Done)
        return control_.stopRequested() ? FirmwareOutcome::Stopped : FirmwareOutcome::Completed;
    return FirmwareOutcome::Failed;
}

FirmwareOutcome FirmwareTransfer::tcpTransfer(TcpLink& link) {
    ChunkPlan tcp = plan();
    tcp.chunkSize = kTcpFirmwareBlock;
    tcp.pauseMs = timings_.tcpBlockPauseMs;
    tcp.maxReconnects = timings_.maxReconnectsPerBlock;
    tcp.reconnectPauseMs = timings_.reconnectPauseMs;
    // Over TCP only FAIL and CRCERR replies are retried; any other reply is handled as no reply
    // and costs a reconnect, at most maxReconnectsPerBlock per block.
    tcp.onlyRefusalsRetried = true;
    return ending(sendChunks(link, tcp, control_));
}

// ---- Serial ----

FirmwareOutcome FirmwareTransfer::runOn(ModuleLink& link, const LinkTarget& target,
                                        LinkOpening* opening) {
    // Stays PortOpenFailed when runOnModuleLink() never calls the lambda.
    FirmwareOutcome outcome = FirmwareOutcome::PortOpenFailed;
    const LinkOpening opened = runOnModuleLink(link, target, [&](ModuleLink& l) {
        outcome = l.mode() == LinkMode::Tcp ? runTcp(l.tcp()) : runOpenSerial(l.serial());
    });
    if (opening)
        *opening = opened;
    return outcome;
}

// An abort before the start counts as a port that did not open; an abort during the settling pause
// makes pause() return false, which is Failed.
FirmwareOutcome FirmwareTransfer::runOpenSerial(SerialLink& link) {
    if (control_.aborted())
        return FirmwareOutcome::PortOpenFailed;
    report(1);
    if (!control_.pause(timings_.serialSettleMs))
        return FirmwareOutcome::Failed;
    return serialTransfer(link);
}

FirmwareOutcome FirmwareTransfer::serialTransfer(SerialLink& link) {
    ChunkPlan serial = plan();
    serial.chunkSize = kSerialFirmwareBlock;
    serial.pauseMs = timings_.serialBlockPauseMs;
    serial.summaryDecidesEmpty = true;
    serial.startCode = kFirmwareStartCode;
    serial.startPhaseMs = timings_.startPhaseMs;
    serial.watchdogMs = timings_.watchdogMs;
    // Reports the current position again after every reply, even one that took no chunk, so the
    // callback can repeat a value.
    serial.answered = [this] { report(percentage_.load() + 1); };
    return ending(sendChunks(link, serial, control_));
}

} // namespace corvane

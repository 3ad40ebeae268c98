#include "corvane/maintenance/FirmwareTransfer.h"

#include "dialog/io/UserFile.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point after(int ms) {
    return Clock::now() + std::chrono::milliseconds(ms);
}

} // namespace

FirmwareFileCheck loadFirmwareFile(const std::string& path, Bytes& image) {
    if (!firmwareNameAccepted(std::filesystem::path(path).filename().string()))
        return FirmwareFileCheck::InvalidName;
    const dialog::io::FileBytes file = dialog::io::readUserFile(path, kMaxFirmwareSize);
    if (!file)
        return FirmwareFileCheck::Unreadable;
    image.assign(file.bytes.begin(), file.bytes.end());
    return FirmwareFileCheck::Selected;
}

void FirmwareTransfer::abort() {
    control_.abort();
    if (TcpLink* link = tcp_.load())
        wakeBlockedLink(*link);
}

void FirmwareTransfer::report(int position) {
    if (progress_)
        progress_(position);
}

FirmwareOutcome FirmwareTransfer::ending(bool done, bool crcFailed) const {
    if (crcFailed)
        return FirmwareOutcome::CrcError;
    if (done)
        return control_.stopRequested() ? FirmwareOutcome::Stopped : FirmwareOutcome::Completed;
    return FirmwareOutcome::Failed;
}

// ---- TCP ----

FirmwareOutcome FirmwareTransfer::runTcp(TcpLink& link) {
    tcp_.store(&link);
    FirmwareOutcome outcome = FirmwareOutcome::NotConnected;
    if (!control_.aborted() && link.connectModule()) {
        report(1);
        outcome = tcpTransfer(link);
    }
    tcp_.store(nullptr);
    link.closeModule();
    return outcome;
}

FirmwareOutcome FirmwareTransfer::tcpTransfer(TcpLink& link) {
    const std::size_t size = image_.size();
    std::size_t offset = 0;
    int retries = kFirmwareRetries;
    int reconnects = 0;
    bool done = false, crcFailed = false;
    std::array<std::uint8_t, kIfBufferSize> reply{};

    while (offset != size) {
        if (control_.stopRequested()) {
            done = true;
            break;
        }
        if (control_.aborted())
            break;
        const std::size_t remaining = size - offset;
        const bool last = remaining <= kTcpFirmwareBlock;
        const std::size_t block = last ? remaining : kTcpFirmwareBlock;
        const Bytes message = sealedMessage(last ? IfTags::FwEnd : IfTags::FwData,
                                            chunkPayload(static_cast<std::uint32_t>(offset),
                                                         ByteSpan(image_.data() + offset, block)));
        if (message.empty())
            break;
        // A send that fails shows as no reply, which the retries below handle.
        static_cast<void>(link.sendModule(message));
        const int received = link.receiveModule(reply);
        const ByteSpan answer(reply.data(), received > 0 ? static_cast<std::size_t>(received) : 0);

        if (IfTags::IfSuc.matches(answer)) {
            offset += block;
            offset_.store(offset);
            const int percent = static_cast<int>(offset * 100 / size);
            percentage_.store(percent);
            report(percent + 1);
            retries = kFirmwareRetries;
            reconnects = 0;
            if (percent >= 100) {
                crcFailed = !sendSummaryTcp(link);
                done = !crcFailed;
                break;
            }
            if (!control_.pause(timings_.tcpBlockPauseMs))
                break;
            continue;
        }
        if (retries <= 0)
            break;
        if (IfTags::Fail.matches(answer) || IfTags::CrcErr.matches(answer)) {
            --retries;
            continue;
        }
        // No reply or something else: a fresh connection, a bounded number of times per block.
        if (reconnects >= timings_.maxReconnectsPerBlock)
            break;
        ++reconnects;
        link.closeModule();
        if (!control_.pause(timings_.reconnectPauseMs) || !link.connectModule())
            break;
    }
    // An empty image has nothing to send and counts as sent.
    if (!done && !crcFailed && offset == size && !control_.aborted())
        done = true;
    return ending(done, crcFailed);
}

bool FirmwareTransfer::sendSummaryTcp(TcpLink& link) {
    const Bytes message = sealedMessage(IfTags::FwCrc, firmwareSummaryPayload(image_));
    if (message.empty())
        return false;
    // A send that fails shows as no reply.
    static_cast<void>(link.sendModule(message));
    std::array<std::uint8_t, kIfBufferSize> reply{};
    const int received = link.receiveModule(reply);
    return received > 0 &&
           IfTags::IfSuc.matches(ByteSpan(reply.data(), static_cast<std::size_t>(received)));
}

// ---- Serial ----

FirmwareOutcome FirmwareTransfer::runOn(ModuleLink& link, const LinkTarget& target,
                                        LinkOpening* opening) {
    FirmwareOutcome outcome = FirmwareOutcome::PortOpenFailed;
    const LinkOpening opened = runOnModuleLink(link, target, [&](ModuleLink& l) {
        outcome = l.mode() == LinkMode::Tcp ? runTcp(l.tcp()) : runOpenSerial(l.serial());
    });
    if (opening)
        *opening = opened;
    return outcome;
}

FirmwareOutcome FirmwareTransfer::runOpenSerial(SerialLink& link) {
    if (control_.aborted())
        return FirmwareOutcome::PortOpenFailed;
    report(1);
    if (!control_.pause(timings_.serialSettleMs))
        return FirmwareOutcome::Failed;
    return serialTransfer(link);
}

Bytes FirmwareTransfer::serialExchange(SerialLink& link, ByteSpan request) {
    const auto deadline = after(timings_.watchdogMs);
    if (control_.aborted() || link.serialWrite(request) == 0)
        return {};
    std::array<std::uint8_t, kSerialReadSize> reply{};
    const std::size_t count = readSerialReply(link, control_, deadline, reply);
    return Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(count));
}

FirmwareOutcome FirmwareTransfer::serialTransfer(SerialLink& link) {
    const std::size_t size = image_.size();
    std::size_t offset = 0;
    std::size_t lastBlockLength = 0;
    int retries = kFirmwareRetries;
    bool startPhase = true;
    bool done = false, crcFailed = false, ended = false;
    const auto startDeadline = after(timings_.startPhaseMs);
    const auto startCommand = controlCommand(kFirmwareStartCode);

    while (size - offset > 0 && !ended) {
        if (control_.aborted())
            break;
        if (control_.stopRequested()) {
            const Bytes answer = serialExchange(link, stopRequestFrame(lastBlockLength));
            if (answer.empty())
                break;
            if (serialReplyIs(answer, IfTags::FwXrsp)) {
                done = true;
                break;
            }
        }

        Bytes request;
        std::size_t blockLength = 0;
        if (startPhase) {
            // A module that never says "STRT" would otherwise be asked for ever.
            if (Clock::now() >= startDeadline)
                break;
            request.assign(startCommand.begin(), startCommand.end());
            blockLength = 4;
        } else {
            const std::size_t remaining = size - offset;
            const bool last = remaining <= kSerialFirmwareBlock;
            blockLength = last ? remaining : kSerialFirmwareBlock;
            request = hexFrame(
                crcTrailedMessage(last ? IfTags::FwEnd : IfTags::FwData,
                                  chunkPayload(static_cast<std::uint32_t>(offset),
                                               ByteSpan(image_.data() + offset, blockLength))));
        }
        lastBlockLength = blockLength;

        const Bytes answer = serialExchange(link, request);
        if (answer.empty())
            break; // nothing within the watchdog, or the link failed
        report(percentage_.load() + 1);

        if (startPhase) {
            if (!serialReplyIsStart(answer))
                continue;
            startPhase = false; // the answer itself costs one try below
        }
        if (serialReplyIs(answer, IfTags::IfSuc)) {
            offset += blockLength;
            offset_.store(offset);
            const int percent = static_cast<int>(offset * 100 / size);
            percentage_.store(percent);
            report(percent + 1);
            retries = kFirmwareRetries;
            if (percent >= 100) {
                crcFailed = !sendSummarySerial(link);
                done = !crcFailed;
                ended = true;
            }
            if (!control_.pause(timings_.serialBlockPauseMs))
                break;
            continue;
        }
        if (retries > 0) {
            --retries;
            continue;
        }
        break;
    }
    if (!done && !crcFailed && size - offset == 0 && !control_.aborted()) {
        // Nothing left to send (an empty image): the summary decides.
        done = sendSummarySerial(link);
    }
    return ending(done, crcFailed);
}

bool FirmwareTransfer::sendSummarySerial(SerialLink& link) {
    const Bytes answer = serialExchange(
        link, hexFrame(crcTrailedMessage(IfTags::FwCrc, firmwareSummaryPayload(image_))));
    return serialReplyIs(answer, IfTags::IfSuc);
}

} // namespace corvane

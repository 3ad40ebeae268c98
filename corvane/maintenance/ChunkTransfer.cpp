#include "corvane/maintenance/ChunkTransfer.h"

#include "corvane/protocol/HexFrame.h"

#include <array>
#include <chrono>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// How one kind of link frames a request and gets its reply.
class Wire {
public:
    virtual ~Wire() = default;
    virtual Bytes frame(const IfTag& tag, ByteSpan payload) const = 0;
    // One chunk's request (tag, offset, length, bytes) into `out`; false when it cannot be built.
    virtual bool chunk(Bytes& out, const IfTag& tag, std::uint32_t offset, ByteSpan bytes) const {
        out = frame(tag, chunkPayload(offset, bytes));
        return !out.empty();
    }
    // Sends `request` and returns the reply; empty when none came.
    virtual Bytes exchange(ByteSpan request) = 0;
    // False when this reply (or its absence) ends the transfer at once.
    virtual bool usable(ByteSpan answer) const = 0;
    virtual bool accepted(ByteSpan answer) const = 0;
    // The transfer can go on after this reply only by trying the chunk again.
    virtual bool retryable(ByteSpan answer) const = 0;
    // A fresh connection after a missing reply; false ends the transfer.
    virtual bool reconnect(int& reconnects) = 0;
    // Serial: the start code goes first, and "Stop" waits for the module to confirm it.
    virtual bool serial() const = 0;
};

class TcpWire final : public Wire {
public:
    TcpWire(TcpLink& link, const ChunkPlan& plan, TransferControl& control)
        : link_(link), plan_(plan), control_(control) {}

    Bytes frame(const IfTag& tag, ByteSpan payload) const override {
        return sealedMessage(tag, payload);
    }
    bool chunk(Bytes& out, const IfTag& tag, std::uint32_t offset, ByteSpan bytes) const override {
        return sealedChunk(out, tag, offset, bytes);
    }
    Bytes exchange(ByteSpan request) override {
        // A send that fails shows as no reply.
        static_cast<void>(link_.sendModule(request));
        std::array<std::uint8_t, kIfBufferSize> reply{};
        const int received = link_.receiveModule(reply);
        if (received <= 0)
            return {};
        return Bytes(reply.begin(), reply.begin() + received);
    }
    bool usable(ByteSpan answer) const override {
        return !plan_.checkedReplies || (!answer.empty() && ifChecksumOk(answer));
    }
    bool accepted(ByteSpan answer) const override { return IfTags::IfSuc.matches(answer); }
    bool retryable(ByteSpan answer) const override {
        if (plan_.onlyRefusalsRetried)
            return IfTags::Fail.matches(answer) || IfTags::CrcErr.matches(answer);
        return !answer.empty();
    }
    bool reconnect(int& reconnects) override {
        if (reconnects >= plan_.maxReconnects)
            return false;
        ++reconnects;
        link_.closeModule();
        return control_.pause(plan_.reconnectPauseMs) && link_.connectModule();
    }
    bool serial() const override { return false; }

private:
    TcpLink& link_;
    const ChunkPlan& plan_;
    TransferControl& control_;
};

class SerialWire final : public Wire {
public:
    SerialWire(SerialLink& link, const ChunkPlan& plan, TransferControl& control)
        : link_(link), plan_(plan), control_(control) {}

    Bytes frame(const IfTag& tag, ByteSpan payload) const override {
        return hexFrame(crcTrailedMessage(tag, payload));
    }
    Bytes exchange(ByteSpan request) override {
        const auto deadline = Clock::now() + std::chrono::milliseconds(plan_.watchdogMs);
        if (control_.aborted() || link_.serialWrite(request) == 0)
            return {};
        std::array<std::uint8_t, kSerialReadSize> reply{};
        const std::size_t count = readSerialReply(link_, control_, deadline, reply);
        return Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // Nothing within the watchdog, or a failed link.
    bool usable(ByteSpan answer) const override { return !answer.empty(); }
    bool accepted(ByteSpan answer) const override { return serialReplyIs(answer, IfTags::IfSuc); }
    bool retryable(ByteSpan) const override { return true; }
    bool reconnect(int&) override { return false; }
    bool serial() const override { return true; }

private:
    SerialLink& link_;
    const ChunkPlan& plan_;
    TransferControl& control_;
};

ChunkResult summarise(Wire& wire, const ChunkPlan& plan) {
    const Bytes message = wire.frame(*plan.summaryTag, plan.summaryPayload);
    if (message.empty())
        return ChunkResult::SummaryFailed;
    return wire.accepted(wire.exchange(message)) ? ChunkResult::Done : ChunkResult::SummaryFailed;
}

ChunkResult run(Wire& wire, const ChunkPlan& plan, TransferControl& control) {
    const std::size_t size = plan.data.size();
    if (size == 0) {
        if (control.aborted())
            return ChunkResult::Failed;
        if (plan.summaryTag && plan.summaryDecidesEmpty)
            return summarise(wire, plan) == ChunkResult::Done ? ChunkResult::Done
                                                              : ChunkResult::Failed;
        return ChunkResult::Done;
    }

    std::size_t offset = 0;
    std::size_t lastLength = 0;
    int retries = plan.retries;
    int reconnects = 0;
    bool startPhase = wire.serial();
    const auto startDeadline = Clock::now() + std::chrono::milliseconds(plan.startPhaseMs);
    const auto startCommand = controlCommand(plan.startCode);
    // One request buffer for the whole transfer: every chunk is assembled in it.
    Bytes request;

    for (;;) {
        const bool stop = plan.stoppable && control.stopRequested();
        if (stop && !wire.serial())
            return ChunkResult::Done;
        if (control.aborted())
            return ChunkResult::Failed;
        if (stop) {
            const Bytes answer = wire.exchange(stopRequestFrame(lastLength));
            if (answer.empty())
                return ChunkResult::Failed;
            if (serialReplyIs(answer, IfTags::FwXrsp))
                return ChunkResult::Done;
        }

        std::size_t length = 0;
        // The start code always goes first over serial, also for data that fits one chunk,
        // whose last tag could never be answered with "STRT".
        if (startPhase) {
            // A module that never says "STRT" would otherwise be asked for ever.
            if (Clock::now() >= startDeadline)
                return ChunkResult::Failed;
            request.assign(startCommand.begin(), startCommand.end());
            length = 4;
        } else {
            const std::size_t remaining = size - offset;
            const bool last = remaining <= plan.chunkSize;
            length = last ? remaining : plan.chunkSize;
            if (!wire.chunk(request, last ? *plan.lastTag : *plan.chunkTag,
                            static_cast<std::uint32_t>(offset), plan.data.subspan(offset, length)))
                return ChunkResult::Failed;
        }
        lastLength = length;

        const Bytes answer = wire.exchange(request);
        if (!wire.usable(answer))
            return ChunkResult::Failed;
        if (!answer.empty() && plan.answered)
            plan.answered();

        if (startPhase) {
            if (!serialReplyIsStart(answer))
                continue;
            startPhase = false; // the answer itself costs one try below
        }
        if (wire.accepted(answer)) {
            offset += length;
            retries = plan.retries;
            reconnects = 0;
            if (plan.taken)
                plan.taken(offset);
            // The summary decides at once; without one the pause after the last chunk still
            // counts, as after every other.
            if (offset == size && plan.summaryTag)
                return summarise(wire, plan);
            if (!control.pause(plan.pauseMs))
                return ChunkResult::Failed;
            if (offset == size)
                return ChunkResult::Done;
            continue;
        }
        if (retries <= 0)
            return ChunkResult::Failed;
        if (wire.retryable(answer)) {
            --retries;
            continue;
        }
        if (!wire.reconnect(reconnects))
            return ChunkResult::Failed;
    }
}

} // namespace

void whileConnected(TcpLink& link, std::atomic<TcpLink*>& waking, const TransferControl& control,
                    const std::function<void()>& send) {
    waking.store(&link);
    if (!control.aborted() && link.connectModule())
        send();
    waking.store(nullptr);
    link.closeModule();
}

ChunkResult sendChunks(TcpLink& link, const ChunkPlan& plan, TransferControl& control) {
    TcpWire wire(link, plan, control);
    return run(wire, plan, control);
}

ChunkResult sendChunks(SerialLink& link, const ChunkPlan& plan, TransferControl& control) {
    SerialWire wire(link, plan, control);
    return run(wire, plan, control);
}

} // namespace corvane

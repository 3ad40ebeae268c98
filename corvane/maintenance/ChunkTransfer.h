// The one chunk engine of the firmware update and the certificate upload: the data in numbered
// chunks, each answered by the module, over TCP (sealed messages, one connection) or the serial
// cable (start code first, CRC-trailed hex frames, a watchdog per request).
//
// Runs on the calling thread (a worker); the transfer's TransferControl carries "Stop" and the
// abort from other threads.
#pragma once

#include "corvane/maintenance/MaintenanceCodec.h"
#include "corvane/maintenance/TransferControl.h"
#include "corvane/protocol/IfMessage.h"
#include "corvane/protocol/SerialLink.h"
#include "corvane/protocol/TcpLink.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace corvane {

// What one transfer sends and how it treats the replies.
struct ChunkPlan {
    ByteSpan data;
    std::size_t chunkSize = 0;
    const IfTag* chunkTag = nullptr;
    const IfTag* lastTag = nullptr; // the tag of the last chunk
    // Tries of one chunk beyond the first, renewed by every taken chunk.
    int retries = 0;
    // After every taken chunk.
    int pauseMs = 0;
    // "Stop" ends the transfer between chunks (over serial once the module confirmed it).
    bool stoppable = false;
    // After the last chunk: this tag with summaryPayload, whose refusal is a summary failure.
    const IfTag* summaryTag = nullptr;
    Bytes summaryPayload;
    // Data without a single byte: sent at once, or decided by the summary alone.
    bool summaryDecidesEmpty = false;

    // TCP: a missing or unknown reply costs a fresh connection, at most this often per chunk;
    // with none it ends the transfer.
    int maxReconnects = 0;
    int reconnectPauseMs = 0;
    // TCP: only FAIL and CRCERR replies are tried again; any other counts as no reply.
    bool onlyRefusalsRetried = false;
    // TCP: a reply whose checksum does not check ends the transfer.
    bool checkedReplies = false;

    // Serial: sent until the module says "STRT", for at most startPhaseMs.
    std::uint8_t startCode = 0;
    int startPhaseMs = 0;
    // Serial: how long every request waits for its reply.
    int watchdogMs = 0;

    // Called with the new offset after every taken chunk.
    std::function<void(std::size_t)> taken;
    // Called after every reply that came, taken or not.
    std::function<void()> answered;
};

enum class ChunkResult {
    Done,          // everything taken (and the summary accepted), or stopped
    SummaryFailed, // every chunk taken, the summary refused or unanswered
    Failed,
};

// Connects `link` unless aborted, runs `send` while `waking` lets another thread's abort reach
// the link, and closes it in every outcome.
void whileConnected(TcpLink& link, std::atomic<TcpLink*>& waking, const TransferControl& control,
                    const std::function<void()>& send);

ChunkResult sendChunks(TcpLink& link, const ChunkPlan& plan, TransferControl& control);
// On a serial port the caller opened.
ChunkResult sendChunks(SerialLink& link, const ChunkPlan& plan, TransferControl& control);

} // namespace corvane

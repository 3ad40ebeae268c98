// The TCP side of the module link: one connection to port 3318 of the module, opened for one
// exchange and closed after it.
//
// Thread rule (dialog/io/Link.h): the owner thread calls everything but abort(); abort() may
// come from any thread and makes a blocked connect, send or receive fail at once.
#pragma once

#include "corvane/protocol/IfMessage.h"
#include "dialog/io/AbortSignal.h"
#include "dialog/io/Link.h"
#include "dialog/io/UniqueFd.h"

#include <cstdint>

namespace corvane {

inline constexpr std::uint16_t kModulePort = 3318;

struct TcpTimings {
    int connectTimeoutMs = 3000;
    int receiveTimeoutMs = 1500;
    // A reply split over several segments is joined until it checks or the line stays quiet
    // this long.
    int joinQuietMs = 200;
    // How long joining may go on in all once the first bytes came. The largest reply (4095
    // bytes) crosses any working network in well under a second; a module that trickles
    // bytes must not hold the exchange for minutes.
    int joinBudgetMs = 3000;
    // A send waits this long for room when the module stops reading.
    int sendTimeoutMs = 10000;
    // After the last block of a transfer, how long the module may take to acknowledge it.
    int deliveryTimeoutMs = 5000;
    // ... and how long the connection is then watched for a reset, which a module that refuses
    // the data sends only once it reads it.
    int deliverySettleMs = 200;
};

class TcpLink final : public dialog::io::Link {
public:
    TcpLink() = default;
    ~TcpLink() override;
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    // Owner. First octet in the most significant byte.
    void setModuleAddress(std::uint32_t address) { address_ = address; }
    std::uint32_t moduleAddress() const { return address_; }

    // Owner.
    void setTimings(const TcpTimings& timings) { timings_ = timings; }
    const TcpTimings& timings() const { return timings_; }

    // Owner. Non-blocking connect bounded by the connect time-out; clears an earlier abort.
    // Every call, successful or not, is followed by closeModule().
    [[nodiscard]] bool connectModule();

    // Owner. Sends all of a finished message. Returns the bytes sent, or -1.
    [[nodiscard]] int sendModule(ByteSpan message);

    // Owner. Clears `buffer` and receives one reply into it: waits up to the receive time-out
    // for the first bytes, then joins further segments until the bytes form a message that
    // checks, the line stays quiet for joinQuietMs, joinBudgetMs has passed since the first
    // bytes, or the buffer (less one byte) is full. Returns the count, 0 or less on time-out,
    // close, abort or error.
    [[nodiscard]] int receiveModule(MutableByteSpan buffer);

    // Owner. Releases the connection; harmless when closed.
    void closeModule();

    // dialog::io::Link
    [[nodiscard]] bool open() override { return connectModule(); }
    [[nodiscard]] dialog::io::IoResult send(dialog::io::ConstBytes data) override;
    [[nodiscard]] dialog::io::IoResult receive(dialog::io::MutableBytes out,
                                               std::chrono::milliseconds bound) override;
    [[nodiscard]] bool confirmDelivered() override;
    void abort() noexcept override { abort_.raise(); }
    void close() override { closeModule(); }
    [[nodiscard]] bool isOpen() const override { return socket_.valid(); }

private:
    std::uint32_t address_ = 0;
    TcpTimings timings_;
    dialog::io::UniqueFd socket_;
    dialog::io::AbortSignal abort_;
};

} // namespace corvane

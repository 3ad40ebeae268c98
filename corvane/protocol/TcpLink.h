// The TCP side of the module link: one connection to port 3318 of the module, opened for one
// exchange and closed after it.
#pragma once

#include "corvane/protocol/IfMessage.h"

#include <atomic>
#include <cstdint>

namespace corvane {

inline constexpr std::uint16_t kModulePort = 3318;

struct TcpTimings {
    int connectTimeoutMs = 3000;
    int receiveTimeoutMs = 1500;
    // A reply split over several segments is joined until it checks or the line stays quiet
    // this long.
    int joinQuietMs = 200;
};

class TcpLink {
public:
    TcpLink() = default;
    ~TcpLink();
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    // First octet in the most significant byte.
    void setModuleAddress(std::uint32_t address) { address_ = address; }
    std::uint32_t moduleAddress() const { return address_; }

    void setTimings(const TcpTimings& timings) { timings_ = timings; }
    const TcpTimings& timings() const { return timings_; }

    // Non-blocking connect bounded by the connect time-out. Every call, successful or not, is
    // followed by closeModule().
    bool connectModule();

    // One send of a finished message. Returns the bytes sent, or -1.
    int sendModule(ByteSpan message);

    // Clears `buffer` and receives one reply into it: waits up to the receive time-out for the
    // first bytes, then joins further segments until the bytes form a message that checks, the
    // line stays quiet for joinQuietMs, or the buffer (less one byte) is full. Returns the count,
    // 0 or less on time-out, close or error.
    int receiveModule(MutableByteSpan buffer);

    // Safe to call from another thread while a receive is blocked: the receive wakes and fails.
    void closeModule();

    bool isOpen() const { return socket_.load() >= 0; }

private:
    std::uint32_t address_ = 0;
    TcpTimings timings_;
    std::atomic<int> socket_{-1};
};

} // namespace corvane

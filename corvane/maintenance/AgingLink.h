// The aging test's own TCP connection to port 3319 of the module: the module link's connect and
// time-outs, but replies of up to the test size (megabytes) and any port.
//
// Thread rule: abort() from any thread, ends a blocked connect, send or receive at once; the
// rest from the owning thread only. Unlike the module link, an abort holds until clearAbort(),
// so a reconnect between passes cannot undo the stop.
#pragma once

#include "corvane/protocol/IfMessage.h"
#include "dialog/io/AbortSignal.h"
#include "dialog/io/UniqueFd.h"

#include <atomic>
#include <cstdint>

namespace corvane {

class AgingLink {
public:
    AgingLink() = default;
    ~AgingLink();
    AgingLink(const AgingLink&) = delete;
    AgingLink& operator=(const AgingLink&) = delete;

    void setAddress(std::uint32_t address, std::uint16_t port) {
        address_ = address;
        port_ = port;
    }
    void setTimeouts(int connectMs, int receiveMs) {
        connectTimeoutMs_ = connectMs;
        receiveTimeoutMs_ = receiveMs;
    }

    // Non-blocking connect within the connect time-out; false after an abort.
    bool connectPort();
    // Sends everything; false on any failure.
    bool sendAll(ByteSpan message);
    // Clears `out` and receives one reply: the first bytes within the receive time-out, then
    // further segments until the bytes form a message that checks, the line stays quiet for
    // the receive time-out, or `out` is full. Returns the count (0: nothing, closed or error).
    std::size_t receiveReply(MutableByteSpan out);
    void closePort();
    bool isOpen() const { return socket_.valid(); }

    // Wakes whatever the owner is blocked in; every later call fails until clearAbort().
    void abort();
    void clearAbort();

private:
    std::uint32_t address_ = 0;
    std::uint16_t port_ = 0;
    int connectTimeoutMs_ = 3000;
    int receiveTimeoutMs_ = 1500;
    dialog::io::UniqueFd socket_;
    dialog::io::AbortSignal wake_;
    std::atomic<bool> aborted_{false}; // set before wake_ is raised; cleared by clearAbort()
};

} // namespace corvane

// The small interface every link to a device has: the TCP and serial links to a WLAN module
// and the printer port.
//
// Thread rule: one thread owns a link and is the only one that opens, sends, receives,
// confirms and closes it. abort() is the one call any other thread may make, at any time,
// also while the owner is blocked in a call or the link is closed.
//
// After abort() every blocked and every later open, send, receive and confirmDelivered of the
// link fails at once, until the owner closes it and opens it again: open() forgets an abort
// raised before it (an abort meant for the last use must not spoil the next one).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dialog::io {

using ConstBytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

enum class IoStatus {
    Ok,       // `count` bytes moved (a receive with count 0: nothing arrived)
    TimedOut, // the bound passed; `count` bytes moved before it
    Closed,   // the other side closed or hung up
    Aborted,  // abort() was called
    Failed,   // the link is not open, or the system reported an error
};

struct IoResult {
    IoStatus status = IoStatus::Failed;
    std::size_t count = 0;

    [[nodiscard]] bool ok() const { return status == IoStatus::Ok; }
};

class Link {
public:
    virtual ~Link() = default;

    // Owner: opens or connects the link, bounded by the link's own time-outs. False leaves it
    // closed. Clears an earlier abort.
    [[nodiscard]] virtual bool open() = 0;
    // Owner: sends all of `data`; Ok only when every byte was accepted.
    [[nodiscard]] virtual IoResult send(ConstBytes data) = 0;
    // Owner: waits at most `bound` for bytes and returns what one read brings (at most
    // out.size()); Ok with count 0 when nothing came in time.
    [[nodiscard]] virtual IoResult receive(MutableBytes out, std::chrono::milliseconds bound) = 0;
    // Owner: after the last send of a transfer, true only when the link still holds and the
    // bytes sent have left (as far as the link can tell). A link that dropped is false.
    [[nodiscard]] virtual bool confirmDelivered() = 0;
    // Any thread: wakes a blocked open, send or receive at once and makes it fail.
    virtual void abort() noexcept = 0;
    // Owner: releases the link; harmless when closed. Never blocks on the other side for long.
    virtual void close() = 0;
    // Owner.
    [[nodiscard]] virtual bool isOpen() const = 0;
};

} // namespace dialog::io

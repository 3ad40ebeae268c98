// The descriptor work every link does the same way: a TCP connect, sending everything, and
// checking after a transfer that the other side is still there. Every wait here wakes on the
// link's AbortSignal. All functions are for the link's owner thread.
#pragma once

#include "dialog/io/Link.h"
#include "dialog/io/UniqueFd.h"
#include "dialog/io/Wait.h"

#include <cstdint>
#include <netinet/in.h>

namespace dialog::io {

// A non-blocking TCP socket connected to `address`:`port` (host byte order), or an invalid
// one when the connect failed, timed out or was aborted.
[[nodiscard]] UniqueFd connectTcp(std::uint32_t address, std::uint16_t port,
                                  std::chrono::milliseconds timeout, const AbortSignal& abort);

// Writes all of `data` to the non-blocking `fd`, waiting for room until `deadline`. `socket`:
// use send() without SIGPIPE. Ok when every byte went; otherwise the status says why and
// `count` how many went.
[[nodiscard]] IoResult writeAll(int fd, ConstBytes data, const AbortSignal& abort,
                                Deadline deadline, bool socket);

// Bytes written to `fd` that have not left yet: for a TCP socket (`socket`) those the peer has
// not acknowledged, for a terminal those still in its output queue. -1 when the system cannot
// tell.
[[nodiscard]] long pendingOutput(int fd, bool socket);

// A TCP socket after its last send: waits (until `deadline`) for the peer to acknowledge every
// byte, then watches it for `settle` more, as a device that refuses the data resets the
// connection only when it reads it. Fails when the socket holds an error, the peer reset or
// closed its side, or the bytes are still unacknowledged at the deadline.
[[nodiscard]] bool tcpDelivered(int fd, const AbortSignal& abort, Deadline deadline,
                                std::chrono::milliseconds settle);

// A terminal after its last write: waits (until `deadline`) for the output queue to drain,
// then watches it for `settle` more. Fails on hang-up, a device error, or bytes still queued
// at the deadline.
[[nodiscard]] bool terminalDelivered(int fd, const AbortSignal& abort, Deadline deadline,
                                     std::chrono::milliseconds settle);

} // namespace dialog::io

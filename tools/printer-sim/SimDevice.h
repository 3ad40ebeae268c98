// The simulated printer: what it holds, the faults it can be asked to show, and one
// connection's view of it. Command handlers (CommandDispatcher.h) read and change the
// DeviceState and answer through SimSession::reply, which applies the faults.
#pragma once

#include "halvery/commands/PrinterContext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace printersim {

using halvery::Bytes;
using halvery::ByteView;
using halvery::ModelClass;

// One NV image as the printer keeps it: the raster exactly as it was defined.
struct NvImage {
    int width = 0;
    int height = 0;
    Bytes raster; // rows of ceil(width / 8) bytes, leftmost pixel in bit 7, 1 = black
};

struct DeviceState {
    ModelClass modelClass = ModelClass::K500;
    std::string modelText;   // reported after "_"
    std::string versionText; // reported after "_"
    std::string languageText = "_PC437";
    std::uint8_t msrMode = 0x39;

    // Memory switches by number (1 to 8, 81, 'P' = 0x50), eight '0'/'1' characters each.
    std::map<int, std::string> switches;
    // Serial items 1 baud, 2 parity, 3 flow, 4 data bits, as their value texts.
    std::map<int, std::string> serialItems;
    std::array<std::string, 3> trackStart;
    std::array<std::string, 3> trackEnd;
    // Bluetooth items by letter: 'c' mode digit, 's' security digit, 'k' PIN, 'd' name.
    std::map<char, std::string> bluetooth;
    bool settingMode = false;
    int factoryDefaultsWritten = 0;

    // NV images by key code (standard family) and by number (short family).
    std::map<std::string, NvImage> nvImages;
    std::vector<NvImage> shortNvImages;
    // Key codes / numbers printed, in order ("10", "#3" for short-family number 3).
    std::vector<std::string> printed;

    // Bytes that no command claimed: a firmware stream, or anything the printer ignores.
    Bytes raw;
    // Every byte received, on every connection, in order.
    Bytes received;
};

struct Faults {
    bool silent = false;        // never answer
    bool malformed = false;     // answer with the first byte of every reply altered
    std::size_t pieceSize = 0;  // > 0: answer in pieces of this many bytes ...
    int pieceDelayMs = 0;       // ... with this pause between them
    int replyDelayMs = 0;       // pause before every answer
    long long refuseAfter = -1; // >= 0: hang up once this many bytes came in on a connection
    bool stopped = false;       // take nothing: connections are accepted but never read
    // Take memory switch writes as usual (nothing tells they failed), but keep the old switches.
    bool loseSwitchWrite = false;
};

// One connection (a TCP client or the pseudo-terminal).
class SimSession {
public:
    using Sender = std::function<void(ByteView)>;

    SimSession(DeviceState& deviceState, const Faults& activeFaults, Sender send)
        : state(deviceState), faults(activeFaults), send_(std::move(send)) {}

    // Answers the client, with the faults applied.
    void reply(ByteView bytes);
    void reply(std::initializer_list<std::uint8_t> bytes) {
        reply(ByteView(bytes.begin(), bytes.size()));
    }

    DeviceState& state;
    const Faults& faults;

    // When set, gets the input before any command (for exchanges that wait for an answer of
    // the client, such as an ACK). Returns like a command handler; kNotMine lets the commands
    // look at the input.
    std::function<std::ptrdiff_t(SimSession&, ByteView)> continuation;

private:
    Sender send_;
};

} // namespace printersim

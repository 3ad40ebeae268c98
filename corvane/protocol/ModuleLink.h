// The hub's one link to a module: TCP to port 3318 or the serial cable, chosen on the Connect
// page. An exchange opens it for one user action and it is closed again after that action.
#pragma once

#include "corvane/protocol/Callbacks.h"
#include "corvane/protocol/IfMessage.h"
#include "corvane/protocol/SerialLink.h"
#include "corvane/protocol/TcpLink.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The values match the Connect page's connection mode.
enum class LinkMode { Serial = 0, Tcp = 1 };

// The time-outs of both sides, which the link's owner sets once when it makes the link.
struct LinkTimings {
    TcpTimings tcp;
    SerialTimings serial;
};

// Where one user action reaches the module. A value: the thread that runs the action holds its
// own copy and configures its own link from it.
struct LinkTarget {
    LinkMode mode = LinkMode::Serial;
    std::uint32_t moduleAddress = 0; // TCP
    std::string serialPort;          // serial; empty when none was chosen
    // Sees each of the link's notices as it comes (they are collected in LinkOpening too), for
    // a caller that shows them in order with what the work itself says.
    std::function<void(std::string_view)> onNotice{};
};

// How opening the link went.
struct LinkOpening {
    // Serial: the port opened. TCP: always true, as every exchange connects by itself and
    // reports a failed connect as its own outcome.
    bool opened = true;
    // A named serial port that did not open: why, and the device node it stands for.
    dialog::io::OpenFailure failure = dialog::io::OpenFailure::None;
    std::string device;
    // What the link said on the way (the line-settings notice), in order.
    std::vector<std::string> notices;
};

// Thread rule: the owner thread calls everything but abort(), which any thread may call.
class ModuleLink {
public:
    void setMode(LinkMode mode) { mode_ = mode; }
    LinkMode mode() const { return mode_; }

    TcpLink& tcp() { return tcp_; }
    SerialLink& serial() { return serial_; }

    // TCP side.
    void setModuleAddress(std::uint32_t address) { tcp_.setModuleAddress(address); }
    std::uint32_t moduleAddress() const { return tcp_.moduleAddress(); }
    [[nodiscard]] bool connectModule() { return tcp_.connectModule(); }
    [[nodiscard]] int sendModule(ByteSpan message) { return tcp_.sendModule(message); }
    [[nodiscard]] int receiveModule(MutableByteSpan buffer) { return tcp_.receiveModule(buffer); }
    void closeModule() { tcp_.closeModule(); }

    // Serial side.
    void setSerialPort(std::string name) { serial_.setPortName(std::move(name)); }
    const std::string& serialPort() const { return serial_.portName(); }
    [[nodiscard]] bool openSerial() { return serial_.openSerial(); }
    void closeSerial() { serial_.closeSerial(); }
    [[nodiscard]] std::size_t serialWrite(ByteSpan data) { return serial_.serialWrite(data); }
    [[nodiscard]] SerialReadResult serialRead(MutableByteSpan out) {
        return serial_.serialRead(out);
    }
    [[nodiscard]] std::size_t serialRequest(ByteSpan message, MutableByteSpan out) {
        return serial_.serialRequest(message, out);
    }

    void setNoticeCallback(NoticeCallback notice) { serial_.setNoticeCallback(std::move(notice)); }

    // What every exchange does first: over TCP, connect; over serial, check that the caller
    // opened the port.
    [[nodiscard]] bool beginExchange();
    // One request and its reply over the current mode: send and receive over TCP, the serial
    // request step over the cable. `reply` is cleared first and must hold kIfBufferSize bytes.
    // Returns the reply length, 0 when nothing usable came.
    [[nodiscard]] std::size_t transact(ByteSpan request, MutableByteSpan reply);
    // Closes whichever side is open; harmless when nothing is.
    void closeAll();
    // Any thread: makes a blocked connect, send or receive on either side fail at once (see
    // dialog/io/Link.h). The owner still closes.
    void abort() noexcept {
        tcp_.abort();
        serial_.abort();
    }

    void setTimings(const LinkTimings& timings) {
        tcp_.setTimings(timings.tcp);
        serial_.setTimings(timings.serial);
    }

private:
    LinkMode mode_ = LinkMode::Serial;
    TcpLink tcp_;
    SerialLink serial_;
};

// The one recipe of every user action on a module, in the windows and the command line alike:
// points `link` at `target`, opens the serial port (over TCP each exchange connects by itself),
// runs `work` when the port opened, and closes whatever is open in every outcome. Owner thread.
LinkOpening runOnModuleLink(ModuleLink& link, const LinkTarget& target,
                            const std::function<void(ModuleLink&)>& work);

} // namespace corvane

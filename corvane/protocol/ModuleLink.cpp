/*
 * Runs one user action over the module link. runOnModuleLink points the link at a target, opens
 * the serial port when needed, runs the work and always closes. transact does one request and
 * reply over whichever mode is set.
 */
#include "corvane/protocol/ModuleLink.h"

#include <cstring>

namespace corvane {

bool ModuleLink::beginExchange() {
    if (mode_ == LinkMode::Tcp)
        return tcp_.connectModule();
    return serial_.isOpen();
}

std::size_t ModuleLink::transact(ByteSpan request, MutableByteSpan reply) {
    // Cleared first, so a short or failed reply never leaves bytes from an earlier exchange
    // behind.
    std::memset(reply.data(), 0, reply.size());
    if (mode_ == LinkMode::Tcp) {
        if (tcp_.sendModule(request) <= 0)
            return 0;
        const int n = tcp_.receiveModule(reply);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    return serial_.serialRequest(request, reply);
}

void ModuleLink::closeAll() {
    tcp_.closeModule();
    serial_.closeSerial();
}

LinkOpening runOnModuleLink(ModuleLink& link, const LinkTarget& target,
                            const std::function<void(ModuleLink&)>& work) {
    LinkOpening opening;
    link.setMode(target.mode);
    if (target.mode == LinkMode::Tcp) {
        link.setModuleAddress(target.moduleAddress);
        work(link);
        link.closeAll();
        return opening;
    }
    link.setSerialPort(target.serialPort);
    // The callback captures locals by reference, which is why it is reset before returning.
    link.setNoticeCallback([&opening, &target](std::string_view text) {
        opening.notices.emplace_back(text);
        if (target.onNotice)
            target.onNotice(text);
    });
    // An empty port name skips opening altogether and records no failure or device.
    opening.opened = !target.serialPort.empty() && link.openSerial();
    if (!opening.opened && !target.serialPort.empty()) {
        opening.failure = link.serial().lastOpenFailure();
        opening.device = serialDevicePath(target.serialPort);
    }
    if (opening.opened)
        work(link);
    link.closeAll();
    link.setNoticeCallback({});
    return opening;
}

} // namespace corvane

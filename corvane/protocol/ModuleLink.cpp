#include "corvane/protocol/ModuleLink.h"

#include <cstring>

namespace corvane {

bool ModuleLink::beginExchange() {
    if (mode_ == LinkMode::Tcp)
        return tcp_.connectModule();
    return serial_.isOpen();
}

std::size_t ModuleLink::transact(ByteSpan request, MutableByteSpan reply) {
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

} // namespace corvane

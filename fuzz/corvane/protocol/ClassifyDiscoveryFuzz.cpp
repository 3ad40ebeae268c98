#include "corvane/protocol/Discovery.h"

#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input is a run of datagrams, each preceded by its length byte; every second one is
    // also sealed as a REG_RSP so records reach the table and the list.
    auto table = std::make_unique<corvane::DiscoveryTable>();
    std::size_t slot = 0;
    std::size_t at = 0;
    while (at < size && slot < corvane::kDiscoverySlots) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        const corvane::ByteSpan datagram(data + at + 1, length);
        at += 1 + length;
        int result = corvane::classifyDiscoveryReply(datagram, slot, *table);
        if (result < 0 || result > 2)
            std::abort();
        ++slot;
        std::vector<std::uint8_t> sealed(corvane::IfTag::kSize + length + 3, 0);
        const int n = corvane::buildIfMessage(sealed, corvane::IfTags::RegRsp, datagram);
        if (n > 0 && slot < corvane::kDiscoverySlots) {
            result = corvane::classifyDiscoveryReply(
                corvane::ByteSpan(sealed.data(), static_cast<std::size_t>(n)), slot++, *table);
            if (result != 1)
                std::abort();
        }
    }
    const auto rows = corvane::printerRows(*table);
    if (rows.size() > corvane::kMaxPrinterRows)
        std::abort();
    return 0;
}

/*
 * Decodes any bytes as a BSS scan response twice: once as received, and once sealed by
 * buildIfMessage with the BSS_RSP tag so the entry decoder sees arbitrary contents. Each pass must
 * keep the table within kMaxBssEntries, leave it empty when decoding fails, and list no more rows
 * than it has entries.
 */
#include "corvane/protocol/BssScan.h"

#include <cstdlib>
#include <vector>

namespace {

void decodeAndList(corvane::ByteSpan message) {
    std::vector<corvane::BssEntry> table;
    const bool decoded = corvane::decodeBssResponse(message, table);
    if (table.size() > corvane::kMaxBssEntries || (!decoded && !table.empty()))
        std::abort();
    if (corvane::bssRows(table).size() > table.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // As received, and sealed as a BSS_RSP so the entry decoder itself is reached.
    decodeAndList(corvane::ByteSpan(data, size));
    // The tag, the payload and three more bytes fit in this buffer; a negative length skips the
    // sealed pass.
    std::vector<std::uint8_t> message(corvane::IfTag::kSize + size + 3, 0);
    const int length =
        corvane::buildIfMessage(message, corvane::IfTags::BssRsp, corvane::ByteSpan(data, size));
    if (length > 0)
        decodeAndList(corvane::ByteSpan(message.data(), static_cast<std::size_t>(length)));
    return 0;
}

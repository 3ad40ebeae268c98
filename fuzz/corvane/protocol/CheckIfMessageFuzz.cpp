/*
 * Runs any bytes through the IF message checksum test, every known tag's check and the parser. It
 * aborts if a tag matches bytes whose checksum fails, or if a parsed body is not exactly 20 bytes
 * shorter than the input.
 */
#include "corvane/protocol/IfMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const corvane::ByteSpan bytes(data, size);
    const bool any = corvane::ifChecksumOk(bytes);
    bool matched = false;
    // The call comes before `|| matched`, so every tag is still checked after one has matched.
    for (const auto& tag : corvane::IfTags::kAll)
        matched = corvane::checkIfMessage(bytes, tag) || matched;
    const corvane::IfMessage message = corvane::parseIfMessage(bytes);
    // A tag can only match a range whose checksum verifies.
    if (matched && !any)
        std::abort();
    if (!message.bytes.empty() && message.body().size() + 20 != size)
        std::abort();
    return 0;
}

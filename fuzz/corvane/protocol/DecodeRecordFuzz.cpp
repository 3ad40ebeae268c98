// Any bytes as an IF__CUR message, a bare record payload and a SYS_RSP reply: decoding must
// never read past the input, and whatever decodes must survive encode-then-decode unchanged.
#include "corvane/protocol/ConfigText.h"
#include "corvane/protocol/ModuleConfig.h"

#include <cstdlib>
#include <vector>

namespace {

using namespace corvane;

void checkRoundTrip(const ModuleConfig& config) {
    const ModuleConfigBytes bytes = encodeModuleConfig(config);
    ModuleConfig again;
    if (!decodeModuleConfigPayload(bytes, again))
        std::abort();
    // Decoding normalises ad hoc settings once; a second pass must change nothing more.
    if (again != config)
        std::abort();
    if (encodeModuleConfig(again) != bytes)
        std::abort();
    SummaryValues rows;
    const CollectedSettings collected = collectSettings(config, rows);
    if (collected.payload != bytes || collected.configText.empty() ||
        collected.configText.size() >= kConfigTextBufferSize)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan input(data, size);

    ModuleConfig fromMessage;
    if (decodeModuleConfig(input, fromMessage)) {
        if (size < IfTag::kSize + kModuleConfigSize + 2 || !checkIfMessage(input, IfTags::IfCur))
            std::abort();
        checkRoundTrip(fromMessage);
    }

    ModuleConfig fromPayload;
    if (decodeModuleConfigPayload(input, fromPayload) != (size >= kModuleConfigSize))
        std::abort();
    if (size >= kModuleConfigSize)
        checkRoundTrip(fromPayload);

    // The same bytes sealed as a reply, so the checked paths see arbitrary contents too.
    std::vector<std::uint8_t> sealed(kIfBufferSize);
    const std::size_t payloadSize = std::min<std::size_t>(size, kIfBufferSize - 22);
    for (const IfTag* tag : {&IfTags::IfCur, &IfTags::SysRsp}) {
        const int length = buildIfMessage(sealed, *tag, input.first(payloadSize));
        if (length < 0)
            std::abort();
        const ByteSpan message(sealed.data(), static_cast<std::size_t>(length));
        ModuleConfig config;
        const bool decoded = decodeModuleConfig(message, config);
        if (decoded != (tag == &IfTags::IfCur && payloadSize >= kModuleConfigSize))
            std::abort();
        if (decoded)
            checkRoundTrip(config);
        ModuleInfo info;
        const bool infoDecoded = decodeModuleInfo(message, info);
        if (infoDecoded != (tag == &IfTags::SysRsp && message.size() > 71))
            std::abort();
        if (infoDecoded) {
            ModuleInfo again;
            const ModuleInfoBytes block = encodeModuleInfo(info);
            if (!decodeModuleInfoBlock(block, again) || again != info)
                std::abort();
        }
    }

    ModuleInfo raw;
    decodeModuleInfo(input, raw);
    return 0;
}

// Key-code reply blocks come from the printer: any bytes must parse without harm.
#include "halvery/commands/NvRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvery;
    const KeyCodeBlock block = parseKeyCodeBlock(ByteView(data, size));
    using Status = KeyCodeBlock::Status;
    if (block.status != Status::Codes && !block.codes.empty())
        std::abort();
    if (block.codes.size() * 2 > size)
        std::abort();
    for (const std::string& code : block.codes)
        if (code.size() != 2 || code[0] == '\0' || code[1] == '\0')
            std::abort();
    // A block built from what was read reads back the same.
    // (A block whose first code is cut off holds no code at all.)
    if (block.status == Status::Codes && !block.codes.empty()) {
        const KeyCodeBlock again = parseKeyCodeBlock(keyCodeBlock(block.codes, block.more));
        if (again.codes != block.codes || again.more != block.more)
            std::abort();
    }
    return 0;
}

// Switch profiles are files a user picks: any bytes must be taken whole or refused whole, and
// what is taken stays within what the printer accepts.
#include "halvery/commands/SwitchProfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvery;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SwitchValues values;
    const SwitchValues before = values;
    const SwitchProfileRead read = applySwitchProfile(bytes, values);
    const auto now = switchFieldTexts(values);
    if (read.status != SwitchProfileRead::Status::Read) {
        if (now != switchFieldTexts(before) || read.detail.empty())
            std::abort();
        return 0;
    }
    // Every field taken passes the same checks again, one by one.
    SwitchValues again;
    for (const auto& [name, text] : now)
        if (!setSwitchField(again, name, text).empty())
            std::abort();
    if (switchFieldTexts(again) != now)
        std::abort();
    return 0;
}

// Identification replies come from the printer: any bytes at all must decode without harm.
#include "halvery/commands/PrinterContext.h"
#include "halvery/port/CommunicationLog.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvery;
    const ByteView reply(data, size);

    const std::string text = replyText(reply);
    // The reply's text may drop bytes but never gains any, and it holds no NUL.
    if (text.size() > size || text.find('\0') != std::string::npos)
        std::abort();

    const ModelClass modelClass = modelClassFromReply(reply);
    const auto underscore = std::find(text.begin(), text.end(), '_');
    // A recognised model class needs an underscore among the text's first 16 characters.
    if (modelClass != ModelClass::Unrecognised &&
        (underscore == text.end() || underscore - text.begin() > 15))
        std::abort();

    // A version is read for every listed class, whether or not the reply matched that class.
    for (ModelClass c : {ModelClass::K500, ModelClass::K500Z, ModelClass::K500VV, ModelClass::K600,
                         ModelClass::K700, ModelClass::HB880}) {
        const std::uint32_t version = versionFromReply(reply, c);
        // Four digits at most: the other classes land in 100000 to 199990.
        if (c != ModelClass::K500 && c != ModelClass::HB880 &&
            (version < 100000 || version > 199990))
            std::abort();
        // These two classes have only the 119991 ceiling here, with no lower bound.
        if ((c == ModelClass::K500 || c == ModelClass::HB880) && version > 119991)
            std::abort();
    }

    const auto mode = msrModeFromReply(reply);
    // An MSR mode is accepted only from a four-byte reply, and it must equal that reply's third
    // byte.
    if (mode && (size != 4 || *mode != data[2]))
        std::abort();

    // The formatted entry may be at most 40 bytes longer than the raw reply.
    const std::string entry = formatLogEntry(true, "COM", data, static_cast<int>(size), 1, 2, 3);
    if (entry.size() > size + 40)
        std::abort();
    return 0;
}

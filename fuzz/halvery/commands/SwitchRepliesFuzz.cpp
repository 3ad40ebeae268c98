// Memory switch replies come from the printer: any bytes must decode without harm, and what
// is kept stays within its field.
#include "halvery/commands/SwitchCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvery;
    const ByteView reply(data, size);
    SwitchValues values;

    // A setting acknowledgement is only ever three bytes long.
    if (isSettingAck(reply) && size != 3)
        std::abort();
    if (const auto chars = parseSwitchReply(reply)) {
        // Only an 11-byte reply parses as a switch reply.
        if (size != 11)
            std::abort();
        // Each of the five bits of `bits` sets one trait flag, so all 32 combinations are tried;
        // for example, 5 (binary 00101) sets the first and third flags. Each combination decodes
        // every listed switch number into the same values.
        for (int bits = 0; bits < 32; ++bits) {
            const SwitchTraits traits{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0,
                                      (bits & 8) != 0, (bits & 16) != 0};
            for (int n : {1, 2, 3, 5, 6, 7, 8, kSwitchBlackMark, kSwitchRf})
                decodeSwitch(n, *chars, traits, values);
        }
        // After all the decodes, every field must still be in its range, for example density 0 to
        // 7 and code page 0 to 63; a nonzero black mark must pass blackMarkValid.
        if (values.density < 0 || values.density > 7 || values.codePage < 0 ||
            values.codePage > 63 || values.powerOffTime > 127 || values.powerSaveTime > 255 ||
            values.msrTrigger < -1 || values.msrTrigger > 15 || values.fontType > 3 ||
            (values.blackMark != 0 && !blackMarkValid(values.blackMark)) ||
            values.rfInterface < 0 || values.rfInterface > 2)
            std::abort();
    }
    // Serial items 1 to 4 only have to parse without harm; their results are not checked.
    for (int item = 1; item <= 4; ++item)
        parseSerialItemReply(reply, item, values);
    if (const auto rf = parseRfReply(reply); rf && (*rf < 0 || *rf > 2))
        std::abort();
    for (int track = 1; track <= 3; ++track) {
        // These sentinel texts show whether a parse that reports failure still changed the codes.
        std::string start = "s";
        std::string end = "e";
        const bool taken = parseTrackCodesReply(reply, track, start, end);
        if (start.size() > kTrackCodeMax || end.size() > kTrackCodeMax)
            std::abort();
        if (!taken && (start != "s" || end != "e"))
            std::abort();
    }
    parseBluetoothReply(reply, values);
    if (values.btPin.size() > kBtPinMax || values.btName.size() > kBtNameMax)
        std::abort();
    // Whatever was read goes back out within the command's own length bytes.
    const Bytes bt = writeBluetoothCommand(values);
    if (bt.size() > 5 + kBtPinMax + 1 + kBtNameMax + 1)
        std::abort();
    return 0;
}

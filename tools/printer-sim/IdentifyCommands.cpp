// Identification: model, firmware version, language/font and MSR mode.
#include "CommandDispatcher.h"

namespace printersim {

namespace {

// Text replies end with a 0x00 byte after the characters.
void replyText(SimSession& session, const std::string& text) {
    Bytes out(text.begin(), text.end());
    out.push_back(0x00);
    session.reply(out);
}

void registerIdentifyCommands(CommandDispatcher& dispatcher) {
    // The reply is "_" followed by the model text. Each identify handler consumes exactly its
    // three prefix bytes.
    dispatcher.add({0x1D, 0x49, 0x43}, "read model", [](SimSession& session, ByteView) {
        replyText(session, "_" + session.state.modelText);
        return std::ptrdiff_t{3};
    });
    dispatcher.add({0x1D, 0x49, 0x41}, "read version", [](SimSession& session, ByteView) {
        replyText(session, "_" + session.state.versionText);
        return std::ptrdiff_t{3};
    });
    dispatcher.add({0x1D, 0x49, 0x45}, "read language", [](SimSession& session, ByteView) {
        replyText(session, session.state.languageText);
        return std::ptrdiff_t{3};
    });
    dispatcher.add({0x1B, 0x4D, 0x49}, "read MSR mode", [](SimSession& session, ByteView) {
        // A fixed four-byte reply, with the session's MSR mode as the third byte.
        session.reply({0x37, 0x80, session.state.msrMode, 0x00});
        return std::ptrdiff_t{3};
    });
}

} // namespace

// Runs at static initialisation, so every dispatcher made afterwards includes these handlers.
PRINTER_SIM_COMMAND_SET(registerIdentifyCommands);

} // namespace printersim

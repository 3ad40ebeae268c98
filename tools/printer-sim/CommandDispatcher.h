// Turns the bytes a client sends into calls of command handlers.
//
// How to add commands: in a file of its own, write a function that registers handlers, and
// register that function once with the macro below; every .cpp of this folder is linked, so
// nothing else needs to change:
//
//     namespace {
//     void registerSwitchCommands(printersim::CommandDispatcher& dispatcher) {
//         dispatcher.add({0x1D, 0x28, 0x45}, "switch commands",
//                        [](printersim::SimSession& session, printersim::ByteView input) {
//                            ... return bytes consumed, or 0 while the command is incomplete
//                        });
//     }
//     } // namespace
//     PRINTER_SIM_COMMAND_SET(registerSwitchCommands);
//
// A handler sees the input from the first byte of its prefix on. It returns the number of
// bytes its command took, 0 when more bytes must arrive first, or kNotMine to let the next
// handler with a matching prefix try. Longer prefixes are tried first. Bytes that no handler
// takes are kept as raw data (a firmware stream is exactly that).
#pragma once

#include "SimDevice.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace printersim {

inline constexpr std::ptrdiff_t kNotMine = -1;

using Handler = std::function<std::ptrdiff_t(SimSession&, ByteView input)>;

class CommandDispatcher {
public:
    void add(Bytes prefix, std::string name, Handler handler);

    // Runs every complete command at the front of `input` and returns how many bytes were
    // used; the rest waits for more data.
    std::size_t dispatch(SimSession& session, ByteView input) const;

    // Names of the registered handlers, in the order they are tried.
    std::vector<std::string> names() const;

private:
    struct Entry {
        Bytes prefix;
        std::string name;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

using CommandSet = void (*)(CommandDispatcher&);

// Remembers a command set for every dispatcher made afterwards. Returns true (for the macro).
bool registerCommandSet(const char* name, CommandSet set);

// A dispatcher with every registered command set.
CommandDispatcher makeDispatcher();

// Little-endian 16-bit number at `input[offset]`.
inline std::size_t le16(ByteView input, std::size_t offset) {
    return static_cast<std::size_t>(input[offset]) |
           (static_cast<std::size_t>(input[offset + 1]) << 8);
}

} // namespace printersim

#define PRINTER_SIM_COMMAND_SET(function)                                                          \
    [[maybe_unused]] static const bool function##Registered =                                      \
        printersim::registerCommandSet(#function, function)

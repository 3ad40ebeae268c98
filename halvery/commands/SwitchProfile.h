// A switch profile: the memory switch fields by name, as `halvery-cli switches read --json`
// lists them and `switches write --set/--from` and the switch manager's Export and Import take
// them. One table of names, ranges and checks for all of them.
#pragma once

#include "halvery/commands/SwitchCodec.h"

#include <QJsonObject>
#include <string>
#include <utility>
#include <vector>

namespace halvery {

// Sets the field `name` to `value` (the text form); empty on success, otherwise what is
// refused ("density: 0 to 7", "unknown field colour"), and `values` is unchanged.
std::string setSwitchField(SwitchValues& values, const std::string& name, const std::string& value);

// Every field as name and text, in the profile's order (the integers in decimal, blackMark
// as its two characters).
std::vector<std::pair<std::string, std::string>> switchFieldTexts(const SwitchValues& values);

// The fields as one JSON object: integers as numbers, everything else as text.
QJsonObject switchProfileJson(const SwitchValues& values);

// The file form of a profile (indented JSON).
std::string switchProfileText(const QJsonObject& profile);

// The largest profile file read; a `switches read --json` output is about 1 KiB.
inline constexpr std::uint64_t kSwitchProfileMaxBytes = 64 * 1024;

struct SwitchProfileRead {
    enum class Status {
        Read,         // every field taken
        FileRefused,  // not a regular file, unreadable, too large, or no JSON object
        ValueRefused, // an unknown field, a value of the wrong type or out of range
    };
    Status status = Status::FileRefused;
    std::string field;  // the field refused (ValueRefused)
    std::string detail; // why, in the command line's words
};

// Reads the profile at `path` through the user file reader and applies every field to
// `values`, or nothing at all when anything is refused. The identification fields of the
// `--json` form (model, version, family, language, MSR mode) describe the printer it was read
// from and are passed over.
SwitchProfileRead readSwitchProfile(const std::string& path, SwitchValues& values);
// The same over the bytes of a profile (a FileRefused here is bytes that are no JSON object).
SwitchProfileRead applySwitchProfile(const std::string& bytes, SwitchValues& values);

} // namespace halvery

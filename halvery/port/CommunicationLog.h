// The communication log: one entry per transfer on a printer port, appended to "SbinLog.txt"
// in the user's data folder. It is always on and nothing reads it back; an unwritable file only
// loses entries, it never fails a transfer. The file is readable by its owner only, because a
// trace of printer traffic may hold settings a user would not show others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvery {

inline constexpr std::string_view kCommunicationLogName = "SbinLog.txt";

// Stands in for a secret in the log, whatever its length, so that not even the length shows.
inline constexpr std::string_view kLogSecretMask = "********";

// Bytes of a transfer that the log shows only as kLogSecretMask: `length` bytes from
// `offset`. An active mask of length 0 still prints the mask, so an empty secret looks like
// any other.
struct LogMask {
    bool active = false;
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Appends one entry for `count` bytes written (isRead false) or read (isRead true).
void logTransfer(bool isRead, std::string_view linkTag, const std::uint8_t* bytes, int count,
                 const LogMask& mask = {});

// The whole entry as it goes into the file for the given UTC time of day.
std::string formatLogEntry(bool isRead, std::string_view linkTag, const std::uint8_t* bytes,
                           int count, int hour, int minute, int second, const LogMask& mask = {});

// The file the entries go to: by default SbinLog.txt in the per-user data folder.
std::string communicationLogPath();
// Points the log elsewhere (tests); an empty path returns to the default.
void setCommunicationLogPath(const std::string& path);

} // namespace halvery

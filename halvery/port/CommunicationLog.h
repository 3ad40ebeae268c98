// The communication log: one entry per transfer on a printer port, appended to "SbinLog.txt"
// in the user's data folder. It is always on and nothing reads it back; an unwritable file only
// loses entries, it never fails a transfer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halvery {

inline constexpr std::string_view kCommunicationLogName = "SbinLog.txt";

// Appends one entry for `count` bytes written (isRead false) or read (isRead true).
void logTransfer(bool isRead, std::string_view linkTag, const std::uint8_t* bytes, int count);

// The whole entry as it goes into the file for the given UTC time of day.
std::string formatLogEntry(bool isRead, std::string_view linkTag, const std::uint8_t* bytes,
                           int count, int hour, int minute, int second);

// The file the entries go to: by default SbinLog.txt in the per-user data folder.
std::string communicationLogPath();
// Points the log elsewhere (tests); an empty path returns to the default.
void setCommunicationLogPath(const std::string& path);

} // namespace halvery

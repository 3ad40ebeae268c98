// Why a device could not be opened, as a code the windows and the command-line tools turn into
// words of their own.
#pragma once

#include <string>
#include <string_view>

namespace dialog::io {

enum class OpenFailure { None, NoSuchDevice, PermissionDenied, Busy, Other };

// The reason for the errno an open() (or the exclusive claim after it) left behind.
OpenFailure openFailureFromErrno(int error);

// The group whose members may open the device `path`: the node's own group when it is not root's
// and lets its members read and write (lp for USB printers on Debian), otherwise "dialout",
// Debian's group for serial ports.
std::string deviceAccessGroup(const std::string& path);

// A plain English sentence for `failure` on the device `port`, for the command-line tools;
// `group` is the one to join when access is denied. Empty for None and Other, which have nothing
// to add to the tool's own notice.
std::string openFailureText(OpenFailure failure, std::string_view port, std::string_view group);

} // namespace dialog::io

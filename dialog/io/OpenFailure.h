// Why a device could not be opened, as a code the windows and the command-line tools turn into
// words of their own.
#pragma once

#include <string>
#include <string_view>

namespace dialog::io {

enum class OpenFailure { None, NoSuchDevice, PermissionDenied, Busy, Other };

// The reason for the errno an open() (or the exclusive claim after it) left behind.
OpenFailure openFailureFromErrno(int error);

// A plain English sentence for `failure` on the device `port`, for the command-line tools;
// empty for None and Other, which have nothing to add to the tool's own notice.
std::string openFailureText(OpenFailure failure, std::string_view port);

} // namespace dialog::io

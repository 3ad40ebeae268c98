// How the protocol layer talks back to a dialog without knowing it: progress positions and the
// one notice that a link shows by itself.
#pragma once

#include <functional>
#include <string_view>

namespace corvane {

// Called with each new position of the caller's progress bar (its range is given by the
// operation that reports it).
using ProgressCallback = std::function<void(int position)>;

// Called with a notice text for the user, exactly as it must be shown.
using NoticeCallback = std::function<void(std::string_view text)>;

} // namespace corvane

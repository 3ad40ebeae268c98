// What corvane-cli's commands share: exit statuses, saying a notice (the window's text table's
// English source; a "\n" there is a line break here), and how a configuration read's result
// ends.
#pragma once

#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/ModuleLink.h"
#include "corvane/protocol/SerialLink.h"
#include "corvane/texts/Texts.h"
#include "dialog/io/OpenFailure.h"

#include <iostream>
#include <string_view>

namespace corvanecli {

enum Exit {
    Success = 0,
    Failure = 1,
    Usage = 2,
    WrongUser = 3,
    WrongPassword = 4,
    SummaryRefused = 5,
    VerifyFailed = 6,
    Interrupted = 130 // SIGINT; SIGTERM ends with 143 (InterruptWatcher::exitStatus)
};

inline void say(std::string_view notice) {
    std::cerr << notice << "\n";
}

inline void say(corvane::Text notice) {
    say(corvane::sourceText(notice));
}

// Why the port did not open and what to do, when that is known.
inline void sayWhyPortDidNotOpen(const corvane::LinkOpening& opening) {
    const std::string detail = dialog::io::openFailureText(
        opening.failure, opening.device, dialog::io::deviceAccessGroup(opening.device));
    if (!detail.empty())
        say(detail);
}

// The port-open notice, with the reason on the next line.
inline void sayPortOpenFailed(const corvane::LinkOpening& opening) {
    say(corvane::Text::PortOpenFailed);
    sayWhyPortDidNotOpen(opening);
}

// The exit status of a configuration read's result, and the notice of a failed one.
inline int readResultStatus(corvane::ReadResult result) {
    switch (result) {
    case corvane::ReadResult::Succeeded:
        return Success;
    case corvane::ReadResult::WrongUserId:
        return WrongUser;
    case corvane::ReadResult::WrongPassword:
        return WrongPassword;
    default:
        return Failure;
    }
}
inline const char* readResultNotice(corvane::ReadResult result) {
    return result == corvane::ReadResult::Succeeded
               ? ""
               : corvane::sourceText(corvane::readFailureText(result));
}

// The exit status of a configuration read, with the notice of a failed one.
inline int readResultExit(corvane::ReadResult result) {
    if (result != corvane::ReadResult::Succeeded)
        say(readResultNotice(result));
    return readResultStatus(result);
}

} // namespace corvanecli

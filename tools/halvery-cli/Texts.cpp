/*
 * Turns the command layer's codes into the English text that halvery-cli prints. Result codes,
 * picture problems and switch steps are worded here through a lookup table and switch statements.
 * String-table messages and firmware status texts are passed on to the window's UI functions.
 * Every function is stateless and gives empty text for a code it has no words for, except
 * resultMeaning, which then says "unknown result".
 */
#include "Texts.h"

#include <array>
#include <utility>

namespace halverycli {

namespace {

using Entry = std::pair<int, std::string_view>;

// Each text is a string_view into a string literal, so the views that resultMeaning hands out stay
// valid for the whole run.
constexpr std::array kResultMeanings{
    Entry{halvery::Result::Success, "success"},
    Entry{halvery::Result::PortNotOpen, "the port is not open"},
    Entry{halvery::Result::NotSupported, "the printer model or version does not support the "
                                         "operation, or the model is not recognised"},
    Entry{halvery::Result::ReplyNotRecognised, "the reply was not recognised"},
    Entry{halvery::Result::MalformedReply, "the reply did not have the expected form"},
    Entry{halvery::Result::WriteFailed, "a write did not accept all bytes"},
    Entry{halvery::Result::ReplyTimeout, "the reply did not arrive in time"},
    Entry{halvery::Result::NothingStored, "nothing is stored"},
    Entry{halvery::Result::MemoryOverflow, "the NV image memory would overflow"},
    Entry{halvery::Result::KeyCodeTooShort, "the NV key code is shorter than two characters"},
};

template <std::size_t N>
std::string_view lookUp(const std::array<Entry, N>& table, int key) {
    // Linear search in which the first matching id wins. A missing key gives an empty view, which
    // resultMeaning takes to mean not found.
    for (const auto& [id, text] : table)
        if (id == key)
            return text;
    return {};
}

std::string number(std::int64_t n) {
    return std::to_string(n);
}

} // namespace

std::string_view resultMeaning(int code) {
    const std::string_view text = lookUp(kResultMeanings, code);
    return text.empty() ? std::string_view("unknown result") : text;
}

std::string stringTableText(int id) {
    return halvery::ui::englishMessage(id).toStdString();
}

std::string_view firmwareStatusText(halvery::FirmwareStatus status) {
    return halvery::ui::firmwareStatusText(status);
}

std::string pictureProblemText(const halvery::PictureProblem& problem) {
    using halvery::PictureError;
    // The size text is built for every case but appears only in the two too-large messages. For
    // example, width 9000 and height 100 give "9000 x 100 dots".
    const std::string size = number(problem.width) + " x " + number(problem.height) + " dots";
    switch (problem.error) {
    // None means there is no problem, so it has no words.
    case PictureError::None:
        return {};
    case PictureError::CannotOpen:
        return "cannot open the file";
    case PictureError::NotRegularFile:
        return "not a regular file";
    case PictureError::Unreadable:
        return "not a readable BMP picture (damaged, or more than " + number(halvery::kMaxBmpSide) +
               " dots a side)";
    case PictureError::TooLarge:
        return "picture too large (" + size + "; at most " + number(halvery::kMaxBmpSide) +
               " a side and " + number(halvery::kMaxBmpPixels) + " dots)";
    case PictureError::Truncated:
        return "damaged BMP picture: the pixel data is shorter than its header says";
    case PictureError::Damaged:
        return "damaged BMP picture";
    case PictureError::TooLargeForRecord:
        return "picture too large for one NV image (" + size + ")";
    }
    // Reached only for a value that is none of the enumerators.
    return {};
}

std::string switchStepName(const halvery::SwitchStep& step) {
    using halvery::SwitchCommand;
    // Used by the numbered step names. For example, argument 12 on WriteSerialItem gives "write
    // serial item 12".
    const std::string n = number(step.argument);
    switch (step.command) {
    case SwitchCommand::ReadLanguage:
        return "read language";
    case SwitchCommand::ReadMsrMode:
        return "read MSR mode";
    case SwitchCommand::ReadSwitch:
        return "read switch " + n;
    case SwitchCommand::WriteSwitch:
        return "write switch " + n;
    case SwitchCommand::ReadSerialItem:
        return "read serial item " + n;
    case SwitchCommand::WriteSerialItem:
        return "write serial item " + n;
    case SwitchCommand::WriteSerialShort:
        return "write serial items";
    case SwitchCommand::ReadTrackCodes:
        return "read track codes " + n;
    case SwitchCommand::WriteTrackCodes:
        return "write track codes " + n;
    case SwitchCommand::ReadRfInterface:
        return "read RF interface";
    case SwitchCommand::WriteRfInterface:
        return "write RF interface";
    case SwitchCommand::ReadBluetoothItem:
        // Here the argument is used as a character code, not a number: 65 gives "read Bluetooth
        // item A".
        return std::string("read Bluetooth item ") + static_cast<char>(step.argument);
    case SwitchCommand::WriteBluetooth:
        return "write Bluetooth";
    case SwitchCommand::BeginSetting:
        return "begin setting";
    case SwitchCommand::EndSetting:
        return "end setting";
    case SwitchCommand::WriteFactoryDefault:
        return "write factory defaults";
    }
    // Reached only for a command value that is none of the enumerators.
    return {};
}

} // namespace halverycli

#include "Texts.h"

#include <array>
#include <utility>

namespace halverycli {

namespace {

using Entry = std::pair<int, std::string_view>;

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

constexpr std::array kStringTable{
    Entry{174, "Download process is stoped..."},
    Entry{175, "Print selected NV image..."},
    Entry{176, "Print all NV image..."},
    Entry{181, "Port open error!"},
    Entry{183, "Printer model is not matched!"},
    Entry{185, "Failed to get printer version!"},
    Entry{186, "Failed to read NV image address!"},
    Entry{188, "Delete selected NV image..."},
    Entry{189, " Failed to write data!\r\nPlease check your printer."},
    Entry{190, " Not supported operation!"},
    Entry{191, "Delete all NV image..."},
    Entry{193, " Downloading..."},
    Entry{194, "Finish download..."},
    Entry{195, "Get status"},
    Entry{196, "Set status"},
    Entry{197, "Failed to set factory default!"},
    Entry{198, "Failed to get code page!"},
    Entry{199, "Failed to get MSR mode!"},
    Entry{200, "Failed to read SW1 data!"},
    Entry{201, "Failed to read SW2 data!"},
    Entry{202, "Failed to read SW3 data!"},
    Entry{203, "Failed to read SW5 data!"},
    Entry{204, "Failed to read SW6 data!"},
    Entry{205, "Failed to read SW7 data!"},
    Entry{206, "Failed to read SW51 data!"},
    Entry{207, "Failed to read IFSW1 data!"},
    Entry{208, "Failed to read IFSW2 data!"},
    Entry{209, "Failed to read IFSW3 data!"},
    Entry{210, "Failed to read IFSW4 data!"},
    Entry{211, "Failed to read track1 sentinal code!"},
    Entry{212, "Failed to read track2 sentinal code!"},
    Entry{213, "Failed to read track3 sentinal code!"},
    Entry{214, "Failed to set sentinal character of track1!"},
    Entry{215, "Failed to set sentinal character of track2!"},
    Entry{216, "Failed to set sentinal character of track3!"},
    Entry{217, "Failed to read Bluetooth connection mode!"},
    Entry{218, "Failed to read Bluetooth device name!"},
    Entry{219, "Failed to read Bluetooth PIN code!"},
    Entry{220, "Failed to read Bluetooth encryption infomation!"},
    Entry{221, "Failed to read MSW1 data!"},
    Entry{222, "Failed to read MSW2 data!"},
    Entry{223, "Failed to read MSW3 data!"},
    Entry{224, "Failed to read MSW5 data!"},
    Entry{225, "Failed to read MSW6 data!"},
    Entry{226, "Failed to read MSW7 data!"},
    Entry{227, "Failed to read MSW8 data!"},
    Entry{228, "Failed to set initial command!"},
    Entry{229, "Failed to set Bluetooth infomation!"},
    Entry{230, "Failed to set RF Interface!"},
    Entry{231, "Failed to write setting end command!"},
    Entry{232, "Failed to set serial infomation!"},
    Entry{233, "Completed."},
    Entry{238, "Virtual Memory Switch Manager"},
    Entry{halvery::kRfReadFailedMessageId, "Failed to read RF interface!"},
};

template <std::size_t N>
std::string_view lookUp(const std::array<Entry, N>& table, int key) {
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

std::string_view stringTableText(int id) {
    return lookUp(kStringTable, id);
}

std::string_view firmwareStatusText(halvery::FirmwareStatus status) {
    using halvery::FirmwareStatus;
    switch (status) {
    case FirmwareStatus::Finished:
        return FirmwareText::Success;
    case FirmwareStatus::FileOpenError:
        return FirmwareText::FileOpenError;
    case FirmwareStatus::PortOpenError:
        return FirmwareText::OpenPortError;
    case FirmwareStatus::SendFailed:
        return FirmwareText::SendFailed;
    default:
        return {};
    }
}

std::string pictureProblemText(const halvery::PictureProblem& problem) {
    using halvery::PictureError;
    const std::string size = number(problem.width) + " x " + number(problem.height) + " dots";
    switch (problem.error) {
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
    return {};
}

std::string switchStepName(const halvery::SwitchStep& step) {
    using halvery::SwitchCommand;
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
    return {};
}

} // namespace halverycli

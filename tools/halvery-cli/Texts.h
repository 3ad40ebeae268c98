// The texts halvery-cli shows for the codes the command layer returns: result codes, the
// string table messages of the progress steps, the firmware download's fixed texts, picture
// problems and step names. Qt-free and table-driven, so that a window can map the same codes
// the same way (through its translation function).
#pragma once

#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/FirmwareDownload.h"
#include "halvery/commands/MemorySwitchSet.h"

#include <string>
#include <string_view>

namespace halverycli {

// A short English sentence for a result code ("the reply did not arrive in time").
std::string_view resultMeaning(int code);

// The program's string table text with this id ("Failed to read SW1 data!"), including the
// progress dialogs' step and error texts; empty for an id it does not hold.
std::string_view stringTableText(int id);

// String table ids the command line shows besides the step messages.
namespace Message {
inline constexpr int PortOpenError = 181;
inline constexpr int ModelNotMatched = 183;
inline constexpr int VersionFailed = 185;
inline constexpr int KeyCodesFailed = 186;
inline constexpr int WriteDataFailed = 189;
inline constexpr int NotSupported = 190;
} // namespace Message

// The firmware download's fixed texts (they are never translated).
namespace FirmwareText {
inline constexpr std::string_view Caption = "Firmware Download Manager";
inline constexpr std::string_view MessageCaption = "Halvery";
inline constexpr std::string_view Filter = "Firmware File(*.fls)|*.fls||";
inline constexpr std::string_view Initial = " Ready to download firmware file.";
inline constexpr std::string_view Select = "Select Firmware File(*.fls). ";
inline constexpr std::string_view Ready = "Ready firmware download.";
inline constexpr std::string_view Downloading =
    "Firmware is downloading...Don't turn off the printer!!!";
inline constexpr std::string_view Finished = "Finished to download firmware and Reset the printer!";
inline constexpr std::string_view FileOpenError = "Error : File Open Error!";
inline constexpr std::string_view OpenPortError = "Error : OpenPort! Please check printer";
inline constexpr std::string_view SendFailed = "Error : Send Failed!";
inline constexpr std::string_view Success = "Success to download firmware!";
} // namespace FirmwareText

// The message box text for a final firmware status; empty for the states in between.
std::string_view firmwareStatusText(halvery::FirmwareStatus status);

// Why a picture cannot be used, in words ("picture too large (8000 x 8000 dots; ...)").
std::string pictureProblemText(const halvery::PictureProblem& problem);

// What a switch step does, as the command line names it ("read switch 7").
std::string switchStepName(const halvery::SwitchStep& step);

} // namespace halverycli

// The texts halvery-cli shows for the codes the command layer returns: result codes, picture
// problems and step names, which only the command line shows, and the string table's messages
// and the firmware download's texts, taken from the window's table untranslated.
#pragma once

#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/FirmwareDownload.h"
#include "halvery/commands/MemorySwitchSet.h"
#include "halvery/dialogs/StringTable.h"

#include <string>
#include <string_view>

namespace halverycli {

// A short English sentence for a result code ("the reply did not arrive in time").
std::string_view resultMeaning(int code);

// The program's string table text with this id ("Failed to read SW1 data!"), including the
// progress dialogs' step and error texts, in English as the window's table holds it; empty for
// an id the table does not hold.
std::string stringTableText(int id);

// The message box text for a final firmware status, as the firmware dialog shows it; empty for
// the states in between.
std::string_view firmwareStatusText(halvery::FirmwareStatus status);

// Why a picture cannot be used, in words ("picture too large (8000 x 8000 dots; ...)").
std::string pictureProblemText(const halvery::PictureProblem& problem);

// What a switch step does, as the command line names it ("read switch 7").
std::string switchStepName(const halvery::SwitchStep& step);

} // namespace halverycli

// The command line's texts for the codes of the command layer: every code a step, a result or
// a picture check can return has a text, and the texts are the program's own.
#include "Texts.h"
#include "tests/halvery/commands/EverySwitchStep.h"

#include <gtest/gtest.h>
#include <set>

using namespace halvery;
using namespace halverycli;

// The nine codes must each have a text other than the one given for an unknown code, and the set
// of texts must reach nine, so no two codes share one.
TEST(CliTexts, EveryResultCodeHasItsMeaning) {
    std::set<std::string_view> seen;
    for (int code : {101, 107, 108, 109, 300, 301, 400, 401, 402}) {
        EXPECT_NE(resultMeaning(code), resultMeaning(12345)) << code;
        seen.insert(resultMeaning(code));
    }
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(resultMeaning(Result::ReplyTimeout), "the reply did not arrive in time");
}

// Every step of every switch job, for each version that changes the lists, needs a message text
// and a readable name.
TEST(CliTexts, EveryStepOfEveryJobHasAMessageAndAName) {
    for (const SwitchStep& step : test::everySwitchStep()) {
        EXPECT_FALSE(stringTableText(step.messageId).empty()) << step.messageId;
        EXPECT_FALSE(switchStepName(step).empty());
    }
    EXPECT_EQ(stringTableText(200), "Failed to read SW1 data!");
    EXPECT_EQ(stringTableText(189), " Failed to write data!\r\nPlease check your printer.");
    EXPECT_EQ(stringTableText(kRfReadFailedMessageId), "Failed to read RF interface!");
    // Message id 100 has no entry, which shows that an empty text is what an unknown id gives.
    EXPECT_TRUE(stringTableText(100).empty());
    SwitchStep step;
    step.command = SwitchCommand::ReadBluetoothItem;
    step.argument = 'k';
    // The step's argument character appears at the end of its name.
    EXPECT_EQ(switchStepName(step), "read Bluetooth item k");
}

TEST(CliTexts, FirmwareAndPictureTexts) {
    EXPECT_EQ(firmwareStatusText(FirmwareStatus::Finished), "Success to download firmware!");
    EXPECT_EQ(firmwareStatusText(FirmwareStatus::FileOpenError), "Error : File Open Error!");
    EXPECT_EQ(firmwareStatusText(FirmwareStatus::PortOpenError),
              "Error : OpenPort! Please check printer");
    EXPECT_EQ(firmwareStatusText(FirmwareStatus::SendFailed), "Error : Send Failed!");
    // Sending is a state in progress and has no text of its own.
    EXPECT_TRUE(firmwareStatusText(FirmwareStatus::Sending).empty());
    for (PictureError error :
         {PictureError::CannotOpen, PictureError::NotRegularFile, PictureError::Unreadable,
          PictureError::TooLarge, PictureError::Truncated, PictureError::Damaged,
          PictureError::TooLargeForRecord})
        EXPECT_FALSE(pictureProblemText({error, 0, 0}).empty()) << static_cast<int>(error);
    // For an oversized NV picture the width and height fill the text as "width x height dots".
    EXPECT_EQ(pictureProblemText({PictureError::TooLargeForRecord, 576, 2000}),
              "picture too large for one NV image (576 x 2000 dots)");
}

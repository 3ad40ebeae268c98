// Halvery's one string table: the window and halvery-cli show the same text for the same code,
// and lupdate offers every table text to the translators.
#include "halvery/dialogs/StringTable.h"

#include "halvery/dialogs/StatusProgressDlg.h"
#include "tests/support/ExtractedTexts.h"
#include "tools/halvery-cli/Texts.h"

#include <gtest/gtest.h>

using namespace halvery;
using namespace halvery::ui;

TEST(StringTable, theCommandLineShowsTheWindowsTextForEveryFailure) {
    for (std::uint32_t version : {1040u, 11060u, 21021u, 101050u}) {
        PrinterContext context;
        context.version = version;
        MemorySwitchSet set;
        set.context = &context;
        for (SwitchMode mode :
             {SwitchMode::ReadSwitches, SwitchMode::WriteSwitches, SwitchMode::FactoryDefault}) {
            for (const SwitchStep& step : switchSteps(mode, set)) {
                const QString shown = switchStepFailureText(step);
                EXPECT_FALSE(shown.isEmpty()) << "step message " << step.messageId;
                EXPECT_EQ(halverycli::stringTableText(step.messageId), shown.toStdString())
                    << "step message " << step.messageId;
            }
        }
    }
    for (int id :
         {Str::PortOpenError, Str::KeyCodesFailed, Str::WriteDataFailed, Str::NotSupported})
        EXPECT_EQ(halverycli::stringTableText(id), loadMessage(id).toStdString()) << id;
    for (FirmwareStatus status : {FirmwareStatus::Finished, FirmwareStatus::FileOpenError,
                                  FirmwareStatus::PortOpenError, FirmwareStatus::SendFailed})
        EXPECT_EQ(halverycli::firmwareStatusText(status), firmwareStatusText(status));
}

TEST(StringTable, lupdateFindsEveryText) {
    const auto extracted = testsupport::extractTexts({QStringLiteral("halvery/dialogs")});
    ASSERT_TRUE(extracted) << "lupdate did not run";
    for (int id : messageIds())
        EXPECT_TRUE(extracted->count({QStringLiteral("StringTable"), englishMessage(id)}))
            << "message " << id << " \"" << englishMessage(id).toStdString() << "\"";
}

// Halvery's one string table: the window and halvery-cli show the same text for the same code,
// and lupdate offers every table text to the translators.
#include "halvery/dialogs/StringTable.h"

#include "halvery/dialogs/StatusProgressDlg.h"
#include "tests/halvery/commands/EverySwitchStep.h"
#include "tests/support/ExtractedTexts.h"
#include "tools/halvery-cli/Texts.h"

#include <gtest/gtest.h>

using namespace halvery;
using namespace halvery::ui;

TEST(StringTable, theCommandLineShowsTheWindowsTextForEveryFailure) {
    for (const SwitchStep& step : test::everySwitchStep()) {
        const QString shown = switchStepFailureText(step);
        EXPECT_FALSE(shown.isEmpty()) << "step message " << step.messageId;
        EXPECT_EQ(halverycli::stringTableText(step.messageId), shown.toStdString())
            << "step message " << step.messageId;
    }
}

TEST(StringTable, lupdateFindsEveryText) {
    const auto extracted = testsupport::extractTexts({QStringLiteral("halvery/dialogs")});
    ASSERT_TRUE(extracted) << "lupdate did not run";
    for (int id : messageIds())
        EXPECT_TRUE(extracted->count({QStringLiteral("StringTable"), englishMessage(id)}))
            << "message " << id << " \"" << englishMessage(id).toStdString() << "\"";
}

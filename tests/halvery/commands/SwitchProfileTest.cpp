// Switch profiles from their bytes: what is taken, what is refused, and that a refusal leaves
// every field as it was.
#include "halvery/commands/SwitchProfile.h"

#include <gtest/gtest.h>

using namespace halvery;

namespace {

using Status = SwitchProfileRead::Status;

// Every case starts from the same values and snapshot. For a refusal the test also wants the
// offending field, a non-empty detail, and field texts equal to the snapshot, so a profile applied
// only in part fails the case.
TEST(SwitchProfile, takenWholeOrRefusedWhole) {
    const struct {
        const char* bytes;
        Status status;
        // Left empty for Read and FileRefused cases. For any status other than Read this is
        // compared exactly, so a whole-file refusal must name no field.
        const char* field; // the field refused
    } cases[] = {
        {R"({"density": 6, "btName": "Desk", "blackMark": "10"})", Status::Read, ""},
        // What switches read --json adds about the printer is passed over.
        {R"({"model-class": "K600", "version": 101050, "msr-mode": "0x39", "density": 6})",
         Status::Read, ""},
        // A printer without the sensor reads as an empty pair.
        {R"({"blackMark": ""})", Status::Read, ""},
        {R"({})", Status::Read, ""},
        {R"({"density": 6, "colour": "red"})", Status::ValueRefused, "colour"},
        {R"({"density": 6.5})", Status::ValueRefused, "density"},
        {R"({"density": "6"})", Status::ValueRefused, "density"},
        {R"({"density": -1})", Status::ValueRefused, "density"},
        {R"({"serialBaud": 2400})", Status::ValueRefused, "serialBaud"},
        {R"({"blackMark": "11"})", Status::ValueRefused, "blackMark"},
        {R"({"btName": 7})", Status::ValueRefused, "btName"},
        {R"({"btName": "Kasse \u20ac"})", Status::ValueRefused, "btName"},
        {R"({"trackStart1": "01234567890"})", Status::ValueRefused, "trackStart1"},
        {R"([{"density": 6}])", Status::FileRefused, ""},
        {"", Status::FileRefused, ""},
        {R"({"density": 6)", Status::FileRefused, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        SwitchValues values;
        // The pair is set away from its default before the snapshot. The "11" and empty-pair cases
        // both touch this field, so a refusal that still altered blackMark would differ from
        // before.
        values.blackMark = blackMarkPair('0', '1');
        const auto before = switchFieldTexts(values);
        const SwitchProfileRead read = applySwitchProfile(c.bytes, values);
        EXPECT_EQ(read.status, c.status);
        if (c.status != Status::Read) {
            EXPECT_EQ(read.field, c.field);
            EXPECT_FALSE(read.detail.empty());
            EXPECT_EQ(switchFieldTexts(values), before);
        }
    }
}

// Round trip: values go to JSON through switchProfileJson, then to text through switchProfileText,
// then are applied onto default-constructed SwitchValues. The field texts must match, covering
// density, code page, black mark, the first track start and the Bluetooth name.
TEST(SwitchProfile, theJsonFormReadsBackAsTheSameFields) {
    SwitchValues values;
    values.density = 6;
    values.codePage = 33;
    values.blackMark = blackMarkPair('1', '0');
    values.trackStart[0] = "%B";
    values.btName = "Front desk";
    SwitchValues back;
    const std::string text = switchProfileText(switchProfileJson(values));
    ASSERT_EQ(applySwitchProfile(text, back).status, Status::Read);
    EXPECT_EQ(switchFieldTexts(back), switchFieldTexts(values));
}

} // namespace

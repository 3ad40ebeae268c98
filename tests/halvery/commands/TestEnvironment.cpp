// Every test program here writes its communication log into Qt's test location, never into
// the user's data folder.
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class TestModeEnvironment : public ::testing::Environment {
public:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new TestModeEnvironment);

} // namespace

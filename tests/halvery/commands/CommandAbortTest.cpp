// A command waiting for a printer that never answers ends at once when another thread aborts
// the port, as Cancel in a progress dialog does: the failed reads end the reply collection
// instead of being retried until the command's deadline.
#include "SimHarness.h"
#include "halvery/commands/MemorySwitchSet.h"
#include "tests/support/AbortProbe.h"

#include <functional>
#include <gtest/gtest.h>

using namespace halvery;
using namespace std::chrono_literals;
using testsupport::Link;
using testsupport::SimHarness;

namespace {

struct Command {
    const char* name;
    std::function<int(MemorySwitchSet&)> run;
};

const Command kCommands[] = {
    {"readModel", [](MemorySwitchSet& set) { return set.context->readModel(); }},
    {"readVersion", [](MemorySwitchSet& set) { return set.context->readVersion(); }},
    {"readMsrMode", [](MemorySwitchSet& set) { return set.context->readMsrMode(); }},
    {"readSwitch", [](MemorySwitchSet& set) { return set.readSwitch(1); }},
};

} // namespace

TEST(CommandAbort, aCommandWaitingForASilentPrinterEndsAtOnce) {
    printersim::Faults silent;
    silent.silent = true;
    SimHarness sim(printersim::makeDevice(ModelClass::K500), silent, Link::Tcp, "127.0.0.67");
    ASSERT_TRUE(sim.started()) << sim.error();
    for (const Command& command : kCommands) {
        PrinterContext context;
        sim.connect(context, 1.0); // replies are waited for seconds
        MemorySwitchSet set;
        set.context = &context;
        ASSERT_TRUE(context.port.open()) << command.name;
        int result = Result::Success;
        const auto release = testsupport::releaseAfterAbort([&] { result = command.run(set); },
                                                            [&] { context.port.abort(); });
        EXPECT_FALSE(release.returnedBeforeAbort) << command.name;
        EXPECT_LT(release.after, 500ms) << command.name;
        EXPECT_NE(result, Result::Success) << command.name;
        EXPECT_FALSE(context.port.isOpen()) << command.name;
    }
}

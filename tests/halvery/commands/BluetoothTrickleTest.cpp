// A printer that trickles its Bluetooth item reply cannot hold the read past its deadline.
#include "halvery/commands/MemorySwitchSet.h"
#include "tests/halvery/commands/SimHarness.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace halvery;
using namespace testsupport;
using printersim::Faults;

namespace {

class BluetoothTrickle : public ::testing::TestWithParam<Link> {};

TEST_P(BluetoothTrickle, AReplyTrickledPastTheDeadlineFails) {
    printersim::DeviceState state = printersim::makeDevice(ModelClass::K600);
    // 3 + 40 + 1 bytes at 50 ms each: 2.2 s, far past the 300 ms deadline at this time scale.
    state.bluetooth['d'] = std::string(40, 'N');
    Faults trickle;
    trickle.pieceSize = 1;
    trickle.pieceDelayMs = 50;
    SimHarness sim(state, trickle, GetParam(), "127.0.0.57");
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context, 0.1);
    context.version = 101050;
    ASSERT_TRUE(context.port.open());
    MemorySwitchSet set;
    set.context = &context;
    const auto start = std::chrono::steady_clock::now();
    [[maybe_unused]] const int result = set.readBluetoothItem('d');
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_NE(set.btName, std::string(40, 'N'));
}

INSTANTIATE_TEST_SUITE_P(Links, BluetoothTrickle, ::testing::Values(Link::Tcp, Link::Pty),
                         [](const auto& param) { return linkName(param.param); });

} // namespace

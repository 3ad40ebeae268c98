/*
 * Runs the four identification queries of PrinterContext against the printer simulator, once over
 * TCP and once over a pseudo-terminal, and checks the parsed fields and the port state afterwards.
 * Each test builds a simulated device, optionally with faults such as silence, malformed or late
 * replies, or replies split into delayed pieces. It then connects a fresh context and opens the
 * port before asking. The tests pin down that a query needs an open port and that a timeout or an
 * unusable reply closes it. A field changes only on a reply that passed its check, except that the
 * language query falls back to a default text on silence.
 */
#include "SimHarness.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace halvery;
using printersim::DeviceState;
using printersim::Faults;
using printersim::makeDevice;
using testsupport::Link;
using testsupport::SimHarness;

namespace {

// Parameterised by link. make() binds a harness for the given device state and faults to the
// chosen link and this suite's address.
class Identification : public ::testing::TestWithParam<Link> {
protected:
    // Each link has its own loopback address, so parallel test programs never collide.
    static const char* address() { return "127.0.0.41"; }

    SimHarness make(DeviceState state, Faults faults = {}) {
        return SimHarness(std::move(state), faults, GetParam(), address());
    }
};

} // namespace

TEST_P(Identification, EveryModelClassIsIdentifiedWithItsVersion) {
    struct Case {
        ModelClass modelClass;
        std::string versionText;
        std::uint32_t version;
    };
    // The versions follow the same reading as the codec tests: "V01.05" gives 105 × 10 on the
    // 100000 base, which is 101050.
    const Case cases[] = {
        {ModelClass::K500, "VER V1.04", 1040},  {ModelClass::K500, "VER XTMS V1.06", 11061},
        {ModelClass::K500, "B01.02", 21021},    {ModelClass::K500Z, "V01.00", 101000},
        {ModelClass::K500VV, "V01.05", 101050}, {ModelClass::K600, "V01.00", 101000},
        {ModelClass::K700, "V02.10", 102100},   {ModelClass::HB880, "A02.00", 22000},
    };
    for (const auto& c : cases) {
        DeviceState state = makeDevice(c.modelClass);
        state.versionText = c.versionText;
        // Non-default MSR and language values, so a passing check proves the reply was read rather
        // than a default kept.
        state.msrMode = 0x50;
        state.languageText = "_KS5601";
        SimHarness sim = make(state);
        ASSERT_TRUE(sim.started()) << sim.error();
        PrinterContext context;
        // connect only points the port at the simulator. Opening it is a separate step, so each
        // test can choose whether to open.
        sim.connect(context);
        ASSERT_TRUE(context.port.open());
        const std::string what = std::string(modelClassName(c.modelClass)) + " " + c.versionText;

        EXPECT_EQ(context.readModel(), Result::Success) << what;
        EXPECT_EQ(context.modelClass, c.modelClass) << what;
        EXPECT_EQ(context.modelText, state.modelText) << what;
        EXPECT_EQ(context.readVersion(), Result::Success) << what;
        EXPECT_EQ(context.versionText, c.versionText) << what;
        EXPECT_EQ(context.version, c.version) << what;
        EXPECT_EQ(context.readLanguage(), Result::Success) << what;
        EXPECT_EQ(context.languageText, "_KS5601") << what;
        EXPECT_EQ(context.readMsrMode(), Result::Success) << what;
        EXPECT_EQ(context.msrMode, 0x50) << what;
        // Successful queries leave the port open for the next one.
        EXPECT_TRUE(context.port.isOpen()) << what;
    }
}

TEST_P(Identification, NothingIsSentWhileThePortIsClosed) {
    SimHarness sim = make(makeDevice(ModelClass::K600));
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context);
    EXPECT_EQ(context.readModel(), Result::PortNotOpen);
    EXPECT_EQ(context.readVersion(), Result::PortNotOpen);
    EXPECT_EQ(context.readLanguage(), Result::PortNotOpen);
    EXPECT_EQ(context.readMsrMode(), Result::PortNotOpen);
    // The simulator received no bytes at all, so each query checked the port before writing. The
    // language text keeps its empty start value rather than the default.
    EXPECT_TRUE(sim.simulator().state().received.empty());
    EXPECT_EQ(context.languageText, "");
}

TEST_P(Identification, AnUnknownModelGives107AndClosesThePort) {
    DeviceState state = makeDevice(ModelClass::K500);
    // The reply is well formed but names no known class, so the result is NotSupported. modelText
    // keeps its earlier value.
    state.modelText = "TQX-M500";
    SimHarness sim = make(state);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    context.modelText = "before";
    sim.connect(context);
    ASSERT_TRUE(context.port.open());
    EXPECT_EQ(context.readModel(), Result::NotSupported);
    EXPECT_FALSE(context.port.isOpen());
    EXPECT_EQ(context.modelText, "before");
}

TEST_P(Identification, ASilentPrinterTimesOutAndThePortIsClosed) {
    Faults faults;
    faults.silent = true;
    SimHarness sim = make(makeDevice(ModelClass::K500), faults);
    ASSERT_TRUE(sim.started()) << sim.error();
    // Descriptors are counted before the context exists and again after it is destroyed and the
    // simulator is idle. Each close-and-reopen inside the block must therefore release its
    // descriptor.
    const std::size_t before = testsupport::openDescriptors();
    {
        PrinterContext context;
        sim.connect(context);
        // Silence on the language question is no failure: the default text stands in.
        ASSERT_TRUE(context.port.open());
        EXPECT_EQ(context.readLanguage(), Result::Success);
        EXPECT_EQ(context.languageText, "_PC437");
        EXPECT_TRUE(context.port.isOpen());

        // Each timeout closes the port, so it is reopened before the next query.
        EXPECT_EQ(context.readModel(), Result::ReplyTimeout);
        EXPECT_FALSE(context.port.isOpen());
        ASSERT_TRUE(context.port.open());
        EXPECT_EQ(context.readVersion(), Result::ReplyTimeout);
        EXPECT_FALSE(context.port.isOpen());
        ASSERT_TRUE(context.port.open());
        EXPECT_EQ(context.readMsrMode(), Result::ReplyTimeout);
        EXPECT_FALSE(context.port.isOpen());
    }
    testsupport::waitForSimulatorIdle(sim.simulator());
    EXPECT_EQ(testsupport::openDescriptors(), before);
}

TEST_P(Identification, MalformedRepliesFailTheirChecks) {
    Faults faults;
    faults.malformed = true;
    SimHarness sim = make(makeDevice(ModelClass::K500), faults);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context);

    ASSERT_TRUE(context.port.open());
    EXPECT_EQ(context.readModel(), Result::NotSupported); // "_" is gone
    EXPECT_FALSE(context.port.isOpen());

    ASSERT_TRUE(context.port.open());
    EXPECT_EQ(context.readMsrMode(), Result::MalformedReply);
    EXPECT_FALSE(context.port.isOpen());

    // A version reply without its leading "_" is no version reply.
    ASSERT_TRUE(context.port.open());
    EXPECT_EQ(context.readVersion(), Result::MalformedReply);
    EXPECT_EQ(context.version, 0u);
    EXPECT_FALSE(context.port.isOpen());

    ASSERT_TRUE(context.port.open());
    // The language query accepts silence but still fails on a reply it cannot use.
    EXPECT_EQ(context.readLanguage(), Result::MalformedReply);
    EXPECT_FALSE(context.port.isOpen());
}

// A printer that answers after the question was given up: its answer must not pass for the
// answer to the next question.
TEST_P(Identification, ALateAnswerWaitingOnTheLineIsDroppedBeforeTheNextQuestion) {
    DeviceState state = makeDevice(ModelClass::K600);
    state.languageText = "_KS5601";
    state.msrMode = 0x50;
    Faults faults;
    faults.replyDelayMs = 400; // past the language read's window of 110 or 210 ms
    SimHarness sim = make(state, faults);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    // With timing 0.1 the language window is 110 or 210 ms, well short of the 400 ms delay, so the
    // query ends on its default.
    sim.connect(context, 0.1);
    ASSERT_TRUE(context.port.open());
    // The clock is read before asking, so the sleep below is measured from the question, not from
    // its return.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(context.readLanguage(), Result::Success);
    EXPECT_EQ(context.languageText, "_PC437");
    // Faults are cleared so the later queries are answered at once. Only the stale "_KS5601" then
    // waits ahead of them.
    sim.simulator().setFaults({});
    // The late answer is on the line well before the next question.
    std::this_thread::sleep_until(asked + std::chrono::milliseconds(700));

    // 0x50 arriving intact shows the stale bytes were discarded before the MSR question was sent.
    EXPECT_EQ(context.readMsrMode(), Result::Success);
    EXPECT_EQ(context.msrMode, 0x50);
    EXPECT_EQ(context.readModel(), Result::Success);
    EXPECT_EQ(context.modelClass, ModelClass::K600);
}

TEST_P(Identification, ALateAnswerArrivingAfterTheQuestionIsNoVersion) {
    DeviceState state = makeDevice(ModelClass::K600);
    state.languageText = "_KS5601";
    SimHarness sim = make(state);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context, 0.2); // language window 220 or 420 ms, version deadline 600 ms
    ASSERT_TRUE(context.port.open());
    ASSERT_EQ(context.readModel(), Result::Success);

    Faults late;
    // 600 ms outlasts the language window, so that answer lands while the version read that
    // follows is waiting.
    late.replyDelayMs = 600;
    sim.simulator().setFaults(late);
    EXPECT_EQ(context.readLanguage(), Result::Success);
    // "_KS5601" comes while the version is awaited. Taken as a version it would make this
    // standard-family K600 a short-family printer (version 100000).
    EXPECT_EQ(context.readVersion(), Result::MalformedReply);
    // On the rejected reply neither version field is filled, and the port is closed.
    EXPECT_EQ(context.version, 0u);
    EXPECT_EQ(context.versionText, "");
    EXPECT_FALSE(context.port.isOpen());
}

TEST_P(Identification, RepliesInPiecesAreJoinedUntilTheZeroByte) {
    Faults faults;
    faults.pieceSize = 3;
    faults.pieceDelayMs = 150; // well past the MSR question's 60 ms wait, within 900 ms
    SimHarness sim = make(makeDevice(ModelClass::K500VV), faults);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    // Timing 0.3 gives a 900 ms reply deadline, so each 150 ms pause between pieces stays inside
    // it.
    sim.connect(context, 0.3);
    ASSERT_TRUE(context.port.open());
    EXPECT_EQ(context.readModel(), Result::Success);
    EXPECT_EQ(context.modelClass, ModelClass::K500VV);
    EXPECT_EQ(context.readVersion(), Result::Success);
    // 101050 comes from the default K500VV device, rebuilt from three-byte pieces.
    EXPECT_EQ(context.version, 101050u);
    // Read as soon as it begins, the MSR answer's pieces are put together.
    EXPECT_EQ(context.readMsrMode(), Result::Success);
    EXPECT_EQ(context.msrMode, 0x39);
    // After the fixed pause the answer is only taken whole from one read: split, it does not
    // count.
    context.fixedPauses = true;
    // Cleared so the failed read can show it writes nothing.
    context.msrMode = 0;
    EXPECT_EQ(context.readMsrMode(), Result::ReplyTimeout);
    EXPECT_FALSE(context.port.isOpen());
    EXPECT_EQ(context.msrMode, 0);
}

TEST_P(Identification, ASlowReplyCountsOnlyWithinTheDeadline) {
    Faults faults;
    // 30 ms is well inside the 600 ms deadline.
    faults.replyDelayMs = 30;
    SimHarness sim = make(makeDevice(ModelClass::K700), faults);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context, 0.2); // reply deadline 600 ms
    ASSERT_TRUE(context.port.open());
    EXPECT_EQ(context.readModel(), Result::Success);
    EXPECT_EQ(context.modelClass, ModelClass::K700);

    // The same fault object is reused with a 1500 ms delay, past the 600 ms deadline.
    faults.replyDelayMs = 1500;
    sim.simulator().setFaults(faults);
    EXPECT_EQ(context.readVersion(), Result::ReplyTimeout);
    EXPECT_FALSE(context.port.isOpen());
}

// Runs each test once per link; linkName supplies the test-name suffix.
INSTANTIATE_TEST_SUITE_P(Links, Identification, ::testing::Values(Link::Tcp, Link::Pty),
                         [](const auto& param) { return testsupport::linkName(param.param); });

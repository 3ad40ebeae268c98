// Memory switch operations against the printer simulator, over TCP and a pseudo-terminal.
#include "SettingsSandbox.h"
#include "SimHarness.h"
#include "halvery/commands/MemorySwitchSet.h"
#include "halvery/port/CommunicationLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace halvery;
using printersim::DeviceState;
using printersim::Faults;
using printersim::makeDevice;
using testsupport::Link;
using testsupport::settled;
using testsupport::SimHarness;

namespace {

// Drives the memory switch reads, writes, factory defaults and saved settings of MemorySwitchSet
// against a simulated printer. Each parameterised test runs once over TCP and once over a
// pseudo-terminal. A test builds a DeviceState with device(), starts a SimHarness from it through
// make(), connects a PrinterContext and points a MemorySwitchSet's context at it, so every set
// call goes through that context's port. runJob walks the steps of a job in order and can record
// which ran, so tests check both the decoded fields and which switches were touched. After a
// write, settled() gives the simulator's state for comparing stored switch strings, serial items,
// track codes and Bluetooth items, and fault cases also check the port state and that no file
// descriptors leak.
class SwitchOperations : public ::testing::TestWithParam<Link> {
protected:
    static const char* address() { return "127.0.0.52"; }
    // Every harness in the suite uses the same address and the link type of the current parameter,
    // so a test only chooses the device state and the faults; faults default to none.
    SimHarness make(DeviceState state, Faults faults = {}) {
        return SimHarness(std::move(state), faults, GetParam(), address());
    }
};

using Ran = std::vector<std::pair<SwitchCommand, int>>;

// Opens, identifies and runs every applicable step of a job; returns the first failure's
// message id, or "" when every step succeeded.
std::string runJob(SwitchMode mode, MemorySwitchSet& set, Ran* ran = nullptr) {
    PrinterContext& c = *set.context;
    // An already open port is reused, so a write job run after a read job keeps the same
    // connection; only a failed open stops the job before any step.
    if (!c.port.isOpen() && !c.port.open())
        return "Port open error!";
    // Only the read job runs the identification, which fills context.version; the write job uses
    // whatever an earlier read left in the context.
    if (mode == SwitchMode::ReadSwitches) {
        if (c.readModel() != 0)
            return "Printer model is not matched!";
        if (c.readVersion() != 0)
            return "Failed to get printer version!";
    }
    // switchSteps gives the job's steps in order and applies() drops those that do not fit this
    // printer. Each applicable step is recorded before it runs, so on failure the last entry in
    // ran is the failing step and the returned text names its message id.
    for (const SwitchStep& step : switchSteps(mode, set)) {
        if (!step.applies())
            continue;
        if (ran)
            ran->emplace_back(step.command, step.argument);
        if (step.run() != Result::Success)
            return "message " + std::to_string(step.messageId);
    }
    return "";
}

// Baseline printer shared by most tests: switches 1 to 8 without 4, plus 81 and 0x50, as bit
// strings, four serial items, three track start and end codes, and four Bluetooth items. Serial
// items 1 to 4 decode in the read test as baud 38400, parity 2, flow 1 and data bits 7.
DeviceState device(ModelClass modelClass, const std::string& version) {
    DeviceState state = makeDevice(modelClass);
    state.versionText = version;
    state.switches = {{1, "00010101"}, {2, "10111100"},  {3, "00001010"},
                      {5, "01111111"}, {6, "11001000"},  {7, "01010011"},
                      {8, "01111101"}, {81, "00000010"}, {0x50, "00000010"}};
    state.serialItems = {{1, "38400"}, {2, "2"}, {3, "1"}, {4, "7"}};
    state.trackStart = {"%", ";", "+"};
    state.trackEnd = {"?", "!", "="};
    state.bluetooth = {{'s', "1"}, {'c', "3"}, {'k', "0042"}, {'d', "Bench printer"}};
    return state;
}

TEST_P(SwitchOperations, readJobDecodesWhatThePrinterHolds) {
    struct Case {
        ModelClass modelClass;
        const char* version;
        std::uint8_t msrMode;
        int codePage;
        int msrTrigger;
        int sentinelMode;
        int fontType;
        bool tracks;
        bool bluetooth;
        std::uint16_t blackMark;
    };
    // blackMark is preset to 0x4242 and trackStart to s1..s3 before each run. A case that still
    // expects those values shows the job never read the black mark or the track codes, and an
    // empty btName likewise shows that Bluetooth was not read.
    const Case cases[] = {
        // Standard, below the sentinel versions: no code-page bit 5, trigger in the low half.
        {ModelClass::K500, "VER V1.04", 0x39, 23, 3, 0, 1, false, false, 0x4242},
        // "_VER " printer with TMS: trigger in the high half.
        {ModelClass::K500, "VER XTMS V1.06", 0x39, 23, 4, 0, 1, false, false, 0x4242},
        // Short family: code-page bit 5, no sentinel from switch 8, track codes.
        {ModelClass::HB880, "B01.02", 0x39, 55, 4, 0, 1, true, false, 0x4242},
        // Extended: everything, black mark read (model text not K5 at 4 and 5).
        {ModelClass::K600, "V01.05", 0x38, 55, 3, 3, 1, true, true, blackMarkPair('1', '0')},
        // Extended K500VV: switch 81 is not read.
        {ModelClass::K500VV, "V01.05", 0x38, 55, 3, 3, 1, true, true, 0x4242},
    };
    for (const Case& c : cases) {
        DeviceState state = device(c.modelClass, c.version);
        state.msrMode = c.msrMode;
        SimHarness sim = make(state);
        ASSERT_TRUE(sim.started()) << sim.error();
        PrinterContext context;
        sim.connect(context);
        MemorySwitchSet set;
        set.context = &context;
        set.blackMark = 0x4242;
        set.trackStart = {"s1", "s2", "s3"};
        const std::string what = std::string(modelClassName(c.modelClass)) + " " + c.version;
        Ran ran;
        ASSERT_EQ(runJob(SwitchMode::ReadSwitches, set, &ran), "") << what;
        EXPECT_EQ(set.speed, 1) << what;
        EXPECT_EQ(set.doubleByte, 0) << what;
        EXPECT_EQ(set.density, 5) << what;
        EXPECT_EQ(set.codePage, c.codePage) << what;
        EXPECT_EQ(set.powerOffTime, 127) << what;
        EXPECT_EQ(set.powerSaveTime, 200) << what;
        EXPECT_EQ(set.msrTrigger, c.msrTrigger) << what;
        EXPECT_EQ(set.sentinelMode, c.sentinelMode) << what;
        EXPECT_EQ(set.fontType, c.fontType) << what;
        EXPECT_EQ(set.service, 1) << what;
        EXPECT_EQ(set.serialBaud, 38400) << what;
        EXPECT_EQ(set.serialParity, 2) << what;
        EXPECT_EQ(set.serialFlow, 1) << what;
        EXPECT_EQ(set.serialDataBits, 7) << what;
        EXPECT_EQ(set.blackMark, c.blackMark) << what;
        if (c.tracks) {
            EXPECT_EQ(set.trackStart, (std::array<std::string, 3>{"%", ";", "+"})) << what;
            EXPECT_EQ(set.trackEnd, (std::array<std::string, 3>{"?", "!", "="})) << what;
        } else {
            EXPECT_EQ(set.trackStart[0], "s1") << what;
        }
        if (c.bluetooth) {
            EXPECT_EQ(set.rfInterface, 2) << what;
            EXPECT_EQ(set.btMode, 2) << what;
            EXPECT_EQ(set.btSecurity, 1) << what;
            EXPECT_EQ(set.btPin, "0042") << what;
            EXPECT_EQ(set.btName, "Bench printer") << what;
        } else {
            EXPECT_TRUE(set.btName.empty()) << what;
        }
        // A successful read job leaves the port open for later calls on the same context.
        EXPECT_TRUE(context.port.isOpen()) << what;
    }
}

// A version text with an X field but no TMS parses to 11060 and makes both jobs leave out switch
// 7, while switch 3 is still read exactly once and switch 8 written exactly once.
TEST_P(SwitchOperations, versionWithoutSwitch7SkipsItBothWays) {
    SimHarness sim = make(device(ModelClass::K500, "VER XABC V1.06"));
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context);
    MemorySwitchSet set;
    set.context = &context;
    Ran read;
    ASSERT_EQ(runJob(SwitchMode::ReadSwitches, set, &read), "");
    ASSERT_EQ(context.version, 11060u);
    using Step = std::pair<SwitchCommand, int>;
    EXPECT_EQ(std::count(read.begin(), read.end(), Step{SwitchCommand::ReadSwitch, 7}), 0);
    EXPECT_EQ(std::count(read.begin(), read.end(), Step{SwitchCommand::ReadSwitch, 3}), 1);
    Ran written;
    // The write job reuses the same set and the port left open by the read, so it writes back
    // exactly the values just read.
    ASSERT_EQ(runJob(SwitchMode::WriteSwitches, set, &written), "");
    EXPECT_EQ(std::count(written.begin(), written.end(), Step{SwitchCommand::WriteSwitch, 7}), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), Step{SwitchCommand::WriteSwitch, 8}), 1);
}

TEST_P(SwitchOperations, writeJobChangesThePrinterStandardExtended) {
    SimHarness sim = make(device(ModelClass::K600, "V01.05"));
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context);
    MemorySwitchSet set;
    set.context = &context;
    // The read fills every field first, so when the write job runs, only the fields changed below
    // differ from what the printer already held.
    ASSERT_EQ(runJob(SwitchMode::ReadSwitches, set), "");
    set.density = 2;
    set.speed = 0;
    set.codePage = 40;
    set.qrCode = 0;
    set.powerOffTime = 30;
    // With msrTrigger 9 the stored value is 10, binary 1010, which becomes the high half of switch
    // 7. Its low half 0011 from the baseline 01010011 is kept, giving 10100011.
    set.msrTrigger = 9;
    set.fontType = 2;
    set.sentinelMode = 1;
    set.blackMark = blackMarkPair('0', '1');
    set.serialBaud = 9600;
    set.serialParity = 1;
    set.trackStart[1] = "AB";
    // An empty end code is written and stored as empty rather than skipped.
    set.trackEnd[1] = "";
    set.rfInterface = 1;
    set.btPin = "9999";
    set.btName = "Renamed";
    set.btMode = 0;
    ASSERT_EQ(runJob(SwitchMode::WriteSwitches, set), "");
    const DeviceState after = settled(sim, context);
    EXPECT_EQ(after.switches.at(1), "00000010");
    EXPECT_EQ(after.switches.at(2), "01000100"); // c7, c8 kept
    EXPECT_EQ(after.switches.at(3), "00000010");
    EXPECT_EQ(after.switches.at(5), "00011110");
    EXPECT_EQ(after.switches.at(7), "10100011"); // high half: trigger + 1 in c1..c4
    EXPECT_EQ(after.switches.at(8), "00111110");
    EXPECT_EQ(after.switches.at(81), "00000001");
    EXPECT_EQ(after.switches.at(0x50), "00000001");
    EXPECT_EQ(after.serialItems.at(1), "9600");
    EXPECT_EQ(after.serialItems.at(2), "1");
    EXPECT_EQ(after.trackStart[1], "AB");
    EXPECT_EQ(after.trackEnd[1], "");
    EXPECT_EQ(after.bluetooth.at('k'), "9999");
    EXPECT_EQ(after.bluetooth.at('d'), "Renamed");
    EXPECT_EQ(after.bluetooth.at('c'), "1");
    // The write job ends by taking the printer out of setting mode.
    EXPECT_FALSE(after.settingMode);
}

TEST_P(SwitchOperations, writeJobShortFamilyAndSkippedBluetooth) {
    DeviceState state = device(ModelClass::HB880, "B01.02");
    SimHarness sim = make(state);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context);
    MemorySwitchSet set;
    set.context = &context;
    ASSERT_EQ(runJob(SwitchMode::ReadSwitches, set), "");
    set.qrCode = set.maxiCode = set.dataMatrix = set.pdf417 = 0;
    // Trigger 2 is stored as 3, binary 0011, in the high half next to the kept low half 0011 of
    // the baseline switch 7, giving 00110011.
    set.msrTrigger = 2;
    set.fontType = 3;
    set.serialBaud = 4800;
    set.serialDataBits = 8;
    set.btName = "Not sent";
    // With skipBluetooth set, the write job sends no Bluetooth items, so the changed btName never
    // reaches the printer and the baseline name stays.
    set.skipBluetooth = 1;
    ASSERT_EQ(runJob(SwitchMode::WriteSwitches, set), "");
    const DeviceState after = settled(sim, context);
    EXPECT_EQ(after.switches.at(3), "00000000");
    EXPECT_EQ(after.switches.at(7), "00110011"); // high half: trigger + 1 in c1..c4
    EXPECT_EQ(after.switches.at(8), "00011101"); // font in c8 only, c7 kept
    EXPECT_EQ(after.serialItems.at(1), "4800");
    EXPECT_EQ(after.serialItems.at(4), "8");
    EXPECT_EQ(after.bluetooth.at('d'), "Bench printer");
    // The short switch write is one header and seven groups of characters.
    const std::string received(after.received.begin(), after.received.end());
    // The raw bytes the simulator received are searched, not the decoded switch state, so this
    // pins the exact wire form of the short switch write.
    EXPECT_NE(received.find(std::string("\x08\x5E\x45\x39\x00\x03", 6) + "22210101"),
              std::string::npos);
}

TEST_P(SwitchOperations, theBluetoothPinReachesThePrinterButNotTheLog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string logPath = dir.filePath(QStringLiteral("SbinLog.txt")).toStdString();
    // The log path is set before the harness connects, so the whole exchange is logged. It is
    // cleared after the printer state has settled, so later tests do not append to a file in the
    // temporary directory.
    setCommunicationLogPath(logPath);
    SimHarness sim = make(device(ModelClass::K600, "V01.05"));
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context);
    // The version is assigned instead of read, which puts the context at an extended version for
    // the Bluetooth write without running identification.
    context.version = 101050;
    ASSERT_TRUE(context.port.open());
    MemorySwitchSet set;
    set.context = &context;
    set.btSecurity = 1;
    set.btMode = 0;
    set.btPin = "271828";
    set.btName = "Shop 3";
    EXPECT_EQ(set.writeBluetooth(), Result::Success);
    const DeviceState after = settled(sim, context);
    setCommunicationLogPath({});
    EXPECT_EQ(after.bluetooth.at('k'), "271828");
    EXPECT_EQ(after.bluetooth.at('d'), "Shop 3");

    QFile log(QString::fromStdString(logPath));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The PIN must reach the printer yet appear nowhere in the log file; the logged command
    // carries asterisks where the PIN goes, while the name is logged as sent.
    EXPECT_FALSE(text.contains("271828")) << text.toStdString();
    EXPECT_TRUE(text.contains("][==>] \x1F\x1Fp11********\rShop 3\r\r\n")) << text.toStdString();
}

TEST_P(SwitchOperations, factoryDefaultsPerClass) {
    struct Case {
        ModelClass modelClass;
        const char* version;
        std::size_t length;
        int result;
    };
    // The K700 and K500Z classes expect result 301 and an empty byte string, so nothing follows
    // the identification and the port ends closed. The K500 class gives 178 or 108 bytes depending
    // on its version text.
    const Case cases[] = {
        {ModelClass::K500, "VER V1.04", 178, 0}, {ModelClass::K500, "B01.02", 108, 0},
        {ModelClass::HB880, "B01.02", 108, 0},   {ModelClass::K600, "V01.05", 250, 0},
        {ModelClass::K500VV, "V01.05", 250, 0},  {ModelClass::K700, "V01.05", 0, 301},
        {ModelClass::K500Z, "V01.05", 0, 301},
    };
    for (const Case& c : cases) {
        DeviceState state = device(c.modelClass, c.version);
        SimHarness sim = make(state);
        ASSERT_TRUE(sim.started()) << sim.error();
        PrinterContext context;
        sim.connect(context, 0.05);
        ASSERT_TRUE(context.port.open());
        ASSERT_EQ(context.readModel(), 0);
        ASSERT_EQ(context.readVersion(), 0);
        MemorySwitchSet set;
        set.context = &context;
        const std::string what = std::string(modelClassName(c.modelClass)) + " " + c.version;
        EXPECT_EQ(set.writeFactoryDefault(), c.result) << what;
        EXPECT_EQ(context.port.isOpen(), c.result == 0) << what;
        const DeviceState after = settled(sim, context);
        const Bytes expected = factoryDefaultBytes(factoryFormFor(c.modelClass, context.version),
                                                   factoryDeviceName(c.modelClass));
        ASSERT_EQ(expected.size(), c.length) << what;
        // After the identification (and the serial probe byte), exactly the one factory write.
        const std::size_t probe = GetParam() == Link::Pty ? 1 : 0;
        ASSERT_EQ(after.received.size(), probe + 6 + c.length) << what;
        // Comparing only the tail is enough because the size check above already proved that
        // nothing else came after the factory write.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(),
                               after.received.end() - static_cast<long>(c.length)))
            << what;
        if (c.result == 0) {
            // These values come from the factory write replacing the state built by device(),
            // whose switch 1, switch 7, baud and PIN all differ.
            EXPECT_EQ(after.switches.at(1), "00001100") << what;
            EXPECT_EQ(after.switches.at(7), "01110000") << what;
            EXPECT_EQ(after.serialItems.at(1), "115200") << what;
            EXPECT_EQ(after.bluetooth.at('k'), "7386") << what;
        }
    }
}

TEST_P(SwitchOperations, faultsCloseThePortWithTheirCodes) {
    struct Case {
        const char* what;
        Faults faults;
        std::map<int, std::string> switches;
        int n;
        int result;
        bool open;
    };
    // Each case reads one switch on a fresh simulator. Replies split into 2-byte pieces 5 ms
    // apart, or delayed 30 ms, still succeed and keep the port open. Silence, malformed replies, a
    // bad black mark value in switch 81 and a switch the printer lacks all fail and close the
    // port.
    Faults silent;
    silent.silent = true;
    Faults malformed;
    malformed.malformed = true;
    Faults pieces;
    pieces.pieceSize = 2;
    pieces.pieceDelayMs = 5;
    Faults slow;
    slow.replyDelayMs = 30;
    const std::map<int, std::string> normal{{1, "00001100"}, {81, "00000001"}};
    const Case cases[] = {
        {"silent", silent, normal, 1, Result::ReplyTimeout, false},
        {"malformed", malformed, normal, 1, Result::MalformedReply, false},
        {"in pieces", pieces, normal, 1, Result::Success, true},
        {"slow", slow, normal, 1, Result::Success, true},
        {"bad black mark", {}, {{81, "00000011"}}, 81, Result::MalformedReply, false},
        {"no such switch", {}, {}, 2, Result::ReplyTimeout, false},
    };
    for (const Case& c : cases) {
        DeviceState state = device(ModelClass::K600, "V01.05");
        state.switches = c.switches;
        SimHarness sim = make(state, c.faults);
        ASSERT_TRUE(sim.started()) << sim.error();
        PrinterContext context;
        sim.connect(context, 0.1);
        context.version = 101050;
        // Descriptors are counted before opening and again after closing and waiting for the
        // simulator to go idle, so every case, failing or not, must release everything it opened.
        const std::size_t before = testsupport::openDescriptors();
        ASSERT_TRUE(context.port.open());
        MemorySwitchSet set;
        set.context = &context;
        EXPECT_EQ(set.readSwitch(c.n), c.result) << c.what;
        EXPECT_EQ(context.port.isOpen(), c.open) << c.what;
        context.port.close();
        testsupport::waitForSimulatorIdle(sim.simulator());
        EXPECT_EQ(testsupport::openDescriptors(), before) << c.what;
    }
}

TEST_P(SwitchOperations, repliesThatAreNotUnderstood) {
    DeviceState state = device(ModelClass::K600, "V01.05");
    // Removing switch 0x50 and blanking Bluetooth item c leave the printer with replies the reads
    // below cannot decode or do not find.
    state.switches.erase(0x50);
    state.bluetooth = {{'c', ""}};
    SimHarness sim = make(state);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context, 0.05);
    context.version = 101050;
    ASSERT_TRUE(context.port.open());
    MemorySwitchSet set;
    set.context = &context;
    // The RF read is the one that leaves the port open.
    EXPECT_EQ(set.readRfInterface(), Result::ReplyNotRecognised);
    EXPECT_TRUE(context.port.isOpen());
    // Track codes are read leniently.
    EXPECT_EQ(set.readTrackCodes(2), Result::Success);
    // A Bluetooth item the printer does not report.
    EXPECT_EQ(set.readBluetoothItem('k'), Result::ReplyTimeout);
    EXPECT_FALSE(context.port.isOpen());
    // Below the extended versions the RF commands are refused without sending.
    context.version = 1040;
    EXPECT_EQ(set.readRfInterface(), Result::PortNotOpen);
    ASSERT_TRUE(context.port.open());
    EXPECT_EQ(set.readRfInterface(), Result::NotSupported);
    EXPECT_EQ(set.writeRfInterface(), Result::NotSupported);
    EXPECT_EQ(set.readSwitch(kSwitchBlackMark), Result::NotSupported);
    EXPECT_TRUE(context.port.isOpen());
    EXPECT_EQ(set.writeSwitch(kSwitchBlackMark), Result::NotSupported);
    EXPECT_FALSE(context.port.isOpen());
}

TEST_P(SwitchOperations, refusedWriteFailsAndClosesThePort) {
    Faults refuse;
    // The serial open sends one probe byte: the terminal hangs up on the next command.
    refuse.refuseAfter = GetParam() == Link::Pty ? 1 : 0;
    SimHarness sim = make(device(ModelClass::K600, "V01.05"), refuse);
    ASSERT_TRUE(sim.started()) << sim.error();
    PrinterContext context;
    sim.connect(context, 0.05);
    context.version = 101050;
    const std::size_t before = testsupport::openDescriptors();
    ASSERT_TRUE(context.port.open());
    MemorySwitchSet set;
    set.context = &context;
    // result starts at 0, so the loop runs until a call fails or 20 calls have been made. The
    // first call enters setting mode and the later ones repeat the Bluetooth write.
    int result = 0;
    // The hang-up shows at the latest on the reply of the setting mode or a later write.
    for (int i = 0; i < 20 && result == 0; ++i)
        result = i == 0 ? set.beginSetting() : set.writeBluetooth();
    // Which of the two codes appears depends on whether the hang-up is noticed while sending or
    // while waiting for the reply.
    EXPECT_TRUE(result == Result::WriteFailed || result == Result::ReplyTimeout) << result;
    EXPECT_FALSE(context.port.isOpen());
    testsupport::waitForSimulatorIdle(sim.simulator());
    // After the failure has closed the port and the simulator is idle, the descriptor count must
    // be back to where it was before opening.
    EXPECT_EQ(testsupport::openDescriptors(), before);
}

// The port is never opened, so each operation must return PortNotOpen; the index is printed so
// that a failure names the operation by its position in the list.
TEST(SwitchOperationsOffline, everyOperationNeedsAnOpenPort) {
    PrinterContext context;
    MemorySwitchSet set;
    set.context = &context;
    const std::vector<std::function<int()>> operations{
        [&] { return set.beginSetting(); },     [&] { return set.endSetting(); },
        [&] { return set.readSwitch(1); },      [&] { return set.writeSwitch(1); },
        [&] { return set.readSerialItem(1); },  [&] { return set.writeSerialItem(1); },
        [&] { return set.writeSerialShort(); }, [&] { return set.readRfInterface(); },
        [&] { return set.writeRfInterface(); }, [&] { return set.readTrackCodes(1); },
        [&] { return set.writeTrackCodes(1); }, [&] { return set.readBluetoothItem('c'); },
        [&] { return set.writeBluetooth(); },   [&] { return set.writeFactoryDefault(); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i)
        EXPECT_EQ(operations[i](), Result::PortNotOpen) << i;
}

TEST(SwitchSettings, savedAndLoadedWithDefaults) {
    // Nothing is stored in the sandbox yet, so loadSettings replaces the preset fields with
    // defaults; for example, density 0 becomes 4, msrTrigger 0 becomes 6 and doubleByte 1 becomes
    // 0.
    testsupport::SettingsSandbox sandbox;
    MemorySwitchSet fresh;
    fresh.density = 0;
    fresh.pdf417 = 0;
    fresh.msrTrigger = 0;
    fresh.doubleByte = 1;
    fresh.loadSettings();
    EXPECT_EQ(fresh.density, 4);
    EXPECT_EQ(fresh.pdf417, 1);
    EXPECT_EQ(fresh.qrCode, 1);
    EXPECT_EQ(fresh.msrTrigger, 6);
    EXPECT_EQ(fresh.serialBaud, 115200);
    EXPECT_EQ(fresh.serialDataBits, 8);
    EXPECT_EQ(fresh.doubleByte, 0);

    PrinterContext context;
    context.versionText = "V01.05";
    context.msrMode = 0x39;
    MemorySwitchSet set;
    set.context = &context;
    set.density = 6;
    set.codePage = 45;
    set.doubleByte = 1;
    set.blackMark = blackMarkPair('1', '0');
    set.serialBaud = 19200;
    set.sentinelMode = 2;
    // Besides the set's own fields, saveSettings stores the context's version text and msrMode
    // under Fwver and Msrmode, and doubleByte as CharMode.
    set.saveSettings();
    {
        QSettings settings(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
        EXPECT_EQ(settings.value("Fwver").toString(), QStringLiteral("V01.05"));
        EXPECT_EQ(settings.value("Msrmode").toInt(), 0x39);
        EXPECT_EQ(settings.value("CharMode").toInt(), 1);
        settings.setValue("Speed", "fast"); // not a number: the default applies
    }
    MemorySwitchSet loaded;
    // speed is preset to 1, so the 0 expected after loading proves that the unparsable stored
    // value fell back to the default instead of leaving the field untouched.
    loaded.speed = 1;
    loaded.loadSettings();
    EXPECT_EQ(loaded.density, 6);
    EXPECT_EQ(loaded.codePage, 45);
    EXPECT_EQ(loaded.blackMark, blackMarkPair('1', '0'));
    EXPECT_EQ(loaded.serialBaud, 19200);
    EXPECT_EQ(loaded.sentinelMode, 2);
    EXPECT_EQ(loaded.speed, 0);
    EXPECT_EQ(loaded.doubleByte, 0);
}

// Each TEST_P above runs once per link, with its name suffix taken from linkName.
INSTANTIATE_TEST_SUITE_P(Links, SwitchOperations, ::testing::Values(Link::Tcp, Link::Pty),
                         [](const auto& param) { return testsupport::linkName(param.param); });

} // namespace

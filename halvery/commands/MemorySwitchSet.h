// The printer's memory switches and configuration items: one decoded copy, read from and
// written to the printer one command at a time, the factory defaults, and a copy in the
// settings store ("Vantori"/"Halvery").
//
// Every printer operation returns a result code (see PrinterContext.h) and sends nothing when
// the port is not open (101). A failed write or a missing or malformed reply closes the port,
// except where a comment says otherwise.
#pragma once

#include "halvery/commands/PrinterContext.h"
#include "halvery/commands/SwitchCodec.h"

#include <functional>
#include <string>
#include <vector>

namespace halvery {

class MemorySwitchSet : public SwitchValues {
public:
    PrinterContext* context = nullptr;

    // What the context's version and MSR mode decide about the characters.
    SwitchTraits traits() const;

    int beginSetting();
    int endSetting();
    // n: 1, 2, 3, 5, 6, 7, 8 or 81.
    int readSwitch(int n);
    int writeSwitch(int n);
    // a: 1 baud rate, 2 parity, 3 flow control, 4 data bits.
    int readSerialItem(int a);
    int writeSerialItem(int a); // standard family
    int writeSerialShort();     // short family: all four at once
    // Extended versions only (107 otherwise). A reply that is not recognised gives 108 and
    // leaves the port open.
    int readRfInterface();
    int writeRfInterface();
    // t: 1 to 3. Reading never fails on the reply: codes not reported stay as they are.
    int readTrackCodes(int t);
    int writeTrackCodes(int t);
    // x: 'c', 'd', 'k' or 's'.
    int readBluetoothItem(char x);
    int writeBluetooth();
    int writeFactoryDefault();

    // The settings-store copy; both always succeed.
    void loadSettings();
    void saveSettings() const;

private:
    int collectSettingAck(std::chrono::milliseconds waitBefore, int malformedCode);
    bool ready() const { return context && context->port.isOpen(); }
};

// Which factory-default write a printer takes, and the device name in its Bluetooth block.
FactoryForm factoryFormFor(ModelClass modelClass, std::uint32_t version);
std::string factoryDeviceName(ModelClass modelClass);

// The status progress dialog's jobs.
enum class SwitchMode { ReadSwitches = 1, WriteSwitches = 2, FactoryDefault = 3 };

// The command a step of a job runs.
enum class SwitchCommand {
    ReadLanguage,
    ReadMsrMode,
    ReadSwitch,
    WriteSwitch,
    ReadSerialItem,
    WriteSerialItem,
    WriteSerialShort,
    ReadTrackCodes,
    WriteTrackCodes,
    ReadRfInterface,
    WriteRfInterface,
    ReadBluetoothItem,
    WriteBluetooth,
    BeginSetting,
    EndSetting,
    WriteFactoryDefault,
};

// The string table has no message for a failed RF interface read; the program keeps its own
// under the first id past the table (101 to 239).
inline constexpr int kRfReadFailedMessageId = 240;

// One step of a job: a command, its argument, and the string table id of the message shown
// when it fails. `applies` is asked just before the step runs (it may depend on what earlier
// steps learned, e.g. the MSR mode).
struct SwitchStep {
    SwitchCommand command = SwitchCommand::ReadSwitch;
    int argument = 0; // switch number, serial item, track, or Bluetooth item letter; else 0
    int messageId = 0;
    std::function<bool()> applies;
    std::function<int()> run;
    int advance = 4;
};

// The command steps of a job after the port is open and (for reading) the printer has been
// identified, in the order the progress dialog runs them: one step per call is fine.
std::vector<SwitchStep> switchSteps(SwitchMode mode, MemorySwitchSet& set);

} // namespace halvery

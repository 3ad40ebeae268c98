/*
 * Reads and writes the printer's memory switches and related settings (serial items, track codes,
 * RF interface, Bluetooth items) over the shared context's port, keeps them in a QSettings store,
 * and builds the ordered step lists the dialog runs. A read writes a query, collects a bounded
 * reply described by collection(), parses it into the set's fields and reports failures through
 * context->fail. A write only encodes and writes. traits() turns context->version and msrMode into
 * the version-dependent choices. switchSteps returns steps whose lambdas hold the set and its
 * context by pointer, so both must outlive the list.
 */
#include "halvery/commands/MemorySwitchSet.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <chrono>
#include <limits>

namespace halvery {

using std::chrono::milliseconds;

namespace {

// The most a Bluetooth reply may bring: the item letter and a 30-character name fit many
// times over; a printer that keeps talking is cut off here.
constexpr std::size_t kBluetoothReplyMax = 256;
// The whole Bluetooth item reply must arrive within this. 256 bytes take about a second at
// 2400 bit/s, the slowest line; a printer trickling bytes must not hold the dialog for minutes.
constexpr milliseconds kBluetoothReplyDeadline{3000};

// A completion test for replies that end in a zero byte; a zero anywhere in what has arrived
// counts.
bool containsZero(const Bytes& reply) {
    return std::find(reply.begin(), reply.end(), std::uint8_t{0}) != reply.end();
}

// Every collection shares the 2000 ms deadline and 10 ms pause; only the wait before, the chunk,
// the capacity and the completion test differ from one reply to another.
ReplyCollection collection(milliseconds waitBefore, int chunk, std::size_t capacity,
                           std::function<bool(const Bytes&)> complete) {
    ReplyCollection how;
    how.waitBefore = waitBefore;
    how.chunk = chunk;
    how.capacity = capacity;
    how.deadline = milliseconds(2000);
    how.pause = milliseconds(10);
    how.complete = std::move(complete);
    return how;
}

} // namespace

// Without a context every trait keeps its default. triggerHighHalf needs an MSR mode of '9' or
// above, and either the short family or version 11061 or later.
SwitchTraits MemorySwitchSet::traits() const {
    SwitchTraits t;
    if (!context)
        return t;
    const std::uint32_t v = context->version;
    t.shortFamily = isShortFamily(v);
    t.extended = isExtended(v);
    t.sentinelCapable = isSentinelCapable(v);
    t.codePageBit5 = v >= kShortFamilyFirst;
    t.triggerHighHalf = context->msrMode >= '9' && (t.shortFamily || v >= 11061);
    return t;
}

// Completion at exactly three bytes with room for four means a short reply and an overgrown one
// both end as ReplyTimeout. Only a three-byte reply with the wrong content gets the caller's
// malformedCode.
int MemorySwitchSet::collectSettingAck(milliseconds waitBefore, int malformedCode) {
    // One byte of room past the three expected: a reply that grows past them never counts.
    const Bytes reply = context->collectReply(
        collection(waitBefore, 50, 4, [](const Bytes& r) { return r.size() == 3; }));
    if (reply.size() != 3)
        return context->fail(Result::ReplyTimeout);
    if (!isSettingAck(reply))
        return context->fail(malformedCode);
    return Result::Success;
}

int MemorySwitchSet::beginSetting() {
    if (!ready())
        return Result::PortNotOpen;
    const bool shortFamily = context->shortFamily();
    if (const int rc = context->writeQuery(beginSettingCommand(shortFamily)); rc != 0)
        return rc;
    // A wrong begin acknowledgement is reported as a timeout on the short family and as a
    // malformed reply otherwise.
    return collectSettingAck(milliseconds(150),
                             shortFamily ? Result::ReplyTimeout : Result::MalformedReply);
}

int MemorySwitchSet::endSetting() {
    if (!ready())
        return Result::PortNotOpen;
    if (const int rc = context->writeAll(endSettingCommand(context->shortFamily())); rc != 0)
        return rc;
    // Ending a setting session expects no reply; success rests on confirmWritten alone.
    return context->confirmWritten();
}

int MemorySwitchSet::readSwitch(int n) {
    if (!ready())
        return Result::PortNotOpen;
    const SwitchTraits t = traits();
    // The black mark switch needs the short family or an extended version. Otherwise NotSupported
    // comes back without going through fail.
    if (n == kSwitchBlackMark && !t.shortFamily && !t.extended)
        return Result::NotSupported;
    if (const int rc = context->writeQuery(readSwitchCommand(n, t.shortFamily)); rc != 0)
        return rc;
    const Bytes reply = context->collectReply(
        collection(milliseconds(150), 11, 11, [](const Bytes& r) { return r.size() == 11; }));
    // Capacity and completion are both 11, so anything shorter is a timeout.
    if (reply.size() < 11)
        return context->fail(Result::ReplyTimeout);
    const auto chars = parseSwitchReply(reply);
    if (!chars)
        return context->fail(Result::MalformedReply);
    // decodeSwitch stores the decoded values into this set's fields; a refusal is reported as
    // malformed.
    if (!decodeSwitch(n, *chars, t, *this))
        return context->fail(Result::MalformedReply);
    return Result::Success;
}

int MemorySwitchSet::writeSwitch(int n) {
    if (!ready())
        return Result::PortNotOpen;
    const SwitchTraits t = traits();
    const SwitchChars chars = encodeSwitch(n, *this, t, context->version);
    // On the short family only switch 1 carries shortSwitchHeader; the other switches go out as
    // their bare characters, and the black mark switch is refused without calling fail.
    if (t.shortFamily) {
        if (n == kSwitchBlackMark)
            return Result::NotSupported;
        Bytes out;
        if (n == 1)
            out = shortSwitchHeader();
        out.insert(out.end(), chars.begin(), chars.end());
        return context->writeAll(out);
    }
    // On the long family an unsupported black mark switch goes through fail, unlike the
    // short-family refusal above.
    if (n == kSwitchBlackMark && !t.extended)
        return context->fail(Result::NotSupported);
    return context->writeAll(writeSwitchCommand(n, chars));
}

int MemorySwitchSet::readSerialItem(int a) {
    if (!ready())
        return Result::PortNotOpen;
    if (const int rc = context->writeQuery(readSerialItemCommand(a, context->shortFamily()));
        rc != 0)
        return rc;
    // A reply that fills the 12-byte capacity counts as a timeout, even when it holds the zero
    // terminator.
    const Bytes reply = context->collectReply(collection(milliseconds(150), 255, 12, containsZero));
    if (reply.size() >= 12)
        return context->fail(Result::ReplyTimeout);
    if (parseSerialItemReply(reply, a, *this) != ReplyStatus::Ok)
        return context->fail(Result::MalformedReply);
    return Result::Success;
}

int MemorySwitchSet::writeSerialItem(int a) {
    if (!ready())
        return Result::PortNotOpen;
    return context->writeAll(writeSerialItemCommand(a, *this));
}

int MemorySwitchSet::writeSerialShort() {
    if (!ready())
        return Result::PortNotOpen;
    return context->writeAll(writeSerialShortCommand(*this));
}

int MemorySwitchSet::readRfInterface() {
    if (!ready())
        return Result::PortNotOpen;
    if (!isExtended(context->version))
        return Result::NotSupported;
    if (const int rc = context->writeQuery(readRfCommand()); rc != 0)
        return rc;
    // Silence or an unparsed reply returns ReplyNotRecognised without fail and leaves rfInterface
    // as it was.
    const Bytes reply = context->collectReply(collection(milliseconds(10), 255, 256, containsZero));
    const auto rf = parseRfReply(reply);
    if (!rf)
        return Result::ReplyNotRecognised;
    rfInterface = *rf;
    return Result::Success;
}

int MemorySwitchSet::writeRfInterface() {
    if (!ready())
        return Result::PortNotOpen;
    if (!isExtended(context->version))
        return Result::NotSupported;
    // The header and the body go out as two writes; each must be taken whole (a negative
    // count is an error, not a success).
    const Bytes command = writeRfCommand(rfInterface);
    // The first 6 bytes are sent as the header and the rest as the body.
    const ByteView all(command);
    if (const int rc = context->writeAll(all.first(6)); rc != 0)
        return rc;
    return context->writeAll(all.subspan(6));
}

int MemorySwitchSet::readTrackCodes(int t) {
    if (!ready())
        return Result::PortNotOpen;
    if (const int rc = context->writeQuery(readTrackCodesCommand(t)); rc != 0)
        return rc;
    const Bytes reply = context->collectReply(collection(milliseconds(10), 255, 256, containsZero));
    // The field index is clamped while the query uses t as given: t = 0 fills slot 0, and t = 5
    // fills slot 2.
    const auto index = static_cast<std::size_t>(std::clamp(t, 1, 3) - 1);
    // Silence leaves the codes as they are (a printer that keeps none); a reply about
    // something else is no answer to this question.
    if (!parseTrackCodesReply(reply, t, trackStart[index], trackEnd[index]) && !reply.empty())
        return context->fail(Result::MalformedReply);
    return Result::Success;
}

int MemorySwitchSet::writeTrackCodes(int t) {
    if (!ready())
        return Result::PortNotOpen;
    const auto index = static_cast<std::size_t>(std::clamp(t, 1, 3) - 1);
    for (const Bytes& command : writeTrackCodesCommands(t, trackStart[index], trackEnd[index]))
        if (const int rc = context->writeAll(command); rc != 0)
            return rc;
    return Result::Success;
}

int MemorySwitchSet::readBluetoothItem(char x) {
    if (!ready())
        return Result::PortNotOpen;
    if (const int rc = context->writeQuery(readBluetoothCommand(x)); rc != 0)
        return rc;
    // After the initial 100 ms wait, the loop below gathers the reply by hand instead of through
    // collectReply.
    context->awaitReply(milliseconds(100));
    // A silent port ends the wait with an empty read; a trickling one at the deadline.
    Bytes reply;
    std::uint8_t chunk[100];
    const auto deadline =
        std::chrono::steady_clock::now() + context->scaled(kBluetoothReplyDeadline);
    // Bounded three ways: 256 bytes in all, the scaled 3000 ms deadline (each receive gets only
    // the time left), and the first chunk whose last byte is zero. A zero inside a chunk does not
    // end the loop.
    while (reply.size() < kBluetoothReplyMax) {
        const auto left =
            std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        const std::size_t room = std::min(sizeof chunk, kBluetoothReplyMax - reply.size());
        const dialog::io::IoResult got = context->port.receive({chunk, room}, left);
        if (!got.ok() || got.count == 0)
            break;
        reply.insert(reply.end(), chunk, chunk + got.count);
        if (reply.back() == 0x00) {
            // replyGap is called only when the terminator arrived, not after silence or the
            // deadline.
            context->replyGap();
            break;
        }
    }
    // The answer about another item (a late one) must not set that item's field.
    if (reply.size() >= 3 && reply[0] == 0x37 && reply[1] == 0x42 &&
        reply[2] != static_cast<std::uint8_t>(x))
        return context->fail(Result::MalformedReply);
    // The parser's Malformed is reported as ReplyTimeout; every other non-Ok status is reported as
    // MalformedReply.
    switch (parseBluetoothReply(reply, *this)) {
    case ReplyStatus::Ok:
        return Result::Success;
    case ReplyStatus::Malformed:
        return context->fail(Result::ReplyTimeout);
    default:
        return context->fail(Result::MalformedReply);
    }
}

int MemorySwitchSet::writeBluetooth() {
    if (!ready())
        return Result::PortNotOpen;
    // The PIN never reaches the communication log.
    const Bytes command = writeBluetoothCommand(*this);
    // The mask covers the PIN's bytes from kBluetoothPinOffset for the length of the current PIN.
    const LogMask pin{true, kBluetoothPinOffset, bluetoothPinLength(*this)};
    // Anything short of the whole command, or a negative count, is a write failure.
    if (context->port.writeMasked(command, pin) != static_cast<int>(command.size()))
        return context->fail(Result::WriteFailed);
    return Result::Success;
}

// K500 switches form at kShortFamilyFirst; classes not listed get None.
FactoryForm factoryFormFor(ModelClass modelClass, std::uint32_t version) {
    switch (modelClass) {
    case ModelClass::K500:
        return version < kShortFamilyFirst ? FactoryForm::Long : FactoryForm::Short;
    case ModelClass::HB880:
        return FactoryForm::ShortPadded;
    case ModelClass::K500VV:
    case ModelClass::K600:
        return FactoryForm::LongWithTracks;
    default:
        return FactoryForm::None;
    }
}

// Every class other than HB880 gets the K500 name.
std::string factoryDeviceName(ModelClass modelClass) {
    return modelClass == ModelClass::HB880 ? "HB 880" : "TQX-K500";
}

int MemorySwitchSet::writeFactoryDefault() {
    if (!ready())
        return Result::PortNotOpen;
    const Bytes bytes = factoryDefaultBytes(factoryFormFor(context->modelClass, context->version),
                                            factoryDeviceName(context->modelClass));
    // With form None the bytes are empty and nothing is sent, but an acknowledgement is still
    // awaited for 300 ms.
    if (!bytes.empty())
        if (const int rc = context->writeQuery(bytes); rc != 0)
            return rc;
    return collectSettingAck(milliseconds(300), Result::ReplyTimeout);
}

namespace {

// One stored setting: its QSettings key, the SwitchValues member it fills, and the value used when
// the key is absent or unusable.
struct SettingsField {
    const char* name;
    std::int32_t SwitchValues::*field;
    std::int32_t fallback;
};

const SettingsField kSettingsFields[] = {
    {"Density", &SwitchValues::density, 4},
    {"Speed", &SwitchValues::speed, 0},
    {"DataMatrix", &SwitchValues::dataMatrix, 0},
    {"MaxiCode", &SwitchValues::maxiCode, 0},
    {"Pdf417", &SwitchValues::pdf417, 1},
    {"QrCode", &SwitchValues::qrCode, 1},
    {"CodePage", &SwitchValues::codePage, 0},
    {"Service", &SwitchValues::service, 0},
    {"FontType", &SwitchValues::fontType, 0},
    {"BeepPaper", &SwitchValues::beepPaper, 0},
    {"BeepLowBat", &SwitchValues::beepLowBattery, 0},
    {"TimeOff", &SwitchValues::powerOffTime, 0},
    {"TimeSave", &SwitchValues::powerSaveTime, 0},
    {"Msr", &SwitchValues::msrTrigger, 6},
    {"Baudrate", &SwitchValues::serialBaud, 115200},
    {"Databit", &SwitchValues::serialDataBits, 8},
    {"Parity", &SwitchValues::serialParity, 0},
    {"Flowcontrol", &SwitchValues::serialFlow, 0},
    {"Sentinel", &SwitchValues::sentinelMode, 0},
};

// A stored value that is a 32-bit number, or the default.
std::int32_t number(const QSettings& settings, const char* name, std::int32_t fallback) {
    // A missing key, a value that is not a number, and one outside the 32-bit range all give the
    // fallback; 3000000000 gives the fallback.
    const QVariant value = settings.value(QString::fromLatin1(name));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(n);
}

} // namespace

void MemorySwitchSet::loadSettings() {
    // The organisation and application names must match saveSettings, or the values are read from
    // a different store.
    const QSettings settings(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    for (const SettingsField& f : kSettingsFields)
        this->*f.field = number(settings, f.name, f.fallback);
    // The cast keeps the low 16 bits: 70000 becomes 4464, and -1 becomes 65535.
    blackMark = static_cast<std::uint16_t>(number(settings, "BlackMarkSensor", 0));
    // doubleByte is saved as CharMode but is always reset to 0 on load.
    doubleByte = 0;
}

void MemorySwitchSet::saveSettings() const {
    QSettings settings(QStringLiteral("Vantori"), QStringLiteral("Halvery"));
    for (const SettingsField& f : kSettingsFields)
        settings.setValue(QString::fromLatin1(f.name), this->*f.field);
    settings.setValue(QStringLiteral("CharMode"), doubleByte);
    settings.setValue(QStringLiteral("BlackMarkSensor"), static_cast<std::int32_t>(blackMark));
    // The firmware version text and the MSR mode are stored only when a printer context is
    // attached.
    if (context) {
        settings.setValue(QStringLiteral("Fwver"),
                          QString::fromLatin1(context->versionText.c_str()));
        settings.setValue(QStringLiteral("Msrmode"), static_cast<std::int32_t>(context->msrMode));
    }
    // sync writes the values out now instead of leaving it to QSettings.
    settings.sync();
}

namespace {

// A step without an applies test always applies.
SwitchStep step(SwitchCommand command, int argument, int id, std::function<int()> run,
                std::function<bool()> applies = {}) {
    SwitchStep s;
    s.command = command;
    s.argument = argument;
    s.messageId = id;
    s.run = std::move(run);
    s.applies = applies ? std::move(applies) : [] { return true; };
    return s;
}

} // namespace

// The applies lambdas read the context when they are called, not while the list is built. Only the
// family choice and the mode are fixed here.
std::vector<SwitchStep> switchSteps(SwitchMode mode, MemorySwitchSet& set) {
    PrinterContext* c = set.context;
    MemorySwitchSet* s = &set;
    std::vector<SwitchStep> steps;
    auto extended = [c] { return isExtended(c->version); };
    auto barcode = [c] { return hasBarcodeSwitch(c->version); };
    auto notV11060 = [c] { return c->version != 11060; };
    auto sentinel = [c] { return isSentinelCapable(c->version); };
    auto notP = [c] { return c->msrMode != 'P'; };

    if (mode == SwitchMode::FactoryDefault) {
        steps.push_back(step(SwitchCommand::WriteFactoryDefault, 0, 197,
                             [s] { return s->writeFactoryDefault(); }));
        return steps;
    }

    const bool shortFamily = c->shortFamily();
    if (mode == SwitchMode::ReadSwitches) {
        steps.push_back(
            step(SwitchCommand::ReadLanguage, 0, 198, [c] { return c->readLanguage(); }));
        steps.push_back(step(SwitchCommand::ReadMsrMode, 0, 199, [c] { return c->readMsrMode(); }));
        // The helper captures steps by reference and is used only inside this branch.
        auto readSwitch = [&](int n, int id, std::function<bool()> applies = {}) {
            steps.push_back(step(
                SwitchCommand::ReadSwitch, n, id, [s, n] { return s->readSwitch(n); },
                std::move(applies)));
        };
        if (!shortFamily) {
            readSwitch(1, 200);
            readSwitch(2, 201);
            readSwitch(3, 202, barcode);
            readSwitch(5, 203);
            readSwitch(6, 204);
            readSwitch(7, 205, notV11060);
            readSwitch(8, 227);
            // The black mark switch is read only on extended versions whose model text lacks 'K'
            // and '5' at positions 4 and 5. The size check keeps both indexes inside the text.
            readSwitch(kSwitchBlackMark, 206, [c] {
                const bool k5 =
                    c->modelText.size() > 5 && c->modelText[4] == 'K' && c->modelText[5] == '5';
                return isExtended(c->version) && !k5;
            });
        } else {
            readSwitch(1, 221);
            readSwitch(2, 222);
            readSwitch(3, 223);
            readSwitch(5, 224);
            readSwitch(6, 225);
            readSwitch(7, 226, notP);
            readSwitch(8, 227);
        }
        // Serial items take message ids 207 to 210 and track codes 211 to 213.
        for (int a = 1; a <= 4; ++a)
            steps.push_back(step(SwitchCommand::ReadSerialItem, a, 206 + a,
                                 [s, a] { return s->readSerialItem(a); }));
        for (int t = 1; t <= 3; ++t)
            steps.push_back(step(
                SwitchCommand::ReadTrackCodes, t, 210 + t, [s, t] { return s->readTrackCodes(t); },
                sentinel));
        if (!shortFamily) {
            steps.push_back(step(
                SwitchCommand::ReadRfInterface, 0, kRfReadFailedMessageId,
                [s] { return s->readRfInterface(); }, extended));
            const std::pair<char, int> items[] = {{'c', 217}, {'d', 218}, {'k', 219}, {'s', 220}};
            // x is copied into its own capture because a structured binding cannot be captured by
            // a C++17 lambda.
            for (const auto& [x, id] : items)
                steps.push_back(step(
                    SwitchCommand::ReadBluetoothItem, x, id,
                    [s, x = x] { return s->readBluetoothItem(x); }, extended));
        }
        return steps;
    }

    // Writing.
    steps.push_back(step(SwitchCommand::BeginSetting, 0, 228, [s] { return s->beginSetting(); }));
    // Every write step after BeginSetting sits inside the setting session, except where the short
    // family puts track codes and Bluetooth after EndSetting.
    auto writeSwitch = [&](int n, int id, std::function<bool()> applies = {}) {
        steps.push_back(step(
            SwitchCommand::WriteSwitch, n, id, [s, n] { return s->writeSwitch(n); },
            std::move(applies)));
    };
    auto endSetting = [&] {
        steps.push_back(step(SwitchCommand::EndSetting, 0, 231, [s] { return s->endSetting(); }));
    };
    auto writeTracks = [&] {
        for (int t = 1; t <= 3; ++t)
            steps.push_back(step(
                SwitchCommand::WriteTrackCodes, t, 213 + t,
                [s, t] { return s->writeTrackCodes(t); }, sentinel));
    };
    // Switches 1 and 2 are written on both families; the rest of the order and the applies tests
    // differ per family.
    writeSwitch(1, 221);
    writeSwitch(2, 222);
    if (!shortFamily) {
        writeSwitch(3, 223, barcode);
        writeSwitch(5, 224);
        writeSwitch(6, 225);
        writeSwitch(7, 226, notV11060);
        writeSwitch(8, 227);
        writeSwitch(kSwitchBlackMark, 206, extended);
        for (int a = 1; a <= 4; ++a)
            steps.push_back(step(SwitchCommand::WriteSerialItem, a, 232,
                                 [s, a] { return s->writeSerialItem(a); }));
        writeTracks();
        steps.push_back(step(
            SwitchCommand::WriteRfInterface, 0, 230, [s] { return s->writeRfInterface(); },
            extended));
        // On the long family the session ends only after the serial items, track codes and RF
        // interface.
        endSetting();
    } else {
        writeSwitch(3, 223);
        writeSwitch(5, 224);
        writeSwitch(6, 225);
        writeSwitch(7, 226, notP);
        writeSwitch(8, 227);
        steps.push_back(
            step(SwitchCommand::WriteSerialShort, 0, 232, [s] { return s->writeSerialShort(); }));
        // The short family writes its serial settings in one step, weighted 7 instead of four item
        // steps.
        steps.back().advance = 7;
        endSetting();
        // On the short family the track codes are written after the setting session has ended.
        writeTracks();
    }
    // Bluetooth is written last in both families, outside the session, and is skipped when
    // skipBluetooth is nonzero.
    steps.push_back(step(
        SwitchCommand::WriteBluetooth, 0, 229, [s] { return s->writeBluetooth(); },
        [s] { return s->skipBluetooth == 0; }));
    steps.back().advance = 20;
    // On the short family every step weighted 4 is reweighted to 7; steps with other weights keep
    // theirs.
    if (shortFamily)
        for (SwitchStep& st : steps)
            if (st.advance == 4)
                st.advance = 7;
    return steps;
}

} // namespace halvery

// halvery-cli's switches and nv commands as a user runs them, against printer-sim.
#include "BmpWriter.h"
#include "SimHarness.h"
#include "halvery/commands/BmpRaster.h"
#include "halvery/commands/NvRecords.h"
#include "tests/support/SyntheticPhoto.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace halvery;
using printersim::DeviceState;
using printersim::Faults;
using printersim::makeDevice;
using testsupport::Link;
using testsupport::SimHarness;

namespace {

// exitCode stays -1 when the run timed out, with out and err left empty, or when the process did
// not exit normally.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Each test runs over both links, and home_ holds that test's settings, logs, pictures, profiles
// and backups.
class SwitchNvCli : public ::testing::TestWithParam<Link> {
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    // Settings and the communication log go to a temporary folder.
    CliRun run(const SimHarness* sim, const QStringList& args) {
        // With a simulator, --port and --speed go ahead of the command's own arguments; with
        // nullptr the arguments alone name the port, as the refusal and save runs need.
        QStringList all;
        if (sim)
            all << QStringLiteral("--port") << QString::fromStdString(sim->portName())
                << QStringLiteral("--speed") << QString::number(sim->speed());
        all << args;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Pointing both XDG folders into home_ keeps halvery-cli's settings and communication log
        // inside the temporary folder; configFile reads the settings back from there.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath("data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath("config"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(HALVERY_CLI_PATH), all);
        CliRun result;
        // A run gets 60 s. Past that, the process is killed and waited for, so nothing outlives
        // the test, and the result keeps exitCode -1.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    SimHarness make(DeviceState state, Faults faults = {}) {
        return SimHarness(std::move(state), faults, GetParam(), "127.0.0.54");
    }

    // Writes a two-colour picture whose palette index 1, black, falls on every pixel where x + y
    // is a multiple of 3, and returns its path.
    std::string picture(const QString& name, int width, int height) {
        test::BmpLayout shape{
            width, height, 8, true, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, [](int x, int y) {
                return (x + y) % 3 == 0 ? 1u : 0u;
            }};
        const QString path = home_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test::writeBmp(shape));
        return path.toStdString();
    }

    QString configFile() const { return home_.filePath("config/Vantori/Halvery.conf"); }

    QTemporaryDir home_;
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Waits, bounded, until the simulator has taken every byte, then stops it.
DeviceState finalState(SimHarness& sim) {
    testsupport::waitForSimulatorIdle(sim.simulator());
    std::size_t last = 0;
    for (int quiet = 0, i = 0; quiet < 3 && i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::size_t now = sim.simulator().state().received.size();
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    sim.simulator().stop();
    return sim.simulator().state();
}

// density=6 lands in switch 1 as '00001110', since characters 6 to 8 are 110. codePage=33 lands in
// switch 2 as '00001100', the low bits 00001 plus 32 from character 6. blackMark=10 lands in
// switch 81 as '00000010'.
TEST_P(SwitchNvCli, switchesReadWriteAndSettingsCopy) {
    SimHarness sim = make(makeDevice(ModelClass::K600));
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun read = run(&sim, {"switches", "read"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    for (const char* line :
         {"density: 4\n", "doubleByte: 1\n", "powerOffTime: 15\n", "msrTrigger: 6\n",
          "rfInterface: 1\n", "btName: TQX-K500\n", "blackMark: 00\n", "serialBaud: 115200\n"})
        EXPECT_TRUE(has(read.out, line)) << line << "\n" << read.out;
    EXPECT_TRUE(has(read.err, "get status: 100%")) << read.err;

    const CliRun write =
        run(&sim, {"switches", "write", "--set", "density=6", "--set", "codePage=33", "--set",
                   "btName=Front desk", "--set", "trackStart1=%B", "--set", "blackMark=10"});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    EXPECT_TRUE(has(write.out, "density: 6\n")) << write.out;
    const DeviceState after = finalState(sim);
    EXPECT_EQ(after.switches.at(1), "00001110");
    EXPECT_EQ(after.switches.at(2), "00001100");
    EXPECT_EQ(after.switches.at(81), "00000010");
    EXPECT_EQ(after.bluetooth.at('d'), "Front desk");
    EXPECT_EQ(after.trackStart[0], "%B");
    // The write also copies values into halvery-cli's own settings file, including the firmware
    // version the simulated K600 reports.
    const QSettings saved(configFile(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("Density").toInt(), 6);
    EXPECT_EQ(saved.value("CodePage").toInt(), 33);
    EXPECT_EQ(saved.value("Fwver").toString(), QStringLiteral("V01.05"));
}

TEST_P(SwitchNvCli, readsWithoutFixedPausesGiveTheSameSwitches) {
    DeviceState state = makeDevice(ModelClass::K600);
    // '00001110' gives density 6, and '10100101' gives power save 128 + 32 + 4 + 1 = 165.
    state.switches[1] = "00001110";
    state.switches[6] = "10100101";
    SimHarness sim = make(state);
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun quick = run(&sim, {"switches", "read"});
    ASSERT_EQ(quick.exitCode, 0) << quick.err;
    EXPECT_TRUE(has(quick.out, "density: 6\n")) << quick.out;
    EXPECT_TRUE(has(quick.out, "powerSaveTime: 165\n")) << quick.out;

    // The described pauses before the reads of this printer: 12 switches and serial items,
    // 4 Bluetooth items, the language and MSR mode, 3 track codes and the RF interface.
    const auto described = std::chrono::milliseconds(12 * 150 + 4 * 100 + 100 + 200 + 4 * 10);
    // The described pauses add up to 1800 + 400 + 100 + 200 + 40 = 2540 ms, the least the
    // --fixed-pauses run may take. Its output must match the quick run exactly.
    const auto start = std::chrono::steady_clock::now();
    const CliRun fixed = run(&sim, {"--fixed-pauses", "switches", "read"});
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(fixed.exitCode, 0) << fixed.err;
    EXPECT_EQ(fixed.out, quick.out);
    EXPECT_GE(took, described);

    // A printer that begins every answer late, within the pause it is given, is still read.
    Faults late;
    late.replyDelayMs = 140;
    sim.simulator().setFaults(late);
    const CliRun slow = run(&sim, {"switches", "read"});
    ASSERT_EQ(slow.exitCode, 0) << slow.err;
    EXPECT_EQ(slow.out, quick.out);
}

// One printer's --json readout becomes the profile for a second printer. The first simulator is
// stopped before the second is made.
TEST_P(SwitchNvCli, profileFromOnePrinterWrittenToAnotherWithBackupAndVerify) {
    DeviceState source = makeDevice(ModelClass::K600);
    source.switches[1] = "00001110";
    source.switches[2] = "00001100";
    source.bluetooth['d'] = "Till 4";
    SimHarness first = make(source);
    ASSERT_TRUE(first.started()) << first.error();
    const CliRun read = run(&first, {"--json", "switches", "read"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    first.simulator().stop();
    const QString profile = home_.filePath("profile.json");
    {
        QFile file(profile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(read.out));
    }

    SimHarness second = make(makeDevice(ModelClass::K600));
    ASSERT_TRUE(second.started()) << second.error();
    const QString backup = home_.filePath("before.json");
    // --set comes after the file: it wins.
    const CliRun write = run(&second, {"switches", "write", "--from", profile, "--set",
                                       "powerOffTime=20", "--verify", "--backup", backup});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    EXPECT_TRUE(has(write.err, "verify: the printer holds every field written")) << write.err;
    EXPECT_TRUE(has(write.out, "density: 6\n")) << write.out;
    EXPECT_TRUE(has(write.out, "powerOffTime: 20\n")) << write.out;
    const DeviceState after = finalState(second);
    EXPECT_EQ(after.switches.at(1), "00001110");
    EXPECT_EQ(after.switches.at(2), "00001100");
    EXPECT_EQ(after.bluetooth.at('d'), "Till 4");

    // The backup is the read --json form of what the printer held before, for the owner only.
    QFile saved(backup);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject before = QJsonDocument::fromJson(saved.readAll()).object();
    EXPECT_EQ(before.value("density").toInt(), 4);
    EXPECT_EQ(before.value("powerOffTime").toInt(), 15);
    EXPECT_EQ(before.value("btName").toString(), QStringLiteral("TQX-K500"));
    EXPECT_EQ(before.value("model-class").toString(), QStringLiteral("K600"));
    // Only the owner may read or write the backup, so no group or other read or write bit may be
    // set.
    EXPECT_EQ(saved.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

// With loseSwitchWrite the printer drops switch writes, so --verify exits 6. The message names
// density, with 6 sent and 4 held, even though btName and codePage were given first.
TEST_P(SwitchNvCli, verifyNamesTheFirstFieldThePrinterDidNotKeep) {
    Faults losing;
    losing.loseSwitchWrite = true;
    SimHarness sim = make(makeDevice(ModelClass::K600), losing);
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun write = run(&sim, {"switches", "write", "--set", "btName=Desk", "--set",
                                    "codePage=33", "--set", "density=6", "--verify"});
    EXPECT_EQ(write.exitCode, 6) << write.err;
    EXPECT_TRUE(has(write.err, "verify: density differs (sent \"6\", printer holds \"4\")"))
        << write.err;
    // Without --verify the same write looks done.
    const CliRun unchecked = run(&sim, {"switches", "write", "--set", "density=6"});
    EXPECT_EQ(unchecked.exitCode, 0) << unchecked.err;
    // The write that exited 0 without --verify still left switch 1 at its default '00001100'.
    EXPECT_EQ(finalState(sim).switches.at(1), "00001100");
}

TEST_P(SwitchNvCli, refusedProfilesAndBackupsWriteNothing) {
    const QByteArray good = R"({"density": 5})";
    const struct {
        const char* name;
        QByteArray content; // empty: the path is made some other way
        const char* says;
    } cases[] = {
        {"unknown.json", R"({"density": 5, "colour": "red"})", "unknown field colour"},
        {"range.json", R"({"density": 8})", "density: 0 to 7"},
        {"type.json", R"({"density": "5"})", "density: a whole number"},
        {"baud.json", R"({"serialBaud": 2400})", "serialBaud: 1200, 4800"},
        {"long.json", R"({"btPin": "1234567890123"})", "btPin: at most 12 characters"},
        {"notjson.json", "density=5", "is not a JSON object"},
        {"empty.json", "", "is not a JSON object"},
        {"fifo.json", {}, "cannot open"},
        {"missing.json", {}, "cannot open"},
    };
    for (const auto& c : cases) {
        const QString path = home_.filePath(c.name);
        // The FIFO is made with mode 0600, and missing.json is never created; both must be
        // reported as 'cannot open'.
        if (QByteArray(c.name) == "fifo.json") {
            ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        } else if (QByteArray(c.name) != "missing.json") {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // Refused before the printer is even asked.
        const CliRun result = run(nullptr, {"--port", "NET127.0.0.1", "--speed", "1", "switches",
                                            "write", "--from", path, "--set", "speed=1"});
        EXPECT_EQ(result.exitCode, 2) << c.name << ": " << result.err;
        EXPECT_TRUE(has(result.err, c.says)) << c.name << ": " << result.err;
    }

    // A backup that cannot be written stops the write before anything is written.
    const QString profile = home_.filePath("good.json");
    {
        QFile file(profile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(good);
    }
    SimHarness sim = make(makeDevice(ModelClass::K600));
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun blocked =
        run(&sim, {"switches", "write", "--from", profile, "--backup", home_.path()});
    EXPECT_EQ(blocked.exitCode, 2) << blocked.err;
    EXPECT_TRUE(has(blocked.err, "cannot write the backup " + home_.path().toStdString() +
                                     ": not a regular file"))
        << blocked.err;
    const DeviceState after = finalState(sim);
    EXPECT_EQ(after.switches.at(1), "00001100");
    const std::string received(after.received.begin(), after.received.end());
    // These eight bytes are the long begin-setting command, so their absence shows no setting
    // sequence started.
    EXPECT_FALSE(has(received, std::string("\x1D\x28\x45\x03\x00\x01\x49\x4E", 8)));
}

// Each invocation is out of range, unknown, incomplete or malformed. All nine share one simulator,
// which must receive no byte at all.
TEST_P(SwitchNvCli, badAssignmentsSendNothing) {
    SimHarness sim = make(makeDevice(ModelClass::K600));
    ASSERT_TRUE(sim.started()) << sim.error();
    const std::vector<QStringList> cases{
        {"switches", "write", "--set", "density=8"},
        {"switches", "write", "--set", "serialBaud=2400"},
        {"switches", "write", "--set", "btPin=1234567890123"},
        {"switches", "write", "--set", "colour=red"},
        {"switches", "write"},
        {"switches", "sideways"},
        {"nv", "download", "--brightness", "101", "a.bmp"},
        {"nv", "save", "out.prn", "--model", "K500", "a.bmp"},
        {"nv", "print"},
    };
    for (const QStringList& args : cases) {
        const CliRun result = run(&sim, args);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString() << ": " << result.err;
    }
    EXPECT_TRUE(finalState(sim).received.empty());
}

// Each block has its own simulator, destroyed at the block's end, and each run must exit 1. A
// silent printer and a K700 asked for defaults report result 301, an HB880 refuses an nv delete,
// and a K600 print-all reports result 400.
TEST_P(SwitchNvCli, failuresNameTheResultCode) {
    Faults silent;
    silent.silent = true;
    {
        SimHarness sim = make(makeDevice(ModelClass::K600), silent);
        ASSERT_TRUE(sim.started()) << sim.error();
        const CliRun result = run(&sim, {"switches", "read"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(has(result.err, "result 301")) << result.err;
    }
    {
        SimHarness sim = make(makeDevice(ModelClass::K700));
        ASSERT_TRUE(sim.started()) << sim.error();
        const CliRun result = run(&sim, {"switches", "default"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(has(result.err, "Failed to set factory default!")) << result.err;
        EXPECT_TRUE(has(result.err, "result 301")) << result.err;
    }
    {
        SimHarness sim = make(makeDevice(ModelClass::HB880));
        ASSERT_TRUE(sim.started()) << sim.error();
        const CliRun result = run(&sim, {"nv", "delete", "00"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(has(result.err, " Not supported operation!")) << result.err;
    }
    {
        SimHarness sim = make(makeDevice(ModelClass::K600));
        ASSERT_TRUE(sim.started()) << sim.error();
        const CliRun result = run(&sim, {"nv", "print-all"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(has(result.err, "result 400")) << result.err;
    }
}

// switches default must bring switch 1 from all ones back to '00001100', its value in the
// factory-default streams.
TEST_P(SwitchNvCli, factoryDefaultsOverTheCommandLine) {
    DeviceState state = makeDevice(ModelClass::HB880);
    state.switches[1] = "11111111";
    SimHarness sim = make(state);
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun result = run(&sim, {"switches", "default"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(finalState(sim).switches.at(1), "00001100");
}

// The printer already holds key 10, and the download reports key-codes 10 11 ZZ. The file saved
// with --key 11 for a.bmp is later found inside the download stream, so --auto gave a.bmp the key
// 11. Deleting 10 leaves two records, and the prints are ZZ, then 11 and ZZ from print-all.
TEST_P(SwitchNvCli, nvDownloadListPrintDeleteAndSave) {
    const std::string a = picture("a.bmp", 500, 60);
    const std::string b = picture("b.bmp", 33, 20);
    DeviceState state = makeDevice(ModelClass::K500);
    state.nvImages["10"] = printersim::NvImage{8, 1, {0x80}};
    SimHarness sim = make(state);
    ASSERT_TRUE(sim.started()) << sim.error();
    // Bytes the simulator took before the download are cut from the stream that must contain the
    // saved file.
    const std::size_t before = sim.simulator().state().received.size();
    const CliRun download =
        run(&sim, {"nv", "download", "--auto", "--brightness", "30", QString::fromStdString(a),
                   "--key", "ZZ", QString::fromStdString(b)});
    ASSERT_EQ(download.exitCode, 0) << download.err;
    EXPECT_TRUE(has(download.out, "key-codes: 10 11 ZZ\n")) << download.out;
    EXPECT_TRUE(has(download.err, "a.bmp Downloading...")) << download.err;

    const CliRun list = run(&sim, {"--json", "nv", "list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_TRUE(has(list.out, "\"count\": 3")) << list.out;
    EXPECT_EQ(run(&sim, {"nv", "print", "ZZ"}).exitCode, 0);
    EXPECT_EQ(run(&sim, {"nv", "delete", "10"}).exitCode, 0);
    EXPECT_EQ(run(&sim, {"nv", "print-all"}).exitCode, 0);

    // The print file of the same pictures is the byte stream of the download.
    const QString file = home_.filePath("out.prn");
    const CliRun save =
        run(nullptr, {"nv", "save", file, "--model", "K500", "--version", "1040", "--key", "11",
                      "--brightness", "30", QString::fromStdString(a), "--key", "ZZ",
                      QString::fromStdString(b)});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const DeviceState after = finalState(sim);
    EXPECT_EQ(after.printed, (std::vector<std::string>{"ZZ", "11", "ZZ"}));
    ASSERT_EQ(after.nvImages.size(), 2u);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const std::string stream(after.received.begin() + static_cast<long>(before),
                             after.received.end());
    EXPECT_TRUE(has(stream, bytes.toStdString())) << bytes.size();
    EXPECT_EQ(bytes.left(3), QByteArray("\x1D\x28\x4C"));
}

// The HB880 family numbers records from 00. Printing '1' is kept as '#1', delete-all empties the
// short records, and its saved file starts with 08 5E 37.
TEST_P(SwitchNvCli, nvShortFamilyKeepsTheCount) {
    const std::string a = picture("a.bmp", 40, 8);
    SimHarness sim = make(makeDevice(ModelClass::HB880));
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun download =
        run(&sim, {"nv", "download", QString::fromStdString(a), QString::fromStdString(a)});
    ASSERT_EQ(download.exitCode, 0) << download.err;
    EXPECT_TRUE(has(download.out, "key-codes: 00 01\n")) << download.out;
    EXPECT_EQ(run(&sim, {"nv", "print", "1"}).exitCode, 0);
    EXPECT_EQ(run(&sim, {"nv", "delete-all"}).exitCode, 0);
    const CliRun list = run(&sim, {"nv", "list"});
    EXPECT_TRUE(has(list.out, "count: 0\n")) << list.out;
    const DeviceState after = finalState(sim);
    EXPECT_TRUE(after.shortNvImages.empty());
    EXPECT_EQ(after.printed, (std::vector<std::string>{"#1"}));
    const QString file = home_.filePath("short.prn");
    ASSERT_EQ(run(nullptr, {"nv", "save", file, "--model", "HB880", "--version", "21021",
                            QString::fromStdString(a)})
                  .exitCode,
              0);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().left(3), QByteArray("\x08\x5E\x37"));
}

TEST_P(SwitchNvCli, photoDithersWhatIsSavedAndSentAndTheDefaultStaysLogo) {
    const QString photo = home_.filePath("photo.bmp");
    ASSERT_TRUE(test::syntheticPhoto(96, 64).save(photo, "BMP"));
    const QImage read = loadBmp(photo).image;
    ASSERT_FALSE(read.isNull());
    // Builds the expected record of the photo at kNarrowWidth and brightness 20 under one
    // conversion, with key '1' and the given second character. It is empty if no record could be
    // made.
    auto record = [&](Conversion conversion, char k2) {
        const auto bytes =
            standardRecord(convertToRaster(read, kNarrowWidth, 20, conversion), '1', k2);
        return bytes ? QByteArray(reinterpret_cast<const char*>(bytes->data()),
                                  static_cast<qsizetype>(bytes->size()))
                     : QByteArray();
    };
    // Runs nv save with --auto and brightness 20 plus the given options, then returns the file's
    // bytes.
    auto saved = [&](const QStringList& options) {
        const QString file = home_.filePath("out.prn");
        QStringList args{"nv",        "save", file,     "--model",      "K500",
                         "--version", "1040", "--auto", "--brightness", "20"};
        const CliRun save = run(nullptr, args + options);
        EXPECT_EQ(save.exitCode, 0) << save.err;
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        return out.readAll();
    };
    const QByteArray logo = record(Conversion::Logo, '0');
    const QByteArray dithered = record(Conversion::Photo, '0');
    // Without this difference, the comparisons below could not tell the two conversions apart.
    ASSERT_NE(logo, dithered);
    // The default is the Logo conversion, as before; --photo holds for the pictures after it
    // until a --logo.
    EXPECT_EQ(saved({photo}), logo);
    EXPECT_EQ(saved({"--logo", photo}), logo);
    EXPECT_EQ(saved({"--photo", photo}), dithered);
    // Three pictures under --auto get second characters '0', '1' and '2'; --photo covers the first
    // two, and --logo switches the third back.
    EXPECT_EQ(saved({"--photo", photo, photo, "--logo", photo}),
              dithered + record(Conversion::Photo, '1') + record(Conversion::Logo, '2'));

    // A download sends the same dithered raster.
    SimHarness sim = make(makeDevice(ModelClass::K500));
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun download =
        run(&sim, {"nv", "download", "--auto", "--brightness", "20", "--photo", photo});
    ASSERT_EQ(download.exitCode, 0) << download.err;
    const DeviceState after = finalState(sim);
    ASSERT_EQ(after.nvImages.count("10"), 1u);
    // The record the download stored under key 10 must hold the Photo raster bits.
    EXPECT_EQ(after.nvImages.at("10").raster,
              convertToRaster(read, kNarrowWidth, 20, Conversion::Photo).bits);
}

// Each test runs once per Link, named 'Tcp' or 'Pty' by linkName.
INSTANTIATE_TEST_SUITE_P(Links, SwitchNvCli, ::testing::Values(Link::Tcp, Link::Pty),
                         [](const auto& param) { return testsupport::linkName(param.param); });

} // namespace

// halvery-cli and printer-sim as programs: what a user or a script sees.
#include "ProjectVersion.h"
#include "SimHarness.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace halvery;
using printersim::DeviceState;
using printersim::Faults;
using printersim::makeDevice;
using testsupport::Link;
using testsupport::SimHarness;

namespace {

// exitCode stays -1 when the program was killed at its time limit or did not exit normally.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class HalveryCli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dataHome_.isValid()); }

    // Runs halvery-cli with its data folder (and so its communication log) in a temporary place.
    // One still running after `limitMs` is killed and fails its test (exit code -1).
    CliRun run(const QStringList& args, int limitMs = 60000) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Setting XDG_DATA_HOME to the temporary folder puts the program's data, and so its
        // communication log, where logPath looks for it.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(HALVERY_CLI_PATH), args);
        CliRun result;
        // A program still running at the limit is killed and waited for, so none outlives the
        // test; what it had printed is discarded.
        if (!process.waitForFinished(limitMs)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    static QStringList portArgs(const SimHarness& sim) {
        // The harness's speed goes in --speed; for a network port name that is the TCP port
        // number, as the simulator-program test below shows.
        return {QStringLiteral("--port"), QString::fromStdString(sim.portName()),
                QStringLiteral("--speed"), QString::number(sim.speed())};
    }

    QString logPath() const {
        return dataHome_.filePath(QStringLiteral("Vantori/Halvery/SbinLog.txt"));
    }

    QTemporaryDir dataHome_;
};

} // namespace

// Each model class is served on TCP; some cases check only their first lines, but each must begin
// with exactly the lines given.
TEST_F(HalveryCli, IdentifyReportsEveryFieldForEachModelClass) {
    struct Case {
        ModelClass modelClass;
        const char* lines;
    };
    const Case cases[] = {
        {ModelClass::K500, "model-class: K500\nmodel-text: TQX-K500\nversion-text: VER V1.04\n"
                           "version: 1040\nfamily: standard\n"},
        {ModelClass::K500Z, "model-class: K500Z\nmodel-text: TQX-K500Z\nversion-text: V01.05\n"
                            "version: 101050\nfamily: standard\n"},
        {ModelClass::K500VV, "model-class: K500VV\nmodel-text: TQX-K500VV\n"},
        {ModelClass::K600, "model-class: K600\nmodel-text: TQX-K600\n"},
        {ModelClass::K700, "model-class: K700\nmodel-text: TQX-K700\n"},
        {ModelClass::HB880, "model-class: HB880\nmodel-text: HB 880\nversion-text: B01.02\n"
                            "version: 21021\nfamily: short\n"},
    };
    for (const auto& c : cases) {
        SimHarness sim(makeDevice(c.modelClass), {}, Link::Tcp, "127.0.0.51");
        ASSERT_TRUE(sim.started()) << sim.error();
        // The command is appended to the list that portArgs returns.
        const CliRun result = run(portArgs(sim) << QStringLiteral("identify"));
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.startsWith(QString::fromLatin1(c.lines)))
            << result.out.toStdString();
        // Every default device here reports the same language text and an MSR mode of 0x39.
        EXPECT_TRUE(result.out.contains(QStringLiteral("language-text: _PC437\nmsr-mode: 0x39\n")))
            << result.out.toStdString();
    }
    // Every transfer went into the log in the user's data folder.
    QFile log(logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("[ETH][<==] _TQX-K600"));
}

TEST_F(HalveryCli, IdentifyOverThePseudoTerminalAsJson) {
    DeviceState state = makeDevice(ModelClass::K700);
    state.msrMode = 0x60;
    // The changed MSR mode shows that the output reads the device's state; no --speed is given
    // over the pseudo-terminal.
    SimHarness sim(state, {}, Link::Pty, "127.0.0.51");
    ASSERT_TRUE(sim.started()) << sim.error();
    const CliRun result = run({QStringLiteral("--json"), QStringLiteral("--port"),
                               QString::fromStdString(sim.portName()), QStringLiteral("identify")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject fields = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(fields.value(QStringLiteral("model-class")).toString(), QStringLiteral("K700"));
    EXPECT_EQ(fields.value(QStringLiteral("version")).toInteger(), 101050);
    EXPECT_EQ(fields.value(QStringLiteral("family")).toString(), QStringLiteral("standard"));
    EXPECT_EQ(fields.value(QStringLiteral("msr-mode")).toString(), QStringLiteral("0x60"));
}

// Each failure exits with 1: an unknown model text gives result 107, a silent printer gives 301
// with its meaning, and a missing device gives the port's own text.
TEST_F(HalveryCli, FailuresNameTheResultCodeAndItsMeaning) {
    DeviceState unknown = makeDevice(ModelClass::K500);
    unknown.modelText = "TQX-M500";
    SimHarness unknownSim(unknown, {}, Link::Tcp, "127.0.0.52");
    ASSERT_TRUE(unknownSim.started()) << unknownSim.error();
    CliRun result = run(portArgs(unknownSim) << QStringLiteral("identify"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("result 107"))) << result.err.toStdString();

    Faults silent;
    silent.silent = true;
    SimHarness silentSim(makeDevice(ModelClass::K500), silent, Link::Tcp, "127.0.0.52");
    ASSERT_TRUE(silentSim.started()) << silentSim.error();
    result = run(portArgs(silentSim) << QStringLiteral("identify"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(
        QStringLiteral("read model failed: result 301: the reply did not arrive in time")))
        << result.err.toStdString();

    result = run(
        {QStringLiteral("--port"), QStringLiteral("/nonexistent/tty"), QStringLiteral("identify")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Port open error!")))
        << result.err.toStdString();
}

// Each case must exit with 2 and say why on stderr: no arguments, an unknown command, no port, an
// invalid parity, data-bit, stop-bit, flow or speed value, --port without a value, firmware
// without a file, or an extra argument.
TEST_F(HalveryCli, UsageErrorsExitWithTwo) {
    const QStringList cases[] = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("identify")}, // no port
        {QStringLiteral("--parity"), QStringLiteral("mark"), QStringLiteral("identify")},
        {QStringLiteral("--data-bits"), QStringLiteral("9"), QStringLiteral("identify")},
        {QStringLiteral("--stop-bits"), QStringLiteral("0"), QStringLiteral("identify")},
        {QStringLiteral("--flow"), QStringLiteral("rts-cts"), QStringLiteral("identify")},
        {QStringLiteral("--speed"), QStringLiteral("fast"), QStringLiteral("identify")},
        {QStringLiteral("--port")},
        {QStringLiteral("--port"), QStringLiteral("ttyS0"), QStringLiteral("firmware")},
        {QStringLiteral("--port"), QStringLiteral("ttyS0"), QStringLiteral("identify"),
         QStringLiteral("extra")},
    };
    for (const QStringList& args : cases) {
        const CliRun result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(result.err.isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
    }
    // Help is no error: it exits with 0 and shows the firmware usage.
    const CliRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("firmware FILE.fls")));
}

TEST_F(HalveryCli, FirmwareGoesOutUnchangedWithProgressOnStderr) {
    for (Link link : {Link::Tcp, Link::Pty}) {
        SimHarness sim(makeDevice(ModelClass::K600), {}, link, "127.0.0.53");
        ASSERT_TRUE(sim.started()) << sim.error();
        std::string firmware(10000, '\0');
        // i*7+3 runs through all 256 byte values in every 256 bytes, zero included, because 7 is
        // odd, so any byte changed or dropped on the way shows.
        for (std::size_t i = 0; i < firmware.size(); ++i)
            firmware[i] = static_cast<char>(i * 7 + 3);
        const QString path = dataHome_.filePath(QStringLiteral("printer.fls"));
        std::ofstream(path.toStdString(), std::ios::binary) << firmware;

        const CliRun result = run(portArgs(sim) << QStringLiteral("firmware") << path);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // A line per block of 4096 bytes. Each counts what the printer had taken by then, never
        // more than was sent (40 % and 81 %), and the last one the whole file.
        const QStringList lines = result.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // 10000 bytes make three blocks of at most 4096, so stderr gets three lines.
        ASSERT_EQ(lines.size(), 3) << result.err.toStdString();
        const int atMost[] = {40, 81, 100};
        int before = 0;
        for (int i = 0; i < 3; ++i) {
            const QString& line = lines[i];
            ASSERT_TRUE(line.startsWith(QStringLiteral("firmware: ")) &&
                        line.endsWith(QLatin1Char('%')))
                << line.toStdString();
            // "firmware: " is 10 characters, and chopping 1 drops the '%'.
            const int percent = line.mid(10).chopped(1).toInt();
            EXPECT_LE(percent, atMost[i]) << line.toStdString();
            EXPECT_GE(percent, before) << line.toStdString();
            before = percent;
        }
        EXPECT_EQ(lines.last(), QStringLiteral("firmware: 100%"));
        EXPECT_TRUE(result.out.contains(QStringLiteral("result: Success to download firmware!")));

        const std::string expected = link == Link::Pty ? std::string(1, '\0') + firmware : firmware;
        printersim::Bytes received;
        // Polls for up to three seconds, since the simulator may still be taking bytes when the
        // program exits.
        for (int i = 0; i < 300 && received.size() < expected.size(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            received = sim.simulator().state().received;
        }
        EXPECT_EQ(received.size(), expected.size());
        EXPECT_TRUE(std::string(received.begin(), received.end()) == expected);
    }
    // A file that does not exist is reported with the download's file error text and exit code 1.
    const CliRun missing = run({QStringLiteral("--port"), QStringLiteral("NET127.0.0.53"),
                                QStringLiteral("firmware"), QStringLiteral("/nonexistent.fls")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Error : File Open Error!")));
}

TEST_F(HalveryCli, WorksAgainstThePrinterSimulatorProgram) {
    QProcess simulator;
    // TCP port 0 lets the simulator pick a free port, which it prints in its banner.
    simulator.start(QStringLiteral(PRINTER_SIM_PATH),
                    {QStringLiteral("--model"), QStringLiteral("HB880"), QStringLiteral("--listen"),
                     QStringLiteral("127.0.0.54"), QStringLiteral("--tcp-port"),
                     QStringLiteral("0")});
    ASSERT_TRUE(simulator.waitForStarted());
    QString banner;
    // Output is gathered until the banner names its TCP port, waiting up to 10 s for each read.
    while (!banner.contains(QStringLiteral("tcp: ")) && simulator.waitForReadyRead(10000))
        banner += QString::fromUtf8(simulator.readAllStandardOutput());
    const qsizetype at = banner.indexOf(QStringLiteral("tcp: 127.0.0.54:"));
    ASSERT_GE(at, 0) << banner.toStdString();
    // The port number is what follows the 16-character prefix searched for, up to the end of that
    // line.
    const QString port = banner.mid(at + 16).section(QLatin1Char('\n'), 0, 0);

    // The TCP port number goes in --speed for a network port name.
    const CliRun result = run({QStringLiteral("--port"), QStringLiteral("NET127.0.0.54"),
                               QStringLiteral("--speed"), port, QStringLiteral("identify")});
    // The simulator is stopped before the checks, and it must still exit with 0 and report the
    // bytes it received.
    simulator.terminate();
    ASSERT_TRUE(simulator.waitForFinished(10000));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("model-class: HB880\n")));
    EXPECT_TRUE(result.out.contains(QStringLiteral("family: short\n")));
    EXPECT_EQ(simulator.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(simulator.readAllStandardOutput())
                    .contains(QStringLiteral("received 12 bytes")));
}

TEST_F(HalveryCli, BothProgramsTellTheirVersion) {
    const CliRun cli = run({QStringLiteral("--version")});
    EXPECT_EQ(cli.exitCode, 0);
    // Both programs print their name and the project version and nothing more.
    EXPECT_EQ(cli.out,
              QStringLiteral("halvery-cli %1\n").arg(QString::fromLatin1(kProjectVersion)));

    QProcess simulator;
    simulator.start(QStringLiteral(PRINTER_SIM_PATH), {QStringLiteral("--version")});
    ASSERT_TRUE(simulator.waitForFinished(10000));
    EXPECT_EQ(simulator.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(simulator.readAllStandardOutput()),
              QStringLiteral("printer-sim %1\n").arg(QString::fromLatin1(kProjectVersion)));
}

TEST_F(HalveryCli, PrinterSimTakesItsTerminalLinkAndRefusesStrayArguments) {
    // The simulator creates its terminal link at this path inside the temporary folder, and
    // --no-tcp leaves only that link.
    const QString link = dataHome_.filePath(QStringLiteral("printer-tty"));
    QProcess simulator;
    simulator.start(QStringLiteral(PRINTER_SIM_PATH),
                    {QStringLiteral("--no-tcp"), QStringLiteral("--pty"), link,
                     QStringLiteral("--model"), QStringLiteral("K600")});
    ASSERT_TRUE(simulator.waitForStarted());
    QString banner;
    while (!banner.contains(QStringLiteral("pty: ")) && simulator.waitForReadyRead(10000))
        banner += QString::fromUtf8(simulator.readAllStandardOutput());
    EXPECT_TRUE(banner.contains(QStringLiteral("pty: ") + link)) << banner.toStdString();
    // Identify runs through the link's path, with no speed given.
    const CliRun result = run({QStringLiteral("--port"), link, QStringLiteral("identify")});
    simulator.terminate();
    ASSERT_TRUE(simulator.waitForFinished(10000));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("model-class: K600\n")));

    // Each list must make the simulator exit with 2: a stray word, --pty with no path after it, a
    // delay that is not a number, --model without a value, or an unknown switch.
    const QStringList refused[] = {
        {QStringLiteral("stray")},
        {QStringLiteral("--no-tcp"), QStringLiteral("link"), QStringLiteral("--pty")},
        {QStringLiteral("--reply-delay"), QStringLiteral("soon")},
        {QStringLiteral("--model")},
        {QStringLiteral("--frobnicate")},
    };
    for (const QStringList& args : refused) {
        QProcess bad;
        bad.start(QStringLiteral(PRINTER_SIM_PATH), args);
        ASSERT_TRUE(bad.waitForFinished(10000));
        EXPECT_EQ(bad.exitCode(), 2) << args.join(QLatin1Char(' ')).toStdString();
    }
}

// A picture cut short and a FIFO in place of a file are refused at once, with the reason.
TEST_F(HalveryCli, DamagedPicturesAndSpecialFilesAreRefused) {
    QImage white(64, 32, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString whole = dataHome_.filePath(QStringLiteral("white.bmp"));
    ASSERT_TRUE(white.save(whole, "BMP"));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString cut = dataHome_.filePath(QStringLiteral("cut.bmp"));
    QFile cutFile(cut);
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
    // Cutting 22 rows of 64*4 bytes leaves the header and only 10 of the 32 rows.
    cutFile.write(bytes.left(bytes.size() - 64 * 4 * 22)); // ten rows left
    cutFile.close();
    const QString fifo = dataHome_.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString out = dataHome_.filePath(QStringLiteral("out.prn"));
    // The picture's path is appended to this list for each run.
    const QStringList save{
        QStringLiteral("nv"),      QStringLiteral("save"),  out,
        QStringLiteral("--model"), QStringLiteral("K600"),  QStringLiteral("--version"),
        QStringLiteral("101050"),  QStringLiteral("--key"), QStringLiteral("10")};

    // The whole picture must save, so the failures that follow come from the damage and the FIFO
    // alone.
    CliRun result = run(QStringList(save) << whole);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    result = run(QStringList(save) << cut);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Failed to load image file! ") + cut +
                                    QStringLiteral(": damaged BMP picture")))
        << result.err.toStdString();
    result = run(QStringList(save) << fifo);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("not a regular file")))
        << result.err.toStdString();
    // The firmware command refuses the same FIFO with its file error.
    result = run({QStringLiteral("--port"), QStringLiteral("NET127.0.0.55"),
                  QStringLiteral("firmware"), fifo});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Error : File Open Error!")))
        << result.err.toStdString();
}

// The print file replaces a symbolic link at its name, dangling or not, and never writes
// through it; a FIFO or a folder there is refused at once.
TEST_F(HalveryCli, NvSaveReplacesALinkAndNeverFollowsIt) {
    QImage white(64, 32, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString picture = dataHome_.filePath(QStringLiteral("white.bmp"));
    ASSERT_TRUE(white.save(picture, "BMP"));
    const auto at = [&](const char* name) { return dataHome_.filePath(QLatin1String(name)); };
    const auto local = [](const QString& path) { return path.toLocal8Bit().toStdString(); };
    // The file the link points to holds "keep", to show afterwards that nothing was written
    // through the link.
    std::ofstream(local(at("victim.prn"))) << "keep";
    ASSERT_EQ(::symlink(local(at("victim.prn")).c_str(), local(at("linked.prn")).c_str()), 0);
    ASSERT_EQ(::symlink(local(at("absent.prn")).c_str(), local(at("dangling.prn")).c_str()), 0);
    ASSERT_EQ(::mkfifo(local(at("fifo.prn")).c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(local(at("folder.prn")).c_str(), 0700), 0);
    const auto save = [&](const QString& out) {
        return run({QStringLiteral("nv"), QStringLiteral("save"), out, QStringLiteral("--model"),
                    QStringLiteral("K600"), QStringLiteral("--version"), QStringLiteral("101050"),
                    QStringLiteral("--key"), QStringLiteral("10"), picture},
                   5000);
    };
    for (const char* name : {"linked.prn", "dangling.prn"}) {
        const CliRun result = save(at(name));
        EXPECT_EQ(result.exitCode, 0) << name << result.err.toStdString();
        struct stat st {};
        // lstat looks at the name itself and not at its target, so a regular file here means the
        // link was replaced.
        ASSERT_EQ(::lstat(local(at(name)).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_GT(st.st_size, 0) << name;
    }
    QFile victim(at("victim.prn"));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep"));
    // The dangling link's target must not have been created by the save.
    EXPECT_FALSE(QFile::exists(at("absent.prn")));
    // A FIFO or a folder at the name makes the save fail with 1 and "cannot write" followed by the
    // path.
    for (const char* name : {"fifo.prn", "folder.prn"}) {
        const CliRun result = save(at(name));
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_TRUE(result.err.contains(QStringLiteral("cannot write ") + at(name)))
            << result.err.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(local(at("fifo.prn")).c_str(), &st), 0);
    // The FIFO is still in place after the refusal.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

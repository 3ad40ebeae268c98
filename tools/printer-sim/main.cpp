// printer-sim: a simulated Halvery printer on TCP (loopback) and a pseudo-terminal.
#include "NvImagePng.h"
#include "PrinterSimulator.h"
#include "ProjectVersion.h"

#include <QCommandLineParser>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Written only by the signal handler and polled by the main loop; volatile sig_atomic_t makes the
// write legal inside a handler and keeps the loop from caching the value.
volatile std::sig_atomic_t stopRequested = 0;

// Only raises the flag, so the simulator is stopped on the main thread after the poll loop sees it
// rather than inside the handler.
void onSignal(int) {
    stopRequested = 1;
}

// Keep this text in step with the options registered in main; the parser accepts exactly what is
// registered there, not what is listed here.
void usage(std::FILE* out) {
    std::fputs(
        "usage: printer-sim [options]\n"
        "       printer-sim --help | --version\n"
        "  --model CLASS          K500 (default), K500Z, K500VV, K600, K700, HB880\n"
        "  --model-text TEXT      model name reported after \"_\" (default: by class)\n"
        "  --version-text TEXT    firmware version reported after \"_\" (default: by class)\n"
        "  --language TEXT        language/font reply (default _PC437)\n"
        "  --msr-mode HEX         MSR mode byte (default 39)\n"
        "  --listen ADDRESS       TCP address (default 127.0.0.1)\n"
        "  --tcp-port N           TCP port (default 9100, 0 = any free port)\n"
        "  --no-tcp               no TCP listener\n"
        "  --pty [LINK]           serve a pseudo-terminal; LINK: a symbolic link to it\n"
        "  --capture FILE         append every received byte to FILE\n"
        "  --raw-out FILE         at exit, write the bytes no command claimed (firmware)\n"
        "  --nv-png DIR           keep DIR/nv-<key>.png current with the stored NV images\n"
        "  --silent               never answer\n"
        "  --malformed            alter the first byte of every answer\n"
        "  --pieces N             answer in pieces of N bytes\n"
        "  --piece-delay MS       pause between pieces\n"
        "  --reply-delay MS       pause before every answer\n"
        "  --refuse-after N       hang up once a connection brought more than N bytes\n"
        "  --stopped              take no data (connections are accepted, never read)\n"
        "  --lose-switch-write    take memory switch writes but keep the old switches\n",
        out);
}

} // namespace

int main(int argc, char** argv) {
    using namespace printersim;
    // Defaults kept when the matching option is absent: empty strings mean the values from
    // makeDevice for the class stay, and msrMode -1 means the device's MSR byte is left alone.
    ModelClass modelClass = ModelClass::K500;
    std::string modelText, versionText, language, rawOut;
    int msrMode = -1;
    Faults faults;
    SimConfig config;

    // argv is converted with the local 8-bit codec so paths and texts come back unchanged through
    // toLocal8Bit below.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Options get empty descriptions because the help output comes from usage(), not from the
    // parser.
    auto valueOption = [&parser](const char* name, const char* valueName) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(),
                                            QString::fromLatin1(valueName)));
    };
    auto flagOption = [&parser](const char* name) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    };
    // -h and --help are one option, so isSet("help") below also catches -h.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    flagOption("version");
    valueOption("model", "CLASS");
    valueOption("model-text", "TEXT");
    valueOption("version-text", "TEXT");
    valueOption("language", "TEXT");
    valueOption("msr-mode", "HEX");
    valueOption("listen", "ADDRESS");
    valueOption("tcp-port", "N");
    flagOption("no-tcp");
    // Registered as a plain flag so it can be given with or without a link; the link is recovered
    // from the positional arguments further down.
    flagOption("pty"); // its link, when given, is the argument right after it
    valueOption("capture", "FILE");
    valueOption("raw-out", "FILE");
    valueOption("nv-png", "DIR");
    flagOption("silent");
    flagOption("malformed");
    valueOption("pieces", "N");
    valueOption("piece-delay", "MS");
    valueOption("reply-delay", "MS");
    valueOption("refuse-after", "N");
    flagOption("stopped");
    flagOption("lose-switch-write");
    // Parse errors such as an unknown option or a missing value exit with status 2, the status
    // every later usage error uses too.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "printer-sim: %s\n", parser.errorText().toLocal8Bit().constData());
        usage(stderr);
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        usage(stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("printer-sim %s\n", kProjectVersion);
        return 0;
    }
    auto isSet = [&parser](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    auto text = [&parser](const char* name) {
        return parser.value(QString::fromLatin1(name)).toLocal8Bit().toStdString();
    };
    // A number >= 0, or the program ends with a usage error.
    auto number = [&text](const char* name) -> long long {
        const std::string value = text(name);
        char* end = nullptr;
        const long long n = std::strtoll(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || n < 0) {
            std::fprintf(stderr, "printer-sim: --%s: not a number: %s\n", name, value.c_str());
            std::exit(2);
        }
        return n;
    };

    // The only argument that is not an option is the terminal's link, right after --pty.
    const QStringList positional = parser.positionalArguments();
    // The link is accepted only as the single positional argument sitting immediately after the
    // literal "--pty": "--pty /tmp/p" passes, but "/tmp/p --pty" fails because --pty is last and
    // at + 1 runs past the list.
    if (!positional.isEmpty()) {
        const qsizetype at = arguments.indexOf(QStringLiteral("--pty"));
        if (positional.size() > 1 || at < 0 || at + 1 >= arguments.size() ||
            arguments[at + 1] != positional.front()) {
            std::fprintf(stderr, "printer-sim: unexpected argument %s\n",
                         positional.front().toLocal8Bit().constData());
            usage(stderr);
            return 2;
        }
        config.ptyLink = positional.front().toLocal8Bit().toStdString();
    }

    // An unknown class name stops the program with status 2 before anything is started.
    if (isSet("model")) {
        const auto parsed = halvery::modelClassFromName(text("model"));
        if (!parsed) {
            std::fprintf(stderr, "printer-sim: unknown model class %s\n", text("model").c_str());
            return 2;
        }
        modelClass = *parsed;
    }
    if (isSet("model-text"))
        modelText = text("model-text");
    if (isSet("version-text"))
        versionText = text("version-text");
    if (isSet("language"))
        language = text("language");
    if (isSet("msr-mode"))
        msrMode = static_cast<int>(std::strtol(text("msr-mode").c_str(), nullptr, 16) & 0xFF);
    if (isSet("listen"))
        config.listenAddress = text("listen");
    if (isSet("tcp-port"))
        config.tcpPort = static_cast<int>(number("tcp-port"));
    // TCP is on unless switched off; with --no-tcp and no --pty the check below refuses to run.
    config.tcp = !isSet("no-tcp");
    config.pty = isSet("pty");
    if (isSet("capture"))
        config.captureFile = text("capture");
    if (isSet("nv-png"))
        setNvPngFolder(text("nv-png"));
    if (isSet("raw-out"))
        rawOut = text("raw-out");
    faults.silent = isSet("silent");
    faults.stopped = isSet("stopped");
    faults.loseSwitchWrite = isSet("lose-switch-write");
    faults.malformed = isSet("malformed");
    if (isSet("pieces"))
        faults.pieceSize = static_cast<std::size_t>(number("pieces"));
    if (isSet("piece-delay"))
        faults.pieceDelayMs = static_cast<int>(number("piece-delay"));
    if (isSet("reply-delay"))
        faults.replyDelayMs = static_cast<int>(number("reply-delay"));
    if (isSet("refuse-after"))
        faults.refuseAfter = number("refuse-after");
    // Checked after every option is read, so a bad value in another option is reported first.
    if (!config.tcp && !config.pty) {
        std::fputs("printer-sim: neither TCP nor a pseudo-terminal to serve\n", stderr);
        return 2;
    }

    // Starts from the class defaults; only texts and the MSR byte that were given override them,
    // so an explicitly empty --model-text also leaves the default in place.
    DeviceState state = makeDevice(modelClass);
    if (!modelText.empty())
        state.modelText = modelText;
    if (!versionText.empty())
        state.versionText = versionText;
    if (!language.empty())
        state.languageText = language;
    if (msrMode >= 0)
        state.msrMode = static_cast<std::uint8_t>(msrMode);

    PrinterSimulator simulator(state, faults, config);
    std::string error;
    // start() reports failure through the error string; status 1 keeps runtime failures apart from
    // the usage errors' status 2.
    if (!simulator.start(&error)) {
        std::fprintf(stderr, "printer-sim: %s\n", error.c_str());
        return 1;
    }
    std::printf("printer-sim: %s \"%s\" version \"%s\"\n",
                std::string(halvery::modelClassName(modelClass)).c_str(), state.modelText.c_str(),
                state.versionText.c_str());
    if (config.tcp)
        std::printf("tcp: %s:%d\n", config.listenAddress.c_str(), simulator.tcpPort());
    if (config.pty)
        std::printf("pty: %s\n", simulator.ptyPath().c_str());
    // Flushed so a process reading stdout through a pipe sees the endpoints before the long wait
    // begins.
    std::fflush(stdout);

    // Handlers are installed only after start succeeded; a signal before this point ends the
    // process with the default action.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Polls every 50 ms, so shutdown follows a signal within about that delay.
    while (!stopRequested)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    simulator.stop();

    // Copied after stop(), so the counts and raw bytes reported are final.
    const DeviceState last = simulator.state();
    std::printf("received %zu bytes, %zu of them raw\n", last.received.size(), last.raw.size());
    // Without --raw-out nothing is written; with it the file is opened in binary mode and
    // truncated, so each run replaces the previous contents.
    if (!rawOut.empty()) {
        std::ofstream out(rawOut, std::ios::binary);
        out.write(reinterpret_cast<const char*>(last.raw.data()),
                  static_cast<std::streamsize>(last.raw.size()));
    }
    return 0;
}

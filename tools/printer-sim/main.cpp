// printer-sim: a simulated Halvery printer on TCP (loopback) and a pseudo-terminal.
#include "NvImagePng.h"
#include "PrinterSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) {
    stopRequested = 1;
}

void usage(std::FILE* out) {
    std::fputs(
        "usage: printer-sim [options]\n"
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
        "  --refuse-after N       hang up once a connection brought more than N bytes\n",
        out);
}

} // namespace

int main(int argc, char** argv) {
    using namespace printersim;
    ModelClass modelClass = ModelClass::K500;
    std::string modelText, versionText, language, rawOut;
    int msrMode = -1;
    Faults faults;
    SimConfig config;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "printer-sim: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        auto number = [&]() -> long long {
            const std::string text = value();
            char* end = nullptr;
            const long long n = std::strtoll(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || n < 0) {
                std::fprintf(stderr, "printer-sim: %s: not a number: %s\n", arg.c_str(),
                             text.c_str());
                std::exit(2);
            }
            return n;
        };
        if (arg == "--model") {
            const auto parsed = halvery::modelClassFromName(value());
            if (!parsed) {
                std::fprintf(stderr, "printer-sim: unknown model class %s\n", argv[i]);
                return 2;
            }
            modelClass = *parsed;
        } else if (arg == "--model-text") {
            modelText = value();
        } else if (arg == "--version-text") {
            versionText = value();
        } else if (arg == "--language") {
            language = value();
        } else if (arg == "--msr-mode") {
            msrMode = static_cast<int>(std::strtol(value().c_str(), nullptr, 16) & 0xFF);
        } else if (arg == "--listen") {
            config.listenAddress = value();
        } else if (arg == "--tcp-port") {
            config.tcpPort = static_cast<int>(number());
        } else if (arg == "--no-tcp") {
            config.tcp = false;
        } else if (arg == "--pty") {
            config.pty = true;
            if (i + 1 < argc && argv[i + 1][0] != '-')
                config.ptyLink = argv[++i];
        } else if (arg == "--capture") {
            config.captureFile = value();
        } else if (arg == "--nv-png") {
            setNvPngFolder(value());
        } else if (arg == "--raw-out") {
            rawOut = value();
        } else if (arg == "--silent") {
            faults.silent = true;
        } else if (arg == "--malformed") {
            faults.malformed = true;
        } else if (arg == "--pieces") {
            faults.pieceSize = static_cast<std::size_t>(number());
        } else if (arg == "--piece-delay") {
            faults.pieceDelayMs = static_cast<int>(number());
        } else if (arg == "--reply-delay") {
            faults.replyDelayMs = static_cast<int>(number());
        } else if (arg == "--refuse-after") {
            faults.refuseAfter = number();
        } else if (arg == "-h" || arg == "--help") {
            usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "printer-sim: unknown option %s\n", arg.c_str());
            usage(stderr);
            return 2;
        }
    }
    if (!config.tcp && !config.pty) {
        std::fputs("printer-sim: neither TCP nor a pseudo-terminal to serve\n", stderr);
        return 2;
    }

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
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopRequested)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    simulator.stop();

    const DeviceState last = simulator.state();
    std::printf("received %zu bytes, %zu of them raw\n", last.received.size(), last.raw.size());
    if (!rawOut.empty()) {
        std::ofstream out(rawOut, std::ios::binary);
        out.write(reinterpret_cast<const char*>(last.raw.data()),
                  static_cast<std::streamsize>(last.raw.size()));
    }
    return 0;
}

// halvery-cli: Halvery's printer commands from the command line.
#include "Cli.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using halverycli::Cli;

void usage(std::FILE* out) {
    std::fputs("usage: halvery-cli [--port NAME] [--speed N] [--parity none|odd|even]\n"
               "                   [--data-bits 7|8] [--stop-bits 1|2] [--flow none|dtr-dsr]\n"
               "                   [--json] COMMAND ...\n"
               "  --port NET<address> is TCP with --speed as the TCP port (default 9100);\n"
               "  otherwise a serial name (ttyS0 opens /dev/ttyS0) or path, or a USB printer\n"
               "  device path (/dev/usb/lp0)\n"
               "commands:\n",
               out);
    auto all = halverycli::commands();
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return std::string(a.name) < b.name; });
    for (const auto& command : all)
        std::fprintf(out, "  %s\n", command.usage);
    std::fputs("exit status: 0 success, 1 failure, 2 usage\n", out);
}

bool parseNumber(const std::string& text, std::int32_t& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 10000000)
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The communication log goes to the per-user data folder of Vantori/Halvery.
    QCoreApplication::setOrganizationName(QStringLiteral("Vantori"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvery"));

    Cli cli;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0)
            break;
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return halverycli::kExitOk;
        }
        if (arg == "--json") {
            cli.options.json = true;
            continue;
        }
        if (i + 1 >= argc)
            return cli.usageError(arg + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--port") {
            cli.options.port = value;
        } else if (arg == "--speed") {
            if (!parseNumber(value, cli.options.line.speed) || cli.options.line.speed == 0)
                return cli.usageError("--speed: not a number: " + value);
        } else if (arg == "--parity") {
            if (value == "none")
                cli.options.line.parity = 0;
            else if (value == "odd")
                cli.options.line.parity = 1;
            else if (value == "even")
                cli.options.line.parity = 2;
            else
                return cli.usageError("--parity: none, odd or even");
        } else if (arg == "--data-bits") {
            if (value != "7" && value != "8")
                return cli.usageError("--data-bits: 7 or 8");
            cli.options.line.dataBits = value == "7" ? 7 : 8;
        } else if (arg == "--stop-bits") {
            if (value != "1" && value != "2")
                return cli.usageError("--stop-bits: 1 or 2");
            cli.options.line.stopBits = value == "2" ? 2 : 0;
        } else if (arg == "--flow") {
            if (value != "none" && value != "dtr-dsr")
                return cli.usageError("--flow: none or dtr-dsr");
            cli.options.line.flowControl = value == "dtr-dsr" ? 1 : 0;
        } else {
            return cli.usageError("unknown option " + arg);
        }
    }
    if (i >= argc) {
        usage(stderr);
        return halverycli::kExitUsage;
    }
    const std::string name = argv[i];
    const std::vector<std::string> args(argv + i + 1, argv + argc);
    for (const auto& command : halverycli::commands()) {
        if (name == command.name) {
            const int status = command.run(cli, args);
            cli.printFields();
            if (cli.context.port.isOpen())
                cli.context.port.close();
            return status;
        }
    }
    return cli.usageError("unknown command " + name);
}

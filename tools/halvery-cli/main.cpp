// halvery-cli: Halvery's printer commands from the command line.
#include "Cli.h"
#include "ProjectVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using halverycli::Cli;

// Prints the fixed option summary, then one usage line per registered command sorted by name, then
// the exit statuses. --help sends this text to stdout, and a missing command sends it to stderr.
void usage(std::FILE* out) {
    std::fputs("usage: halvery-cli [--port NAME] [--speed N] [--parity none|odd|even]\n"
               "                   [--data-bits 7|8] [--stop-bits 1|2] [--flow none|dtr-dsr]\n"
               "                   [--fixed-pauses] [--json] COMMAND ...\n"
               "       halvery-cli --help | --version\n"
               "  --port NET<address> is TCP with --speed as the TCP port (default 9100);\n"
               "  otherwise a serial name (ttyS0 opens /dev/ttyS0) or path, or a USB printer\n"
               "  device path (/dev/usb/lp0)\n"
               "  --fixed-pauses waits the whole fixed pause before every reply is read, for a\n"
               "  printer that needs it; by default a reply is read as soon as it is there\n"
               "commands:\n",
               out);
    auto all = halverycli::commands();
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return std::string(a.name) < b.name; });
    for (const auto& command : all)
        std::fprintf(out, "  %s\n", command.usage);
    std::fputs("exit status: 0 success, 1 failure, 2 usage, 6 a write read back differs\n", out);
}

// Accepts only a whole decimal number from 0 to 10000000. "9600" gives 9600, while "", "96k" and
// "-1" fail. Because strtol skips leading spaces and accepts a sign, " 9600" and "+9600" also
// pass.
bool parseNumber(const std::string& text, std::int32_t& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 10000000)
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

// The line settings, checked; an error text for the first one not accepted.
std::string applyLineOptions(const QCommandLineParser& parser, halverycli::GlobalOptions& options) {
    // value gives an empty string for an option that was not given, so each read below is guarded
    // by given.
    auto value = [&parser](const char* name) {
        return parser.value(QString::fromLatin1(name)).toStdString();
    };
    auto given = [&parser](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    if (given("port"))
        options.port = value("port");
    // A speed of 0 is refused along with text that is not a number.
    if (given("speed") &&
        (!parseNumber(value("speed"), options.line.speed) || options.line.speed == 0))
        return "--speed: not a number: " + value("speed");
    if (given("parity")) {
        const std::string parity = value("parity");
        if (parity == "none")
            options.line.parity = 0;
        else if (parity == "odd")
            options.line.parity = 1;
        else if (parity == "even")
            options.line.parity = 2;
        else
            return "--parity: none, odd or even";
    }
    if (given("data-bits")) {
        const std::string bits = value("data-bits");
        if (bits != "7" && bits != "8")
            return "--data-bits: 7 or 8";
        options.line.dataBits = bits == "7" ? 7 : 8;
    }
    if (given("stop-bits")) {
        const std::string bits = value("stop-bits");
        if (bits != "1" && bits != "2")
            return "--stop-bits: 1 or 2";
        // "1" is stored as 0 and "2" as 2.
        options.line.stopBits = bits == "2" ? 2 : 0;
    }
    if (given("flow")) {
        const std::string flow = value("flow");
        if (flow != "none" && flow != "dtr-dsr")
            return "--flow: none or dtr-dsr";
        options.line.flowControl = flow == "dtr-dsr" ? 1 : 0;
    }
    // These two options are plain switches, set true when present and false when absent.
    options.json = given("json");
    options.fixedPauses = given("fixed-pauses");
    return {};
}

} // namespace

int main(int argc, char** argv) {
    // The communication log goes to the per-user data folder of Vantori/Halvery.
    QCoreApplication::setOrganizationName(QStringLiteral("Vantori"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvery"));

    // cli holds the options, the port context and the collected fields for the whole run. Usage
    // errors raised before any command also go through it.
    Cli cli;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Global options come before the command; everything from the command on is its own.
    QCommandLineParser parser;
    // In this mode, the first positional word and everything after it count as positional. Command
    // options such as --set therefore never reach this parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    auto valueOption = [&parser](const char* name, const char* valueName) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(),
                                            QString::fromLatin1(valueName)));
    };
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    parser.addOption(QCommandLineOption(QStringLiteral("json")));
    parser.addOption(QCommandLineOption(QStringLiteral("fixed-pauses")));
    valueOption("port", "NAME");
    valueOption("speed", "N");
    valueOption("parity", "KIND");
    valueOption("data-bits", "N");
    valueOption("stop-bits", "N");
    valueOption("flow", "KIND");
    // An unknown global option, or a value option without its value, fails here with the parser's
    // own error text.
    if (!parser.parse(arguments))
        return cli.usageError(parser.errorText().toStdString());
    if (parser.isSet(QStringLiteral("help"))) {
        usage(stdout);
        return halverycli::kExitOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("halvery-cli %s\n", kProjectVersion);
        return halverycli::kExitOk;
    }
    if (const std::string error = applyLineOptions(parser, cli.options); !error.empty())
        return cli.usageError(error);
    const auto positional = static_cast<int>(parser.positionalArguments().size());
    if (positional == 0) {
        usage(stderr);
        return halverycli::kExitUsage;
    }
    // The command and its arguments are the last ones given, taken as the bytes they were.
    const int i = argc - positional;
    const std::string name = argv[i];
    const std::vector<std::string> args(argv + i + 1, argv + argc);
    for (const auto& command : halverycli::commands()) {
        if (name == command.name) {
            // Fields gathered by the command are printed whatever its status. An open port is then
            // closed before the status is returned as the exit code.
            const int status = command.run(cli, args);
            cli.printFields();
            if (cli.context.port.isOpen())
                cli.context.port.close();
            return status;
        }
    }
    return cli.usageError("unknown command " + name);
}

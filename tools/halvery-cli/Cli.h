// halvery-cli's framework: global options, the printer context, output (text or JSON),
// progress on stderr, and the table of subcommands.
//
// How to add a subcommand: in a file of its own, write
//
//     namespace {
//     int runSwitches(halverycli::Cli& cli, const std::vector<std::string>& args) { ... }
//     } // namespace
//     HALVERY_CLI_COMMAND(runSwitches, "switches",
//                         "switches read | switches write (--set FIELD=VALUE)... | ...");
//
// The function gets the arguments after the subcommand's name and returns an exit status
// (kExitOk, kExitFailure through Cli::fail, kExitUsage through Cli::usageError). Fields
// given to Cli::field are printed when it returns, as "name: value" lines or one JSON object.
#pragma once

#include "halvery/commands/PrinterContext.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halverycli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
// A write read back differs from what was sent.
inline constexpr int kExitVerify = 6;

struct GlobalOptions {
    std::string port;
    // Speed 0: 9100 for TCP, 115200 otherwise (see Cli::lineSettings).
    halvery::LineSettings line{0, 0, 8, 0, 0};
    bool json = false;
    bool fixedPauses = false;
};

class Cli {
public:
    GlobalOptions options;
    // The line settings to open options.port with, the speed's default filled in.
    halvery::LineSettings lineSettings() const;
    halvery::PrinterContext context;

    // Copies the options into the context and opens the port. On failure reports
    // "Port open error!" and returns false.
    bool openPort();
    // Opens the port if needed and identifies the printer (model and version); adds the
    // identification fields. 0, or the failing operation's result code (already reported).
    int identify();

    // Reports a failed step with its result code and meaning; returns kExitFailure.
    int fail(std::string_view step, int code);
    // Reports a failure in words; returns kExitFailure.
    int failMessage(std::string_view message);
    // The line after a port-open error that says why `port` did not open, when it is known.
    static void sayWhyPortDidNotOpen(const halvery::PrinterPort& port);
    // Reports a usage error; returns kExitUsage.
    int usageError(std::string_view message);
    // "step: N%" on stderr.
    void progress(std::string_view step, int percent);

    void field(const QString& name, const QJsonValue& value);
    // Prints the fields: "name: value" lines, or one JSON object with --json.
    void printFields();
    // The fields given so far, as --json prints them.
    QJsonObject fieldsObject() const { return fields_; }

private:
    QStringList order_;
    QJsonObject fields_;
};

using CommandFunction = int (*)(Cli&, const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage;
    CommandFunction run;
};

bool registerCommand(const Command& command);
const std::vector<Command>& commands();

// Text of a 0x00-free reply as JSON/text output: bytes as Latin-1.
QString latin1(const std::string& text);

} // namespace halverycli

#define HALVERY_CLI_COMMAND(function, name, usage)                                                 \
    [[maybe_unused]] static const bool function##Registered =                                      \
        halverycli::registerCommand({name, usage, function})

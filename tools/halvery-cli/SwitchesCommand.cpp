// switches read | write (--set FIELD=VALUE)... [--skip-bluetooth] | default
#include "Cli.h"
#include "Texts.h"
#include "halvery/commands/MemorySwitchSet.h"

#include <QString>
#include <cstdlib>
#include <optional>

namespace {

using halvery::MemorySwitchSet;
using halvery::SwitchMode;
using halverycli::Cli;

// One field as the command line names it, with the values it accepts.
struct IntField {
    const char* name;
    std::int32_t halvery::SwitchValues::*member;
    int low;
    int high;
};

const IntField kIntFields[] = {
    {"density", &halvery::SwitchValues::density, 0, 7},
    {"speed", &halvery::SwitchValues::speed, 0, 1},
    {"doubleByte", &halvery::SwitchValues::doubleByte, 0, 1},
    {"codePage", &halvery::SwitchValues::codePage, 0, 63},
    {"qrCode", &halvery::SwitchValues::qrCode, 0, 1},
    {"maxiCode", &halvery::SwitchValues::maxiCode, 0, 1},
    {"dataMatrix", &halvery::SwitchValues::dataMatrix, 0, 1},
    {"pdf417", &halvery::SwitchValues::pdf417, 0, 1},
    {"powerOffTime", &halvery::SwitchValues::powerOffTime, 0, 127},
    {"powerSaveTime", &halvery::SwitchValues::powerSaveTime, 0, 255},
    {"msrTrigger", &halvery::SwitchValues::msrTrigger, 0, 15},
    {"sentinelMode", &halvery::SwitchValues::sentinelMode, 0, 2},
    {"service", &halvery::SwitchValues::service, 0, 1},
    {"beepLowBattery", &halvery::SwitchValues::beepLowBattery, 0, 1},
    {"beepPaper", &halvery::SwitchValues::beepPaper, 0, 1},
    {"fontType", &halvery::SwitchValues::fontType, 0, 3},
    {"serialBaud", &halvery::SwitchValues::serialBaud, 1200, 115200},
    {"serialParity", &halvery::SwitchValues::serialParity, 0, 2},
    {"serialFlow", &halvery::SwitchValues::serialFlow, 0, 1},
    {"serialDataBits", &halvery::SwitchValues::serialDataBits, 7, 8},
    {"rfInterface", &halvery::SwitchValues::rfInterface, 0, 2},
    {"btSecurity", &halvery::SwitchValues::btSecurity, 0, 1},
    {"btMode", &halvery::SwitchValues::btMode, 0, 2},
};

std::string* textField(MemorySwitchSet& set, const std::string& name, std::size_t& limit) {
    limit = halvery::kTrackCodeMax;
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        if (name == "trackStart" + std::to_string(t))
            return &set.trackStart[i];
        if (name == "trackEnd" + std::to_string(t))
            return &set.trackEnd[i];
    }
    limit = halvery::kBtPinMax;
    if (name == "btPin")
        return &set.btPin;
    limit = halvery::kBtNameMax;
    if (name == "btName")
        return &set.btName;
    return nullptr;
}

std::optional<long> number(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0')
        return std::nullopt;
    return value;
}

// Applies FIELD=VALUE; an error text when the field or value is not accepted.
std::string applySetting(MemorySwitchSet& set, const std::string& assignment) {
    const std::size_t eq = assignment.find('=');
    if (eq == std::string::npos)
        return "--set needs FIELD=VALUE: " + assignment;
    const std::string name = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    for (const IntField& f : kIntFields) {
        if (name != f.name)
            continue;
        const auto n = number(value);
        if (!n || *n < f.low || *n > f.high)
            return name + ": " + std::to_string(f.low) + " to " + std::to_string(f.high);
        if (name == "serialBaud" && halvery::serialBaudText(static_cast<std::int32_t>(*n)) != value)
            return "serialBaud: 1200, 4800, 9600, 19200, 38400, 57600 or 115200";
        set.*f.member = static_cast<std::int32_t>(*n);
        return {};
    }
    if (name == "blackMark") {
        if (value.size() != 2 ||
            !halvery::blackMarkValid(halvery::blackMarkPair(value[0], value[1])))
            return "blackMark: 00 (none), 01 (front) or 10 (rear)";
        set.blackMark = halvery::blackMarkPair(value[0], value[1]);
        return {};
    }
    std::size_t limit = 0;
    if (std::string* text = textField(set, name, limit)) {
        if (value.size() > limit)
            return name + ": at most " + std::to_string(limit) + " characters";
        *text = value;
        return {};
    }
    return "unknown field " + name;
}

void reportFields(Cli& cli, const MemorySwitchSet& set) {
    for (const IntField& f : kIntFields)
        cli.field(QString::fromLatin1(f.name), set.*f.member);
    const char pair[] = {static_cast<char>(set.blackMark & 0xFF),
                         static_cast<char>(set.blackMark >> 8), 0};
    cli.field(QStringLiteral("blackMark"), QString::fromLatin1(pair));
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        cli.field(QStringLiteral("trackStart%1").arg(t), halverycli::latin1(set.trackStart[i]));
        cli.field(QStringLiteral("trackEnd%1").arg(t), halverycli::latin1(set.trackEnd[i]));
    }
    cli.field(QStringLiteral("btPin"), halverycli::latin1(set.btPin));
    cli.field(QStringLiteral("btName"), halverycli::latin1(set.btName));
}

// Runs the steps of a job in order, with progress; 0 or the failing step's result code.
int runSteps(Cli& cli, SwitchMode mode, MemorySwitchSet& set, const char* label) {
    const auto steps = halvery::switchSteps(mode, set);
    std::size_t done = 0;
    for (const halvery::SwitchStep& step : steps) {
        ++done;
        if (!step.applies())
            continue;
        if (const int rc = step.run(); rc != halvery::Result::Success) {
            cli.failMessage(halverycli::stringTableText(step.messageId));
            cli.fail(halverycli::switchStepName(step), rc);
            return rc;
        }
        cli.progress(label, static_cast<int>(done * 100 / steps.size()));
    }
    return halvery::Result::Success;
}

int runSwitches(Cli& cli, const std::vector<std::string>& args) {
    if (args.empty())
        return cli.usageError("switches needs read, write or default");
    if (cli.options.port.empty())
        return cli.usageError("switches needs --port");
    const std::string& action = args[0];
    MemorySwitchSet set;
    set.context = &cli.context;
    std::vector<std::string> assignments;
    if (action == "write") {
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--skip-bluetooth") {
                set.skipBluetooth = 1;
            } else if (args[i] == "--set" && i + 1 < args.size()) {
                assignments.push_back(args[++i]);
            } else {
                return cli.usageError("switches write: (--set FIELD=VALUE)... [--skip-bluetooth]");
            }
        }
        if (assignments.empty())
            return cli.usageError("switches write needs at least one --set FIELD=VALUE");
        // Check every assignment before anything is sent.
        MemorySwitchSet check;
        for (const std::string& a : assignments)
            if (const std::string error = applySetting(check, a); !error.empty())
                return cli.usageError(error);
    } else if ((action == "read" || action == "default") && args.size() == 1) {
    } else {
        return cli.usageError("switches read | switches write (--set FIELD=VALUE)... | "
                              "switches default");
    }

    // Fields the printer cannot report keep the stored values.
    set.loadSettings();
    if (cli.identify() != halvery::Result::Success)
        return halverycli::kExitFailure;
    if (action == "default") {
        if (runSteps(cli, SwitchMode::FactoryDefault, set, "factory default") != 0)
            return halverycli::kExitFailure;
        cli.field(QStringLiteral("result"), QStringLiteral("factory defaults written"));
        return halverycli::kExitOk;
    }
    if (runSteps(cli, SwitchMode::ReadSwitches, set, "get status") != 0)
        return halverycli::kExitFailure;
    if (action == "write") {
        for (const std::string& a : assignments)
            applySetting(set, a);
        if (runSteps(cli, SwitchMode::WriteSwitches, set, "set status") != 0)
            return halverycli::kExitFailure;
        set.saveSettings();
    }
    cli.field(QStringLiteral("language-text"), halverycli::latin1(cli.context.languageText));
    cli.field(QStringLiteral("msr-mode"),
              QStringLiteral("0x%1").arg(cli.context.msrMode, 2, 16, QLatin1Char('0')));
    reportFields(cli, set);
    return halverycli::kExitOk;
}

} // namespace

HALVERY_CLI_COMMAND(runSwitches, "switches",
                    "switches read             every memory switch field by name\n"
                    "  switches write (--set FIELD=VALUE)... [--skip-bluetooth]\n"
                    "                          read, change, write in the progress dialog's order\n"
                    "  switches default        factory defaults");

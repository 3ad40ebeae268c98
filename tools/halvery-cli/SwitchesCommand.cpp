// switches read | write (--set FIELD=VALUE | --from FILE.json)... [--verify] [--backup FILE]
// [--skip-bluetooth] | default
#include "Cli.h"
#include "Texts.h"
#include "dialog/io/UserFile.h"
#include "halvery/commands/MemorySwitchSet.h"
#include "halvery/commands/SwitchProfile.h"

#include <QString>
#include <cstdio>
#include <cstring>

namespace {

using halvery::MemorySwitchSet;
using halvery::SwitchMode;
using halverycli::Cli;

// Applies FIELD=VALUE; an error text when the field or value is not accepted.
std::string applySetting(halvery::SwitchValues& values, const std::string& assignment) {
    // Splits at the first '=', so "speed=a=b" gives field "speed" and value "a=b". setSwitchField
    // judges the field and value, and its empty text means the change was accepted.
    const std::size_t eq = assignment.find('=');
    if (eq == std::string::npos)
        return "--set needs FIELD=VALUE: " + assignment;
    return halvery::setSwitchField(values, assignment.substr(0, eq), assignment.substr(eq + 1));
}

// Field names and their order come from switchFieldTexts, but each value comes from the profile
// JSON, so numbers and flags keep their JSON types. A name the profile lacks is reported with an
// undefined value.
void reportFields(Cli& cli, const MemorySwitchSet& set) {
    const QJsonObject profile = halvery::switchProfileJson(set);
    for (const auto& [name, text] : halvery::switchFieldTexts(set)) {
        const QString key = QString::fromStdString(name);
        cli.field(key, profile.value(key));
    }
}

// The first field written that the printer does not hold, as "verify: FIELD differs (sent
// "A", printer holds "B")"; empty when every one matches. Fields not written are passed over;
// the PIN is named but never shown.
std::string firstDifference(const MemorySwitchSet& written, const MemorySwitchSet& held) {
    // Fields are paired by index, which relies on both lists coming in the same order. Entries
    // past the end of the shorter list are not compared.
    const auto sent = halvery::switchFieldTexts(written);
    const auto back = halvery::switchFieldTexts(held);
    for (std::size_t i = 0; i < sent.size() && i < back.size(); ++i) {
        const std::string& name = sent[i].first;
        // rfind at position 0 is a prefix test. With --skip-bluetooth, every field whose name
        // begins with "bt" is passed over because it was not sent.
        if (written.skipBluetooth != 0 && name.rfind("bt", 0) == 0)
            continue;
        if (sent[i].second == back[i].second)
            continue;
        if (name == "btPin")
            return "verify: " + name + " differs";
        return "verify: " + name + " differs (sent \"" + sent[i].second + "\", printer holds \"" +
               back[i].second + "\")";
    }
    return {};
}

// Runs the steps of a job in order, with progress; 0 or the failing step's result code.
int runSteps(Cli& cli, SwitchMode mode, MemorySwitchSet& set, const char* label) {
    // done also counts skipped steps, so progress follows position in the list: the 3rd of 8 steps
    // reports 3*100/8 = 37. Skipped steps print no progress. An empty list returns success without
    // dividing.
    const auto steps = halvery::switchSteps(mode, set);
    std::size_t done = 0;
    for (const halvery::SwitchStep& step : steps) {
        ++done;
        if (!step.applies())
            continue;
        if (const int rc = step.run(); rc != halvery::Result::Success) {
            // The step's string-table message goes out before the step name and result code.
            cli.failMessage(halverycli::stringTableText(step.messageId));
            cli.fail(halverycli::switchStepName(step), rc);
            return rc;
        }
        cli.progress(label, static_cast<int>(done * 100 / steps.size()));
    }
    return halvery::Result::Success;
}

// What `switches write` takes besides the changes.
struct WriteOptions {
    std::vector<std::string> assignments;
    std::vector<std::string> profiles;
    bool verify = false;
    std::string backupFile;
};

const char kWriteUsage[] = "switches write (--set FIELD=VALUE | --from FILE.json)... [--verify] "
                           "[--backup FILE.json] [--skip-bluetooth]";

// Applies the profiles, then the assignments, to `values`; kExitOk or the usage error's status.
int applyChanges(Cli& cli, const WriteOptions& write, halvery::SwitchValues& values) {
    for (const std::string& path : write.profiles) {
        const halvery::SwitchProfileRead read = halvery::readSwitchProfile(path, values);
        if (read.status != halvery::SwitchProfileRead::Status::Read)
            return cli.usageError("switches write: --from " + path + ": " + read.detail);
    }
    for (const std::string& a : write.assignments)
        if (const std::string error = applySetting(values, a); !error.empty())
            return cli.usageError(error);
    return halverycli::kExitOk;
}

int runSwitches(Cli& cli, const std::vector<std::string>& args) {
    if (args.empty())
        return cli.usageError("switches needs read, write or default");
    if (cli.options.port.empty())
        return cli.usageError("switches needs --port");
    const std::string& action = args[0];
    // This one set is carried through the read, change, write and verify stages. Its context
    // points at the CLI's shared context, from which reportPrinter later takes the language text
    // and the MSR mode.
    MemorySwitchSet set;
    set.context = &cli.context;
    WriteOptions write;
    if (action == "write") {
        // Each value option takes the next argument. The usage error is returned for a value
        // option given last, for an unknown word, and for --backup followed by an empty name.
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--skip-bluetooth") {
                set.skipBluetooth = 1;
            } else if (args[i] == "--verify") {
                write.verify = true;
            } else if (args[i] == "--set" && i + 1 < args.size()) {
                write.assignments.push_back(args[++i]);
            } else if (args[i] == "--from" && i + 1 < args.size()) {
                write.profiles.push_back(args[++i]);
            } else if (args[i] == "--backup" && i + 1 < args.size() && !args[i + 1].empty()) {
                write.backupFile = args[++i];
            } else {
                return cli.usageError(kWriteUsage);
            }
        }
        if (write.assignments.empty() && write.profiles.empty())
            return cli.usageError(
                "switches write needs at least one --set FIELD=VALUE or --from FILE.json");
        // Check every change before anything is sent.
        MemorySwitchSet check;
        // The changes go into a throwaway set, so a bad field, value or profile file ends the
        // command before identify is called. The real set receives the same changes again after
        // the printer has been read.
        if (const int status = applyChanges(cli, write, check); status != halverycli::kExitOk)
            return status;
    } else if ((action == "read" || action == "default") && args.size() == 1) {
    } else {
        return cli.usageError("switches read | " + std::string(kWriteUsage) +
                              " | switches default");
    }

    // Fields the printer cannot report keep the stored values.
    set.loadSettings();
    // identify runs before any step. When it fails, the command ends with kExitFailure.
    if (cli.identify() != halvery::Result::Success)
        return halverycli::kExitFailure;
    if (action == "default") {
        // A factory default only writes. Nothing is read back afterwards, so the single result
        // field is the whole output.
        if (runSteps(cli, SwitchMode::FactoryDefault, set, "factory default") != 0)
            return halverycli::kExitFailure;
        cli.field(QStringLiteral("result"), QStringLiteral("factory defaults written"));
        return halverycli::kExitOk;
    }
    // Both read and write begin with a full read. A write therefore changes only the named fields
    // and sends the rest back as the printer reported them.
    if (runSteps(cli, SwitchMode::ReadSwitches, set, "get status") != 0)
        return halverycli::kExitFailure;
    // The lambda reports context and set as they stand when it is called: before a write it shows
    // what the printer held, and at the end it shows what was read or written.
    auto reportPrinter = [&cli, &set] {
        cli.field(QStringLiteral("language-text"), halverycli::latin1(cli.context.languageText));
        cli.field(QStringLiteral("msr-mode"),
                  QStringLiteral("0x%1").arg(cli.context.msrMode, 2, 16, QLatin1Char('0')));
        reportFields(cli, set);
    };
    if (action == "write") {
        if (!write.backupFile.empty()) {
            // What the printer held, in the read --json form, before anything is written.
            reportPrinter();
            // The backup text is built from the fields just reported. It therefore has the read
            // --json shape and can be given back through --from.
            const std::string text = halvery::switchProfileText(cli.fieldsObject());
            if (const dialog::io::FileStatus saved = dialog::io::writeUserFile(
                    write.backupFile, text, dialog::io::FileAccess::OwnerOnly);
                !saved)
                return cli.usageError("switches write: cannot write the backup " +
                                      write.backupFile + ": " +
                                      (saved.error == dialog::io::FileError::NotRegular
                                           ? "not a regular file"
                                           : std::strerror(saved.errnum)));
        }
        // Checked above: the same changes are taken again.
        (void)applyChanges(cli, write, set);
        if (runSteps(cli, SwitchMode::WriteSwitches, set, "set status") != 0)
            return halverycli::kExitFailure;
        // Stored settings are updated only after every write step has succeeded.
        set.saveSettings();
        if (write.verify) {
            // Fields the printer cannot report keep what was written.
            MemorySwitchSet held;
            // Assigning through a SwitchValues reference copies only that base part of set, so
            // fields the read cannot fill start out equal to what was written. context and
            // skipBluetooth are then set separately.
            static_cast<halvery::SwitchValues&>(held) = set;
            held.context = &cli.context;
            held.skipBluetooth = set.skipBluetooth;
            if (runSteps(cli, SwitchMode::ReadSwitches, held, "verify") != 0)
                return halverycli::kExitFailure;
            // A mismatch returns kExitVerify, which the usage text lists as status 6, so it is
            // kept apart from a failed step.
            if (const std::string differs = firstDifference(set, held); !differs.empty()) {
                cli.failMessage(differs);
                return halverycli::kExitVerify;
            }
            std::fprintf(stderr, "verify: the printer holds every field written\n");
        }
    }
    // For read, this reports what was just read. After a write, it reports set, which now holds
    // the values that were written.
    reportPrinter();
    return halverycli::kExitOk;
}

} // namespace

HALVERY_CLI_COMMAND(
    runSwitches, "switches",
    "switches read             every memory switch field by name\n"
    "  switches write (--set FIELD=VALUE | --from FILE.json)... [--verify]\n"
    "                 [--backup FILE.json] [--skip-bluetooth]\n"
    "                          read, change, write in the progress dialog's order;\n"
    "                          --from takes a switches read --json file, --set\n"
    "                          after it; --verify reads back and compares;\n"
    "                          --backup saves what was read before the write\n"
    "  switches default        factory defaults");

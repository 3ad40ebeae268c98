/*
 * Runs corvane-cli's four maintenance commands. runMaintenanceCommand checks that firmware and
 * cert-upload have a module to reach, then passes the remaining arguments to one command function,
 * which parses them itself and returns an exit status. Firmware and cert-upload first log in by
 * reading the module's record through logIn, and only then run their transfer over a new
 * ModuleLink. Cert-download and aging go straight to the module over TCP. Each command builds its
 * transfer or test object before an InterruptWatcher whose callback stops that object, so SIGINT
 * or SIGTERM ends the work early and the command returns the watcher's status once it has wound
 * down.
 */
#include "tools/corvane-cli/MaintenanceCommands.h"

#include "corvane/fleet/CliCommon.h"
#include "corvane/fleet/ModuleSteps.h"
#include "corvane/maintenance/AgingFigures.h"
#include "corvane/maintenance/AgingTest.h"
#include "corvane/maintenance/CertificateTransfer.h"
#include "corvane/maintenance/FirmwareTransfer.h"
#include "corvane/protocol/ConfigExchange.h"
#include "corvane/protocol/ModuleLink.h"
#include "dialog/io/UserFile.h"
#include "tools/corvane-cli/InterruptWatcher.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace corvane;

namespace corvanecli {

namespace {

// Prints the complaint and then the whole maintenance usage text to stderr. Every argument error
// in this file returns through here with the Usage status.
int usage(const std::string& message) {
    std::cerr << "corvane-cli: " << message << "\n" << kMaintenanceUsage;
    return Usage;
}

// Accepts only a base-10 whole number that fills all of `text` and lies within [min, max]. For
// example "12" gives 12, while "", "12k" (end stops at 'k'), an overflow (errno set) and "0" with
// min 1 all give nothing. strtol skips leading whitespace, so " 12" is accepted.
std::optional<long> parseCount(const std::string& text, long min, long max) {
    char* end = nullptr;
    // Cleared first because strtol sets errno on overflow but never resets it.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != '\0' || value < min || value > max)
        return std::nullopt;
    return value;
}

// A host selects TCP to that address. Without one the link is serial on serialPort, with module
// address 0. The link's notices are passed on through say.
LinkTarget linkTarget(const ModuleTarget& target) {
    LinkTarget link;
    link.mode = target.host ? LinkMode::Tcp : LinkMode::Serial;
    link.moduleAddress = target.host.value_or(0);
    link.serialPort = target.serialPort;
    link.onNotice = [](std::string_view text) { say(text); };
    return link;
}

// The login the configuration read does, as the window does before a transfer. With `backup`,
// the record read is saved there before anything changes; `infoOut` receives the module's facts.
int logIn(const ModuleTarget& target, const std::string& backup = {},
          ModuleInfo* infoOut = nullptr) {
    ModuleLink link;
    ModuleInfo info;
    ModuleConfig config;
    StepResult read;
    // The opening is checked before the read result, so a port that did not open is reported by
    // sayPortOpenFailed rather than by a read reason.
    const LinkOpening opening = runOnModuleLink(link, linkTarget(target), [&](ModuleLink& l) {
        read = readRecord(l, {target.userId, target.password}, info, config);
    });
    if (!opening.opened) {
        sayPortOpenFailed(opening);
        return Failure;
    }
    if (!read.ok()) {
        say(read.reason);
        // The read's own exit status is passed back unchanged.
        return read.exit;
    }
    // The backup is written only after a successful read, so a failed login never leaves a file. A
    // failed write stops the command before anything is sent.
    if (!backup.empty()) {
        if (const StepResult saved = saveBackup(backup, info, config); !saved.ok()) {
            std::cerr << "corvane-cli: " << saved.reason << "\n";
            return saved.exit;
        }
    }
    // Filled only on the way to Success.
    if (infoOut)
        *infoOut = info;
    return Success;
}

// What a firmware command with --skip-if-version prints: whether it sent, and the version
// the module reported before.
void printFirmwareResult(const ModuleTarget& target, bool changed, const std::string& version) {
    if (target.json) {
        QJsonObject result;
        result.insert("changed", changed);
        result.insert("version", QString::fromStdString(version));
        std::cout << QJsonDocument(result).toJson(QJsonDocument::Indented).toStdString();
    } else if (!changed) {
        std::cout << "unchanged\n";
    }
}

// FILE and the two options may come in any order. An option takes the next argument only when that
// argument exists and is not empty. A second bare word, any other dash word, or an option without
// its value is refused.
int commandFirmware(const ModuleTarget& target, const std::vector<std::string>& args) {
    std::string file, backup;
    std::optional<std::string> skipVersion;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--backup" && i + 1 < args.size() && !args[i + 1].empty())
            backup = args[++i];
        else if (args[i] == "--skip-if-version" && i + 1 < args.size() && !args[i + 1].empty())
            skipVersion = args[++i];
        else if (file.empty() && !args[i].empty() && args[i][0] != '-')
            file = args[i];
        else
            return usage("firmware: unexpected " + args[i]);
    }
    if (file.empty())
        return usage("firmware needs FILE");
    // The file is checked, and its verdict said, before any module is contacted. Any verdict but
    // Selected is a usage error.
    Bytes image;
    const FirmwareFileCheck check = loadFirmwareFile(file, image);
    say(firmwareFileText(check));
    if (check != FirmwareFileCheck::Selected)
        return Usage;

    FirmwareTransfer transfer(std::move(image));
    // The watcher is declared after transfer, so it is destroyed first and its thread has stopped
    // before the transfer goes away. From here on, a signal during the login or the send calls
    // requestStop.
    InterruptWatcher watcher([&] { transfer.requestStop(); });
    ModuleInfo info;
    // If a signal came during a failed login, the command returns the signal's status (130 or 143)
    // instead of the login's.
    if (const int login = logIn(target, backup, &info); login != Success)
        return watcher.interrupted() ? watcher.exitStatus() : login;
    // A signal that arrives after a successful login still keeps the image from being sent.
    if (watcher.interrupted())
        return watcher.exitStatus();
    // Compared as "read --json" shows the version, exactly: no trimming, no case folding.
    if (skipVersion && info.firmwareVersion == *skipVersion) {
        printFirmwareResult(target, false, info.firmwareVersion);
        return Success;
    }

    // Starting at -1 makes the first callback print even at 0%. After that only a change of
    // percentage prints, so many small chunks do not flood stderr.
    int shown = -1;
    transfer.setProgressCallback([&](int) {
        const int percent = transfer.percentage();
        if (percent != shown) {
            shown = percent;
            std::cerr << "firmware " << percent << "% (" << transfer.sentBytes() << "/"
                      << transfer.imageSize() << " bytes)\n";
        }
    });
    ModuleLink link;
    LinkOpening opening;
    // opening is filled so that a port that fails to open can be explained by sayPortOpenFailed.
    const FirmwareOutcome outcome = transfer.runOn(link, linkTarget(target), &opening);
    if (outcome == FirmwareOutcome::PortOpenFailed)
        sayPortOpenFailed(opening);
    else
        say(firmwareOutcomeText(outcome));
    // Checked after the outcome is said, so the user sees how the transfer ended even when the
    // signal decides the status.
    if (watcher.interrupted())
        return watcher.exitStatus();
    const int status = firmwareExit(outcome);
    // The JSON or text result is printed only on success, carrying the version read before the
    // send.
    if (skipVersion && status == Success)
        printFirmwareResult(target, true, info.firmwareVersion);
    return status;
}

int commandCertUpload(const ModuleTarget& target, const std::vector<std::string>& args) {
    // Takes exactly the kind and then FILE, in that order. No options are accepted here.
    if (args.size() != 2)
        return usage("cert-upload needs ca|client-key|client-pem and FILE");
    CertificateKind kind;
    if (args[0] == "ca")
        kind = CertificateKind::Ca;
    else if (args[0] == "client-key")
        kind = CertificateKind::ClientKey;
    else if (args[0] == "client-pem")
        kind = CertificateKind::ClientPem;
    else
        return usage("cert-upload: the kind is ca, client-key or client-pem");
    Bytes certificate;
    const CertificateFileCheck check = loadCertificateFile(args[1], certificate);
    say(certificateFileText(check));
    if (check != CertificateFileCheck::Selected)
        return Usage;

    CertificateUpload upload(kind, std::move(certificate));
    InterruptWatcher watcher([&] { upload.abort(); });
    // This login takes no backup and keeps no module facts.
    if (const int login = logIn(target); login != Success)
        return watcher.interrupted() ? watcher.exitStatus() : login;
    if (watcher.interrupted())
        return watcher.exitStatus();
    ModuleLink link;
    LinkOpening opening;
    const UploadOutcome outcome = upload.runOn(link, linkTarget(target), &opening);
    say(uploadOutcomeText(outcome));
    // The window's notice for this one is the not-connected one; the reason still helps.
    if (outcome == UploadOutcome::PortOpenFailed)
        sayWhyPortDidNotOpen(opening);
    if (watcher.interrupted())
        return watcher.exitStatus();
    // Every outcome other than Completed is reported as plain Failure.
    return outcome == UploadOutcome::Completed ? Success : Failure;
}

int commandCertDownload(const ModuleTarget& target, const std::vector<std::string>& args) {
    std::string file;
    bool force = false;
    // --force may appear anywhere. A second file name or any other dash word is refused.
    for (const std::string& arg : args) {
        if (arg == "--force")
            force = true;
        else if (file.empty() && !arg.empty() && arg[0] != '-')
            file = arg;
        else
            return usage("cert-download: unexpected " + arg);
    }
    if (file.empty())
        return usage("cert-download needs FILE");
    if (!target.host)
        return usage("cert-download runs over TCP only: give --host ADDR");
    const QString path = QString::fromStdString(file);
    // An existing file is refused before the module is contacted. --force lets the download go
    // ahead over it.
    if (dialog::io::userFileExists(file) && !force)
        return usage("cert-download: " + file + " exists; --force replaces it");

    CertificateDownload download;
    InterruptWatcher watcher([&] { download.abort(); });
    // There is no login step. The download talks to the module's address over a TcpLink directly.
    TcpLink link;
    link.setModuleAddress(*target.host);
    const DownloadOutcome outcome = download.run(link, path);
    say(downloadOutcomeText(outcome));
    // The module never says how large its bundle is: the count alone is true.
    std::cerr << "received " << download.receivedLength() << " bytes\n";
    // Checked only after the outcome and byte count have been reported.
    if (watcher.interrupted())
        return watcher.exitStatus();
    return outcome == DownloadOutcome::Completed ? Success : Failure;
}

// One object per request row. rttMs is omitted when roundTripMs is negative, rather than written
// as a negative number.
QJsonObject rowJson(const AgingRow& row) {
    QJsonObject o;
    o.insert("no", row.number);
    o.insert("txRx", QString::fromStdString(row.txRx));
    o.insert("sendTime", QString::fromStdString(row.sendTime));
    o.insert("responseTime", QString::fromStdString(row.responseTime));
    // The status text is converted with its explicit length instead of relying on a terminator.
    o.insert("status",
             QString::fromUtf8(agingStatusText(row.status).data(),
                               static_cast<qsizetype>(agingStatusText(row.status).size())));
    if (row.roundTripMs >= 0)
        o.insert("rttMs", row.roundTripMs);
    return o;
}

// A figure with no value becomes JSON null rather than being dropped, so all three time keys are
// always present.
QJsonObject figuresJson(const AgingFigures& figures) {
    const auto ms = [](std::optional<double> value) {
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    };
    QJsonObject o;
    o.insert("medianMs", ms(figures.medianMs));
    o.insert("percentile95Ms", ms(figures.percentile95Ms));
    o.insert("maximumMs", ms(figures.maximumMs));
    o.insert("success", figures.successes);
    o.insert("checksumError", figures.checksumErrors);
    o.insert("receiveError", figures.receiveErrors);
    o.insert("apDisconnected", figures.apDisconnections);
    return o;
}

// " ms" is appended only when there is a value. A missing figure shows agingMsText's text alone.
std::string msLine(std::optional<double> ms) {
    return agingMsText(ms) + (ms ? " ms" : "");
}

// Columns in the same order, and with the same double tabs, as the header printed before the run.
std::string rowLine(const AgingRow& row) {
    return std::to_string(row.number) + "\t\t" + row.txRx + "\t\t" + row.sendTime + "\t\t" +
           row.responseTime + "\t\t" + std::string(agingStatusText(row.status));
}

int commandAging(const ModuleTarget& target, const std::vector<std::string>& args) {
    std::optional<long> size, count, seconds;
    AgingMode mode = AgingMode::Both;
    std::string saveFile, csvFile;
    // Each option needs a following argument. An option left last on the line falls through to the
    // final else and is reported as unexpected.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--size" && hasValue) {
            // The engine refuses a size outside 1-2048 as the window does.
            if (!(size = parseCount(args[++i], -1000000, 1000000)))
                return usage("aging: --size needs a number of KB");
        } else if (arg == "--mode" && hasValue) {
            const std::string& m = args[++i];
            if (m == "tx")
                mode = AgingMode::Tx;
            else if (m == "rx")
                mode = AgingMode::Rx;
            else if (m == "both")
                mode = AgingMode::Both;
            else
                return usage("aging: --mode is tx, rx or both");
        } else if (arg == "--count" && hasValue) {
            // The range 1..100000000 fits in an int, so the casts below keep the value.
            if (!(count = parseCount(args[++i], 1, 100000000)))
                return usage("aging: --count needs a positive number");
        } else if (arg == "--seconds" && hasValue) {
            if (!(seconds = parseCount(args[++i], 1, 100000000)))
                return usage("aging: --seconds needs a positive number");
        } else if (arg == "--save" && hasValue) {
            saveFile = args[++i];
        } else if (arg == "--csv" && hasValue) {
            csvFile = args[++i];
        } else {
            return usage("aging: unexpected " + arg);
        }
    }
    if (!size)
        return usage("aging needs --size KB");
    // Exactly one limit is allowed: both given, or neither, is refused. The one not given is
    // passed as 0 in the limits below.
    if (count.has_value() == seconds.has_value())
        return usage("aging needs one of --count N and --seconds S");
    if (!target.host)
        return usage("aging runs over TCP only: give --host ADDR");

    // A CSV that cannot be written is refused before the run: the run is the costly part.
    dialog::io::ReplacingFile csv;
    if (!csvFile.empty()) {
        const dialog::io::FileStatus opened = csv.open(csvFile);
        // A NotRegular failure whose errno is not EISDIR is worded "not a regular file". A
        // directory and every other failure use strerror's text.
        if (!opened) {
            std::cerr << "corvane-cli: cannot write " << csvFile << ": "
                      << (opened.error == dialog::io::FileError::NotRegular &&
                                  opened.errnum != EISDIR
                              ? "not a regular file"
                              : std::strerror(opened.errnum))
                      << "\n";
            return Usage;
        }
    }

    AgingTest test;
    test.setModuleAddress(*target.host);
    // The folder that QStandardPaths returns depends on the organization and application names set
    // in runMaintenanceCommand.
    test.setDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // In text mode the header is printed now and each changed row streams as it happens. With
    // --json nothing is printed until the run ends.
    if (!target.json) {
        std::cout << "No\t\tTX/RX\t\tSend Time\t\tResponse Time\t\tStatus\n" << std::flush;
        test.setUpdateCallback([](const AgingUpdate& update) {
            if (update.kind == AgingUpdate::RowChanged)
                std::cout << rowLine(update.row) << "\n" << std::flush;
        });
    }
    InterruptWatcher watcher([&] { test.stop(); });
    test.arm();
    const AgingLimits limits{static_cast<int>(count.value_or(0)),
                             static_cast<int>(seconds.value_or(0))};
    // The size is passed on as parsed. Any range check on it is left to the engine.
    const AgingOutcome outcome = test.run(mode, static_cast<int>(*size), limits);
    say(agingOutcomeText(outcome));
    // NotConnected and WrongSetup end the command before any output, CSV or saved list. Any other
    // outcome goes on to report what was gathered.
    if (outcome == AgingOutcome::NotConnected)
        return Failure;
    if (outcome == AgingOutcome::WrongSetup)
        return Usage;

    const AgingCounters counters = test.counters();
    const std::vector<AgingRow> rows = test.rows();
    // The figures are derived from the row list, while the counters come from the test itself.
    const AgingFigures figures = agingFigures(rows);
    if (target.json) {
        QJsonArray rowsJson;
        for (const AgingRow& row : rows)
            rowsJson.append(rowJson(row));
        QJsonObject countersJson;
        countersJson.insert("success", counters.success);
        countersJson.insert("checksumError", counters.checksumError);
        countersJson.insert("receiveError", counters.receiveError);
        countersJson.insert("apDisconnected", counters.apDisconnected);
        QJsonObject root;
        root.insert("rows", rowsJson);
        root.insert("counters", countersJson);
        root.insert("runningTime", QString::fromStdString(test.runningTime()));
        root.insert("figures", figuresJson(figures));
        std::cout << QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
    } else {
        std::cout << "Success transfer: " << counters.success << "\n"
                  << "Checksum Error: " << counters.checksumError << "\n"
                  << "Receive Error: " << counters.receiveError << "\n"
                  << "AP Disconnected: " << counters.apDisconnected << "\n"
                  << "Running Time: " << test.runningTime() << "\n"
                  << "RTT median: " << msLine(figures.medianMs) << "\n"
                  << "RTT 95th percentile: " << msLine(figures.percentile95Ms) << "\n"
                  << "RTT maximum: " << msLine(figures.maximumMs) << "\n";
    }
    // The CSV was opened before the run, but it is written and committed only now. A failure in
    // either step gives Failure.
    if (!csvFile.empty() && !(csv.write(agingCsv(rows)) && csv.commit())) {
        std::cerr << "corvane-cli: cannot write " << csvFile << "\n";
        return Failure;
    }
    if (!saveFile.empty() && !test.saveList(QString::fromStdString(saveFile))) {
        std::cerr << "corvane-cli: cannot write " << saveFile << "\n";
        return Failure;
    }
    // The signal status is chosen only after results have been printed and files saved, so a
    // stopped run still leaves its outputs.
    if (watcher.interrupted())
        return watcher.exitStatus();
    // The run ends as "Completed" whatever each request met; success means every one of them
    // came back whole.
    const int failed = counters.checksumError + counters.receiveError + counters.apDisconnected;
    // For example, 10 successes with 1 receive error is Failure, and so is 0 successes with 0
    // errors.
    return outcome == AgingOutcome::Completed && counters.success > 0 && failed == 0 ? Success
                                                                                     : Failure;
}

} // namespace

// These are exactly the four names that runMaintenanceCommand dispatches.
bool isMaintenanceCommand(const std::string& command) {
    return command == "firmware" || command == "cert-upload" || command == "cert-download" ||
           command == "aging";
}

// The application names are set first because commandAging's data folder comes from
// QStandardPaths.
int runMaintenanceCommand(const ModuleTarget& target, const std::string& command,
                          const std::vector<std::string>& args) {
    // The aging data file lives in Corvane's per-user data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Vantori"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    // Only firmware and cert-upload are checked for a module here. cert-download and aging each
    // check for --host themselves, since they run over TCP only.
    const bool needsModule = command == "firmware" || command == "cert-upload";
    if (needsModule && !target.host && target.serialPort.empty())
        return usage(command + " needs --host ADDR or --serial PORT");
    if (command == "firmware")
        return commandFirmware(target, args);
    if (command == "cert-upload")
        return commandCertUpload(target, args);
    if (command == "cert-download")
        return commandCertDownload(target, args);
    // Any other name runs aging, so callers must filter with isMaintenanceCommand first.
    return commandAging(target, args);
}

} // namespace corvanecli

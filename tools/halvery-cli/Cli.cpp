/*
 * Provides the machinery that subcommands share. It keeps a process-wide command table, which
 * registerCommand fills during static initialisation and commands() reads. It opens the port after
 * copying the global options into the printer context, and it identifies the printer. It reports
 * failures and progress on stderr and turns them into exit statuses. Commands collect results with
 * field(), and printFields later writes them either as text lines in first-given order or as one
 * JSON object.
 */
#include "Cli.h"

#include "Texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

namespace halverycli {

namespace {

// A function-local static is built on its first call, so registrations that run from other files'
// static initialisers never reach a vector that is not yet constructed.
std::vector<Command>& table() {
    static std::vector<Command> all;
    return all;
}

// Arrays are flattened recursively, so ["A1","B2"] prints as A1 B2.
QString render(const QJsonValue& value) {
    if (value.isArray()) {
        QStringList parts;
        for (const QJsonValue& item : value.toArray())
            parts << render(item);
        return parts.join(QStringLiteral(" "));
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    // Integer form keeps large counts readable: 1234567 prints as 1234567, where QString::number
    // on a double would give 1.23457e+06.
    if (value.isDouble())
        return QString::number(value.toInteger());
    return value.toString();
}

} // namespace

// Always returns true so the macro can use the call to initialise a static bool; a duplicate name
// is appended again, not merged.
bool registerCommand(const Command& command) {
    table().push_back(command);
    return true;
}

const std::vector<Command>& commands() {
    return table();
}

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Speed 0 means unset: a TCP port name gets 9100 and any other name gets 115200; the other line
// values pass through unchanged.
halvery::LineSettings Cli::lineSettings() const {
    halvery::LineSettings line = options.line;
    if (line.speed == 0) {
        const bool tcp = halvery::portKindForName(options.port) == halvery::PortKind::Tcp;
        line.speed = tcp ? 9100 : 115200;
    }
    return line;
}

// An already open port is kept as it is, so the options are copied into the context only on the
// call that opens it.
bool Cli::openPort() {
    if (context.port.isOpen())
        return true;
    context.portName = options.port;
    context.line = lineSettings();
    context.fixedPauses = options.fixedPauses;
    context.applyPortSettings();
    if (context.port.open())
        return true;
    failMessage(stringTableText(halvery::ui::Str::PortOpenError));
    sayWhyPortDidNotOpen(context.port);
    return false;
}

void Cli::sayWhyPortDidNotOpen(const halvery::PrinterPort& port) {
    const std::string detail =
        dialog::io::openFailureText(port.lastOpenFailure(), port.devicePath(),
                                    dialog::io::deviceAccessGroup(port.devicePath()));
    if (!detail.empty())
        std::fprintf(stderr, "halvery-cli: %s\n", detail.c_str());
}

// Stops at the first failing read after reporting it, and returns a result code rather than an
// exit status; fields are added only when both model and version were read.
int Cli::identify() {
    if (!openPort())
        return halvery::Result::PortNotOpen;
    if (const int rc = context.readModel(); rc != halvery::Result::Success) {
        fail("read model", rc);
        return rc;
    }
    if (const int rc = context.readVersion(); rc != halvery::Result::Success) {
        fail("read version", rc);
        return rc;
    }
    field("model-class", QString::fromLatin1(halvery::modelClassName(context.modelClass)));
    field("model-text", latin1(context.modelText));
    field("version-text", latin1(context.versionText));
    field("version", static_cast<qint64>(context.version));
    field("family", context.shortFamily() ? QStringLiteral("short") : QStringLiteral("standard"));
    return halvery::Result::Success;
}

// %.* is used because a string_view need not end in a null byte.
int Cli::fail(std::string_view step, int code) {
    const std::string_view meaning = resultMeaning(code);
    std::fprintf(stderr, "halvery-cli: %.*s failed: result %d: %.*s\n",
                 static_cast<int>(step.size()), step.data(), code, static_cast<int>(meaning.size()),
                 meaning.data());
    return kExitFailure;
}

int Cli::failMessage(std::string_view message) {
    std::fprintf(stderr, "halvery-cli: %.*s\n", static_cast<int>(message.size()), message.data());
    return kExitFailure;
}

int Cli::usageError(std::string_view message) {
    std::fprintf(stderr, "halvery-cli: %.*s (see halvery-cli --help)\n",
                 static_cast<int>(message.size()), message.data());
    return kExitUsage;
}

void Cli::progress(std::string_view step, int percent) {
    std::fprintf(stderr, "%.*s: %d%%\n", static_cast<int>(step.size()), step.data(), percent);
    std::fflush(stderr);
}

// order_ keeps first-insertion order for text output, because QJsonObject keeps its keys sorted;
// giving a name again replaces its value but keeps its place.
void Cli::field(const QString& name, const QJsonValue& value) {
    if (!fields_.contains(name))
        order_ << name;
    fields_.insert(name, value);
}

void Cli::printFields() {
    if (options.json) {
        const QByteArray text = QJsonDocument(fields_).toJson(QJsonDocument::Indented);
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        return;
    }
    for (const QString& name : order_) {
        const QByteArray line =
            (name + QStringLiteral(": ") + render(fields_.value(name))).toUtf8();
        std::printf("%s\n", line.constData());
    }
}

} // namespace halverycli

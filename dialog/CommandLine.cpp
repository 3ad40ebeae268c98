/*
 * Answers the command line in two steps that share one option set from describe().
 * answerOnTerminal() runs before any window and handles only help and version: it scans the raw
 * arguments first and parses nothing unless one of them asks. wantsResourceCheck() runs once the
 * application exists, parses again and reports --check-resources or an unknown option.
 */
#include "dialog/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace dlg {

namespace {

// Only exact matches count, so "--help=x" does not answer on the terminal here.
const char* const kTerminalOptions[] = {"-h", "--help", "-?", "--help-all", "-v", "--version"};

void describe(QCommandLineParser& parser, const ProgramInfo& info) {
    parser.setApplicationDescription(info.description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("check-resources"),
        QStringLiteral("Load %1 as a normal start does, print the folder and what was found, "
                       "and exit (1 when something is missing).")
            .arg(info.resources)));
}

// The text is written as raw bytes in the local encoding, so a '%' in it is never treated as a
// format sign.
void printTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace

std::optional<int> answerOnTerminal(int argc, char** argv, const ProgramInfo& info) {
    bool asked = false;
    // The scan stops at the first argument that matches.
    for (int i = 1; i < argc && !asked; ++i)
        for (const char* option : kTerminalOptions)
            asked = asked || std::strcmp(argv[i], option) == 0;
    if (!asked)
        return std::nullopt;
    // A core application is enough to read the arguments; no display is opened.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    describe(parser, info);
    if (!parser.parse(QCoreApplication::arguments())) {
        printTo(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n")
                            .arg(QString::fromLatin1(info.name), parser.errorText()));
        // Exit status 2 marks a usage error, as wantsResourceCheck() also reports.
        return 2;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", info.name, info.version);
        return 0;
    }
    // The help text names the program by its invoked path (arguments' first entry), and every
    // occurrence becomes info.name, e.g. "/usr/bin/corvane" turns into "corvane".
    printTo(stdout, parser.helpText().replace(QCoreApplication::arguments().constFirst(),
                                              QString::fromLatin1(info.name)));
    return 0;
}

bool wantsResourceCheck(const ProgramInfo& info, std::optional<int>& exitNow) {
    QCommandLineParser parser;
    describe(parser, info);
    if (!parser.parse(QCoreApplication::arguments())) {
        printTo(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n")
                            .arg(QString::fromLatin1(info.name), parser.errorText()));
        exitNow = 2;
        return false;
    }
    return parser.isSet(QStringLiteral("check-resources"));
}

} // namespace dlg

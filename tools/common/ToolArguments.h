// Argument parsing shared by the command-line tools: QCommandLineParser underneath, the tools'
// own wording of its errors on top, and the options in the order they were given.
#pragma once

#include <QCommandLineParser>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace toolargs {

// argv as QCommandLineParser takes it, the program name first.
inline QStringList fromArgv(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

struct ParseError {
    enum Kind { UnknownOption, MissingValue, Other } kind = Other;
    QString option; // as typed: "--host", "-x"
    QString text;   // Qt's own description, for Other
};

// Parses `arguments` (the program name first); nothing when they parse.
inline std::optional<ParseError> parse(QCommandLineParser& parser, const QStringList& arguments) {
    if (parser.parse(arguments))
        return std::nullopt;
    const auto typed = [](const QString& name) { return (name.size() == 1 ? "-" : "--") + name; };
    if (!parser.unknownOptionNames().isEmpty())
        return ParseError{
            ParseError::UnknownOption, typed(parser.unknownOptionNames().first()), {}};
    // The one other way to fail on a known option: it takes a value and ends the line.
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    if (last.startsWith('-') && parser.errorText().contains(last))
        return ParseError{ParseError::MissingValue, last, {}};
    return ParseError{ParseError::Other, {}, parser.errorText()};
}

struct Found {
    QString name;  // without dashes, as typed
    QString value; // empty for a flag
};

// The options found, in the order given, a repeated one each time; so "--set a=1 --from f
// --set b=2" keeps its order. An option that takes a value has one name.
inline std::vector<Found> inOrder(const QCommandLineParser& parser) {
    std::vector<Found> found;
    QHash<QString, qsizetype> taken;
    for (const QString& name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        const qsizetype index = taken[name]++;
        found.push_back({name, index < values.size() ? values[index] : QString()});
    }
    return found;
}

} // namespace toolargs

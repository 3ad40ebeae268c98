// The texts lupdate extracts from a program's sources, as (context, source text) pairs: what a
// translator would be offered. Runs the lupdate the build found (PROJECT_LUPDATE) over folders
// of the source tree (PROJECT_SOURCE_DIR).
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <optional>
#include <set>
#include <utility>

namespace testsupport {

using ExtractedText = std::pair<QString, QString>;

// Nothing when lupdate cannot be run or fails.
inline std::optional<std::set<ExtractedText>> extractTexts(const QStringList& folders) {
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString ts = dir.filePath(QStringLiteral("texts.ts"));
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"),
                     QStringLiteral("none"), QStringLiteral("-I"),
                     QStringLiteral(PROJECT_SOURCE_DIR)};
    for (const QString& folder : folders)
        args << QDir(QStringLiteral(PROJECT_SOURCE_DIR)).filePath(folder);
    args << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(PROJECT_LUPDATE), args);
    if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0)
        return std::nullopt;

    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::set<ExtractedText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // Control characters are written as <byte value="xd"/>.
            QString source;
            while (!(xml.readNext() == QXmlStreamReader::EndElement &&
                     xml.name() == QLatin1String("source")) &&
                   !xml.atEnd()) {
                if (xml.isCharacters())
                    source += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                    source += QChar(
                        xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
            }
            texts.emplace(context, source);
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return texts;
}

} // namespace testsupport

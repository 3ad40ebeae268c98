#include "halvery/port/CommunicationLog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <ctime>

namespace halvery {

namespace {

std::string& overridePath() {
    static std::string path;
    return path;
}

// The transferred bytes as text: up to the first 0x00, never beyond `count`.
std::string_view dataText(const std::uint8_t* bytes, int count) {
    if (bytes == nullptr || count <= 0)
        return {};
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(count) && bytes[length] != 0)
        ++length;
    return {reinterpret_cast<const char*>(bytes), length};
}

} // namespace

std::string formatLogEntry(bool isRead, std::string_view linkTag, const std::uint8_t* bytes,
                           int count, int hour, int minute, int second) {
    char prefix[48];
    std::snprintf(prefix, sizeof prefix, "- (%d:%d:%d)  ", hour, minute, second);
    std::string entry = prefix;
    entry += '[';
    entry += linkTag;
    entry += isRead ? "][<==] " : "][==>] ";
    entry += dataText(bytes, count);
    entry += isRead ? "\r\n\r\n" : "\r\n";
    entry += '\n';
    return entry;
}

std::string communicationLogPath() {
    if (!overridePath().empty())
        return overridePath();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder)
        .filePath(QString::fromUtf8(kCommunicationLogName.data(),
                                    static_cast<qsizetype>(kCommunicationLogName.size())))
        .toStdString();
}

void setCommunicationLogPath(const std::string& path) {
    overridePath() = path;
}

void logTransfer(bool isRead, std::string_view linkTag, const std::uint8_t* bytes, int count) {
    const std::string path = communicationLogPath();
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        // The data folder may not exist yet.
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
        file = std::fopen(path.c_str(), "ab");
    }
    if (file == nullptr)
        return; // the entry is lost; the transfer goes on
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const std::string entry =
        formatLogEntry(isRead, linkTag, bytes, count, utc.tm_hour, utc.tm_min, utc.tm_sec);
    std::fwrite(entry.data(), 1, entry.size(), file);
    std::fclose(file);
}

} // namespace halvery

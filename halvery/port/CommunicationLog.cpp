#include "halvery/port/CommunicationLog.h"

#include "dialog/io/UniqueFd.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The text with the masked bytes replaced by the one fixed mask. Bytes of the mask that lie
// past the text (after a 0x00) were not going to be shown anyway.
std::string maskedText(std::string_view text, const LogMask& mask) {
    if (!mask.active || mask.offset > text.size())
        return std::string(text);
    std::string out(text.substr(0, mask.offset));
    out += kLogSecretMask;
    const std::size_t end = mask.offset + std::min(mask.length, text.size() - mask.offset);
    out += text.substr(end);
    return out;
}

// Opens the log for appending, owner-only: created 0600, and a file left readable by others
// from an earlier version is tightened. A symbolic link in its place is not followed.
std::FILE* openLog(const std::string& path) {
    dialog::io::UniqueFd fd(::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    if (!fd)
        return nullptr;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    if ((info.st_mode & 0077) != 0)
        ::fchmod(fd.get(), S_IRUSR | S_IWUSR);
    std::FILE* file = ::fdopen(fd.get(), "ab");
    // The stream owns the descriptor from here on.
    if (file != nullptr)
        static_cast<void>(fd.release());
    return file;
}

} // namespace

std::string formatLogEntry(bool isRead, std::string_view linkTag, const std::uint8_t* bytes,
                           int count, int hour, int minute, int second, const LogMask& mask) {
    char prefix[48];
    std::snprintf(prefix, sizeof prefix, "- (%d:%d:%d)  ", hour, minute, second);
    std::string entry = prefix;
    entry += '[';
    entry += linkTag;
    entry += isRead ? "][<==] " : "][==>] ";
    entry += maskedText(dataText(bytes, count), mask);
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

void logTransfer(bool isRead, std::string_view linkTag, const std::uint8_t* bytes, int count,
                 const LogMask& mask) {
    const std::string path = communicationLogPath();
    std::FILE* file = openLog(path);
    if (file == nullptr) {
        // The data folder may not exist yet.
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
        file = openLog(path);
    }
    if (file == nullptr)
        return; // the entry is lost; the transfer goes on
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const std::string entry =
        formatLogEntry(isRead, linkTag, bytes, count, utc.tm_hour, utc.tm_min, utc.tm_sec, mask);
    std::fwrite(entry.data(), 1, entry.size(), file);
    std::fclose(file);
}

} // namespace halvery

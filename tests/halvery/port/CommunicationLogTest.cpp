/*
 * Checks how a port transfer becomes log text and how that text reaches its file. formatLogEntry
 * builds a line from direction, link tag, bytes, count and clock time, and can replace one span
 * with a fixed mask. logTransfer appends such a line to the path given to setCommunicationLogPath,
 * and an empty path returns to the default. The path stays set for later calls, so each test
 * resets it when done.
 */
#include "halvery/port/CommunicationLog.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace halvery;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// count is kept apart from bytes, so that a count shorter than the data, zero or negative can be
// tried.
struct LogCase {
    const char* what;
    bool isRead;
    const char* tag;
    std::vector<std::uint8_t> bytes;
    int count;
    int hour, minute, second;
    std::string expected;
};

} // namespace

// Times have no leading zeros, writes show ==> and reads show <==. Data stops at count or at the
// first zero byte, and a negative count logs none. A write ends in \r\n\n, a read in \r\n\r\n\n,
// and % is copied as is.
TEST(FormatLogEntry, MatchesTheFixedLineFormat) {
    const std::vector<LogCase> cases = {
        {"serial write, no leading zeros",
         false,
         "COM",
         {0x1D, 0x49, 0x43},
         3,
         14,
         5,
         9,
         "- (14:5:9)  [COM][==>] \x1DIC\r\n\n"},
        {"TCP read ends with two line breaks",
         true,
         "ETH",
         {'_', 'K', 0x00},
         3,
         0,
         0,
         0,
         "- (0:0:0)  [ETH][<==] _K\r\n\r\n\n"},
        {"data stops at the first zero byte",
         false,
         "COM",
         {'A', 0x00, 'B'},
         3,
         23,
         59,
         59,
         "- (23:59:59)  [COM][==>] A\r\n\n"},
        {"a block without zero is logged up to its count only",
         false,
         "COM",
         {'A', 'B', 'C', 'D'},
         2,
         1,
         2,
         3,
         "- (1:2:3)  [COM][==>] AB\r\n\n"},
        {"a read that brought nothing logs empty text",
         true,
         "COM",
         {},
         0,
         10,
         10,
         10,
         "- (10:10:10)  [COM][<==] \r\n\r\n\n"},
        {"an error count logs empty text",
         true,
         "ETH",
         {'X'},
         -1,
         9,
         8,
         7,
         "- (9:8:7)  [ETH][<==] \r\n\r\n\n"},
        {"percent signs in the data are copied literally",
         false,
         "ETH",
         {'%', 's', '%', 'd'},
         4,
         12,
         0,
         1,
         "- (12:0:1)  [ETH][==>] %s%d\r\n\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            formatLogEntry(c.isRead, c.tag, c.bytes.data(), c.count, c.hour, c.minute, c.second),
            c.expected)
            << c.what;
    }
}

// logTransfer must create the missing data folder. Entries land in call order, the file starts
// with '- (', and the read's trailing zero byte is left out.
TEST(LogTransfer, AppendsEntriesToTheChosenFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The data folder is created when missing.
    const std::string path = dir.filePath("data/SbinLog.txt").toStdString();
    setCommunicationLogPath(path);
    const std::uint8_t first[] = {0x1D, 0x49, 0x41};
    const std::uint8_t second[] = {'_', 'V', '1', 0x00};
    logTransfer(false, "COM", first, 3);
    logTransfer(true, "COM", second, 4);
    const std::string text = readFile(path);
    setCommunicationLogPath({});

    const auto write = text.find("  [COM][==>] \x1DIA\r\n\n");
    const auto read = text.find("  [COM][<==] _V1\r\n\r\n\n");
    ASSERT_NE(write, std::string::npos) << text;
    ASSERT_NE(read, std::string::npos) << text;
    EXPECT_LT(write, read);
    EXPECT_EQ(text.rfind("- (", 0), 0u);
}

// The parent of the log path is a regular file, so the log cannot be created. The entry is lost,
// and the blocking file keeps its one byte.
TEST(LogTransfer, AnUnwritableFileOnlyLosesTheEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A path below a regular file can never be created.
    const std::string blocker = dir.filePath("file").toStdString();
    std::ofstream(blocker) << "x";
    setCommunicationLogPath(blocker + "/SbinLog.txt");
    const std::uint8_t bytes[] = {'A'};
    logTransfer(false, "ETH", bytes, 1);
    setCommunicationLogPath({});
    EXPECT_EQ(readFile(blocker), "x");
}

// With no path set, the default is absolute and ends in kCommunicationLogName.
TEST(CommunicationLogPath, DefaultsToTheUserDataFolder) {
    setCommunicationLogPath({});
    const std::string path = communicationLogPath();
    EXPECT_TRUE(path.size() > kCommunicationLogName.size() &&
                path.substr(path.size() - kCommunicationLogName.size()) == kCommunicationLogName)
        << path;
    EXPECT_EQ(path.front(), '/');
}

// A new file, and an existing file set to 0644, both end at mode 0600 after one entry. The
// existing text stays at the start.
TEST(LogTransfer, TheFileIsReadableByItsOwnerOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::uint8_t bytes[] = {'A'};
    struct stat info {};
    // A new file, and one left readable by everyone by an earlier version.
    const std::string fresh = dir.filePath("new/SbinLog.txt").toStdString();
    const std::string old = dir.filePath("SbinLog.txt").toStdString();
    std::ofstream(old) << "earlier\n";
    ASSERT_EQ(::chmod(old.c_str(), 0644), 0);
    for (const std::string& path : {fresh, old}) {
        setCommunicationLogPath(path);
        logTransfer(false, "COM", bytes, 1);
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
    EXPECT_EQ(readFile(old).rfind("earlier\n", 0), 0u);

    // A symbolic link in the log's place is not followed.
    const std::string target = dir.filePath("elsewhere").toStdString();
    // The log's name is a link to another file, and logging through it must leave that file
    // untouched.
    std::ofstream(target) << "x";
    const std::string link = dir.filePath("linked/SbinLog.txt").toStdString();
    ASSERT_EQ(::mkdir(dir.filePath("linked").toStdString().c_str(), 0700), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    setCommunicationLogPath(link);
    logTransfer(false, "COM", bytes, 1);
    setCommunicationLogPath({});
    EXPECT_EQ(readFile(target), "x");
}

// The mask {true, 5, 4} covers the four bytes after the five-byte head. Eight asterisks replace a
// 4-digit, 12-digit or empty PIN alike. A default mask changes nothing.
TEST(FormatLogEntry, AMaskedSecretShowsAsOneFixedMask) {
    struct Case {
        const char* what;
        std::string data;
        LogMask mask;
        std::string shown;
    };
    const std::string head = "\x1F\x1Fp12";
    const Case cases[] = {
        {"a four-digit PIN", head + "7386\rPrinter\r", {true, 5, 4}, head + "********\rPrinter\r"},
        {"a twelve-digit PIN looks the same",
         head + "123456789012\rPrinter\r",
         {true, 5, 12},
         head + "********\rPrinter\r"},
        {"an empty PIN too", head + "\rPrinter\r", {true, 5, 0}, head + "********\rPrinter\r"},
        {"no mask", head + "7386\r", {}, head + "7386\r"},
    };
    for (const Case& c : cases) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.data.data());
        EXPECT_EQ(
            formatLogEntry(false, "COM", bytes, static_cast<int>(c.data.size()), 1, 2, 3, c.mask),
            "- (1:2:3)  [COM][==>] " + c.shown + "\r\n\n")
            << c.what;
    }
}

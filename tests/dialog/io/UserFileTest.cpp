/*
 * Tests the user-file functions in a fresh temporary folder per test. writeUserFile replaces a
 * target whole, in an owner-only or shared mode, and leaves no temporary behind. ReplacingFile
 * writes in pieces and changes the target only on commit(). readUserFile and openUserFile read
 * only regular files within a byte bound. SetUp makes the folder with mkdtemp, and TearDown
 * removes every entry, a sub folder if one was made, and then the folder. entries() lists the
 * folder, so tests can count what a call left behind.
 */
#include "dialog/io/UserFile.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace dialog::io;

namespace {

class UserFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so after the call the buffer holds the folder's
        // name.
        char pattern[] = "/tmp/user-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // Only plain entries and one folder named sub are ever made. Unlinking each entry and then
        // removing sub empties the folder before it is removed itself.
        for (const std::string& name : entries())
            ::unlink((folder_ + "/" + name).c_str());
        ::rmdir((folder_ + "/sub").c_str());
        ::rmdir(folder_.c_str());
    }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(folder_.c_str())) {
            while (const dirent* entry = ::readdir(dir))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                    names.emplace_back(entry->d_name);
            ::closedir(dir);
        }
        return names;
    }
    static std::string slurp(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static mode_t modeOf(const std::string& file) {
        struct stat st {};
        // lstat does not follow a link, so the mode shows whether the path itself became a regular
        // file.
        EXPECT_EQ(::lstat(file.c_str(), &st), 0);
        return st.st_mode;
    }

    std::string folder_;
};

} // namespace

// With mask 0277, a plain create asking for 0600 would get 0600 & ~0277 = 0400. Getting 0600 under
// masks 0, 022 and 0277 shows that the mode is set whatever the mask.
TEST_F(UserFile, NewSecretFileIsOwnerOnlyWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        const mode_t previous = ::umask(mask);
        const std::string file = path("new-" + std::to_string(mask));
        const FileStatus result = writeUserFile(file, "secret\n", FileAccess::OwnerOnly);
        ::umask(previous);
        ASSERT_TRUE(result) << mask << " " << result.errnum;
        EXPECT_EQ(slurp(file), "secret\n");
        EXPECT_EQ(modeOf(file) & 07777, 0600u) << mask;
    }
    EXPECT_EQ(entries().size(), 3u); // no temporary left beside them
}

// The old text is longer than "new", so a leftover tail would show if the file were written in
// place. A symlink at the target is replaced by a regular file, while the file it pointed at keeps
// "keep".
TEST_F(UserFile, ReplacesAReadableFileAndASymbolicLink) {
    const std::string readable = path("readable.txt");
    std::ofstream(readable) << "a much longer old text that must not survive in part";
    ASSERT_EQ(::chmod(readable.c_str(), 0644), 0);
    ASSERT_TRUE(writeUserFile(readable, "new", FileAccess::OwnerOnly));
    EXPECT_EQ(slurp(readable), "new");
    EXPECT_EQ(modeOf(readable) & 07777, 0600u);

    // The link is replaced by the file; what it pointed to keeps its contents.
    const std::string victim = path("victim"), link = path("link");
    std::ofstream(victim) << "keep";
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_TRUE(writeUserFile(link, "secret", FileAccess::OwnerOnly));
    EXPECT_EQ(slurp(victim), "keep");
    EXPECT_TRUE(S_ISREG(modeOf(link)));
    EXPECT_EQ(slurp(link), "secret");
    // readable.txt, victim and link, and nothing else.
    EXPECT_EQ(entries().size(), 3u);
}

TEST_F(UserFile, AnUnsyncedWriteReplacesAsWholeAsASyncedOne) {
    // Only the wait for the disk differs: the file, a link in its place and a refused target
    // come out the same either way.
    for (const FileDurability durability : {FileDurability::Synced, FileDurability::Unsynced}) {
        const std::string tag = durability == FileDurability::Synced ? "synced" : "unsynced";
        const std::string file = path(tag + ".bin"), victim = path(tag + "-victim"),
                          link = path(tag + "-link");
        // Longer than the new text, so a partial overwrite would leave a visible tail.
        std::ofstream(file) << "an older and much longer text than the new one";
        ASSERT_TRUE(writeUserFile(file, "new", FileAccess::Shared, durability));
        EXPECT_EQ(slurp(file), "new") << tag;
        std::ofstream(victim) << "keep";
        ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
        ASSERT_TRUE(writeUserFile(link, "data", FileAccess::OwnerOnly, durability));
        EXPECT_EQ(slurp(victim), "keep") << tag;
        EXPECT_TRUE(S_ISREG(modeOf(link))) << tag;
        EXPECT_EQ(modeOf(link) & 07777, 0600u) << tag;
        // folder_ is a directory, so the write must be refused with either durability.
        EXPECT_FALSE(writeUserFile(folder_, "x", FileAccess::Shared, durability)) << tag;
    }
    // Each of the two passes leaves its file, victim and link: six entries.
    EXPECT_EQ(entries().size(), 6u); // no temporary left beside them
}

// A directory, a fifo, a missing parent, an empty path and a trailing slash must each fail with
// their own error and errno, in both access modes. Afterwards the folder holds only what the test
// made.
TEST_F(UserFile, RefusedTargetsLeaveNothingBehind) {
    ASSERT_EQ(::mkdir(path("sub").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    struct Case {
        std::string target;
        FileError error;
        int errnum;
    };
    const Case cases[] = {
        {path("sub"), FileError::NotRegular, EISDIR},
        {path("fifo"), FileError::NotRegular, EINVAL},
        {path("missing/file.txt"), FileError::CannotCreate, ENOENT},
        {"", FileError::CannotCreate, ENOENT},
        {path("sub/"), FileError::CannotCreate, ENOENT},
    };
    for (const Case& c : cases)
        for (const FileAccess access : {FileAccess::Shared, FileAccess::OwnerOnly}) {
            const FileStatus result = writeUserFile(c.target, "secret", access);
            EXPECT_EQ(result.error, c.error) << c.target;
            EXPECT_EQ(result.errnum, c.errnum) << c.target;
        }
    // Still a fifo, so a refused write did not replace it.
    EXPECT_TRUE(S_ISFIFO(modeOf(path("fifo"))));
    auto names = entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"fifo", "sub"}));
}

// Under umask 027 a new shared file gets 0640, which is 0666 & ~027. An existing file's 0604
// survives when its contents are replaced.
TEST_F(UserFile, ASharedFileGetsTheUsualModeOrKeepsItsOwn) {
    const mode_t previous = ::umask(027);
    const std::string fresh = path("fresh.prn");
    const FileStatus created = writeUserFile(fresh, "new");
    ::umask(previous);
    ASSERT_TRUE(created) << created.errnum;
    EXPECT_EQ(modeOf(fresh) & 07777, 0640u);

    const std::string kept = path("kept.prn");
    std::ofstream(kept) << "old";
    ASSERT_EQ(::chmod(kept.c_str(), 0604), 0);
    ASSERT_TRUE(writeUserFile(kept, "new"));
    EXPECT_EQ(slurp(kept), "new");
    EXPECT_EQ(modeOf(kept) & 07777, 0604u);
}

// A link at the target, dangling or not, is replaced by the file and never written through.
TEST_F(UserFile, ALinkIsReplacedAndItsTargetLeftAlone) {
    // A link counts as existing even when it dangles, while the path it names does not. Writing to
    // either link must leave victim unchanged and must not create absent.
    const std::string victim = path("victim"), link = path("link");
    const std::string absent = path("absent"), dangling = path("dangling");
    std::ofstream(victim) << "keep";
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_EQ(::symlink(absent.c_str(), dangling.c_str()), 0);
    EXPECT_TRUE(userFileExists(dangling));
    EXPECT_TRUE(userFileExists(link));
    EXPECT_FALSE(userFileExists(absent));
    for (const std::string& target : {link, dangling}) {
        ASSERT_TRUE(writeUserFile(target, "bundle")) << target;
        EXPECT_TRUE(S_ISREG(modeOf(target))) << target;
        EXPECT_EQ(slurp(target), "bundle");
    }
    EXPECT_EQ(slurp(victim), "keep");
    // The dangling link named absent, yet absent was never created.
    EXPECT_EQ(::access(absent.c_str(), F_OK), -1);
    EXPECT_EQ(entries().size(), 3u);
}

// A file prepared before its bytes exist (a download) replaces the target only when committed.
TEST_F(UserFile, AnUncommittedFileLeavesTheTargetAsItWas) {
    const std::string file = path("bundle.p12");
    std::ofstream(file) << "old";
    {
        // An uncommitted ReplacingFile that goes out of scope removes its temporary and leaves the
        // target as it was.
        ReplacingFile dropped;
        ASSERT_TRUE(dropped.open(file, FileAccess::OwnerOnly));
        EXPECT_TRUE(dropped.write("half a bundle"));
        // The target plus the temporary.
        EXPECT_EQ(entries().size(), 2u); // the temporary beside the target
    }
    EXPECT_EQ(slurp(file), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"bundle.p12"});

    ReplacingFile kept;
    ASSERT_TRUE(kept.open(file, FileAccess::OwnerOnly));
    EXPECT_TRUE(kept.write("whole "));
    EXPECT_TRUE(kept.write("bundle"));
    // Writes go to the temporary, so the target still reads "old" until commit().
    EXPECT_EQ(slurp(file), "old");
    ASSERT_TRUE(kept.commit());
    EXPECT_EQ(slurp(file), "whole bundle");
    // OwnerOnly gives 0600 to the committed file.
    EXPECT_EQ(modeOf(file) & 07777, 0600u);
    EXPECT_EQ(entries(), std::vector<std::string>{"bundle.p12"});
}

TEST_F(UserFile, OnlyRegularFilesWithinTheBoundAreRead) {
    ASSERT_EQ(::mkdir(path("sub").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    std::ofstream(path("ten")) << "0123456789";
    std::ofstream(path("empty")) << "";
    std::ofstream(path("locked")) << "secret";
    ASSERT_EQ(::chmod(path("locked").c_str(), 0), 0);
    ASSERT_EQ(::symlink(path("ten").c_str(), path("link").c_str()), 0);
    ASSERT_EQ(::symlink(path("absent").c_str(), path("dangling").c_str()), 0);
    ASSERT_EQ(::symlink(path("fifo").c_str(), path("fifo-link").c_str()), 0);

    // Should a FIFO ever be opened for a blocking read, a writer that comes and goes ends the
    // wait, so that the case fails instead of hanging the suite.
    std::promise<void> done;
    auto finished = done.get_future();
    // If done is not set within 10 s, opening and closing the fifo for writing gives a blocked
    // reader end-of-file. true from this task then fails the test instead of letting it hang.
    auto rescue = std::async(std::launch::async, [&] {
        if (finished.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
            return false;
        const int fd = ::open(path("fifo").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return true;
    });

    struct Case {
        std::string name;
        std::uint64_t bound;
        FileError error;
        std::string bytes;
    };
    // Decides the expected outcome for the file with mode 0.
    const bool root = ::geteuid() == 0; // root reads any file whatever its mode
    // Bound 10 takes the ten-byte file, and bound 9 refuses it as TooLarge. A link to a regular
    // file is read through it. A fifo, a link to a fifo, a directory and the device /dev/null are
    // all NotRegular.
    const Case cases[] = {
        {"ten", 10, FileError::None, "0123456789"},
        {"ten", 9, FileError::TooLarge, ""},
        {"empty", 10, FileError::None, ""},
        {"link", 10, FileError::None, "0123456789"},
        {"locked", 10, root ? FileError::None : FileError::Unreadable, root ? "secret" : ""},
        {"absent", 10, FileError::Missing, ""},
        {"dangling", 10, FileError::Missing, ""},
        {"fifo", 10, FileError::NotRegular, ""},
        {"fifo-link", 10, FileError::NotRegular, ""},
        {"sub", 10, FileError::NotRegular, ""},
        {"/dev/null", 10, FileError::NotRegular, ""},
    };
    for (const Case& c : cases) {
        // A leading '/' marks a path outside the folder, such as /dev/null.
        const std::string file = c.name[0] == '/' ? c.name : path(c.name);
        const FileBytes read = readUserFile(file, c.bound);
        EXPECT_EQ(read.status.error, c.error) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        const OpenedFile opened = openUserFile(file, c.bound);
        EXPECT_EQ(opened.status.error, c.error) << c.name;
        // A descriptor is handed out only on success.
        EXPECT_EQ(opened.fd.valid(), c.error == FileError::None) << c.name;
        if (opened) {
            EXPECT_EQ(opened.size, c.bytes.size()) << c.name;
        }
    }
    // Where links are refused, only the regular file itself is read.
    const std::pair<const char*, FileError> unlinked[] = {{"ten", FileError::None},
                                                          {"link", FileError::NotRegular},
                                                          {"dangling", FileError::NotRegular},
                                                          {"fifo-link", FileError::NotRegular},
                                                          {"fifo", FileError::NotRegular}};
    // With FileLinks::Refuse, a link is NotRegular even when it points at a regular file.
    for (const auto& [name, error] : unlinked)
        EXPECT_EQ(openUserFile(path(name), 10, FileLinks::Refuse).status.error, error) << name;
    done.set_value();
    EXPECT_FALSE(rescue.get()) << "a FIFO was waited on";
    ::chmod(path("locked").c_str(), 0600);
}

// With RLIMIT_FSIZE at 4096, writing 100000 bytes fails with EFBIG. Ignoring SIGXFSZ makes the
// write return that error instead of ending the process. The old contents must survive, and only
// config.txt may remain.
TEST_F(UserFile, AFailedWriteKeepsTheOldFile) {
    const std::string file = path("config.txt");
    std::ofstream(file) << "old";
    // A file size limit makes the write fail part way, as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileStatus result = writeUserFile(file, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result.error, FileError::CannotWrite);
    EXPECT_EQ(result.errnum, EFBIG);
    EXPECT_EQ(slurp(file), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"config.txt"});
}

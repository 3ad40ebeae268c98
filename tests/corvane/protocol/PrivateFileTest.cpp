/*
 * Tests writePrivateFile by its result, the written bytes, the file's mode bits and what is left
 * in the directory afterwards. Each test gets a fresh directory from mkdtemp in SetUp. TearDown
 * unlinks every entry, removes "sub", then removes the directory itself. The helpers read a file
 * whole and take its lstat mode. The cases cover owner-only mode under any umask, replacing a
 * readable file or a symbolic link, refused targets leaving no file, and a write that fails part
 * way keeping the old contents.
 */
#include "corvane/protocol/PrivateFile.h"

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace corvane;

namespace {

class PrivateFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/private-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // unlink fails on the "sub" directory that one test makes, so it is removed by the rmdir
        // that follows; the final rmdir works only once the folder is empty.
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
        // lstat rather than stat, so a symbolic link reports its own mode; this is what lets the
        // S_ISREG check prove the link itself was replaced.
        EXPECT_EQ(::lstat(file.c_str(), &st), 0);
        return st.st_mode;
    }

    std::string folder_;
};

} // namespace

TEST_F(PrivateFile, NewFileIsOwnerOnlyWhateverTheUmask) {
    // Mask 0 takes nothing away and 022 is the usual value. 0277 would strip the owner's write
    // bit, so 0600 must come out under all three.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        const mode_t previous = ::umask(mask);
        const std::string file = path("new-" + std::to_string(mask));
        // The umask is put back before any assertion, because a failing ASSERT returns at once and
        // would otherwise leave 0277 in force for the rest of the run.
        const PrivateFileResult result = writePrivateFile(file, "secret\n");
        ::umask(previous);
        ASSERT_TRUE(result) << mask << " " << result.error;
        EXPECT_EQ(slurp(file), "secret\n");
        EXPECT_EQ(modeOf(file) & 07777, 0600u) << mask;
    }
    // One file per mask gives three; any fourth entry would be a leftover temporary.
    EXPECT_EQ(entries().size(), 3u); // no temporary left beside them
}

TEST_F(PrivateFile, ReplacesAReadableFileAndASymbolicLink) {
    const std::string readable = path("readable.txt");
    // The old text is longer than "new", so a write that only overwrote the start would leave a
    // tail and fail the equality below.
    std::ofstream(readable) << "a much longer old text that must not survive in part";
    ASSERT_EQ(::chmod(readable.c_str(), 0644), 0);
    ASSERT_TRUE(writePrivateFile(readable, "new"));
    EXPECT_EQ(slurp(readable), "new");
    EXPECT_EQ(modeOf(readable) & 07777, 0600u);

    // The link is replaced by the file; what it pointed to keeps its contents.
    const std::string victim = path("victim"), link = path("link");
    std::ofstream(victim) << "keep";
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_TRUE(writePrivateFile(link, "secret"));
    EXPECT_EQ(slurp(victim), "keep");
    EXPECT_TRUE(S_ISREG(modeOf(link)));
    EXPECT_EQ(slurp(link), "secret");
    // readable.txt, victim and link; a fourth entry would be a temporary left behind.
    EXPECT_EQ(entries().size(), 3u);
}

TEST_F(PrivateFile, RefusedTargetsLeaveNothingBehind) {
    ASSERT_EQ(::mkdir(path("sub").c_str(), 0700), 0);
    struct Case {
        std::string target;
        int error;
    };
    const Case cases[] = {
        {path("sub"), EISDIR},
        {path("missing/file.txt"), ENOENT},
        {"", ENOENT},
        {path("sub/"), ENOENT},
    };
    for (const Case& c : cases) {
        const PrivateFileResult result = writePrivateFile(c.target, "secret");
        EXPECT_EQ(result.status, PrivateFileStatus::CannotOpen) << c.target;
        EXPECT_EQ(result.error, c.error) << c.target;
    }
    // After every refusal, only the directory made at the start remains.
    EXPECT_EQ(entries(), std::vector<std::string>{"sub"});
}

TEST_F(PrivateFile, AFailedWriteKeepsTheOldFile) {
    const std::string file = path("config.txt");
    std::ofstream(file) << "old";
    // A file size limit makes the write fail part way, as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // A soft limit of 4096 bytes against a 100000-byte payload, so the write stops part way
    // through.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const PrivateFileResult result = writePrivateFile(file, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result.status, PrivateFileStatus::CannotWrite);
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(slurp(file), "old");
    // The old file is intact and no partial temporary sits beside it.
    EXPECT_EQ(entries(), std::vector<std::string>{"config.txt"});
}

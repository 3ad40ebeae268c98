// A serial port that cannot be opened: the reason code from errno, and both command-line tools
// telling a user without access (or facing a busy port) what to do, with exit status 1.
#include "ProcessSupport.h"
#include "dialog/io/OpenFailure.h"
#include "dialog/io/UniqueFd.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {

using dialog::io::OpenFailure;

// Errors with no case of their own, such as EIO, EINVAL and EMFILE, fall to Other. Errno 0 gives
// None.
TEST(OpenFailureTest, ErrnoMapsToReason) {
    const struct {
        int error;
        OpenFailure expected;
    } cases[] = {
        {0, OpenFailure::None},
        {ENOENT, OpenFailure::NoSuchDevice},
        {ENODEV, OpenFailure::NoSuchDevice},
        {ENXIO, OpenFailure::NoSuchDevice},
        {ENOTDIR, OpenFailure::NoSuchDevice},
        {EACCES, OpenFailure::PermissionDenied},
        {EPERM, OpenFailure::PermissionDenied},
        {EROFS, OpenFailure::PermissionDenied},
        {EBUSY, OpenFailure::Busy},
        {EWOULDBLOCK, OpenFailure::Busy},
        {EIO, OpenFailure::Other},
        {EINVAL, OpenFailure::Other},
        {EMFILE, OpenFailure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialog::io::openFailureFromErrno(c.error), c.expected) << "errno " << c.error;
}

// Other and None give no text, so a tool prints only its own notice for them.
TEST(OpenFailureTest, TextNamesThePortAndTheRemedy) {
    EXPECT_EQ(dialog::io::openFailureText(OpenFailure::PermissionDenied, "/dev/ttyUSB0", "dialout"),
              "You do not have permission to use /dev/ttyUSB0. Ask your administrator to add "
              "your user to the \"dialout\" group, then log out and in again.");
    EXPECT_EQ(dialog::io::openFailureText(OpenFailure::PermissionDenied, "/dev/usb/lp0", "lp"),
              "You do not have permission to use /dev/usb/lp0. Ask your administrator to add "
              "your user to the \"lp\" group, then log out and in again.");
    EXPECT_EQ(dialog::io::openFailureText(OpenFailure::Busy, "/dev/ttyS1", "dialout"),
              "/dev/ttyS1 is in use by another program. Close that program and try again.");
    EXPECT_EQ(dialog::io::openFailureText(OpenFailure::NoSuchDevice, "/dev/ttyS9", "dialout"),
              "/dev/ttyS9 does not exist. Check the cable and the port name.");
    EXPECT_TRUE(dialog::io::openFailureText(OpenFailure::Other, "/dev/ttyS0", "dialout").empty());
    EXPECT_TRUE(dialog::io::openFailureText(OpenFailure::None, "/dev/ttyS0", "dialout").empty());
}

// The group to join is the node's own when it grants its members access, else Debian's
// serial-port group.
TEST(OpenFailureTest, AccessGroupIsTheNodesOwnWhenItGrantsAccess) {
    const struct group* lp = ::getgrnam("lp");
    // Skips rather than fails on systems without an lp group.
    if (lp == nullptr)
        GTEST_SKIP() << "no lp group here";
    const gid_t lpGid = lp->gr_gid;
    char pattern[] = "/tmp/access-group-XXXXXX";
    // mkdtemp writes the directory's name into pattern in place. pattern is then used for the
    // node's path and for rmdir.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string node = std::string(pattern) + "/lp0";
    // A plain file is enough here: only its group and mode are read.
    ASSERT_TRUE(dialog::io::UniqueFd(::open(node.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)));
    const struct {
        gid_t group;
        mode_t mode;
        const char* expected;
    } cases[] = {
        {lpGid, 0660, "lp"},      // a USB printer on Debian
        {lpGid, 0640, "dialout"}, // its members could not write either
        {lpGid, 0600, "dialout"}, // nor open it at all
        {0, 0660, "dialout"},     // root's group is no advice
    };
    for (const auto& c : cases) {
        // Owner -1 leaves the owner as it is. A user who may not give the file the lp group or
        // root's group skips, after cleaning up.
        if (::chown(node.c_str(), static_cast<uid_t>(-1), c.group) != 0) {
            ::unlink(node.c_str());
            ::rmdir(pattern);
            GTEST_SKIP() << "cannot give the node another group";
        }
        ASSERT_EQ(::chmod(node.c_str(), c.mode), 0);
        EXPECT_EQ(dialog::io::deviceAccessGroup(node), c.expected)
            << "group " << c.group << " mode " << std::oct << c.mode;
    }
    ::unlink(node.c_str());
    // A node that no longer exists gets the default group.
    EXPECT_EQ(dialog::io::deviceAccessGroup(node), "dialout"); // gone
    ::rmdir(pattern);
}

constexpr const char* kSetpriv = "/usr/bin/setpriv";

// Runs `argv` as the unprivileged user nobody, without supplementary groups.
e2e::Run runAsNobody(std::vector<std::string> argv) {
    // setpriv takes the user and group 65534 and drops all supplementary groups. "--" ends
    // setpriv's own options, so the tool's options reach the tool.
    argv.insert(argv.begin(), {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    return e2e::run(argv);
}

// Both tools, each with its own notice and its own option for the port.
struct Tool {
    const char* path;
    const char* portOption;
    const char* command;
    const char* notice;
};
// The tool paths come from build-time macros.
const Tool kTools[] = {
    {CORVANE_CLI_PATH, "--serial", "read", "Failed a port open!"},
    {HALVERY_CLI_PATH, "--port", "identify", "halvery-cli: Port open error!"},
};

class SerialOpenFailureCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Root is needed for mknod and chown, and setpriv is needed to drop to a user who lacks
        // access.
        if (::geteuid() != 0 || ::access(kSetpriv, X_OK) != 0)
            GTEST_SKIP() << "needs root and setpriv to run the tools as a user without access";
        char pattern[] = "/tmp/serial-open-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // mkdtemp creates the directory 0700. 0755 lets nobody reach the node, so the open fails
        // on the node itself rather than on the directory.
        ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    }
    void TearDown() override {
        if (!device_.empty())
            ::unlink(device_.c_str());
        if (!dir_.empty())
            ::rmdir(dir_.c_str());
    }
    std::string dir_;
    std::string device_;
};

TEST_F(SerialOpenFailureCli, NoPermissionAsksForTheDialoutGroup) {
    // A terminal device node (/dev/tty's numbers) that only root may open.
    device_ = dir_ + "/ttyDenied";
    // A device node cannot be made in some environments, such as a container without that right,
    // so the test skips there. device_ is cleared so TearDown unlinks nothing.
    if (::mknod(device_.c_str(), S_IFCHR | 0600, ::makedev(5, 0)) != 0) {
        device_.clear();
        GTEST_SKIP() << "cannot create a device node here";
    }
    // Mode 0000 makes the open fail for nobody with a permission error.
    ASSERT_EQ(::chmod(device_.c_str(), 0000), 0);
    const std::string detail = "You do not have permission to use " + device_ +
                               ". Ask your administrator to add your user to the \"dialout\" "
                               "group, then log out and in again.";
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.path);
        const e2e::Run run = runAsNobody({tool.path, tool.portOption, device_, tool.command});
        EXPECT_EQ(run.status, 1) << run.err;
        // The tool's own notice stays, the detail follows on its own line.
        EXPECT_NE(run.err.find(std::string(tool.notice) + "\n"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(detail + "\n"), std::string::npos) << run.err;
        // The first and last match are at the same place, so the notice is printed once.
        EXPECT_EQ(run.err.find(tool.notice), run.err.rfind(tool.notice));
    }

    // A node its group may use (a USB printer's, group lp) names that group instead.
    if (const struct group* lp = ::getgrnam("lp")) {
        // nobody has no groups, so it is still denied. But the node now grants its group read and
        // write, and the advice names lp.
        ASSERT_EQ(::chown(device_.c_str(), 0, lp->gr_gid), 0);
        ASSERT_EQ(::chmod(device_.c_str(), 0660), 0);
        const e2e::Run run = runAsNobody({HALVERY_CLI_PATH, "--port", device_, "identify"});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("add your user to the \"lp\" group"), std::string::npos) << run.err;
        // Puts back root's group and mode 0000 for the firmware case below.
        ASSERT_EQ(::chown(device_.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(device_.c_str(), 0000), 0);
    }

    // Sending firmware opens the port its own way and says the same.
    const std::string firmware = dir_ + "/printer.fls";
    {
        const dialog::io::UniqueFd fd(
            ::open(firmware.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        ASSERT_TRUE(fd);
        ASSERT_EQ(::write(fd.get(), "firmware", 8), 8);
    }
    // The firmware command opens the port in its own way. It prints its own notice and the same
    // detail, both prefixed with the tool's name.
    const e2e::Run run = runAsNobody({HALVERY_CLI_PATH, "--port", device_, "firmware", firmware});
    ::unlink(firmware.c_str());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("halvery-cli: Error : OpenPort! Please check printer\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("halvery-cli: " + detail + "\n"), std::string::npos) << run.err;
}

TEST_F(SerialOpenFailureCli, ExclusivelyHeldPortSaysItIsBusy) {
    // A pseudo-terminal pair. grantpt and unlockpt must come before the slave side can be opened
    // by its name.
    const dialog::io::UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(master);
    ASSERT_EQ(::grantpt(master.get()), 0);
    ASSERT_EQ(::unlockpt(master.get()), 0);
    const std::string slave = ::ptsname(master.get());
    // Anyone may open it; only the exclusive hold below stands in the way.
    ASSERT_EQ(::chmod(slave.c_str(), 0666), 0);
    const dialog::io::UniqueFd held(::open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(held);
    // TIOCEXCL puts the terminal in exclusive mode: other unprivileged opens fail with EBUSY. That
    // is why the tools run as nobody.
    ASSERT_EQ(::ioctl(held.get(), TIOCEXCL), 0);
    const std::string detail =
        slave + " is in use by another program. Close that program and try again.";
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.path);
        const e2e::Run run = runAsNobody({tool.path, tool.portOption, slave, tool.command});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(std::string(tool.notice) + "\n"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(detail + "\n"), std::string::npos) << run.err;
    }
    ::ioctl(held.get(), TIOCNXCL);
}

TEST(SerialOpenFailureCliPlain, MissingPortSaysItDoesNotExist) {
    const std::string missing = "/tmp/serial-open-missing-" + std::to_string(::getpid());
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.path);
        // Run as the current user: a path that does not exist fails whatever the permissions.
        const e2e::Run run = e2e::run({tool.path, tool.portOption, missing, tool.command});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(tool.notice), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(missing + " does not exist. Check the cable and the port name.\n"),
                  std::string::npos)
            << run.err;
    }
}

} // namespace

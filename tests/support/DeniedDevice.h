// A device node the program under test may not open, for tests that run as root: the node
// denies everyone, and for a while the whole process (every thread) acts as the user nobody,
// so root's right to open anything is really gone rather than pretended away.
#pragma once

#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace testsupport {

class DeniedDevice {
public:
    DeniedDevice() {
        if (::geteuid() != 0)
            return;
        char pattern[] = "/tmp/denied-device-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            return;
        dir_ = pattern;
        ::chmod(dir_.c_str(), 0755);
        const std::string node = dir_ + "/ttyDenied";
        // /dev/tty's numbers, a terminal no one but root may open.
        if (::mknod(node.c_str(), S_IFCHR | 0000, ::makedev(5, 0)) == 0 &&
            ::chmod(node.c_str(), 0000) == 0)
            path_ = node;
    }
    ~DeniedDevice() {
        if (!path_.empty())
            ::unlink(path_.c_str());
        if (!dir_.empty())
            ::rmdir(dir_.c_str());
    }
    DeniedDevice(const DeniedDevice&) = delete;
    DeniedDevice& operator=(const DeniedDevice&) = delete;

    // Empty when the test cannot set this up (not root, or no device nodes here).
    const std::string& path() const { return path_; }

private:
    std::string dir_;
    std::string path_;
};

// While alive, every thread of the process runs with the effective user nobody (glibc hands the
// change to all threads); the real and saved user stay root, so the destructor gets root back.
class ActingAsNobody {
public:
    ActingAsNobody() {
        acting_ = ::seteuid(65534) == 0;
        // A changed user makes the process undumpable, which would hide /proc/self from it.
        ::prctl(PR_SET_DUMPABLE, 1);
    }
    ~ActingAsNobody() {
        if (acting_ && ::seteuid(0) != 0)
            std::abort(); // the rest of the run would test something else
        ::prctl(PR_SET_DUMPABLE, 1);
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;

    bool acting() const { return acting_; }

private:
    bool acting_ = false;
};

} // namespace testsupport

// A pseudo-terminal pair made by a test: the link under test opens the terminal side by its
// path, the test plays the device on the controlling side.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

class PtyPair {
public:
    PtyPair() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        char name[128] = {};
        if (::ptsname_r(master_, name, sizeof name) != 0)
            return;
        path_ = name;
        // Keeps the terminal alive and raw while the link is closed.
        held_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios tio{};
        ::tcgetattr(held_, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(held_, TCSANOW, &tio);
    }
    ~PtyPair() {
        closeMaster();
        if (held_ >= 0)
            ::close(held_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    void closeMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }
    bool valid() const { return master_ >= 0 && held_ >= 0; }
    const std::string& path() const { return path_; }
    int master() const { return master_; }

    bool send(std::string_view bytes) {
        return ::write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

private:
    int master_ = -1;
    int held_ = -1;
    std::string path_;
};

} // namespace testsupport

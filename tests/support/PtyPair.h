// A pseudo-terminal pair made by a test: the link under test opens the terminal side by its
// path, the test plays the device on the controlling side.
#pragma once

#include "dialog/io/UniqueFd.h"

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
        master_.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        if (!master_ || ::grantpt(master_.get()) != 0 || ::unlockpt(master_.get()) != 0)
            return;
        char name[128] = {};
        if (::ptsname_r(master_.get(), name, sizeof name) != 0)
            return;
        path_ = name;
        // Keeps the terminal alive and raw while the link is closed.
        held_.reset(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
        termios tio{};
        ::tcgetattr(held_.get(), &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(held_.get(), TCSANOW, &tio);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    void closeMaster() { master_.reset(); }
    bool valid() const { return master_.valid() && held_.valid(); }
    const std::string& path() const { return path_; }
    int master() const { return master_.get(); }

    bool send(std::string_view bytes) {
        return ::write(master_.get(), bytes.data(), bytes.size()) ==
               static_cast<ssize_t>(bytes.size());
    }

private:
    dialog::io::UniqueFd master_;
    dialog::io::UniqueFd held_;
    std::string path_;
};

} // namespace testsupport

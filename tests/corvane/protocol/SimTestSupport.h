// Shared by the protocol tests that talk to the in-process module simulator.
#pragma once

#include "corvane/protocol/ModuleConfig.h"
#include "tools/module-sim/ModuleSimulator.h"

#include <arpa/inet.h>
#include <cstdint>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace simtest {

// A loopback address no other running test process uses: the pid spread over the last three
// octets (127.1.0.1 upwards, away from the 127.0.0.x addresses fixed elsewhere).
inline std::uint32_t uniqueLoopback() {
    std::uint32_t pid = static_cast<std::uint32_t>(::getpid());
    const std::uint32_t fourth = 1 + pid % 250;
    pid /= 250;
    const std::uint32_t third = pid % 256;
    pid /= 256;
    const std::uint32_t second = 1 + pid % 250;
    return (127u << 24) | (second << 16) | (third << 8) | fourth;
}

inline std::string dotted(std::uint32_t address) {
    in_addr a{};
    a.s_addr = htonl(address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

// Entries of /proc/self/fd, to check that failing exchanges leave nothing open.
inline int openDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

inline corvane::ModuleConfig loginConfig(const std::string& user, const std::string& password) {
    corvane::ModuleConfig config = modulesim::demoConfig();
    config.userId = user;
    config.userPassword = password;
    return config;
}

// Settings for a TCP (and optionally serial) simulator on this process's own address.
inline modulesim::Settings simSettings(const corvane::ModuleConfig& config, bool serial = false) {
    modulesim::Settings s;
    s.listenAddress = dotted(uniqueLoopback());
    s.enableSerial = serial;
    s.record = corvane::encodeModuleConfig(config);
    s.info = corvane::encodeModuleInfo(modulesim::demoInfo());
    s.bssPayload = modulesim::demoBssPayload(3);
    return s;
}

} // namespace simtest

// Runs corvane-cli and module-sim as the user would, for the end-to-end tests.
#pragma once

#include "dialog/io/UniqueFd.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace e2e {

struct Run {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string tempPath(const std::string& name) {
    return "/tmp/corvane-e2e-" + std::to_string(::getpid()) + "-" + name;
}

// Runs a program to its end; `input` goes to its standard input. With a `limit`, a program
// still running then is killed and its status is 128 + SIGKILL, so a program that waits for
// ever fails its test instead of hanging the suite.
inline Run run(const std::vector<std::string>& argv, const std::string& input = {},
               std::chrono::milliseconds limit = std::chrono::milliseconds(0)) {
    const std::string outPath = tempPath("out"), errPath = tempPath("err"), inPath = tempPath("in");
    {
        std::ofstream in(inPath, std::ios::binary);
        in << input;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    Run result;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        if (limit.count() > 0) {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            for (;;) {
                const pid_t ended = ::waitpid(pid, &status, WNOHANG);
                if (ended == pid || (ended < 0 && errno != EINTR))
                    break;
                if (std::chrono::steady_clock::now() >= deadline)
                    ::kill(pid, SIGKILL);
                ::usleep(10 * 1000);
            }
        } else {
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    ::unlink(inPath.c_str());
    return result;
}

// Starts a program with its standard error in `errPath`, waits (at most 20 s) until that holds
// `marker`, then `settleMs` more, sends `signal` and waits for the end. Its exit status; -1 when
// it did not start, 128 + the signal when a signal ended it.
inline int interruptWhen(const std::vector<std::string>& argv, const std::string& errPath,
                         const std::string& marker, int settleMs = 0, int signal = SIGINT) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (slurp(errPath).find(marker) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        ::usleep(20 * 1000);
    if (settleMs > 0)
        ::usleep(static_cast<useconds_t>(settleMs) * 1000);
    ::kill(pid, signal);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// module-sim in the background until destroyed; waits for its "ready" line.
class Simulator {
public:
    explicit Simulator(const std::vector<std::string>& argv) {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            return;
        dialog::io::UniqueFd readEnd(pipeFds[0]);
        dialog::io::UniqueFd writeEnd(pipeFds[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // Only the child writes: the banner ends when it closes its end.
        writeEnd.reset();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        char chunk[256];
        while (pid_ > 0 && banner_.find("ready\n") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd p{readEnd.get(), POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0)
                continue;
            const ssize_t n = ::read(readEnd.get(), chunk, sizeof chunk);
            if (n <= 0)
                break;
            banner_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    ~Simulator() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    bool ready() const { return banner_.find("ready\n") != std::string::npos; }
    // The pseudo-terminal path from the "serial PATH" line.
    std::string serialPath() const {
        std::istringstream lines(banner_);
        std::string line;
        while (std::getline(lines, line))
            if (line.rfind("serial ", 0) == 0)
                return line.substr(7);
        return {};
    }

private:
    pid_t pid_ = -1;
    std::string banner_;
};

} // namespace e2e

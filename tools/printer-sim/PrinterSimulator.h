// The simulated printer's links: a TCP listener (the raw print port, 9100 by default, on
// loopback) and a pseudo-terminal that stands for the serial cable. One thread serves both;
// the state and faults are shared with the owner under a lock.
#pragma once

#include "CommandDispatcher.h"
#include "dialog/io/UniqueFd.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace printersim {

struct SimConfig {
    bool tcp = true;
    std::string listenAddress = "127.0.0.1";
    int tcpPort = 9100; // 0: any free port
    bool pty = false;
    std::string ptyLink;     // when set, a symbolic link to the terminal, kept current
    std::string captureFile; // when set, every received byte is appended to it
};

// Defaults per class: the model name the printer reports and a firmware version text.
std::string defaultModelText(ModelClass modelClass);
std::string defaultVersionText(ModelClass modelClass);
// A printer of that class with its defaults filled in (and factory switches).
DeviceState makeDevice(ModelClass modelClass);

class PrinterSimulator {
public:
    PrinterSimulator(DeviceState state, Faults faults, SimConfig config);
    ~PrinterSimulator();
    PrinterSimulator(const PrinterSimulator&) = delete;
    PrinterSimulator& operator=(const PrinterSimulator&) = delete;

    // Opens the links and starts serving. False with a reason when a link cannot be opened.
    bool start(std::string* error = nullptr);
    void stop();

    int tcpPort() const { return boundPort_; }
    // The terminal a client opens (the link when configured, else the device path).
    std::string ptyPath() const;

    // TCP clients currently connected (the pseudo-terminal is not counted).
    int connectionCount() const { return tcpConnections_; }

    DeviceState state() const;
    void setState(const DeviceState& state);
    void setFaults(const Faults& faults);
    // Runs `change` on the state under the lock.
    template <class F>
    void withState(F&& change) {
        std::lock_guard lock(mutex_);
        change(state_);
    }

private:
    struct Connection;
    bool openPty(std::string* error);
    void closePty();
    void run();

    mutable std::mutex mutex_;
    DeviceState state_;
    Faults faults_;
    SimConfig config_;
    CommandDispatcher dispatcher_;
    dialog::io::UniqueFd listenFd_;
    int boundPort_ = 0;
    dialog::io::UniqueFd ptyMaster_;
    dialog::io::UniqueFd ptyHeldSlave_;
    std::string ptyDevice_;
    dialog::io::UniqueFd wakeRead_;
    dialog::io::UniqueFd wakeWrite_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> tcpConnections_{0};
    std::thread thread_;
};

} // namespace printersim

// A printer simulator in this test program, and a context pointed at it over TCP or its
// pseudo-terminal.
#pragma once

#include "PrinterSimulator.h"
#include "halvery/commands/PrinterContext.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace testsupport {

enum class Link { Tcp, Pty };

inline const char* linkName(Link link) {
    return link == Link::Tcp ? "Tcp" : "Pty";
}

inline std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Waits, bounded, until the simulator has closed every TCP connection (it notices a client's
// close on its own thread).
inline void waitForSimulatorIdle(const printersim::PrinterSimulator& simulator) {
    for (int i = 0; i < 200 && simulator.connectionCount() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

class SimHarness {
public:
    SimHarness(printersim::DeviceState state, printersim::Faults faults, Link link,
               const char* address)
        : link_(link), address_(address),
          simulator_(std::move(state), faults, makeConfig(link, address)) {
        started_ = simulator_.start(&error_);
    }

    bool started() const { return started_; }
    const std::string& error() const { return error_; }
    printersim::PrinterSimulator& simulator() { return simulator_; }

    // The port name and speed a client uses.
    std::string portName() const {
        return link_ == Link::Tcp ? "NET" + address_ : simulator_.ptyPath();
    }
    int speed() const { return link_ == Link::Tcp ? simulator_.tcpPort() : 115200; }

    // Points `context` at the simulator; waits and deadlines shortened by `timeScale`.
    void connect(halvery::PrinterContext& context, double timeScale = 0.1) const {
        context.portName = portName();
        context.line.speed = speed();
        context.timeScale = timeScale;
        context.applyPortSettings();
    }

private:
    static printersim::SimConfig makeConfig(Link link, const char* address) {
        printersim::SimConfig config;
        config.tcp = link == Link::Tcp;
        config.listenAddress = address;
        config.tcpPort = 0;
        config.pty = link == Link::Pty;
        return config;
    }

    Link link_;
    std::string address_;
    printersim::PrinterSimulator simulator_;
    std::string error_;
    bool started_ = false;
};

// Closes the client's port and waits, bounded, until the simulator has taken every byte; then
// stops it and hands back what it kept.
inline printersim::DeviceState settled(SimHarness& sim, halvery::PrinterContext& context) {
    context.port.close();
    waitForSimulatorIdle(sim.simulator());
    std::size_t last = 0;
    for (int quiet = 0, i = 0; quiet < 3 && i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::size_t now = sim.simulator().state().received.size();
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    sim.simulator().stop();
    return sim.simulator().state();
}

} // namespace testsupport

// Shared by the maintenance engine tests: an in-process simulator on this process's own loopback
// address (TCP, the aging port and a pseudo-terminal) and images of any size.
#pragma once

#include "corvane/maintenance/MaintenanceCodec.h"
#include "tests/corvane/protocol/SimTestSupport.h"
#include "tools/module-sim/ModuleSimulator.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace maintest {

inline corvane::Bytes imageOf(std::size_t size, std::uint32_t seed = 1) {
    corvane::Bytes image(size);
    std::uint32_t x = seed;
    for (auto& b : image) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return image;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class SimFixture : public ::testing::Test {
protected:
    void startSim(const modulesim::Faults& faults = {}) {
        modulesim::Settings settings = simtest::simSettings(modulesim::demoConfig(), true);
        settings.faults = faults;
        sim_ = std::make_unique<modulesim::ModuleSimulator>(settings);
        std::string error;
        ASSERT_TRUE(sim_->start(&error)) << error;
        address_ = simtest::uniqueLoopback();
    }
    void TearDown() override {
        if (sim_)
            sim_->stop();
    }

    std::uint32_t address_ = 0;
    std::unique_ptr<modulesim::ModuleSimulator> sim_;
};

} // namespace maintest

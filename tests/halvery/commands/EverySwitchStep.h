// Every step of every memory switch job, for the printer versions that change the step lists.
#pragma once

#include "halvery/commands/MemorySwitchSet.h"

#include <vector>

namespace halvery::test {

inline std::vector<SwitchStep> everySwitchStep() {
    std::vector<SwitchStep> steps;
    for (std::uint32_t version : {1040u, 11060u, 21021u, 101050u}) {
        PrinterContext context;
        context.version = version;
        MemorySwitchSet set;
        set.context = &context;
        for (SwitchMode mode :
             {SwitchMode::ReadSwitches, SwitchMode::WriteSwitches, SwitchMode::FactoryDefault}) {
            for (const SwitchStep& step : switchSteps(mode, set))
                steps.push_back(step);
        }
    }
    return steps;
}

} // namespace halvery::test

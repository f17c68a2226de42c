#pragma once

#include <cstdint>

namespace Nodus::Script {

// What sets a script off.
enum class ScTypeTrigger : std::int32_t {
    CreateVariable = 0,
    ChangeVariable = 1,
    UnitCreation = 2,
    UnitDestruction = 3,
    UnitEntersRegion = 4,
    UnitLeavesRegion = 5,
    EndLoadScene = 6,
};

// What a script does once it is due.
enum class ScTypeAction : std::int32_t {
    DebugMessage = 0,
};

} // namespace Nodus::Script

#pragma once

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// Which axes of a look target the view follows: none (LockAll), or X or Y taken from the hero instead.
enum class LookAtTargetAxisMovementType : std::int32_t {
    LockAll = 0,
    FreeX = 1,
    FreeY = 2,
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

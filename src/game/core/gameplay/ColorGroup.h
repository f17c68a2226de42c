#pragma once

#include <cstdint>

namespace Assets::Scripts::Core::Gameplay {

// The colour group of the coloured level objects (doors, keys, cards); the number is stored in level data.
enum class ColorGroup : std::int32_t {
    Red = 0,
    Orange = 1,
    Yellow = 2,
    Green = 3,
    LightGreen = 4,
    BlueSky = 5,
    Blue = 6,
    Black = 7,
    White = 8,
    BrightPurple = 9,
};

} // namespace Assets::Scripts::Core::Gameplay

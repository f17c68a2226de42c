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

// The lighting mood a level names; the colour settings hold its lights.
enum class EnvironmentColorGroup : std::int32_t {
    Neutral = 0,
    Warm = 1,
    Cold = 2,
    Dark = 3,
    Hell = 4,
    Poison = 5,
};

// The colour group a lamp names; only even numbers, as stored in level data.
enum class LampColorGroup : std::int32_t {
    Red = 2,
    Yellow = 6,
    Green = 8,
    BlueSky = 10,
    Blue = 12,
    White = 14,
    PastelYellow = 16,
};

} // namespace Assets::Scripts::Core::Gameplay

#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>

namespace Assets::Scripts::Core {

// The four hub levels by place. The workshop stands in for every id that is no other hub level.
class PlaceInHub {
public:
    enum class Level : std::int32_t { Workshop = 0, Terminal = 1, SpareKeyRoom = 2, ComputingNode = 3 };

    PlaceInHub() = delete;

    // A number outside the enumeration gives the workshop.
    static Nodus::GuidEx GetLevelId(Level level);
    static Level GetLevel(Nodus::GuidEx levelId);
    static bool IsLevelOfHub(Nodus::GuidEx levelId);
};

} // namespace Assets::Scripts::Core

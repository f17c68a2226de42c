#pragma once

#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxFwd.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Nodus::Physics {

// One hit of a ray cast; records come from the scene's pool.
class PxRayCastInfo {
public:
    PxBody* Body = nullptr;
    // From the ray's start to Point.
    float Distance = 0.0f;
    // Outward normal of the side the ray enters through.
    Vector2f Normal;
    // Where the ray enters the body's box.
    Vector2f Point;

    std::int32_t CompareTo(const PxRayCastInfo& other) const { return Comparison(*this, other); }

    // By distance: 1 when the first is greater, -1 when it is smaller, else 0.
    static std::int32_t Comparison(const PxRayCastInfo& first, const PxRayCastInfo& second) {
        if (first.Distance > second.Distance) return 1;
        if (first.Distance < second.Distance) return -1;
        return 0;
    }

    // Nearest first. A NaN distance sorts last, so the order stays strict for sorting.
    static bool Compare(const PxRayCastInfo* first, const PxRayCastInfo* second) {
        const bool firstNaN = std::isnan(first->Distance);
        const bool secondNaN = std::isnan(second->Distance);
        if (firstNaN || secondNaN) return !firstNaN && secondNaN;
        return Comparison(*first, *second) < 0;
    }

    std::string ToString() const;
};

} // namespace Nodus::Physics

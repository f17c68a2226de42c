#pragma once

#include "host/core/Vector3.h"

namespace Host {

// A half-line from its origin; the direction is of unit length when made by a camera.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Host

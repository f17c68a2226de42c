#pragma once

#include "host/core/Vector3.h"

namespace Host {

// An axis-aligned 3D box stored as its centre and its extents (half sizes).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // From the centre and the full size.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    // The box between two corners, its centre taken as min + (max - min) * 0.5.
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        Bounds b;
        b.extents = (max - min) * 0.5f;
        b.center = min + b.extents;
        return b;
    }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) = default;
};

} // namespace Host

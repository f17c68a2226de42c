#pragma once

#include "host/core/Vector3.h"

namespace Host {

// The host's 3D physics settings and the random draws its effects take.
struct Physics {
    static constexpr Vector3 gravity{0.0f, -9.81f, 0.0f};
};

// A point drawn uniformly inside the unit sphere (its surface included) from a source of uniform numbers in
// [0, 1]: draws outside the sphere are drawn again. A source that keeps missing (it is not uniform) gives the
// centre after MaxDraws tries rather than a hang.
template <class Uniform> Vector3 InsideUnitSphere(Uniform&& uniform01) {
    constexpr int MaxDraws = 64;
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const float x = uniform01() * 2.0f - 1.0f;
        const float y = uniform01() * 2.0f - 1.0f;
        const float z = uniform01() * 2.0f - 1.0f;
        const Vector3 point(x, y, z);
        if (point.sqrMagnitude() <= 1.0f) return point;
    }
    return Vector3::zero();
}

} // namespace Host

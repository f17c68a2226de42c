#pragma once

namespace Assets::Scripts::Effects::SetterTolerance {

// Two four-float values count as one when their squared distance is below this.
inline constexpr float SquaredDistance = 9.9999994e-11f;

inline bool Unchanged(float dx, float dy, float dz, float dw) {
    return dx * dx + dy * dy + dz * dz + dw * dw < SquaredDistance;
}

} // namespace Assets::Scripts::Effects::SetterTolerance

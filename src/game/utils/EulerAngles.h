#pragma once

#include "host/core/Quaternion.h"
#include "host/core/Vector3.h"

namespace Assets::Scripts::Utils {

// A rotation's Euler angles in degrees, each brought into 0..360, as particle rotations take them.
inline Host::Vector3 PositiveEulerAngles(const Host::Quaternion& rotation) {
    const Host::Vector3 angles = rotation.eulerAngles();
    const auto positive = [](float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; };
    return {positive(angles.x), positive(angles.y), positive(angles.z)};
}

} // namespace Assets::Scripts::Utils

#pragma once

#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "nodus/base/Orientation2.h"

// How a level object's quarter-turn orientation sits in its scene transform.
namespace Nodus::Conversion {

// Read back from the Y angle of the world rotation and the Z angle of the local one.
Orientation2 ToOrientation2(const Host::Transform& transform);
// A half turn about Y for a flip, then the quarter turns about Z (clockwise angles); the rotation is
// qZ * qY, so that reading it back gives the same orientation.
Host::Quaternion ToQuaternion(const Orientation2& orientation);

} // namespace Nodus::Conversion

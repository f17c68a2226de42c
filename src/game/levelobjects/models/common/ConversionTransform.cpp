/*
 * Converts between a scene transform and a quarter-turn orientation with a flip.
 */
#include "game/levelobjects/models/common/ConversionTransform.h"

#include "host/core/Transform.h"
#include "nodus/base/ConversionOrientation.h"

namespace Nodus::Conversion {

Orientation2 ToOrientation2(const Host::Transform& transform) {
    // Z is read locally, so a turned parent can alter just the Y reading.
    return ToOrientation2(AngleData(transform.localEulerAngles().z, transform.eulerAngles().y));
}

Host::Quaternion ToQuaternion(const Orientation2& orientation) {
    const AngleData angles = ToOrientationData(orientation, true);
    // The right-hand factor acts first: flip, then turn.
    return Host::Quaternion::AngleAxis(angles.ZAngle(), Host::Vector3::forward()) *
           Host::Quaternion::AngleAxis(angles.YAngle(), Host::Vector3::up());
}

} // namespace Nodus::Conversion

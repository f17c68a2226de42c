#pragma once

#include "nodus/base/AngleData.h"
#include "nodus/base/Axis2.h"
#include "nodus/base/BoolMatrix4x4.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/InverseOrientation2.h"
#include "nodus/base/InverseVector2f.h"
#include "nodus/base/Normal.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Rotation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"

#include <string_view>

// Carrying boxes, vectors, directions and axes between an object's local frame and
// the world. Forward: mirror the local X axis, turn counter-clockwise, then move by
// the position. Inverse (an InverseOrientation2 and the negated position): move,
// turn back, then mirror. The physics, the strategies and the scene transform all
// rely on these agreeing with each other exactly. A rotation or direction outside
// its enumeration throws ArgumentOutOfRangeException.
namespace Nodus::Conversion {

inline constexpr int Direction2Count = 4;

Bounds2f ToBounds2f(const Bounds2f& bounds, const Vector2f& position, const Orientation2& orientation);
Bounds2f ToBounds2f(const Bounds2f& bounds, const Orientation2& orientation);
Bounds2f ToBounds2f(const Bounds2f& bounds, const InverseVector2f& inversePosition,
                    const InverseOrientation2& inverseOrientation);
Bounds2f ToBounds2f(const Bounds2f& bounds, const InverseOrientation2& inverseOrientation);

Vector2f ToVector2f(const Vector2f& vector, const Orientation2& orientation);
Vector2f ToVector2f(const Vector2f& vector, const InverseOrientation2& inverseOrientation);
Vector2i ToVector2i(const Vector2i& vector, const Orientation2& orientation);
// Vector2f::Right turned by angle radians, then carried through the orientation.
Vector2f ToVector2f(float angle, const Orientation2& orientation);

Direction2 ToDirection(Direction2 direction, const Orientation2& orientation);
Direction2 ToDirection(Direction2 direction, const InverseOrientation2& inverseOrientation);
Vector2f ToVector2f(Direction2 direction, const Orientation2& orientation);
Vector2f ToVector2f(Direction2 direction);
Vector2i ToVector2i(Direction2 direction);
Vector2f ToVector2f(Normal normal);

// The world axis of the local X axis.
Axis2 ToAxis(const Orientation2& orientation);
Axis2 ToAxis(Axis2 axis, const Orientation2& orientation);

constexpr Orientation2 ToOrientation2(Rotation2 rotation, Flip2 flip) {
    return {rotation, flip};
}
// The turn that takes Right to the direction, without a mirror.
Orientation2 ToOrientation2(Direction2 direction);
Flip2 ToFlip2(Direction2 direction);
// The sign local X is multiplied by.
float ToFloat(Flip2 flip);
// Radians, 0 to 3 pi / 2; values outside the enumeration give 0.
float ToAngle(Rotation2 rotation);
// Exact member names; anything else gives Angle0.
Rotation2 ToRotation2(std::string_view text);
// "Yes" gives Yes; anything else gives No.
Flip2 ToFlip2(std::string_view text);

// The orientation of a scene transform, from the Y angle of its world rotation and
// the Z angle of its local rotation, in degrees (ZAngle local Z, YAngle world Y).
Orientation2 ToOrientation2(const AngleData& transformAngles);
// The angles, in degrees, that put the orientation into a transform as a turn of
// YAngle about Y followed by a turn of ZAngle about Z.
AngleData ToOrientationData(const Orientation2& orientation, bool clockwise = true);

BoolMatrix4x4 ToBoolMatrix4x4(const BoolMatrix4x4& matrix, const Orientation2& orientation);
bool IsBoolMatrix4x4(std::string_view text);

} // namespace Nodus::Conversion

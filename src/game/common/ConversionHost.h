#pragma once

#include "game/utils/UtilsFwd.h"
#include "host/core/Bounds.h"
#include "host/core/Color.h"
#include "host/core/Rect.h"
#include "host/core/RectInt.h"
#include "host/core/Vector2.h"
#include "host/core/Vector2Int.h"
#include "host/core/Vector3.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Rotation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"
#include "nodus/variant/VarFwd.h"

#include <cstdint>
#include <memory>

// The bridges between the framework's values and the host's. They live with the game, since the host and
// the framework do not know each other. Float to integer conversions are guarded: NaN gives 0 and values
// beyond the int32 range saturate; integer sums wrap in 32 bits.
namespace Nodus::Conversion {

Host::Vector2 ToVector2(const Vector2f& vector);
Vector2f ToVector2f(const Host::Vector2& vector);
Host::Vector2 ToVector2(const Vector2i& vector);
// z is dropped.
Vector2f ToVector2f(const Host::Vector3& vector);
Host::Vector2 ToVector2(const Host::Vector3& vector);
Host::Vector2Int ToVector2Int(const Vector2i& vector);
Vector2i ToVector2i(const Host::Vector2Int& vector);
Host::Vector2Int ToVector2IntFloor(const Vector2f& vector);
Host::Vector2Int ToVector2IntCeil(const Vector2f& vector);

Host::Vector3 ToVector3(const Vector2f& vector);
Host::Vector3 ToVector3(const Vector2f& vector, float zValue);
// The size of the box, z 0.
Host::Vector3 ToVector3(float minX, float minY, float maxX, float maxY);
// x and y turned counter-clockwise by angle radians; z kept.
Host::Vector3 ToVector3(const Host::Vector3& vector, float angle);
// x and y carried through the orientation; z 0.
Host::Vector3 ToVector3(const Host::Vector3& vector, const Orientation2& orientation);

// A List of three Floats [x, y, z]; reading fails as the typed reads of Var do.
Variant::Var ToVar(const Host::Vector3& vector);
Host::Vector3 ToVector3(const Variant::Var& value);

Host::Bounds ToBounds(float minX, float minY, float maxX, float maxY);
Host::Bounds ToBounds(float minX, float minY, float minZ, float maxX, float maxY, float maxZ);
Host::Bounds zero();
// The XY rectangle of the box; z is dropped.
Bounds2f ToBounds2f(const Host::Bounds& bounds);
Bounds2f ToBounds2f(const Host::Bounds& bounds, const Host::Vector2& position, Rotation2 rotation,
                    Flip2 flip);
// The box's XY rectangle carried to the world at the position's x and y; centre z and extent z are 0.
Host::Bounds ToBounds(const Host::Bounds& bounds, const Host::Vector3& position,
                      const Orientation2& orientation);
Host::Bounds ToBounds(const Host::Bounds& bounds, const Host::Vector3& position, Rotation2 rotation,
                      Flip2 flip);
// The smallest box holding both.
Host::Bounds ToBounds(const Host::Bounds& bounds1, const Host::Bounds& bounds2);
// A List of six Floats [min x, min y, min z, max x, max y, max z].
Variant::Var ToVar(const Host::Bounds& bounds);
Host::Bounds ToBounds(const Variant::Var& value);

Bounds2f ToBounds2f(const Host::Rect& rect);
// The cells the box covers, its maximum cell included: corners truncated toward zero.
Host::RectInt ToRectInt(const Host::Bounds& bounds);
// The rectangle's corners in order on each axis, so a negative size reaches the other way.
Bounds2f ToBounds2f(const Host::RectInt& rect);
Bounds2i ToBounds2i(const Host::RectInt& rect);

Bounds2f ToBounds2f(const Assets::Scripts::Utils::BoundsRect& rect);
// A new component, attached to no object.
std::unique_ptr<Assets::Scripts::Utils::BoundsRect>
ToBoundsRect(const Assets::Scripts::Utils::BoundsRect& rect);

// ARGB, 8 bits each, alpha highest; each channel times 255, truncated toward zero, keeps its low 8 bits.
std::uint32_t ColorToUInt(const Host::Color& color);
Host::Color UIntToColor(std::uint32_t value);

} // namespace Nodus::Conversion

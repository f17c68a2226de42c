#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"

#include <cstdint>

// Making, moving, growing, joining and cutting boxes and vectors, without an
// orientation. Float to int is floor for minima and ceiling for maxima with no
// tolerance, so a box reaching a hair past a grid line claims the next cell; NaN
// gives 0 and values beyond the int range saturate.
namespace Nodus::Conversion {

Bounds2f ToBounds2f(float minX, float minY, float maxX, float maxY);
// The box moved by the position.
Bounds2f ToBounds2f(const Bounds2f& bounds, const Vector2f& position);
// The box grown by distance on every side; a negative distance shrinks it.
Bounds2f ToBounds2f(const Bounds2f& bounds, float distance);
// The smallest box holding both.
Bounds2f ToBounds2f(const Bounds2f& bounds1, const Bounds2f& bounds2);
Bounds2f ToBounds2f(const Vector2f& center, const Vector2f& size);
// A box of the size centred on the origin.
Bounds2f ToBounds2f(const Vector2f& size);
// The strip of thickness distance just outside the side named by the direction.
Bounds2f ToBounds2f(const Bounds2f& bounds, Direction2 direction, float distance);

// The cells the float box touches.
Bounds2i ToBounds2i(const Bounds2f& bounds);
Bounds2i ToBounds2i(const Vector2f& pos, const Bounds2f& bounds);
// The integer box grown by distance on every side (wrapping).
Bounds2i ToBounds2i(const Bounds2i& bounds, std::int32_t distance);

// v turned counter-clockwise by angle radians.
Vector2f ToVector2f(const Vector2f& v, float angle);
Vector2f ToVector2f(const Vector2i& v);
// Each component truncated toward zero.
Vector2i ToVector2i(const Vector2f& v);

} // namespace Nodus::Conversion

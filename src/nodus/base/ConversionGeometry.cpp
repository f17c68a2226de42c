/*
 * Builds float and integer boxes and converts vectors between the two number kinds. The float box
 * functions work directly on the sides and do not reorder them, so an inverted input can stay
 * inverted. Conversions to cells go through FloorToInt for minima and CeilingToInt for maxima,
 * which yields the half-open cell range that Bounds2i expects.
 */
#include "nodus/base/ConversionGeometry.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"

#include <cmath>
#include <limits>

namespace Nodus::Conversion {

namespace {

// Signed overflow is undefined in C++, so the sum is taken in unsigned arithmetic, where it wraps.
std::int32_t WrapAdd(std::int32_t l, std::int32_t r) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(l) + static_cast<std::uint32_t>(r));
}

std::int32_t WrapSub(std::int32_t l, std::int32_t r) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(l) - static_cast<std::uint32_t>(r));
}

// Whole numbers below and above, without a library call: every cast and placement of the physics takes
// four. NaN gives 0 and values beyond the int32 range saturate.
std::int32_t FloorToInt(float value) {
    // The negated comparison is also true for NaN, so this line handles both NaN and values that
    // are too low. It must come before the cast, which is undefined for values an int32 cannot
    // hold.
    if (!(value >= -2147483648.0f)) return std::isnan(value) ? 0 : std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    const auto whole = static_cast<std::int32_t>(value);
    // The cast truncates toward zero, which is too high for negative fractions: -1.5 becomes -1
    // and is lowered to -2. Floats near the int32 limits have no fraction, so the step down cannot
    // overflow.
    return static_cast<float>(whole) > value ? whole - 1 : whole;
}
std::int32_t CeilingToInt(float value) {
    if (!(value >= -2147483648.0f)) return std::isnan(value) ? 0 : std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    const auto whole = static_cast<std::int32_t>(value);
    // Truncation is too low for positive fractions: 1.2 becomes 1 and is raised to 2, while -1.5
    // already gives -1.
    return static_cast<float>(whole) < value ? whole + 1 : whole;
}

} // namespace

Bounds2f ToBounds2f(float minX, float minY, float maxX, float maxY) {
    return {minX, minY, maxX, maxY};
}

Bounds2f ToBounds2f(const Bounds2f& bounds, const Vector2f& position) {
    return {bounds.MinX + position.X, bounds.MinY + position.Y, bounds.MaxX + position.X,
            bounds.MaxY + position.Y};
}

// Shrinking by more than half the size makes the sides cross: 0 to 1 with distance -1 becomes 1 to
// 0.
Bounds2f ToBounds2f(const Bounds2f& bounds, float distance) {
    return {bounds.MinX - distance, bounds.MinY - distance, bounds.MaxX + distance, bounds.MaxY + distance};
}

Bounds2f ToBounds2f(const Bounds2f& bounds1, const Bounds2f& bounds2) {
    return {Math::Min(bounds1.MinX, bounds2.MinX), Math::Min(bounds1.MinY, bounds2.MinY),
            Math::Max(bounds1.MaxX, bounds2.MaxX), Math::Max(bounds1.MaxY, bounds2.MaxY)};
}

Bounds2f ToBounds2f(const Vector2f& center, const Vector2f& size) {
    const Vector2f half = size * 0.5f;
    return {center.X - half.X, center.Y - half.Y, center.X + half.X, center.Y + half.Y};
}

Bounds2f ToBounds2f(const Vector2f& size) {
    return ToBounds2f(Vector2f::Zero, size);
}

// The strip shares the named side and keeps the box's full extent along it. For a box from x 0 to
// 2, Right with distance 0.5 spans x 2 to 2.5.
Bounds2f ToBounds2f(const Bounds2f& bounds, Direction2 direction, float distance) {
    switch (direction) {
    case Direction2::Right:
        return {bounds.MaxX, bounds.MinY, bounds.MaxX + distance, bounds.MaxY};
    case Direction2::Top:
        return {bounds.MinX, bounds.MaxY, bounds.MaxX, bounds.MaxY + distance};
    case Direction2::Left:
        return {bounds.MinX - distance, bounds.MinY, bounds.MinX, bounds.MaxY};
    case Direction2::Bottom:
        return {bounds.MinX, bounds.MinY - distance, bounds.MaxX, bounds.MinY};
    }
    throw ArgumentOutOfRangeException();
}

// Sides from 0.2 to 1.0 give cells 0 to 1, one column; a maximum of 1.01 gives 0 to 2.
Bounds2i ToBounds2i(const Bounds2f& bounds) {
    return {FloorToInt(bounds.MinX), FloorToInt(bounds.MinY), CeilingToInt(bounds.MaxX),
            CeilingToInt(bounds.MaxY)};
}

// The position is added before rounding. At 0.5, sides -0.5 to 0.5 give 0 to 1, whereas rounding
// position and sides separately would give -1 to 2.
Bounds2i ToBounds2i(const Vector2f& pos, const Bounds2f& bounds) {
    return {FloorToInt(pos.X + bounds.MinX), FloorToInt(pos.Y + bounds.MinY),
            CeilingToInt(pos.X + bounds.MaxX), CeilingToInt(pos.Y + bounds.MaxY)};
}

Bounds2i ToBounds2i(const Bounds2i& bounds, std::int32_t distance) {
    return {WrapSub(bounds.MinX, distance), WrapSub(bounds.MinY, distance), WrapAdd(bounds.MaxX, distance),
            WrapAdd(bounds.MaxY, distance)};
}

Vector2f ToVector2f(const Vector2f& v, float angle) {
    return Vector2f::Rotate(v, angle);
}

Vector2f ToVector2f(const Vector2i& v) {
    return {static_cast<float>(v.X), static_cast<float>(v.Y)};
}

// Unlike the box conversions, this is no floor: -1.5 becomes -1, so it does not name the cell
// holding a negative point.
Vector2i ToVector2i(const Vector2f& v) {
    return {Math::TruncateToInt(v.X), Math::TruncateToInt(v.Y)};
}

} // namespace Nodus::Conversion

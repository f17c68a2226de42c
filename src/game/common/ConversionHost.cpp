/*
 * Converts vectors, boxes, rectangles, colours and list values between the Nodus types and the
 * Host types, as free functions that keep no state. Larger conversions are chained from smaller
 * ones: moving a Host box first reduces it to its XY rectangle, applies the orientation there and
 * builds a flat Host box from the result. Overloads share a name and are told apart by argument
 * types, so changing a parameter type can silently redirect a call.
 */
#include "game/common/ConversionHost.h"

#include "game/utils/BoundsRect.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Math.h"
#include "nodus/variant/Var.h"

namespace Nodus::Conversion {
namespace {

// Signed overflow is undefined in C++, while unsigned sums wrap modulo 2^32. INT32_MAX + 1
// therefore gives INT32_MIN here.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Goes through the four-float ToBounds, which is why a box built from a 2D rectangle has z 0 on
// both corners.
Host::Bounds FromBounds2f(const Bounds2f& b) {
    return ToBounds(b.MinX, b.MinY, b.MaxX, b.MaxY);
}

// Truncates instead of rounding, so 0.5 becomes 127.5 and then 127. The mask wraps out-of-range
// values without clamping them: 2.0 gives 510, which leaves 254. It also keeps a channel from
// spilling into its neighbours.
std::uint32_t Channel(float value, unsigned shift) {
    return (static_cast<std::uint32_t>(Math::TruncateToInt(value * 255.0f)) & 0xFFu) << shift;
}

// The reverse step, chosen by the integer first argument. What truncation dropped does not come
// back: 0.5 is stored as 127 and read as about 0.498.
float Channel(std::uint32_t value, unsigned shift) {
    return static_cast<float>((value >> shift) & 0xFFu) / 255.0f;
}

} // namespace

Host::Vector2 ToVector2(const Vector2f& vector) {
    return {vector.X, vector.Y};
}

Vector2f ToVector2f(const Host::Vector2& vector) {
    return {vector.x, vector.y};
}

Host::Vector2 ToVector2(const Vector2i& vector) {
    return {static_cast<float>(vector.X), static_cast<float>(vector.Y)};
}

Vector2f ToVector2f(const Host::Vector3& vector) {
    return {vector.x, vector.y};
}

Host::Vector2 ToVector2(const Host::Vector3& vector) {
    return {vector.x, vector.y};
}

Host::Vector2Int ToVector2Int(const Vector2i& vector) {
    return {vector.X, vector.Y};
}

Vector2i ToVector2i(const Host::Vector2Int& vector) {
    return {vector.x, vector.y};
}

// Floor has to come before the truncation, which alone rounds toward zero: -1.5 must give -2, not
// -1.
Host::Vector2Int ToVector2IntFloor(const Vector2f& vector) {
    return {Math::TruncateToInt(Math::Floor(vector.X)), Math::TruncateToInt(Math::Floor(vector.Y))};
}

Host::Vector2Int ToVector2IntCeil(const Vector2f& vector) {
    return {Math::TruncateToInt(Math::Ceiling(vector.X)), Math::TruncateToInt(Math::Ceiling(vector.Y))};
}

Host::Vector3 ToVector3(const Vector2f& vector) {
    return {vector.X, vector.Y, 0.0f};
}

Host::Vector3 ToVector3(const Vector2f& vector, float zValue) {
    return {vector.X, vector.Y, zValue};
}

Host::Vector3 ToVector3(float minX, float minY, float maxX, float maxY) {
    return {maxX - minX, maxY - minY, 0.0f};
}

Host::Vector3 ToVector3(const Host::Vector3& vector, float angle) {
    const float sin = Math::Sin(angle);
    const float cos = Math::Cos(angle);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos, vector.z};
}

// The inner call drops z and the two-argument ToVector2f applies the orientation. The input's z
// does not reach the result.
Host::Vector3 ToVector3(const Host::Vector3& vector, const Orientation2& orientation) {
    return ToVector3(ToVector2f(ToVector2f(vector), orientation));
}

Variant::Var ToVar(const Host::Vector3& vector) {
    return Variant::Var::CreateList({Variant::Var(vector.x), Variant::Var(vector.y), Variant::Var(vector.z)});
}

// Reads the indices in the order in which ToVar writes them; the two must change together.
Host::Vector3 ToVector3(const Variant::Var& value) {
    return {value.GetValue(0).ToFloat(), value.GetValue(1).ToFloat(), value.GetValue(2).ToFloat()};
}

Host::Bounds ToBounds(float minX, float minY, float maxX, float maxY) {
    return Host::Bounds::FromMinMax({minX, minY, 0.0f}, {maxX, maxY, 0.0f});
}

Host::Bounds ToBounds(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    return Host::Bounds::FromMinMax({minX, minY, minZ}, {maxX, maxY, maxZ});
}

Host::Bounds zero() {
    return {};
}

// Extents are half sizes: centre 5 with extent 2 gives 3 to 7.
Bounds2f ToBounds2f(const Host::Bounds& bounds) {
    const Host::Vector3& c = bounds.center;
    const Host::Vector3& e = bounds.extents;
    return {c.x - e.x, c.y - e.y, c.x + e.x, c.y + e.y};
}

Bounds2f ToBounds2f(const Host::Bounds& bounds, const Host::Vector2& position, Rotation2 rotation,
                    Flip2 flip) {
    return ToBounds2f(ToBounds2f(bounds), ToVector2f(position), Orientation2(rotation, flip));
}

Host::Bounds ToBounds(const Host::Bounds& bounds, const Host::Vector3& position,
                      const Orientation2& orientation) {
    return FromBounds2f(ToBounds2f(ToBounds2f(bounds), ToVector2f(position), orientation));
}

Host::Bounds ToBounds(const Host::Bounds& bounds, const Host::Vector3& position, Rotation2 rotation,
                      Flip2 flip) {
    return ToBounds(bounds, position, Orientation2(rotation, flip));
}

// Takes the minimum and maximum on each axis, z included. An empty box gets no special treatment:
// a zero-size box at the origin still stretches the result to the origin.
Host::Bounds ToBounds(const Host::Bounds& bounds1, const Host::Bounds& bounds2) {
    const Host::Vector3 min1 = bounds1.min(), min2 = bounds2.min();
    const Host::Vector3 max1 = bounds1.max(), max2 = bounds2.max();
    return Host::Bounds::FromMinMax(
        {Math::Min(min1.x, min2.x), Math::Min(min1.y, min2.y), Math::Min(min1.z, min2.z)},
        {Math::Max(max1.x, max2.x), Math::Max(max1.y, max2.y), Math::Max(max1.z, max2.z)});
}

// Stores the corners, not centre and extents, and ToBounds reads the six values back by the same
// positions.
Variant::Var ToVar(const Host::Bounds& bounds) {
    const Host::Vector3 min = bounds.min();
    const Host::Vector3 max = bounds.max();
    return Variant::Var::CreateList({Variant::Var(min.x), Variant::Var(min.y), Variant::Var(min.z),
                                     Variant::Var(max.x), Variant::Var(max.y), Variant::Var(max.z)});
}

Host::Bounds ToBounds(const Variant::Var& value) {
    return ToBounds(value.GetValue(0).ToFloat(), value.GetValue(1).ToFloat(), value.GetValue(2).ToFloat(),
                    value.GetValue(3).ToFloat(), value.GetValue(4).ToFloat(), value.GetValue(5).ToFloat());
}

// The corners are not put in order: a negative width gives a MaxX below MinX, unlike the RectInt
// overloads.
Bounds2f ToBounds2f(const Host::Rect& rect) {
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

// Truncation pulls negative fractions up to cell 0, so a corner at -0.5 starts at 0 and not at -1.
Host::RectInt ToRectInt(const Host::Bounds& bounds) {
    const Bounds2f b = ToBounds2f(bounds);
    const std::int32_t x = Math::TruncateToInt(b.MinX);
    const std::int32_t y = Math::TruncateToInt(b.MinY);
    // The 1 counts the maximum cell itself: 0.2 to 2.7 truncates to cells 0 and 2, a width of 3.
    // Wrapping matters once corners saturate: INT32_MAX - INT32_MIN wraps to -1, and adding 1
    // gives 0.
    return {x, y, WrapAdd(WrapSub(Math::TruncateToInt(b.MaxX), x), 1),
            WrapAdd(WrapSub(Math::TruncateToInt(b.MaxY), y), 1)};
}

// The corners are ordered as integers first. Float holds integers exactly up to 2^24, so larger
// coordinates may be rounded.
Bounds2f ToBounds2f(const Host::RectInt& rect) {
    const Bounds2i b = ToBounds2i(rect);
    return {static_cast<float>(b.MinX), static_cast<float>(b.MinY), static_cast<float>(b.MaxX),
            static_cast<float>(b.MaxY)};
}

Bounds2i ToBounds2i(const Host::RectInt& rect) {
    const std::int32_t x2 = rect.xMax();
    const std::int32_t y2 = rect.yMax();
    // Either corner may be the smaller one: x 5 with an xMax() of 2 gives MinX 2 and MaxX 5.
    return {Math::Min(rect.x, x2), Math::Min(rect.y, y2), rect.x < x2 ? x2 : rect.x,
            rect.y < y2 ? y2 : rect.y};
}

// Relies on the implicit conversion from BoundsRect to Bounds2f, which needs the full definition
// from BoundsRect.h.
Bounds2f ToBounds2f(const Assets::Scripts::Utils::BoundsRect& rect) {
    return rect;
}

std::unique_ptr<Assets::Scripts::Utils::BoundsRect>
ToBoundsRect(const Assets::Scripts::Utils::BoundsRect& rect) {
    // The four edges are what is carried over, one by one; the caller owns the new component.
    auto copy = std::make_unique<Assets::Scripts::Utils::BoundsRect>();
    copy->SetMinX(rect.MinX());
    copy->SetMaxX(rect.MaxX());
    copy->SetMinY(rect.MinY());
    copy->SetMaxY(rect.MaxY());
    return copy;
}

// Opaque red (r 1, g 0, b 0, a 1) packs to 0xFFFF0000.
std::uint32_t ColorToUInt(const Host::Color& color) {
    return Channel(color.a, 24) | Channel(color.r, 16) | Channel(color.g, 8) | Channel(color.b, 0);
}

// Alpha sits in the top byte but comes last in the Color initialiser, hence the shift order 16, 8,
// 0, 24.
Host::Color UIntToColor(std::uint32_t value) {
    return {Channel(value, 16), Channel(value, 8), Channel(value, 0), Channel(value, 24)};
}

} // namespace Nodus::Conversion

#include "nodus/base/Vector2f.h"

#include "nodus/base/Bounds2f.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <bit>
#include <limits>

namespace Nodus {

namespace {

// Both zeros hash alike, and every NaN hashes as positive infinity.
std::int32_t HashFloat(float value) {
    if (value == 0.0f) return 0;
    if (std::isnan(value)) value = std::numeric_limits<float>::infinity();
    return std::bit_cast<std::int32_t>(value);
}

} // namespace

std::int32_t Vector2f::GetHashCode() const {
    const auto x = static_cast<std::uint32_t>(HashFloat(X));
    const auto y = static_cast<std::uint32_t>(HashFloat(Y));
    return static_cast<std::int32_t>((x * 397u) ^ y);
}

std::string Vector2f::ToString() const {
    return "X: " + Conversion::ToString(X) + " Y: " + Conversion::ToString(Y);
}

Vector2f Vector2f::Normalize(const Vector2f& v) {
    const float length = v.Length();
    if (length < Math::FloatError) return Zero;
    return v / length;
}

Vector2f Vector2f::Rotate(const Vector2f& v, float angle) {
    const float cos = Math::Cos(angle);
    const float sin = Math::Sin(angle);
    return {v.X * cos - v.Y * sin, v.X * sin + v.Y * cos};
}

Vector2f Vector2f::Reflect(const Vector2f& value, const Vector2f& normal) {
    return value - normal * (2.0f * Dot(value, normal));
}

Vector2f Vector2f::Project(const Vector2f& vector, const Vector2f& onVec) {
    const float squared = Dot(onVec, onVec);
    if (squared < std::numeric_limits<float>::denorm_min()) return Zero;
    return onVec * Dot(vector, onVec) / squared;
}

Vector2f Vector2f::ClosestPoint(const Vector2f& point, const Bounds2f& bounds) {
    const float x = point.X < bounds.MinX ? bounds.MinX : (point.X > bounds.MaxX ? bounds.MaxX : point.X);
    const float y = point.Y < bounds.MinY ? bounds.MinY : (point.Y > bounds.MaxY ? bounds.MaxY : point.Y);
    return {x, y};
}

float Vector2f::Distance(const Vector2f& a, const Vector2f& b) {
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    return Math::Sqrt(dx * dx + dy * dy);
}

} // namespace Nodus

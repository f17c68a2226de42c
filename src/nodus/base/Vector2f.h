#pragma once

#include "nodus/base/InverseVector2f.h"
#include "nodus/base/Math.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Nodus {

struct Bounds2f;

// A 2D float vector in grid units, Y up.
struct Vector2f {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr Vector2f() = default;
    constexpr Vector2f(float x, float y) : X(x), Y(y) {}

    static const Vector2f Zero;
    static const Vector2f One;
    static const Vector2f Left;
    static const Vector2f Right;
    static const Vector2f Top;
    static const Vector2f Bottom;
    static const Vector2f PositiveInfinity;
    static const Vector2f NegativeInfinity;

    float Length() const { return Math::Sqrt(X * X + Y * Y); }
    bool IsZero() const { return Math::CompareFloatToZero(X) && Math::CompareFloatToZero(Y); }
    constexpr InverseVector2f Inverse() const { return InverseVector2f(-X, -Y); }

    // Tolerant: within FloatError on each axis. It is not transitive and does not
    // agree with the hash, so never key a hash container by a Vector2f.
    bool Equals(const Vector2f& other) const {
        return Math::CompareFloat(X, other.X) && Math::CompareFloat(Y, other.Y);
    }
    friend bool operator==(const Vector2f& l, const Vector2f& r) { return l.Equals(r); }

    std::int32_t GetHashCode() const;
    std::string ToString() const;

    static Vector2f Normalize(const Vector2f& v);
    static Vector2f Rotate(const Vector2f& v, float angle);
    static constexpr float Dot(const Vector2f& a, const Vector2f& b) { return a.X * b.X + a.Y * b.Y; }
    static constexpr float Cross(const Vector2f& a, const Vector2f& b) { return a.X * b.Y - a.Y * b.X; }
    static Vector2f Reflect(const Vector2f& value, const Vector2f& normal);
    static Vector2f Project(const Vector2f& vector, const Vector2f& onVec);
    static Vector2f ClosestPoint(const Vector2f& point, const Bounds2f& bounds);
    static float Distance(const Vector2f& a, const Vector2f& b);
    static Vector2f Min(const Vector2f& l, const Vector2f& r) {
        return {Math::Min(l.X, r.X), Math::Min(l.Y, r.Y)};
    }
    static Vector2f Max(const Vector2f& l, const Vector2f& r) {
        return {Math::Max(l.X, r.X), Math::Max(l.Y, r.Y)};
    }

    friend constexpr Vector2f operator+(const Vector2f& l, const Vector2f& r) {
        return {l.X + r.X, l.Y + r.Y};
    }
    friend constexpr Vector2f operator-(const Vector2f& l, const Vector2f& r) {
        return {l.X - r.X, l.Y - r.Y};
    }
    friend constexpr Vector2f operator-(const Vector2f& v) { return {-v.X, -v.Y}; }
    friend constexpr Vector2f operator*(const Vector2f& v, float f) { return {v.X * f, v.Y * f}; }
    friend constexpr Vector2f operator*(float f, const Vector2f& v) { return {f * v.X, f * v.Y}; }
    friend constexpr Vector2f operator/(const Vector2f& v, float f) { return {v.X / f, v.Y / f}; }
};

inline constexpr Vector2f Vector2f::Zero{0.0f, 0.0f};
inline constexpr Vector2f Vector2f::One{1.0f, 1.0f};
inline constexpr Vector2f Vector2f::Left{-1.0f, 0.0f};
inline constexpr Vector2f Vector2f::Right{1.0f, 0.0f};
inline constexpr Vector2f Vector2f::Top{0.0f, 1.0f};
inline constexpr Vector2f Vector2f::Bottom{0.0f, -1.0f};
inline constexpr Vector2f Vector2f::PositiveInfinity{Math::FloatPositiveInfinity,
                                                     Math::FloatPositiveInfinity};
inline constexpr Vector2f Vector2f::NegativeInfinity{Math::FloatNegativeInfinity,
                                                     Math::FloatNegativeInfinity};

} // namespace Nodus

// Hashes the exact bits; see the note on Vector2f::operator==.
template <> struct std::hash<Nodus::Vector2f> {
    std::size_t operator()(const Nodus::Vector2f& value) const noexcept {
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};

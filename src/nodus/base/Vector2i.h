#pragma once

#include "nodus/base/Math.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Nodus {

// A 2D integer vector (a grid cell). Sums and products wrap in 32 bits.
struct Vector2i {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    static const Vector2i Zero;
    static const Vector2i One;
    static const Vector2i Left;
    static const Vector2i Top;
    static const Vector2i Right;
    static const Vector2i Bottom;

    constexpr bool Equals(const Vector2i& other) const { return X == other.X && Y == other.Y; }
    friend constexpr bool operator==(const Vector2i& l, const Vector2i& r) { return l.Equals(r); }

    // The physics cell grid keys its cells by this value.
    constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(X) ^
                                         (static_cast<std::uint32_t>(Y) << 2u));
    }

    std::string ToString() const { return "X: " + std::to_string(X) + " Y: " + std::to_string(Y); }

    friend constexpr Vector2i operator+(const Vector2i& l, const Vector2i& r) {
        return {Wrap(static_cast<std::uint32_t>(l.X) + static_cast<std::uint32_t>(r.X)),
                Wrap(static_cast<std::uint32_t>(l.Y) + static_cast<std::uint32_t>(r.Y))};
    }
    friend constexpr Vector2i operator-(const Vector2i& l, const Vector2i& r) {
        return {Wrap(static_cast<std::uint32_t>(l.X) - static_cast<std::uint32_t>(r.X)),
                Wrap(static_cast<std::uint32_t>(l.Y) - static_cast<std::uint32_t>(r.Y))};
    }
    friend constexpr Vector2i operator*(const Vector2i& v, std::int32_t k) {
        return {Wrap(static_cast<std::uint32_t>(v.X) * static_cast<std::uint32_t>(k)),
                Wrap(static_cast<std::uint32_t>(v.Y) * static_cast<std::uint32_t>(k))};
    }
    friend constexpr Vector2i operator*(std::int32_t k, const Vector2i& v) { return v * k; }
    // Each component times the float, truncated toward zero.
    friend Vector2i operator*(const Vector2i& v, float f) {
        return {Math::TruncateToInt(static_cast<float>(v.X) * f),
                Math::TruncateToInt(static_cast<float>(v.Y) * f)};
    }
    friend Vector2i operator*(float f, const Vector2i& v) { return v * f; }
    // Truncates toward zero; the most negative int divided by -1 wraps to itself.
    // Division by zero throws ArgumentException.
    friend Vector2i operator/(const Vector2i& v, std::int32_t k);

private:
    static constexpr std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }
};

inline constexpr Vector2i Vector2i::Zero{0, 0};
inline constexpr Vector2i Vector2i::One{1, 1};
inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Top{0, 1};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Bottom{0, -1};

} // namespace Nodus

template <> struct std::hash<Nodus::Vector2i> {
    std::size_t operator()(const Nodus::Vector2i& value) const noexcept {
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};

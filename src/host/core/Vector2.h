/*
 * Supplies the two-component float arithmetic of screen and interface code as plain values:
 * operators return new vectors, and everything except the square root can run at compile time.
 */
#pragma once

#include <cmath>

namespace Host {

// A 2D float vector of the host (screen and interface space).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so it can be constexpr and suits comparing lengths: (3, 4) gives 25
    // where magnitude gives 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator*(float k, const Vector2& a) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator/(const Vector2& a, float k) { return {a.x / k, a.y / k}; }
    // Compares components exactly, with no tolerance, so results reached by different roundings
    // can differ; a NaN component makes a vector unequal even to itself.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) = default;
};

} // namespace Host

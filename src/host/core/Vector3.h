/*
 * Gives scene code its 3D arithmetic on plain float values, with lengths, products, angles and a
 * text form for logs. Operations leave their operands alone and return new values. The products
 * and operators are constexpr, while whatever needs a square root, an arc cosine or text runs at
 * run time. Near-zero lengths are caught before the divisions in normalized and Angle.
 */
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace Host {

// A 3D float vector of the host's scene space: X right, Y up, Z forward (away from the viewer).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        const float m = magnitude();
        // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A length of 1e-5 or less gives the
        // zero vector, so callers can't count on a unit result.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The order of the operands sets the sign: Cross(right, up) is forward, Cross(up, right) its
    // opposite.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // The angle between the two in degrees; 0 when either is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        // Doubles keep the product in range: two vectors of length 1e10 have squared lengths of
        // 1e20, whose product, 1e40, would overflow a float.
        const double denominator =
            std::sqrt(static_cast<double>(from.sqrMagnitude()) * static_cast<double>(to.sqrMagnitude()));
        if (denominator < 1e-15) return 0.0f;
        double cosine = static_cast<double>(Dot(from, to)) / denominator;
        // Rounding can carry the cosine of parallel vectors just past 1, where acos returns NaN.
        cosine = cosine < -1.0 ? -1.0 : (cosine > 1.0 ? 1.0 : cosine);
        return static_cast<float>(std::acos(cosine) * 57.29577951308232);
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator*(float k, const Vector3& a) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator/(const Vector3& a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) = default;

    // The default text of a vector, as logs show it: "(x, y, z)" with two decimals.
    std::string ToString() const {
        // Very large components can need more room than this; snprintf then cuts the text short
        // but still terminates it.
        char text[96];
        std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                      static_cast<double>(z));
        return text;
    }
};

} // namespace Host

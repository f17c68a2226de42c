#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// A small quaternion for checking values against a scene transform, with the
// host's Euler convention: angles in degrees, Z applied first, then X, then Y.
namespace TestSupport {

struct Vector3d {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

inline constexpr Vector3d AxisX{1.0, 0.0, 0.0};
inline constexpr Vector3d AxisY{0.0, 1.0, 0.0};
inline constexpr Vector3d AxisZ{0.0, 0.0, 1.0};

// Unit quaternion; a * b applies b first, then a.
struct Quaternion {
    double W = 1.0;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    static Quaternion AngleAxis(double degrees, const Vector3d& axis) {
        const double half = degrees * std::numbers::pi / 360.0;
        const double s = std::sin(half);
        return {std::cos(half), axis.X * s, axis.Y * s, axis.Z * s};
    }

    // The rotation whose Euler angles are (x, y, z): Z first, then X, then Y.
    static Quaternion Euler(double x, double y, double z) {
        return AngleAxis(y, AxisY) * AngleAxis(x, AxisX) * AngleAxis(z, AxisZ);
    }

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.W * b.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z, a.W * b.X + a.X * b.W + a.Y * b.Z - a.Z * b.Y,
                a.W * b.Y - a.X * b.Z + a.Y * b.W + a.Z * b.X, a.W * b.Z + a.X * b.Y - a.Y * b.X + a.Z * b.W};
    }

    Vector3d Rotate(const Vector3d& v) const {
        const Quaternion p{0.0, v.X, v.Y, v.Z};
        const Quaternion conjugate{W, -X, -Y, -Z};
        const Quaternion r = *this * p * conjugate;
        return {r.X, r.Y, r.Z};
    }

    // Euler angles in degrees in [0, 360), read as Euler above reads them.
    Vector3d ToEuler() const {
        const double r00 = 1.0 - 2.0 * (Y * Y + Z * Z);
        const double r01 = 2.0 * (X * Y - W * Z);
        const double r02 = 2.0 * (X * Z + W * Y);
        const double r10 = 2.0 * (X * Y + W * Z);
        const double r11 = 1.0 - 2.0 * (X * X + Z * Z);
        const double r12 = 2.0 * (Y * Z - W * X);
        const double r22 = 1.0 - 2.0 * (X * X + Y * Y);
        const double sinX = std::clamp(-r12, -1.0, 1.0);
        double x = std::asin(sinX);
        double y = 0.0;
        double z = 0.0;
        if (std::abs(sinX) < 0.999999) {
            y = std::atan2(r02, r22);
            z = std::atan2(r10, r11);
        } else {
            // Looking straight up or down only the sum or difference of Y and Z is known.
            y = sinX > 0.0 ? std::atan2(r01, r00) : std::atan2(-r01, r00);
        }
        return {ToFullTurn(x), ToFullTurn(y), ToFullTurn(z)};
    }

private:
    static double ToFullTurn(double radians) {
        double degrees = std::fmod(radians * 180.0 / std::numbers::pi, 360.0);
        if (degrees < 0.0) degrees += 360.0;
        return degrees;
    }
};

} // namespace TestSupport

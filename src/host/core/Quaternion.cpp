/*
 * Builds, combines and interpolates rotations, and converts them to and from Euler degrees and
 * view directions. The interpolating methods bring their result back to unit length through
 * normalized(), whose identity fallback gives a defined result for zero or non-finite input. The
 * products and Inverse leave the length as the arithmetic makes it. Angles, interpolation weights
 * and matrix entries are worked out mostly in double and narrowed to float at the end.
 */
#include "host/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Host {
namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;
constexpr double RadToDeg = 180.0 / std::numbers::pi;

// Degrees folded into [0, 360).
float Wrap360(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line lifts it to 270.
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    auto f = static_cast<float>(d);
    // A tiny negative such as -1e-9 ends just below 360 in double but rounds to 360.0f, which
    // would fall outside the range.
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    // An axis that normalizes to zero gives no direction to turn about, so the result is no turn.
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion holds the half angle: 90 degrees about up gives (0, 0.7071, 0, 0.7071).
    const double half = static_cast<double>(degrees) * DegToRad / 2.0;
    const auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    // Dividing the conjugate by the squared length inverts non-unit input too: (0, 0, 0, 2) gives
    // w = 2 / 4 = 0.5, and the product of the two is the identity.
    const float n = Dot(q, q);
    if (n == 0.0f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped and the angle stays within 0 to 180.
    // The cap at 1 keeps rounding from pushing acos out of its domain.
    const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    return static_cast<float>(2.0 * std::acos(static_cast<double>(d)) * RadToDeg);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // This is a squared length, so the branch catches a zero or extremely short upwards as well as
    // one parallel to f.
    if (r.sqrMagnitude() < 1e-12f) {
        // No plane to take the up from: the shortest turn from +Z.
        const float d = Vector3::Dot(Vector3::forward(), f);
        // Facing -Z, both the cross product and 1 + d vanish, so a half turn about Y is given
        // outright.
        if (d < -0.999999f) return {0.0f, 1.0f, 0.0f, 0.0f};
        const Vector3 axis = Vector3::Cross(Vector3::forward(), f);
        // The cross product and 1 + d stand in the ratio of the half angle's sine and cosine, so
        // normalizing suffices. For f = +Y this is (-1, 0, 0, 1), a turn of -90 degrees about X.
        return Quaternion(axis.x, axis.y, axis.z, 1.0f + d).normalized();
    }
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix has the columns r, u and f.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch takes the root for a component that is sure to be large, making s four times
    // that component, so the divisions never meet a value near zero. The identity has trace 3, s =
    // 4 and qw = 1; a half turn about Y has trace -1 and lands in the m11 branch with s = 4 and qy
    // = 1.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = s / 4.0;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = s / 4.0;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = s / 4.0;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = s / 4.0;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Negating b when the dot is negative keeps its rotation but blends along the shorter arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float rest = 1.0f - t;
    return Quaternion(a.x * rest + b.x * sign * t, a.y * rest + b.y * sign * t, a.z * rest + b.z * sign * t,
                      a.w * rest + b.w * sign * t)
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion from = a.normalized();
    Quaternion to = b.normalized();
    double d = Dot(from, to);
    // The flip leaves d non-negative, so theta below is at most 90 degrees and the path is the
    // shorter one.
    if (d < 0.0) {
        to = {-to.x, -to.y, -to.z, -to.w};
        d = -d;
    }
    double wa, wb;
    if (d > 0.9995) {
        // Too close for the sine to be trusted: a straight line, normalized below.
        wa = 1.0 - t;
        wb = t;
    } else {
        // The weights move along the arc at an even pace: for theta = 90 degrees and t = 0.5 both
        // are 0.7071. The threshold above keeps s well away from zero.
        const double theta = std::acos(std::min(d, 1.0));
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion(
               static_cast<float>(wa * from.x + wb * to.x), static_cast<float>(wa * from.y + wb * to.y),
               static_cast<float>(wa * from.z + wb * to.z), static_cast<float>(wa * from.w + wb * to.w))
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    if (std::fabs(Dot(from.normalized(), to.normalized())) > 0.999999f) return to;
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // The fraction of the arc to cover: 30 degrees allowed out of 90 gives t = 1/3. A negative
    // maxDegreesDelta gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    // Written as a negated comparison so that a NaN length is caught too; isfinite catches a
    // length that overflowed to infinity.
    if (!(n > 0.0f) || !std::isfinite(n)) return identity();
    return {x / n, y / n, z / n, w / n};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The rotation matrix R = Ry * Rx * Rz; its entries below name row and column.
    const double r12 = 2.0 * (qy * qz - qw * qx);
    // In this order of turns r12 is -sin(x). Rounding can carry it slightly past 1, where asin
    // would return NaN.
    const double sinX = std::clamp(-r12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::fabs(sinX) > 0.999999) {
        // Looking straight up or down: Y and Z turn about the same axis, so Z takes none of it.
        ex = std::copysign(90.0, sinX);
        // With Z taken as 0, the first column of R is (cos y, 0, -sin y), so these two entries
        // give Y.
        const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double r20 = 2.0 * (qx * qz - qw * qy);
        ey = std::atan2(-r20, r00) * RadToDeg;
        ez = 0.0;
    } else {
        ex = std::asin(sinX) * RadToDeg;
        // r02 and r22 are sin y and cos y times cos x, and r10 and r11 are the same for z. Here
        // cos x is positive, so it cancels inside atan2 without changing the quadrant.
        const double r02 = 2.0 * (qx * qz + qw * qy);
        const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        const double r10 = 2.0 * (qx * qy + qw * qz);
        const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        ey = std::atan2(r02, r22) * RadToDeg;
        ez = std::atan2(r10, r11) * RadToDeg;
    }
    // asin and atan2 return signed angles, so an X of -30 is reported as 330.
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    // The product is not commutative: applied to a vector, b turns it first and then a.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u(q.x, q.y, q.z);
    // Expands q * v * inverse(q) into two cross products. The shortcut holds for a unit q, and no
    // normalizing is done here.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

} // namespace Host

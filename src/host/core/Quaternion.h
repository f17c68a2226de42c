#pragma once

#include "host/core/Vector3.h"

namespace Host {

// A rotation as a unit quaternion. Euler angles are in degrees and are applied Z first, then X, then Y,
// each about the fixed scene axes: Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z,
// forward). Reading them back gives x in [0, 90] or [270, 360) and y, z in [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    // The angle in degrees of the rotation that takes a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // The rotation whose forward is along forward and whose up lies in the plane of forward and upwards.
    // A zero forward gives the identity; an upwards along forward, the shortest turn from +Z to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    // From a (t = 0) to b (t = 1) along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // The straight blend of a and b (b negated when it lies on the far side) at t, normalized: the shorter
    // arc, not at an even pace; t is clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // from turned toward to by at most maxDegreesDelta; to itself once it is that close, or when the two
    // differ by no more than rounding (|dot| above 0.999999).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    friend constexpr bool operator==(const Quaternion& l, const Quaternion& r) = default;
};

} // namespace Host

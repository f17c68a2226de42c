#pragma once

#include "host/core/Quaternion.h"
#include "host/core/Vector3.h"

#include <array>
#include <cstddef>

namespace Host {

// A 4x4 float matrix acting on column vectors: p' = M * p, so in A * B the transform B applies first.
struct Matrix4x4 {
    // Entries in column-major order: element (row, column) at column * 4 + row.
    std::array<float, 16> m{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Scale first, then the rotation, then the translation.
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);

    float& operator()(std::size_t row, std::size_t column) { return m[column * 4 + row]; }
    float operator()(std::size_t row, std::size_t column) const { return m[column * 4 + row]; }

    // The point through the whole matrix, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // The point through the affine part only.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // The direction through the linear part, without the translation.
    Vector3 MultiplyVector(const Vector3& direction) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;
};

} // namespace Host

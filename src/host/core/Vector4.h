#pragma once

namespace Host {

// A 4D float vector of the host (shader parameters, homogeneous points).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    friend constexpr bool operator==(const Vector4& a, const Vector4& b) = default;
};

} // namespace Host

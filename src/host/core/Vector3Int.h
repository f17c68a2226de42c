#pragma once

#include <cstdint>

namespace Host {

// A 3D integer vector of the host.
struct Vector3Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}

    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) = default;
};

} // namespace Host

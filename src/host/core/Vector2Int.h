#pragma once

#include <cstdint>

namespace Host {

// A 2D integer vector of the host (cells of textures and tile maps).
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) = default;
};

} // namespace Host

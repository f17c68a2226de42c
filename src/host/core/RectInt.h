#pragma once

#include <cstdint>

namespace Host {

// An integer rectangle given by its minimum corner and its size; a negative size is allowed and reaches
// the other way. The maximum edges wrap in 32 bits, as every integer sum of the game does.
struct RectInt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(std::int32_t x_, std::int32_t y_, std::int32_t width_, std::int32_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    constexpr std::int32_t xMax() const { return Add(x, width); }
    constexpr std::int32_t yMax() const { return Add(y, height); }

    friend constexpr bool operator==(const RectInt& a, const RectInt& b) = default;

private:
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
};

} // namespace Host

/*
 * Holds an integer box of grid cells with containment, size, equality, hash and text. Size and
 * hash are computed in unsigned arithmetic and cast back, so extreme sides wrap instead of
 * overflowing. The hash specialization at the end lets the box serve as a key in unordered
 * containers.
 */
#pragma once

#include "nodus/base/Vector2i.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Nodus {

// A half-open integer box of grid cells: MinX <= x < MaxX, MinY <= y < MaxY, so the
// width is also the count of columns. Constructor order (minX, minY, maxX, maxY).
struct Bounds2i {
    std::int32_t MinX = 0;
    std::int32_t MaxX = 0;
    std::int32_t MinY = 0;
    std::int32_t MaxY = 0;

    constexpr Bounds2i() = default;
    constexpr Bounds2i(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY)
        : MinX(minX), MaxX(maxX), MinY(minY), MaxY(maxY) {}

    // A box whose minimum equals its maximum on either axis contains no point. With MinX 0 and
    // MaxX 2, columns 0 and 1 are inside and 2 is not.
    constexpr bool Contains(const Vector2i& point) const {
        return MinX <= point.X && point.X < MaxX && MinY <= point.Y && point.Y < MaxY;
    }

    // Wrapping, like every int sum of the framework.
    constexpr std::int32_t Width() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(MaxX) - static_cast<std::uint32_t>(MinX));
    }
    constexpr std::int32_t Height() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(MaxY) - static_cast<std::uint32_t>(MinY));
    }

    constexpr bool Equals(const Bounds2i& other) const {
        return MinX == other.MinX && MaxX == other.MaxX && MinY == other.MinY && MaxY == other.MaxY;
    }
    friend constexpr bool operator==(const Bounds2i& l, const Bounds2i& r) { return l.Equals(r); }
    static constexpr bool Comparison(const Bounds2i& bounds1, const Bounds2i& bounds2) {
        return bounds1.Equals(bounds2);
    }

    // Uses the same four sides as Equals, so equal boxes hash alike; a side added to one must be
    // added to the other. The box (0, 0, 1, 1) gives 591 + 627 = 1218.
    constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(MinX) + 393u * static_cast<std::uint32_t>(MinY) +
            591u * static_cast<std::uint32_t>(MaxX) + 627u * static_cast<std::uint32_t>(MaxY));
    }

    std::string ToString() const {
        return "MinX: " + std::to_string(MinX) + " MinY: " + std::to_string(MinY) +
               " MaxX: " + std::to_string(MaxX) + " MaxY: " + std::to_string(MaxY);
    }
};

} // namespace Nodus

template <> struct std::hash<Nodus::Bounds2i> {
    std::size_t operator()(const Nodus::Bounds2i& value) const noexcept {
        // Going through uint32 keeps a negative hash from being sign-extended where size_t is
        // wider: -1 becomes 4294967295.
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};

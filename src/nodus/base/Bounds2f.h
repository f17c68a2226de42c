#pragma once

#include "nodus/base/Direction2.h"
#include "nodus/base/Math.h"
#include "nodus/base/Vector2f.h"

#include <string>

namespace Nodus {

// An axis-aligned float box. Fields are stored MinX, MaxX, MinY, MaxY, but the
// constructor and the text form take (minX, minY, maxX, maxY). Nothing keeps the
// minimum below the maximum. No equality: compare the sides where it matters.
struct Bounds2f {
    float MinX = 0.0f;
    float MaxX = 0.0f;
    float MinY = 0.0f;
    float MaxY = 0.0f;

    constexpr Bounds2f() = default;
    constexpr Bounds2f(float minX, float minY, float maxX, float maxY)
        : MinX(minX), MaxX(maxX), MinY(minY), MaxY(maxY) {}

    // The unit cell centred on the origin.
    static const Bounds2f One;

    constexpr float Width() const { return MaxX - MinX; }
    constexpr float Height() const { return MaxY - MinY; }
    constexpr float WidthHalf() const { return Width() * 0.5f; }
    constexpr float HeightHalf() const { return Height() * 0.5f; }
    constexpr float CenterX() const { return MinX + (MaxX - MinX) * 0.5f; }
    constexpr float CenterY() const { return MinY + (MaxY - MinY) * 0.5f; }
    constexpr Vector2f Center() const { return {CenterX(), CenterY()}; }
    constexpr Vector2f Size() const { return {Width(), Height()}; }
    constexpr Vector2f HalfSize() const { return {WidthHalf(), HeightHalf()}; }

    // True when the boxes overlap by at least floatError on both axes; touching boxes
    // intersect only with floatError 0.
    static constexpr bool Intersects(const Bounds2f& l, const Bounds2f& r,
                                     float floatError = Math::FloatError) {
        return r.MaxY >= l.MinY + floatError && r.MaxX >= l.MinX + floatError &&
               l.MaxX >= r.MinX + floatError && l.MaxY >= r.MinY + floatError;
    }

    // Edges included, no tolerance.
    static constexpr bool Intersects(const Bounds2f& bounds, const Vector2f& point) {
        return bounds.MinX <= point.X && point.X <= bounds.MaxX && bounds.MinY <= point.Y &&
               point.Y <= bounds.MaxY;
    }

    // Signed overlap with the other box along the axis of the direction, the other
    // box taken as the left interval.
    float IntersectionLengthSign(const Bounds2f& bounds, Direction2 direction) const {
        if (IsVertical(direction)) return Math::IntersectionLengthSign(bounds.MinY, bounds.MaxY, MinY, MaxY);
        return Math::IntersectionLengthSign(bounds.MinX, bounds.MaxX, MinX, MaxX);
    }

    float IntersectionLength(const Bounds2f& bounds, Direction2 direction) const {
        if (IsVertical(direction)) return Math::IntersectionLength(bounds.MinY, bounds.MaxY, MinY, MaxY);
        return Math::IntersectionLength(bounds.MinX, bounds.MaxX, MinX, MaxX);
    }

    std::string ToString() const;

private:
    static constexpr bool IsVertical(Direction2 direction) {
        return direction == Direction2::Top || direction == Direction2::Bottom;
    }
};

inline constexpr Bounds2f Bounds2f::One{-0.5f, -0.5f, 0.5f, 0.5f};

} // namespace Nodus

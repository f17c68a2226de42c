#pragma once

#include "nodus/base/Vector2f.h"

namespace Nodus {

struct Segment2f {
    Vector2f Point1;
    Vector2f Point2;

    constexpr Segment2f() = default;
    constexpr Segment2f(const Vector2f& point1, const Vector2f& point2) : Point1(point1), Point2(point2) {}

    // True only when the segments cross at a point strictly inside both: touching
    // at an end, parallel and collinear segments do not intersect.
    static bool Intersect(const Segment2f& a, const Segment2f& b);
};

} // namespace Nodus

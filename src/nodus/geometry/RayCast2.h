#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"

#include <cstdint>
#include <vector>

namespace Nodus {

// Segment primitives of the physics ray cast: clipping against one box and
// listing the unit cells a segment crosses (cell (i, j) is [i, i + 1) x [j, j + 1)).
class RayCast2 {
public:
    RayCast2() = default;

    // Outcode of a point against the box taken FloatError larger on every side.
    static std::int32_t Code(const Vector2f& point, const Bounds2f& bounds);

    // True when the segment enters the box from outside: point is the entry point
    // and normal the outward normal of the side entered. A start inside the box
    // (tolerance included) gives false, point = begin and normal (0, 0).
    static bool RayCast(const Bounds2f& bounds, const Vector2f& begin, const Vector2f& end, Vector2f& point,
                        Vector2f& normal);

    // Appends the cells the segment crosses, from begin to end, each sharing a side
    // with the one before; through an exact corner the horizontal step comes first.
    static void RayCast(const Vector2f& begin, const Vector2f& end, std::vector<Vector2i>& list);

private:
    static constexpr std::int32_t mLeft = 1;
    static constexpr std::int32_t mTop = 2;
    static constexpr std::int32_t mRight = 4;
    static constexpr std::int32_t mBottom = 8;
};

} // namespace Nodus

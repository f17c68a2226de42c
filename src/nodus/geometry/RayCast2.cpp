/*
 * Clips a segment against a box and lists the grid cells a segment passes through. The box form
 * moves the start point from side to side, using Code to tell which sides it is still beyond; the
 * cell form walks the grid with a running error term.
 */
#include "nodus/geometry/RayCast2.h"

#include "nodus/base/Math.h"

namespace Nodus {

std::int32_t RayCast2::Code(const Vector2f& point, const Bounds2f& bounds) {
    std::int32_t code = 0;
    if (bounds.MinX - point.X > Math::FloatError)
        code |= mLeft;
    else if (point.X - bounds.MaxX > Math::FloatError)
        code |= mRight;
    // The two axes are tested apart, so a point beyond a corner carries two bits, such as 1 + 2 =
    // 3 for left and top. Top is the side of the smaller Y.
    if (bounds.MinY - point.Y > Math::FloatError)
        code |= mTop;
    else if (point.Y - bounds.MaxY > Math::FloatError)
        code |= mBottom;
    return code;
}

bool RayCast2::RayCast(const Bounds2f& bounds, const Vector2f& begin, const Vector2f& end, Vector2f& point,
                       Vector2f& normal) {
    normal = Vector2f::Zero;
    point = begin;
    std::int32_t code = Code(begin, bounds);
    if (code == 0) return false;
    const std::int32_t codeEnd = Code(end, bounds);
    for (;;) {
        // A shared bit means that both points lie beyond the same side, so the rest of the segment
        // cannot reach the box.
        if ((code & codeEnd) != 0) return false;
        // Each side is clipped only while the end lies on its inner side, so the
        // segment is never parallel to it and the divisions are safe.
        if ((code & (mLeft | mRight)) != 0) {
            const bool right = (code & mRight) != 0;
            const float x = right ? bounds.MaxX : bounds.MinX;
            normal = right ? Vector2f(1.0f, 0.0f) : Vector2f(-1.0f, 0.0f);
            // For a box from 0 to 2 on both axes, begin (-2, 0) and end (2, 2), the point moves to
            // (0, 1) and the normal is (-1, 0).
            point = Vector2f(x, point.Y + (end.Y - point.Y) * (x - point.X) / (end.X - point.X));
        } else {
            const bool bottom = (code & mBottom) != 0;
            const float y = bottom ? bounds.MaxY : bounds.MinY;
            normal = bottom ? Vector2f(0.0f, 1.0f) : Vector2f(0.0f, -1.0f);
            point = Vector2f(point.X + (end.X - point.X) * (y - point.Y) / (end.Y - point.Y), y);
        }
        // A point beyond a corner may need a second clip; the side clipped last supplies the
        // normal.
        code = Code(point, bounds);
        if (code == 0) return true;
    }
}

void RayCast2::RayCast(const Vector2f& begin, const Vector2f& end, std::vector<Vector2i>& list) {
    const float dx = Math::Abs(end.X - begin.X);
    const float dy = Math::Abs(end.Y - begin.Y);
    const float floorX = Math::Floor(begin.X);
    const float floorY = Math::Floor(begin.Y);
    std::int64_t x = Math::TruncateToInt(floorX);
    std::int64_t y = Math::TruncateToInt(floorY);
    const std::int64_t x1 = Math::TruncateToInt(Math::Floor(end.X));
    const std::int64_t y1 = Math::TruncateToInt(Math::Floor(end.Y));

    std::int64_t stepX = 0;
    std::int64_t stepY = 0;
    std::int64_t n = 1;
    float error = 0.0f;
    if (Math::CompareFloatToZero(dx)) {
        // Infinity makes the walk step only in y, and the negative one below only in x. If both
        // lengths are zero the error is NaN, but n is 1, so just the starting cell is listed.
        error = Math::FloatPositiveInfinity;
    } else if (end.X > begin.X) {
        stepX = 1;
        n = 1 + x1 - x;
        error = dy * (floorX + 1.0f - begin.X);
    } else {
        stepX = -1;
        n = 1 + x - x1;
        error = dy * (begin.X - floorX);
    }
    if (Math::CompareFloatToZero(dy)) {
        error -= Math::FloatPositiveInfinity;
    } else if (end.Y > begin.Y) {
        stepY = 1;
        n += y1 - y;
        error -= dx * (floorY + 1.0f - begin.Y);
    } else {
        stepY = -1;
        n += y - y1;
        error -= dx * (begin.Y - floorY);
    }

    for (; n > 0; --n) {
        list.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        // Error compares the distances to the next grid lines, scaled by dx and dy; above zero,
        // the horizontal line comes first. From (0.5, 0.5) to (2.5, 1.5) it starts at -0.5 with n
        // = 4 and lists (0, 0), (1, 0), (1, 1), (2, 1).
        if (error > 0.0f) {
            y += stepY;
            error -= dx;
        } else {
            x += stepX;
            error += dy;
        }
    }
}

} // namespace Nodus

/*
 * Packs the hull and the holes into one point array and fixes their winding, so that the inside of
 * the polygon lies to the left of each stored edge. Hole lookups add a hole's start index to a
 * position within that hole.
 */
#include "nodus/geometry/Polygon.h"

#include "nodus/base/Exceptions.h"

#include <cstddef>

namespace Nodus::Triangulator {

Polygon::Polygon(std::span<const Vector2f> hull, std::span<const std::span<const Vector2f>> holes)
    : mNumHullPoints(static_cast<std::int32_t>(hull.size())),
      mNumHoles(static_cast<std::int32_t>(holes.size())) {
    // The running total doubles as the next start index: a hull of 4 with holes of 3 and 5 gives
    // starts 4 and 7 and a total of 12.
    mNumPoints = mNumHullPoints;
    for (const auto& hole : holes) {
        mHoleStartIndices.push_back(mNumPoints);
        mNumPointsPerHole.push_back(static_cast<std::int32_t>(hole.size()));
        mNumPoints += static_cast<std::int32_t>(hole.size());
    }

    mPoints.reserve(static_cast<std::size_t>(mNumPoints));
    // Reversal changes the order, so point indices refer to Points() and not to the caller's list.
    if (PointsAreCounterClockwise(hull)) {
        mPoints.insert(mPoints.end(), hull.begin(), hull.end());
    } else {
        mPoints.insert(mPoints.end(), hull.rbegin(), hull.rend());
    }
    for (const auto& hole : holes) {
        if (PointsAreCounterClockwise(hole)) {
            mPoints.insert(mPoints.end(), hole.rbegin(), hole.rend());
        } else {
            mPoints.insert(mPoints.end(), hole.begin(), hole.end());
        }
    }
}

bool Polygon::PointsAreCounterClockwise(std::span<const Vector2f> points) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2f& p = points[i];
        const Vector2f& q = points[(i + 1) % points.size()];
        // Sums to minus twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1) gives -2,
        // hence counter-clockwise. An empty list leaves 0.
        sum += (q.X - p.X) * (q.Y + p.Y);
    }
    return sum < 0.0f;
}

std::int32_t Polygon::IndexOfFirstPointInHole(std::int32_t holeIndex) const {
    if (holeIndex < 0 || holeIndex >= mNumHoles) throw IndexOutOfRangeException();
    return mHoleStartIndices[static_cast<std::size_t>(holeIndex)];
}

std::int32_t Polygon::IndexOfPointInHole(std::int32_t index, std::int32_t holeIndex) const {
    return IndexOfFirstPointInHole(holeIndex) + index;
}

const Vector2f& Polygon::GetHolePoint(std::int32_t index, std::int32_t holeIndex) const {
    const std::int32_t point = IndexOfPointInHole(index, holeIndex);
    if (point < 0 || point >= mNumPoints) throw IndexOutOfRangeException();
    return mPoints[static_cast<std::size_t>(point)];
}

} // namespace Nodus::Triangulator

/*
 * Solves for the fractions r along a and s along b at which the two lines meet, using cross
 * products.
 */
#include "nodus/base/Segment2f.h"

namespace Nodus {

bool Segment2f::Intersect(const Segment2f& a, const Segment2f& b) {
    const Vector2f da = a.Point2 - a.Point1;
    const Vector2f db = b.Point2 - b.Point1;
    const float denominator = da.X * db.Y - da.Y * db.X;
    // Parallel or nearly parallel directions leave here, before anything is divided.
    if (Math::CompareFloat(denominator, 0.0f)) return false;
    const float dy = a.Point1.Y - b.Point1.Y;
    const float dx = a.Point1.X - b.Point1.X;
    const float p = dy * db.X - dx * db.Y;
    // Zero means a.Point1 lies on b's line.
    if (Math::CompareFloat(p, 0.0f)) return false;
    const float q = da.X * dy - da.Y * dx;
    if (Math::CompareFloat(q, 0.0f)) return false;
    const float r = p / denominator;
    if (!(0.0f < r && r < 1.0f)) return false;
    const float s = q / denominator;
    return 0.0f < s && s < 1.0f;
}

} // namespace Nodus

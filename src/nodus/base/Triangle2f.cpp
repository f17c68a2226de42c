#include "nodus/base/Triangle2f.h"

namespace Nodus {

bool Triangle2f::PointInTriangle(const Triangle2f& tr, const Vector2f& p) {
    const Vector2f& a = tr.A;
    const Vector2f& b = tr.B;
    const Vector2f& c = tr.C;
    const float twiceArea = -b.Y * c.X + a.Y * (c.X - b.X) + a.X * (b.Y - c.Y) + b.X * c.Y;
    if (twiceArea == 0.0f) return false;
    const float s = (a.Y * c.X - a.X * c.Y + (c.Y - a.Y) * p.X + (a.X - c.X) * p.Y) / twiceArea;
    if (s < 0.0f) return false;
    const float t = (a.X * b.Y - a.Y * b.X + (a.Y - b.Y) * p.X + (b.X - a.X) * p.Y) / twiceArea;
    if (t < 0.0f) return false;
    return s + t <= 1.0f;
}

} // namespace Nodus

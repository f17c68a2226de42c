#pragma once

#include "nodus/base/Vector2f.h"

namespace Nodus {

class Triangle2f {
public:
    Vector2f A;
    Vector2f B;
    Vector2f C;

    Triangle2f() = default;
    Triangle2f(const Vector2f& a, const Vector2f& b, const Vector2f& c) : A(a), B(b), C(c) {}

    // Inside or on an edge, for either winding; a triangle with no area holds no point.
    static bool PointInTriangle(const Triangle2f& tr, const Vector2f& p);
};

} // namespace Nodus

/*
 * Computes in double and narrows to float only at the end.
 */
#include "nodus/base/Math.h"

namespace Nodus::Math {

float Sin(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

float Cos(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}

float Round(float value) {
    // In float, adding 0.5 to the value just below 0.5 would round up to 1.
    const double wide = value;
    double whole = 0.0;
    const double fraction = std::modf(wide, &whole);
    // Decides ties: 2.5 gives 2, 3.5 gives 4, -1.5 gives -2.
    const bool wholeIsEven = std::fmod(whole, 2.0) == 0.0;
    double result;
    if (wide >= 0.0) {
        if (fraction != 0.5)
            result = std::floor(wide + 0.5);
        else
            result = wholeIsEven ? whole : whole + 1.0;
    } else {
        if (fraction != -0.5)
            result = std::ceil(wide - 0.5);
        else
            result = wholeIsEven ? whole : whole - 1.0;
    }
    return static_cast<float>(result);
}

} // namespace Nodus::Math

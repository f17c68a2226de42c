#include "nodus/base/Vector2i.h"

#include "nodus/base/Exceptions.h"

namespace Nodus {

namespace {

std::int32_t Divide(std::int32_t value, std::int32_t divisor) {
    if (divisor == -1) return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
    return value / divisor;
}

} // namespace

Vector2i operator/(const Vector2i& v, std::int32_t k) {
    if (k == 0) throw ArgumentException("Attempted to divide by zero.");
    return {Divide(v.X, k), Divide(v.Y, k)};
}

} // namespace Nodus

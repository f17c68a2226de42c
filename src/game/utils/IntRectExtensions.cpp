/*
 * Tests integer rectangles for overlap one axis at a time and grows them by a border. The growth
 * is computed unsigned, because signed overflow would be undefined.
 */
#include "game/utils/IntRectExtensions.h"

#include "game/common/shared/SharedUtilities.h"

namespace Assets::Scripts::Utils {
namespace {

std::int32_t Wrap(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

} // namespace

bool IntRectExtensions::Intersects(const Host::RectInt& me, const Host::RectInt& other) {
    return CheckProjectionIntersection(me.x, me.xMax(), other.x, other.xMax()) &&
           CheckProjectionIntersection(me.y, me.yMax(), other.y, other.yMax());
}

Host::RectInt IntRectExtensions::OverlappedByBorder(const Host::RectInt& me, std::int32_t border) {
    // The size grows by twice the border, since the origin also moves back by it: x 2 and width 3
    // with border 1 become x 1 and width 5.
    const auto b = static_cast<std::uint32_t>(border);
    return {Wrap(static_cast<std::uint32_t>(me.x) - b), Wrap(static_cast<std::uint32_t>(me.y) - b),
            Wrap(static_cast<std::uint32_t>(me.width) + 2u * b),
            Wrap(static_cast<std::uint32_t>(me.height) + 2u * b)};
}

bool IntRectExtensions::CheckProjectionIntersection(std::int32_t p11, std::int32_t p12, std::int32_t p21,
                                                    std::int32_t p22) {
    using Common::Shared::SharedUtilities;
    // The test below relies on ordered ends.
    if (p12 < p11) SharedUtilities::Swap(p11, p12);
    if (p22 < p21) SharedUtilities::Swap(p21, p22);
    // 0..2 and 2..4 share the point 2 and pass.
    return p22 >= p11 && p21 <= p12;
}

} // namespace Assets::Scripts::Utils

/*
 * Checks the integer rectangle helpers: the overlap of two intervals on one axis, the overlap of
 * two rectangles, and growing a rectangle by a border. Intervals and rectangles are closed, so
 * sharing a single edge or corner counts as intersecting.
 */
#include "game/utils/IntRectExtensions.h"

#include <gtest/gtest.h>

#include <limits>

namespace Assets::Scripts::Utils {
namespace {

using Host::RectInt;

TEST(IntRectExtensions, ProjectionIntervalsMayComeInEitherOrder) {
    struct Case {
        std::int32_t p11, p12, p21, p22;
        bool expected;
    };
    // The ends are put in order before comparing: 5, 1 spans 1 to 5 and meets the point 1, while
    // 3, 2 and 1, 0 span 2 to 3 and 0 to 1 and stay apart.
    const Case cases[] = {
        {5, 1, 1, 1, true},  {0, 1, 2, 3, false}, {0, 1, 1, 2, true},     {3, 2, 1, 0, false},
        {0, 10, 4, 5, true}, {4, 5, 10, 0, true}, {-5, -1, -1, -9, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntRectExtensions::CheckProjectionIntersection(c.p11, c.p12, c.p21, c.p22), c.expected)
            << c.p11 << " " << c.p12 << " " << c.p21 << " " << c.p22;
}

TEST(IntRectExtensions, RectanglesThatTouchIntersect) {
    struct Case {
        RectInt a, b;
        bool expected;
    };
    // Rectangles are x, y, width, height, and a negative size extends towards lower coordinates:
    // {3, 3, -3, -3} spans 0 to 3 and touches the box from -1 to 0, but with size -2 it stops at 1
    // and misses it.
    const Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 1, 1}, true},
        {{0, 0, 1, 1}, {1, 1, 1, 1}, true},
        {{0, 0, 1, 1}, {2, 0, 1, 1}, false},
        {{0, 0, 1, 1}, {0, 2, 1, 1}, false},
        {{0, 0, 4, 4}, {1, 1, 1, 1}, true},
        {{3, 3, -3, -3}, {-1, -1, 1, 1}, true},
        {{3, 3, -2, -2}, {-1, -1, 1, 1}, false},
        // The maximum edge wraps instead of overflowing.
        {{std::numeric_limits<std::int32_t>::max(), 0, 1, 1}, {0, 0, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntRectExtensions::Intersects(c.a, c.b), c.expected) << c.a.x << "," << c.b.x;
        // The result must not depend on the order of the arguments.
        EXPECT_EQ(IntRectExtensions::Intersects(c.b, c.a), c.expected) << c.a.x << "," << c.b.x;
    }
}

TEST(IntRectExtensions, OverlappedByBorderGrowsEverySide) {
    // The position moves by the border and the size grows by twice as much, since both sides move:
    // x 2 - 1 = 1, width 4 + 2 = 6. A negative border shrinks the rectangle.
    EXPECT_EQ(IntRectExtensions::OverlappedByBorder({2, 3, 4, 5}, 1), RectInt(1, 2, 6, 7));
    EXPECT_EQ(IntRectExtensions::OverlappedByBorder({2, 3, 4, 5}, -2), RectInt(4, 5, 0, 1));
    EXPECT_EQ(IntRectExtensions::OverlappedByBorder({2, 3, 4, 5}, 0), RectInt(2, 3, 4, 5));
}

} // namespace
} // namespace Assets::Scripts::Utils

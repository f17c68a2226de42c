#include "nodus/base/Oscillator2.h"
#include "nodus/base/Segment2f.h"
#include "nodus/base/Triangle2f.h"

#include <gtest/gtest.h>

namespace Nodus {
namespace {

TEST(Segment2fTest, IntersectOnlyWhenCrossingStrictlyInsideBoth) {
    struct Case {
        const char* name;
        Segment2f a, b;
        bool expected;
    };
    const Case cases[] = {
        {"crossing diagonals", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true},
        {"touching at an end", {{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}, false},
        {"collinear overlapping", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false},
        {"parallel", {{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, false},
        {"end on the other's middle", {{0, 0}, {2, 0}}, {{1, 0}, {1, 2}}, false},
        {"would cross beyond an end", {{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, false},
        {"crossing off the axes", {{-1, 0.5f}, {3, 0.5f}}, {{0.25f, -4}, {0.5f, 4}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Segment2f::Intersect(c.a, c.b), c.expected);
        EXPECT_EQ(Segment2f::Intersect(c.b, c.a), c.expected);
    }
}

TEST(Triangle2fTest, PointInTriangleIncludesEdgesForBothWindings) {
    const Triangle2f counterClockwise({0, 0}, {1, 0}, {0, 1});
    const Triangle2f clockwise({0, 0}, {0, 1}, {1, 0});
    struct Case {
        Vector2f point;
        bool expected;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, true},  {{0, 0}, true},          {{1, 0}, true},          {{0.2f, 0.2f}, true},
        {{0.6f, 0.6f}, false}, {{-0.01f, 0.5f}, false}, {{0.5f, -0.01f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.X << ", " << c.point.Y);
        EXPECT_EQ(Triangle2f::PointInTriangle(counterClockwise, c.point), c.expected);
        EXPECT_EQ(Triangle2f::PointInTriangle(clockwise, c.point), c.expected);
    }
    const Triangle2f flat({0, 0}, {1, 1}, {2, 2});
    EXPECT_FALSE(Triangle2f::PointInTriangle(flat, {1, 1}));
    EXPECT_FALSE(Triangle2f::PointInTriangle(flat, {0, 0}));
}

TEST(Oscillator2Test, TurnsBackOnceTheLegIsRun) {
    Oscillator2 oscillator({0, 0}, {4, 0});
    EXPECT_EQ(oscillator.Direction(), Vector2f(1, 0));
    EXPECT_FLOAT_EQ(oscillator.Length(), 4.0f);

    oscillator.Update({2, 0});
    EXPECT_EQ(oscillator.Begin(), Vector2f(0, 0));
    EXPECT_EQ(oscillator.End(), Vector2f(4, 0));

    // Overshooting the end counts as having run the leg.
    oscillator.Update({4.5f, 0});
    EXPECT_EQ(oscillator.Begin(), Vector2f(4, 0));
    EXPECT_EQ(oscillator.End(), Vector2f(0, 0));
    EXPECT_EQ(oscillator.Direction(), Vector2f(-1, 0));
    EXPECT_FLOAT_EQ(oscillator.Length(), 4.0f);

    oscillator.SetDirection({0, 1});
    oscillator.Update({1, 0});
    EXPECT_EQ(oscillator.Direction(), Vector2f(0, 1));

    oscillator.Update({0, 0});
    EXPECT_EQ(oscillator.Begin(), Vector2f(0, 0));
    EXPECT_EQ(oscillator.End(), Vector2f(4, 0));
    EXPECT_EQ(oscillator.Direction(), Vector2f(1, 0));
}

TEST(Oscillator2Test, TieBetweenEndsRestartsFromTheFirstPoint) {
    Oscillator2 oscillator({0, 0}, {0, 2});
    oscillator.Update({0, 2});
    ASSERT_EQ(oscillator.Begin(), Vector2f(0, 2));
    // Thrown sideways to a point as far from both ends.
    oscillator.Update({3, 1});
    EXPECT_EQ(oscillator.Begin(), Vector2f(0, 0));
    EXPECT_EQ(oscillator.End(), Vector2f(0, 2));
    EXPECT_EQ(oscillator.Direction(), Vector2f(0, 1));
}

} // namespace
} // namespace Nodus

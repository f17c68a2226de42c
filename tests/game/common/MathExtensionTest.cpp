/*
 * Checks the numeric and vector helpers of MathExtension: powers of two, wrapping, minima,
 * rounding, projection onto segments, Bézier curves and componentwise operations. Each test calls
 * them directly with small literal inputs and shares no state with the others. Most of the cases
 * sit on an edge, such as an empty list, a segment without length, a tie in rounding or a result
 * that does not fit its type.
 */
#include "game/common/MathExtension.h"

#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Assets::Scripts::Common {
namespace {

using Host::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathExtension, NextPowerOf2) {
    // A power of two stays as it is and other positive numbers go up to the next one; zero and
    // negative numbers give 0. The largest power an int32 holds is 2^30, so one more than that has
    // no answer and throws.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0},
                                                           {1, 1},
                                                           {2, 2},
                                                           {5, 8},
                                                           {8, 8},
                                                           {9, 16},
                                                           {-3, 0},
                                                           {1 << 30, 1 << 30},
                                                           {std::numeric_limits<std::int32_t>::min(), 0}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(MathExtension::NextPowerOf2(n), expected) << n;
    EXPECT_THROW(MathExtension::NextPowerOf2((1 << 30) + 1), Nodus::OverflowException);
}

TEST(MathExtension, WrapKeepsTheRemainderInRange) {
    struct Case {
        float value, minimum, maximum, expected;
    };
    // The remainder by the range's width is lifted when negative: -370 leaves -10, and -10 + 360 =
    // 350. With a minimum other than 0, 5.5 leaves 1.5 over the width 3 - 1 = 2, and adding the
    // minimum 1 gives 2.5.
    const Case cases[] = {
        {370, 0, 360, 10}, {-10, 0, 360, 350}, {-370, 0, 360, 350}, {90, 0, 360, 90}, {5.5f, 1, 3, 2.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathExtension::Wrap(c.value, c.minimum, c.maximum), c.expected);
    EXPECT_EQ(MathExtension::WrapInt(725, 0, 360), 5);
    EXPECT_EQ(MathExtension::WrapInt(-1, 0, 360), 359);
}

TEST(MathExtension, MinOfListsAndTheirDefault) {
    EXPECT_EQ(MathExtension::Min(std::vector<std::int32_t>{4, -2, 7}), -2);
    // An empty list gives the second argument, or 0 when there is none, instead of failing.
    EXPECT_EQ(MathExtension::Min(std::vector<std::int32_t>{}, 42), 42);
    EXPECT_EQ(MathExtension::Min(std::vector<float>{1.5f, 0.25f, 3}), 0.25f);
    EXPECT_EQ(MathExtension::Min(std::vector<float>{}), 0.0f);
    EXPECT_EQ(MathExtension::Min(std::vector<float>{}, -1.5f), -1.5f);
}

TEST(MathExtension, RoundHalvesToEvenAtTheGivenDigits) {
    struct Case {
        float value;
        std::int32_t digits;
        float expected;
    };
    // The ties are exact in binary, so they really test the rule: 2.5 goes down to 2 and 3.5 up to
    // 4, 0.125 down to 0.12 and 0.375 up to 0.38. The huge value must pass through unchanged.
    const Case cases[] = {
        {2.5f, 0, 2},       {3.5f, 0, 4},           {-2.5f, 0, -2},    {0.125f, 2, 0.12f},
        {0.375f, 2, 0.38f}, {1.23456f, 4, 1.2346f}, {1e20f, 3, 1e20f},
    };
    for (const Case& c : cases) EXPECT_EQ(MathExtension::Round(c.value, c.digits), c.expected) << c.value;
    // Without a digit count the vector is rounded to four places: 2.00006 becomes 2.0001 and
    // 1.00004 becomes 1.
    const Vector3 v = MathExtension::RoundVector3({1.00004f, 2.00006f, -0.5f});
    EXPECT_EQ(v, Vector3(1.0f, 2.0001f, -0.5f));
    // 1.55f is 1.54999995 as a double, so it rounds down; 1.25f is exact and goes to the even 1.2.
    const Host::Vector4 w = MathExtension::RoundVector4({0.5f, 1.55f, 1.25f, 3}, 1);
    EXPECT_EQ(w, Host::Vector4(0.5f, 1.5f, 1.2f, 3));
    EXPECT_THROW(MathExtension::Round(1, 16), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(MathExtension::Round(1, -1), Nodus::ArgumentOutOfRangeException);
}

TEST(MathExtension, ProjectionOntoASegmentIsClampedToItsEnds) {
    struct Case {
        Vector3 point, start, end, expected;
    };
    // Points beyond an end land on that end: x = -3 gives the start and x = 14 the end. In the
    // last case start and end coincide, where dividing by the squared length would give NaN; the
    // shared point is expected instead.
    const Case cases[] = {
        {{5, 5, 0}, {0, 0, 0}, {10, 0, 0}, {5, 0, 0}},    {{-3, 1, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
        {{14, -2, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}}, {{1, 1, 1}, {0, 0, 0}, {0, 0, 4}, {0, 0, 1}},
        {{3, 4, 0}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}},
    };
    for (const Case& c : cases)
        ExpectNear(MathExtension::ProjectPointLine(c.point, c.start, c.end), c.expected);
    EXPECT_FLOAT_EQ(MathExtension::DistancePointLine({5, 5, 0}, {0, 0, 0}, {10, 0, 0}), 5);
    // Measured to the clamped start, the distance is sqrt(3 * 3 + 4 * 4) = 5; to the endless line
    // it would be 4.
    EXPECT_FLOAT_EQ(MathExtension::DistancePointLine({-3, 4, 0}, {0, 0, 0}, {10, 0, 0}), 5);
}

TEST(MathExtension, BezierCurves) {
    const Vector3 p1(0, 0, 0), p2(1, 2, 0), p3(3, 2, 0), p4(4, 0, 1);
    ExpectNear(MathExtension::CalculateCubicBézierCurve(p1, p2, p3, p4, 0), p1);
    ExpectNear(MathExtension::CalculateCubicBézierCurve(p1, p2, p3, p4, 1), p4);
    // At the middle: (p1 + 3 p2 + 3 p3 + p4) / 8.
    ExpectNear(MathExtension::CalculateCubicBézierCurve(p1, p2, p3, p4, 0.5f), {2, 1.5f, 0.125f});
    // The quadratic middle is (p1 + 2 p2 + p4) / 4, so x is (0 + 2 + 4) / 4 = 1.5.
    ExpectNear(MathExtension::CalculateQuadraticBézierCurve(p1, p2, p4, 0.5f), {1.5f, 1, 0.25f});
    // Control points on a straight line give a straight curve, whose length is the distance
    // between its ends.
    EXPECT_NEAR(MathExtension::CalculateCubicBézierCurveLength({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}), 3,
                1e-5f);
    // A bent curve measured by more parts comes out longer, toward its true length.
    const float coarse = MathExtension::CalculateCubicBézierCurveLength(p1, p2, p3, p4, 2);
    const float fine = MathExtension::CalculateCubicBézierCurveLength(p1, p2, p3, p4, 50);
    EXPECT_LT(coarse, fine);
    // Zero parts give a length of 0 and no division by the count.
    EXPECT_EQ(MathExtension::CalculateCubicBézierCurveLength(p1, p2, p3, p4, 0), 0.0f);
}

TEST(MathExtension, ComparisonsAndComponentwiseHelpers) {
    EXPECT_TRUE(MathExtension::LessOrEqual(1.0f, 1.0f));
    // The comparison has a tolerance: 0.0005 too much still passes and 0.002 does not.
    EXPECT_TRUE(MathExtension::LessOrEqual(1.0005f, 1.0f));
    EXPECT_FALSE(MathExtension::LessOrEqual(1.002f, 1.0f));

    EXPECT_TRUE(MathExtension::PositionEquals({1, 2, 3}, {1.05f, 1.95f, 3}, 0.1f));
    EXPECT_FALSE(MathExtension::PositionEquals({1, 2, 3}, {1, 2, 3.5f}, 0.5f)) << "the bound is strict";

    const float d = 0.0174533f;
    // The default tolerance lies between the angles d and 3 * d. The optional last argument
    // replaces it, in degrees: 180 accepts even opposite directions.
    EXPECT_TRUE(MathExtension::CheckCoodirectional({1, 0, 0}, {std::cos(d), std::sin(d), 0}));
    EXPECT_FALSE(MathExtension::CheckCoodirectional({1, 0, 0}, {std::cos(3 * d), std::sin(3 * d), 0}));
    EXPECT_TRUE(MathExtension::CheckCoodirectional({1, 0, 0}, {-1, 0, 0}, 180));

    EXPECT_EQ(MathExtension::ScalarMul({1, 2, 3}, {2, -1, 0.5f}), Vector3(2, -2, 1.5f));
    EXPECT_EQ(MathExtension::ScalarDiv({1, 2, 3}, {2, -1, 0.5f}), Vector3(0.5f, -2, 6));
    EXPECT_EQ(MathExtension::Abs({-1, 2, -0.5f}), Vector3(1, 2, 0.5f));
    EXPECT_EQ(MathExtension::Floor({-1.5f, 2.5f, 3}), Vector3(-2, 2, 3));
    // Flooring goes toward minus infinity, so -1.5 gives -2. NaN becomes 0 and, in the ceiling
    // below, 1e30 stops at the largest int32.
    EXPECT_EQ(MathExtension::FloorToInt({-1.5f, 2.5f, std::numeric_limits<float>::quiet_NaN()}),
              Host::Vector3Int(-2, 2, 0));
    EXPECT_EQ(MathExtension::CeilToInt({-1.5f, 2.5f, 1e30f}),
              Host::Vector3Int(-1, 3, std::numeric_limits<std::int32_t>::max()));

    int a = 1, b = 2;
    MathExtension::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

} // namespace
} // namespace Assets::Scripts::Common

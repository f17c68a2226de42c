/*
 * Exercises scalar helpers for float and integer values, above all at the edges: NaN, infinities,
 * zero, reversed or empty ranges and the integer limits. Comparisons use a small tolerance, and
 * conversions to integers clamp instead of overflowing. The tables give expected results for each
 * helper, and related helpers are run over the same rows so that they stay consistent with one
 * another.
 */
#include "nodus/base/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Nodus {
namespace MathTests {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

TEST(MathTest, ToleranceBoundsAreInclusive) {
    EXPECT_TRUE(Math::CompareFloat(1.0f, 1.00005f));
    EXPECT_FALSE(Math::CompareFloat(0.0f, 0.0002f));
    // A difference equal to the default tolerance of 0.0001 still counts as equal. NaN is never
    // equal, not even to itself.
    EXPECT_TRUE(Math::CompareFloat(0.0001f, 0.0f));
    EXPECT_TRUE(Math::CompareFloatToZero(-0.0001f));
    EXPECT_FALSE(Math::CompareFloatToZero(0.00011f));
    EXPECT_TRUE(Math::CompareFloatToZero(0.4f, 0.5f));
    EXPECT_FALSE(Math::CompareFloatToZero(-0.6f, 0.5f));
    EXPECT_FALSE(Math::CompareFloat(NaN, NaN));
}

TEST(MathTest, ClampTestsMinimumFirstAndLetsNaNThrough) {
    // With the limits reversed the minimum wins: 5 is below 10, so 10 is returned before the
    // maximum 0 is looked at.
    EXPECT_EQ(Math::Clamp(5, 10, 0), 10);
    EXPECT_EQ(Math::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(Math::Clamp(-3, 0, 4), 0);
    EXPECT_EQ(Math::Clamp(7.5f, 0.0f, 4.0f), 4.0f);
    EXPECT_EQ(Math::Clamp(2.5f, 0.0f, 4.0f), 2.5f);
    // NaN fails both comparisons and so comes out unchanged.
    EXPECT_TRUE(std::isnan(Math::Clamp(NaN, 0.0f, 1.0f)));
    // Plain comparisons: the right-hand NaN wins, where std::fmin/fmax would drop it.
    EXPECT_TRUE(std::isnan(Math::Min(1.0f, NaN)));
    EXPECT_TRUE(std::isnan(Math::Max(1.0f, NaN)));
    // Comparing with NaN is false, so the right-hand argument is returned, here 1.
    EXPECT_EQ(Math::Min(NaN, 1.0f), 1.0f);
    EXPECT_EQ(Math::Min(2.0, -1.0), -1.0);
    EXPECT_EQ(Math::Min(IntMin, 0), IntMin);
}

TEST(MathTest, SignsAndDirections) {
    // Zero counts as positive, so the sign is never 0.
    EXPECT_EQ(Math::Sign(0.0f), 1.0f);
    EXPECT_EQ(Math::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Math::ToDirection(0.0f), 1.0f);
    EXPECT_EQ(Math::ToDirection(-2.0f), -1.0f);

    struct Case {
        float direction, value;
        bool forward, reverse;
        float forwardValue, reverseValue;
    };
    // The signed results take the size of the value and the sign of the direction, or its
    // opposite: direction 2 and value -3 give 3 and -3. Direction 0 is special: both results are
    // the plain size, and the value is never forward but is reverse when it is 0 or negative.
    const Case cases[] = {
        {0.0f, 5.0f, false, false, 5.0f, 5.0f},   {0.0f, 0.0f, false, true, 0.0f, 0.0f},
        {0.0f, -3.0f, false, true, 3.0f, 3.0f},   {2.0f, 3.0f, true, false, 3.0f, -3.0f},
        {-2.0f, -3.0f, true, false, -3.0f, 3.0f}, {2.0f, -3.0f, false, true, 3.0f, -3.0f},
        {-1.0f, 1.0f, false, true, -1.0f, 1.0f},  {-1.0f, 0.0f, false, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " value " << c.value);
        EXPECT_EQ(Math::IsForwardDirection(c.direction, c.value), c.forward);
        EXPECT_EQ(Math::IsReverseDirection(c.direction, c.value), c.reverse);
        EXPECT_EQ(Math::ForwardDirection(c.direction, c.value), c.forwardValue);
        EXPECT_EQ(Math::ReverseDirection(c.direction, c.value), c.reverseValue);
    }
}

TEST(MathTest, PositiveCutsAndAbs) {
    EXPECT_EQ(Math::PZero(-0.5f), 0.0f);
    EXPECT_EQ(Math::PZero(0.25f), 0.25f);
    EXPECT_EQ(Math::PZero(-1), 0);
    EXPECT_EQ(Math::PZero(3), 3);
    EXPECT_EQ(Math::POne(1.5f), 1.0f);
    // POne only cuts from above, so -7 passes; PZeroOne cuts on both sides.
    EXPECT_EQ(Math::POne(-7.0f), -7.0f);
    EXPECT_EQ(Math::PZeroOne(-2.0f), 0.0f);
    EXPECT_EQ(Math::PZeroOne(2.0f), 1.0f);
    EXPECT_EQ(Math::PZeroOne(0.3f), 0.3f);
    EXPECT_EQ(Math::Abs(-0.5f), 0.5f);
    EXPECT_EQ(Math::Abs(-3), 3);
    // 2^31 does not fit into 32 signed bits, so the lowest integer stays negative.
    EXPECT_EQ(Math::Abs(IntMin), IntMin);
}

TEST(MathTest, TranslateValueMapsAndExtrapolates) {
    struct Case {
        float valueBegin, valueEnd, value, begin, end, expected;
    };
    // The value's share of the first range is applied to the second without clamping: 2 in 0..1
    // maps to 20 in 0..10. A reversed range works too: (2.5 - 10) / (0 - 10) = 0.75. When the
    // first range is empty within the tolerance, the middle of the second is returned, which
    // avoids dividing by nearly zero.
    const Case cases[] = {
        {-1.0f, 1.0f, 0.0f, -0.5235988f, 0.5235988f, 0.0f},
        {-1.0f, 1.0f, 1.0f, -0.5f, 0.5f, 0.5f},
        {-1.0f, 1.0f, -1.0f, -0.5f, 0.5f, -0.5f},
        {2.0f, 2.0f, 7.0f, 10.0f, 20.0f, 15.0f},
        {2.0f, 2.00005f, 7.0f, 10.0f, 20.0f, 15.0f},
        {0.0f, 1.0f, 2.0f, 0.0f, 10.0f, 20.0f},
        {10.0f, 0.0f, 2.5f, 0.0f, 1.0f, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "value " << c.value << " in [" << c.valueBegin << ", " << c.valueEnd << "]");
        EXPECT_FLOAT_EQ(Math::TranslateValue(c.valueBegin, c.valueEnd, c.value, c.begin, c.end), c.expected);
    }
    // 2 + (4 - 2) * 1.5 = 5, so a factor above 1 goes past the end.
    EXPECT_FLOAT_EQ(Math::Interpolation(2.0f, 4.0f, 1.5f), 5.0f);
}

TEST(MathTest, RoundHalvesToEven) {
    struct Case {
        float value, expected;
    };
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. From 2^23 on floats
    // have no fraction; adding 0.5 to 8388609 could move it to the next even number.
    const Case cases[] = {
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-2.5f, -2.0f},
        {-3.5f, -4.0f},
        {2.4999f, 2.0f},
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {-1.5f, -2.0f},
        {-0.5f, 0.0f},
        {2.6f, 3.0f},
        {-2.6f, -3.0f},
        // The float below one half: adding 0.5 in float would round it up to 1.
        {0.49999997f, 0.0f},
        {8388609.0f, 8388609.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(Math::Round(c.value), c.expected);
    }
    EXPECT_TRUE(std::isnan(Math::Round(NaN)));
    EXPECT_EQ(Math::Round(-Inf), -Inf);
}

TEST(MathTest, TruncationIsDefinedForEveryFloat) {
    struct Case {
        float value;
        std::int32_t expected;
    };
    // Casting NaN or an out-of-range float to int is undefined in C++, so these need fixed
    // results: 0 for NaN and the nearer limit otherwise.
    const Case cases[] = {
        {2.7f, 2},
        {-2.7f, -2},
        {NaN, 0},
        {Inf, IntMax},
        {-Inf, IntMin},
        {3.0e9f, IntMax},
        {-3.0e9f, IntMin},
        {-2147483648.0f, IntMin},
        {2147483520.0f, 2147483520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(Math::TruncateToInt(c.value), c.expected);
        // Truncate shares these limits although it returns a float: 3.0e9 gives 2147483648.
        EXPECT_EQ(Math::Truncate(c.value), static_cast<float>(c.expected));
    }
    EXPECT_EQ(Math::Floor(-0.5f), -1.0f);
    EXPECT_EQ(Math::Ceiling(0.00001f), 1.0f);
}

TEST(MathTest, IntervalOverlap) {
    struct Case {
        float minLeft, maxLeft, minRight, maxRight, length, lengthSign;
    };
    // The length is the smaller of maxLeft - minRight and maxRight - minLeft. Adding the signed
    // length to the right interval makes it just touch the left one: 1..3 shifted by +1 becomes
    // 2..4, next to 0..2. Equal intervals give the negative sign.
    const Case cases[] = {
        {0.0f, 2.0f, 1.0f, 3.0f, 1.0f, 1.0f},
        {1.0f, 3.0f, 0.0f, 2.0f, 1.0f, -1.0f},
        {0.0f, 2.0f, 0.0f, 2.0f, 2.0f, -2.0f},
        // Separated intervals give the gap with the opposite sign.
        {0.0f, 1.0f, 3.0f, 4.0f, -2.0f, -2.0f},
        {3.0f, 4.0f, 0.0f, 1.0f, -2.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.minLeft << ", " << c.maxLeft << "] and [" << c.minRight
                                        << ", " << c.maxRight << "]");
        EXPECT_EQ(Math::IntersectionLength(c.minLeft, c.maxLeft, c.minRight, c.maxRight), c.length);
        EXPECT_EQ(Math::IntersectionLengthSign(c.minLeft, c.maxLeft, c.minRight, c.maxRight), c.lengthSign);
    }
}

TEST(MathTest, ToPow2IsIndexOfHighestBit) {
    // 1023 has its highest bit at 9 and 1024 at 10. Zero and negative values give -1, although
    // negative ones do have bit 31 set.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 0}, {2, 1}, {3, 1}, {1023, 9}, {1024, 10}, {0, -1}, {-8, -1}, {IntMax, 30}, {IntMin, -1}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(Math::ToPow2(value), expected) << value;
}

TEST(MathTest, AnglesAndTrigonometry) {
    EXPECT_FLOAT_EQ(Math::ToRad(180.0f), Math::Pi);
    // Negative degrees are brought into the positive turn, so -90 becomes 270 degrees in radians.
    EXPECT_FLOAT_EQ(Math::ToRad(-90.0f), Math::Angle270);
    EXPECT_FLOAT_EQ(Math::ToDeg(Math::Angle90), 90.0f);
    EXPECT_FLOAT_EQ(Math::Sin(Math::Angle90), 1.0f);
    // A float cannot hold a quarter turn exactly, so the cosine is merely close to 0.
    EXPECT_NEAR(Math::Cos(Math::Angle90), 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(Math::Sqrt(2.25f), 1.5f);
}

} // namespace
} // namespace MathTests
} // namespace Nodus

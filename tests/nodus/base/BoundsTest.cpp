/*
 * Exercises float and integer boxes, the conversions between them and the vector conversions
 * beside them. Boxes hold their minimum and maximum corners as given, so an inverted one keeps a
 * negative width. Float boxes include their maximum edges when tested against a point, while
 * integer boxes leave them out. Going from float to integer therefore rounds the minimum down and
 * the maximum up, so that the cells cover the whole float box, and clamps what does not fit into
 * 32 bits.
 */
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace Nodus {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

// Bounds2f has no equality of its own; compare side by side in constructor order.
void ExpectBox(const Bounds2f& actual, float minX, float minY, float maxX, float maxY) {
    EXPECT_FLOAT_EQ(actual.MinX, minX);
    EXPECT_FLOAT_EQ(actual.MinY, minY);
    EXPECT_FLOAT_EQ(actual.MaxX, maxX);
    EXPECT_FLOAT_EQ(actual.MaxY, maxY);
}

TEST(Bounds2fTest, ConstructorOrderAndMeasures) {
    const Bounds2f box(1.0f, 2.0f, 5.0f, 3.0f);
    EXPECT_EQ(box.MinX, 1.0f);
    EXPECT_EQ(box.MinY, 2.0f);
    EXPECT_EQ(box.MaxX, 5.0f);
    EXPECT_EQ(box.MaxY, 3.0f);
    EXPECT_EQ(box.Width(), 4.0f);
    EXPECT_EQ(box.Height(), 1.0f);
    EXPECT_EQ(box.WidthHalf(), 2.0f);
    EXPECT_EQ(box.HeightHalf(), 0.5f);
    EXPECT_EQ(box.Center(), Vector2f(3.0f, 2.5f));
    EXPECT_EQ(box.Size(), Vector2f(4.0f, 1.0f));
    EXPECT_EQ(box.HalfSize(), Vector2f(2.0f, 0.5f));
    ExpectBox(Bounds2f::One, -0.5f, -0.5f, 0.5f, 0.5f);
    // An inverted box stays inverted.
    EXPECT_EQ(Bounds2f(2.0f, 0.0f, 1.0f, 1.0f).Width(), -1.0f);
    EXPECT_EQ(box.ToString(), "MinX: 1 MinY: 2 MaxX: 5 MaxY: 3");
}

TEST(Bounds2fTest, IntersectsNeedsOverlapOfAtLeastTheTolerance) {
    const Bounds2f unit(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        Bounds2f other;
        float error;
        bool expected;
    };
    // The overlap has to reach the tolerance on both axes. Starting at 0.99995 leaves an overlap
    // of about 0.00005, below the default tolerance, so it fails, whereas with tolerance 0 merely
    // touching edges pass. The inner box from 0.2 to 0.8 overlaps by 0.6, which passes at 0.5 and
    // fails at 0.9.
    const Case cases[] = {
        {{1.0f, 0.0f, 2.0f, 1.0f}, Math::FloatError, false},
        {{0.99995f, 0.0f, 2.0f, 1.0f}, Math::FloatError, false},
        {{0.5f, 0.0f, 2.0f, 1.0f}, Math::FloatError, true},
        {{1.0f, 0.0f, 2.0f, 1.0f}, 0.0f, true},
        {{0.0f, 1.0f, 1.0f, 2.0f}, 0.0f, true},
        {{-2.0f, 0.0f, -0.5f, 1.0f}, Math::FloatError, false},
        {{0.5f, 0.99995f, 2.0f, 3.0f}, Math::FloatError, false},
        {{0.5f, -3.0f, 2.0f, 0.5f}, Math::FloatError, true},
        {{0.2f, 0.2f, 0.8f, 0.8f}, 0.5f, true},
        {{0.2f, 0.2f, 0.8f, 0.8f}, 0.9f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other.ToString());
        EXPECT_EQ(Bounds2f::Intersects(unit, c.other, c.error), c.expected);
        // Swapping the boxes must not change the answer.
        EXPECT_EQ(Bounds2f::Intersects(c.other, unit, c.error), c.expected);
    }
}

TEST(Bounds2fTest, IntersectsPointIncludesEdges) {
    const Bounds2f box(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_TRUE(Bounds2f::Intersects(box, Vector2f(2.0f, 1.0f)));
    EXPECT_TRUE(Bounds2f::Intersects(box, Vector2f(0.0f, 0.5f)));
    // The point test takes no tolerance: 0.00001 beyond an edge is already outside.
    EXPECT_FALSE(Bounds2f::Intersects(box, Vector2f(2.00001f, 0.5f)));
    EXPECT_FALSE(Bounds2f::Intersects(box, Vector2f(1.0f, -0.00001f)));
}

TEST(Bounds2fTest, IntersectionLengthAlongTheDirectionAxis) {
    // On X the other box lies to the left; on Y it lies inside this box's range.
    const Bounds2f self(1.0f, 10.0f, 3.0f, 14.0f);
    // The length is the shorter shift that parts the boxes, not the size of the shared area. On Y
    // the shared part is 1 long, but parting them takes min(14 - 11, 12 - 10) = 2.
    const Bounds2f other(0.0f, 11.0f, 2.0f, 12.0f);
    for (const Direction2 d : {Direction2::Right, Direction2::Left}) {
        // Adding the signed length to the box it is called on moves it clear of the argument: 1..3
        // shifted by +1 becomes 2..4, which just touches 0..2. Right and Left merely select the X
        // axis and do not alter the sign.
        EXPECT_EQ(self.IntersectionLengthSign(other, d), 1.0f);
        EXPECT_EQ(other.IntersectionLengthSign(self, d), -1.0f);
        EXPECT_EQ(other.IntersectionLength(self, d), 1.0f);
    }
    for (const Direction2 d : {Direction2::Top, Direction2::Bottom}) {
        EXPECT_EQ(self.IntersectionLengthSign(other, d), 2.0f);
        EXPECT_EQ(other.IntersectionLengthSign(self, d), -2.0f);
        EXPECT_EQ(other.IntersectionLength(self, d), 2.0f);
    }
}

TEST(Bounds2iTest, HalfOpenContainsAndValueSemantics) {
    const Bounds2i box(0, 0, 2, 2);
    EXPECT_TRUE(box.Contains({1, 1}));
    EXPECT_TRUE(box.Contains({0, 0}));
    // The maximum edge belongs to the next box, so adjacent boxes never share a cell.
    EXPECT_FALSE(box.Contains({2, 1}));
    EXPECT_FALSE(box.Contains({1, 2}));
    EXPECT_FALSE(box.Contains({-1, 0}));
    EXPECT_EQ(Bounds2i(1, 2, 4, 7).Width(), 3);
    EXPECT_EQ(Bounds2i(1, 2, 4, 7).Height(), 5);
    // IntMax - IntMin is 2^32 - 1, which wraps to -1 in 32 bits.
    EXPECT_EQ(Bounds2i(IntMin, 0, IntMax, 0).Width(), -1);

    const Bounds2i value(1, 2, 3, 4);
    EXPECT_EQ(value.MinX, 1);
    EXPECT_EQ(value.MinY, 2);
    EXPECT_EQ(value.MaxX, 3);
    EXPECT_EQ(value.MaxY, 4);
    EXPECT_EQ(value.GetHashCode(), 5068);
    EXPECT_EQ(std::hash<Bounds2i>{}(value), 5068u);
    // The expected hash is -1020, written as an unsigned subtraction because that wraps by
    // definition.
    EXPECT_EQ(Bounds2i(0, IntMax, 0, IntMax).GetHashCode(), static_cast<std::int32_t>(0u - 1020u));
    EXPECT_EQ(value.ToString(), "MinX: 1 MinY: 2 MaxX: 3 MaxY: 4");
    EXPECT_TRUE(Bounds2i::Comparison(value, Bounds2i(1, 2, 3, 4)));
    // Swapped neighbouring fields must make the boxes unequal, which catches a comparison that
    // mixes up the fields.
    EXPECT_NE(value, Bounds2i(2, 1, 3, 4));
    EXPECT_NE(value, Bounds2i(1, 2, 4, 3));
}

TEST(ConversionGeometryTest, BoxesMovedGrownJoinedAndCentred) {
    const Bounds2f box(0.0f, 0.0f, 2.0f, 1.0f);
    ExpectBox(Conversion::ToBounds2f(1.0f, 2.0f, 3.0f, 4.0f), 1.0f, 2.0f, 3.0f, 4.0f);
    ExpectBox(Conversion::ToBounds2f(box, Vector2f(10.0f, -1.0f)), 10.0f, -1.0f, 12.0f, 0.0f);
    // The margin applies to each side, so 0.5 widens the box by 1 in total; a negative margin
    // shrinks it.
    ExpectBox(Conversion::ToBounds2f(box, 0.5f), -0.5f, -0.5f, 2.5f, 1.5f);
    ExpectBox(Conversion::ToBounds2f(box, -0.25f), 0.25f, 0.25f, 1.75f, 0.75f);
    // Two boxes give the smallest box around both.
    ExpectBox(Conversion::ToBounds2f(box, Bounds2f(-1.0f, 0.5f, 1.0f, 3.0f)), -1.0f, 0.0f, 2.0f, 3.0f);
    // The first vector is the centre and the second the full size: 5 - 2 / 2 = 4 on X. A single
    // vector is a size centred on the origin.
    ExpectBox(Conversion::ToBounds2f(Vector2f(5.0f, 5.0f), Vector2f(2.0f, 1.0f)), 4.0f, 4.5f, 6.0f, 5.5f);
    ExpectBox(Conversion::ToBounds2f(Vector2f(2.0f, 1.0f)), -1.0f, -0.5f, 1.0f, 0.5f);
}

TEST(ConversionGeometryTest, StripOutsideEachSide) {
    const Bounds2f box(0.0f, 0.0f, 2.0f, 1.0f);
    // The strip lies outside the box against the named side, as long as that side and 0.5 thick.
    // Top is the side of larger Y.
    ExpectBox(Conversion::ToBounds2f(box, Direction2::Right, 0.5f), 2.0f, 0.0f, 2.5f, 1.0f);
    ExpectBox(Conversion::ToBounds2f(box, Direction2::Top, 0.5f), 0.0f, 1.0f, 2.0f, 1.5f);
    ExpectBox(Conversion::ToBounds2f(box, Direction2::Left, 0.5f), -0.5f, 0.0f, 0.0f, 1.0f);
    ExpectBox(Conversion::ToBounds2f(box, Direction2::Bottom, 0.5f), 0.0f, -0.5f, 2.0f, 0.0f);
    // A value that names no side has to throw instead of yielding some box.
    EXPECT_THROW(Conversion::ToBounds2f(box, static_cast<Direction2>(4), 0.5f), ArgumentOutOfRangeException);
}

TEST(ConversionGeometryTest, FloatBoxesClaimEveryCellTheyTouch) {
    struct Case {
        Bounds2f box;
        Bounds2i expected;
    };
    // Minimums round down and maximums round up, so 1.00001 claims cell 1 and gives a maximum of
    // 2, while an exact 1.0 stays 1. NaN becomes 0 and values out of range stop at the integer
    // limits. 2147483520 is the largest float below 2^31, so it must come through unclamped.
    const Case cases[] = {
        {{0.2f, 0.2f, 0.8f, 0.8f}, {0, 0, 1, 1}},
        {{0.0f, 0.0f, 1.0f, 1.0f}, {0, 0, 1, 1}},
        {{-0.00001f, 0.0f, 1.0f, 1.00001f}, {-1, 0, 1, 2}},
        {{-2.5f, -0.5f, -1.5f, 0.5f}, {-3, -1, -1, 1}},
        {{NaN, -Inf, Inf, 1.0e10f}, {0, IntMin, IntMax, IntMax}},
        {{-1.0e10f, NaN, -1.0e10f, -Inf}, {IntMin, 0, IntMin, IntMin}},
        {{-2147483648.0f, -3.0f, 2147483520.0f, -2.75f}, {IntMin, -3, 2147483520, -2}},
        {{-0.0f, 16777216.0f, -0.0f, 16777218.0f}, {0, 16777216, 0, 16777218}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.ToString());
        EXPECT_EQ(Conversion::ToBounds2i(c.box), c.expected);
    }
    // The box is moved before rounding: X runs from 0.5 to 1.5 and gives 0 to 2, Y runs from -0.5
    // to 0.5 and gives -1 to 1.
    EXPECT_EQ(Conversion::ToBounds2i(Vector2f(0.5f, -0.5f), Bounds2f(0.0f, 0.0f, 1.0f, 1.0f)),
              Bounds2i(0, -1, 2, 1));
    EXPECT_EQ(Conversion::ToBounds2i(Vector2f(10.0f, 0.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f)),
              Bounds2i(9, 0, 11, 1));
    EXPECT_EQ(Conversion::ToBounds2i(Bounds2i(0, 0, 2, 2), 1), Bounds2i(-1, -1, 3, 3));
    // Growing an integer box wraps instead of clamping: IntMin - 1 becomes IntMax and IntMax + 1
    // becomes IntMin.
    EXPECT_EQ(Conversion::ToBounds2i(Bounds2i(IntMin, 0, IntMax, 0), 1), Bounds2i(IntMax, -1, IntMin, 1));
}

TEST(ConversionGeometryTest, VectorConversions) {
    // Vectors are cut towards zero, unlike box minimums: -1.7 gives -1, not -2.
    EXPECT_EQ(Conversion::ToVector2i(Vector2f(-1.7f, 2.7f)), Vector2i(-1, 2));
    EXPECT_EQ(Conversion::ToVector2i(Vector2f(NaN, -Inf)), Vector2i(0, IntMin));
    EXPECT_EQ(Conversion::ToVector2f(Vector2i(-3, 4)), Vector2f(-3.0f, 4.0f));
    // Angles are in radians and turn from +X towards +Y.
    EXPECT_EQ(Conversion::ToVector2f(Vector2f(2.0f, 0.0f), Math::Angle90), Vector2f(0.0f, 2.0f));
    EXPECT_EQ(Conversion::ToVector2f(Vector2f(0.0f, 1.0f), Math::Angle45), Vector2f(-0.7071068f, 0.7071068f));
}

} // namespace
} // namespace Nodus

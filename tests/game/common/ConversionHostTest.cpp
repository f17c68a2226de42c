/*
 * Checks the conversions that carry colours, boxes and vectors between the host's types and the
 * Nodus ones, including the lists of a Var. The tests share no state: each converts literal values
 * and compares the result with numbers worked out by hand, or converts back and expects the input
 * again. Where floats become integers, NaN and infinities are among the inputs, because a plain
 * C++ cast of them is undefined and the conversions have to give a fixed result.
 */
#include "game/common/ConversionHost.h"

#include "game/utils/BoundsRect.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/variant/Var.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Nodus::Conversion {
namespace {

using Host::Vector3;

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Compares edge by edge, so a failure names the edge that is off. EXPECT_FLOAT_EQ allows a few
// units in the last place, which also means that a NaN edge fails.
void ExpectBox(const Bounds2f& b, float minX, float minY, float maxX, float maxY) {
    EXPECT_FLOAT_EQ(b.MinX, minX);
    EXPECT_FLOAT_EQ(b.MinY, minY);
    EXPECT_FLOAT_EQ(b.MaxX, maxX);
    EXPECT_FLOAT_EQ(b.MaxY, maxY);
}

TEST(ConversionHost, ColorPacksIntoArgbBytes) {
    struct Case {
        Host::Color color;
        std::uint32_t packed;
    };
    // Alpha sits in the top byte, then red, green and blue. A channel is multiplied by 255 and
    // truncated, not rounded: 0.5 gives 127.5 and so 0x7F. In the last case NaN becomes 0 and
    // infinity leaves a low byte of 0xFF.
    const Case cases[] = {
        {{1, 0, 0, 1}, 0xFFFF0000u},
        {{0.5f, 0.5f, 0.5f, 1}, 0xFF7F7F7Fu},
        {{0, 0, 1, 0}, 0x000000FFu},
        // Out of range channels keep the low 8 bits of their truncation: 382 and -127.
        {{1.5f, -0.5f, 0, 1}, 0xFF7E8100u},
        {{Nan, Inf, 0, 1}, 0xFF00FF00u},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToUInt(c.color), c.packed) << std::hex << c.packed;

    // Unpacking divides by 255, so 0xFF comes back as exactly 1 while 0x80 gives 128 / 255 =
    // 0.50196.
    const Host::Color halfRed = UIntToColor(0x80FF0000u);
    EXPECT_EQ(halfRed.r, 1.0f);
    EXPECT_EQ(halfRed.g, 0.0f);
    EXPECT_EQ(halfRed.b, 0.0f);
    EXPECT_FLOAT_EQ(halfRed.a, 0.5019608f);
}

TEST(ConversionHost, EveryPackedByteSurvivesARoundTrip) {
    // Packing truncates, so a byte whose quotient by 255 came back slightly low would lose one
    // here. Each of the four channels runs through all 256 values: 7 is odd, so b * 7 modulo 256
    // repeats none.
    for (std::uint32_t b = 0; b < 256; ++b) {
        const std::uint32_t packed = (b << 24) | ((255 - b) << 16) | (b << 8) | ((b * 7) & 0xFF);
        EXPECT_EQ(ColorToUInt(UIntToColor(packed)), packed) << b;
    }
}

TEST(ConversionHost, BoundsToRectIntIncludesTheMaximumCell) {
    struct Case {
        Vector3 center;
        Vector3 extents;
        Host::RectInt expected;
    };
    // The expected rectangles are x, y, width and height. Corners are centre minus and plus
    // extents, truncated, and each size is max - min + 1: corners 1 and 3 give a width of 3, and
    // an empty box still covers one cell. In the infinite case the width is 2^31 - 1 + 2^31 + 1 =
    // 2^32, which wraps to 0.
    const Case cases[] = {
        {{2, 2, 0}, {1, 1, 0}, {1, 1, 3, 3}},
        // Truncation toward zero: -1.5 gives -1, 0.5 gives 0.
        {{-0.5f, 0.25f, 0}, {1, 0.25f, 0}, {-1, 0, 2, 1}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
        {{Nan, 0, 0}, {1, 0, 0}, {0, 0, 1, 1}},
        // Saturated corners: the width wraps instead of overflowing.
        {{0, 0, 0}, {Inf, 0, 0}, {std::numeric_limits<std::int32_t>::min(), 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Host::Bounds b;
        b.center = c.center;
        b.extents = c.extents;
        EXPECT_EQ(ToRectInt(b), c.expected) << c.center.x << " " << c.extents.x;
    }
}

TEST(ConversionHost, RectIntToBoxesOrdersTheCorners) {
    // A negative size puts the second corner below the first: x runs from 5 to 5 - 2 = 3 and is
    // stored as 3 to 5. The maximum is position plus size with no cell taken off, so this does not
    // undo ToRectInt, which adds one.
    EXPECT_EQ(ToBounds2i(Host::RectInt(5, 5, -2, 2)), Bounds2i(3, 5, 5, 7));
    EXPECT_EQ(ToBounds2i(Host::RectInt(-1, 4, 3, -6)), Bounds2i(-1, -2, 2, 4));
    ExpectBox(ToBounds2f(Host::RectInt(5, 5, -2, 2)), 3, 5, 5, 7);
    ExpectBox(ToBounds2f(Host::Rect(1, 2, 3, 4)), 1, 2, 4, 6);
}

TEST(ConversionHost, BoxesRoundTripThroughHostBoundsAndVar) {
    // Four arguments are the minimum corner, then the maximum, on the plane z = 0. The centre is
    // the midpoint, (-1 + 3) / 2 = 1, and the extents are half sizes, (3 + 1) / 2 = 2.
    const Host::Bounds b = ToBounds(-1, 2, 3, 5);
    EXPECT_EQ(b.center, Vector3(1, 3.5f, 0));
    EXPECT_EQ(b.extents, Vector3(2, 1.5f, 0));
    ExpectBox(ToBounds2f(b), -1, 2, 3, 5);

    const Host::Bounds b3 = ToBounds(-1, 2, -3, 3, 5, 7);
    const Variant::Var list = ToVar(b3);
    ASSERT_EQ(list.Count(), 6);
    // The list holds the minimum corner's x, y, z and then the maximum corner's, in the order of
    // the six-argument ToBounds.
    const float expected[] = {-1, 2, -3, 3, 5, 7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list.GetValue(i).ToFloat(), expected[i]) << i;
    EXPECT_EQ(ToBounds(list), b3);

    const Variant::Var vector = ToVar(Vector3(1, -2, 3.5f));
    ASSERT_EQ(vector.Count(), 3);
    EXPECT_EQ(vector.GetValue(2).ToFloat(), 3.5f);
    EXPECT_EQ(ToVector3(vector), Vector3(1, -2, 3.5f));
    // A list of two numbers is refused; the missing z is not filled in with 0.
    EXPECT_ANY_THROW(ToVector3(Variant::Var::CreateList({Variant::Var(1.0f), Variant::Var(2.0f)})));

    EXPECT_EQ(zero(), Host::Bounds());
    // Two boxes merge into the smallest one around both, taking the lower minimum and the higher
    // maximum on each axis.
    EXPECT_EQ(ToBounds(ToBounds(0, 0, 0, 1, 1, 1), ToBounds(-2, 0.5f, 0.5f, 0, 3, 4)),
              ToBounds(-2, 0, 0, 1, 3, 4));
}

TEST(ConversionHost, BoxesCarriedThroughAnOrientation) {
    // The local rectangle (0, -0.25)-(1, 0.25) turned a quarter counter-clockwise and moved to (10, 20).
    const Host::Bounds local = ToBounds(0, -0.25f, 0, 1, 0.25f, 6);
    // A quarter turn takes (x, y) to (-y, x), so the local y range of -0.25 to 0.25 becomes the x
    // range and 0 to 1 becomes the y range, before the offset is added.
    const Orientation2 quarter(Rotation2::Angle90, Flip2::No);
    ExpectBox(ToBounds2f(local, Host::Vector2(10, 20), Rotation2::Angle90, Flip2::No), 9.75f, 20, 10.25f, 21);

    const Host::Bounds world = ToBounds(local, Vector3(10, 20, 5), quarter);
    ExpectBox(ToBounds2f(world), 9.75f, 20, 10.25f, 21);
    // Carrying a box through an orientation flattens it: neither the local depth of 0 to 6 nor the
    // position's z of 5 reaches the result.
    EXPECT_EQ(world.center.z, 0.0f);
    EXPECT_EQ(world.extents.z, 0.0f);

    // A mirror, then half a turn: x comes back, y flips.
    const Host::Bounds mirrored = ToBounds(local, Vector3(0, 0, 0), Rotation2::Angle180, Flip2::Yes);
    ExpectBox(ToBounds2f(mirrored), 0, -0.25f, 1, 0.25f);
}

TEST(ConversionHost, VectorBridges) {
    EXPECT_EQ(ToVector2(Vector2f(1.5f, -2)), Host::Vector2(1.5f, -2));
    EXPECT_EQ(ToVector2f(Host::Vector2(1.5f, -2)), Vector2f(1.5f, -2));
    EXPECT_EQ(ToVector2(Vector2i(3, -4)), Host::Vector2(3, -4));
    EXPECT_EQ(ToVector2f(Vector3(1, 2, 3)), Vector2f(1, 2));
    EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Host::Vector2(1, 2));
    EXPECT_EQ(ToVector2i(ToVector2Int(Vector2i(-7, 8))), Vector2i(-7, 8));
    EXPECT_EQ(ToVector3(Vector2f(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(ToVector3(Vector2f(1, 2), -3), Vector3(1, 2, -3));
    // Four numbers are two points, and the result is the vector from the first to the second: (4 -
    // 1, 7 - 2).
    EXPECT_EQ(ToVector3(1, 2, 4, 7), Vector3(3, 5, 0));

    struct Rounding {
        Vector2f value;
        Host::Vector2Int floor;
        Host::Vector2Int ceil;
    };
    // Negative values tell flooring from truncation: -1.5 floors to -2 and only its ceiling is -1.
    // NaN gives 0 and minus infinity the lowest integer, whichever way the rounding goes.
    const Rounding cases[] = {
        {{1.5f, -1.5f}, {1, -2}, {2, -1}},
        {{-0.0f, 3}, {0, 3}, {0, 3}},
        {{Nan, -Inf},
         {0, std::numeric_limits<std::int32_t>::min()},
         {0, std::numeric_limits<std::int32_t>::min()}},
    };
    for (const Rounding& c : cases) {
        EXPECT_EQ(ToVector2IntFloor(c.value), c.floor) << c.value.X;
        EXPECT_EQ(ToVector2IntCeil(c.value), c.ceil) << c.value.X;
    }

    // The turn goes through sine and cosine, so x and y are compared with a tolerance; z is passed
    // through untouched.
    const Vector3 turned = ToVector3(Vector3(1, 0, 5), Math::Angle90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    EXPECT_EQ(turned.z, 5);

    const Orientation2 flippedQuarter(Rotation2::Angle90, Flip2::Yes);
    // The mirror negates x before the turn: (1, 2) becomes (-1, 2), then (-2, -1). The 3D form
    // must agree with the 2D one, and unlike the turn by an angle it drops z.
    const Vector2f expected = ToVector2f(Vector2f(1, 2), flippedQuarter);
    const Vector3 oriented = ToVector3(Vector3(1, 2, 9), flippedQuarter);
    EXPECT_EQ(oriented, Vector3(expected.X, expected.Y, 0));
    EXPECT_EQ(oriented, Vector3(-2, -1, 0));
}

TEST(ConversionHost, BoundsRectBridges) {
    Assets::Scripts::Utils::BoundsRect rect;
    rect.SetMinX(-1);
    rect.SetMaxX(2);
    rect.SetMinY(0.5f);
    rect.SetMaxY(4);
    ExpectBox(ToBounds2f(rect), -1, 0.5f, 2, 4);
    // The result is a new object with the same edges, not a second handle on the one passed in.
    const auto copy = ToBoundsRect(rect);
    ExpectBox(ToBounds2f(*copy), -1, 0.5f, 2, 4);
    EXPECT_NE(copy.get(), &rect);
}

} // namespace
} // namespace Nodus::Conversion

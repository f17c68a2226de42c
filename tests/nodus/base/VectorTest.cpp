#include "nodus/base/Bounds2f.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace Nodus {
namespace VectorTests {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

void ExpectNear(const Vector2f& actual, const Vector2f& expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-6f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-6f);
}

TEST(Vector2fTest, EqualityIsTolerantOnEachAxis) {
    EXPECT_TRUE(Vector2f(1.0f, 2.0f) == Vector2f(1.00009f, 1.99995f));
    EXPECT_FALSE(Vector2f(1.0f, 2.0f) != Vector2f(1.00009f, 1.99995f));
    EXPECT_FALSE(Vector2f(1.0f, 2.0f) == Vector2f(1.0002f, 2.0f));
    EXPECT_TRUE(Vector2f(1.0f, 2.0f) != Vector2f(1.0f, 2.0002f));
    EXPECT_TRUE(Vector2f(0.00005f, -0.00009f).IsZero());
    EXPECT_FALSE(Vector2f(0.0f, 0.0002f).IsZero());
}

TEST(Vector2fTest, HashUsesBitPatternsWithZerosAndNaNsFolded) {
    EXPECT_EQ(Vector2f(0.0f, 0.0f).GetHashCode(), 0);
    EXPECT_EQ(Vector2f(-0.0f, -0.0f).GetHashCode(), 0);
    EXPECT_EQ(Vector2f(1.0f, 0.0f).GetHashCode(), 2038431744);
    EXPECT_EQ(Vector2f(0.0f, 1.0f).GetHashCode(), 1065353216);
    EXPECT_EQ(Vector2f(1.5f, -2.0f).GetHashCode(), 482344960);
    EXPECT_EQ(Vector2f(NaN, 0.0f).GetHashCode(), -1182793728);
    EXPECT_EQ(Vector2f(Inf, 0.0f).GetHashCode(), -1182793728);
    EXPECT_EQ(std::hash<Vector2f>{}(Vector2f(1.5f, -2.0f)), 482344960u);
}

TEST(Vector2fTest, ArithmeticAndProducts) {
    const Vector2f a(1.0f, 2.0f);
    const Vector2f b(3.0f, -4.0f);
    ExpectNear(a + b, {4.0f, -2.0f});
    ExpectNear(a - b, {-2.0f, 6.0f});
    ExpectNear(-a, {-1.0f, -2.0f});
    ExpectNear(a * 2.0f, {2.0f, 4.0f});
    ExpectNear(2.0f * a, {2.0f, 4.0f});
    ExpectNear(b / 2.0f, {1.5f, -2.0f});
    EXPECT_FLOAT_EQ(b.Length(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2f::Distance(a, b), std::sqrt(40.0f));
    EXPECT_FLOAT_EQ(Vector2f::Dot(a, b), -5.0f);
    EXPECT_FLOAT_EQ(Vector2f::Cross(Vector2f::Right, Vector2f::Top), 1.0f);
    EXPECT_FLOAT_EQ(Vector2f::Cross(Vector2f::Top, Vector2f::Right), -1.0f);
    ExpectNear(Vector2f::Min(a, b), {1.0f, -4.0f});
    ExpectNear(Vector2f::Max(a, b), {3.0f, 2.0f});
    const InverseVector2f inverse = b.Inverse();
    EXPECT_EQ(inverse.X, -3.0f);
    EXPECT_EQ(inverse.Y, 4.0f);
}

TEST(Vector2fTest, NormalizeProjectReflectRotate) {
    ExpectNear(Vector2f::Normalize({0.00005f, 0.0f}), Vector2f::Zero);
    ExpectNear(Vector2f::Normalize({3.0f, 4.0f}), {0.6f, 0.8f});
    ExpectNear(Vector2f::Project({1.0f, 1.0f}, Vector2f::Zero), Vector2f::Zero);
    ExpectNear(Vector2f::Project({2.0f, 3.0f}, {4.0f, 0.0f}), {2.0f, 0.0f});
    ExpectNear(Vector2f::Project({1.0f, 3.0f}, {1.0f, 1.0f}), {2.0f, 2.0f});
    ExpectNear(Vector2f::Reflect({1.0f, -1.0f}, Vector2f::Top), {1.0f, 1.0f});
    // The normal is used as given, not normalised.
    ExpectNear(Vector2f::Reflect({1.0f, -1.0f}, {0.0f, 2.0f}), {1.0f, 7.0f});
    ExpectNear(Vector2f::Rotate(Vector2f::Right, Math::Angle90), Vector2f::Top);
    ExpectNear(Vector2f::Rotate({2.0f, 1.0f}, Math::Angle180), {-2.0f, -1.0f});
    ExpectNear(Vector2f::Rotate({2.0f, 1.0f}, Math::Angle270), {1.0f, -2.0f});
}

TEST(Vector2fTest, ClosestPointClampsIntoTheBox) {
    const Bounds2f box(0.0f, 0.0f, 2.0f, 1.0f);
    struct Case {
        Vector2f point, expected;
    };
    const Case cases[] = {
        {{1.0f, 0.5f}, {1.0f, 0.5f}},  {{2.0f, 1.0f}, {2.0f, 1.0f}},  {{-1.0f, 0.5f}, {0.0f, 0.5f}},
        {{3.0f, 0.5f}, {2.0f, 0.5f}},  {{1.0f, -5.0f}, {1.0f, 0.0f}}, {{1.0f, 5.0f}, {1.0f, 1.0f}},
        {{-1.0f, 9.0f}, {0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.X << ", " << c.point.Y);
        ExpectNear(Vector2f::ClosestPoint(c.point, box), c.expected);
    }
}

TEST(Vector2fTest, TextForm) {
    EXPECT_EQ(Vector2f(1.5f, -2.0f).ToString(), "X: 1.5 Y: -2");
}

TEST(Vector2iTest, ArithmeticWrapsAndTruncates) {
    EXPECT_EQ(Vector2i(3, -3) * 0.5f, Vector2i(1, -1));
    EXPECT_EQ(0.5f * Vector2i(3, -3), Vector2i(1, -1));
    EXPECT_EQ(Vector2i(7, -7) / 2, Vector2i(3, -3));
    EXPECT_EQ(Vector2i(1, 2) * 3, Vector2i(3, 6));
    EXPECT_EQ(3 * Vector2i(1, 2), Vector2i(3, 6));
    EXPECT_EQ(Vector2i(1, 2) + Vector2i(3, 4), Vector2i(4, 6));
    EXPECT_EQ(Vector2i(1, 2) - Vector2i(3, 4), Vector2i(-2, -2));
    EXPECT_EQ(Vector2i(IntMax, IntMin) + Vector2i(1, -1), Vector2i(IntMin, IntMax));
    EXPECT_EQ(Vector2i(IntMax, 2) * 2, Vector2i(-2, 4));
    EXPECT_EQ(Vector2i(IntMin, 6) / -1, Vector2i(IntMin, -6));
    EXPECT_EQ(Vector2i(1, IntMax) * Inf, Vector2i(IntMax, IntMax));
    EXPECT_EQ(Vector2i(1, -1) * NaN, Vector2i::Zero);
    EXPECT_THROW(Vector2i(1, 1) / 0, ArgumentException);
    EXPECT_NE(Vector2i(1, 2), Vector2i(2, 1));
}

TEST(Vector2iTest, HashTextAndConstants) {
    EXPECT_EQ(Vector2i(1, 1).GetHashCode(), 5);
    EXPECT_EQ(Vector2i(0, 0).GetHashCode(), 0);
    EXPECT_EQ(Vector2i(-1, 0).GetHashCode(), -1);
    EXPECT_EQ(Vector2i(0, -1).GetHashCode(), -4);
    EXPECT_EQ(Vector2i(0, IntMin).GetHashCode(), 0);
    EXPECT_EQ(std::hash<Vector2i>{}(Vector2i(1, 1)), 5u);
    EXPECT_EQ(Vector2i(3, -4).ToString(), "X: 3 Y: -4");
    EXPECT_EQ(Vector2i::Left + Vector2i::Top + Vector2i::Right + Vector2i::Bottom, Vector2i::Zero);
    EXPECT_EQ(Vector2i::Top, Vector2i(0, 1));
}

} // namespace
} // namespace VectorTests
} // namespace Nodus

#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"

#include "support/EulerRotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Nodus {
namespace {

using TestSupport::AxisY;
using TestSupport::AxisZ;
using TestSupport::Quaternion;

constexpr std::array<Orientation2, 8> AllOrientations{
    Orientation2{Rotation2::Angle0, Flip2::No},    Orientation2{Rotation2::Angle90, Flip2::No},
    Orientation2{Rotation2::Angle180, Flip2::No},  Orientation2{Rotation2::Angle270, Flip2::No},
    Orientation2{Rotation2::Angle0, Flip2::Yes},   Orientation2{Rotation2::Angle90, Flip2::Yes},
    Orientation2{Rotation2::Angle180, Flip2::Yes}, Orientation2{Rotation2::Angle270, Flip2::Yes},
};

constexpr std::array<Direction2, 4> AllDirections{Direction2::Right, Direction2::Top, Direction2::Left,
                                                  Direction2::Bottom};

testing::Message Describe(const Orientation2& o) {
    return testing::Message() << "rotation " << static_cast<int>(o.Rotation) << " flip "
                              << static_cast<int>(o.Flip);
}

void ExpectBox(const Bounds2f& actual, const Bounds2f& expected) {
    EXPECT_EQ(actual.MinX, expected.MinX);
    EXPECT_EQ(actual.MinY, expected.MinY);
    EXPECT_EQ(actual.MaxX, expected.MaxX);
    EXPECT_EQ(actual.MaxY, expected.MaxY);
}

void ExpectBoxNear(const Bounds2f& actual, const Bounds2f& expected) {
    EXPECT_NEAR(actual.MinX, expected.MinX, 1e-5f);
    EXPECT_NEAR(actual.MinY, expected.MinY, 1e-5f);
    EXPECT_NEAR(actual.MaxX, expected.MaxX, 1e-5f);
    EXPECT_NEAR(actual.MaxY, expected.MaxY, 1e-5f);
}

// The host writes an orientation as a turn of YAngle about Y, then ZAngle about Z.
Quaternion TransformRotation(const Orientation2& orientation) {
    const AngleData angles = Conversion::ToOrientationData(orientation, true);
    return Quaternion::AngleAxis(angles.ZAngle(), AxisZ) * Quaternion::AngleAxis(angles.YAngle(), AxisY);
}

TEST(OrientationTest, BoxAtAPosition) {
    const Bounds2f box(0, 0, 2, 1);
    const Vector2f position(10, 10);
    struct Case {
        Orientation2 orientation;
        Bounds2f expected;
    };
    const Case cases[] = {
        {{Rotation2::Angle0, Flip2::No}, {10, 10, 12, 11}},
        {{Rotation2::Angle90, Flip2::No}, {9, 10, 10, 12}},
        {{Rotation2::Angle0, Flip2::Yes}, {8, 10, 10, 11}},
        {{Rotation2::Angle90, Flip2::Yes}, {9, 8, 10, 10}},
        {{Rotation2::Angle270, Flip2::No}, {10, 8, 11, 10}},
        {{Rotation2::Angle180, Flip2::No}, {8, 9, 10, 10}},
        {{Rotation2::Angle180, Flip2::Yes}, {10, 9, 12, 10}},
        {{Rotation2::Angle270, Flip2::Yes}, {10, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.orientation));
        const Bounds2f world = Conversion::ToBounds2f(box, position, c.orientation);
        ExpectBox(world, c.expected);
        ExpectBox(Conversion::ToBounds2f(world, position.Inverse(), c.orientation.Inverse()), box);
    }
}

TEST(OrientationTest, BoxMappingAgreesWithItsCornersAndInvertsForAllOrientations) {
    const Bounds2f box(-0.25f, 0.5f, 1.75f, 3.0f);
    const Vector2f position(-3.3f, 7.1f);
    for (const auto& o : AllOrientations) {
        SCOPED_TRACE(Describe(o));
        const Bounds2f world = Conversion::ToBounds2f(box, position, o);
        float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Vector2f corner : {Vector2f(box.MinX, box.MinY), Vector2f(box.MaxX, box.MinY),
                                      Vector2f(box.MinX, box.MaxY), Vector2f(box.MaxX, box.MaxY)}) {
            const Vector2f p = Conversion::ToVector2f(corner, o) + position;
            minX = std::min(minX, p.X);
            minY = std::min(minY, p.Y);
            maxX = std::max(maxX, p.X);
            maxY = std::max(maxY, p.Y);
        }
        ExpectBoxNear(world, {minX, minY, maxX, maxY});
        ExpectBoxNear(Conversion::ToBounds2f(world, position.Inverse(), o.Inverse()), box);
        ExpectBox(Conversion::ToBounds2f(Conversion::ToBounds2f(box, o), o.Inverse()), box);
    }
}

TEST(OrientationTest, Vectors) {
    EXPECT_EQ(Conversion::ToVector2f(Vector2f(1, 0), Orientation2(Rotation2::Angle90, Flip2::No)),
              Vector2f(0, 1));
    EXPECT_EQ(Conversion::ToVector2f(Vector2f(1, 0), Orientation2(Rotation2::Angle90, Flip2::Yes)),
              Vector2f(0, -1));
    EXPECT_EQ(Conversion::ToVector2f(Vector2f(1, 0), Orientation2(Rotation2::Angle0, Flip2::Yes)),
              Vector2f(-1, 0));
    EXPECT_EQ(Conversion::ToVector2f(Vector2f(0, 1), Orientation2(Rotation2::Angle0, Flip2::Yes)),
              Vector2f(0, 1));
    EXPECT_EQ(Conversion::ToVector2f(Vector2f(2, 3), Orientation2(Rotation2::Angle270, Flip2::No)),
              Vector2f(3, -2));
    EXPECT_EQ(Conversion::ToVector2f(Math::Angle90, Orientation2(Rotation2::Angle90, Flip2::No)),
              Vector2f(-1, 0));

    const Vector2f local(2.5f, -1.25f);
    const Vector2i localInt(5, -3);
    for (const auto& o : AllOrientations) {
        SCOPED_TRACE(Describe(o));
        const Vector2f world = Conversion::ToVector2f(local, o);
        const Vector2f back = Conversion::ToVector2f(world, o.Inverse());
        EXPECT_EQ(back.X, local.X);
        EXPECT_EQ(back.Y, local.Y);
        const Vector2i worldInt = Conversion::ToVector2i(localInt, o);
        const Vector2f worldFromFloat = Conversion::ToVector2f(Conversion::ToVector2f(localInt), o);
        EXPECT_EQ(worldInt, Conversion::ToVector2i(worldFromFloat));
    }
    const Vector2i extreme(std::numeric_limits<std::int32_t>::min(), 1);
    EXPECT_EQ(Conversion::ToVector2i(extreme, {Rotation2::Angle180, Flip2::No}), Vector2i(extreme.X, -1));
}

TEST(OrientationTest, DirectionsAgreeWithVectorsAndInvert) {
    EXPECT_EQ(Conversion::ToDirection(Direction2::Right, Orientation2(Rotation2::Angle90, Flip2::Yes)),
              Direction2::Bottom);
    EXPECT_EQ(
        Conversion::ToDirection(Direction2::Bottom, InverseOrientation2(Rotation2::Angle90, Flip2::Yes)),
        Direction2::Right);
    for (const auto& o : AllOrientations) {
        for (const Direction2 d : AllDirections) {
            SCOPED_TRACE(Describe(o) << " direction " << static_cast<int>(d));
            const Direction2 world = Conversion::ToDirection(d, o);
            EXPECT_EQ(Conversion::ToVector2f(world), Conversion::ToVector2f(Conversion::ToVector2f(d), o));
            EXPECT_EQ(Conversion::ToVector2f(d, o), Conversion::ToVector2f(world));
            EXPECT_EQ(Conversion::ToVector2f(Conversion::ToDirection(d, o.Inverse())),
                      Conversion::ToVector2f(Conversion::ToVector2f(d), o.Inverse()));
            EXPECT_EQ(Conversion::ToDirection(world, o.Inverse()), d);
        }
    }
}

TEST(OrientationTest, UnitVectorsOfDirectionsAndNormals) {
    const std::array<Vector2i, 4> expected{Vector2i(1, 0), Vector2i(0, 1), Vector2i(-1, 0), Vector2i(0, -1)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Conversion::ToVector2i(AllDirections[i]), expected[i]);
        EXPECT_EQ(Conversion::ToVector2f(AllDirections[i]), Conversion::ToVector2f(expected[i]));
        EXPECT_EQ(Conversion::ToVector2f(static_cast<Normal>(i)), Conversion::ToVector2f(expected[i]));
    }
}

TEST(OrientationTest, AxesAndTurns) {
    EXPECT_EQ(Conversion::ToAxis(Axis2::X, {Rotation2::Angle270, Flip2::No}), Axis2::Y);
    EXPECT_EQ(Conversion::ToAxis(Axis2::Y, {Rotation2::Angle180, Flip2::Yes}), Axis2::Y);
    EXPECT_EQ(Conversion::ToAxis(Axis2::Y, {Rotation2::Angle90, Flip2::No}), Axis2::X);
    EXPECT_EQ(Conversion::ToAxis({Rotation2::Angle90, Flip2::Yes}), Axis2::Y);
    EXPECT_EQ(Conversion::ToAxis({Rotation2::Angle180, Flip2::No}), Axis2::X);

    EXPECT_EQ(Orientation2(Rotation2::Angle270, Flip2::Yes).Next90(),
              Orientation2(Rotation2::Angle0, Flip2::Yes));
    EXPECT_EQ(Orientation2::Default.Prev90(), Orientation2(Rotation2::Angle270, Flip2::No));
    EXPECT_EQ(Orientation2::Opposite.Next90().Next90(), Orientation2::Default);
    EXPECT_EQ(Orientation2(Rotation2::Angle270, Flip2::Yes).GetHashCode(), 13);
    EXPECT_EQ(std::hash<Orientation2>{}(Orientation2(Rotation2::Angle90, Flip2::Yes)), 11u);
    EXPECT_NE(Orientation2(Rotation2::Angle90, Flip2::Yes), Orientation2(Rotation2::Angle90, Flip2::No));
}

TEST(OrientationTest, SmallConversions) {
    EXPECT_EQ(Conversion::ToOrientation2(Direction2::Bottom), Orientation2(Rotation2::Angle270, Flip2::No));
    EXPECT_EQ(Conversion::ToOrientation2(Direction2::Left), Orientation2(Rotation2::Angle180, Flip2::No));
    EXPECT_EQ(Conversion::ToFlip2(Direction2::Left), Flip2::Yes);
    EXPECT_EQ(Conversion::ToFlip2(Direction2::Right), Flip2::No);
    EXPECT_EQ(Conversion::ToFloat(Flip2::Yes), -1.0f);
    EXPECT_EQ(Conversion::ToFloat(Flip2::No), 1.0f);
    EXPECT_EQ(Conversion::ToAngle(Rotation2::Angle270), 4.712389f);
    EXPECT_EQ(Conversion::ToAngle(Rotation2::Angle90), Math::Angle90);
    EXPECT_EQ(Conversion::ToAngle(static_cast<Rotation2>(7)), 0.0f);
    EXPECT_EQ(Conversion::ToRotation2("Angle180"), Rotation2::Angle180);
    EXPECT_EQ(Conversion::ToRotation2("Angle270"), Rotation2::Angle270);
    EXPECT_EQ(Conversion::ToRotation2("angle90"), Rotation2::Angle0);
    EXPECT_EQ(Conversion::ToFlip2("Yes"), Flip2::Yes);
    EXPECT_EQ(Conversion::ToFlip2("yes"), Flip2::No);
}

TEST(OrientationTest, ValuesOutsideTheEnumerationsAreRefused) {
    const Orientation2 badRotation(static_cast<Rotation2>(4), Flip2::No);
    EXPECT_THROW(Conversion::ToDirection(static_cast<Direction2>(4), Orientation2::Default),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(Conversion::ToDirection(Direction2::Top, badRotation), ArgumentOutOfRangeException);
    EXPECT_THROW(Conversion::ToBounds2f(Bounds2f::One, badRotation), ArgumentOutOfRangeException);
    EXPECT_THROW(Conversion::ToVector2f(Vector2f::One, badRotation.Inverse()), ArgumentOutOfRangeException);
    EXPECT_THROW(Conversion::ToOrientationData(badRotation), ArgumentOutOfRangeException);
    EXPECT_THROW(Conversion::ToVector2f(static_cast<Normal>(-1)), ArgumentOutOfRangeException);
    EXPECT_THROW(Conversion::ToBoolMatrix4x4(BoolMatrix4x4(1), badRotation), ArgumentOutOfRangeException);
}

TEST(OrientationTest, ReadingTransformAngles) {
    struct Case {
        float zLocal, yWorld;
        Orientation2 expected;
    };
    const Case cases[] = {
        {270, 180, {Rotation2::Angle90, Flip2::Yes}},
        {90, 180, {Rotation2::Angle270, Flip2::Yes}},
        {135, 0, {Rotation2::Angle0, Flip2::No}},
        {135.01f, 0, {Rotation2::Angle180, Flip2::No}},
        {90, 90, {Rotation2::Angle90, Flip2::No}},
        {90, 90.01f, {Rotation2::Angle270, Flip2::Yes}},
        {315, 270, {Rotation2::Angle0, Flip2::No}},
        {300, 0, {Rotation2::Angle270, Flip2::No}},
        {-90, -180, {Rotation2::Angle90, Flip2::Yes}},
        {450, 540, {Rotation2::Angle270, Flip2::Yes}},
        {std::nanf(""), std::nanf(""), Orientation2::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.zLocal << " y " << c.yWorld);
        EXPECT_EQ(Conversion::ToOrientation2(AngleData(c.zLocal, c.yWorld)), c.expected);
    }
}

TEST(OrientationTest, WritingTransformAngles) {
    const AngleData clockwise = Conversion::ToOrientationData({Rotation2::Angle90, Flip2::Yes}, true);
    EXPECT_EQ(clockwise.ZAngle(), 90.0f);
    EXPECT_EQ(clockwise.YAngle(), 180.0f);
    const AngleData counter = Conversion::ToOrientationData({Rotation2::Angle90, Flip2::Yes}, false);
    EXPECT_EQ(counter.ZAngle(), 270.0f);
    EXPECT_EQ(counter.YAngle(), 180.0f);
    const AngleData plain = Conversion::ToOrientationData({Rotation2::Angle270, Flip2::No});
    EXPECT_EQ(plain.ZAngle(), 270.0f);
    EXPECT_EQ(plain.YAngle(), 0.0f);
}

TEST(OrientationTest, EulerHelperReadsZThenXThenY) {
    const auto angles = Quaternion::Euler(20.0, 50.0, 30.0).ToEuler();
    EXPECT_NEAR(angles.X, 20.0, 1e-9);
    EXPECT_NEAR(angles.Y, 50.0, 1e-9);
    EXPECT_NEAR(angles.Z, 30.0, 1e-9);
}

TEST(OrientationTest, EveryOrientationSurvivesASceneTransform) {
    for (const auto& o : AllOrientations) {
        SCOPED_TRACE(Describe(o));
        const Quaternion rotation = TransformRotation(o);
        const auto euler = rotation.ToEuler();
        const AngleData read(static_cast<float>(euler.Z), static_cast<float>(euler.Y));
        EXPECT_EQ(Conversion::ToOrientation2(read), o);

        // The transform carries local vectors exactly as the vector mapping does.
        for (const Vector2f local : {Vector2f(1, 0), Vector2f(0, 1), Vector2f(2, -3)}) {
            const auto turned = rotation.Rotate({local.X, local.Y, 0.0});
            const Vector2f expected = Conversion::ToVector2f(local, o);
            EXPECT_NEAR(turned.X, expected.X, 1e-9);
            EXPECT_NEAR(turned.Y, expected.Y, 1e-9);
            EXPECT_NEAR(turned.Z, 0.0, 1e-9);
        }
    }
}

} // namespace
} // namespace Nodus

#include "host/core/Quaternion.h"
#include "host/core/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace HostTests {
namespace LookRotationTests {
namespace {

using Host::Quaternion;
using Host::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(LookRotation, TurnsForwardOntoTheDirectionWithTheUpInItsPlane) {
    struct Case {
        const char* name;
        Vector3 forward, up;
        // The turned up; for an up along the forward, none is checked.
        bool checkUp;
        Vector3 expectedUp;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 1}, {0, 1, 0}, true, {0, 1, 0}},
        {"right", {3, 0, 0}, {0, 1, 0}, true, {0, 1, 0}},
        {"behind", {0, 0, -2}, {0, 1, 0}, true, {0, 1, 0}},
        {"left and down", {-1, -1, 0}, {0, 1, 0}, true, {-0.70710678f, 0.70710678f, 0}},
        {"tilted up", {0, 0, 1}, {1, 1, 0}, true, {0.70710678f, 0.70710678f, 0}},
        {"straight up", {0, 5, 0}, {0, 1, 0}, false, {}},
        {"straight back along the up", {0, 0, -1}, {0, 0, 1}, false, {}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized(), std::string(c.name) + " forward");
        if (c.checkUp) ExpectNear(q * Vector3::up(), c.expectedUp, std::string(c.name) + " up");
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << c.name;
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(LookRotation, RotateTowardsStepsByAtMostTheAngleAndLandsExactly) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);

    Quaternion q = from;
    int steps = 0;
    while (q != to && steps < 20) {
        const Quaternion next = Quaternion::RotateTowards(q, to, 10.0f);
        EXPECT_LE(Quaternion::Angle(q, next), 10.0f + 1e-3f);
        q = next;
        ++steps;
    }
    EXPECT_EQ(q, to) << "the last step takes the goal itself";
    // Nine steps of ten degrees, give or take the rounding of the last one.
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 10);

    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 0.0f), from);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500.0f), to);
    // Within rounding of the goal: the goal.
    const Quaternion near = Quaternion::AngleAxis(0.01f, Vector3::up());
    EXPECT_EQ(Quaternion::RotateTowards(near, from, 0.0f), from);
}

TEST(LookRotation, SlerpFollowsTheShorterArcAndClampsItsParameter) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 120, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    // The same rotation written with the opposite sign is no longer way round.
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negated, 0.5f)), 60.0f, 1e-3f);
}

// The straight blend meets the spherical one at its ends and half-way, goes the shorter way round for a
// negated end, stays a unit rotation and, unlike it, does not keep an even pace.
TEST(LookRotation, LerpBlendsStraightAlongTheShorterArcNormalizedAndClamped) {
    const Quaternion a = Quaternion::AngleAxis(0.0f, Vector3::up());
    const Quaternion b = Quaternion::AngleAxis(120.0f, Vector3::up());
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    struct Case {
        const char* name;
        Quaternion to;
        float t;
        float degreesFromA;
    };
    const Case cases[] = {
        {"start", b, 0.0f, 0.0f},          {"half-way", b, 0.5f, 60.0f}, {"end", b, 1.0f, 120.0f},
        {"clamped below", b, -1.0f, 0.0f}, {"clamped above", b, 3.0f, 120.0f},
        {"a negated end", negated, 0.5f, 60.0f},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Lerp(a, c.to, c.t);
        EXPECT_NEAR(Quaternion::Angle(a, q), c.degreesFromA, 1e-2f) << c.name;
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << c.name;
    }
    // A quarter of the way the straight blend lags behind the even pace of 30 degrees.
    EXPECT_LT(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.25f)), 29.5f);
    EXPECT_GT(Quaternion::Angle(a, Quaternion::LerpUnclamped(a, b, 1.5f)), 125.0f) << "unclamped, past the end";
}

TEST(LookRotation, VectorAngleIsZeroForAZeroVector) {
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 2, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {-1, 0, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 1, 0}, {2, 2, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 0}, {0, 0, 1}), 0.0f);
}

} // namespace
} // namespace LookRotationTests
} // namespace HostTests

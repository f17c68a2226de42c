/*
 * Checks a smoother that moves a position toward the last point added by a spring pull divided by
 * a damping. AddPoint sets the target and Update advances the position, taking either a time step
 * or, in absolute mode, a clock reading.
 */
#include "game/common/Interpolation.h"

#include <gtest/gtest.h>

namespace Assets::Scripts::Common {
namespace {

using Host::Vector3;

TEST(Interpolation, PullsTowardTheTargetAndRecomputesThePullWhileItStays) {
    Interpolation smoother(Vector3(0, 0, 0));
    smoother.AddPoint({1, 0, 0});
    smoother.Update(0.1f);
    // The pull starts at zero, so the first step is springs 10 * distance 1 * time 0.1 / damping
    // 4.5 = 0.2222.
    EXPECT_NEAR(smoother.CurrentPosition().x, 10 * 1 * 0.1f / 4.5f, 1e-6f);

    // The target stayed: the pull is taken again from 0.2222, (0.2222 + 7.7778 * 0.1) / 4.5 = 0.2222 more.
    smoother.Update(0.1f);
    EXPECT_NEAR(smoother.CurrentPosition().x, 0.44444f, 1e-5f);
    EXPECT_EQ(smoother.NeedPosition(), Vector3(1, 0, 0));

    for (int i = 0; i < 200; ++i) smoother.Update(0.1f);
    EXPECT_NEAR(smoother.CurrentPosition().x, 1, 1e-4f);
}

TEST(Interpolation, TheFirstPointPlacesAnUninitialisedSmoother) {
    Interpolation smoother;
    smoother.AddPoint({3, 4, 5});
    smoother.Update(0.5f);
    EXPECT_EQ(smoother.CurrentPosition(), Vector3(3, 4, 5));

    smoother.AddPoint({4, 4, 5});
    // Reset moves the position and the target together, so the pending point (4, 4, 5) is
    // forgotten and the next update has nothing to pull toward.
    smoother.Reset({-1, 0, 0});
    smoother.Update(0.5f);
    EXPECT_EQ(smoother.CurrentPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(smoother.NeedPosition(), Vector3(-1, 0, 0));
}

TEST(Interpolation, AbsoluteTimeStepsFromTheFirstReading) {
    Interpolation smoother(TimeValueType::Absolute);
    // The first point places the smoother at the origin and the second becomes its target.
    smoother.AddPoint({0, 0, 0});
    smoother.AddPoint({0, 2, 0});
    smoother.Update(100.0f);
    EXPECT_EQ(smoother.CurrentPosition(), Vector3(0, 0, 0)) << "the first reading gives no time";
    smoother.Update(100.25f);
    // The step is the difference of the two readings, 0.25, which gives 10 * 2 * 0.25 / 4.5 =
    // 1.1111.
    EXPECT_NEAR(smoother.CurrentPosition().y, 10 * 2 * 0.25f / 4.5f, 1e-5f);
}

TEST(Interpolation, SpringsAndDampingStayAtLeastOne) {
    Interpolation smoother;
    EXPECT_EQ(smoother.Springs(), 10.0f);
    EXPECT_EQ(smoother.Damping(), 4.5f);
    // Values below 1 are raised to 1. Damping is a divisor, so this also keeps zero and negative
    // numbers out of the division.
    const std::pair<float, float> cases[] = {{0.5f, 1}, {-3, 1}, {1, 1}, {2.5f, 2.5f}};
    for (const auto& [set, expected] : cases) {
        smoother.SetSprings(set);
        smoother.SetDamping(set);
        EXPECT_EQ(smoother.Springs(), expected) << set;
        EXPECT_EQ(smoother.Damping(), expected) << set;
    }
}

} // namespace
} // namespace Assets::Scripts::Common

#include "support/StrategyFixture.h"

#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "game/levelobjects/models/strategies/BallLightingStrategy.h"
#include "game/levelobjects/models/strategies/SpringObjectBehaviorStrategy.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace StrategyTests {
namespace SpringBallTests {
namespace {

using Mobs::BallLightingModel;
using Mobs::SpringModel;
using Nodus::Direction2;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

class SpringTest : public StrategyTest {
protected:
    SpringTest() : mDefinition(Definition(Storage({}, {"MoveSpeed", "PhysicalDamage"}))) {}

    SpringModel& Spring(const Vector2f& position) {
        auto& spring = Place<SpringModel>("Spring", position, Bounds2f(-0.25f, 0.0f, 0.25f, 0.5f));
        spring.StateMachine = mDefinition.get();
        return spring;
    }

    std::unique_ptr<Host::TextAsset> mDefinition;
};

// The bounce follows from the hit flags of the last physics step alone: standing, the spring leaves at the
// machine's "MoveSpeed" (its own setting, 10), reversed when the head is blocked as well; a head hit in the
// air reverses the speed; gravity is added after.
TEST_F(SpringTest, BouncesByTheHitFlags) {
    struct Case {
        const char* name;
        float moveSpeed;
        bool top;
        bool bottom;
        Vector2f before;
        Vector2f after;
    };
    const Case cases[] = {
        {"standing", 10.0f, false, true, {0.0f, 0.0f}, {0.0f, 9.846875f}},
        // -10 and gravity, then held at the fall cap.
        {"squeezed", 10.0f, true, true, {0.0f, 2.0f}, {0.0f, -8.0f}},
        {"squeezed, slower", 7.0f, true, true, {0.0f, 2.0f}, {0.0f, -7.153125f}},
        {"head hit while rising", 10.0f, true, false, {0.0f, 3.0f}, {0.0f, -3.153125f}},
        {"in the air", 10.0f, false, false, {0.0f, 3.0f}, {0.0f, 2.846875f}},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpringModel& spring = Spring(Vector2f(0.0f, 0.0f));
        if (c.moveSpeed != spring.GetMoveSpeed()) spring.SetMoveSpeed(c.moveSpeed);
        Enable(spring);
        Nodus::Physics::PxBody& body = *spring.Body();
        body.SetGlobalHit(Direction2::Top, c.top);
        body.SetGlobalHit(Direction2::Bottom, c.bottom);
        spring.Strategy()->AddGlobalSpeed(c.before);
        spring.Strategy()->ManagedFixedUpdate();
        ExpectVector(spring.Strategy()->LocalSpeed(), c.after.X, c.after.Y);
        ExpectVector(body.UserGlobalSpeed, c.after.X, c.after.Y);
        spring.OnManagedDisable();
        level->DestroyObject(&spring.sceneObject());
    }
}

// On a floor the spring keeps bouncing, rising at the physics' cap of 8 while its speed is above it; a long
// fall settles at -8.
TEST_F(SpringTest, KeepsBouncingAndFallsAtEightAtMost) {
    Block("Floor", Bounds2f(-2.0f, -1.0f, 2.0f, 0.0f));
    SpringModel& spring = Spring(Vector2f(0.0f, 0.0f));
    SpringModel& faller = Spring(Vector2f(5.0f, 40.0f));
    BringUp();
    int bounces = 0;
    float fastestRise = 0.0f;
    bool wasDown = false;
    for (int step = 0; step < 400; ++step) {
        Tick();
        const bool down = spring.Body()->GetGlobalHit(Direction2::Bottom);
        if (down && !wasDown) ++bounces;
        wasDown = down;
        fastestRise = std::max(fastestRise, spring.Body()->GlobalSpeed.Y);
        EXPECT_GE(spring.Position().Y, -1e-5f);
    }
    EXPECT_GE(bounces, 2);
    EXPECT_NEAR(fastestRise, 8.0f, 1e-4f);
    EXPECT_EQ(faller.Strategy()->LocalSpeed().Y, -8.0f);
    EXPECT_NEAR(faller.Body()->GlobalSpeed.Y, -8.0f, 1e-4f);
}

// A further target of a machine, so a test reads and sets its variables.
class Reader : public Nodus::Object {};

class BallTest : public StrategyTest {
protected:
    BallTest() : mDefinition(Definition(Storage({"Fly", "Move"}, {"MoveSpeed", "AcidDamage", "RadiationDamage"}))) {}

    BallLightingModel& Ball(const Vector2f& position, bool move = true) {
        auto& ball = Place<BallLightingModel>("Ball", position, Bounds2f(-0.25f, -0.25f, 0.25f, 0.25f));
        ball.StateMachine = mDefinition.get();
        Enable(ball);
        mHandle = level->SmScene()->GetMachine(mReader, ball);
        mHandle->GetBool("Move").Set(move);
        ball.OnOrientationChanged.Add([this] { ++mTurns; });
        return ball;
    }
    bool Fly() { return mHandle->GetBool("Fly").Get(); }

    std::unique_ptr<Host::TextAsset> mDefinition;
    Reader mReader;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mHandle;
    int mTurns = 0;
};

// Rolling right into a wall, the ball turns to face up in the step whose physics step blocked it, once, and
// climbs; at the top of a block it turns to face down and follows the block's side.
TEST_F(BallTest, TurnsAtWallsAndFollowsEdges) {
    Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f));
    Block("Wall", Bounds2f(1.0f, 0.0f, 2.0f, 4.0f));
    Block("Step", Bounds2f(-8.0f, -3.0f, -5.0f, 0.0f));
    BringUp();
    BallLightingModel& ball = Ball(Vector2f(0.0f, 0.25f));
    int turnedAt = 0;
    for (int step = 1; step <= 80 && turnedAt == 0; ++step) {
        const bool blockedBefore = ball.Body()->GetGlobalHit(Direction2::Right);
        Tick();
        if (mTurns > 0) {
            turnedAt = step;
            EXPECT_FALSE(blockedBefore);
            EXPECT_TRUE(ball.Body()->GetGlobalHit(Direction2::Right));
        }
    }
    ASSERT_GT(turnedAt, 0);
    EXPECT_EQ(mTurns, 1);
    EXPECT_EQ(ball.Strategy()->Orientation(), Orientation2(Rotation2::Angle90, Flip2::No));
    EXPECT_EQ(ball.Body()->Orientation(), ball.Strategy()->Orientation());
    EXPECT_NEAR(ball.Position().X, 0.75f, 1e-4f);
    Tick(32);
    EXPECT_EQ(mTurns, 1);
    EXPECT_FALSE(Fly());
    EXPECT_NEAR(ball.Position().X, 0.75f, 1e-4f);
    EXPECT_NEAR(ball.Position().Y, 0.25f + 32.0f * 1.5f / 64.0f, 1e-3f);

    mHandle.reset();
    mTurns = 0;
    BallLightingModel& roller = Ball(Vector2f(-6.0f, 0.25f));
    Tick(100);
    EXPECT_EQ(mTurns, 1);
    EXPECT_EQ(roller.Strategy()->Orientation(), Orientation2(Rotation2::Angle270, Flip2::No));
    EXPECT_FALSE(Fly());
    // It turns within the step's move past the edge and goes straight down the side from there.
    EXPECT_NEAR(roller.Position().X, -4.75f, 1.5f / 64.0f);
    EXPECT_LT(roller.Position().Y, -0.5f);
}

// Once the single body it clings to is destroyed, losing contact does not turn the ball: it flies straight
// on.
TEST_F(BallTest, FliesStraightOnWhenItsAnchorIsDestroyed) {
    auto& floor = Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f));
    BringUp();
    BallLightingModel& ball = Ball(Vector2f(0.0f, 0.25f));
    Tick(4);
    ASSERT_EQ(ball.Strategy()->Anchor(), floor.Body());
    floor.ManualDestroyBody();
    EXPECT_EQ(ball.Strategy()->Anchor(), nullptr);
    EXPECT_TRUE(ball.Strategy()->KeepDirection());
    const Vector2f start = ball.Position();
    Tick(20);
    EXPECT_EQ(mTurns, 0);
    EXPECT_TRUE(Fly());
    EXPECT_FALSE(ball.Strategy()->KeepDirection());
    EXPECT_NEAR(ball.Position().Y, start.Y, 1e-5f);
    EXPECT_NEAR(ball.Position().X - start.X, 20.0f * 1.5f / 64.0f, 1e-4f);
}

// The ball rides the average speed of what it touches and keeps its anchor while it touches two; without a
// crawl and without a support it hangs still.
TEST_F(BallTest, RidesItsSupportsAndHangsWithoutThem) {
    auto& left = Block<Platform>("Left", Bounds2f(-3.0f, -1.0f, 0.0f, 0.0f));
    auto& right = Block<Platform>("Right", Bounds2f(0.0f, -1.0f, 3.0f, 0.0f));
    BringUp();
    left.Carry(Vector2f(1.0f, 0.0f));
    right.Carry(Vector2f(3.0f, 0.0f));
    BallLightingModel& ball = Ball(Vector2f(-1.0f, 0.25f), false);
    Tick(2);
    ASSERT_EQ(ball.Strategy()->Anchor(), left.Body());
    EXPECT_NEAR(ball.Body()->GlobalSpeed.X, 1.0f, 1e-4f);
    // The seam is reached after 0.75 at 1 per second.
    Tick(49);
    EXPECT_NEAR(ball.Body()->GlobalSpeed.X, 2.0f, 1e-4f);
    EXPECT_EQ(ball.Strategy()->Anchor(), left.Body());
    EXPECT_FALSE(Fly());

    mHandle.reset();
    BallLightingModel& hanging = Ball(Vector2f(-1.0f, 5.0f), false);
    const Vector2f start = hanging.Position();
    Tick(20);
    EXPECT_TRUE(Fly());
    ExpectVector(hanging.Position(), start.X, start.Y, 0.0f);
    EXPECT_EQ(mTurns, 0);
}

} // namespace
} // namespace SpringBallTests
} // namespace StrategyTests

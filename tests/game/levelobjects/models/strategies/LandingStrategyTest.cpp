#include "support/StrategyFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace StrategyTests {
namespace {

using Strategies::BehaviourType;
using Strategies::LandingStandardStrategy;

class LandingTest : public StrategyTest {
protected:
    // Takes the objects of one case out of the level.
    void Clear(std::initializer_list<Common::Model*> models) {
        for (Common::Model* model : models) {
            model->OnManagedDisable();
            level->DestroyObject(&model->sceneObject());
        }
    }

    Crate& UnitCrate(const std::string& name, const Vector2f& position) {
        return Place<Crate>(name, position, Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
    }
    void Floor() { Block("Floor", Bounds2f(-8.0f, -1.0f, 8.0f, 0.0f)); }
};

// A crate released from rest gains 0.153125 per step, is held at 5 from its 33rd step, lands flush and
// raises each event once; standing, it asks for this step's gravity only and stays put.
TEST_F(LandingTest, AFallLandsFlushWithOneLandedEvent) {
    Floor();
    Crate& crate = UnitCrate("Crate", Vector2f(0.0f, 4.0f));
    BringUp();

    for (int step = 1; step <= 40; ++step) {
        Tick();
        const float expected = step < 33 ? -0.153125f * static_cast<float>(step) : -5.0f;
        ASSERT_NEAR(crate.Strategy().Speed().Y, expected, 1e-4f) << "step " << step;
        EXPECT_EQ(crate.Strategy().Speed().X, 0.0f);
    }
    EXPECT_EQ(crate.StartedFalling, 1);
    EXPECT_EQ(crate.Landed, 0);

    for (int step = 0; step < 60 && crate.Landed == 0; ++step) Tick();
    ASSERT_EQ(crate.Landed, 1);
    ExpectVector(crate.ImpactSpeed, 0.0f, -5.0f, 1e-4f);
    EXPECT_NEAR(crate.Position().Y, 0.0f, 1e-5f);

    for (int step = 0; step < 10; ++step) {
        Tick();
        ExpectVector(crate.Strategy().Speed(), 0.0f, -0.153125f, 1e-6f);
    }
    EXPECT_NEAR(crate.Position().Y, 0.0f, 1e-5f);
    EXPECT_EQ(crate.Landed, 1);
    EXPECT_EQ(crate.StartedFalling, 1);
}

// Two supports side by side under a crate, the left one first in cast order: elevators are averaged, a
// catapult-as-elevator ends the sum at itself, a catapult means the crate stands on nothing.
TEST_F(LandingTest, SupportsCarryByTheirType) {
    struct Case {
        const char* name;
        BehaviourType left;
        Vector2f leftSpeed;
        BehaviourType right;
        Vector2f rightSpeed;
        bool standing;
        Vector2f speed;
    };
    const float g = -0.153125f;
    const Case cases[] = {
        {"two elevators",
         BehaviourType::Elevator,
         {1.0f, 0.0f},
         BehaviourType::Elevator,
         {3.0f, 0.0f},
         true,
         {2.0f, g}},
        {"elevator then catapult-as-elevator",
         BehaviourType::Elevator,
         {1.0f, 0.0f},
         BehaviourType::CatapultAsElevator,
         {2.0f, 0.0f},
         true,
         {3.0f, g}},
        {"catapult-as-elevator first",
         BehaviourType::CatapultAsElevator,
         {2.0f, 0.0f},
         BehaviourType::Elevator,
         {1.0f, 0.0f},
         true,
         {2.0f, g}},
        {"a catapult among them",
         BehaviourType::Elevator,
         {1.0f, 0.0f},
         BehaviourType::Catapult,
         {2.0f, 0.0f},
         false,
         {0.0f, g}},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform& left = Block<Platform>("Left", Bounds2f(-1.0f, -1.0f, 0.0f, 0.0f));
        Platform& right = Block<Platform>("Right", Bounds2f(0.0f, -1.0f, 1.0f, 0.0f));
        left.Type = c.left;
        right.Type = c.right;
        Crate& crate = UnitCrate("Crate", Vector2f(0.0f, 0.0f));
        Enable(left).Carry(c.leftSpeed);
        Enable(right).Carry(c.rightSpeed);
        Enable(crate);

        level->ManagedFixedUpdate();
        EXPECT_EQ(crate.Strategy().BottomContact(), c.standing);
        ExpectVector(crate.Strategy().Speed(), c.speed.X, c.speed.Y);
        EXPECT_EQ(crate.StartedFalling, c.standing ? 0 : 1);
        Clear({&crate, &left, &right});
    }
}

// Leaving a support that carried (2, 1) keeps that speed once; a support that turns catapult first drops
// the lasting upward speed, so the kept speed is exactly the carried one.
TEST_F(LandingTest, LeavingASupportKeepsItsLastSpeed) {
    BringUp();
    for (const bool turnsCatapult : {false, true}) {
        SCOPED_TRACE(turnsCatapult ? "support turns catapult" : "support goes away");
        Platform& platform = Block<Platform>("Platform", Bounds2f(-2.0f, -1.0f, 2.0f, 0.0f));
        Crate& crate = UnitCrate("Crate", Vector2f(0.0f, 0.0f));
        Enable(platform).Carry(Vector2f(2.0f, 1.0f));
        Enable(crate);
        level->ManagedFixedUpdate();
        ASSERT_TRUE(crate.Strategy().BottomContact());
        ExpectVector(crate.Strategy().Speed(), 2.0f, 0.846875f);

        if (turnsCatapult)
            platform.Type = BehaviourType::Catapult;
        else
            platform.ManualDestroyBody();
        level->ManagedFixedUpdate();
        EXPECT_FALSE(crate.Strategy().BottomContact());
        EXPECT_EQ(crate.StartedFalling, 1);
        // Then this step's gravity and the drag of 0.078125 along X.
        ExpectVector(crate.Strategy().LocalSpeed(), 1.921875f, turnsCatapult ? 0.846875f : 0.69375f);

        level->ManagedFixedUpdate();
        EXPECT_NEAR(crate.Strategy().LocalSpeed().X, 1.84375f, 1e-5f);
        Clear({&crate, &platform});
    }
}

// A taker pressed from above and blocked below is hit once per step, only by a pressure damage source; the
// list of squeezed takers is emptied either way.
TEST_F(LandingTest, SqueezedTakersTakePressureFromSourcesOnly) {
    BringUp();
    for (const bool source : {true, false}) {
        SCOPED_TRACE(source ? "a press" : "a crate");
        auto& floor = Enable(Block("Floor", Bounds2f(-2.0f, -1.0f, 2.0f, 0.0f)));
        auto& taker =
            Enable(Place<Squeezable>("Taker", Vector2f(0.0f, 0.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 0.5f)));
        Crate& crate =
            Enable(source ? Place<Press>("Press", Vector2f(0.0f, 0.5f), Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f))
                          : UnitCrate("Crate", Vector2f(0.0f, 0.5f)));
        // The first physics step moves nothing, so the taker is pressed from the second step on.
        for (int step = 0; step < 5; ++step) {
            Tick();
            EXPECT_TRUE(crate.Strategy().PressureDamageTakers().empty());
        }
        ASSERT_EQ(taker.Hits.size(), source ? 4u : 0u);
        for (const Common::DamageSourceInfo& hit : taker.Hits) {
            EXPECT_EQ(hit.DamageType, Common::DamageType::Pressure);
            EXPECT_EQ(hit.Value, 1.0f);
            EXPECT_EQ(hit.Source, dynamic_cast<Common::IDamageSource*>(&crate));
        }
        Clear({&crate, &taker, &floor});
    }
}

// Speeds for one step add up and last one step; a push is reported in every step it lasts; a turn keeps
// the fall but not the sideways lasting speed; manual control freezes everything.
TEST_F(LandingTest, OneStepSpeedsTurnsAndManualControl) {
    Floor();
    Block("Wall", Bounds2f(2.0f, 0.0f, 3.0f, 3.0f));
    Crate& pusher = UnitCrate("Pusher", Vector2f(0.0f, 0.0f));
    Crate& crate = UnitCrate("Crate", Vector2f(-4.0f, 0.0f));
    Crate& faller = UnitCrate("Faller", Vector2f(-7.0f, 6.0f));
    BringUp();
    Tick();

    crate.Strategy().AddSpeedOneFrame(Vector2f(1.0f, 0.0f));
    crate.Strategy().AddSpeedOneFrame(Vector2f(0.5f, 0.0f));
    Tick();
    EXPECT_EQ(crate.Strategy().Speed().X, 1.5f);
    Tick();
    EXPECT_EQ(crate.Strategy().Speed().X, 0.0f);

    // 1.5 units from the wall at 0.125 per step: the 12th move ends touching it, and every request from the
    // 14th on is blocked.
    for (int step = 1; step <= 24; ++step) {
        pusher.Strategy().AddSpeedOneFrame(Vector2f(8.0f, 0.0f));
        Tick();
        EXPECT_EQ(pusher.Pushed, step < 14 ? 0 : step - 13) << "step " << step;
    }
    EXPECT_EQ(pusher.Position().X, 1.5f);

    faller.Strategy().AddSpeed(Vector2f(1.0f, 0.0f));
    Tick(3);
    const Vector2f falling = faller.Strategy().LocalSpeed();
    ASSERT_GT(falling.X, 0.0f);
    faller.Strategy().ChangeOrientation(faller.Orientation());
    ExpectVector(faller.Strategy().LocalSpeed(), 0.0f, falling.Y, 0.0f);

    faller.SetManualControl(true);
    const Vector2f speed = faller.Strategy().Speed();
    const Vector2f previous = faller.Strategy().PreviousStepSpeed();
    const int started = faller.StartedFalling;
    // The first physics step still carries out the last request; nothing is asked for after it.
    Tick();
    const Vector2f position = faller.Position();
    Tick(5);
    ExpectVector(faller.Strategy().Speed(), speed.X, speed.Y, 0.0f);
    ExpectVector(faller.Strategy().PreviousStepSpeed(), previous.X, previous.Y, 0.0f);
    ExpectVector(faller.Position(), position.X, position.Y, 0.0f);
    EXPECT_EQ(faller.StartedFalling, started);
    EXPECT_EQ(faller.Landed, 0);
}

// Gravity adds 9.8 / 64 per step and holds the speed along gravity at 5, taking the excess off along the
// old direction of motion; drag takes 5 / 64 off the speed along the axis while the motion is mostly along
// it, and a share of it while the motion is mostly across.
TEST(LandingMath, GravityAndDrag) {
    const Vector2f down(0.0f, -9.8f);
    struct GravityCase {
        const char* name;
        Vector2f before;
        Vector2f after;
    };
    for (const GravityCase& c : {
             GravityCase{"from rest", {0.0f, 0.0f}, {0.0f, -0.153125f}},
             GravityCase{"at the cap", {0.0f, -4.95f}, {0.0f, -5.0f}},
             GravityCase{"rising", {0.0f, 6.0f}, {0.0f, 5.846875f}},
             GravityCase{"sideways past the cap", {3.0f, -5.0f}, {2.932445f, -5.040533f}},
         }) {
        SCOPED_TRACE(c.name);
        Vector2f v = c.before;
        LandingStandardStrategy::ProcessGravity(v, down, 1.0f);
        ExpectVector(v, c.after.X, c.after.Y);
    }
    Vector2f heavy(0.0f, 0.0f);
    LandingStandardStrategy::ProcessGravity(heavy, down, 2.0f);
    ExpectVector(heavy, 0.0f, -0.30625f);

    struct DragCase {
        const char* name;
        Vector2f before;
        Vector2f after;
    };
    const Vector2f axis(1.0f, 0.0f);
    for (const DragCase& c : {
             DragCase{"still", {0.0f, 0.0f}, {0.0f, 0.0f}},
             DragCase{"along", {1.0f, 0.0f}, {0.921875f, 0.0f}},
             DragCase{"along, backwards", {-2.0f, 0.0f}, {-1.921875f, 0.0f}},
             DragCase{"slow, through zero", {0.05f, 0.0f}, {-0.028125f, 0.0f}},
             DragCase{"mostly across", {0.1f, -5.0f}, {0.080004f, -5.0f}},
         }) {
        SCOPED_TRACE(c.name);
        Vector2f v = c.before;
        LandingStandardStrategy::ProcessDrag(v, axis, down);
        ExpectVector(v, c.after.X, c.after.Y);
    }
}

} // namespace
} // namespace StrategyTests

#include "PushOutFixture.h"

#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ActuatorTests {
namespace {

using namespace PushOutTests;
using Mobs::ActuatorModel;

constexpr float StepTime = 1.0f / 64.0f;

// How far a box reaches along a world direction.
float Reach(const Bounds2f& box, const Vector2f& direction) {
    return std::max(box.MinX * direction.X, box.MaxX * direction.X) +
           std::max(box.MinY * direction.Y, box.MaxY * direction.Y);
}

// The rod's far end and the base's top along the actuator's own up, in world units.
struct RodEnds {
    float Top;
    float BaseTop;
    float RodBottom;
};

RodEnds EndsOf(const ActuatorModel& actuator) {
    const Vector2f up = Nodus::Conversion::ToVector2f(Nodus::Direction2::Top, actuator.Orientation());
    const Vector2f down = up * -1.0f;
    return {Reach(actuator.Stock()->GlobalBounds, up), Reach(actuator.Base()->GlobalBounds, up),
            -Reach(actuator.Stock()->GlobalBounds, down)};
}

// The content's actuator: local box (-0.5, -0.5)..(0.5, 0.5), base 0.6 high, rod 0.4 above it.
class ActuatorTest : public PushOutTest {
protected:
    ActuatorModel& AddActuator(const std::string& name, const Vector2f& at, Orientation2 orientation = {}) {
        auto& actuator = FromTemplate<ActuatorModel>("mobs/ActuatorModel", name, at, orientation);
        actuator.SetMoveSpeed(2.0f);
        return actuator;
    }
};

TEST_F(ActuatorTest, TheSettersClampTheSpeedAndTheLengthAndRebuildTheViews) {
    auto& actuator = AddActuator("Actuator", {0.0f, 0.5f});
    auto* view = actuator.sceneObject().AddComponent<GameplayTests::TraceSecondary>();
    view->Label = "View";
    struct Row {
        float given;
        float speed;
        float length;
    };
    for (const Row row : {Row{12.0f, 8.0f, 12.0f}, Row{8.0f, 8.0f, 8.0f}, Row{1.5f, 1.5f, 1.5f},
                          Row{0.0f, 0.0f, 0.0f}, Row{-1.0f, -1.0f, 0.0f}}) {
        SCOPED_TRACE(row.given);
        GameplayTests::Trace().clear();
        actuator.SetMoveSpeed(row.given);
        actuator.SetLength(row.given);
        EXPECT_EQ(actuator.GetMoveSpeed(), row.speed);
        EXPECT_EQ(actuator.GetLength(), row.length);
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{"View:Rebuild"}) << "only the length rebuilds";
    }
}

// A rod in each of the four quarter turns goes out at its move speed along its own up, is extended at the
// machine's length, then comes back at 8 a step whatever the move speed; measured in its own frame its length
// is the same in every turn, and back in it rests on its base again, 0.4 long.
TEST_F(ActuatorTest, TheRodGoesOutAtTheMoveSpeedAndComesBackAtEightInEveryTurn) {
    const Rotation2 turns[] = {Rotation2::Angle0, Rotation2::Angle90, Rotation2::Angle180,
                               Rotation2::Angle270};
    std::vector<ActuatorModel*> actuators;
    for (int i = 0; i < 4; ++i)
        actuators.push_back(&AddActuator("Actuator" + std::to_string(i),
                                         {10.0f * static_cast<float>(i), 10.0f},
                                         Orientation2(turns[i], Nodus::Flip2::No)));
    BringUp();
    for (int i = 0; i < 4; ++i) {
        Listen(actuators[i]->ExtendedPort, "Extended" + std::to_string(i));
        Listen(actuators[i]->RetractedPort, "Retracted" + std::to_string(i));
        actuators[i]->OnHighStartPort();
    }
    Tick();
    for (ActuatorModel* actuator : actuators) actuator->OnLowStartPort();

    std::vector<std::vector<float>> steps(4);
    std::vector<float> extendedLength(4, -1.0f);
    std::vector<RodEnds> previous;
    for (ActuatorModel* actuator : actuators) previous.push_back(EndsOf(*actuator));
    for (int step = 0; step < 200; ++step) {
        Tick();
        for (const std::string& port : Heard())
            if (port.rfind("Extended", 0) == 0) {
                const int i = port.back() - '0';
                extendedLength[i] = Float(*actuators[i], "CurrentLength");
            }
        for (int i = 0; i < 4; ++i) {
            const RodEnds ends = EndsOf(*actuators[i]);
            EXPECT_NEAR(ends.BaseTop, previous[i].BaseTop, 1e-5f) << "the base stays";
            const float moved = ends.Top - previous[i].Top;
            if (std::fabs(moved) > 1e-5f) steps[i].push_back(moved);
            previous[i] = ends;
        }
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(steps[i].size(), 64u + 16u);
        // 2 units out at 2 a second: 64 steps of 2/64.
        for (std::size_t s = 0; s < 64; ++s) EXPECT_NEAR(steps[i][s], 2.0f * StepTime, 1e-4f) << s;
        EXPECT_NEAR(extendedLength[i], 2.0f - 2.0f * StepTime, 1e-4f) << "measured before the last step out";
        // Back in 16 steps of 8/64.
        float back = 0.0f;
        for (std::size_t s = 64; s < steps[i].size(); ++s) {
            EXPECT_NEAR(steps[i][s], -8.0f * StepTime, 1e-4f) << s;
            back -= steps[i][s];
        }
        EXPECT_NEAR(back, 2.0f, 1e-4f);
        EXPECT_EQ(steps[i].size(), 80u);
        const RodEnds ends = EndsOf(*actuators[i]);
        EXPECT_NEAR(ends.RodBottom, ends.BaseTop, 1e-4f) << "the rod rests on its base";
        EXPECT_NEAR(actuators[i]->Stock()->LocalBounds().Height(), ActuatorModel::mBaseSize, 1e-4f);
        EXPECT_NEAR(actuators[i]->CurrentLength(), 0.0f, 1e-4f);
    }
}

// A ceiling half a unit above the rod stops it: "Hit" comes from the rod's top, the hit port is signalled and
// the machine keeps the length reached. Forward clears "Hit" at once and sends the rod on into the ceiling,
// which stops it again; without Forward the rod comes back after its hold time.
TEST_F(ActuatorTest, WhatStopsTheRodsTopIsAHitThatForwardClears) {
    Block("Ceiling", Bounds2f(-2.0f, 1.5f, 2.0f, 2.5f));
    auto& actuator = AddActuator("Actuator", {0.0f, 0.5f});
    BringUp();
    Listen(actuator.HitPort, "Hit");
    Listen(actuator.ExtendedPort, "Extended");
    Listen(actuator.RetractedPort, "Retracted");
    actuator.OnHighStartPort();
    int steps = 0;
    while (!Bool(actuator, "Hit") && steps < 100) {
        Tick();
        ++steps;
    }
    ASSERT_TRUE(Bool(actuator, "Hit"));
    EXPECT_TRUE(actuator.Stock()->GetLocalHit(Nodus::Direction2::Top));
    EXPECT_NEAR(actuator.Stock()->GlobalBounds.MaxY, 1.5f, 1e-4f);
    EXPECT_NEAR(actuator.CurrentLength(), 0.5f, 1e-4f);
    Tick();
    EXPECT_EQ(Heard(), std::vector<std::string>{"Hit"});
    EXPECT_NEAR(Float(actuator, "LengthWithoutAdjustment"), 0.5f, 1e-4f)
        << "the machine keeps the length reached";
    actuator.OnLowStartPort();

    actuator.OnHighForwardPort();
    EXPECT_FALSE(Bool(actuator, "Hit"));
    EXPECT_TRUE(Bool(actuator, "Forward"));
    Tick(4);
    EXPECT_EQ(Heard(), std::vector<std::string>{"Hit"});
    actuator.OnLowForwardPort();
    EXPECT_FALSE(actuator.Forward());
    Tick(64 + 20);
    EXPECT_EQ(Heard(), std::vector<std::string>{"Retracted"});
    EXPECT_NEAR(actuator.Stock()->GlobalBounds.MaxY, 1.0f, 1e-4f);
}

// Binding shapes the rod's view once, before any step; every resize tells it again.
TEST_F(ActuatorTest, BindingTellsTheViewOnceAndEachResizeAgain) {
    auto& actuator = AddActuator("Actuator", {0.0f, 0.5f});
    actuator.SetLength(1.0f);
    int resizes = 0;
    actuator.OnResizing.Add([&] { ++resizes; });
    BringUp();
    EXPECT_EQ(resizes, 1);
    EXPECT_NEAR(actuator.Stock()->GlobalBounds.MaxY, 2.0f, 1e-4f) << "a length given before the enable";
    EXPECT_NEAR(actuator.CurrentLength(), 1.0f, 1e-4f);
    Tick(3);
    EXPECT_EQ(resizes, 1) << "at rest";
    actuator.OnHighStartPort();
    Tick(2);
    ASSERT_GT(resizes, 1);
    const int going = resizes;
    Tick(5);
    EXPECT_EQ(resizes, going + 5) << "one a step while the rod goes out";
}

} // namespace
} // namespace ActuatorTests

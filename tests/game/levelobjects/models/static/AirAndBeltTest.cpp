/*
 * Drives the fan, the belt and the welder in a small test level and checks what they do to bodies,
 * ports and events. Models are placed, BringUp starts them and Tick steps the level, so settings
 * and listeners that must count from the start go in before BringUp. The fan meets bodies put into
 * the physics scene by hand, whose owner either notes its pushes or cannot be pushed at all. Belt
 * and welder are worked through their ports and setters, and the results are compared with tables
 * or lists.
 */
#include "support/StrategyFixture.h"

#include "game/levelobjects/models/static/mechanisms/FanModel.h"
#include "game/levelobjects/models/static/mechanisms/TransporterModel.h"
#include "game/levelobjects/models/static/mechanisms/WelderModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "nodus/physics/PxScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AirAndBeltTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Strategies = Assets::Scripts::LevelObjects::Models::Strategies;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

// Something the wind may push: it keeps the speed it is given and notes each push.
class Blown : public Nodus::Object, public Strategies::ISpeedControl {
public:
    Vector2f Current;
    std::vector<Vector2f> Pushes;

    Vector2f Speed() const override { return Current; }
    // Does nothing, so a push sent this way would be missing from Pushes and the counts would
    // fail.
    void AddSpeedOneFrame(const Vector2f&) override {}
    // The push changes what Speed returns next, which closes the loop: the fan sees the body
    // getting faster and can stop in time.
    void AddSpeed(const Vector2f& speed) override {
        Pushes.push_back(speed);
        Current = Current + speed;
    }
};
// Owns a body but has no ISpeedControl, so the fan has nothing to push.
class PlainOwner : public Nodus::Object {};

// A fan over the local box (-0.5, -0.5)..(0.5, 0.5) at the origin: its column is x 0.5 .. 8.5, y -0.5 .. 0.5.
class AirAndBeltTest : public StrategyTests::StrategyTest {
protected:
    ~AirAndBeltTest() override {
        // GoogleTest runs TearDown before the fixture's destructor, so the scene may already be
        // gone by now; hence the check for null.
        for (PxBody*& body : mBodies)
            if (body != nullptr && level->PxScene() != nullptr) level->PxScene()->DestroyBody(body);
    }

    Static::FanModel& AddFan() {
        return Place<Static::FanModel>("Fan", {0.0f, 0.0f}, Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    }
    // The box is relative to the position. The owner's address goes with the body, and through it
    // the fan gets at ISpeedControl, so the owner must live as long as a step can still bring the
    // two together.
    PxBody* Put(Nodus::Object& owner, const Vector2f& at, const Bounds2f& box) {
        mBodies.push_back(level->PxScene()->CreateBody(box, at, {}, PxLayer::Npc, &owner));
        mBodies.back()->Update();
        return mBodies.back();
    }

    std::vector<PxBody*> mBodies;
};

TEST_F(AirAndBeltTest, SegmentOverlapIsTheCommonLength) {
    struct Row {
        float min1, max1, min2, max2, overlap;
    };
    // Partial overlap, either segment inside the other, a gap, and ends that just touch. For the
    // gap, smaller end minus larger start is 1 - 2 = -1, but the expected length is 0, not a
    // negative one.
    const Row rows[] = {
        {0.0f, 2.0f, 1.0f, 3.0f, 1.0f},
        {0.0f, 4.0f, 1.0f, 2.0f, 1.0f},
        {1.0f, 2.0f, 0.0f, 4.0f, 1.0f},
        {0.0f, 1.0f, 2.0f, 3.0f, 0.0f},
        {0.0f, 1.0f, 1.0f, 2.0f, 0.0f},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(Static::FanModel::SegmentOverlap(row.min1, row.max1, row.min2, row.max2), row.overlap);
}

// Each frame adds 20 / 64 along the wind while more than one such increment is missing to 3 (nine pushes from
// rest), in proportion to the share of the body inside the column; a body already as fast as the wind is not
// pushed, one moving against it is, until it too is within one increment of the wind.
TEST_F(AirAndBeltTest, TheWindPushesUpToItsSpeedByTheShareInside) {
    struct Row {
        const char* name;
        Vector2f at;
        Vector2f speed;
        int pushes;
        float increment;
    };
    // After nine pushes the resting body has 2.8125, and the missing 0.1875 is less than 0.3125.
    // At y 0 the body spans 0 .. 1 and the column ends at 0.5, so half of it counts: 19 pushes of
    // 0.15625 give 2.96875. From -2, 15 pushes give 2.6875, where exactly one increment is
    // missing; that already stops the wind.
    const Row rows[] = {
        {"still, fully inside", {3.0f, -0.5f}, {0.0f, 0.0f}, 9, 0.3125f},
        {"still, half its height inside", {3.0f, 0.0f}, {0.0f, 0.0f}, 19, 0.15625f},
        {"faster than the wind", {3.0f, -0.5f}, {4.0f, 0.0f}, 0, 0.0f},
        {"against the wind", {3.0f, -0.5f}, {-2.0f, 0.0f}, 15, 0.3125f},
    };
    BringUp();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous round destroyed its own body, so the old entry goes before a new one is put
        // in.
        mBodies.clear();
        auto& fan = AddFan();
        Blown blown;
        blown.Current = row.speed;
        // BringUp ran before this fan was placed, so it has to be enabled by itself.
        Enable(fan);
        // A body 1 high and 0.5 wide above the position.
        Put(blown, row.at, Bounds2f(-0.25f, 0.0f, 0.25f, 1.0f));
        Tick();
        ASSERT_TRUE(fan.InUpdateList());
        // The fan is updated directly, without stepping the level, so the body stays where it is
        // and its share does not change. Forty updates are well over the 19 needed at most, so a
        // fan that pushed too long would show.
        for (int i = 0; i < 40; ++i) fan.ManagedUpdate();
        EXPECT_EQ(static_cast<int>(blown.Pushes.size()), row.pushes);
        for (const Vector2f& push : blown.Pushes) {
            EXPECT_FLOAT_EQ(push.X, row.increment);
            EXPECT_FLOAT_EQ(push.Y, 0.0f);
        }
        if (row.pushes > 0) {
            EXPECT_LE(3.0f - blown.Current.X, row.increment);
        }
        level->PxScene()->DestroyBody(mBodies.back());
        // All rows use the same column. A fan left on could push the next row's body as well and
        // spoil its count.
        fan.OnManagedDisable();
    }
}

TEST_F(AirAndBeltTest, TheFanIsInTheFrameListOnlyWhileTheColumnHoldsABlownBody) {
    auto& fan = AddFan();
    Blown blown;
    PlainOwner plain;
    BringUp();
    Tick();
    EXPECT_FALSE(fan.InUpdateList());
    // Same place and box as the blown body further down, so only the owner's type can make the
    // difference. This body stays in the column to the end and must not keep the fan in the list.
    Put(plain, {2.0f, -0.5f}, Bounds2f(-0.25f, 0.0f, 0.25f, 1.0f));
    Tick();
    EXPECT_FALSE(fan.InUpdateList());
    EXPECT_TRUE(fan.ObjectsIn().empty());
    PxBody* body = Put(blown, {2.0f, -0.5f}, Bounds2f(-0.25f, 0.0f, 0.25f, 1.0f));
    Tick();
    EXPECT_TRUE(fan.InUpdateList());
    EXPECT_EQ(fan.ObjectsIn(), std::vector<PxBody*>{body});
    // Outside the column in both x and y; the fan drops the body on the next Tick.
    body->SetPosition({20.0f, 5.0f});
    body->Update();
    Tick();
    EXPECT_FALSE(fan.InUpdateList());
    EXPECT_TRUE(fan.ObjectsIn().empty());
}

// A fan turned a quarter to the left blows upward over its top.
TEST_F(AirAndBeltTest, ATurnedFanBlowsAlongItsTurnedAxis) {
    auto& fan = AddFan();
    fan.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle90, Nodus::Flip2::No));
    Blown blown;
    BringUp();
    // The turned column is x -0.5 .. 0.5, y 0.5 .. 8.5. The body spans x -0.25 .. 0.25, y 3 ..
    // 3.5, so it is fully inside and gets the whole increment.
    Put(blown, {-0.25f, 3.0f}, Bounds2f(0.0f, 0.0f, 0.5f, 0.5f));
    Tick();
    // The Tick only lets the fan find the body; this one update makes the single push expected
    // below.
    fan.ManagedUpdate();
    ASSERT_EQ(blown.Pushes.size(), 1u);
    EXPECT_NEAR(blown.Pushes[0].X, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(blown.Pushes[0].Y, 0.3125f);
}

TEST_F(AirAndBeltTest, TheBeltSpeedFollowsItsPorts) {
    auto& belt = Place<Static::TransporterModel>("Belt", {0.0f, 0.0f}, Bounds2f(-2.0f, -0.5f, 2.0f, 0.5f));
    int work = 0;
    int derived = 0;
    // Added before BringUp, because starting the belt already announces its derived speed once.
    belt.OnWorkStateChanged.Add([&] { ++work; });
    belt.OnDerivedSpeedChanged.Add([&] { ++derived; });
    BringUp();
    EXPECT_EQ(derived, 1);
    EXPECT_FALSE(belt.IsWorking());
    struct Row {
        const char* port;
        std::function<void()> send;
        float speed;
        bool working;
        int workEvents;
    };
    // The rows build on each other. X2 alone leaves the belt at rest, yet the factor is kept:
    // Forward then gives 1.5 * 2 = 3, and X1 brings Backward's -3 down to -1.5. Forward, Backward
    // and Stop raise the work event, even when the belt only reverses and goes on working; X1 and
    // X2 do not.
    const Row rows[] = {
        {"X2", [&] { belt.OnHighX2Port(); }, 0.0f, false, 0},
        {"Forward", [&] { belt.OnHighForwardPort(); }, 3.0f, true, 1},
        {"Backward", [&] { belt.OnHighBackwardPort(); }, -3.0f, true, 2},
        {"X1", [&] { belt.OnHighX1Port(); }, -1.5f, true, 2},
        {"Stop", [&] { belt.OnHighStopPort(); }, 0.0f, false, 3},
    };
    int sent = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.port);
        row.send();
        ++sent;
        EXPECT_FLOAT_EQ(belt.DerivedSpeed, row.speed);
        EXPECT_FLOAT_EQ(belt.Transporter()->LocalStaticSpeed.X, row.speed);
        EXPECT_FLOAT_EQ(belt.Transporter()->LocalStaticSpeed.Y, 0.0f);
        EXPECT_EQ(belt.IsWorking(), row.working);
        EXPECT_EQ(work, row.workEvents);
        // One event for each port, also for X2, which leaves the speed at 0, plus the one from the
        // start.
        EXPECT_EQ(derived, 1 + sent);
    }
    EXPECT_EQ(belt.BehaviourType(), Strategies::BehaviourType::Elevator);
}

// The belt is the top strip 0.25 high on the carrying layer, over a solid frame; running forward it carries a
// crate at its surface speed.
TEST_F(AirAndBeltTest, TheBeltCarriesWhatRestsOnIt) {
    auto& belt = Place<Static::TransporterModel>("Belt", {0.0f, 0.0f}, Bounds2f(-4.0f, -0.5f, 4.0f, 0.5f));
    // Set before BringUp, so the belt runs from the start without a port.
    belt.mDirection = 1.0f;
    auto& crate = Place<StrategyTests::Crate>("Crate", {-2.0f, 0.5f}, Bounds2f(-0.3f, 0.0f, 0.3f, 0.5f));
    BringUp();
    EXPECT_FLOAT_EQ(belt.Transporter()->LocalBounds().MinY, 0.25f);
    EXPECT_FLOAT_EQ(belt.Transporter()->LocalBounds().MaxY, 0.5f);
    EXPECT_TRUE((belt.Transporter()->Layer() & PxLayer::Elevators) == PxLayer::Elevators);
    EXPECT_FLOAT_EQ(belt.Bottom()->LocalBounds().MaxY, 0.25f);
    EXPECT_TRUE((belt.Bottom()->Layer() & PxLayer::Walls) == PxLayer::Walls);
    // Eight steps let the crate settle and take up the belt's speed before measuring. The 64 steps
    // after that are one second, so at 1.5 units per second it moves 1.5 and is still well short
    // of the belt's end at x 4.
    Tick(8);
    const float start = crate.Position().X;
    Tick(64);
    EXPECT_NEAR(crate.Position().X - start, 1.5f, 0.05f);
    EXPECT_NEAR(crate.Position().Y, 0.5f, 0.01f);
}

TEST_F(AirAndBeltTest, EverySetOfAWeldersPartIsAnnounced) {
    auto& welder = Place<Static::WelderModel>("Welder", {0.0f, 0.0f}, Bounds2f(-1.0f, -1.0f, 1.0f, 1.0f));
    welder.mArgonTank = true;
    std::vector<std::string> events;
    welder.OnCoolerStateChanged.Add([&] { events.push_back("Cooler"); });
    welder.OnArgonTankStateChanged.Add([&] { events.push_back("ArgonTank"); });
    welder.OnTransistorStateChanged.Add([&] { events.push_back("Transistor"); });
    welder.OnElectrodesStateChanged.Add([&] { events.push_back("Electrodes"); });
    BringUp();
    welder.SetCooler(false);
    // The tank is already there, so nothing changes, but the event is still expected: the setters
    // do not compare with the old value.
    welder.SetArgonTank(true);
    welder.SetTransistor(true);
    welder.SetElectrodes(true);
    welder.SetElectrodes(false);
    EXPECT_EQ(events, (std::vector<std::string>{"Cooler", "ArgonTank", "Transistor", "Electrodes", "Electrodes"}));
    EXPECT_FALSE(welder.Cooler());
    EXPECT_TRUE(welder.ArgonTank());
    EXPECT_TRUE(welder.Transistor());
    EXPECT_FALSE(welder.Electrodes());
}

TEST_F(AirAndBeltTest, OnlyAWelderAtDepthZeroIsSolid) {
    struct Row {
        float depth;
        bool solid;
    };
    // Depth is compared with a small tolerance: 0.00005 still counts as zero, while -0.01 does
    // not, so being off to either side matters.
    const Row rows[] = {{0.0f, true}, {0.00005f, true}, {0.5f, false}, {-0.01f, false}};
    std::vector<Static::WelderModel*> welders;
    for (const Row& row : rows) {
        // Centres at x 0, 3, 6 and 9 with boxes 2 wide leave gaps of 1, so the cast 1 wide around
        // a centre can meet no other welder.
        auto& welder = Place<Static::WelderModel>("Welder", {3.0f * static_cast<float>(welders.size()), 0.0f},
                                                  Bounds2f(-1.0f, -1.0f, 1.0f, 1.0f));
        welder.transform().SetPosition({welder.Position().X, 0.0f, row.depth});
        welder.mLayer = PxLayer::Cargo;
        welders.push_back(&welder);
    }
    BringUp();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].depth);
        EXPECT_EQ(welders[i]->Body() != nullptr, rows[i].solid);
        const auto& found = level->PxScene()->AreaCast(Bounds2f(3.0f * static_cast<float>(i) - 0.5f, -0.5f,
                                                                3.0f * static_cast<float>(i) + 0.5f, 0.5f),
                                                       nullptr);
        EXPECT_EQ(found.size(), rows[i].solid ? 1u : 0u);
        if (rows[i].solid) {
            EXPECT_TRUE((welders[i]->Body()->Layer() & PxLayer::Cargo) == PxLayer::Cargo);
        }
    }
    // Disabling takes the body away again.
    welders[0]->OnManagedDisable();
    EXPECT_EQ(welders[0]->Body(), nullptr);
}

} // namespace
} // namespace AirAndBeltTests

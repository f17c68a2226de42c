/*
 * Checks that moving travellers and a switched wall stop allocating once the level is warm. Each
 * test runs its work once to let storage grow, notes the allocation counter, repeats the work and
 * expects the counter unchanged. It then checks that the work really took place, since a stalled
 * platform or a wall left off would also allocate nothing.
 */
#include "../heromisc/InteractionFixture.h"

#include "AllocCounter.h"

#include "game/levelobjects/models/static/guides/CompensatorModel.h"
#include "game/levelobjects/models/static/guides/PlatformGuides.h"
#include "game/levelobjects/models/static/guides/SawGuides.h"
#include "host/content/TextAsset.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GuideStepAllocationTests {

using namespace InteractionTests;
using Models::Static::MovePlatformModel;
using Models::Static::SawModel;
using Nodus::Direction2;

using GuideStepAllocationTest = InteractionTest;

// A platform going round a closed track through a trap and a crossing, and a saw bouncing between two end
// stops: once each has gone round, going round again allocates nothing in the level's steps.
TEST_F(GuideStepAllocationTest, WarmTracksStepWithoutAllocating) {
    Load();
    // Quarters turn a guide anticlockwise. An unturned corner joins right and bottom, which suits
    // the top left of the track; one quarter makes it join top and right, for the bottom left.
    const auto lay = [&](const std::string& kind, const std::string& name, float x, float y, int quarters) {
        auto& guide = Place<Common::PositionedModel>("static/" + kind, name, x, y);
        guide.SetOrientation({static_cast<Nodus::Rotation2>(quarters), Nodus::Flip2::No});
    };
    // Corners at (12, 4) to (15, 7), run anticlockwise.
    lay("AngleGuideOfPlatform", "TopLeft", 12.0f, 7.0f, 0);
    lay("AngleGuideOfPlatform", "TopRight", 15.0f, 7.0f, 3);
    lay("AngleGuideOfPlatform", "BottomRight", 15.0f, 4.0f, 2);
    lay("AngleGuideOfPlatform", "BottomLeft", 12.0f, 4.0f, 1);
    lay("TrapGuideOfPlatform", "Trap", 13.0f, 7.0f, 0);
    lay("StraightGuideOfPlatform", "Top", 14.0f, 7.0f, 0);
    lay("StraightGuideOfPlatform", "Bottom", 13.0f, 4.0f, 0);
    lay("CruciformGuideOfPlatform", "Crossing", 14.0f, 4.0f, 0);
    lay("StraightGuideOfPlatform", "Left1", 12.0f, 5.0f, 1);
    lay("StraightGuideOfPlatform", "Left2", 12.0f, 6.0f, 1);
    lay("StraightGuideOfPlatform", "Right1", 15.0f, 5.0f, 1);
    lay("StraightGuideOfPlatform", "Right2", 15.0f, 6.0f, 1);
    lay("TerminatingGuideOfSaw", "SawStopLeft", 18.0f, 9.0f, 0);
    lay("StraightGuideOfSaw", "SawRail1", 19.0f, 9.0f, 0);
    lay("CruciformGuideOfSaw", "SawCrossing", 20.0f, 9.0f, 0);
    lay("StraightGuideOfSaw", "SawRail2", 21.0f, 9.0f, 0);
    lay("TerminatingGuideOfSaw", "SawStopRight", 22.0f, 9.0f, 2);
    // The models get raw pointers to these two machines, so the test has to keep both alive while
    // the level steps.
    const auto idle = std::make_unique<Host::TextAsset>(R"({"Storage": [], "Layers": []})");
    // The J delimiter is needed because the text contains a bracket followed by a quote after
    // "Movement(", which would end a plain raw string there.
    const auto moving =
        std::make_unique<Host::TextAsset>(R"J({"Storage": [{"Name": "MoveSpeed", "StartingValue": 0.0},
        {"Name": "Move", "StartingValue": false}, {"Name": "PhysicalDamage", "StartingValue": 0.0}],
        "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Movement()"}]}}}}]})J");
    // Starts on the bottom side heading right, so the crossing at x 14 is the next cell and the
    // lap runs anticlockwise.
    auto& platform = Place<MovePlatformModel>("static/MovePlatformModel", "Platform", 13.0f, 4.0f);
    platform.StateMachine = idle.get();
    platform.mDirection = Direction2::Right;
    auto& saw = Place<SawModel>("static/SawModel", "Saw", 19.0f, 9.0f);
    saw.StateMachine = moving.get();
    saw.mDirection = Direction2::Right;
    Start();
    int turns = 0;
    int sawTurns = 0;
    Direction2 sawDirection = saw.GetDirection();
    platform.OnChangeMovingDirection.Add([&] { ++turns; });
    platform.TurnOn();
    // Platform turns arrive through the event, but the saw's are found by comparing its direction
    // after each step with the one before.
    const auto laps = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            Tick();
            if (saw.GetDirection() != sawDirection) ++sawTurns;
            sawDirection = saw.GetDirection();
        }
    };
    laps(64 * 12);
    const int warmTurns = turns;
    const int warmSawTurns = sawTurns;
    const std::uint64_t before = Bench::AllocationCount();
    laps(64 * 12);
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    // Counted from the end of the warm run, so turns made while warming up can't hide a platform
    // that stopped later.
    EXPECT_GE(turns - warmTurns, 4) << "a lap turns four corners";
    EXPECT_GE(sawTurns - warmSawTurns, 2);
    EXPECT_TRUE(platform.Moving());
}

// A labelled wall switched off and on again by its ports in a warm level keeps its labels without copying them.
TEST_F(GuideStepAllocationTest, AWallSwitchedOnAgainAllocatesNothing) {
    Load();
    auto& wall = Place<Models::Static::CompensatorModel>("static/CompensatorModel", "Wall", 14.5f, 5.0f);
    // The long label is the one that matters: copying it would need the heap, while a short one
    // like "Hero" may fit inside the string object and go unnoticed.
    wall.mExternalLabels = {"Hero", "a crate whose label is too long to be kept inline"};
    Start();
    // A step follows each port, so the level runs once with the wall off and once with it on.
    // Every toggle ends switched on, which the final check of the compensator relies on.
    const auto toggle = [&] {
        wall.OffPort->Execute();
        Tick();
        wall.OnPort->Execute();
        Tick();
    };
    for (int i = 0; i < 4; ++i) toggle();
    const std::uint64_t before = Bench::AllocationCount();
    for (int i = 0; i < 8; ++i) toggle();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    ASSERT_NE(wall.Compensator(), nullptr);
    EXPECT_EQ(wall.Filter().Labels(), wall.mExternalLabels);
}

} // namespace GuideStepAllocationTests

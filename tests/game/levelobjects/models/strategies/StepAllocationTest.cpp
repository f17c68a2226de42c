/*
 * Runs one crowded level for two stretches of 200 steps and reads an allocation counter around
 * each. Everything is placed before the level is brought up, then the machine variables that set
 * things moving are written, and only then does the counting start. The last checks show that the
 * walker, the magnet and the ball really moved, so a count of zero cannot come from idle
 * strategies.
 */
#include "support/StrategyFixture.h"

#include "game/devtools/TestWalkerModel.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace StrategyTests {
namespace {

// Every kind of strategy at work in one level: a crate falling onto a briquette, a walker walking and jumping
// against a wall, a magnet crawling up a metal wall, a spring bouncing and a ball lightning rolling around a
// block. After a warm-up their steps allocate nothing.
TEST_F(StrategyTest, StepsAllocateNothingOnceWarm) {
    const auto walkerDefinition = Definition(Storage({"Move", "Jump", "ManualMove", "Fly", "Landed", "TopHit",
                                                      "Obstacle", "Emptiness", "Danger", "Npc", "Pushing"},
                                                     {"MoveSpeed"}));
    const auto magnetDefinition =
        Definition(Storage({"Fly", "Move", "Danger", "Npc", "Obstacle", "NonMetalSurface", "IsMoving"},
                           {"MoveSpeed", "PhysicalDamage"}));
    // Shared by the spring and the ball, so it holds the variables of both.
    const auto moverDefinition =
        Definition(Storage({"Fly", "Move"}, {"MoveSpeed", "PhysicalDamage", "AcidDamage", "RadiationDamage"}));

    Block("Floor", Bounds2f(-20.0f, -1.0f, 20.0f, 0.0f));
    Block("Wall", Bounds2f(-12.0f, 0.0f, -11.0f, 4.0f));
    Block<MetalBlock>("MetalFloor", Bounds2f(20.0f, -1.0f, 30.0f, 0.0f));
    Block<MetalBlock>("MetalWall", Bounds2f(22.0f, 0.0f, 23.0f, 6.0f));
    Block("Block", Bounds2f(-6.0f, 0.0f, -5.0f, 1.0f));

    Place<Mobs::GarbageBriquetteModel>("Briquette", Vector2f(-16.0f, 0.0f),
                                       Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
    Place<Crate>("Crate", Vector2f(-16.0f, 3.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
    auto& walker = Place<Assets::Scripts::DevTools::TestWalkerModel>("Walker", Vector2f(-9.0f, 0.0f),
                                                                     Bounds2f(-0.3f, 0.0f, 0.3f, 0.9f));
    walker.StateMachine = walkerDefinition.get();
    walker.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle0, Nodus::Flip2::Yes));
    auto& magnet =
        Place<Mobs::MagnetModel>("Magnet", Vector2f(21.0f, 0.25f), Bounds2f(-0.25f, -0.25f, 0.25f, 0.25f));
    magnet.StateMachine = magnetDefinition.get();
    auto& spring =
        Place<Mobs::SpringModel>("Spring", Vector2f(5.0f, 0.0f), Bounds2f(-0.25f, 0.0f, 0.25f, 0.5f));
    spring.StateMachine = moverDefinition.get();
    auto& ball = Place<Mobs::BallLightingModel>("Ball", Vector2f(-7.5f, 0.25f),
                                                Bounds2f(-0.25f, -0.25f, 0.25f, 0.25f));
    ball.StateMachine = moverDefinition.get();
    BringUp();
    walker.Machine().GetFloat("MoveSpeed").Set(2.5f);
    // Set once for the whole run: the check for more than four jumps relies on it staying true.
    walker.Machine().GetBool("Jump").Set(true);

    // The casts give both pointers one type; without them the braced list could not be deduced.
    for (Common::Model* mover : {static_cast<Common::Model*>(&magnet), static_cast<Common::Model*>(&ball)}) {
        struct Reader : Nodus::Object {
        } reader;
        // The handle lasts for this statement only and so ends before reader does, while the value
        // stays in the machine.
        level->SmScene()->GetMachine(reader, *mover)->GetBool("Move").Set(true);
    }

    int turns = 0;
    ball.OnOrientationChanged.Add([&] { ++turns; });

    const std::uint64_t atStart = Bench::AllocationCount();
    Tick(200);
    // Any allocation from here to the next reading counts against the steps, so nothing else that
    // allocates may be put in between.
    const std::uint64_t warm = Bench::AllocationCount();
    // Guards the counter itself: if it did not count at all, the zero below would prove nothing.
    EXPECT_GT(warm, atStart);
    Tick(200);
    EXPECT_EQ(Bench::AllocationCount() - warm, 0u);
    EXPECT_GT(walker.Events().Jumps, 4);
    // On the floor the magnet's centre is at 0.25, so a height above 1 means it has climbed the
    // wall.
    EXPECT_GT(magnet.Position().Y, 1.0f);
    // One turn at the foot of the block and one at its top edge are the least that rolling over it
    // takes.
    EXPECT_GE(turns, 2);
}

} // namespace
} // namespace StrategyTests

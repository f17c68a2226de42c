/*
 * Checks that walkers on their content machines stop allocating once they have run for a while.
 * The test builds four floors with two bays each, puts a pair of one kind in each bay, runs 256
 * steps to warm up, then counts allocations over 256 more. Movement and turns are tallied over the
 * same steps, so that idle walkers cannot pass for frugal ones.
 */
#include "WalkerFixture.h"

#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/utils/BoundsRect.h"
#include "host/core/Transform.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace WalkerAllocationTests {
namespace {

using namespace WalkerTests;
using Nodus::Bounds2f;
using Nodus::Vector2f;

using WalkerAllocationTest = WalkingMobTest;

// Walkers of the four kinds on their content machines, two to a walled bay so that they meet each other and
// the walls, with their eyes open and a hero far above for the eyes and searches to measure: once warm, their
// steps allocate nothing while they keep walking and turning.
TEST_F(WalkerAllocationTest, WalkersPatrollingWithTheirEyesAllocateNothingOnceWarm) {
    // Shelf tops lie at y 3, 6 and 9, with the floor at 0 as the fourth row; each shelf is one
    // unit thick, which leaves two units of height per row.
    for (int row = 1; row < 4; ++row)
        Block("Shelf",
              Bounds2f(-20.0f, 3.0f * static_cast<float>(row) - 1.0f, 40.0f, 3.0f * static_cast<float>(row)));
    for (int row = 0; row < 4; ++row)
        for (const float wall : {-6.0f, 0.0f, 6.0f}) {
            const float y = 3.0f * static_cast<float>(row);
            // The walls leave bays from x -6 to -0.5 and from 0 to 5.5.
            Block("Wall", Bounds2f(wall - 0.5f, y, wall, y + 1.5f));
        }
    BringUp();
    auto* hero = Host::SceneObject::Create("Hero", &level->transform())
                     ->AddComponent<Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel>();
    hero->Rect = hero->sceneObject().AddComponent<Assets::Scripts::Utils::BoundsRect>();
    hero->transform().SetPosition({0.0f, 40.0f, 0.0f});
    level->SetHero(hero);

    std::vector<Common::PositionedModel*> walkers;
    for (const float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
        auto cleaner = RecordAt<Mobs::CleanerData>({x, 0.45f});
        // No machine is passed, so the template keeps its own.
        walkers.push_back(&Walker<Mobs::CleanerModel>("mobs/CleanerModel", cleaner));
        auto coil = RecordAt<Mobs::CoilData>({x, 3.45f});
        coil.SetActiveState(true);
        walkers.push_back(&Walker<Mobs::CoilModel>("mobs/CoilModel", coil));
        auto crusher = RecordAt<Mobs::CrusherData>({x, 6.5f});
        walkers.push_back(&Walker<Mobs::CrusherModel>("mobs/CrusherModel", crusher));
        auto gauss = RecordAt<Common::FlipData>({x, 9.5f});
        walkers.push_back(&Walker<Mobs::GaussModel>("mobs/GaussModel", gauss));
    }
    Tick(256);
    // Filled before the count is read, so their growth stays outside the measured steps.
    std::vector<Vector2f> from;
    std::vector<Nodus::Flip2> facing;
    for (const auto* walker : walkers) {
        from.push_back(walker->Position());
        facing.push_back(walker->Orientation().Flip);
    }
    int turned = 0;
    const std::uint64_t warm = Bench::AllocationCount();
    for (int step = 0; step < 256; ++step) {
        Tick();
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const Nodus::Flip2 now = walkers[i]->Orientation().Flip;
            // Compared after each single step, since a turn and a turn back between samples would
            // go unseen.
            if (now != facing[i]) ++turned;
            facing[i] = now;
        }
    }
    EXPECT_EQ(Bench::AllocationCount() - warm, 0u);
    int moved = 0;
    for (std::size_t i = 0; i < walkers.size(); ++i)
        if (walkers[i]->Position().X != from[i].X) ++moved;
    EXPECT_EQ(moved, static_cast<int>(walkers.size())) << "every walker walked";
    // This is a total over the 16 walkers, so one that turns twice makes up for one that never
    // does.
    EXPECT_GE(turned, static_cast<int>(walkers.size())) << "they turned at walls and at each other";
}

} // namespace
} // namespace WalkerAllocationTests

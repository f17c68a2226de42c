#include "support/ProjectileFixture.h"

#include "AllocCounter.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/DestructionCompanions.h"
#include "game/levelobjects/models/mobs/CableModel.h"
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace ShooterStepAllocationTests {
namespace {

using namespace ProjectileTests;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Effects = Assets::Scripts::Effects;

class ShooterStepAllocationTest : public ProjectileTest {
public:
    // A shooter of the content's template on its own machine, its start port high.
    template <class T> void Shooter(const std::string& path, const Vector2f& at) {
        Common::PositionedData data;
        data.SetPosition(at);
        Make<T>(path, data).OnHighStartPort();
    }

    // A level step inside the frame's own work: the pending starts before it, the deferred destructions and
    // the lifecycle's compaction after it, which a bare step leaves to pile up.
    void Frame() {
        engine.lifecycle().RunStarts();
        Tick();
        engine.lifecycle().FlushDestroyed();
        engine.lifecycle().Compact();
    }

    // Steps until the shots asked for are made. A shot costs what its queuing step and its making step allocate;
    // every other step, those that end a projectile too, is counted as quiet.
    struct Costs {
        std::vector<std::uint64_t> Shots;
        int Ends = 0;
        std::uint64_t Quiet = 0;
    };
    Costs Shoot(int shots) {
        Assets::Scripts::Core::Gameplay::LevelWorld& world = level->World();
        Costs costs;
        std::uint64_t shot = 0;
        for (int step = 0; static_cast<int>(costs.Shots.size()) < shots && step < shots * 200; ++step) {
            const bool making = world.PendingCreationCount() > 0;
            if (world.PendingDestructionCount() > 0) ++costs.Ends;
            const std::uint64_t before = Bench::AllocationCount();
            Frame();
            const std::uint64_t taken = Bench::AllocationCount() - before;
            if (making || world.PendingCreationCount() > 0) {
                shot += taken;
            } else {
                costs.Quiet += taken;
            }
            if (making) {
                costs.Shots.push_back(shot);
                shot = 0;
            }
        }
        return costs;
    }
};

// What a case places: the shooter, in the middle of a closed box; whether its shots splash where they end.
struct ShooterCase {
    const char* name;
    void (*place)(ShooterStepAllocationTest&);
    bool splashes = false;
};

void PrintTo(const ShooterCase& c, std::ostream* out) {
    *out << c.name;
}

class WarmShotTest : public ShooterStepAllocationTest, public ::testing::WithParamInterface<ShooterCase> {};

// A shooter alone in a box, firing on its own machine: once a few shots have warmed its kind, the steps between
// shots allocate nothing, the steps that end projectiles included, and every one of 100 shots costs the same, its
// projectile's creation included.
TEST_P(WarmShotTest, AWarmShotCostsTheSameEveryTimeAndTheStepsBetweenShotsNothing) {
    Block("Left", Bounds2f(-4.0f, -3.0f, -3.0f, 4.0f));
    Block("Right", Bounds2f(3.0f, -3.0f, 4.0f, 4.0f));
    Block("Floor", Bounds2f(-4.0f, -4.0f, 4.0f, -3.0f));
    Block("Ceiling", Bounds2f(-4.0f, 4.0f, 4.0f, 5.0f));
    BringUp();
    GetParam().place(*this);
    ASSERT_EQ(Shoot(5).Shots.size(), 5u);
    const Costs costs = Shoot(100);
    ASSERT_EQ(costs.Shots.size(), 100u);
    EXPECT_EQ(costs.Quiet, 0u);
    for (std::size_t shot = 1; shot < costs.Shots.size(); ++shot)
        ASSERT_EQ(costs.Shots[shot], costs.Shots[0]) << "shot " << shot;
    EXPECT_GT(costs.Shots[0], 0u) << "a shot makes its projectile";
    EXPECT_GE(costs.Ends, 90) << "the projectiles end in the box as they are made";
    int splashes = 0;
    for (const auto* splash : level->sceneObject().GetComponentsInChildren<Effects::AcidDropDestructionEffect>(true))
        splashes += splash->Life().Shown();
    if (GetParam().splashes) {
        EXPECT_GE(splashes, costs.Ends) << "each end splashed, within the steps counted";
    } else {
        EXPECT_EQ(splashes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shooters, WarmShotTest,
    ::testing::Values(
        ShooterCase{"CableShooter",
                    [](ShooterStepAllocationTest& t) { t.Shooter<Mobs::CableModel>("mobs/CableModel", {0.0f, 0.0f}); }},
        ShooterCase{"PlasmaGun",
                    [](ShooterStepAllocationTest& t) {
                        t.Shooter<Mobs::PlasmaGunModel>("mobs/PlasmaGunModel", {0.0f, 0.0f});
                    }},
        ShooterCase{"AcidPipe",
                    [](ShooterStepAllocationTest& t) {
                        t.Shooter<Static::AcidTubeModel>("static/AcidTubeModel", {0.0f, 2.0f});
                    },
                    true}),
    [](const ::testing::TestParamInfo<ShooterCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ShooterStepAllocationTests

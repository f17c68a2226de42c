#include "support/StrategyFixture.h"

#include "game/levelobjects/models/bullets/CableBulletData.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/CockroachModel.h"
#include "game/levelobjects/models/mobs/CopterModel.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "game/levelobjects/models/strategies/GarbageBriquetteStrategy.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"

#include "AllocCounter.h"
#include "support/LevelDriver.h"
#include "support/ShuttleSpark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace MobAllocationTests {
namespace {

using namespace StrategyTests;
namespace Bullets = Assets::Scripts::LevelObjects::Models::Bullets;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;

// Slugs that fly on whatever they touch.
constexpr const char* FlightMachine = R"J({"Storage": [{"Name": "Collision", "StartingValue": false},
    {"Name": "timer", "StartingValue": 0.0}, {"Name": "DyingTime", "StartingValue": 1.0},
    {"Name": "InMoveState", "StartingValue": false}, {"Name": "InDyingState", "StartingValue": false}],
    "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "MoveOnUpdate()"}]}}}}]})J";

// Takes both kinds of bullet and counts the hits.
class Target : public Common::Primary<Common::PhysicalModel>,
               public virtual Common::IPhysicalDamageTaker,
               public virtual Common::IElectricalDamageTaker {
public:
    int Hits = 0;
    void TakeDamage(const Common::DamageSourceInfo&) override { ++Hits; }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

// Briquettes in two rows pushed to and fro, sparks shuttling through them, slugs flying through a row of
// targets: once warm, their steps allocate nothing while the bullets keep hitting.
TEST_F(StrategyTest, BriquettesAndBulletsAllocateNothingOnceWarm) {
    Block("Floor", Bounds2f(-30.0f, -1.0f, 40.0f, 0.0f));
    Block("Shelf", Bounds2f(-30.0f, 3.0f, 40.0f, 4.0f));
    std::vector<Mobs::GarbageBriquetteModel*> heads;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            auto& briquette = Place<Mobs::GarbageBriquetteModel>(
                "Briquette", Vector2f(static_cast<float>(i) - 2.0f, row == 0 ? 0.0f : 4.0f),
                Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
            briquette.mPushing = true;
            briquette.mUnbreakable = true;
            if (i == 0) heads.push_back(&briquette);
        }
    std::vector<Target*> targets;
    for (const float x : {-5.0f, 5.0f, 12.0f, 18.0f, 24.0f})
        targets.push_back(&Place<Target>("Target", Vector2f(x, 1.5f), Bounds2f(-0.25f, -0.25f, 0.25f, 0.25f)));
    BringUp();

    const auto shuttle = Definition(TestSupport::ShuttleMachine);
    const auto flight = Definition(FlightMachine);
    Host::SceneObject* sparkTemplate = engine.resources().LoadTemplate("bullets/CableBulletModel");
    Host::SceneObject* slugTemplate = engine.resources().LoadTemplate("bullets/GaussBulletModel");
    ASSERT_NE(sparkTemplate, nullptr);
    ASSERT_NE(slugTemplate, nullptr);
    sparkTemplate->GetComponent<Bullets::CableBulletModel>()->StateMachine = shuttle.get();
    slugTemplate->GetComponent<Bullets::GaussBulletModel>()->StateMachine = flight.get();
    for (int i = 0; i < 4; ++i) {
        Bullets::CableBulletData spark;
        spark.SetLevel(level);
        spark.SetPosition(Vector2f(-4.0f + 0.5f * static_cast<float>(i), i % 2 == 0 ? 0.5f : 4.5f));
        spark.SetMoveSpeed(2.0f);
        level->CreateObjectNow(sparkTemplate, spark);
        Common::PositionedData slug;
        slug.SetLevel(level);
        // Apart, so that a cell of the lane holds no more than a slug and a target at a time, as the physics
        // keeps two bodies a cell without a list of its own.
        slug.SetPosition(Vector2f(-8.0f - 3.0f * static_cast<float>(i), 1.5f));
        level->CreateObjectNow(slugTemplate, slug);
    }
    const auto hits = [&] {
        int sum = 0;
        for (const Target* target : targets) sum += target->Hits;
        return sum;
    };

    int step = 0;
    const auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++step) {
            const float push = (step / 64) % 2 == 0 ? 2.0f : -2.0f;
            for (auto* head : heads) head->AddSpeedOneFrame(Vector2f(push, 0.0f));
            Tick();
        }
    };
    run(256);
    const int warmHits = hits();
    const float warmX = heads[0]->Position().X;
    const std::uint64_t warm = Bench::AllocationCount();
    float lowest = warmX;
    float highest = warmX;
    for (int part = 0; part < 8; ++part) {
        run(32);
        lowest = std::min(lowest, heads[0]->Position().X);
        highest = std::max(highest, heads[0]->Position().X);
    }
    EXPECT_EQ(Bench::AllocationCount() - warm, 0u);
    EXPECT_GT(hits(), warmHits) << "the bullets kept hitting";
    EXPECT_GT(highest - lowest, 0.5f) << "the briquettes kept moving";
}

// A briquette falling onto another one that carries it: the first landing on a carrying support in play
// allocates nothing, the lists of the falling one's strategy having been made as it was enabled.
TEST_F(StrategyTest, AFirstLandingOnACarryingSupportAllocatesNothing) {
    Block("Floor", Bounds2f(-4.0f, -1.0f, 4.0f, 0.0f));
    auto& bottom =
        Place<Mobs::GarbageBriquetteModel>("Bottom", Vector2f(0.5f, 0.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
    auto& top =
        Place<Mobs::GarbageBriquetteModel>("Top", Vector2f(0.5f, 3.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 1.0f));
    bottom.mUnbreakable = true;
    top.mUnbreakable = true;
    BringUp();
    // The falling one on its way down, its per-step lists in use with the air below it.
    Tick(4);
    ASSERT_FALSE(top.Strategy()->BottomContact());
    const std::uint64_t before = Bench::AllocationCount();
    int steps = 0;
    while (!top.Strategy()->BottomContact() && steps < 256) {
        Tick();
        ++steps;
    }
    Tick(8);
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    ASSERT_TRUE(top.Strategy()->BottomContact());
    EXPECT_NEAR(top.Position().Y, 1.0f, 0.05f);
    EXPECT_EQ(top.Strategy()->CurrentInfluencingSpeedCache().AttachLinearCount(), 1);
}

// Presses of the content coming down on the floor and on briquettes they cannot break, holding and letting go
// of them, and actuators of the content lifting briquettes, some into a ceiling that stops them: once every
// machine has been through its cycle, their steps allocate nothing while the plates and rods keep moving.
TEST_F(StrategyTest, PressesAndActuatorsAllocateNothingOnceWarm) {
    Block("Floor", Bounds2f(-10.0f, -1.0f, 60.0f, 0.0f));
    Block("Ceiling", Bounds2f(28.0f, 3.0f, 52.0f, 4.0f));
    std::vector<Mobs::PressModel*> presses;
    std::vector<Mobs::ActuatorModel*> actuators;
    const auto briquette = [&](float x, float y) {
        auto& made = LevelTests::PlaceTemplate<Mobs::GarbageBriquetteModel>(
            engine, *level, "mobs/GarbageBriquetteModel", "Briquette", x, y);
        made.mUnbreakable = true;
    };
    for (int i = 0; i < 6; ++i) {
        const float x = 4.0f * static_cast<float>(i);
        presses.push_back(&LevelTests::PlaceTemplate<Mobs::PressModel>(engine, *level, "mobs/PressModel",
                                                                       "Press", x, 2.5f));
        if (i % 2 == 0) briquette(x, 0.5f);
    }
    for (int i = 0; i < 6; ++i) {
        const float x = 30.0f + 4.0f * static_cast<float>(i);
        actuators.push_back(&LevelTests::PlaceTemplate<Mobs::ActuatorModel>(
            engine, *level, "mobs/ActuatorModel", "Actuator", x, 0.5f));
        actuators.back()->SetMoveSpeed(4.0f);
        briquette(x, 1.5f);
    }
    BringUp();
    for (auto* press : presses) press->OnHighMoveOnPort();
    for (auto* actuator : actuators) actuator->OnHighStartPort();
    const auto lengths = [&] {
        float sum = 0.0f;
        for (const auto* press : presses) sum += press->CurrentLength();
        for (const auto* actuator : actuators) sum += actuator->CurrentLength();
        return sum;
    };
    // A press's cycle is some 3 s, an actuator's some 1.5 s.
    Tick(512);
    const std::uint64_t warm = Bench::AllocationCount();
    float lowest = lengths();
    float highest = lowest;
    int holding = 0;
    for (int step = 0; step < 512; ++step) {
        Tick();
        lowest = std::min(lowest, lengths());
        highest = std::max(highest, lengths());
        for (const auto* press : presses) holding += press->HeldModel() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(Bench::AllocationCount() - warm, 0u);
    EXPECT_GT(highest - lowest, 2.0f) << "the plates and rods kept moving";
    EXPECT_GT(holding, 0) << "the presses held briquettes";
}

// The content's robot walking to and fro under its machine while a briquette dropped on its head again and
// again is thrown off: once warm, its steps allocate nothing while it keeps walking and throwing.
TEST_F(StrategyTest, TheRobotWalkingAndThrowingOffABriquetteAllocatesNothingOnceWarm) {
    Block("Floor", Bounds2f(-20.0f, -1.0f, 20.0f, 0.0f));
    auto& robot = LevelTests::PlaceTemplate<Mobs::FatBotModel>(engine, *level, "mobs/FatBotModel", "FatBot",
                                                               0.0f, 0.75f);
    auto& briquette = LevelTests::PlaceTemplate<Mobs::GarbageBriquetteModel>(
        engine, *level, "mobs/GarbageBriquetteModel", "Briquette", 0.3f, 3.0f);
    briquette.mUnbreakable = true;
    BringUp();
    robot.Strategy()->SetManualMove(true);

    int step = 0;
    int throws = 0;
    const auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++step) {
            if (step % 64 == 0) {
                const Nodus::Flip2 flip = (step / 128) % 2 == 0 ? Nodus::Flip2::No : Nodus::Flip2::Yes;
                robot.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle0, flip));
                briquette.SetPosition(robot.Position() + Vector2f(0.3f, 1.75f));
            }
            const bool rising = briquette.Speed().Y > 3.0f;
            Tick();
            if (!rising && briquette.Speed().Y > 3.0f) ++throws;
        }
    };
    run(256);
    const std::uint64_t warm = Bench::AllocationCount();
    const int warmThrows = throws;
    float lowest = robot.Position().X;
    float highest = lowest;
    for (int part = 0; part < 8; ++part) {
        run(32);
        lowest = std::min(lowest, robot.Position().X);
        highest = std::max(highest, robot.Position().X);
    }
    EXPECT_EQ(Bench::AllocationCount() - warm, 0u);
    EXPECT_GE(throws - warmThrows, 3) << "the briquette kept being thrown off";
    EXPECT_GT(highest - lowest, 0.5f) << "the robot kept walking";
}

// Ball lightnings circling blocks and shocking targets, magnet crawlers going to and fro on metal and
// infecting targets, copters flying between walls, springs bouncing and cockroaches dashing on bricks, all of
// the content: once warm, their steps allocate nothing while every kind keeps moving and hurting.
TEST_F(StrategyTest, CrawlersAndFlyersAllocateNothingOnceWarm) {
    Block("Floor", Bounds2f(-10.0f, -1.0f, 80.0f, 0.0f));
    std::vector<Common::PositionedModel*> movers;
    std::vector<Target*> targets;
    const auto place = [&](auto* made) {
        movers.push_back(made);
        return made;
    };
    for (int i = 0; i < 3; ++i) {
        const float x = 6.0f * static_cast<float>(i);
        Block("Boulder", Bounds2f(x, 3.0f, x + 2.0f, 4.0f));
        place(&LevelTests::PlaceTemplate<Mobs::BallLightingModel>(engine, *level, "mobs/BallLightingModel",
                                                                  "Ball", x + 1.0f, 4.25f));
        targets.push_back(&Place<Target>("BallTarget", Vector2f(x + 2.2f, 3.5f), Bounds2f(-0.1f, -0.1f, 0.1f, 0.1f)));
    }
    for (int i = 0; i < 3; ++i) {
        const float x = 20.0f + 6.0f * static_cast<float>(i);
        Block<MetalBlock>("Metal", Bounds2f(x, 0.0f, x + 4.0f, 1.0f));
        Block("Post", Bounds2f(x - 1.0f, 1.0f, x, 2.0f));
        Block("Post", Bounds2f(x + 4.0f, 1.0f, x + 5.0f, 2.0f));
        place(&LevelTests::PlaceTemplate<Mobs::MagnetModel>(engine, *level, "mobs/MagnetModel", "Magnet", x + 2.0f,
                                                            1.25f));
    }
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + 8.0f * static_cast<float>(i);
        Block("Wall", Bounds2f(x, 0.0f, x + 0.5f, 3.0f));
        Block("Wall", Bounds2f(x + 5.0f, 0.0f, x + 5.5f, 3.0f));
        place(&LevelTests::PlaceTemplate<Mobs::CopterModel>(engine, *level, "mobs/CopterModel", "Copter", x + 2.0f,
                                                            2.0f));
        place(&LevelTests::PlaceTemplate<Mobs::SpringModel>(engine, *level, "mobs/SpringModel", "Spring", x + 3.0f,
                                                            0.0f));
        Place<Static::BrickModel>("Bricks", Vector2f(x + 1.0f, 4.0f), Bounds2f(0.0f, 0.0f, 4.0f, 4.0f));
        place(&LevelTests::PlaceTemplate<Mobs::CockroachModel>(engine, *level, "mobs/CockroachModel", "Cockroach",
                                                               x + 3.0f, 6.0f));
    }
    BringUp();
    const auto hits = [&] {
        int sum = 0;
        for (const Target* target : targets) sum += target->Hits;
        return sum;
    };
    std::vector<Vector2f> before;
    Tick(512);
    for (const auto* mover : movers) before.push_back(mover->Position());
    const int warmHits = hits();
    const std::uint64_t warm = Bench::AllocationCount();
    Tick(512);
    EXPECT_EQ(Bench::AllocationCount() - warm, 0u);
    EXPECT_GT(hits(), warmHits) << "the balls kept shocking";
    for (std::size_t i = 0; i < movers.size(); ++i) {
        SCOPED_TRACE(movers[i]->sceneObject().name());
        EXPECT_GT((movers[i]->Position() - before[i]).Length(), 0.01f) << "moved on";
    }
}

} // namespace
} // namespace MobAllocationTests

#include "support/StrategyFixture.h"

#include "game/levelobjects/models/bullets/CableBulletData.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"

#include "AllocCounter.h"
#include "support/ShuttleSpark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace MobAllocationTests {
namespace {

using namespace StrategyTests;
namespace Bullets = Assets::Scripts::LevelObjects::Models::Bullets;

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

} // namespace
} // namespace MobAllocationTests

#include "support/ProjectileFixture.h"

#include "game/levelobjects/models/bullets/AcidBubbleData.h"
#include "game/levelobjects/models/bullets/AcidBubbleModel.h"
#include "game/levelobjects/models/bullets/AcidBulletData.h"
#include "game/levelobjects/models/bullets/AcidBulletModel.h"
#include "game/levelobjects/models/static/hazards/AcidModel.h"
#include "game/levelobjects/models/static/props/IDecoration.h"
#include "host/content/Instantiate.h"
#include "host/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace AcidProjectileTests {
namespace {

using namespace ProjectileTests;
using Bullets::AcidBubbleModel;
using Bullets::AcidBulletModel;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;

using AcidTaker = Taker<Common::IAcidDamageTaker>;

// A solid block that lets acid through.
class LeakyBlock : public TestBlockModel, public virtual Static::IAcidLeak {};

class AcidProjectileTest : public ProjectileTest {
protected:
    // A bubble rising from the place on its own machine.
    AcidBubbleModel& Bubble(const Vector2f& at, const Host::TextAsset* machine = nullptr) {
        Bullets::AcidBubbleData data;
        data.SetPosition(at);
        data.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle90, Nodus::Flip2::No));
        data.SetMoveSpeed(3.0f);
        data.SetLifetime(10.0f);
        return Make<AcidBubbleModel>("bullets/AcidBubbleModel", data, machine);
    }

    // A drop of the pipe's default orientation, on its own machine or the one given.
    AcidBulletModel& Drop(const Vector2f& at, const Host::TextAsset* machine = nullptr) {
        Bullets::AcidBulletData data;
        data.SetPosition(at);
        data.SetShotDamage(ShotDamage::OneQuarter);
        return Make<AcidBulletModel>("bullets/AcidBulletModel", data, machine);
    }

    bool Gone(const Common::Model& model) const {
        const auto& models = level->AllModels();
        return std::find(models.begin(), models.end(), static_cast<const Common::IModel*>(&model)) == models.end();
    }

    // Falls from its first step on and never ends.
    std::unique_ptr<Host::TextAsset> falling = Definition(
        R"J({"Storage": [{"Name": "Collision", "StartingValue": false}, {"Name": "growState", "StartingValue": 0.0},
            {"Name": "dropState", "StartingValue": 0.0}],
            "Layers": [{"Name": "L", "States": {"Any": {"OnEnter": {"Code": [{"Expression": "DropOnEnter()"}]},
            "OnUpdate": {"Code": [{"Expression": "DropOnUpdate()"}]}}}}]})J");
};

// Rising into a through-ledge over acid or another object that lets acid through, a bubble passes it; into a
// plain block it pops.
TEST_F(AcidProjectileTest, ABubblePassesWhatLetsAcidThrough) {
    Host::SceneObject* ledgeTemplate = engine.resources().LoadTemplate("static/ThroughLedgeAcidModel");
    ASSERT_NE(ledgeTemplate, nullptr);
    Host::SceneObject* ledge = Host::Instantiate(*ledgeTemplate, &root->transform());
    ledge->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    Block<LeakyBlock>("Leaky", Bounds2f(4.0f, 2.0f, 6.0f, 2.5f));
    Block("Plain", Bounds2f(9.0f, 2.0f, 11.0f, 2.5f));
    BringUp();
    AcidBubbleModel& overLedge = Bubble(Vector2f(0.0f, 0.5f));
    AcidBubbleModel& overLeaky = Bubble(Vector2f(5.0f, 0.5f));
    AcidBubbleModel& overPlain = Bubble(Vector2f(10.0f, 0.5f));
    int popped = 0;
    for (AcidBubbleModel* bubble : {&overLedge, &overLeaky, &overPlain})
        bubble->OnStartDestruction.Add([&popped] { ++popped; });
    Tick(160);
    EXPECT_FALSE(Gone(overLedge));
    EXPECT_GT(overLedge.Position().Y, 3.0f) << "above the ledge";
    EXPECT_FALSE(Gone(overLeaky));
    EXPECT_GT(overLeaky.Position().Y, 3.0f);
    EXPECT_TRUE(Gone(overPlain));
    EXPECT_EQ(popped, 1);
}

// A bubble comes up at no size and shows at its machine's "Scale" times 0.5, so "Scale" 2 is its full size;
// its trigger keeps the size of its box.
TEST_F(AcidProjectileTest, ABubbleShowsAtHalfItsScale) {
    BringUp();
    const auto holder = Definition(Storage({"Collision"}, {"Lifetime", "Scale", "MoveSpeed"}));
    AcidBubbleModel& bubble = Bubble(Vector2f(0.0f, 0.0f), holder.get());
    EXPECT_EQ(bubble.transform().localScale().x, 0.0f);
    const Bounds2f box = bubble.Trigger()->GlobalBounds;
    for (const float scale : {1.0f, 2.0f}) {
        bubble.Machine()->GetFloat("Scale").Set(scale);
        bubble.Inflation();
        const Host::Vector3 shown = bubble.transform().localScale();
        EXPECT_EQ(shown.x, scale * 0.5f);
        EXPECT_EQ(shown.y, scale * 0.5f);
        EXPECT_EQ(shown.z, scale * 0.5f);
    }
    EXPECT_EQ(bubble.Trigger()->GlobalBounds.Width(), box.Width());
}

// A drop falling into the acid strip of a pool, which has no body, sets "Collision"; one falling onto the
// hero hits it once with acid 0.25 and ends.
TEST_F(AcidProjectileTest, ADropSplashesInAPoolAndOnTheHero) {
    auto& pool = Place<Static::AcidModel>("Pool", Vector2f(0.0f, 0.0f), Bounds2f(-2.0f, -0.5f, 2.0f, 0.5f));
    AddTaker<AcidTaker>("Hero", Vector2f(10.0f, 0.0f));
    BringUp();
    AcidBulletModel& intoPool = Drop(Vector2f(0.0f, 2.0f), falling.get());
    AcidBulletModel& ontoHero = Drop(Vector2f(10.0f, 2.0f));
    bool inStrip = false;
    for (int i = 0; i < 128 && !intoPool.Machine()->GetBool("Collision").Get(); ++i) {
        Tick();
        inStrip = intoPool.Trigger()->GlobalBounds.MinY < pool.Bounds().MinY + 0.5f;
    }
    EXPECT_TRUE(intoPool.Machine()->GetBool("Collision").Get());
    EXPECT_TRUE(inStrip) << "it set the collision in the strip";
    Tick(128);
    ASSERT_EQ(Names(&ontoHero), (std::vector<std::string>{"Hero"}));
    EXPECT_EQ(journal[0].Kind, DamageType::Acid);
    EXPECT_EQ(journal[0].Value, 0.25f);
    EXPECT_TRUE(Gone(ontoHero));
}

// A drop of the default orientation starts falling at 1.5 units a second and gains gravity each step until,
// about 0.36 s later, it keeps falling at 5; its place follows its trigger.
TEST_F(AcidProjectileTest, ADropFallsFromOneAndAHalfToFive) {
    BringUp();
    AcidBulletModel& drop = Drop(Vector2f(0.0f, 50.0f), falling.get());
    Tick();
    EXPECT_NEAR(drop.LocalSpeed().Y, -1.5f - 9.8f / 64.0f, 1e-5f);
    EXPECT_EQ(drop.LocalSpeed().X, 0.0f);
    int steps = 1;
    while (drop.LocalSpeed().Y > -5.0f && steps < 64) {
        Tick();
        ++steps;
    }
    EXPECT_EQ(steps, 23);
    EXPECT_NEAR(static_cast<float>(steps) / 64.0f, 0.36f, 0.01f);
    Tick(20);
    EXPECT_EQ(drop.LocalSpeed().Y, -5.0f);
    EXPECT_NEAR(drop.Position().Y, drop.Trigger()->Position().Y, 5.0f / 64.0f + 1e-5f);
}

} // namespace
} // namespace AcidProjectileTests

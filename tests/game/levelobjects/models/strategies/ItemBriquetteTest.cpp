#include "support/StrategyFixture.h"

#include "game/levelobjects/models/collected/QuestItemCD.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/strategies/GarbageBriquetteStrategy.h"
#include "game/levelobjects/models/strategies/ItemLandingStandardStrategy.h"

#include <gtest/gtest.h>

namespace StrategyTests {
namespace {

using Assets::Scripts::LevelObjects::Models::Collected::QuestItemCD;
using Assets::Scripts::LevelObjects::Models::Collected::QuestItemMapItemModel;
using Mobs::GarbageBriquetteModel;

const Bounds2f UnitBox(-0.5f, 0.0f, 0.5f, 1.0f);

class BriquetteTest : public StrategyTest {
protected:
    GarbageBriquetteModel& Briquette(const std::string& name, float x, float y = 0.0f) {
        return Place<GarbageBriquetteModel>(name, Vector2f(x, y), UnitBox);
    }
};

// Made at run time in mid-air, a briquette starts airborne: no fall is reported, one landing is; one placed
// in mid-air reports its fall in its first step.
TEST_F(BriquetteTest, ARunTimeBriquetteStartsAirborne) {
    BringUp();
    for (const bool madeAtRunTime : {true, false}) {
        SCOPED_TRACE(madeAtRunTime ? "made at run time" : "placed");
        auto& floor = Enable(Block("Floor", Bounds2f(-2.0f, -1.0f, 2.0f, 0.0f)));
        GarbageBriquetteModel& briquette = Enable(Briquette("Briquette", 0.0f, 2.0f));
        if (madeAtRunTime) briquette.OnCreationComplete();
        int falls = 0;
        int landings = 0;
        briquette.Strategy()->OnStartFalling.Add([&] { ++falls; });
        briquette.Strategy()->OnLanded.Add([&] { ++landings; });
        Tick();
        EXPECT_EQ(falls, madeAtRunTime ? 0 : 1);
        Tick(60);
        EXPECT_EQ(landings, 1);
        EXPECT_NEAR(briquette.Position().Y, 0.0f, 1e-5f);
        briquette.OnManagedDisable();
        floor.OnManagedDisable();
        level->DestroyObject(&briquette.sceneObject());
        level->DestroyObject(&floor.sceneObject());
    }
}

// The search ahead follows the last requested world speed: left when it went left, right otherwise (at rest
// too); a push reaches the briquette ahead only when that one takes pushes.
TEST_F(BriquetteTest, APushIsPassedOnToThePushableOneAhead) {
    Block("Floor", Bounds2f(-6.0f, -1.0f, 6.0f, 0.0f));
    GarbageBriquetteModel& middle = Briquette("Middle", 0.0f);
    GarbageBriquetteModel& left = Briquette("Left", -1.0f);
    GarbageBriquetteModel& right = Briquette("Right", 1.0f);
    BringUp();
    Tick();
    EXPECT_EQ(middle.Strategy()->NearestForward<GarbageBriquetteModel>(0.125f), &right);
    middle.AddSpeedOneFrame(Vector2f(-1.0f, 0.0f));
    Tick();
    ASSERT_LT(middle.Speed().X, 0.0f);
    EXPECT_EQ(middle.Strategy()->NearestForward<GarbageBriquetteModel>(0.125f), &left);
    EXPECT_EQ(middle.Strategy()->NearestForward<Crate>(0.125f), nullptr);

    for (const bool pushable : {false, true}) {
        SCOPED_TRACE(pushable ? "pushable" : "not pushable");
        right.mPushing = pushable;
        const float start = right.Position().X;
        for (int step = 0; step < 16; ++step) {
            middle.AddSpeedOneFrame(Vector2f(2.0f, 0.0f));
            Tick();
        }
        // Each passed push opens a gap the pusher closes in the next step, so the one ahead moves in every
        // other step.
        if (pushable)
            EXPECT_NEAR(right.Position().X, start + 8.0f * 2.0f / 64.0f, 1e-4f);
        else
            EXPECT_EQ(right.Position().X, start);
    }
}

// What stands on a briquette rides with it, and a briquette resting on a squeezed taker presses it.
TEST_F(BriquetteTest, ABriquetteCarriesAndPresses) {
    Block("Floor", Bounds2f(-6.0f, -1.0f, 6.0f, 0.0f));
    GarbageBriquetteModel& carrier = Briquette("Carrier", -3.0f);
    Crate& rider = Place<Crate>("Rider", Vector2f(-3.0f, 1.0f), Bounds2f(-0.25f, 0.0f, 0.25f, 0.5f));
    auto& taker = Place<Squeezable>("Taker", Vector2f(3.0f, 0.0f), Bounds2f(-0.5f, 0.0f, 0.5f, 0.5f));
    GarbageBriquetteModel& press = Briquette("Press", 3.0f, 0.5f);
    BringUp();
    Tick();
    for (int step = 0; step < 20; ++step) {
        carrier.AddSpeedOneFrame(Vector2f(2.0f, 0.0f));
        Tick();
    }
    EXPECT_NEAR(carrier.Strategy()->BodySpeed().X, 2.0f, 1e-5f);
    EXPECT_NEAR(rider.Strategy().Speed().X, 2.0f, 1e-5f);
    // It rides the speed its support had in the last step, so it trails by one step's move.
    EXPECT_NEAR(rider.Position().X - carrier.Position().X, -2.0f / 64.0f, 1e-4f);

    ASSERT_EQ(taker.Hits.size(), 20u);
    EXPECT_EQ(taker.Hits.front().DamageType, Common::DamageType::Pressure);
    EXPECT_EQ(taker.Hits.front().Source, static_cast<Common::IDamageSource*>(&press));
}

// A hit takes health off; the one that ends it reports the destruction instead; briquettes do not hurt each
// other, and an unbreakable one takes nothing.
TEST_F(BriquetteTest, DamageWearsTheBriquetteDown) {
    GarbageBriquetteModel& briquette = Briquette("Briquette", 0.0f);
    GarbageBriquetteModel& other = Briquette("Other", 3.0f);
    BringUp();
    std::vector<float> taken;
    int destroyed = 0;
    briquette.OnTakeDamage.Add([&](float value) { taken.push_back(value); });
    briquette.OnDestroy.Add([&] { ++destroyed; });
    const Common::DamageSourceInfo bullet(Common::DamageType::Physical, 0.25f, nullptr);

    briquette.TakeDamage(Common::DamageSourceInfo(Common::DamageType::Pressure, 1.0f, &other));
    briquette.mUnbreakable = true;
    briquette.TakeDamage(bullet);
    EXPECT_EQ(briquette.mHealth, 1.0f);
    briquette.mUnbreakable = false;
    for (int hit = 0; hit < 4; ++hit) briquette.TakeDamage(bullet);
    EXPECT_EQ(taken, (std::vector<float>{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(level->IsDestroyObject(&briquette));
    briquette.TakeDamage(bullet);
    EXPECT_EQ(destroyed, 1);
}

class ItemTest : public StrategyTest {
protected:
    QuestItemMapItemModel& Item(const std::string& name, const Vector2f& position) {
        auto& item = Place<QuestItemMapItemModel>(name, position, Bounds2f(-0.25f, 0.0f, 0.25f, 0.5f));
        item.SetHasStrategy(true);
        return item;
    }
    // The item strategy is run by whoever owns the item; here after every level step.
    void Step(QuestItemMapItemModel& item, int count = 1) {
        for (int i = 0; i < count; ++i) {
            Tick();
            item.Strategy()->Calculate();
        }
    }
};

// An item falls until its probe finds ground, then rests there even after the ground has gone.
TEST_F(ItemTest, AnItemLandsAndKeepsResting) {
    auto& floor = Block("Floor", Bounds2f(-2.0f, -1.0f, 2.0f, 0.0f));
    QuestItemMapItemModel& item = Item("Item", Vector2f(0.0f, 2.0f));
    BringUp();
    item.Strategy()->OnManagedEnable();
    Step(item);
    EXPECT_FALSE(item.Strategy()->BottomContact());
    EXPECT_NEAR(item.Strategy()->Speed().Y, -0.153125f, 1e-6f);
    Step(item, 80);
    ASSERT_TRUE(item.Strategy()->BottomContact());
    const float restY = item.Position().Y;
    EXPECT_GE(restY, 0.0f);
    EXPECT_LE(restY, 0.25f);
    ExpectVector(item.Strategy()->Speed(), 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(item.Position().Y, item.Trigger()->Position().Y);

    floor.ManualDestroyBody();
    Step(item, 10);
    EXPECT_TRUE(item.Strategy()->BottomContact());
    EXPECT_EQ(item.Position().Y, restY);
}

// A wall within the side probe stops only the motion toward it.
TEST_F(ItemTest, ASideWallStopsMotionTowardIt) {
    Block("Wall", Bounds2f(-1.0f, 0.0f, -0.4f, 4.0f));
    QuestItemMapItemModel& item = Item("Item", Vector2f(0.0f, 2.0f));
    BringUp();
    item.Strategy()->OnManagedEnable();
    item.Strategy()->AddLocalSpeed(Vector2f(-1.0f, 0.0f));
    Step(item);
    EXPECT_EQ(item.Strategy()->LocalSpeed().X, 0.0f);
    item.Strategy()->AddLocalSpeed(Vector2f(1.0f, 0.0f));
    Step(item);
    EXPECT_EQ(item.Strategy()->LocalSpeed().X, 1.0f);
}

// An item thrown during play starts with the speed of its creation record.
TEST_F(ItemTest, AThrownItemTakesItsInitialSpeed) {
    BringUp();
    Host::SceneObject itemTemplate("QuestItem");
    auto* model = itemTemplate.AddComponent<QuestItemMapItemModel>();
    model->Rect = itemTemplate.AddComponent<Assets::Scripts::Utils::BoundsRect>();
    model->SetHasStrategy(true);
    QuestItemCD data;
    data.SetLevel(level);
    data.SetPosition(Vector2f(1.0f, 2.0f));
    data.LocalSpeed = Vector2f(4.0f, 4.0f);
    auto* item = dynamic_cast<QuestItemMapItemModel*>(level->CreateObjectNow(&itemTemplate, data));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Strategy(), nullptr);
    EXPECT_NE(item->Strategy(), model->Strategy());
    ExpectVector(item->Strategy()->LocalSpeed(), 4.0f, 4.0f, 0.0f);
    EXPECT_EQ(item->Strategy()->Model, item);
    ExpectVector(item->Position(), 1.0f, 2.0f, 0.0f);
}

} // namespace
} // namespace StrategyTests

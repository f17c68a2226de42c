#include "../heromisc/InteractionFixture.h"
#include "HazardFixture.h"

#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/models/static/hazards/GroundingModel.h"
#include "game/levelobjects/models/static/turrets/TeslaModel.h"
#include "game/utils/BoundsRect.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneObject.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace TeslaTests {
namespace {

using namespace InteractionTests;
namespace Static = Models::Static;
using Common::DamageType;
using Static::TeslaModel;
using ElectricalVictim = HazardTests::Victim<Common::IElectricalDamageTaker>;

// The coil's parameters with a machine that does nothing by itself: the test calls the callbacks.
constexpr const char* CoilMachine = R"({"Storage": [{"Name": "PhysicalDamage", "StartingValue": 0.0},
    {"Name": "AttackTime", "StartingValue": 0.5}, {"Name": "ReloadTime", "StartingValue": 0.0},
    {"Name": "Start", "StartingValue": false}], "Layers": []})";

// Metal that takes shocks, and metal that does not.
class ShockedMetal : public ElectricalVictim, public virtual Models::Mobs::IMetal {};
class DeadMetal : public HazardTests::Victim<Common::IPhysicalDamageTaker>,
                  public virtual Models::Mobs::IMetal {};

class TeslaTest : public InteractionTest {
protected:
    // On the room's step, well right of the hero.
    TeslaModel& Coil(float x = 14.0f, float y = 2.5f, bool contentMachine = false) {
        auto& coil = Place<TeslaModel>("static/TeslaModel", "Coil", x, y);
        if (!contentMachine) coil.StateMachine = machine.get();
        return coil;
    }

    template <class T>
    T& Make(const std::string& name, const Nodus::Vector2f& at, const Nodus::Bounds2f& box) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->Root->transform());
        T* model = object->AddComponent<T>();
        model->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        model->Rect->SetMinX(box.MinX);
        model->Rect->SetMaxX(box.MaxX);
        model->Rect->SetMinY(box.MinY);
        model->Rect->SetMaxY(box.MaxY);
        object->transform().SetPosition({at.X, at.Y, 0.0f});
        return *model;
    }

    void MoveHero(const Nodus::Vector2f& at) {
        hero->SetPosition(at);
        hero->Body()->Update();
    }

    std::unique_ptr<Host::TextAsset> machine = std::make_unique<Host::TextAsset>(CoilMachine);
};

// A hero above the coil draws the strike, unless an electrical taker stands in the line between them: a
// girder block or a grounding post there takes it, and the hero takes nothing in the strike's steps.
TEST_F(TeslaTest, WhatStandsBetweenTheCoilAndTheHeroTakesTheStrike) {
    enum class Between { Nothing, GirderBlock, GroundingPost };
    for (Between between : {Between::Nothing, Between::GirderBlock, Between::GroundingPost}) {
        SCOPED_TRACE(static_cast<int>(between));
        Load();
        auto& coil = Coil();
        Common::IElectricalDamageTaker* expected = nullptr;
        if (between == Between::GirderBlock)
            expected = &Place<Static::FermaModel>("static/FermaModel", "Block", 14.0f, 3.5f);
        if (between == Between::GroundingPost)
            expected = &Make<Static::GroundingModel>("Post", {14.0f, 3.5f}, {-0.3f, -0.3f, 0.3f, 0.3f});
        Start();
        // In the row over the coil, clear of the block.
        MoveHero({14.0f, 4.6f});
        Tick();
        if (expected == nullptr) expected = hero;
        hero->mLastTakenDamage.reset();
        coil.AttackOnEnter();
        EXPECT_EQ(coil.StrikeTaker(), expected);
        ASSERT_NE(coil.Target, nullptr);
        EXPECT_EQ(coil.Target, &dynamic_cast<Common::Model*>(expected)->transform());
        coil.AttackOnUpdate();
        coil.AttackOnUpdate();
        if (between == Between::Nothing) {
            ASSERT_TRUE(hero->DamageInfo().has_value());
            EXPECT_EQ(hero->DamageInfo()->DamageType, DamageType::Electrical);
            EXPECT_FLOAT_EQ(hero->DamageInfo()->Value, 0.5f);
        } else {
            EXPECT_FALSE(hero->DamageInfo().has_value());
        }
        TearDownLevel();
    }
}

// With no hero near, the strikes walk through the metal objects around the coil by the growing counter; each
// strike step shocks a metal taker with 0.5 by default, and metal that takes no shocks is struck harmlessly.
TEST_F(TeslaTest, WithoutAHeroTheStrikesWalkThroughTheMetalAround) {
    Load();
    auto& coil = Coil();
    std::vector<ShockedMetal*> metals{&Make<ShockedMetal>("Left", {12.8f, 3.5f}, {-0.1f, -0.1f, 0.1f, 0.1f}),
                                      &Make<ShockedMetal>("Right", {15.2f, 3.5f}, {-0.1f, -0.1f, 0.1f, 0.1f}),
                                      &Make<ShockedMetal>("Over", {14.0f, 3.8f}, {-0.1f, -0.1f, 0.1f, 0.1f})};
    Start();
    Tick();
    EXPECT_EQ(coil.GetShotDamage(), Assets::Scripts::Core::ShotDamage::Half);
    std::vector<Common::IElectricalDamageTaker*> struck;
    for (int i = 0; i < 4; ++i) {
        coil.AttackOnEnter();
        struck.push_back(coil.StrikeTaker());
        ASSERT_NE(coil.Target, nullptr);
        EXPECT_EQ(coil.Target, &dynamic_cast<Common::Model*>(coil.StrikeTaker())->transform());
        coil.AttackOnUpdate();
        coil.AttackOnUpdate();
    }
    EXPECT_EQ(std::set<Common::IElectricalDamageTaker*>(struck.begin(), struck.begin() + 3).size(), 3u)
        << "three strikes, three objects";
    EXPECT_EQ(struck[3], struck[0]);
    for (ShockedMetal* metal : metals) {
        const std::size_t times = metal == struck[0] ? 4u : 2u;
        ASSERT_EQ(metal->Hits.size(), times);
        for (const auto& hit : metal->Hits) {
            EXPECT_EQ(hit.DamageType, DamageType::Electrical);
            EXPECT_FLOAT_EQ(hit.Value, 0.5f);
            EXPECT_EQ(hit.Source, static_cast<Common::IDamageSource*>(&coil));
        }
    }
    // A struck object that leaves the level takes no more strike steps, and the strike is drawn nowhere.
    auto* gone = dynamic_cast<ShockedMetal*>(struck[3]);
    ASSERT_NE(gone, nullptr);
    level->DestroyObject(gone);
    Tick();
    EXPECT_EQ(coil.StrikeTaker(), nullptr);
    EXPECT_EQ(coil.Target, nullptr);
    coil.AttackOnUpdate();
    TearDownLevel();

    Load();
    auto& lone = Coil();
    auto& dead = Make<DeadMetal>("Dead", {12.8f, 3.5f}, {-0.1f, -0.1f, 0.1f, 0.1f});
    Start();
    Tick();
    lone.AttackOnEnter();
    EXPECT_EQ(lone.Target, &dead.transform());
    EXPECT_EQ(lone.StrikeTaker(), nullptr);
    lone.AttackOnUpdate();
    EXPECT_TRUE(dead.Hits.empty());
}

// With nothing in reach a strike goes into a discharge point chosen by the counter, which wraps at the top of
// its range into a valid index; a coil without points strikes nothing and says so once.
TEST_F(TeslaTest, WithNothingInReachTheStrikeGoesIntoADischargePoint) {
    Load();
    auto& coil = Coil();
    std::vector<Host::Transform*> points;
    for (int i = 0; i < 3; ++i)
        points.push_back(
            &Host::SceneObject::Create("Point" + std::to_string(i), &level->Root->transform())->transform());
    coil.mDischargePoints = points;
    Start();
    Tick();
    struct Case {
        std::int32_t before;
        std::size_t point;
    };
    const Case cases[] = {
        {0, 1},
        {1, 2},
        {2, 0},
        // 2^31 mod 3 is 2.
        {std::numeric_limits<std::int32_t>::max(), 2},
        // -1 read unsigned is 2^32 - 1, a multiple of 3.
        {-2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        coil.SetStrikeCounter(c.before);
        coil.AttackOnEnter();
        EXPECT_EQ(coil.Target, points[c.point]);
        EXPECT_EQ(coil.StrikeTaker(), nullptr);
    }
    coil.SetStrikeCounter(std::numeric_limits<std::int32_t>::max());
    coil.AttackOnEnter();
    EXPECT_EQ(coil.StrikeCounter(), std::numeric_limits<std::int32_t>::min());

    coil.mDischargePoints.clear();
    const std::size_t warningsBefore = Logs(Host::LogKind::Warning).size();
    coil.AttackOnEnter();
    coil.AttackOnEnter();
    EXPECT_EQ(coil.Target, nullptr);
    EXPECT_EQ(coil.StrikeTaker(), nullptr);
    const auto warnings = Logs(Host::LogKind::Warning);
    ASSERT_EQ(warnings.size(), warningsBefore + 1);
    EXPECT_NE(warnings.back().message.find("no discharge points"), std::string::npos)
        << warnings.back().message;
}

// The reach of a coil of the unit box at (14, 6): around and above it in its own frame, turned with it; the
// small area is the box around it, and the strike leaves 0.49 above its centre, turned too.
TEST_F(TeslaTest, TheReachTurnsWithTheCoil) {
    using Nodus::Bounds2f;
    struct Case {
        Nodus::Rotation2 rotation;
        std::array<Bounds2f, 4> area;
        Nodus::Vector2f begin;
    };
    const Case cases[] = {
        {Nodus::Rotation2::Angle0,
         {Bounds2f(12.5f, 5.5f, 15.5f, 7.5f), Bounds2f(12.5f, 7.5f, 15.5f, 8.5f), Bounds2f(11.5f, 6.5f, 12.5f, 7.5f),
          Bounds2f(15.5f, 6.5f, 16.5f, 7.5f)},
         {14.0f, 6.49f}},
        {Nodus::Rotation2::Angle90,
         {Bounds2f(12.5f, 4.5f, 14.5f, 7.5f), Bounds2f(11.5f, 4.5f, 12.5f, 7.5f), Bounds2f(12.5f, 3.5f, 13.5f, 4.5f),
          Bounds2f(12.5f, 7.5f, 13.5f, 8.5f)},
         {13.51f, 6.0f}},
        {Nodus::Rotation2::Angle180,
         {Bounds2f(12.5f, 4.5f, 15.5f, 6.5f), Bounds2f(12.5f, 3.5f, 15.5f, 4.5f), Bounds2f(15.5f, 4.5f, 16.5f, 5.5f),
          Bounds2f(11.5f, 4.5f, 12.5f, 5.5f)},
         {14.0f, 5.51f}},
    };
    const auto expectBox = [](const Bounds2f& actual, const Bounds2f& expected) {
        EXPECT_NEAR(actual.MinX, expected.MinX, 1e-5f);
        EXPECT_NEAR(actual.MinY, expected.MinY, 1e-5f);
        EXPECT_NEAR(actual.MaxX, expected.MaxX, 1e-5f);
        EXPECT_NEAR(actual.MaxY, expected.MaxY, 1e-5f);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation));
        Load();
        auto& coil = Coil(14.0f, 6.0f);
        coil.SetOrientation(Nodus::Orientation2(c.rotation, Nodus::Flip2::No));
        Start();
        for (std::size_t i = 0; i < c.area.size(); ++i) {
            SCOPED_TRACE(i);
            expectBox(coil.BigArea()[i], c.area[i]);
        }
        expectBox(coil.SmallArea(), c.area[0]);
        EXPECT_NEAR(coil.BeginPoint().X, c.begin.X, 1e-5f);
        EXPECT_NEAR(coil.BeginPoint().Y, c.begin.Y, 1e-5f);
        TearDownLevel();
    }
}

// The hero walking into the coil takes Electrical 0.5 from it in every step the two touch.
TEST_F(TeslaTest, TheHeroTouchingTheCoilIsShockedInEveryStep) {
    Load(HardyHeroDefinition());
    // On the floor, just before the step.
    auto& coil = Coil(7.5f, 1.5f);
    Start();
    Hold(InputAction::MoveRight);
    ASSERT_LT(TickUntilHit(), 200) << "the hero never reached the coil";
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE(step);
        hero->mLastTakenDamage.reset();
        Tick();
        ASSERT_TRUE(hero->DamageInfo().has_value());
        EXPECT_EQ(hero->DamageInfo()->DamageType, DamageType::Electrical);
        EXPECT_FLOAT_EQ(hero->DamageInfo()->Value, 0.5f);
        EXPECT_EQ(hero->DamageInfo()->Source, static_cast<Common::IDamageSource*>(&coil));
    }
}

// The content machine: started by its port, the coil is charged after its reload time, strikes for its attack
// time in every step and reports the discharge; damage of 1 destroys it.
TEST_F(TeslaTest, TheCoilsMachineChargesStrikesAndDischarges) {
    Load();
    auto& coil = Coil(14.0f, 2.5f, true);
    coil.SetReloadTime(0.5f);
    auto& metal = Make<ShockedMetal>("Metal", {12.8f, 3.5f}, {-0.1f, -0.1f, 0.1f, 0.1f});
    Start();
    Listen(coil.ChargedPort, "Coil.Charged");
    Listen(coil.DischargedPort, "Coil.Discharged");
    Frames(10);
    EXPECT_TRUE(Ports().empty()) << "idle until started";
    coil.OnHighStartPort();
    const float started = Now();
    const float charged = FramesUntil("port Coil.Charged");
    EXPECT_NEAR(charged - started, 0.5f, 3.0f / 64.0f);
    const float discharged = FramesUntil("port Coil.Discharged");
    EXPECT_NEAR(discharged - charged, 0.5f, 3.0f / 64.0f);
    EXPECT_NEAR(static_cast<float>(metal.Hits.size()), 32.0f, 2.0f);

    // Taken while the coil lives: reaching a virtual base reads the object.
    Common::IModel* const coilModel = &coil;
    std::vector<Common::IModel*> destroyed;
    level->OnObjectDestroy.Add([&](Common::IModel* model) { destroyed.push_back(model); });
    coil.TakeDamage(Common::DamageSourceInfo(DamageType::Physical, 1.0f, nullptr));
    Frames(3);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0], coilModel);
}

} // namespace
} // namespace TeslaTests

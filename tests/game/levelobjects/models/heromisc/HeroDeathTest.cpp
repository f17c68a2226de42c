#include "support/HeroFixture.h"

#include "game/effects/PressureDestructionEffect.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/time/Time.h"
#include "nodus/physics/PxBody.h"

#include <string>
#include <vector>

namespace HeroTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Common::DamageSourceInfo;
using Common::DamageType;
using Nodus::Direction2;

// Something that squeezes towards a side.
class Squeezer : public Common::Primary<Common::PositionedModel>,
                 public virtual Common::IPressureDamageSource {
public:
    Direction2 Towards = Direction2::Bottom;
    Direction2 PressureDirection() const override { return Towards; }
};

// A pressure sender that says no direction.
class PlainSource : public Common::Primary<Common::PositionedModel>, public virtual Common::IDamageSource {};

TEST_F(HeroTest, AStartOfDeathWithoutAHitDoesNothing) {
    Up();
    int started = 0;
    hero->OnStartDestruction.Add([&](const auto*) { ++started; });
    Hold(InputAction::MoveRight);
    hero->StartDeathOnEnter();
    EXPECT_EQ(started, 0);
    EXPECT_NE(hero->Body(), nullptr);
    Tick();
    EXPECT_TRUE(Bool("ButtonRight"));
    EXPECT_TRUE(hero->InputPart->Enable());
}

TEST_F(HeroTest, TheLastHitsKindChoosesHowTheBodyGoes) {
    struct Case {
        DamageType kind;
        bool manualControl;
        bool bodyKept;
    };
    const Case cases[] = {
        {DamageType::Acid, true, false},      {DamageType::Rust, true, false},
        {DamageType::Fire, true, false},      {DamageType::RadiationSubstance, true, false},
        {DamageType::Physical, false, false}, {DamageType::Electrical, false, false},
        {DamageType::Pressure, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Up();
        Hold(InputAction::MoveRight);
        Tick();
        std::vector<DamageType> told;
        hero->OnStartDestruction.Add([&](const DamageSourceInfo* hit) { told.push_back(hit->DamageType); });
        hero->TakeDamage(DamageSourceInfo(c.kind, 0.1f, nullptr));
        hero->StartDeathOnEnter();
        EXPECT_EQ(told, std::vector<DamageType>{c.kind});
        EXPECT_EQ(hero->ManualControl(), c.manualControl);
        EXPECT_EQ(hero->Body() != nullptr, c.bodyKept);
        EXPECT_EQ(hero->BodyManualDestroyed(), !c.bodyKept);
        EXPECT_EQ(hero->PressureDestructionEffect->Active(), c.bodyKept);
        // The input part let go of every button and hears no more input.
        EXPECT_FALSE(Bool("ButtonRight"));
        Hold(InputAction::MoveLeft);
        EXPECT_FALSE(Bool("ButtonLeft"));
        Hold(InputAction::None);
        TearDownLevel();
    }
}

// From above the squeeze keeps gravity and flattens the body from the top; from a side, whichever way the
// hero faces, it turns gravity off and narrows the body towards its middle. Each step takes 1/32 of the size
// and the 32nd destroys the body.
TEST_F(HeroTest, APressureDeathSquashesAlongTheAxisOfTheSqueeze) {
    struct Case {
        const char* name;
        bool squeezer;
        Direction2 towards;
        Nodus::Flip2 facing;
        Nodus::Axis2 axis;
    };
    const Case cases[] = {
        {"from above, facing right", true, Direction2::Bottom, Nodus::Flip2::No, Nodus::Axis2::Y},
        {"from above, facing left", true, Direction2::Bottom, Nodus::Flip2::Yes, Nodus::Axis2::Y},
        {"from the left, facing right", true, Direction2::Right, Nodus::Flip2::No, Nodus::Axis2::X},
        {"from the left, facing left", true, Direction2::Right, Nodus::Flip2::Yes, Nodus::Axis2::X},
        {"from the right, facing left", true, Direction2::Left, Nodus::Flip2::Yes, Nodus::Axis2::X},
        {"without a direction", false, Direction2::Right, Nodus::Flip2::Yes, Nodus::Axis2::Y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Up();
        hero->SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle0, c.facing));
        Tick(10);
        Host::SceneObject* object = Host::SceneObject::Create("Press");
        Common::IDamageSource* source = nullptr;
        if (c.squeezer) {
            auto* squeezer = object->AddComponent<Squeezer>();
            squeezer->Towards = c.towards;
            source = squeezer;
        } else {
            source = object->AddComponent<PlainSource>();
        }
        const Nodus::Bounds2f box = hero->Body()->LocalBounds();
        hero->TakeDamage(DamageSourceInfo(DamageType::Pressure, 0.1f, source));
        hero->StartDeathOnEnter();
        EXPECT_FLOAT_EQ(hero->Strategy()->GravityScale(), c.axis == Nodus::Axis2::X ? 0.0f : 1.0f);
        for (int step = 1; step < 32; ++step) {
            Tick();
            ASSERT_NE(hero->Body(), nullptr) << step;
            const Nodus::Bounds2f now = hero->Body()->LocalBounds();
            const float left = static_cast<float>(32 - step) / 32.0f;
            if (c.axis == Nodus::Axis2::Y) {
                EXPECT_FLOAT_EQ(now.MinY, box.MinY);
                EXPECT_FLOAT_EQ(now.Height(), box.Height() * left);
                EXPECT_FLOAT_EQ(now.Width(), box.Width());
            } else {
                EXPECT_FLOAT_EQ(now.CenterX(), box.CenterX());
                EXPECT_FLOAT_EQ(now.Width(), box.Width() * left);
                EXPECT_FLOAT_EQ(now.Height(), box.Height());
            }
        }
        Tick();
        EXPECT_EQ(hero->Body(), nullptr);
        EXPECT_TRUE(hero->BodyManualDestroyed());
        EXPECT_FALSE(hero->PressureDestructionEffect->Active());
        TearDownLevel();
    }
}

// The hero's machine kills it when its health is gone: the start of death, after which the level holds the
// input off; half a second later the death, after which the level withdraws its hold, pauses the game and
// takes its death route, which asks for this level again; the hero is removed at the next step. The test
// listens before the level does.
TEST_F(HeroTest, TheMachineLeadsFromTheDeadlyHitToTheRemovalAtTheNextStep) {
    Load();
    std::vector<std::string> order;
    hero->OnStartDestruction.Add([&](const DamageSourceInfo*) { order.push_back("start of death"); });
    hero->OnLockInputStateChanged.Add(
        [&](bool) { order.push_back(hero->InputPart->Enable() ? "input on" : "input off"); });
    hero->OnDestroyed.Add([&](HeroModel*) { order.push_back("death"); });
    level->ManualAwake();
    level->OnObjectDestroy.Add([&](auto* model) {
        if (model == hero) order.push_back("removed");
    });
    Tick(5);
    hero->TakeDamage(DamageSourceInfo(DamageType::Acid, 1.0f, nullptr));
    int steps = 0;
    while (order.size() < 5 && steps < 128) {
        Tick();
        ++steps;
        if (order.size() == 3) {
            EXPECT_EQ(hero->Body(), nullptr);
        }
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"input on", "start of death", "input off", "death", "input off"}));
    // The machine's half a second between the two, give or take the steps of its entries.
    EXPECT_GE(steps, 32);
    EXPECT_LE(steps, 35);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(loads, std::vector<Nodus::GuidEx>{level->Id()});
    EXPECT_EQ(level->Hero(), hero);
    Tick();
    EXPECT_EQ(order.back(), "removed");
    EXPECT_EQ(level->Hero(), nullptr);
}

} // namespace
} // namespace HeroTests

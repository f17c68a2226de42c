#include "support/HeroFixture.h"

#include "game/effects/PressureDestructionEffect.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "game/levelobjects/views/HeroView.h"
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

// From above the squeeze keeps gravity and scales the box taken at the start along Y; from a side, whichever
// way the hero faces, it turns gravity off and scales it along X. Over 31 steps the scale along the axis goes
// from 1 towards a quarter, and the 32nd destroys the body.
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
            const float along = 0.25f + 0.75f * static_cast<float>(32 - step) / 32.0f;
            if (c.axis == Nodus::Axis2::Y) {
                EXPECT_FLOAT_EQ(now.MinY, box.MinY * along);
                EXPECT_FLOAT_EQ(now.MaxY, box.MaxY * along);
                EXPECT_FLOAT_EQ(now.MinX, box.MinX);
                EXPECT_FLOAT_EQ(now.MaxX, box.MaxX);
            } else {
                EXPECT_FLOAT_EQ(now.MinX, box.MinX * along);
                EXPECT_FLOAT_EQ(now.MaxX, box.MaxX * along);
                EXPECT_FLOAT_EQ(now.MinY, box.MinY);
                EXPECT_FLOAT_EQ(now.MaxY, box.MaxY);
            }
        }
        Tick();
        EXPECT_EQ(hero->Body(), nullptr);
        EXPECT_TRUE(hero->BodyManualDestroyed());
        EXPECT_FALSE(hero->PressureDestructionEffect->Active());
        TearDownLevel();
    }
}

// The squeeze lasts exactly 32 steps: after 31 the scale is 0.25 + 0.75/32 along the axis and 1 + 0.5 x 31/32
// across; the 32nd raises no scale event, removes the body and changes the state twice. The figure follows the
// scale and at the blast hides, the blast turned a quarter turn about the depth axis for a squeeze along X
// only. A model without a body has nothing to squeeze, which is told once.
TEST_F(HeroTest, ASqueezeLastsThirtyTwoStepsAndEndsInTheBlast) {
    using State = Assets::Scripts::Effects::PressureDestructionEffect::State;
    for (Nodus::Axis2 axis : {Nodus::Axis2::X, Nodus::Axis2::Y}) {
        SCOPED_TRACE(static_cast<int>(axis));
        Up();
        auto& effect = *hero->PressureDestructionEffect;
        auto* view = hero->View->PressureDestructionEffect;
        ASSERT_NE(view, nullptr);
        std::vector<State> states;
        int scales = 0;
        Host::Vector3 scale;
        effect.OnStateChanged.Add([&] { states.push_back(effect.CurrentState()); });
        effect.OnScaleChanged.Add([&](Host::Vector3 value) {
            ++scales;
            scale = value;
        });
        effect.Activate(axis, *hero);
        EXPECT_EQ(states, std::vector<State>{State::Scale});
        Tick(31);
        EXPECT_EQ(scales, 31);
        const float along = 0.25f + 0.75f / 32.0f;
        const float across = 1.0f + 0.5f * 31.0f / 32.0f;
        const Host::Vector3 expected =
            axis == Nodus::Axis2::X ? Host::Vector3(along, across, across) : Host::Vector3(across, along, across);
        EXPECT_NEAR(scale.x, expected.x, 1e-5f);
        EXPECT_NEAR(scale.y, expected.y, 1e-5f);
        EXPECT_NEAR(scale.z, expected.z, 1e-5f);
        EXPECT_EQ(view->ScaleRoot->localScale(), scale);
        EXPECT_NE(hero->Body(), nullptr);
        EXPECT_EQ(view->Blast(), nullptr);
        Tick();
        EXPECT_EQ(scales, 31);
        EXPECT_EQ(hero->Body(), nullptr);
        EXPECT_EQ(states, (std::vector<State>{State::Scale, State::Explosion, State::Complete}));
        EXPECT_FALSE(view->ModelRoot->activeSelf());
        ASSERT_NE(view->Blast(), nullptr);
        const Host::Quaternion turn = axis == Nodus::Axis2::X
                                          ? Host::Quaternion::AngleAxis(90.0f, Host::Vector3::forward())
                                          : Host::Quaternion::identity();
        EXPECT_LT(Host::Quaternion::Angle(view->Blast()->transform().rotation(), turn * view->transform().rotation()),
                  0.01f);
        Tick(3);
        EXPECT_EQ(states.size(), 3u) << "Complete is final";

        ClearLogs();
        effect.Activate(axis, *hero);
        effect.Activate(axis, *hero);
        EXPECT_EQ(effect.CurrentState(), State::Complete);
        EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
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

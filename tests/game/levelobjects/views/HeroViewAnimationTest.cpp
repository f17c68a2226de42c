/*
 * Checks how the hero's view turns movement, damage and events into animation parameters, a glow,
 * sounds, particles and death looks. The arithmetic (jump phase, speed shares, easing) is tested
 * without a level. The other tests bring a level up through the fixture and then take one of two
 * paths: they tick it and call ManagedUpdate before reading the Animator or the heat, or they
 * raise one of the hero's events by hand and read the result straight after, since the view
 * answers within the Raise. Sounds and effects gather counts over a test, so several checks
 * compare with a count taken just before the event.
 */
#include "support/HeroFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DestructionEffects.h"
#include "game/effects/HeatingEffect.h"
#include "game/effects/LandingParticlesEffect.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/IModel.h"
#include "game/levelobjects/models/mobs/IConcrete.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace HeroTests {
namespace {

using Assets::Scripts::LevelObjects::Views::HeroView;
using Assets::Scripts::LevelObjects::Views::SmoothFloat;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;

// The phase falls linearly with the vertical speed, 0.5 - v / (2 * s), clamped to 0..1. With s =
// 4, rising at 2 gives 0.5 - 2 / 8 = 0.25 and falling at 2 gives 0.75. On the ground the speed is
// ignored and the phase is 1, the end of the jump.
TEST(HeroViewMotion, JumpPhaseRunsFromTakeOffOverTheTopToTheFall) {
    struct Case {
        const char* name;
        bool airborne;
        float verticalSpeed;
        float phase;
    };
    // The take-off speed, passed as the second argument; the cases are written as multiples of it,
    // so the phases hold for another positive value too.
    const float s = 4.0f;
    const Case cases[] = {
        {"on the ground", false, 3.0f, 1.0f},   {"take-off", true, s, 0.0f},
        {"half-way up", true, s / 2.0f, 0.25f}, {"the top", true, 0.0f, 0.5f},
        {"half-way down", true, -s / 2.0f, 0.75f}, {"falling at the start speed", true, -s, 1.0f},
        {"falling faster", true, -3.0f * s, 1.0f}, {"thrown up faster", true, 2.0f * s, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HeroView::JumpPhase(c.airborne, s, c.verticalSpeed), c.phase) << c.name;
}

TEST(HeroViewMotion, WalkingSpeedAndLandingLoudnessAreSharesClampedToOne) {
    EXPECT_FLOAT_EQ(HeroView::NormalizedWalkingSpeed(1.5f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(HeroView::NormalizedWalkingSpeed(-1.5f, 3.0f), 0.5f) << "to the left as well";
    // 6 / 3 would be 2; the share stops at 1.
    EXPECT_FLOAT_EQ(HeroView::NormalizedWalkingSpeed(6.0f, 3.0f), 1.0f) << "twice the walking speed";
    // The sign of the moving speed is dropped but that of the walking speed is kept: 2 / -3 is
    // below zero and clamps to 0.
    EXPECT_FLOAT_EQ(HeroView::NormalizedWalkingSpeed(2.0f, -3.0f), 0.0f) << "a negative share";
    // A walking speed of zero has to give 0 instead of a division by zero, whose result would go
    // on into the animation.
    EXPECT_FLOAT_EQ(HeroView::NormalizedWalkingSpeed(2.0f, 0.0f), 0.0f);
    // The loudness is the landing speed over 5: 2.5 gives 0.5, and from 5 upward it stays at full
    // volume.
    EXPECT_FLOAT_EQ(HeroView::LandingVolumeScale(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(HeroView::LandingVolumeScale(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(HeroView::LandingVolumeScale(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(HeroView::LandingVolumeScale(9.0f), 1.0f);
}

// The value walks toward its target at its speed and stops there, from either side.
TEST(HeroViewMotion, SmoothFloatReachesItsTargetWithoutPassingIt) {
    // The argument is the speed in units per second; the value itself starts at 0.
    SmoothFloat value(2.0f);
    value.SetDerivedValue(1.0f);
    value.ManagedUpdate(0.2f);
    EXPECT_FLOAT_EQ(value.Value(), 0.4f);
    value.ManagedUpdate(0.2f);
    // Three updates of 0.2 s at speed 2 would add up to 1.2; the last step is cut short so that
    // the value lands on 1.
    value.ManagedUpdate(0.2f);
    EXPECT_FLOAT_EQ(value.Value(), 1.0f);
    value.SetDerivedValue(0.5f);
    value.ManagedUpdate(0.1f);
    EXPECT_FLOAT_EQ(value.Value(), 0.8f);
    // A long frame could move the value by 2, but only 0.3 is left to go, so it stops at 0.5 on
    // the way down too.
    value.ManagedUpdate(1.0f);
    EXPECT_FLOAT_EQ(value.Value(), 0.5f);
}

// Standing, the figure shows the end of a jump and eases its walking speed down at 2 per second, a frame late;
// turned left it says so.
TEST_F(HeroTest, TheViewSteersTheFigureFromTheHerosMovement) {
    Up();
    Tick(30);
    // The ticks move the hero; this update then writes the resulting state into the Animator, so
    // it has to come before the parameters are read.
    level->ManagedUpdate();
    HeroView& view = *hero->View;
    ASSERT_NE(view.Animator, nullptr);
    const Host::Animator& animator = *view.Animator;
    EXPECT_FLOAT_EQ(animator.GetFloat("ManualJumpParameter"), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("IsRight"), 1.0f);
    EXPECT_FALSE(animator.GetBool("Jumping"));
    EXPECT_FALSE(animator.GetBool("Freefall"));

    // The written speed follows the eased one a frame late, at 2 per second up and down.
    const auto follow = [&](InputAction held, float target) {
        // The chosen input stays held through the loop below, so the hero keeps walking, or keeps
        // standing for None, while the value eases.
        Hold(held);
        int eased = 0;
        float written = animator.GetFloat("BodyNormLocalSpeedX");
        // The exact float comparison works because the easing ends on the target itself. The limit
        // of 120 frames ends the loop if the value never arrives, and the check after it then
        // fails.
        for (int i = 0; i < 120 && written != target; ++i) {
            Tick();
            level->ManagedUpdate();
            const float next = animator.GetFloat("BodyNormLocalSpeedX");
            const float step = 2.0f * engine.time().deltaTime();
            const float easedNow = view.SmoothBodyNormLocalSpeedX().Value();
            // Frames in which the hero is still speeding up or slowing down are skipped, as the
            // value then eases toward a target that is itself moving. The frame that writes the
            // target is left out as well, because its last step may be shorter than a full one.
            if (view.SmoothBodyNormLocalSpeedX().DerivedValue() == target && next != target) {
                // The eased value is one step ahead of the written one, and less at the end: with
                // 0.98 written and a step of 0.03 the eased value is already 1, so the gap is
                // 0.02.
                EXPECT_NEAR(std::abs(easedNow - next), std::min(step, std::abs(target - next)), 1e-5f) << "a frame late";
                // In the first frame after a new target the written value may not have moved yet;
                // only frames in which it moved have to show a full step.
                if (written != next) {
                    EXPECT_NEAR(std::abs(next - written), step, 1e-5f);
                    ++eased;
                }
            }
            written = next;
        }
        EXPECT_FLOAT_EQ(written, target);
        // Makes sure that the value went there gradually: a jump straight to the target would pass
        // the checks in the loop without one eased step.
        EXPECT_GT(eased, 5);
    };
    follow(InputAction::MoveRight, 1.0f);
    EXPECT_TRUE(animator.GetBool("Moving"));
    follow(InputAction::None, 0.0f);
    EXPECT_FALSE(animator.GetBool("Moving"));

    Hold(InputAction::MoveLeft);
    Tick(5);
    level->ManagedUpdate();
    // The facing is a float of 1 or -1, not a flag.
    EXPECT_FLOAT_EQ(animator.GetFloat("IsRight"), -1.0f);
}

// Given another figure's Animator, whose parameters were listed in another order, the view steers that one
// from the next frame on, each parameter by its own name, and leaves the first as it was.
TEST_F(HeroTest, AnotherAnimatorGetsTheFramesParametersByTheirNames) {
    Up();
    Tick(30);
    level->ManagedUpdate();
    HeroView& view = *hero->View;
    ASSERT_NE(view.Animator, nullptr);
    Host::Animator& first = *view.Animator;
    // Its parameters are created by the Set calls below, in an order of their own, so a position
    // remembered from the first Animator would reach the wrong parameter here.
    Host::Animator& second = *Host::SceneObject::Create("Other figure")->AddComponent<Host::Animator>();
    // 5 is a value the view does not write for either float, so finding -1 and 0 later proves that
    // both were overwritten.
    second.SetFloat("IsRight", 5.0f);
    second.SetFloat("BodyNormLocalSpeedX", 5.0f);
    second.SetBool("Sitting", true);
    second.SetBool("Moving", false);
    second.SetBool("Unsteered", true);
    // Replacing the pointer is all that is done; the view has to notice the other Animator by
    // itself at its next update.
    view.Animator = &second;

    Hold(InputAction::MoveLeft);
    Tick(5);
    // Five ticks but one view update: the facing and Moving are current, while the walking speed
    // written is the eased value from before this update, still 0.
    level->ManagedUpdate();
    EXPECT_TRUE(second.GetBool("Moving"));
    EXPECT_FALSE(second.GetBool("Sitting"));
    EXPECT_FALSE(second.GetBool("Jumping"));
    EXPECT_TRUE(second.GetBool("Unsteered")) << "a parameter the view does not steer";
    EXPECT_FLOAT_EQ(second.GetFloat("IsRight"), -1.0f);
    EXPECT_FLOAT_EQ(second.GetFloat("ManualJumpParameter"), 1.0f);
    EXPECT_FLOAT_EQ(second.GetFloat("BodyNormLocalSpeedX"), 0.0f) << "the standing speed, a frame late";
    EXPECT_FALSE(first.GetBool("Moving")) << "the first figure is no longer steered";
    // The first Animator keeps the facing it had when the hero stood, although the hero has since
    // turned left.
    EXPECT_FLOAT_EQ(first.GetFloat("IsRight"), 1.0f);
}

// The heat is the fire damage taken as a share of what kills, and the figure's glow shows it.
TEST_F(HeroTest, TheFiguresGlowFollowsTheFireDamageTaken) {
    Up();
    Tick(2);
    HeroView& view = *hero->View;
    ASSERT_NE(view.HeatingEffect, nullptr);
    const float threshold = hero->FireDamageDeathThreshold->Get();
    // The heat is a share of this threshold, so the quarter set below means something only when it
    // is above zero.
    ASSERT_GT(threshold, 0.0f);
    hero->AccFireDamage->Set(threshold / 4.0f);
    level->ManagedUpdate();
    EXPECT_FLOAT_EQ(view.HeatingValue(), 0.25f);
    EXPECT_FLOAT_EQ(view.HeatingEffect->Heating(), 0.25f);
}

// A level object of the kinds a landing tells apart.
template <class... Kinds> class Ground final : public Common::IModel, public Kinds... {
public:
    // The level and model are null and Register does nothing, because these objects are only
    // handed to the hero's events and never join a level. What the view can tell them apart by is
    // the interfaces in Kinds.
    Assets::Scripts::Core::Gameplay::Level* Level() const override { return nullptr; }
    void Register(Assets::Scripts::Core::Gameplay::Level*) override {}
    Common::Model* GetModel() override { return nullptr; }
    const std::string& GetObjectName() const override { return mName; }
    const std::string& GetObjectType() const override { return mName; }

private:
    // A member, because both getters return a reference to it, which has to stay valid after the
    // call.
    std::string mName = "Ground";
};
using PlainGround = Ground<>;
using ConcreteGround = Ground<Mobs::IConcrete>;
using MetalGround = Ground<Mobs::IMetal>;
using BothGround = Ground<Mobs::IMetal, Mobs::IConcrete>;

// The first concrete or metal object below picks the clip, concrete winning for one that is both; nothing
// of either keeps the clip the sound had. Every landing restarts the sound.
TEST_F(HeroTest, ALandingSoundsOfTheFirstConcreteOrMetalBelow) {
    Up();
    HeroView& view = *hero->View;
    ASSERT_NE(view.LandingSound, nullptr);
    PlainGround plain;
    ConcreteGround concrete;
    MetalGround metal;
    BothGround both;
    const Host::AudioClip* const concreteClip = view.LandingConcreteSound;
    const Host::AudioClip* const metalClip = view.LandingMetalSound;
    ASSERT_NE(concreteClip, nullptr);
    ASSERT_NE(metalClip, nullptr);
    struct Case {
        const char* name;
        std::vector<Common::IModel*> below;
        const Host::AudioClip* clip;
    };
    // The order of the cases matters: the sound keeps its clip from one case to the next. The
    // plain ground expects the concrete clip left by the case before it, and the empty list
    // expects the metal one, so a case moved or inserted changes what its followers must expect.
    const Case cases[] = {
        {"metal", {&plain, &metal, &concrete}, metalClip},
        {"concrete before metal", {&concrete, &metal}, concreteClip},
        {"nothing of either keeps the clip", {&plain}, concreteClip},
        {"both count as concrete", {&both}, concreteClip},
        {"after metal, nothing below keeps metal", {&metal}, metalClip},
        {"nothing below at all", {}, metalClip},
    };
    for (const Case& c : cases) {
        // Taken before each landing, so the check below asks for exactly one more play, even where
        // the clip stays the same.
        const int played = view.LandingSound->PlayCount();
        hero->OnLanded.Raise(hero, c.below);
        EXPECT_EQ(view.LandingSound->Clip(), c.clip) << c.name;
        EXPECT_EQ(view.LandingSound->PlayCount(), played + 1) << c.name;
    }
}

// A landing on concrete puffs dust, on metal sparks, each moved to the feet and given the speed of the step
// before; nothing of either shows nothing, and a landing no faster than 2 downward shows nothing either.
TEST_F(HeroTest, ALandingShowsDustOnConcreteAndSparksOnMetalFastEnough) {
    Up();
    HeroView& view = *hero->View;
    ASSERT_NE(view.LandingDust(), nullptr);
    ASSERT_NE(view.LandingSparks(), nullptr);
    ASSERT_NE(view.BottomAnchor, nullptr);
    // Both effects must be ready before the first landing, not created by it.
    EXPECT_TRUE(view.LandingDust()->Awakened());
    EXPECT_TRUE(view.LandingSparks()->Awakened());
    EXPECT_NE(view.LandingDust(), view.LandingDustEffectTemplate->GetComponent<Assets::Scripts::Effects::LandingParticlesEffect>())
        << "a copy of the template";
    PlainGround plain;
    ConcreteGround concrete;
    MetalGround metal;
    BothGround both;
    struct Case {
        const char* name;
        std::vector<Common::IModel*> below;
        bool falling;
        int dust;
        int sparks;
    };
    // The first concrete or metal object decides alone: metal with concrete after it gives sparks
    // and no dust. The counts are compared as differences, so earlier cases do not add to later
    // ones.
    const Case cases[] = {
        {"concrete, fast", {&plain, &concrete, &metal}, true, 1, 0},
        {"metal, fast", {&metal, &concrete}, true, 0, 1},
        {"both count as concrete", {&both}, true, 1, 0},
        {"nothing of either", {&plain}, true, 0, 0},
        {"concrete, standing", {&concrete}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fall of a few steps, from high enough not to land before the raise.
        if (c.falling) {
            // The landing is raised by hand while the hero is still in the air, so the speed of
            // the step before is that of the fall.
            hero->SetPosition({6.0f, 8.0f});
            Tick(20);
        }
        // Read before the raise, so that it is the same speed the effect is given.
        const Nodus::Vector2f speed = hero->Strategy()->PreviousStepSpeed();
        const int dust = view.LandingDust()->Emissions();
        const int sparks = view.LandingSparks()->Emissions();
        hero->OnLanded.Raise(hero, c.below);
        EXPECT_EQ(view.LandingDust()->Emissions() - dust, c.dust);
        EXPECT_EQ(view.LandingSparks()->Emissions() - sparks, c.sparks);
        Assets::Scripts::Effects::LandingParticlesEffect* shown =
            c.dust > 0 ? view.LandingDust() : c.sparks > 0 ? view.LandingSparks() : nullptr;
        if (shown != nullptr) {
            // Confirms that the fall really passed the limit of 2, without which the expected dust
            // or sparks would have no ground.
            EXPECT_LT(speed.Y, -2.0f);
            EXPECT_FLOAT_EQ(shown->LastSpeed().Y, speed.Y);
            EXPECT_FLOAT_EQ(shown->transform().position().x, view.BottomAnchor->position().x);
            EXPECT_FLOAT_EQ(shown->transform().position().y, view.BottomAnchor->position().y);
        }
        // Brings the hero back down after a fall. The standing case relies on this, since it does
        // not place the hero itself and must not begin in the middle of a fall.
        hero->SetPosition({6.0f, 1.5f});
        Tick(2);
    }
}

// A jump plays the next clip of the playlist, never the same one twice running; a head hit picks its clip by
// the hit object's kind.
TEST_F(HeroTest, JumpsDrawFromThePlaylistAndHeadHitsSoundOfWhatWasHit) {
    Up();
    HeroView& view = *hero->View;
    ASSERT_NE(view.JumpSound, nullptr);
    // Null matches no clip, so the first jump passes the comparison whatever is drawn.
    const Host::AudioClip* last = nullptr;
    for (int i = 0; i < 9; ++i) {
        hero->OnJump.Raise();
        const Host::AudioClip* clip = view.JumpSound->Clip();
        ASSERT_NE(clip, nullptr);
        EXPECT_NE(clip, last) << "jump " << i;
        last = clip;
    }
    EXPECT_EQ(view.JumpSound->PlayCount(), 9);

    ConcreteGround concrete;
    MetalGround metal;
    hero->OnHeadPunch.Raise(&concrete);
    EXPECT_EQ(view.HeadPunchSound->Clip(), view.HeadPunchConcreteSound);
    hero->OnHeadPunch.Raise(&metal);
    EXPECT_EQ(view.HeadPunchSound->Clip(), view.HeadPunchMetalSound);
    EXPECT_EQ(view.HeadPunchSound->PlayCount(), 2);

    // The number raised with the attack reaches the Animator unchanged as the motion to play,
    // together with the trigger that starts it.
    hero->OnStartAttack.Raise(3);
    EXPECT_EQ(view.Animator->GetInteger("AttackMotion"), 3);
    EXPECT_TRUE(view.Animator->IsTriggerSet("Attack"));
}

// The fragments made so far, wherever they were put, but for the falling figure of the skin looks.
std::vector<Assets::Scripts::Effects::FragmentsFromExplosionEffect*> Fragments(const Host::Engine& engine,
                                                                               const HeroView& view) {
    // Searches the whole scene instead of the view's own objects, as the fragments may hang
    // anywhere in it.
    auto found = engine.activeScene()->FindComponents<Assets::Scripts::Effects::FragmentsFromExplosionEffect>(true);
    // The virus and electricity looks use the same component for their falling figure; counted
    // here, it would make those deaths seem to break into fragments. Both effects must be set on
    // the view when this is called.
    std::erase_if(found, [&view](const auto* fragments) {
        return fragments == view.VirusDestructionEffect->Falling() ||
               fragments == view.ElectricityDestructionEffect->Falling();
    });
    return found;
}

// The killing hit's kind picks the look; every death hides the eyes and freezes the figure.
TEST_F(HeroTest, EveryKindOfKillingHitStartsItsDeathLook) {
    using Common::DamageType;
    // The outcomes the checks tell apart. With None the eyes still go and the pose still freezes,
    // but no effect starts.
    enum class Look { Dissolve, Melt, Fragments, Virus, Electricity, None };
    struct Case {
        DamageType type;
        Look look;
        // The name of the scene object whose dissolve effect must start, as three effects share
        // that look; null for every other look.
        const char* dissolve;
    };
    // Radiation and RadiationSubstance differ: the first breaks the figure into fragments, the
    // second dissolves it.
    const Case cases[] = {
        {DamageType::Physical, Look::Fragments, nullptr},  {DamageType::Acid, Look::Dissolve, "Acid"},
        {DamageType::Virus, Look::Virus, nullptr},         {DamageType::Electrical, Look::Electricity, nullptr},
        {DamageType::Fire, Look::Melt, nullptr},           {DamageType::Radiation, Look::Fragments, nullptr},
        {DamageType::RadiationSubstance, Look::Dissolve, "Radiation"},
        {DamageType::Pressure, Look::None, nullptr},       {DamageType::Optical, Look::Fragments, nullptr},
        {DamageType::Plasma, Look::Fragments, nullptr},    {DamageType::RadiationSteam, Look::Fragments, nullptr},
        {DamageType::Rust, Look::Dissolve, "Rust"},        {DamageType::FermaGun, Look::Fragments, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case needs a new hero, because a death leaves the eyes hidden and the Animator off.
        Up();
        HeroView& view = *hero->View;
        ASSERT_NE(view.Body, nullptr);
        ASSERT_NE(view.Eyes, nullptr);
        // Counted anew for each case, so that fragments left from an earlier one cannot disturb
        // the comparison.
        const std::size_t fragmentsBefore = Fragments(engine, view).size();
        const Common::DamageSourceInfo hit(c.type, 1.0f, nullptr);
        hero->OnStartDestruction.Raise(&hit);

        EXPECT_FALSE(view.Eyes->sceneObject().activeSelf());
        EXPECT_FALSE(view.Animator->enabled()) << "the pose freezes";
        // Only the fragments take the place of the body; the other looks work on the figure, so it
        // has to stay visible.
        EXPECT_EQ(view.Body->enabled(), c.look != Look::Fragments);
        EXPECT_EQ(Fragments(engine, view).size(), fragmentsBefore + (c.look == Look::Fragments ? 1u : 0u));
        EXPECT_EQ(view.MeltingDestructionEffect->IsActive(), c.look == Look::Melt);
        ASSERT_NE(view.VirusDestructionEffect, nullptr);
        ASSERT_NE(view.ElectricityDestructionEffect, nullptr);
        const std::pair<const Assets::Scripts::Effects::SkinFallDestructionEffect*, Look> skins[] = {
            {view.VirusDestructionEffect, Look::Virus}, {view.ElectricityDestructionEffect, Look::Electricity}};
        for (const auto& [skin, look] : skins) {
            // Checked for both effects in every case, so a hit that starts the wrong one, or both,
            // is caught.
            EXPECT_EQ(skin->Activations(), c.look == look ? 1 : 0);
            if (c.look == look) {
                EXPECT_EQ(skin->Root(), &view.ModelRoot->sceneObject()) << "the figure falls away";
                EXPECT_FLOAT_EQ(skin->Length(), 2.5f);
                ASSERT_NE(skin->Falling(), nullptr);
                // The figure falls as one piece, its whole model root.
                EXPECT_EQ(skin->Falling()->Pieces, std::vector<Host::Transform*>{view.ModelRoot});
                ASSERT_NE(skin->Skin(), nullptr);
                // All the clones that make up the skin must be showing as soon as the look starts.
                EXPECT_EQ(skin->Skin()->Shown(), static_cast<int>(skin->Skin()->Clones().size()));
            }
        }
        for (Assets::Scripts::Effects::DissolveDestructionEffect* dissolve :
             {view.AcidDestructionEffect, view.RadiationDestruction, view.RustDestruction}) {
            // The null check has to come first, as comparing a string with a null character
            // pointer is undefined.
            const bool mine = c.dissolve != nullptr && dissolve->sceneObject().name() == c.dissolve;
            EXPECT_EQ(dissolve->IsActive(), mine) << dissolve->sceneObject().name();
            if (mine) {
                // A hit without a source starts at the hero's centre.
                EXPECT_FLOAT_EQ(dissolve->Point().X, hero->Bounds().Center().X);
                EXPECT_FLOAT_EQ(dissolve->Point().Y, hero->Bounds().Center().Y);
            }
        }
        if (c.look == Look::Melt) {
            EXPECT_FLOAT_EQ(view.MeltingDestructionEffect->Point().Y, hero->Bounds().Center().Y);
        }
        // Takes the dead hero's level down before the next case brings up its own.
        TearDownLevel();
        RunFrames(1);
    }
}

} // namespace
} // namespace HeroTests

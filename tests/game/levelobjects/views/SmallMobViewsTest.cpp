#include "../models/mobs/WalkerFixture.h"
#include "support/StrategyFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/SmallEffects.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/CableModel.h"
#include "game/levelobjects/models/mobs/CockroachModel.h"
#include "game/levelobjects/models/mobs/CoilModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"
#include "game/levelobjects/models/strategies/GarbageBriquetteStrategy.h"
#include "game/levelobjects/views/SmallMobViews.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Quaternion.h"
#include "host/core/Scene.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scenes/SceneManager.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace SmallMobViewsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
using Assets::Scripts::Core::ShotDamage;
using Assets::Scripts::DevTools::ViewRecords;
using Nodus::Bounds2f;
using Nodus::Vector2f;

constexpr float Dt = Nodus::Step::DeltaTime;

std::string LineOf(const Host::SceneComponent& view) {
    std::string className, values;
    if (!ViewRecords::Describe(view, className, values)) return "no line";
    return className + ": " + values;
}

// Views of the small mobs, built part by part on models in a level run one fixed step per frame.
class SmallMobViewsTest : public StrategyTests::StrategyTest {
protected:
    SmallMobViewsTest() {
        engine.loop().SetFrameLength(Dt);
        hum.SetName("Hum");
        hum.length = 60.0f;
        hum.frequency = 8000;
        thud.SetName("Thud");
        thud.length = 0.5f;
        thud.frequency = 8000;
    }

    Effects::AudioSourceExtended* Sound(Host::SceneObject& owner, const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &owner.transform());
        object->SetActive(false);
        auto* source = object->AddComponent<Host::AudioSource>();
        source->clip = &hum;
        source->loop = true;
        auto* sound = object->AddComponent<Effects::AudioSourceExtended>();
        object->SetActive(true);
        return sound;
    }

    Host::ParticleSystem* Particles(Host::SceneObject& owner, const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &owner.transform());
        object->SetActive(false);
        auto* system = object->AddComponent<Host::ParticleSystem>();
        system->playOnAwake = false;
        system->emissionRate = 0.0f;
        system->startLifetime = 1.0e30f;
        system->startSpeed = 0.0f;
        object->SetActive(true);
        return system;
    }

    Host::AnimationClip* Clip(const std::string& name, float length) {
        auto& clip = mClips.emplace_back(std::make_unique<Host::AnimationClip>());
        clip->SetName(name);
        clip->length = length;
        return clip.get();
    }

    // The instances of the template made in the scene, by the template's name.
    int Made(const std::string& name) {
        int made = 0;
        for (Host::SceneObject* object : engine.scenes().activeScene()->GetRootObjects())
            if (object->name().rfind(name, 0) == 0) ++made;
        return made;
    }

    // Frames of the game: the host's frame, then the level's fixed step and its per-frame list.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            Tick();
            level->ManagedUpdate();
        }
    }

    Host::AudioClip hum;
    Host::AudioClip thud;
    std::vector<std::unique_ptr<Host::AnimationClip>> mClips;
};

// Each shot sparks in the colour of the shooter's damage: entry 0, 1 and 2 for OneQuarter, Half and One;
// a list too short for the damage leaves the authored colour, and says so once.
TEST_F(SmallMobViewsTest, CableSparksTakeTheColourOfTheShotDamage) {
    auto& cable = Add<Mobs::CableModel>("Cable");
    auto* view = cable.sceneObject().AddComponent<Views::CableView>();
    view->Model = &cable;
    view->SparksOnAttack = Particles(cable.sceneObject(), "Sparks");
    view->AttackSound = Sound(cable.sceneObject(), "Zap");
    const Host::Color authored(0.5f, 0.5f, 0.5f, 1.0f);
    const std::vector<Host::Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    view->OnManagedEnable();

    struct Case {
        ShotDamage damage;
        std::size_t entries;
        Host::Color expected;
    };
    const Case cases[] = {{ShotDamage::OneQuarter, 3, colours[0]}, {ShotDamage::Half, 3, colours[1]},
                          {ShotDamage::One, 3, colours[2]},        {ShotDamage::One, 2, authored},
                          {ShotDamage::Half, 1, authored}};
    int shots = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.damage)) + " of " + std::to_string(c.entries));
        view->ShotDamageToColorForSparks.assign(colours.begin(), colours.begin() + static_cast<long>(c.entries));
        view->SparksOnAttack->startColor = Host::MinMaxGradient(authored);
        view->SparksOnAttack->Stop();
        cable.SetShotDamage(c.damage);
        cable.OnAttack.Raise();
        ++shots;
        EXPECT_EQ(view->SparksOnAttack->startColor.color, c.expected);
        EXPECT_TRUE(view->SparksOnAttack->isPlaying());
        EXPECT_EQ(view->AttackSound->PlayCount(), shots);
    }
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
    view->OnManagedDisable();
    cable.OnAttack.Raise();
    EXPECT_EQ(view->AttackSound->PlayCount(), shots) << "disabled, it follows no more";
}

// The attack clip starts over at every shot, also while the last one still plays; the reloading sound fades
// in and out; the destruction template is made where the gun stands.
TEST_F(SmallMobViewsTest, ThePlasmaGunRestartsItsAttackClipAtEveryShot) {
    auto& gun = Add<Mobs::PlasmaGunModel>("Gun");
    gun.transform().SetPosition({3.0f, 2.0f, 0.0f});
    auto* view = gun.sceneObject().AddComponent<Views::PlasmaGunView>();
    view->Model = &gun;
    view->ClipAnimation = gun.sceneObject().AddComponent<Host::Animation>();
    view->Attack = Clip("Attack", 1.0f);
    view->ClipAnimation->clips = {view->Attack};
    view->AttackSound = Sound(gun.sceneObject(), "Shot");
    view->ReloadingSound = Sound(gun.sceneObject(), "Reload");
    Host::SceneObject wreck("GunWreck");
    view->DestructionEffect = &wreck;
    view->OnManagedEnable();

    engine.loop().SetFrameLength(0.25f);
    gun.OnStartAttack.Raise();
    RunFrames(2);
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("Attack"));
    EXPECT_FLOAT_EQ(view->ClipAnimation->normalizedTime(), 0.5f);
    gun.OnStartAttack.Raise();
    EXPECT_FLOAT_EQ(view->ClipAnimation->normalizedTime(), 0.0f) << "from its start again";
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("Attack"));
    EXPECT_EQ(view->AttackSound->PlayCount(), 2);

    gun.OnStartReloading.Raise();
    EXPECT_TRUE(view->ReloadingSound->IsPlayingOrActive());
    gun.OnEndReloading.Raise();
    RunFrames(1);
    EXPECT_FALSE(view->ReloadingSound->IsPlayingOrActive()) << "faded out within its 0.2 s";

    gun.OnStartDestruction.Raise();
    EXPECT_EQ(Made("GunWreck"), 1);
}

// Wait plays the stay clip and Run the move clip; any other status plays nothing. The kind dresses every body
// renderer and the glow in shared materials; a Normal one has its glow off.
TEST_F(SmallMobViewsTest, TheCockroachPlaysByStatusAndIsDressedByKind) {
    auto& cockroach = Add<Mobs::CockroachModel>("Cockroach");
    auto* view = cockroach.sceneObject().AddComponent<Views::CockroachView>();
    view->Model = &cockroach;
    view->ClipAnimation = cockroach.sceneObject().AddComponent<Host::Animation>();
    view->StayClip = Clip("Stay", 1.0f);
    view->MoveClip = Clip("Move", 0.5f);
    view->ClipAnimation->clips = {view->StayClip, view->MoveClip};
    Host::Material normal, acid, radiation, acidGlow, radiationGlow;
    view->Normal = &normal;
    view->Acid = &acid;
    view->Radiation = &radiation;
    view->AcidGlow = &acidGlow;
    view->RadiationGlow = &radiationGlow;
    for (const char* name : {"Body", "Legs"})
        view->Renderers.push_back(
            Host::SceneObject::Create(name, &cockroach.transform())->AddComponent<Host::MeshRenderer>());
    view->GlowRenderers.push_back(
        Host::SceneObject::Create("Glow", &cockroach.transform())->AddComponent<Host::MeshRenderer>());
    view->OnManagedEnable();

    struct StatusCase {
        int status;
        const char* playing;
    };
    const StatusCase statuses[] = {{1, "Stay"}, {0, "Move"}, {2, "Move"}, {1, "Stay"}, {-1, "Stay"}};
    for (const StatusCase& c : statuses) {
        SCOPED_TRACE(c.status);
        cockroach.OnStatus.Raise(static_cast<Mobs::CockroachStatus>(c.status));
        EXPECT_TRUE(view->ClipAnimation->IsPlaying(c.playing));
        ASSERT_NE(view->ShownClip(), nullptr);
        EXPECT_EQ(view->ShownClip()->Name(), c.playing);
    }

    struct TypeCase {
        Mobs::CockroachType type;
        Host::Material* body;
        Host::Material* glow;
        bool glowing;
        const char* line;
    };
    const TypeCase types[] = {
        {Mobs::CockroachType::Radiation, &radiation, &radiationGlow, true, "type Radiation, glow on"},
        {Mobs::CockroachType::Acid, &acid, &acidGlow, true, "type Acid, glow on"},
        {Mobs::CockroachType::Normal, &normal, &normal, false, "type Normal, glow off"},
        {static_cast<Mobs::CockroachType>(7), &normal, &normal, false, "type ?, glow off"},
    };
    for (const TypeCase& c : types) {
        SCOPED_TRACE(c.line);
        cockroach.SetCockroachType(c.type);
        for (Host::Renderer* renderer : view->Renderers) EXPECT_EQ(renderer->sharedMaterial(), c.body);
        EXPECT_EQ(view->GlowRenderers[0]->sharedMaterial(), c.glow);
        EXPECT_EQ(view->GlowRenderers[0]->enabled(), c.glowing);
        EXPECT_EQ(LineOf(*view), std::string("CockroachView: status Wait, clip Stay, ") + c.line);
    }
}

using CoilViewTest = WalkerTests::WalkingMobTest;

// At 2 units a second a coil of radius 0.4 turns its body 5 radians a second, clockwise facing right and the
// other way mirrored; standing still it does not turn.
TEST_F(CoilViewTest, TheCoilRollsByTheDistanceOverItsRadius) {
    BringUp();
    struct Case {
        const char* name;
        Nodus::Flip2 flip;
        bool moving;
        float turned;
    };
    const Case cases[] = {{"right", Nodus::Flip2::No, true, -5.0f},
                          {"mirrored", Nodus::Flip2::Yes, true, 5.0f},
                          {"still", Nodus::Flip2::No, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mobs::CoilModel& coil = Coil(0.0f, c.flip);
        auto* view = coil.sceneObject().GetComponent<Views::CoilView>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(coil.ViewPart, view);
        view->RotationRoot = &Host::SceneObject::Create("Roll", &coil.transform())->transform();
        coil.Machine()->GetFloat("MoveSpeed").Set(2.0f);
        coil.Machine()->GetBool("Move").Set(c.moving);
        Tick(64);
        const Host::Vector3 spoke = view->RotationRoot->localRotation() * Host::Vector3::right();
        // The turn brought into (-pi, pi].
        const float expected = std::remainder(c.turned, 2.0f * std::numbers::pi_v<float>);
        EXPECT_NEAR(std::atan2(spoke.y, spoke.x), expected, 1e-3f);
        EXPECT_NEAR(spoke.z, 0.0f, 1e-5f) << "about Z only";
        EXPECT_NEAR(view->Rolled(), std::abs(c.turned), 1e-4f);
        EXPECT_NEAR(view->Distance(), c.moving ? 2.0f : 0.0f, 1e-4f);
        level->DestroyObject(&coil);
        Tick();
    }
}

// Hits closer together than TakeDamageInterval make one puff of EmitParticlesCountInTakeDamageInterval
// particles and one shake; a hit that destroys the briquette makes only its destruction template.
class BriquetteViewTest : public SmallMobViewsTest {
protected:
    BriquetteViewTest() {
        Block("Floor", Bounds2f(-20.0f, -1.0f, 20.0f, 0.0f));
        briquette = &Place<Mobs::GarbageBriquetteModel>("Briquette", {0.0f, 0.5f}, Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
        view = briquette->sceneObject().AddComponent<Views::GarbageBriquetteView>();
        view->Model = briquette;
        briquette->View = view;
        view->TakeDamageEffect = Particles(briquette->sceneObject(), "Dust");
        view->TakeDamageShakeEffect =
            Host::SceneObject::Create("Body", &briquette->transform())->AddComponent<Effects::ShakeEffect>();
        view->AirCutSound = Sound(briquette->sceneObject(), "Air");
        view->LandedSound = Sound(briquette->sceneObject(), "Landed");
        view->LandedAudioClips = {&thud};
        view->DestructionEffect = &crumbs;
    }

    void Hit(float value) { briquette->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Acid, value, nullptr)); }

    Host::SceneObject crumbs{"Crumbs"};
    Mobs::GarbageBriquetteModel* briquette = nullptr;
    Views::GarbageBriquetteView* view = nullptr;
};

TEST_F(BriquetteViewTest, HitsWithinTheIntervalPuffOnce) {
    BringUp();
    // Hits at 0, 1/16 and 1/8 s share one puff; the one at 14/64 s comes after the 0.2 s.
    for (const int frames : {4, 4, 6, 0}) {
        Hit(0.05f);
        Frames(frames);
    }
    EXPECT_EQ(view->Hits(), 4);
    EXPECT_EQ(view->Puffs(), 2);
    EXPECT_EQ(view->TakeDamageEffect->particleCount(), 6);
    EXPECT_EQ(view->TakeDamageShakeEffect->Activations(), 2);
    EXPECT_EQ(Made("Crumbs"), 0);
    EXPECT_EQ(LineOf(*view), "GarbageBriquetteView: hits 4, puffs 2, particles 6, landings 0");
}

TEST_F(BriquetteViewTest, ADestroyingHitMakesOnlyTheDestructionTemplate) {
    BringUp();
    Hit(1.0f);
    EXPECT_EQ(Made("Crumbs"), 1);
    EXPECT_EQ(view->Puffs(), 0);
    EXPECT_EQ(view->TakeDamageEffect->particleCount(), 0);
    EXPECT_EQ(view->TakeDamageShakeEffect->Activations(), 0);
}

// The air-cut sound plays while the body moves and stops at rest, but a paused frame leaves it as it was.
TEST_F(BriquetteViewTest, APausedFrameLeavesTheAirCutSound) {
    BringUp();
    EXPECT_TRUE(view->AirCutSound->IsPlayingOrActive()) << "played as the view is enabled";
    engine.time().SetTimeScale(0.0f);
    Frames(3);
    EXPECT_TRUE(view->AirCutSound->IsPlayingOrActive());
    engine.time().SetTimeScale(1.0f);
    Frames(1);
    EXPECT_FALSE(view->AirCutSound->IsPlayingOrActive()) << "at rest";
}

// Dropped from 3 up it lands at the speed it fell with in the step before, a fifth of which is the landing
// sound's volume.
TEST_F(BriquetteViewTest, TheLandingSoundsByTheSpeedBeforeLanding) {
    briquette->transform().SetPosition({0.0f, 3.5f, 0.0f});
    BringUp();
    float impact = 0.0f;
    float volume = -1.0f;
    Nodus::Subscription landed = briquette->Strategy()->OnLanded.Subscribe([&] {
        impact = briquette->Strategy()->PreviousStepSpeed().Length();
        volume = view->LandedSound->VolumeScale();
    });
    Frames(128);
    EXPECT_EQ(view->Landings(), 1);
    EXPECT_GT(impact, 1.0f) << "it fell";
    EXPECT_FLOAT_EQ(volume, impact / 5.0f);
    EXPECT_EQ(view->LandedSound->PlayCount(), 1);
    EXPECT_EQ(view->LandedSound->Clip(), &thud);
}

// Without landing clips there is nothing to draw: it lands without a sound, logged once.
TEST_F(BriquetteViewTest, WithoutLandingClipsItLandsSilently) {
    view->LandedAudioClips.clear();
    BringUp();
    briquette->Strategy()->OnLanded.Raise();
    briquette->Strategy()->OnLanded.Raise();
    EXPECT_EQ(view->Landings(), 2);
    EXPECT_EQ(view->LandedSound->PlayCount(), 0);
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
}

// A ball lightning on a ledge whose top is at y 9.75 or in the air beside it, its machine a store, with a view
// whose body takes the particles.
class BallViewTest : public SmallMobViewsTest {
protected:
    struct Reader : Nodus::Object {};

    BallViewTest() { Block("Ledge", Bounds2f(-2.0f, 8.5f, 2.0f, 9.75f)); }

    static constexpr float OnTheLedge = 0.0f;
    static constexpr float InTheAir = 10.0f;

    Mobs::BallLightingModel& Ball(float speed, float x = InTheAir) {
        auto& ball = Place<Mobs::BallLightingModel>("Ball", {x, 10.0f}, Bounds2f(-0.25f, -0.25f, 0.25f, 0.25f));
        ball.SetMoveSpeed(speed);
        ball.StateMachine = storage.get();
        view = ball.sceneObject().AddComponent<Views::BallLightingView>();
        view->Model = &ball;
        ball.View = view;
        view->Body = Particles(ball.sceneObject(), "Body");
        view->EmitterTransform = &Host::SceneObject::Create("Emitter", &ball.transform())->transform();
        view->FakeBody = Host::SceneObject::Create("Fake", &ball.transform())->AddComponent<Host::MeshRenderer>();
        view->EmitSound = Sound(ball.sceneObject(), "Crackle");
        return ball;
    }
    ~BallViewTest() override {
        if (handle) handle->Dispose();
    }

    std::unique_ptr<Host::TextAsset> storage =
        Definition(Storage({"Fly", "Move"}, {"MoveSpeed", "AcidDamage", "RadiationDamage"}));
    Views::BallLightingView* view = nullptr;
    Reader reader;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> handle;
};

// 60 particles a second living 0.4 s at speed factor 1, 120 living 0.2 s at factor 2; each leaves within the
// depth range, turned by the half range on a surface and by the full one in flight.
TEST_F(BallViewTest, TheBallEmitsBySpeed) {
    struct Case {
        float speed;
        bool flying;
        int perSecond;
        float lifetime;
        float halfRange;
    };
    const Case cases[] = {{1.5f, false, 60, 0.4f, 90.0f}, {3.0f, true, 120, 0.2f, 180.0f}};
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Mobs::BallLightingModel& ball = Ball(c.speed, c.flying ? InTheAir : OnTheLedge);
        Enable(ball);
        view->OnManagedEnable();
        handle = level->SmScene()->GetMachine(reader, ball);
        Frames(64);
        EXPECT_EQ(ball.IsFlying(), c.flying);
        EXPECT_NEAR(view->Emitted(), c.perSecond, 1);
        EXPECT_NEAR(view->EmittingTime(), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(view->LastLifetime(), c.lifetime);
        ASSERT_GT(view->Body->particleCount(), 0);
        const Host::Vector3 from = view->EmitterTransform->position();
        for (const Host::Particle& particle : view->Body->particles()) {
            EXPECT_LE(std::abs(particle.position.z - from.z), 0.3f + 1e-5f);
            EXPECT_LE(std::abs(particle.rotation3D.x - 90.0f), c.halfRange + 1e-3f);
            EXPECT_FLOAT_EQ(particle.rotation3D.y, 90.0f);
            EXPECT_FLOAT_EQ(particle.startLifetime, c.lifetime);
        }
        // Only the last lifetime's worth is still alive.
        EXPECT_NEAR(view->Body->particleCount(), c.perSecond * c.lifetime, 2);
        handle->Dispose();
        handle.reset();
        view->OnManagedDisable();
        ball.OnManagedDisable();
        level->DestroyObject(&ball.sceneObject());
        Frames(1);
    }
}

// Destroyed in flight it stops emitting at once, while its fake body still follows the pose the shock is
// centred on.
TEST_F(BallViewTest, DestroyedInFlightItStopsEmittingAndItsFakeBodyFollowsTheTrace) {
    BringUp();
    Mobs::BallLightingModel& ball = Ball(1.5f);
    Enable(ball);
    view->OnManagedEnable();
    handle = level->SmScene()->GetMachine(reader, ball);
    handle->GetBool("Move").Set(true);
    Frames(16);
    const int emitted = view->Emitted();
    EXPECT_GT(emitted, 0);
    ball.OnStartDestruction.Raise(nullptr);
    EXPECT_FALSE(view->EmitSound->IsPlaying());
    Frames(16);
    EXPECT_EQ(view->Emitted(), emitted);
    const Vector2f trace = ball.TracePose().first;
    EXPECT_NE(trace.X, ball.Position().X) << "the trace trails behind";
    EXPECT_EQ(view->FakeBody->transform().position(), Host::Vector3(trace.X, trace.Y, 0.0f));
}

// A speed factor of 0 or less has no interval to emit at: it emits nothing while so, logged once.
TEST_F(BallViewTest, AStillOrBackwardBallEmitsNothing) {
    BringUp();
    for (const float speed : {0.0f, -1.5f}) {
        SCOPED_TRACE(speed);
        Mobs::BallLightingModel& ball = Ball(speed);
        Enable(ball);
        view->OnManagedEnable();
        Frames(32);
        EXPECT_EQ(view->Emitted(), 0);
        EXPECT_EQ(view->Body->particleCount(), 0);
        ball.SetMoveSpeed(1.5f);
        Frames(32);
        EXPECT_NEAR(view->Emitted(), 30, 1) << "emitting again once it moves";
        view->OnManagedDisable();
        ball.OnManagedDisable();
        level->DestroyObject(&ball.sceneObject());
        Frames(1);
    }
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 2u) << "once per ball";
}

} // namespace
} // namespace SmallMobViewsTests

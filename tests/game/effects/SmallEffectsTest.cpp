/*
 * Runs short-lived effects for a counted number of frames and checks their state, transforms and
 * particles at the moments where something should change. Shake, scale and lattice are built on
 * inactive objects, so their fields can be set before activation. The particles effect is tried
 * both with a template elsewhere, which it copies, and with a system under its anchor, which it
 * restarts. The signal effect is created between two relays, emits through ManualEmit, and takes
 * its object away a lifetime after the last CompleteEmit.
 */
#include "EffectsFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/RoboSignalEffect.h"
#include "game/effects/SmallEffects.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "host/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace EffectsTests {
namespace {

using namespace Assets::Scripts::Effects;

// Returns the component on an inactive object, so its fields can be set before it first becomes
// active. The caller activates the object, which it gets through the optional out parameter.
template <class T> T& AddStopped(const char* name, Host::SceneObject** made = nullptr) {
    Host::SceneObject* object = Host::SceneObject::Create(name);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    if (made != nullptr) *made = object;
    return *component;
}

// The angle in degrees between the local rotation and none at all, whatever the axis.
float Tilt(const Host::Transform& transform) {
    return Host::Quaternion::Angle(transform.localRotation(), Host::Quaternion::identity());
}

// With attenuation the default shake runs down in 3 s and stops with its last tilt; without it, it goes on
// until Deactivate, which levels it; a delay holds it still first.
TEST_F(EffectsTest, AShakeRunsDownWithAttenuationOrGoesOnUntilDeactivated) {
    Host::SceneObject* object = nullptr;
    auto& shake = AddStopped<ShakeEffect>("Mob", &object);
    // The component is off when its object becomes active, so the shake starts only through the
    // two Activate calls that the last check counts.
    shake.SetEnabled(false);
    object->SetActive(true);
    engine.loop().SetFrameLength(0.25f);

    shake.AttenuationEnable = true;
    shake.Activate(0.0f);
    EXPECT_EQ(shake.CurrentState(), ShakeEffect::State::Playing);
    // 11 frames of 0.25 s are 2.75 s. The amount falls from 3 by 1 a second, which leaves 0.25.
    RunFrames(11);
    EXPECT_EQ(shake.CurrentState(), ShakeEffect::State::Playing);
    EXPECT_FLOAT_EQ(shake.CurrentAmount(), 0.25f);
    EXPECT_LE(Tilt(object->transform()), 3.0f * 0.25f + 1e-3f) << "within the amount about each axis";
    const Host::Quaternion last = object->transform().localRotation();
    // The 12th frame completes 3 s and stops the shake. That frame must not write a new tilt, so
    // the rotation is compared exactly.
    RunFrames(1);
    EXPECT_EQ(shake.CurrentState(), ShakeEffect::State::Stopped) << "3 s";
    EXPECT_FALSE(shake.enabled());
    EXPECT_EQ(object->transform().localRotation(), last) << "the last tilt stays";

    shake.AttenuationEnable = false;
    shake.Activate(1.0f);
    EXPECT_EQ(shake.CurrentState(), ShakeEffect::State::StartWithDelay);
    // The first shake left its last tilt behind; it is levelled here so that a tilt of 0 below
    // means that the delay moved nothing.
    object->transform().SetLocalRotation(Host::Quaternion::identity());
    // Four frames make up the delay of 1 s. The state turns to Playing in the last of them, and
    // the tilting starts with the frame after.
    RunFrames(4);
    EXPECT_EQ(shake.CurrentState(), ShakeEffect::State::Playing);
    EXPECT_EQ(Tilt(object->transform()), 0.0f) << "still while it waits";
    // 10 s is far beyond the 3 s of a shake that runs down, yet the amount is still the full 3.
    RunFrames(40);
    EXPECT_EQ(shake.CurrentState(), ShakeEffect::State::Playing);
    EXPECT_FLOAT_EQ(shake.CurrentAmount(), 3.0f);
    EXPECT_GT(Tilt(object->transform()), 0.0f);
    shake.Deactivate();
    EXPECT_EQ(shake.CurrentState(), ShakeEffect::State::Stopped);
    EXPECT_EQ(Tilt(object->transform()), 0.0f);
    EXPECT_EQ(shake.Activations(), 2);
}

// The scale holds for WaitBeforeTime, shrinks to nothing over ScaleTime and stays there; without a length
// it is gone once waited, even in a paused frame.
TEST_F(EffectsTest, AScaleEffectWaitsThenShrinksToNothing) {
    Host::SceneObject* object = nullptr;
    AddStopped<ScaleEffect>("Piece", &object);
    object->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    object->SetActive(true);
    // The times are left at their defaults: the scale is whole at 0.375 s, half at 0.625 s and
    // gone by 0.875 s. Eighths of a second add up without rounding, so the steps fall exactly on
    // these moments.
    engine.loop().SetFrameLength(0.125f);
    RunFrames(3);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(2.0f, 2.0f, 2.0f));
    RunFrames(2);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f) << "half way through ScaleTime";
    RunFrames(2);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(0.0f, 0.0f, 0.0f));
    // Running on must not take the scale below zero.
    RunFrames(4);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(0.0f, 0.0f, 0.0f));

    Host::SceneObject* quick = nullptr;
    auto& instant = AddStopped<ScaleEffect>("Quick", &quick);
    instant.ScaleTime = 0.0f;
    instant.WaitBeforeTime = 0.0f;
    quick->SetActive(true);
    // With a time scale of 0 no game time passes, so the effect may not depend on elapsed time to
    // finish when both its times are 0.
    engine.time().SetTimeScale(0.0f);
    RunFrames(1);
    EXPECT_EQ(quick->transform().localScale(), Host::Vector3(0.0f, 0.0f, 0.0f));
}

// The lattice: 27 particles at the centres of the sub-cubes of the unit cube, sized a third, white, with a
// lifetime within the start range; made once at creation, laid out when asked.
TEST_F(EffectsTest, TheEnergyLatticePutsOneParticleAtEachSubCubeCentre) {
    Host::SceneObject* object = nullptr;
    auto& lattice = AddStopped<EnergyCreationEffect>("Energy", &object);
    auto* particles = object->AddComponent<Host::ParticleSystem>();
    // With no start on waking, no emission and no speed, the system makes no particles of its own
    // and those of the lattice stay where they are put.
    particles->playOnAwake = false;
    particles->startLifetime = Host::MinMaxCurve(2.0f, 3.0f);
    particles->startSpeed = 0.0f;
    particles->emissionRate = 0.0f;
    lattice.Target = particles;
    engine.loop().SetFrameLength(0.0625f);
    object->SetActive(true);
    // The 27 particles are there on activation, before a frame has run.
    EXPECT_EQ(particles->particleCount(), 27);
    // The flag is a request: the next frame lays out the lattice and clears it.
    lattice.TryEmit = true;
    RunFrames(1);
    EXPECT_FALSE(lattice.TryEmit);
    EXPECT_TRUE(particles->isPlaying());
    ASSERT_EQ(particles->particleCount(), 27);
    std::vector<std::array<int, 3>> cells;
    for (const Host::Particle& particle : particles->particles()) {
        EXPECT_NEAR(particle.startSize3D.x, 1.0f / 3.0f, 1e-6f);
        EXPECT_EQ(particle.startColor, Host::Color::white());
        EXPECT_GE(particle.startLifetime, 2.0f);
        EXPECT_LE(particle.startLifetime, 3.0f);
        // The particles are emitted and aged within the same frame, so one frame length of 0.0625
        // s is already gone.
        EXPECT_NEAR(particle.remainingLifetime, particle.startLifetime - 0.0625f, 1e-5f) << "aged by its frame";
        const Host::Vector3& p = particle.position;
        // The centres lie at 1/6, 3/6 and 5/6 along each axis, so six times a coordinate is 1, 3
        // or 5 and can be compared as a whole number.
        cells.push_back({static_cast<int>(std::lround(p.x * 6.0f)), static_cast<int>(std::lround(p.y * 6.0f)),
                         static_cast<int>(std::lround(p.z * 6.0f))});
        // Shows that the rounding hid no offset from the true centre.
        EXPECT_NEAR(p.x * 6.0f, static_cast<float>(cells.back()[0]), 1e-5f);
    }
    // Sorted because the order in which the particles were emitted is not part of the check.
    std::sort(cells.begin(), cells.end());
    // 5000 by 3 by 3 would be 45000 particles. The request is dropped as a whole and the earlier
    // 27 remain.
    lattice.x = 5000;
    lattice.TryEmit = true;
    RunFrames(1);
    EXPECT_EQ(particles->particleCount(), 27) << "a lattice too large for any system is not made";
    // The nested loops produce the triples in ascending order, which matches the sorted cells
    // without a second sort.
    std::vector<std::array<int, 3>> want;
    for (int i : {1, 3, 5})
        for (int j : {1, 3, 5})
            for (int k : {1, 3, 5}) want.push_back({i, j, k});
    EXPECT_EQ(cells, want);
}

// The step relay raises its event with itself; the steam plays both puffs and its sound; the particles
// effect plays a copy of its template at the anchor.
TEST_F(EffectsTest, TheStepRelaySteamAndParticlesEffectsPlay) {
    // References are given as an object path and a component type, and they may name children that
    // are described later in the same text.
    auto& steam = Load<PressSteam>(R"([{"name": "Steam", "components": [
        {"type": "PressSteam", "fields": {"LeftSteam": {"object": "Steam/Left", "component": "ParticleSystem"},
         "RightSteam": {"object": "Steam/Right", "component": "ParticleSystem"},
         "Sound": {"object": "Steam", "component": "AudioSourceExtended"}}},
        {"type": "AudioSource"},
        {"type": "AudioSourceExtended", "fields": {"SoundSource": {"object": "Steam", "component": "AudioSource"}}}],
        "children": [
        {"name": "Left", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
        {"name": "Right", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]}])");
    ASSERT_NE(steam.LeftSteam, nullptr);
    steam.Activate();
    EXPECT_TRUE(steam.LeftSteam->isPlaying());
    EXPECT_TRUE(steam.RightSteam->isPlaying());
    EXPECT_EQ(steam.Sound->PlayCount(), 1);

    Host::SceneObject* press = Host::SceneObject::Create("Press");
    auto* generator = press->AddComponent<EventGenerator>();
    std::vector<EventGenerator*> raised;
    Nodus::Subscription listening =
        generator->OnEventStart.Subscribe([&](EventGenerator& g) { raised.push_back(&g); });
    generator->DoStep();
    generator->DoStep();
    // Two steps raise two events, each handing over the generator itself.
    EXPECT_EQ(raised, (std::vector<EventGenerator*>{generator, generator}));

    Host::SceneObject* gun = Host::SceneObject::Create("Gun");
    Host::SceneObject* muzzle = Host::SceneObject::Create("Muzzle", &gun->transform());
    muzzle->transform().SetPosition({4.0f, 2.0f, 0.0f});
    muzzle->transform().SetRotation(Host::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    // The flash stands at the root and not under the anchor, which is what makes the effect copy
    // it.
    Host::SceneObject* flash = Host::SceneObject::Create("Flash");
    // Inactive while playOnAwake is cleared, so the template does not start by itself when
    // switched on.
    flash->SetActive(false);
    auto* flashParticles = flash->AddComponent<Host::ParticleSystem>();
    flashParticles->playOnAwake = false;
    flash->SetActive(true);
    auto* shot = gun->AddComponent<ParticlesEffect>();
    shot->TargetTemplate = flashParticles;
    shot->Anchor = &muzzle->transform();
    shot->Activate();
    shot->Activate();
    const auto copies = Host::Engine::Current().activeScene()->FindComponents<Host::ParticleSystem>(true);
    int playing = 0;
    for (Host::ParticleSystem* copy : copies) {
        // Leaves out the template, systems that are not playing, and the ones whose name does not
        // begin with the template's, so that just the copies are counted.
        if (copy == flashParticles || !copy->isPlaying() || copy->sceneObject().name().find("Flash") != 0) continue;
        ++playing;
        // The template stands at the origin, so this place and turn can only come from the anchor.
        EXPECT_EQ(copy->transform().position(), Host::Vector3(4.0f, 2.0f, 0.0f));
        EXPECT_LT(Host::Quaternion::Angle(copy->transform().rotation(), muzzle->transform().rotation()), 0.01f);
    }
    EXPECT_EQ(playing, 2) << "each activation a copy, none removed";
    EXPECT_FALSE(flashParticles->isPlaying());
}

// A system placed under the anchor is the flash itself: each activation starts its pass over where it
// stands, its burst again, and no copy is made.
TEST_F(EffectsTest, AParticlesEffectOverASystemUnderItsAnchorRestartsIt) {
    Host::SceneObject* gun = Host::SceneObject::Create("Gun");
    Host::SceneObject* muzzle = Host::SceneObject::Create("Muzzle", &gun->transform());
    Host::SceneObject* flash = Host::SceneObject::Create("Flash", &muzzle->transform());
    flash->SetActive(false);
    auto* particles = flash->AddComponent<Host::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 1.0f;
    particles->emissionRate = 0.0f;
    // Longer than the test runs, so the first burst is still alive when the second is counted.
    particles->startLifetime = 5.0f;
    // Three particles at the very start of a pass. With the emission rate at 0, a new burst shows
    // that the pass began again.
    particles->bursts.push_back({0.0f, Host::MinMaxCurve(3.0f)});
    flash->SetActive(true);
    auto* shot = gun->AddComponent<ParticlesEffect>();
    shot->TargetTemplate = particles;
    shot->Anchor = &muzzle->transform();
    // Counts the scene's particle systems; an unchanged count shows that no copy was made.
    const auto systems = [] {
        return Host::Engine::Current().activeScene()->FindComponents<Host::ParticleSystem>(true).size();
    };
    const std::size_t before = systems();
    engine.loop().SetFrameLength(0.25f);

    shot->Activate();
    RunFrames(1);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->particleCount(), 3);
    EXPECT_FLOAT_EQ(particles->time(), 0.25f);
    shot->Activate();
    // No frame has run since the call, so Activate itself puts the time back to 0.
    EXPECT_FLOAT_EQ(particles->time(), 0.0f) << "a shot while it plays starts the pass over";
    RunFrames(1);
    // The restart keeps the particles that already exist: 3 from the first pass and 3 from the
    // second.
    EXPECT_EQ(particles->particleCount(), 6) << "a burst per shot, the first one's still ageing";
    EXPECT_EQ(systems(), before) << "no copy";
    EXPECT_EQ(&particles->transform(), &flash->transform());
}

// Two relays 4 units apart, a signal template and an effect still to be created. The members are
// initialised in the order they are declared, so an object has to stand before the component that
// is added to it.
class RoboSignalTest : public EffectsTest {
protected:
    Host::SceneObject* from = Host::SceneObject::Create("RelayA");
    Host::SceneObject* to = Host::SceneObject::Create("RelayB");
    Host::SceneObject* signalTemplate = Host::SceneObject::Create("Signal");
    Host::ParticleSystem* templateParticles = signalTemplate->AddComponent<Host::ParticleSystem>();
    Host::SceneObject* holder = Host::SceneObject::Create("RoboSignal");
    RoboSignalEffect* signal = holder->AddComponent<RoboSignalEffect>();

    RoboSignalTest() {
        // The template neither starts nor emits by itself, which leaves emission to ManualEmit.
        templateParticles->playOnAwake = false;
        templateParticles->emissionRate = 0.0f;
        templateParticles->startSpeed = 2.0f;
        templateParticles->startSize = 0.5f;
        to->transform().SetPosition({4.0f, 0.0f, 0.0f});
    }
};

// Speed 2 and size 0.5 in frames of 0.1 s: symbols leave in the third and the fifth frame, each living as
// long as it takes to arrive, growing and shrinking near the ends; no more than the count.
TEST_F(RoboSignalTest, SymbolsLeaveOneParticleSizeApartAndLiveUntilTheyArrive) {
    signal->Create(from->transform(), to->transform(), *signalTemplate, 3);
    ASSERT_NE(signal->Signal(), nullptr);
    Host::ParticleSystem& particles = *signal->Particles();
    // The effect works on a system of its own and not on the template's.
    EXPECT_NE(&particles, templateParticles);
    // A symbol lives as long as its way takes: 4 units at speed 2 are 2 s.
    EXPECT_FLOAT_EQ(signal->ParticleLifeTime(), 2.0f);
    EXPECT_FLOAT_EQ(particles.startLifetime.constant, 2.0f);
    EXPECT_EQ(particles.maxParticles, 3);
    // The instance is turned so that its forward axis points from the first relay to the second.
    EXPECT_LT((signal->Signal()->transform().forward() - Host::Vector3(1.0f, 0.0f, 0.0f)).magnitude(), 1e-5f);
    ASSERT_TRUE(particles.sizeOverLifetimeEnabled);
    EXPECT_EQ(particles.sizeOverLifetime.keys().size(), 7u);
    // Symbols start and end at a fifth of their size and have the full size half way.
    EXPECT_FLOAT_EQ(particles.sizeOverLifetime.Evaluate(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(particles.sizeOverLifetime.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(particles.sizeOverLifetime.Evaluate(1.0f), 0.2f);

    std::vector<int> frames;
    // Symbols are due every 0.5 / 2 = 0.25 s, at 0.25, 0.5 and 0.75 s, which steps of 0.1 s reach
    // in frames 3, 5 and 8. The time left over has to be carried on; starting from zero after each
    // symbol would give 3, 6 and 9.
    for (int frame = 1; frame <= 12; ++frame)
        if (signal->ManualEmit(0.1f)) frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector<int>{3, 5, 8})) << "then the count is reached";
    EXPECT_EQ(signal->Emitted(), 3);
    // ManualEmit is called without running engine frames, so no symbol has aged and all three are
    // still there.
    EXPECT_EQ(particles.particleCount(), 3);
    EXPECT_FLOAT_EQ(particles.particles()[0].startLifetime, 2.0f);
}

// Repeated CompleteEmit keeps the effect's object; it goes ParticleLifeTime after the last call, the signal
// instance staying; Destroy removes the instance.
TEST_F(RoboSignalTest, TheEffectGoesALifetimeAfterTheLastCompleteEmit) {
    signal->Create(from->transform(), to->transform(), *signalTemplate, 4);
    // Both are held as references that read null after destruction, because the effect's object
    // goes while the test runs.
    const Host::Ref<Host::ParticleSystem> instance = signal->Particles();
    const Host::Ref<RoboSignalEffect> effect = signal;
    engine.loop().SetFrameLength(0.25f);
    // 12 frames are 3 s, more than the lifetime of 2 s, so the effect survives only if each call
    // starts the wait again.
    for (int frame = 0; frame < 12; ++frame) {
        signal->CompleteEmit();
        RunFrames(1);
    }
    EXPECT_NE(effect.get(), nullptr) << "kept while completed every frame";
    // The frame run after the last CompleteEmit counts as well: with these six it makes 1.75 s,
    // and the next one completes the 2 s.
    RunFrames(6);
    EXPECT_NE(effect.get(), nullptr);
    RunFrames(1);
    EXPECT_EQ(effect.get(), nullptr) << "2 s after the last call";
    ASSERT_NE(instance.get(), nullptr) << "the signal instance stays";

    // The first effect no longer exists, so Destroy needs a new one. Unlike the timed end above,
    // it takes the signal instance with it.
    auto* again = Host::SceneObject::Create("RoboSignal")->AddComponent<RoboSignalEffect>();
    again->Create(from->transform(), to->transform(), *signalTemplate, 4);
    const Host::Ref<Host::ParticleSystem> second = again->Particles();
    again->Destroy();
    RunFrames(1);
    EXPECT_EQ(second.get(), nullptr);
}

// Relays at one point, or symbols without speed or size: nothing is sent and the signal completes at once,
// told once.
TEST_F(RoboSignalTest, ASignalWithoutAWayToTravelSendsNothingAndCompletesAtOnce) {
    const struct {
        const char* name;
        Host::Vector3 target;
        float speed;
        float size;
    } cases[] = {{"one point", {0.0f, 0.0f, 0.0f}, 2.0f, 0.5f},
                 {"no speed", {4.0f, 0.0f, 0.0f}, 0.0f, 0.5f},
                 {"no size", {4.0f, 0.0f, 0.0f}, 2.0f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the single warning expected below belongs to this case.
        ClearLogs();
        to->transform().SetPosition(c.target);
        templateParticles->startSpeed = c.speed;
        templateParticles->startSize = c.size;
        Host::SceneObject* object = Host::SceneObject::Create("RoboSignal");
        auto* still = object->AddComponent<RoboSignalEffect>();
        still->Create(from->transform(), to->transform(), *signalTemplate, 5);
        // Ten calls of 0.5 s add up to 5 s, far more than a usable signal would need for its first
        // symbol.
        for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(still->ManualEmit(0.5f));
        EXPECT_EQ(still->Emitted(), 0);
        // Completion is reached without a call to CompleteEmit.
        EXPECT_TRUE(still->EmitComplete());
        // One warning for the ten calls, not one a call.
        EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
        const Host::Ref<RoboSignalEffect> watched = still;
        RunFrames(1);
        EXPECT_EQ(watched.get(), nullptr) << "removed in its first frame";
    }
}

} // namespace
} // namespace EffectsTests

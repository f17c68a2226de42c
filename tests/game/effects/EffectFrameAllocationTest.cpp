/*
 * Runs two groups of effect components through the fixture's engine and checks that their frames
 * take no memory once warm. Each test wires its objects up, switches them on and runs 16 warm-up
 * frames, so that first-use allocations are over before an allocation scope opens on 64 more
 * frames. Set-up work has to stay ahead of that scope, or it would be counted as frame work.
 * Counters read afterwards show that the effects were busy and that the zero was not won by
 * idleness.
 */
#include "AllocCounter.h"
#include "EffectsFixture.h"

#include "game/effects/FlameEffects.h"
#include "game/effects/HeroEyes.h"
#include "game/effects/LandingParticlesEffect.h"
#include "game/effects/RoboSignalEffect.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/SceneAnimations.h"
#include "game/effects/SceneUtilities.h"
#include "game/effects/SmallEffects.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace EffectsTests {
namespace {

using namespace Assets::Scripts::Effects;

// Once warm, a shaking, turning, landing and signalling set of effects runs its frames, particles ageing and
// dying included, without taking memory.
TEST_F(EffectsTest, WarmSmallEffectsRunTheirFramesWithoutAllocating) {
    Host::SceneObject* object = Host::SceneObject::Create("Effects");
    // The object stays off while it is put together, so the particle settings and the dust's
    // particle system are in place before the components go live.
    object->SetActive(false);
    auto* shake = object->AddComponent<ShakeEffect>();
    auto* rotate = object->AddComponent<RotateEffect>();
    rotate->speed = 45.0f;
    auto* particles = object->AddComponent<Host::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.25f;
    particles->emissionRate = 0.0f;
    particles->startLifetime = 0.5f;
    // With no emission rate and no looping, this burst of 12 at time zero is the system's sole
    // source of particles. Their lifetime of 0.5 is four frames of 0.125, so they die within the
    // loops below.
    particles->bursts = {{0.0f, Host::MinMaxCurve(12.0f)}};
    auto* dust = object->AddComponent<LandingDustEffect>();
    dust->Particles = particles;
    object->SetActive(true);
    Host::SceneObject* relay = Host::SceneObject::Create("Relay");
    relay->transform().SetPosition({6.0f, 0.0f, 0.0f});
    Host::SceneObject* symbol = Host::SceneObject::Create("Symbol");
    auto* symbols = symbol->AddComponent<Host::ParticleSystem>();
    symbols->playOnAwake = false;
    symbols->startSpeed = 2.0f;
    symbols->startSize = 0.5f;
    auto* signal = Host::SceneObject::Create("RoboSignal")->AddComponent<RoboSignalEffect>();
    signal->Create(object->transform(), relay->transform(), *symbol, 1000);
    engine.loop().SetFrameLength(0.125f);

    dust->ManagedAwake();
    shake->Activate(0.0f);
    // The warm-up activates the dust on each frame, more densely than the measured loop does, so
    // that storage growing with the load has grown before counting starts.
    for (int frame = 0; frame < 16; ++frame) {
        dust->Activate({0.0f, -6.0f});
        signal->ManualEmit(0.125f);
        RunFrames(1);
    }
    const Bench::AllocationScope scope;
    for (int frame = 0; frame < 64; ++frame) {
        // Every fourth frame is 0.5 seconds apart, one particle lifetime, which puts births,
        // ageing and deaths inside the measured stretch.
        if (frame % 4 == 0) dust->Activate({0.0f, -8.0f});
        signal->ManualEmit(0.125f);
        RunFrames(1);
    }
    // The count is read first, because the scope is still open and the later checks could add
    // allocations of their own.
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(signal->Emitted(), 16);
    // The shake must still be playing after 80 frames of 0.125, ten seconds in all; had it
    // stopped, part of the measured frames would have tested nothing.
    EXPECT_EQ(shake->CurrentState(), ShakeEffect::State::Playing);
    EXPECT_GT(dust->Emissions(), 16);
}

// The level art's blinkers, movers, drifts, streaks, turns towards the camera and the hero's eyes take no
// memory in their frames once running.
TEST_F(EffectsTest, WarmArtComponentsRunTheirFramesWithoutAllocating) {
    Host::SceneObject* camera = Host::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Host::Camera>();
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});

    Host::SceneObject* art = Host::SceneObject::Create("Art");
    art->SetActive(false);
    auto* blinker = art->AddComponent<Blinker>();
    for (int i = 0; i < 3; ++i) blinker->objs.push_back(Host::SceneObject::Create("Lamp", &art->transform()));
    // The longest phase, 0.3, is far shorter than the two seconds of warm-up, so showing and
    // hiding both have time to happen before the scope opens.
    blinker->minShowTime = blinker->minHideTime = 0.1f;
    blinker->maxShowTime = blinker->maxHideTime = 0.3f;
    // The animation refers to this clip by address, so the clip has to outlive both frame loops.
    Host::AnimationClip clip;
    clip.SetName("Wave");
    clip.length = 1.0f;
    Host::SceneObject* figure = Host::SceneObject::Create("Figure");
    auto* animation = figure->AddComponent<Host::Animation>();
    animation->clip = &clip;
    animation->clips = {&clip};
    auto* blinks = art->AddComponent<BlinkAnimations>();
    blinks->animations = {animation};
    blinks->mintime = 0.2f;
    blinks->maxtime = 0.4f;
    art->AddComponent<BarrelDrift>();
    art->AddComponent<LookAtCamera>();
    art->AddComponent<ScalePulsar>();
    auto* plasma = art->AddComponent<PlasmaHead>();
    plasma->source = Host::SceneObject::Create("Streak", &art->transform());
    plasma->speed = 1.0f;
    auto* nozzle = art->AddComponent<SpawnFirespot>();

    Host::SceneObject* line = Host::SceneObject::Create("Line");
    line->SetActive(false);
    auto* path = line->AddComponent<Line>();
    // The points stand 40 apart, and ten seconds at speed 2 come to 20, so the cart has road left
    // for the whole run.
    for (const float x : {0.0f, 40.0f, 80.0f}) {
        Host::SceneObject* point = Host::SceneObject::Create("Point", &line->transform());
        point->transform().SetPosition({x, 0.0f, 0.0f});
        point->AddComponent<LinePoint>();
    }
    auto* mover = line->AddComponent<MoverByLine>();
    mover->Target = Host::SceneObject::Create("Cart");
    mover->Line = path;
    mover->Speed = 2.0f;

    Host::SceneObject* eyesObject = Host::SceneObject::Create("Eyes");
    eyesObject->SetActive(false);
    eyesObject->AddComponent<Host::MeshRenderer>();
    auto* eyes = eyesObject->AddComponent<HeroEyes>();
    eyes->blinkTime = {0.2f, 0.4f};
    eyes->moveTime = {0.1f, 0.3f};
    eyes->closeTime = 0.1f;

    // Going live comes last, when targets, points and time ranges are all set.
    for (Host::SceneObject* object : {art, line, eyesObject}) object->SetActive(true);
    engine.loop().SetFrameLength(0.125f);
    for (int frame = 0; frame < 16; ++frame) {
        // Turning the art by five degrees a frame gives the turn towards the camera something to
        // correct; a still object could hide the cost of that work.
        art->transform().SetRotation(Host::Quaternion::Euler(0.0f, 5.0f * static_cast<float>(frame), 0.0f));
        RunFrames(1);
    }
    // These two are taken after the warm-up, so the comparisons below prove activity in the
    // measured frames alone. The other counters run from the start of the test.
    const std::int32_t switches = blinker->Switches();
    const std::int32_t glances = eyes->Glances();
    const Bench::AllocationScope scope;
    // Counting on from 16 continues the turn without a jump, from 75 degrees to 80.
    for (int frame = 16; frame < 80; ++frame) {
        art->transform().SetRotation(Host::Quaternion::Euler(0.0f, 5.0f * static_cast<float>(frame), 0.0f));
        RunFrames(1);
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(blinker->Switches(), switches);
    EXPECT_GT(eyes->Glances(), glances);
    EXPECT_GT(blinks->Plays(), 2);
    EXPECT_EQ(plasma->Lines().size(), 8u);
    // The nozzle was given no settings and is expected to spawn nothing, so the test covers its
    // idle frames and not a spawn.
    EXPECT_EQ(nozzle->Spawned(), 0);
    EXPECT_GT(mover->Distance(), 10.0f);
}

} // namespace
} // namespace EffectsTests

#include "AllocCounter.h"
#include "EffectsFixture.h"

#include "game/effects/LandingParticlesEffect.h"
#include "game/effects/RoboSignalEffect.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/SmallEffects.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"

#include <gtest/gtest.h>

namespace EffectsTests {
namespace {

using namespace Assets::Scripts::Effects;

// Once warm, a shaking, turning, landing and signalling set of effects runs its frames, particles ageing and
// dying included, without taking memory.
TEST_F(EffectsTest, WarmSmallEffectsRunTheirFramesWithoutAllocating) {
    Host::SceneObject* object = Host::SceneObject::Create("Effects");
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
    for (int frame = 0; frame < 16; ++frame) {
        dust->Activate({0.0f, -6.0f});
        signal->ManualEmit(0.125f);
        RunFrames(1);
    }
    const Bench::AllocationScope scope;
    for (int frame = 0; frame < 64; ++frame) {
        if (frame % 4 == 0) dust->Activate({0.0f, -8.0f});
        signal->ManualEmit(0.125f);
        RunFrames(1);
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(signal->Emitted(), 16);
    EXPECT_EQ(shake->CurrentState(), ShakeEffect::State::Playing);
    EXPECT_GT(dust->Emissions(), 16);
}

} // namespace
} // namespace EffectsTests

/*
 * Plays a particle burst whose size follows the vertical landing speed. ManagedAwake must run
 * before the first Activate: it saves the authored burst count, which Activate then overwrites on
 * the particle system itself.
 */
#include "game/effects/LandingParticlesEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/particles/ParticleSystem.h"
#include "host/core/SceneObservers.h"

#include <cmath>

namespace Assets::Scripts::Effects {

void LandingParticlesEffect::ManagedAwake() {
    mAwake = true;
    mInitialCount = Particles != nullptr && !Particles->bursts.empty() ? Particles->bursts.front().count.constant : 0.0f;
}

void LandingParticlesEffect::Activate(const Nodus::Vector2f& speed) {
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    // The sign is dropped, so -6 and 6 count alike, and a speed of exactly MinimalSpeed shows
    // nothing.
    const float v = std::abs(speed.Y);
    if (v - MinimalSpeed <= 0.0f) return;
    ++mEmissions;
    mLastSpeed = speed;
    // Scaled from the saved count, not the last one, so landings don't compound: an authored 8
    // gives 16 at speed 10 and 4 at speed 2.5.
    mLastCount = v * mInitialCount / 5.0f;
    if (Particles == nullptr) return;
    if (!Particles->bursts.empty()) Particles->bursts.front().count = Host::MinMaxCurve(mLastCount);
    Particles->Play();
}

void LandingParticlesEffect::Declare(ClassTable& table) {
    table.Class<LandingParticlesEffect>("LandingParticlesEffect")
        .Field("MinimalSpeed", &LandingParticlesEffect::MinimalSpeed)
        .Field("Particles", &LandingParticlesEffect::Particles);
}

// Names LandingParticlesEffect as the base and adds no fields to it.
void LandingDustEffect::Declare(ClassTable& table) {
    table.Class<LandingDustEffect, LandingParticlesEffect>("LandingDustEffect");
}

void LandingSparksEffect::Declare(ClassTable& table) {
    table.Class<LandingSparksEffect, LandingParticlesEffect>("LandingSparksEffect");
}

} // namespace Assets::Scripts::Effects

#include "game/effects/LandingParticlesEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/particles/ParticleSystem.h"

#include <cmath>

namespace Assets::Scripts::Effects {

void LandingParticlesEffect::Activate(const Nodus::Vector2f& speed) {
    if (std::abs(speed.Y) - MinimalSpeed <= 0.0f) return;
    ++mEmissions;
    mLastSpeed = speed;
    if (Particles != nullptr) Particles->Play();
}

void LandingParticlesEffect::Declare(ClassTable& table) {
    table.Class<LandingParticlesEffect>("LandingParticlesEffect")
        .Field("MinimalSpeed", &LandingParticlesEffect::MinimalSpeed)
        .Field("Particles", &LandingParticlesEffect::Particles);
}

void LandingDustEffect::Declare(ClassTable& table) {
    table.Class<LandingDustEffect, LandingParticlesEffect>("LandingDustEffect");
}

void LandingSparksEffect::Declare(ClassTable& table) {
    table.Class<LandingSparksEffect, LandingParticlesEffect>("LandingSparksEffect");
}

} // namespace Assets::Scripts::Effects

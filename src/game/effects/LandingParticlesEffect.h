#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Vector2f.h"

namespace Host {
class ParticleSystem;
}

namespace Assets::Scripts::Effects {

// The puff at the hero's feet when it lands: a landing slower than MinimalSpeed shows nothing, a faster one
// plays the particles. For now it counts the landings it showed.
class LandingParticlesEffect : public Host::SceneComponent {
public:
    float MinimalSpeed = 2.0f;
    Host::ParticleSystem* Particles = nullptr;

    void ManagedAwake() { mAwake = true; }
    void Activate(const Nodus::Vector2f& speed);

    bool Awakened() const { return mAwake; }
    // Landings fast enough to show, and the speed of the last one.
    int Emissions() const { return mEmissions; }
    const Nodus::Vector2f& LastSpeed() const { return mLastSpeed; }

    static void Declare(ClassTable& table);

private:
    bool mAwake = false;
    int mEmissions = 0;
    Nodus::Vector2f mLastSpeed;
};

class LandingDustEffect : public LandingParticlesEffect {
public:
    static void Declare(ClassTable& table);
};

class LandingSparksEffect : public LandingParticlesEffect {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects

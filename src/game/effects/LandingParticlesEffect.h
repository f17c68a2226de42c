#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Vector2f.h"

namespace Host {
class ParticleSystem;
}

namespace Assets::Scripts::Effects {

// The puff at the hero's feet when it lands: a landing no faster downward than MinimalSpeed shows nothing,
// a faster one plays the particles with the first timed entry's authored count scaled by the speed over 5.
class LandingParticlesEffect : public Host::SceneComponent {
public:
    float MinimalSpeed = 2.0f;
    Host::ParticleSystem* Particles = nullptr;

    void ManagedAwake();
    void Activate(const Nodus::Vector2f& speed);

    bool Awakened() const { return mAwake; }
    int Activations() const { return mActivations; }
    // Landings fast enough to show, and the speed and count of the last one.
    int Emissions() const { return mEmissions; }
    const Nodus::Vector2f& LastSpeed() const { return mLastSpeed; }
    float LastCount() const { return mLastCount; }
    // The first timed entry's count as the template has it.
    float AuthoredCount() const { return mInitialCount; }

    static void Declare(ClassTable& table);

private:
    bool mAwake = false;
    float mInitialCount = 0.0f;
    int mActivations = 0;
    int mEmissions = 0;
    Nodus::Vector2f mLastSpeed;
    float mLastCount = 0.0f;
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

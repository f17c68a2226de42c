#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "host/particles/ParticleSystem.h"
#include "nodus/base/Event.h"

#include <vector>

namespace Assets::Scripts::Effects {

class AudioSourceExtended;

// Tilts its object at random by up to the current amount each frame, after an optional delay; with
// attenuation the amount runs down and the shake stops by itself.
class ShakeEffect : public Host::SceneComponent {
public:
    enum class State : int { Stopped = 0, StartWithDelay = 1, Playing = 2 };

    float Amount = 3.0f;
    float Attenuation = 1.0f;
    bool AttenuationEnable = false;

    void Activate(float delay);
    void Deactivate();
    void ResetValues();

    State CurrentState() const { return mState; }
    float CurrentAmount() const { return mCurrentAmount; }
    int Activations() const { return mActivations; }

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void Update() override;

private:
    State mState = State::Stopped;
    float mDelay = 0.0f;
    float mTimer = 0.0f;
    float mCurrentAmount = 0.0f;
    int mActivations = 0;
};

// Shrinks its object to nothing over ScaleTime after WaitBeforeTime, and keeps it there.
class ScaleEffect : public Host::SceneComponent {
public:
    float ScaleTime = 0.5f;
    float WaitBeforeTime = 0.5f;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    Host::Vector3 mInitialScale = Host::Vector3::one();
    float mScaleTimer = 0.0f;
    float mWaitTimer = 0.0f;
};

// Plays a copy of a particle template at the anchor; the copy stays. A system placed under the anchor
// already stands there: it starts its pass over instead, so a shot in a running level makes nothing.
class ParticlesEffect : public Host::SceneComponent {
public:
    Host::ParticleSystem* TargetTemplate = nullptr;
    Host::Transform* Anchor = nullptr;

    void Activate();

    static void Declare(ClassTable& table);
};

// The press's two puffs of steam with their sound.
class PressSteam : public Host::SceneComponent {
public:
    Host::ParticleSystem* LeftSteam = nullptr;
    Host::ParticleSystem* RightSteam = nullptr;
    AudioSourceExtended* Sound = nullptr;

    void Activate();

    static void Declare(ClassTable& table);
};

// Fills the unit cube with an x by x by x lattice of particles, one at each sub-cube centre, whenever
// TryEmit is set.
class EnergyCreationEffect : public Host::SceneComponent {
public:
    int x = 3;
    Host::ParticleSystem* Target = nullptr;
    bool TryEmit = false;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Host::Particle> mParticles;
};

// Relays a clip's step to its listeners.
class EventGenerator : public Host::SceneComponent {
public:
    Nodus::Event<EventGenerator&> OnEventStart;

    void DoStep() { OnEventStart.Raise(*this); }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects

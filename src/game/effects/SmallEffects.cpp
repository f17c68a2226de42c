/*
 * Small effects: a random shake, a shrink, particle starters, a pair of steam jets with a sound,
 * and a cube of particles. The shake is a state machine: Activate enables it and chooses between
 * waiting and playing, Update carries it on, and it ends stopped and disabled, either by fading
 * out or through Deactivate. The shrink runs by itself from the first update, the particle
 * starters act only when called, and the cube is laid out anew when TryEmit is set.
 */
#include "game/effects/SmallEffects.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/physics/Physics.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

#include <algorithm>
#include <cstdint>

namespace Assets::Scripts::Effects {

namespace SmallEffectsTime {
float Frame() {
    return Host::Engine::Current().time().deltaTime();
}
} // namespace SmallEffectsTime

void ShakeEffect::OnEnable() {
    ResetValues();
}

void ShakeEffect::ResetValues() {
    mTimer = 0.0f;
    mCurrentAmount = Amount;
}

void ShakeEffect::Activate(float delay) {
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    // Enabling comes before the fields are set, so the values written below stand whatever
    // OnEnable has reset.
    SetEnabled(true);
    mTimer = 0.0f;
    mDelay = delay;
    if (delay <= 0.0f) {
        mState = State::Playing;
        mCurrentAmount = Amount;
    } else {
        mState = State::StartWithDelay;
    }
}

void ShakeEffect::Deactivate() {
    SetEnabled(false);
    mState = State::Stopped;
    // Returns to no rotation, not to the one held before the shake, so the shaken transform should
    // be one that rests at identity.
    transform().SetLocalRotation(Host::Quaternion::identity());
}

void ShakeEffect::Update() {
    const float delta = SmallEffectsTime::Frame();
    // A frame without elapsed time keeps the last tilt; written this way round, the test also
    // stops a NaN.
    if (!(delta > 0.0f)) return;
    if (mState == State::StartWithDelay) {
        mTimer += delta;
        if (mTimer >= mDelay) {
            mState = State::Playing;
            // Time beyond the delay is dropped, and the first tilt comes with the next update.
            // With a delay of 0.5 and frames of 0.2, the third update starts the playing at 0.6.
            mTimer = 0.0f;
            mCurrentAmount = Amount;
        }
        return;
    }
    if (mState != State::Playing) return;
    mTimer += delta;
    if (AttenuationEnable) {
        // An Amount of 3 and an Attenuation of 2 leave 2 after half a second and 0 after one and a
        // half. Without attenuation the shake lasts until Deactivate.
        mCurrentAmount = std::max(mCurrentAmount - Attenuation * delta, 0.0f);
        if (mCurrentAmount <= 0.0f) {
            // The last tilt stays.
            mState = State::Stopped;
            SetEnabled(false);
            return;
        }
    }
    const Host::Vector3 u = Host::InsideUnitSphere([] { return Utils::RandomValue(); });
    // Each tilt replaces the last instead of adding to it, so the shake cannot drift. The vector
    // is at most 1 long, which keeps each angle within mCurrentAmount either way.
    transform().SetLocalRotation(Host::Quaternion::Euler(u * mCurrentAmount));
}

void ShakeEffect::Declare(ClassTable& table) {
    table.Class<ShakeEffect>("ShakeEffect")
        .Field("Amount", &ShakeEffect::Amount)
        .Field("Attenuation", &ShakeEffect::Attenuation)
        .Field("AttenuationEnable", &ShakeEffect::AttenuationEnable);
}

void ScaleEffect::Awake() {
    // Taken once; Update scales from this value and overwrites scale changes made elsewhere.
    mInitialScale = transform().localScale();
}

void ScaleEffect::Update() {
    const float delta = SmallEffectsTime::Frame();
    mWaitTimer += delta;
    if (mWaitTimer < WaitBeforeTime) return;
    // The update that ends the wait already counts in full. With a wait of 1, a ScaleTime of 2 and
    // frames of 0.5, the second update gives t = 0.25 and three quarters of the scale.
    mScaleTimer += delta;
    // Without a length the object is gone as soon as the wait is over.
    const float t = ScaleTime > 0.0f ? std::clamp(mScaleTimer / ScaleTime, 0.0f, 1.0f) : 1.0f;
    transform().SetLocalScale(mInitialScale * (1.0f - t));
}

void ScaleEffect::Declare(ClassTable& table) {
    table.Class<ScaleEffect>("ScaleEffect")
        .Field("ScaleTime", &ScaleEffect::ScaleTime)
        .Field("WaitBeforeTime", &ScaleEffect::WaitBeforeTime);
}

void ParticlesEffect::Activate() {
    if (TargetTemplate == nullptr) return;
    const Host::Transform& at = Anchor != nullptr ? *Anchor : transform();
    // A system already under the anchor is restarted in place; one from elsewhere serves as a
    // template, and each call makes a new instance at the anchor's pose.
    if (TargetTemplate->transform().IsChildOf(at)) {
        TargetTemplate->Stop();
        TargetTemplate->Play();
        return;
    }
    Host::ParticleSystem* instance = Host::Instantiate(*TargetTemplate, at.position(), at.rotation());
    if (instance != nullptr) instance->Play();
}

void ParticlesEffect::Declare(ClassTable& table) {
    table.Class<ParticlesEffect>("ParticlesEffect")
        .Field("TargetTemplate", &ParticlesEffect::TargetTemplate)
        .Field("Anchor", &ParticlesEffect::Anchor);
}

void PressSteam::Activate() {
    if (LeftSteam != nullptr) LeftSteam->Play();
    if (RightSteam != nullptr) RightSteam->Play();
    if (Sound != nullptr) Sound->Play(0.0f, 0.0f);
}

void PressSteam::Declare(ClassTable& table) {
    table.Class<PressSteam>("PressSteam")
        .Field("LeftSteam", &PressSteam::LeftSteam)
        .Field("RightSteam", &PressSteam::RightSteam)
        .Field("Sound", &PressSteam::Sound);
}

namespace SmallEffectsLattice {
// A lattice no particle system could hold is not made.
bool Fits(int size) {
    // Multiplied in 64 bits, because in a 32-bit int the cube would overflow from a size of 1291
    // on.
    return size > 0 && static_cast<std::int64_t>(size) * size * size <= Host::ParticleSystem::MostLiveParticles;
}
} // namespace SmallEffectsLattice

void EnergyCreationEffect::Awake() {
    if (Target != nullptr && SmallEffectsLattice::Fits(x)) Target->Emit(x * x * x);
}

void EnergyCreationEffect::Update() {
    if (!TryEmit) return;
    // Cleared before the checks, so a request without a target or with an unfit size is used up,
    // not left waiting.
    TryEmit = false;
    if (Target == nullptr || !SmallEffectsLattice::Fits(x)) return;
    // The edge of one cell: an x of 4 gives 0.25, so four particles side by side span a length of
    // 1.
    const float size = 1.0f / static_cast<float>(x);
    Target->startSize = Host::MinMaxCurve(size);
    // Sized for the whole cube, since the loops index up to x * x * x - 1.
    mParticles.resize(static_cast<std::size_t>(x) * x * x);
    Target->GetParticles(mParticles);
    const Host::MinMaxCurve& lifetime = Target->startLifetime;
    for (int i = 0; i < x; ++i)
        for (int j = 0; j < x; ++j)
            for (int k = 0; k < x; ++k) {
                // k runs fastest and each cell has its own index: with x = 4, the cell i = 1, j =
                // 2, k = 3 is 3 + 4 * (2 + 4 * 1) = 27.
                Host::Particle& particle = mParticles[static_cast<std::size_t>(k + x * (j + x * i))];
                const float life = lifetime.constantMin + (lifetime.constantMax - lifetime.constantMin) * Utils::RandomValue();
                // Both lifetimes get the same value, so each particle stands at the start of its
                // life.
                particle.remainingLifetime = life;
                particle.startLifetime = life;
                particle.startSize3D = {Target->startSize.constant, Target->startSize.constant, Target->startSize.constant};
                // For an x of 4 the centres are 0.125, 0.375, 0.625 and 0.875; the cube runs from
                // 0 to 1 on each axis and is not centred on the origin.
                const auto centre = [this](int n) { return (static_cast<float>(n) + 0.5f) / static_cast<float>(x); };
                particle.position = {centre(i), centre(j), centre(k)};
                particle.startColor = Host::Color::white();
            }
    // The loops changed only the list held here; this hands it back to the system.
    Target->SetParticles(mParticles);
    Target->Play();
}

void EnergyCreationEffect::Declare(ClassTable& table) {
    table.Class<EnergyCreationEffect>("EnergyCreationEffect")
        .Field("x", &EnergyCreationEffect::x)
        .Field("Target", &EnergyCreationEffect::Target)
        .Field("TryEmit", &EnergyCreationEffect::TryEmit);
}

void EventGenerator::Declare(ClassTable& table) {
    table.Class<EventGenerator>("EventGenerator").Operation("DoStep", &EventGenerator::DoStep);
}

} // namespace Assets::Scripts::Effects

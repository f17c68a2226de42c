#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Subscription.h"

#include <cstdint>

namespace Host {
class Animation;
class AnimationClip;
class ParticleSystem;
} // namespace Host

namespace Assets::Scripts::Effects {
class AcidDestructionEffect;
class AudioSourceExtended;
class CommonHeatingEffect;
class FragmentsFromExplosionEffect;
class ShakeEffect;
class SkinEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Common {
struct DamageSourceInfo;
class IRustDamageTaker;
} // namespace Assets::Scripts::LevelObjects::Models::Common

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class CleanerModel;
}

namespace Assets::Scripts::LevelObjects::Views {

// The brush's turning clip, its speed ramped from one value to another after an optional delay; it sleeps
// between changes.
class CleanerBrushRotation : public Host::SceneComponent {
public:
    enum class State : std::int32_t { Sleeping = 0, Changing = 1, ChangeWithDelay = 2 };

    // Editor-set.
    Host::Animation* Animation = nullptr;
    Host::AnimationClip* Clip = nullptr;

    void Initialize();
    void Activate(float delay, float transitionTime) { Change(delay, transitionTime, 0.0f, 1.0f); }
    void Deactivate(float delay, float transitionTime);
    // The end speed is scale times the clip's own pace.
    void Scale(float delay, float scale, float transitionTime);
    void Change(float delay, float transitionTime, float startSpeed, float endSpeed);

    State CurrentState() const { return mState; }
    const Effects::AnimationClipCache& ClipCache() const { return mClipCache; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Effects::AnimationClipCache mClipCache;
    State mState = State::Sleeping;
    float mDelay = 0.0f;
    float mTimer = 0.0f;
    float mStartSpeed = 0.0f;
    float mEndSpeed = 0.0f;
    float mTransitionTime = 0.0f;
};

// The working bubbles, started at once or after a delay.
class CleanerBubblesInWorking : public Host::SceneComponent {
public:
    enum class State : std::int32_t { Stopped = 0, PlayWithDelay = 1, Playing = 2 };

    // Editor-set.
    Host::ParticleSystem* Particles = nullptr;

    void Initialize();
    void Activate(float delay);
    void Deactivate();

    State CurrentState() const { return mState; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Play();

    State mState = State::Stopped;
    float mTimer = 0.0f;
    float mDelay = 0.0f;
};

// The bubbles of one attack: they rise along the attacked object for EffectTime, stop emitting, and the
// effect removes itself once its particles have had their lives.
class CleanerAttackEffect : public Host::SceneComponent {
public:
    // Editor-set.
    Host::ParticleSystem* Target = nullptr;
    Host::ParticleSystem* SubTarget = nullptr;
    float EffectTime = 1.0f;
    Host::Vector3 Displacement{0.0f, 1.0f, 0.0f};

    void Width(float width);
    void SetPosition(const Host::Vector3& position) { mStartPosition = position; }

    float Timer() const { return mTimer; }
    float DestroyTime() const { return mDestroyTime; }
    const Host::Vector3& StartPosition() const { return mStartPosition; }

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    Host::Vector3 mStartPosition;
    float mTimer = 0.0f;
    float mDestroyTime = 0.0f;
};

// The cleaner's look: brush, work sound, shake and bubbles through wake, attack and shut-down, the electric
// skin while stunned, the glow of the last seconds of a limited life and the look of its death.
class CleanerView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Seconds before the end of a limited life from which the cleaner glows.
    static constexpr float HeatingTime = 3.0f;

    // How the cleaner went; for the records.
    enum class Destruction { None, Acid, Fragments };

    // Editor-set.
    Models::Mobs::CleanerModel* Model = nullptr;
    CleanerBrushRotation* BrushRotationEffect = nullptr;
    float BrushRotationEffectTransitionTime = 0.4f;
    CleanerBubblesInWorking* BubblesEffect = nullptr;
    Effects::ShakeEffect* ShakeEffect = nullptr;
    float ShakeAmount = 3.0f;
    Effects::AudioSourceExtended* WorkSound = nullptr;
    float SoundTransitionTime = 0.4f;
    // A template: one made at each attack.
    CleanerAttackEffect* BubblesEffectInAttack = nullptr;
    float BrushRotationScaleInAttackMode = 1.5f;
    float BrushRotationTransitionTimeInAttack = 0.2f;
    float ShakeAmountInAttack = 8.0f;
    float SoundVolumeScaleInAttackMode = 1.5f;
    float SoundPitchScaleInAttackMode = 1.1f;
    float SoundScaleInAttackModeTransitionTime = 0.3f;
    Effects::SkinEffect* ElectricityEffect = nullptr;
    Effects::AcidDestructionEffect* AcidDestruction = nullptr;
    Effects::FragmentsFromExplosionEffect* DestructionEffect = nullptr;
    Effects::CommonHeatingEffect* HeatingEffect = nullptr;
    Host::SceneObject* Root = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // Run by the cleaner every frame.
    void ManagedUpdate();

    void OnStartActivation();
    void OnDeactivated();
    void OnStartAttack(Models::Common::IRustDamageTaker* target);
    void OnAttack();
    void OnEndOfAttack();
    void OnDyingStart(const Models::Common::DamageSourceInfo* damage);
    void OnElectricStunChanged();

    int Attacks() const { return mAttacks; }
    // The glow last set; 0 while none was.
    float Glow() const { return mGlow; }
    Destruction DestructionLook() const { return mDestruction; }
    // The attack effect of the present or last attack, while it exists.
    CleanerAttackEffect* AttackEffect() const;

    static void Declare(ClassTable& table);

private:
    void Unsubscribe();

    Host::Ref<Host::SceneObject> mAttackEffectInstance;
    Host::Vector3 mAttackEffectOffset;
    int mAttacks = 0;
    float mGlow = 0.0f;
    Destruction mDestruction = Destruction::None;

    Nodus::Subscription mStartActivation;
    Nodus::Subscription mDeactivated;
    Nodus::Subscription mStartAttack;
    Nodus::Subscription mAttack;
    Nodus::Subscription mEndOfAttack;
    Nodus::Subscription mStartDestruction;
    Nodus::Subscription mElectricStunChanged;
};

} // namespace Assets::Scripts::LevelObjects::Views

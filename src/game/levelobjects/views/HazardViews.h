/*
 * Declares the scene components that show hazard models. Each holds a Model pointer, and those
 * that react to it keep their subscriptions as members, filled in OnManagedEnable and reset in
 * OnManagedDisable. The handlers are private and run only through these subscriptions, while the
 * public getters let others read a view's progress without changing it. Rebuild does nothing in
 * these views, and the armature and fan views do nothing on enable or disable either.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Subscription.h"

#include <optional>

namespace Host {
class Animation;
class AnimationClip;
class ParticleSystem;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class RotateEffect;
class ShakeEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Static {
class ArmatureModel;
class ChopperModel;
class FanModel;
class MineModel;
class SawModel;
class SpikesModel;
class TrapModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::LevelObjects::Views {

// Beeps and blinks every BeepPeriod; once the countdown runs the periods shrink geometrically, so that the
// beeps crowd together toward the blast at the end of the mine's waiting time.
class MineView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr const char* InitialBlinkColorMaterialParameterName = "_PaintingColor";

    // Editor-set.
    Models::Static::MineModel* Model = nullptr;
    Host::SceneObject* Explosion = nullptr;
    Effects::AudioSourceExtended* BeepSound = nullptr;
    // Seconds between beeps at rest. The countdown overwrites it with its own shrinking periods,
    // so afterwards it no longer holds the editor's value.
    float BeepPeriod = 3.0f;
    Host::Renderer* BeepBlinkRenderer = nullptr;
    Host::Color BlinkColor{1.0f, 0.0f, 0.0f, 1.0f};
    // Counted in fixed steps, not rendered frames.
    int BlinkHoldFrames = 2;
    // The first countdown period is the waiting time divided by this, and the ratio between
    // periods is 1 - 1 / factor. At 3 the first period takes a third of the wait and the ratio is
    // 2/3. Only a factor above 1 puts the ratio between 0 and 1.
    float ActivationPeriodFactor = 3.0f;

    bool CountdownRuns() const { return mSelfDestructionActivated; }
    bool BlinkShown() const { return mResetBlinkColor; }
    // Fixed steps and beeps since the view was enabled.
    int Steps() const { return mSteps; }
    int Beeps() const { return mBeeps; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // At each of the mine's fixed steps.
    void ManagedFixedUpdate();

    static void Declare(ClassTable& table);

private:
    void OnSelfDestructionActivated();
    void OnExplosion();
    void SetBlinkColor(const Host::Color& color);

    // The countdown's series: period number mN lasts mA1 * mQ^(mN - 1), and mN is the number of
    // the period that the next beep will set. They mean nothing until the countdown starts.
    float mA1 = 0.0f;
    float mQ = 0.0f;
    int mN = 0;
    bool mSelfDestructionActivated = false;
    // Seconds since the last beep, overshoot included. Setting it to a full period makes the next
    // step beep.
    float mTimer = 0.0f;
    // Fixed steps since the blink began; it has a meaning only while mResetBlinkColor is set.
    int mBlinkFrame = 0;
    Host::Color mInitialBlinkColor;
    bool mResetBlinkColor = false;
    int mSteps = 0;
    int mBeeps = 0;
    // Keeps the error to one line per view; a new enable does not clear it.
    bool mBadCountdownLogged = false;
    Nodus::Subscription mActivated;
    Nodus::Subscription mExploded;
    Nodus::Subscription mDestruction;
};

// Warning, attack, reload and idle clips and sounds in the machine's times.
class SpikesView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::SpikesModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* Idle = nullptr;
    Host::AnimationClip* Attack = nullptr;
    Effects::AudioSourceExtended* WarningSound = nullptr;
    Effects::AudioSourceExtended* AttackSound = nullptr;
    Host::AnimationClip* Reload = nullptr;

    const Effects::AnimationClipCache& AttackClip() const { return mAttackCache; }
    const Effects::AnimationClipCache& ReloadClip() const { return mReloadCache; }
    // Counts on across enables, unlike the mine's counters, which start again at zero.
    int Attacks() const { return mAttacks; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStartWaitBeforeAttack();
    void OnStartAttack();
    void OnStartReload();
    void OnStartIdle();

    // Default-made until OnManagedEnable assigns them from ClipAnimation and the clips.
    Effects::AnimationClipCache mIdleCache;
    Effects::AnimationClipCache mAttackCache;
    Effects::AnimationClipCache mReloadCache;
    Nodus::Subscription mWaitSub;
    Nodus::Subscription mAttackSub;
    Nodus::Subscription mReloadSub;
    Nodus::Subscription mIdleSub;
    int mAttacks = 0;
};

// Strikes with its clip and sounds, shakes under damage at most once per TakeDamageInterval, and leaves its
// destruction effect behind.
class TrapView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // A constant rather than a declared field, so content cannot set it.
    static constexpr float TakeDamageInterval = 0.2f;

    // Editor-set.
    Models::Static::TrapModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* Idle = nullptr;
    Host::AnimationClip* Attack = nullptr;
    Effects::AudioSourceExtended* WarningSound = nullptr;
    Effects::AudioSourceExtended* AttackSound = nullptr;
    Effects::ShakeEffect* TakeDamageShakeEffect = nullptr;
    Host::SceneObject* DestructionEffect = nullptr;

    const Effects::AnimationClipCache& AttackClip() const { return mAttackCache; }
    float TakeDamageRestTimer() const { return mTakeDamageRestTimer; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStartAttack();
    void OnAttack();
    void OnStartIdle();
    void OnStartDestruction();
    void OnTakeDamage(float value);

    // What is left of the rest between shakes. It starts at zero, so the first damage shakes at
    // once, and it may end slightly below zero.
    float mTakeDamageRestTimer = 0.0f;
    Effects::AnimationClipCache mIdleCache;
    Effects::AnimationClipCache mAttackCache;
    // A subscription added here must also be reset in OnManagedDisable, or its handler goes on
    // running while the view is disabled.
    Nodus::Subscription mStartAttackSub;
    Nodus::Subscription mAttackSub;
    Nodus::Subscription mIdleSub;
    Nodus::Subscription mDestructionSub;
    Nodus::Subscription mDamageSub;
};

// The blade turns while the saw works; sparks fly backwards from where it cuts.
class SawView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::SawModel* Model = nullptr;
    Host::ParticleSystem* Sparks = nullptr;
    // The member has the name of its type and hides it inside the class, so the type needs the
    // Effects qualifier there.
    Effects::RotateEffect* RotateEffect = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnWorkingModeChanged();
    void OnAttack(std::optional<Nodus::Direction2> direction);

    Nodus::Subscription mModeSub;
    Nodus::Subscription mAttackSub;
};

// Follows two separate model states: the working mode drives WorkSound and RotateEffect, and the
// attack state drives AttackSound alone, so the attack sound can stop while the work sound plays
// on.
class ChopperView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::ChopperModel* Model = nullptr;
    Effects::AudioSourceExtended* WorkSound = nullptr;
    Effects::AudioSourceExtended* AttackSound = nullptr;
    Effects::RotateEffect* RotateEffect = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnWorkingModeChanged();
    void OnAttackStateChanged();

    Nodus::Subscription mModeSub;
    Nodus::Subscription mAttackSub;
};

// Entirely authored looks.
class ArmatureView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::ArmatureModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

// Subscribes to nothing, so it has nothing to let go on disable; it only ties its Model to the
// scene object.
class FanView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::FanModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views

#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "nodus/base/AngleData.h"
#include "nodus/base/Random.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <vector>

namespace Host {
class Animation;
class AnimationClip;
class AudioClip;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class FragmentsFromExplosionEffect;
class ShakeEffect;
class StretchEffectWhenFalling;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class BallLightingModel;
class CableModel;
class CockroachModel;
class CoilModel;
class GarbageBriquetteModel;
class PlasmaGunModel;
enum class CockroachStatus : std::int32_t;
} // namespace Assets::Scripts::LevelObjects::Models::Mobs

namespace Assets::Scripts::LevelObjects::Views {

// Idle and attack clips; each shot sounds and throws sparks in the colour of the shooter's damage.
class CableView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::CableModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* Idle = nullptr;
    Host::AnimationClip* Attack = nullptr;
    Host::ParticleSystem* SparksOnAttack = nullptr;
    // By shot damage: OneQuarter, Half, One.
    std::vector<Host::Color> ShotDamageToColorForSparks;
    Effects::AudioSourceExtended* AttackSound = nullptr;
    Host::SceneObject* DestructionEffect = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStartIdle();
    void OnStartAttack();
    void OnAttack();
    void OnStartDestruction();

    Effects::AnimationClipCache mIdleCache;
    Effects::AnimationClipCache mAttackCache;
    bool mMissingColourLogged = false;
    Nodus::Subscription mIdleSub;
    Nodus::Subscription mStartAttackSub;
    Nodus::Subscription mAttackSub;
    Nodus::Subscription mDestructionSub;
};

// Restarts its attack clip at every shot and fades its reloading sound in and out.
class PlasmaGunView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::PlasmaGunModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* Attack = nullptr;
    Effects::AudioSourceExtended* AttackSound = nullptr;
    float AttackSoundTransition = 0.2f;
    Effects::AudioSourceExtended* ReloadingSound = nullptr;
    float ReloadingSoundTransition = 0.2f;
    Host::SceneObject* DestructionEffect = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnStartAttack();
    void OnStartReloading();
    void OnEndReloading();
    void OnStartDestruction();

    Effects::AnimationClipCache mAttackCache;
    Nodus::Subscription mStartAttackSub;
    Nodus::Subscription mStartReloadingSub;
    Nodus::Subscription mEndReloadingSub;
    Nodus::Subscription mDestructionSub;
};

// Stay and move clips by the cockroach's status; dressed by its kind in shared materials.
class CockroachView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::CockroachModel* Model = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    Host::AnimationClip* StayClip = nullptr;
    Host::AnimationClip* MoveClip = nullptr;
    std::vector<Host::Renderer*> Renderers;
    std::vector<Host::Renderer*> GlowRenderers;
    Host::Material* Normal = nullptr;
    Host::Material* Acid = nullptr;
    Host::Material* Radiation = nullptr;
    Host::Material* AcidGlow = nullptr;
    Host::Material* RadiationGlow = nullptr;

    // The cache of the clip last played; none before the first status it plays.
    const Effects::AnimationClipCache* ShownClip() const { return mShown; }
    // Whether its glow renderers are switched on; false without any.
    bool GlowOn() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override;

    static void Declare(ClassTable& table);

private:
    void Model_OnStatusChanged(Models::Mobs::CockroachStatus status);

    Effects::AnimationClipCache mStayClipCache;
    Effects::AnimationClipCache mMoveClipCache;
    const Effects::AnimationClipCache* mShown = nullptr;
    Nodus::Subscription mStatusSub;
};

// Rolls its body by the distance its walk covers, sounds its roll and knocks, and breaks apart as it dies.
class CoilView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float RollSoundTransitionTime = 0.1f;

    // Editor-set.
    Models::Mobs::CoilModel* Model = nullptr;
    Host::SceneObject* WholeModel = nullptr;
    Host::SceneObject* BrokenModel = nullptr;
    Host::Transform* RotationRoot = nullptr;
    float Radius = 0.4f;
    Effects::AudioSourceExtended* RollSound = nullptr;
    Effects::AudioSourceExtended* CollisionSound = nullptr;
    Effects::StretchEffectWhenFalling* StretchEffectWhenFalling = nullptr;
    Effects::FragmentsFromExplosionEffect* DefaultDestruction = nullptr;

    // Radians turned and the distance the walk's speed covered in the steps it rolled, since enabled.
    float Rolled() const { return mRolled; }
    float Distance() const { return mDistance; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // At each of the coil's fixed steps, after its walk.
    void ManagedFixedUpdate();

    static void Declare(ClassTable& table);

private:
    void OnMoveStateChanged();
    void OnCollisionWithAnObstacle();
    void OnLanded();
    void OnDyingStart();

    float mRolled = 0.0f;
    float mDistance = 0.0f;
    Nodus::Subscription mMoveSub;
    Nodus::Subscription mCollisionSub;
    Nodus::Subscription mLandedSub;
    Nodus::Subscription mDyingSub;
};

// Puffs and shakes when hit, at most once per TakeDamageInterval, sounds the air it cuts and its landings.
class GarbageBriquetteView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::GarbageBriquetteModel* Model = nullptr;
    Host::ParticleSystem* TakeDamageEffect = nullptr;
    Effects::ShakeEffect* TakeDamageShakeEffect = nullptr;
    Effects::StretchEffectWhenFalling* StretchEffectWhenFalling = nullptr;
    Host::SceneObject* DestructionEffect = nullptr;
    float TakeDamageInterval = 0.2f;
    std::int32_t EmitParticlesCountInTakeDamageInterval = 3;
    Effects::AudioSourceExtended* AirCutSound = nullptr;
    Effects::AudioSourceExtended* LandedSound = nullptr;
    std::vector<Host::AudioClip*> LandedAudioClips;

    // Since enabled: damage events, puffs, particles they emitted and landings.
    int Hits() const { return mHits; }
    int Puffs() const { return mPuffs; }
    int Particles() const { return mParticles; }
    int Landings() const { return mLandings; }
    float TakeDamageRestTimer() const { return mTakeDamageRestTimer; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // Once per displayed frame, from its briquette.
    void ManagedUpdate();

    static void Declare(ClassTable& table);

private:
    void OnTakeDamage(float value);
    void OnDestroy();
    void OnLanded();

    float mTakeDamageRestTimer = 0.0f;
    int mHits = 0;
    int mPuffs = 0;
    int mParticles = 0;
    int mLandings = 0;
    bool mNoLandingClipLogged = false;
    // Its own draws, so that the landings do not move the shared generator.
    Nodus::Random mRandom{1};
    Nodus::Subscription mDamageSub;
    Nodus::Subscription mDestroySub;
    Nodus::Subscription mLandedSub;
};

// Emits its body's particles one by one at a pace and lifetime scaled by the ball's speed; its fake body
// follows the pose the shock is centred on.
class BallLightingView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    static constexpr float EmitSpeed = 60.0f;
    static constexpr float LifeTime = 0.4f;
    static constexpr Host::Vector2 HalfGenerationAngles{-90.0f, 90.0f};
    static constexpr Host::Vector2 FullGenerationAngles{-180.0f, 180.0f};
    static constexpr Host::Vector2 DepthGenerationRange{-0.3f, 0.3f};

    // Editor-set.
    Models::Mobs::BallLightingModel* Model = nullptr;
    Host::Transform* EmitterTransform = nullptr;
    Host::ParticleSystem* Body = nullptr;
    Host::MeshRenderer* FakeBody = nullptr;
    Effects::AudioSourceExtended* EmitSound = nullptr;

    bool Emits() const { return mEmit; }
    // Since enabled: particles emitted, seconds of emitting, and the lifetime the last ones were given.
    int Emitted() const { return mEmitted; }
    float EmittingTime() const { return mEmittingTime; }
    float LastLifetime() const { return mLastLifetime; }
    const Nodus::AngleData& RotationData() const { return mRotationData; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}
    // Once per displayed frame, from its ball.
    void ManagedUpdate();

    static void Declare(ClassTable& table);

private:
    void OnOrientationChanged();
    void OnStartDestruction();
    void Emit(int count, float speedCorrection);

    Nodus::AngleData mRotationData;
    float mTimer = 0.0f;
    bool mEmit = true;
    int mEmitted = 0;
    float mEmittingTime = 0.0f;
    float mLastLifetime = 0.0f;
    bool mBadSpeedLogged = false;
    Nodus::Random mRandom{1};
    Nodus::Subscription mOrientationSub;
    Nodus::Subscription mDestructionSub;
};

} // namespace Assets::Scripts::LevelObjects::Views

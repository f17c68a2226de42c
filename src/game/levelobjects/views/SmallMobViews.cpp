/*
 * Gives small mobs their clips, sounds, particles and materials by listening to their models. Each
 * view drops its old subscriptions when enabled, subscribes to its model's events if it has one,
 * and lets go again when disabled; the callbacks then start the matching effects. The coil,
 * briquette and ball views also have an update method to be called from outside, for rolling, for
 * the rush of air and the damage rest, and for emission. Their callbacks use Model without a
 * check, so Model must stay set as long as the subscriptions live.
 */
#include "game/levelobjects/views/SmallMobViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/StretchEffects.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/CableModel.h"
#include "game/levelobjects/models/mobs/CockroachModel.h"
#include "game/levelobjects/models/mobs/CoilModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"
#include "game/levelobjects/models/strategies/GarbageBriquetteStrategy.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyDirection.h"
#include "game/levelobjects/views/ViewParts.h"
#include "game/utils/RandomRange.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scenes/SceneManager.h"
#include "host/time/Time.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <cmath>

namespace Assets::Scripts::LevelObjects::Views {

namespace SmallMobViewsParts {

// A mob broken while its level is taken down leaves nothing: there is no scene to make it in.
void Spawn(const Host::SceneObject* effect, const Host::Transform& at) {
    if (effect == nullptr || Host::Engine::Current().scenes().activeScene() == nullptr) return;
    Host::Instantiate(*effect, at.position(), at.rotation());
}

float FrameTime() {
    return Host::Engine::Current().time().deltaTime();
}

// Maps a random value linearly onto the range from x to y: a draw of 0.25 on the range 2 to 6
// gives 3. Nothing requires x to be the smaller end.
float Between(Nodus::Random& random, const Host::Vector2& range) {
    return range.x + (range.y - range.x) * Utils::RandomValue(random);
}

void Dress(const std::vector<Host::Renderer*>& renderers, Host::Material* material) {
    for (Host::Renderer* renderer : renderers) {
        if (renderer == nullptr) continue;
        // Replaces the first material slot and keeps any further ones. A renderer without slots
        // gets one, since front() on an empty list is undefined. A null material is written like
        // any other.
        if (renderer->sharedMaterials.empty())
            renderer->sharedMaterials.push_back(material);
        else
            renderer->sharedMaterials.front() = material;
    }
}

} // namespace SmallMobViewsParts

// The clip caches are remade on each enabling, so changed clips or a changed animation are picked
// up. This comes before subscribing, so a callback never plays a cache from an earlier enabling.
void CableView::OnManagedEnable() {
    OnManagedDisable();
    mIdleCache = Effects::AnimationClipCache(ClipAnimation, Idle);
    mAttackCache = Effects::AnimationClipCache(ClipAnimation, Attack);
    if (Model == nullptr) return;
    mIdleSub = Model->OnStartIdle.Subscribe([this] { OnStartIdle(); });
    mStartAttackSub = Model->OnStartAttack.Subscribe([this] { OnStartAttack(); });
    mAttackSub = Model->OnAttack.Subscribe([this] { OnAttack(); });
    mDestructionSub = Model->OnStartDestruction.Subscribe([this] { OnStartDestruction(); });
}

// The callbacks hold a bare pointer to this view, so the subscriptions must be let go before the
// view is gone.
void CableView::OnManagedDisable() {
    mIdleSub.Reset();
    mStartAttackSub.Reset();
    mAttackSub.Reset();
    mDestructionSub.Reset();
}

void CableView::OnStartIdle() {
    mIdleCache.Play();
}

void CableView::OnStartAttack() {
    mAttackCache.Play();
}

void CableView::OnAttack() {
    ViewParts::PlaySound(AttackSound);
    if (SparksOnAttack == nullptr) return;
    // The shot damage serves directly as an index: with three colours, 0 to 2 pick one and 3 falls
    // through to the warning. A negative value would turn into a huge unsigned one and fail the
    // same test.
    const auto damage = static_cast<std::size_t>(Model->GetShotDamage());
    if (damage < ShotDamageToColorForSparks.size()) {
        SparksOnAttack->startColor = Host::MinMaxGradient(ShotDamageToColorForSparks[damage]);
    } else if (!mMissingColourLogged) {
        // The sparks keep the colour they were authored with.
        mMissingColourLogged = true;
        Host::LogWarning(fmt::format("The cable shooter '{}' has no spark colour for shot damage {}.",
                                     sceneObject().name(), damage));
    }
    // Played after the colour is set, so the burst starts with the colour of this shot. It also
    // plays when no colour was found.
    SparksOnAttack->Play();
}

void CableView::OnStartDestruction() {
    SmallMobViewsParts::Spawn(DestructionEffect, transform());
}

void CableView::Declare(ClassTable& table) {
    table.Class<CableView>("CableView")
        .Field("Model", &CableView::Model)
        .Field("ClipAnimation", &CableView::ClipAnimation)
        .Field("Idle", &CableView::Idle)
        .Field("Attack", &CableView::Attack)
        .Field("SparksOnAttack", &CableView::SparksOnAttack)
        .Field("ShotDamageToColorForSparks", &CableView::ShotDamageToColorForSparks)
        .Field("AttackSound", &CableView::AttackSound)
        .Field("DestructionEffect", &CableView::DestructionEffect);
}

// The four events cover the shot, both ends of reloading and the destruction. The attack clip
// alone goes through a cache; the sounds are played directly.
void PlasmaGunView::OnManagedEnable() {
    OnManagedDisable();
    mAttackCache = Effects::AnimationClipCache(ClipAnimation, Attack);
    if (Model == nullptr) return;
    mStartAttackSub = Model->OnStartAttack.Subscribe([this] { OnStartAttack(); });
    mStartReloadingSub = Model->OnStartReloading.Subscribe([this] { OnStartReloading(); });
    mEndReloadingSub = Model->OnEndReloading.Subscribe([this] { OnEndReloading(); });
    mDestructionSub = Model->OnStartDestruction.Subscribe([this] { OnStartDestruction(); });
}

void PlasmaGunView::OnManagedDisable() {
    mStartAttackSub.Reset();
    mStartReloadingSub.Reset();
    mEndReloadingSub.Reset();
    mDestructionSub.Reset();
}

void PlasmaGunView::OnStartAttack() {
    if (AttackSound != nullptr) AttackSound->Play(0.0f, AttackSoundTransition);
    // From its start again, also while the last shot's clip still plays.
    if (ClipAnimation != nullptr) ClipAnimation->Stop();
    mAttackCache.Play();
}

// The reloading sound spans the time between the model's start and end events; OnEndReloading
// stops it with the same transition value.
void PlasmaGunView::OnStartReloading() {
    if (ReloadingSound != nullptr) ReloadingSound->Play(0.0f, ReloadingSoundTransition);
}

void PlasmaGunView::OnEndReloading() {
    if (ReloadingSound != nullptr) ReloadingSound->Stop(0.0f, ReloadingSoundTransition);
}

void PlasmaGunView::OnStartDestruction() {
    SmallMobViewsParts::Spawn(DestructionEffect, transform());
}

void PlasmaGunView::Declare(ClassTable& table) {
    table.Class<PlasmaGunView>("PlasmaGunView")
        .Field("Model", &PlasmaGunView::Model)
        .Field("ClipAnimation", &PlasmaGunView::ClipAnimation)
        .Field("Attack", &PlasmaGunView::Attack)
        .Field("AttackSound", &PlasmaGunView::AttackSound)
        .Field("AttackSoundTransition", &PlasmaGunView::AttackSoundTransition)
        .Field("ReloadingSound", &PlasmaGunView::ReloadingSound)
        .Field("ReloadingSoundTransition", &PlasmaGunView::ReloadingSoundTransition)
        .Field("DestructionEffect", &PlasmaGunView::DestructionEffect);
}

// Asks the renderers themselves and keeps no flag, so the answer follows the latest Rebuild as
// well as any other change to them. One enabled renderer is enough; an empty list or one of nulls
// gives false.
bool CockroachView::GlowOn() const {
    for (const Host::Renderer* renderer : GlowRenderers)
        if (renderer != nullptr && renderer->enabled()) return true;
    return false;
}

void CockroachView::OnManagedEnable() {
    OnManagedDisable();
    mStayClipCache = Effects::AnimationClipCache(ClipAnimation, StayClip);
    mMoveClipCache = Effects::AnimationClipCache(ClipAnimation, MoveClip);
    // mShown points at one of this view's own caches, whose contents were just replaced. Clearing
    // it means no clip counts as shown until a status arrives.
    mShown = nullptr;
    if (Model == nullptr) return;
    mStatusSub = Model->OnStatus.Subscribe(
        [this](Models::Mobs::CockroachStatus status) { Model_OnStatusChanged(status); });
}

void CockroachView::OnManagedDisable() {
    mStatusSub.Reset();
}

void CockroachView::Model_OnStatusChanged(Models::Mobs::CockroachStatus status) {
    using Models::Mobs::CockroachStatus;
    // Wait and Run are the statuses with a clip. For another one the method returns early, so the
    // clip already playing goes on and mShown keeps naming it.
    Effects::AnimationClipCache* cache = status == CockroachStatus::Wait  ? &mStayClipCache
                                         : status == CockroachStatus::Run ? &mMoveClipCache
                                                                          : nullptr;
    if (cache == nullptr) return;
    cache->Play();
    mShown = cache;
}

void CockroachView::Rebuild() {
    if (Model == nullptr) return;
    using Models::Mobs::CockroachType;
    Host::Material* body = Normal;
    // The ordinary cockroach has no glow material: its glow renderers are dressed in Normal and
    // switched off. Starting from these values also means no glow material is left over when the
    // type changes back.
    Host::Material* glow = Normal;
    bool glowing = true;
    switch (Model->GetCockroachType()) {
    case CockroachType::Radiation:
        body = Radiation;
        glow = RadiationGlow;
        break;
    case CockroachType::Acid:
        body = Acid;
        glow = AcidGlow;
        break;
    default: glowing = false; break;
    }
    SmallMobViewsParts::Dress(Renderers, body);
    SmallMobViewsParts::Dress(GlowRenderers, glow);
    // Sets the state in both directions, so a glow hidden by one rebuild returns when the type
    // becomes Radiation or Acid, and the other way round.
    for (Host::Renderer* renderer : GlowRenderers)
        if (renderer != nullptr) renderer->SetEnabled(glowing);
}

void CockroachView::Declare(ClassTable& table) {
    table.Class<CockroachView>("CockroachView")
        .Field("Model", &CockroachView::Model)
        .Field("ClipAnimation", &CockroachView::ClipAnimation)
        .Field("StayClip", &CockroachView::StayClip)
        .Field("MoveClip", &CockroachView::MoveClip)
        .Field("Renderers", &CockroachView::Renderers)
        .Field("GlowRenderers", &CockroachView::GlowRenderers)
        .Field("Normal", &CockroachView::Normal)
        .Field("Acid", &CockroachView::Acid)
        .Field("Radiation", &CockroachView::Radiation)
        .Field("AcidGlow", &CockroachView::AcidGlow)
        .Field("RadiationGlow", &CockroachView::RadiationGlow);
}

// The rolled angle and distance count from the latest enabling, so they start again at zero even
// without a model.
void CoilView::OnManagedEnable() {
    OnManagedDisable();
    mRolled = 0.0f;
    mDistance = 0.0f;
    if (Model == nullptr) return;
    mMoveSub = Model->OnMoveStateChanged.Subscribe([this] { OnMoveStateChanged(); });
    mCollisionSub = Model->OnObstacleCollision.Subscribe([this] { OnCollisionWithAnObstacle(); });
    mLandedSub = Model->OnLanded.Subscribe([this] { OnLanded(); });
    mDyingSub = Model->OnDyingStart.Subscribe([this] { OnDyingStart(); });
    // ManualAwake takes the strategy by reference, so it needs one that exists at this moment. A
    // strategy that appears later is not handed over until the view is enabled again.
    if (StretchEffectWhenFalling != nullptr && Model->Strategy() != nullptr)
        StretchEffectWhenFalling->ManualAwake(*Model->Strategy());
}

void CoilView::OnManagedDisable() {
    mMoveSub.Reset();
    mCollisionSub.Reset();
    mLandedSub.Reset();
    mDyingSub.Reset();
}

void CoilView::OnMoveStateChanged() {
    const auto* strategy = Model->Strategy();
    if (strategy == nullptr) return;
    if (RollSound == nullptr) return;
    // The event carries no state, so the strategy is asked at the time of the call whether the
    // coil moves. Starting and stopping share one transition time.
    if (strategy->IsMoving())
        RollSound->Play(0.0f, RollSoundTransitionTime);
    else
        RollSound->Stop(0.0f, RollSoundTransitionTime);
}

void CoilView::OnCollisionWithAnObstacle() {
    ViewParts::PlaySound(CollisionSound);
}

void CoilView::OnLanded() {
    ViewParts::PlaySound(CollisionSound);
}

// The whole model is swapped for the broken one before the destruction effect is filled and
// activated. The swap does not depend on the effect, so a coil without one still shows its broken
// model.
void CoilView::OnDyingStart() {
    if (WholeModel != nullptr) WholeModel->SetActive(false);
    if (BrokenModel != nullptr) BrokenModel->SetActive(true);
    if (DefaultDestruction == nullptr) return;
    DefaultDestruction->AutoFillPeaces(sceneObject());
    DefaultDestruction->Activate(0.0f);
}

void CoilView::ManagedFixedUpdate() {
    // Written as a negated comparison so that a radius that is no number is refused along with
    // zero and negative ones; the radius is a divisor below.
    if (Model == nullptr || Model->Strategy() == nullptr || !(Radius > 0.0f)) return;
    const auto& strategy = *Model->Strategy();
    if (!strategy.IsMoving() && !strategy.FreeFall()) return;
    // Uses the fixed step's length, not the frame time, so the method has to run once per
    // simulation step for the roll to match the path. Free fall counts as well as rolling.
    const float distance = strategy.GetMoveSpeed() * Nodus::Step::DeltaTime;
    // Rolling without slipping: the angle in radians is the path over the radius. A path of 0.1 on
    // a radius of 0.5 gives 0.2 radians, about 11.5 degrees.
    const float angle = distance / Radius;
    // The totals take absolute values, so 0.1 forward and 0.1 back add up to 0.2 while the visible
    // turn cancels out. They are counted before the check for RotationRoot and so hold without
    // one.
    mDistance += std::abs(distance);
    mRolled += std::abs(angle);
    if (RotationRoot == nullptr) return;
    const bool mirrored = Model->Orientation().Flip == Nodus::Flip2::Yes;
    // The turn is negative for an unflipped coil. A flipped one reverses the sign, so that its
    // roll still fits its direction of travel. The divisor is the number of radians in a degree.
    const float degrees = (mirrored ? angle : -angle) / 0.017453292f;
    // The new turn stands on the left, so it is applied about the parent's Z axis, whatever local
    // rotation the root has gathered so far.
    RotationRoot->SetLocalRotation(Host::Quaternion::AngleAxis(degrees, Host::Vector3::forward()) *
                                   RotationRoot->localRotation());
}

void CoilView::Declare(ClassTable& table) {
    table.Class<CoilView>("CoilView")
        .Field("Model", &CoilView::Model)
        .Field("WholeModel", &CoilView::WholeModel)
        .Field("BrokenModel", &CoilView::BrokenModel)
        .Field("RotationRoot", &CoilView::RotationRoot)
        .Field("Radius", &CoilView::Radius)
        .Field("RollSound", &CoilView::RollSound)
        .Field("CollisionSound", &CoilView::CollisionSound)
        .Field("StretchEffectWhenFalling", &CoilView::StretchEffectWhenFalling)
        .Field("DefaultDestruction", &CoilView::DefaultDestruction);
}

void GarbageBriquetteView::OnManagedEnable() {
    OnManagedDisable();
    mHits = 0;
    mPuffs = 0;
    mParticles = 0;
    mLandings = 0;
    if (Model == nullptr) return;
    mDamageSub = Model->OnTakeDamage.Subscribe([this](float value) { OnTakeDamage(value); });
    mDestroySub = Model->OnDestroy.Subscribe([this] { OnDestroy(); });
    // Landings are reported by the strategy, not by the model. A briquette without a strategy at
    // this point gets neither landing sounds nor the falling stretch for this enabling.
    if (Model->Strategy() != nullptr) {
        mLandedSub = Model->Strategy()->OnLanded.Subscribe([this] { OnLanded(); });
        if (StretchEffectWhenFalling != nullptr) StretchEffectWhenFalling->ManualAwake(*Model->Strategy());
    }
    ViewParts::PlaySound(AirCutSound);
}

void GarbageBriquetteView::OnManagedDisable() {
    mDamageSub.Reset();
    mDestroySub.Reset();
    mLandedSub.Reset();
}

// Counts each hit but shows at most one puff and shake per rest. With an interval of 0.25 s, hits
// at 0, 0.1 and 0.3 s count as three hits and, the frames keeping pace, two puffs.
void GarbageBriquetteView::OnTakeDamage(float) {
    ++mHits;
    if (mTakeDamageRestTimer > 0.0f) return;
    // Added rather than assigned: the timer may have run slightly below zero, and that overshoot
    // shortens the next rest. From -0.01 an interval of 0.25 leaves 0.24.
    mTakeDamageRestTimer += TakeDamageInterval;
    ++mPuffs;
    if (TakeDamageEffect != nullptr) {
        // Counts the particles the system really gained, which need not be the number asked for.
        const int before = TakeDamageEffect->particleCount();
        TakeDamageEffect->Emit(EmitParticlesCountInTakeDamageInterval);
        mParticles += TakeDamageEffect->particleCount() - before;
    }
    if (TakeDamageShakeEffect != nullptr) TakeDamageShakeEffect->Activate(0.0f);
}

void GarbageBriquetteView::OnDestroy() {
    SmallMobViewsParts::Spawn(DestructionEffect, transform());
}

void GarbageBriquetteView::OnLanded() {
    ++mLandings;
    if (LandedSound == nullptr) return;
    if (LandedAudioClips.empty()) {
        // Nothing to draw from: it lands without a sound.
        if (!mNoLandingClipLogged)
            Host::LogWarning(fmt::format("The briquette '{}' has no landing sounds.", sceneObject().name()));
        mNoLandingClipLogged = true;
        return;
    }
    const auto count = static_cast<std::int32_t>(LandedAudioClips.size());
    // The count is the upper bound of the draw and has to be exclusive: with three clips the index
    // must stay within 0 to 2. The empty list was turned away above, so there is at least one
    // clip.
    LandedSound->SetClip(LandedAudioClips[static_cast<std::size_t>(Utils::RandomRange(mRandom, 0, count))]);
    // Louder for a harder landing, by the speed of the step before: 2.5 gives half the scale and 5
    // the full one, with no upper limit here. The strategy needs no check, since this event was
    // subscribed through it.
    LandedSound->SetVolumeScale(Model->Strategy()->PreviousStepSpeed().Length() / 5.0f);
    LandedSound->Play(0.0f, 0.0f);
}

void GarbageBriquetteView::ManagedUpdate() {
    const float dt = SmallMobViewsParts::FrameTime();
    const auto* strategy = Model != nullptr ? Model->Strategy() : nullptr;
    // A frame with no scaled time leaves the rushing sound as it is, neither started nor stopped.
    if (dt > 0.0f && strategy != nullptr && AirCutSound != nullptr) {
        // The whole speed decides whether the sound runs, but its vertical part alone sets the
        // volume. A briquette sliding sideways at 3 keeps the sound playing at volume 0; falling
        // at 2.5 it plays at 0.5. The sound is started just when it is not already active, so it
        // does not begin anew each frame.
        if (strategy->BodySpeed().Length() > 0.1f) {
            AirCutSound->SetVolumeScale(std::abs(strategy->Speed().Y) / 5.0f);
            if (!AirCutSound->IsPlayingOrActive()) AirCutSound->Play(0.0f, 0.0f);
        } else if (AirCutSound->IsPlayingOrActive()) {
            AirCutSound->Stop(0.0f, 0.0f);
        }
    }
    // Outside the sound's conditions, so the damage rest runs out even without a model or a sound.
    // It uses scaled time and so halts while the clock does.
    if (mTakeDamageRestTimer > 0.0f) mTakeDamageRestTimer -= dt;
}

void GarbageBriquetteView::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteView>("GarbageBriquetteView")
        .Field("Model", &GarbageBriquetteView::Model)
        .Field("TakeDamageEffect", &GarbageBriquetteView::TakeDamageEffect)
        .Field("TakeDamageShakeEffect", &GarbageBriquetteView::TakeDamageShakeEffect)
        .Field("StretchEffectWhenFalling", &GarbageBriquetteView::StretchEffectWhenFalling)
        .Field("DestructionEffect", &GarbageBriquetteView::DestructionEffect)
        .Field("TakeDamageInterval", &GarbageBriquetteView::TakeDamageInterval)
        .Field("EmitParticlesCountInTakeDamageInterval", &GarbageBriquetteView::EmitParticlesCountInTakeDamageInterval)
        .Field("AirCutSound", &GarbageBriquetteView::AirCutSound)
        .Field("LandedSound", &GarbageBriquetteView::LandedSound)
        .Field("LandedAudioClips", &GarbageBriquetteView::LandedAudioClips);
}

void BallLightingView::OnManagedEnable() {
    OnManagedDisable();
    mEmitted = 0;
    mEmittingTime = 0.0f;
    if (Model != nullptr) {
        mOrientationSub = Model->OnOrientationChanged.Subscribe([this] { OnOrientationChanged(); });
        mDestructionSub =
            Model->OnStartDestruction.Subscribe([this](const Models::Common::DamageSourceInfo*) { OnStartDestruction(); });
    }
    ViewParts::PlaySound(EmitSound);
}

void BallLightingView::OnManagedDisable() {
    mOrientationSub.Reset();
    mDestructionSub.Reset();
}

void BallLightingView::OnOrientationChanged() {
    // Sets the world rotation, which undoes any turn inherited from the mob. The facing is kept in
    // mRotationData instead and enters through the particle angles in Emit.
    if (EmitterTransform != nullptr) EmitterTransform->SetRotation(Host::Quaternion::identity());
    mRotationData = Nodus::Conversion::ToOrientationData(Model->Orientation());
}

void BallLightingView::OnStartDestruction() {
    // Ends further emission, while particles already out live on for their own lifetime.
    // ManagedUpdate keeps moving FakeBody after this.
    mEmit = false;
    ViewParts::StopSound(EmitSound);
}

// Expects a model and a finite speed factor above zero, both of which ManagedUpdate has checked.
// The angle range depends on whether the ball is flying.
void BallLightingView::Emit(int count, float speedCorrection) {
    if (Body == nullptr) return;
    const Host::Vector2 angles = Model->IsFlying() ? FullGenerationAngles : HalfGenerationAngles;
    const Host::Vector3 from = EmitterTransform != nullptr ? EmitterTransform->position() : transform().position();
    Host::ParticleEmitParams params;
    // A factor of 2 halves the lifetime, and ManagedUpdate halves the interval by the same factor.
    // The number of living particles thus stays near EmitSpeed times LifeTime at any pace.
    params.startLifetime = LifeTime / speedCorrection;
    // Particles go out one at a time because each draws its own depth and angle. With a Z angle of
    // 0, a draw of -30 gives a first rotation angle of 60 degrees.
    for (int i = 0; i < count; ++i) {
        params.position = from + Host::Vector3(0.0f, 0.0f, SmallMobViewsParts::Between(mRandom, DepthGenerationRange));
        params.rotation3D = Host::Vector3(
            mRotationData.ZAngle() + 90.0f + SmallMobViewsParts::Between(mRandom, angles), 90.0f, 0.0f);
        Body->Emit(params, 1);
    }
    mEmitted += count;
    mLastLifetime = LifeTime / speedCorrection;
}

void BallLightingView::ManagedUpdate() {
    if (Model == nullptr) return;
    if (mEmit) {
        const float dt = SmallMobViewsParts::FrameTime();
        const float speedCorrection = Model->SpeedCorrectionValue();
        // The negated comparison also catches a factor that is no number, and the second test
        // catches infinity. Either would spoil the interval and the count computed from it.
        if (!(speedCorrection > 0.0f) || !std::isfinite(speedCorrection)) {
            // No pace to emit at: nothing is emitted and no time is owed for later.
            if (!mBadSpeedLogged)
                Host::LogWarning(fmt::format("The ball lightning '{}' cannot emit at a speed factor of {}.",
                                             sceneObject().name(), speedCorrection));
            mBadSpeedLogged = true;
            mTimer = 0.0f;
        } else {
            mTimer += dt;
            mEmittingTime += dt;
            // With an EmitSpeed of 20 and a factor of 2 the interval is 0.025 s. A timer at 0.06 s
            // then gives two particles and keeps 0.01 s.
            const float interval = (1.0f / EmitSpeed) / speedCorrection;
            if (mTimer >= interval) {
                const auto count = static_cast<int>(std::floor(mTimer / interval));
                Emit(count, speedCorrection);
                // Takes off the time of whole particles and keeps the remainder, so the average
                // rate holds at any frame rate. A long frame is made up for in one burst.
                mTimer -= interval * static_cast<float>(count);
            }
        }
    }
    if (FakeBody != nullptr) {
        const Nodus::Vector2f at = Model->TracePose().first;
        FakeBody->transform().SetPosition(Host::Vector3(at.X, at.Y, 0.0f));
    }
}

// LifeTime, EmitSpeed and the generation ranges have no entry, so the table does not know them and
// they keep the values the class gives them.
void BallLightingView::Declare(ClassTable& table) {
    table.Class<BallLightingView>("BallLightingView")
        .Field("Model", &BallLightingView::Model)
        .Field("EmitterTransform", &BallLightingView::EmitterTransform)
        .Field("Body", &BallLightingView::Body)
        .Field("FakeBody", &BallLightingView::FakeBody)
        .Field("EmitSound", &BallLightingView::EmitSound);
}

} // namespace Assets::Scripts::LevelObjects::Views

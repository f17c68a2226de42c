/*
 * Shows what a cleaner does through brushes, bubbles, sound, shake and destruction effects.
 * CleanerView subscribes to its model's events on enable and turns each into calls on the effects,
 * any of which may be unassigned. The brush and bubble components count their delays in their own
 * Update, so they enable themselves when given work. An attack on a target spawns a separate
 * bubble object that travels up the target and destroys itself, while the view keeps a reference
 * to move it.
 */
#include "game/levelobjects/views/CleanerViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/HeatingEffect.h"
#include "game/effects/SkinEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/mobs/CleanerModel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Views {

namespace CleanerViewsParts {

float FrameTime() {
    return Host::Engine::Current().time().deltaTime();
}

} // namespace CleanerViewsParts

// Stays off until Change has a ramp to run. The clip cache has to be filled here first, since the
// ramps read their start speed from it and write the new speed to it.
void CleanerBrushRotation::Initialize() {
    SetEnabled(false);
    mClipCache = Effects::AnimationClipCache(Animation, Clip);
}

// Ramps from the speed the cache reports to zero; the animation is slowed, and no stop is called
// on it.
void CleanerBrushRotation::Deactivate(float delay, float transitionTime) {
    Change(delay, transitionTime, mClipCache.NormalizeSpeed(), 0.0f);
}

void CleanerBrushRotation::Scale(float delay, float scale, float transitionTime) {
    Change(delay, transitionTime, mClipCache.NormalizeSpeed(), scale);
}

// Starts a ramp afresh: a call during an earlier ramp or delay replaces it, timer included.
void CleanerBrushRotation::Change(float delay, float transitionTime, float startSpeed, float endSpeed) {
    SetEnabled(true);
    mTimer = 0.0f;
    mDelay = delay;
    mTransitionTime = transitionTime;
    mStartSpeed = startSpeed;
    mEndSpeed = endSpeed;
    mState = delay <= 0.0f ? State::Changing : State::ChangeWithDelay;
    // An animation already playing is not started again, and a ramp from 0 to 0 does not start
    // one.
    if (Animation != nullptr && !Animation->isPlaying() && (startSpeed > 0.0f || endSpeed > 0.0f))
        Animation->Play(mClipCache.Name());
}

void CleanerBrushRotation::Update() {
    const float deltaTime = CleanerViewsParts::FrameTime();
    if (mState == State::ChangeWithDelay) {
        mTimer += deltaTime;
        if (mTimer >= mDelay) {
            mState = State::Changing;
            // The ramp gets its full length from zero: if a delay of 0.5 is passed at 0.52, the
            // extra 0.02 is dropped.
            mTimer = 0.0f;
        }
        return;
    }
    if (mState != State::Changing) return;
    mTimer += deltaTime;
    // A ramp of no length is over at once.
    const float k = mTransitionTime > 0.0f ? std::clamp(mTimer / mTransitionTime, 0.0f, 1.0f) : 1.0f;
    // Linear blend: going from 1 to 0 in 0.5 s, a timer of 0.125 gives k = 0.25 and a speed of
    // 0.75.
    mClipCache.SetSpeedScale(mStartSpeed + (mEndSpeed - mStartSpeed) * k);
    if (k >= 1.0f) {
        mState = State::Sleeping;
        SetEnabled(false);
    }
}

void CleanerBrushRotation::Declare(ClassTable& table) {
    table.Class<CleanerBrushRotation>("CleanerBrushRotation")
        .Field("Animation", &CleanerBrushRotation::Animation)
        .Field("Clip", &CleanerBrushRotation::Clip);
}

// The component is not switched off here; Update returns at once while the state is Stopped.
void CleanerBubblesInWorking::Initialize() {
    mState = State::Stopped;
    if (Particles != nullptr) Particles->Stop();
}

// A positive delay leaves the start to Update, and a repeated call begins the wait again. Zero or
// less plays at once.
void CleanerBubblesInWorking::Activate(float delay) {
    SetEnabled(true);
    if (delay > 0.0f) {
        mTimer = 0.0f;
        mDelay = delay;
        mState = State::PlayWithDelay;
        return;
    }
    mState = State::Playing;
    Play();
}

// Setting Stopped also cancels a start that is still waiting for its delay.
void CleanerBubblesInWorking::Deactivate() {
    mState = State::Stopped;
    if (Particles != nullptr) Particles->Stop();
    SetEnabled(false);
}

void CleanerBubblesInWorking::Play() {
    if (Particles != nullptr) Particles->Play();
}

void CleanerBubblesInWorking::Update() {
    if (mState != State::PlayWithDelay) return;
    mTimer += CleanerViewsParts::FrameTime();
    if (mTimer < mDelay) return;
    mState = State::Playing;
    Play();
    // Only the delay needed Update, so the component can rest while the particles play on.
    SetEnabled(false);
}

void CleanerBubblesInWorking::Declare(ClassTable& table) {
    table.Class<CleanerBubblesInWorking>("CleanerBubblesInWorking")
        .Field("Particles", &CleanerBubblesInWorking::Particles);
}

// The emitter takes a radius, so a width of 2 becomes 1.
void CleanerAttackEffect::Width(float width) {
    if (Target != nullptr) Target->shapeRadius = width * 0.5f;
}

void CleanerAttackEffect::Start() {
    mDestroyTime = EffectTime + (Target != nullptr ? Target->startLifetime.constant : 0.0f) +
                   (SubTarget != nullptr ? SubTarget->startLifetime.constant : 0.0f);
    mStartPosition = transform().position();
    mTimer = 0.0f;
}

void CleanerAttackEffect::Update() {
    mTimer += CleanerViewsParts::FrameTime();
    // An effect time of zero or less puts the object at the end of its path on the first update.
    const float t = EffectTime > 0.0f ? std::clamp(mTimer / EffectTime, 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(mStartPosition + Displacement * t);
    // Emission ends with the path, but the object stays until mDestroyTime for the particles still
    // alive. The call repeats each frame until then.
    if (t >= 1.0f && Target != nullptr) Target->Stop(true);
    if (mTimer >= mDestroyTime) Host::Destroy(&sceneObject());
}

void CleanerAttackEffect::Declare(ClassTable& table) {
    table.Class<CleanerAttackEffect>("CleanerAttackEffect")
        .Field("Target", &CleanerAttackEffect::Target)
        .Field("SubTarget", &CleanerAttackEffect::SubTarget)
        .Field("EffectTime", &CleanerAttackEffect::EffectTime)
        .Field("Displacement", &CleanerAttackEffect::Displacement);
}

// Dropping old subscriptions first keeps a repeated enable from handling each event twice. The
// effects are put in their resting state before any event can reach them, even when there is no
// model.
void CleanerView::OnManagedEnable() {
    Unsubscribe();
    if (ElectricityEffect != nullptr && Root != nullptr) ElectricityEffect->ManagedEnable(*Root);
    if (BubblesEffect != nullptr) BubblesEffect->Initialize();
    if (BrushRotationEffect != nullptr) BrushRotationEffect->Initialize();
    if (AcidDestruction != nullptr) AcidDestruction->SetEnabled(false);
    if (Model == nullptr) return;
    mStartActivation = Model->OnStartActivation.Subscribe([this] { OnStartActivation(); });
    mDeactivated = Model->OnDeactivated.Subscribe([this] { OnDeactivated(); });
    mStartAttack = Model->OnStartAttack.Subscribe(
        [this](Models::Common::IRustDamageTaker* target) { OnStartAttack(target); });
    mAttack = Model->OnAttack.Subscribe([this] { OnAttack(); });
    mEndOfAttack = Model->OnEndOfAttack.Subscribe([this] { OnEndOfAttack(); });
    mStartDestruction = Model->OnStartDestruction.Subscribe(
        [this](const Models::Common::DamageSourceInfo* damage) { OnDyingStart(damage); });
    mElectricStunChanged = Model->OnElectricStunChanged.Subscribe([this] { OnElectricStunChanged(); });
}

void CleanerView::OnManagedDisable() {
    Unsubscribe();
}

// The handlers capture this, so none may outlive the view's enabled time. A subscription added in
// OnManagedEnable needs its Reset here too.
void CleanerView::Unsubscribe() {
    mStartActivation.Reset();
    mDeactivated.Reset();
    mStartAttack.Reset();
    mAttack.Reset();
    mEndOfAttack.Reset();
    mStartDestruction.Reset();
    mElectricStunChanged.Reset();
}

void CleanerView::ManagedUpdate() {
    // A cleaner whose initial lifetime is not above zero never glows; written this way, the test
    // also turns away NaN.
    if (Model == nullptr || !(Model->InitLifetime() > 0.0f)) return;
    const float lifetime = Model->Lifetime();
    if (!(lifetime < HeatingTime)) return;
    // The glow grows as the lifetime runs down: with a HeatingTime of 4 and a lifetime of 1 it is
    // 0.75. A lifetime below zero is held at 1.
    mGlow = std::clamp(1.0f - lifetime / HeatingTime, 0.0f, 1.0f);
    if (HeatingEffect != nullptr) HeatingEffect->SetValue(mGlow);
}

// The fractions stagger the start: an activation time of 2 gives the brushes and sound 0.6, the
// shake 0.8 and the bubbles 1.0. Without a model all of them get 0.
void CleanerView::OnStartActivation() {
    const float t = Model != nullptr ? Model->ActivationTime() : 0.0f;
    if (BrushRotationEffect != nullptr) BrushRotationEffect->Activate(t * 0.3f, BrushRotationEffectTransitionTime);
    if (WorkSound != nullptr) WorkSound->Play(t * 0.3f, SoundTransitionTime);
    if (ShakeEffect != nullptr) {
        ShakeEffect->AttenuationEnable = false;
        ShakeEffect->Amount = ShakeAmount;
        ShakeEffect->Activate(t * 0.4f);
    }
    if (BubblesEffect != nullptr) BubblesEffect->Activate(t * 0.5f);
}

void CleanerView::OnDeactivated() {
    if (BrushRotationEffect != nullptr) BrushRotationEffect->Deactivate(0.0f, BrushRotationEffectTransitionTime);
    if (BubblesEffect != nullptr) BubblesEffect->Deactivate();
    if (WorkSound != nullptr) WorkSound->Stop(0.0f, SoundTransitionTime);
    // The shake is only allowed to attenuate here, whereas OnDyingStart deactivates it.
    if (ShakeEffect != nullptr) ShakeEffect->AttenuationEnable = true;
}

// A null target spawns no bubbles, but shake, brushes and sound still change to their attack
// values.
void CleanerView::OnStartAttack(Models::Common::IRustDamageTaker* target) {
    ++mAttacks;
    if (target != nullptr) {
        const Nodus::Bounds2f box = target->Bounds();
        // The middle of the target's lower edge: a box from (1, 2) to (3, 5) gives (2, 2), a rise
        // of 3 and a width of 2.
        const Host::Vector3 p(box.CenterX(), box.MinY, -0.5f);
        // Kept relative to the cleaner, so OnAttack can place the effect again after the cleaner
        // has moved.
        mAttackEffectOffset = p - transform().position();
        // Cleared first, so that OnAttack cannot move an earlier target's effect when no bubble
        // prefab is assigned.
        mAttackEffectInstance = nullptr;
        if (BubblesEffectInAttack != nullptr) {
            Host::SceneObject* made =
                Host::Instantiate(BubblesEffectInAttack->sceneObject(), p, Host::Quaternion::identity());
            mAttackEffectInstance = made;
            if (auto* effect = made->GetComponent<CleanerAttackEffect>()) {
                // The rise takes half the attack, so an AttackTime of 1 gives 0.5. It is set right
                // after creation because the effect's Start works out its life from it.
                effect->EffectTime = (Model != nullptr ? Model->AttackTime() : 0.0f) * 0.5f;
                effect->Displacement = Host::Vector3(0.0f, box.Height(), 0.0f);
                effect->Width(box.Width());
            }
        }
    }
    if (ShakeEffect != nullptr) ShakeEffect->Amount = ShakeAmountInAttack;
    if (BrushRotationEffect != nullptr)
        BrushRotationEffect->Scale(0.0f, BrushRotationScaleInAttackMode, BrushRotationTransitionTimeInAttack);
    if (WorkSound != nullptr)
        WorkSound->Scale(0.0f, SoundVolumeScaleInAttackMode, SoundPitchScaleInAttackMode,
                         SoundScaleInAttackModeTransitionTime);
}

// The effect destroys itself on its own timer, so callers have to accept null.
CleanerAttackEffect* CleanerView::AttackEffect() const {
    Host::SceneObject* made = mAttackEffectInstance.get();
    return made != nullptr ? made->GetComponent<CleanerAttackEffect>() : nullptr;
}

void CleanerView::OnAttack() {
    if (CleanerAttackEffect* effect = AttackEffect()) effect->SetPosition(transform().position() + mAttackEffectOffset);
}

// Undoes the attack values only; the spawned bubbles are left to end by themselves.
void CleanerView::OnEndOfAttack() {
    if (BrushRotationEffect != nullptr) BrushRotationEffect->Scale(0.0f, 1.0f, BrushRotationTransitionTimeInAttack);
    if (WorkSound != nullptr) WorkSound->Scale(0.0f, 1.0f, 1.0f, SoundScaleInAttackModeTransitionTime);
    if (ShakeEffect != nullptr) ShakeEffect->Amount = ShakeAmount;
}

// Ends the running effects, then takes one of two paths: acid dissolves the cleaner, and anything
// else, null damage included, breaks it into fragments. mDestruction is set before the effect is
// checked, so it holds the kind even when no effect is assigned.
void CleanerView::OnDyingStart(const Models::Common::DamageSourceInfo* damage) {
    if (ShakeEffect != nullptr) ShakeEffect->Deactivate();
    if (BubblesEffect != nullptr) BubblesEffect->Deactivate();
    if (WorkSound != nullptr) WorkSound->Stop(0.0f, SoundTransitionTime);
    if (damage != nullptr && damage->DamageType == Models::Common::DamageType::Acid) {
        mDestruction = Destruction::Acid;
        if (AcidDestruction == nullptr) return;
        const Nodus::Vector2f centre = Model != nullptr ? Model->Bounds().Center() : Nodus::Vector2f{};
        // The cast gives null for a missing source or one without a position, and the dissolving
        // then starts from the centre.
        const auto* source = dynamic_cast<const Models::Common::IPositioned*>(damage->LiveSource());
        // OnManagedEnable switched this component off, so it is enabled before it is activated.
        AcidDestruction->SetEnabled(true);
        AcidDestruction->Activate(source != nullptr ? Nodus::Vector2f::ClosestPoint(centre, source->Bounds()) : centre);
        return;
    }
    mDestruction = Destruction::Fragments;
    if (DestructionEffect == nullptr) return;
    DestructionEffect->AutoFillPeaces(sceneObject());
    DestructionEffect->Activate(0.0f);
}

// The event carries no value, so the stun status is read from the model: above zero turns the
// electricity on, otherwise off.
void CleanerView::OnElectricStunChanged() {
    if (ElectricityEffect == nullptr || Model == nullptr) return;
    if (Model->GetStunStatus() > 0.0f)
        ElectricityEffect->Activate();
    else
        ElectricityEffect->Deactivate();
}

// Content refers to these fields by the strings, so a string has to stay when its member is
// renamed.
void CleanerView::Declare(ClassTable& table) {
    table.Class<CleanerView>("CleanerView")
        .Field("Model", &CleanerView::Model)
        .Field("BrushRotationEffect", &CleanerView::BrushRotationEffect)
        .Field("BrushRotationEffectTransitionTime", &CleanerView::BrushRotationEffectTransitionTime)
        .Field("BubblesEffect", &CleanerView::BubblesEffect)
        .Field("ShakeEffect", &CleanerView::ShakeEffect)
        .Field("ShakeAmount", &CleanerView::ShakeAmount)
        .Field("WorkSound", &CleanerView::WorkSound)
        .Field("SoundTransitionTime", &CleanerView::SoundTransitionTime)
        .Field("BubblesEffectInAttack", &CleanerView::BubblesEffectInAttack)
        .Field("BrushRotationScaleInAttackMode", &CleanerView::BrushRotationScaleInAttackMode)
        .Field("BrushRotationTransitionTimeInAttack", &CleanerView::BrushRotationTransitionTimeInAttack)
        .Field("ShakeAmountInAttack", &CleanerView::ShakeAmountInAttack)
        .Field("SoundVolumeScaleInAttackMode", &CleanerView::SoundVolumeScaleInAttackMode)
        .Field("SoundPitchScaleInAttackMode", &CleanerView::SoundPitchScaleInAttackMode)
        .Field("SoundScaleInAttackModeTransitionTime", &CleanerView::SoundScaleInAttackModeTransitionTime)
        .Field("ElectricityEffect", &CleanerView::ElectricityEffect)
        .Field("AcidDestruction", &CleanerView::AcidDestruction)
        .Field("DestructionEffect", &CleanerView::DestructionEffect)
        .Field("HeatingEffect", &CleanerView::HeatingEffect)
        .Field("Root", &CleanerView::Root);
}

} // namespace Assets::Scripts::LevelObjects::Views

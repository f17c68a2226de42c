/*
 * Turns the events of hazard models into looks and sounds: the mine's beeps and blast, the clips
 * of spikes and trap, the turning parts of saw and chopper. A view that listens drops its old
 * subscriptions in OnManagedEnable, prepares its looks and, given a Model, subscribes handlers
 * that run until OnManagedDisable. The handlers use Model unchecked, since they exist only when it
 * was set, and read its times and modes at the moment of the event. MineView also needs
 * ManagedFixedUpdate at each fixed step, where its timer, blink and countdown advance.
 */
#include "game/levelobjects/views/HazardViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/levelobjects/models/static/hazards/ArmatureModel.h"
#include "game/levelobjects/models/static/hazards/ChopperModel.h"
#include "game/levelobjects/models/static/mechanisms/FanModel.h"
#include "game/levelobjects/models/static/mechanisms/SawModel.h"
#include "game/levelobjects/models/static/traps/MineModel.h"
#include "game/levelobjects/models/static/traps/SpikesModel.h"
#include "game/levelobjects/models/static/traps/TrapModel.h"
#include "game/levelobjects/views/ViewParts.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <cmath>

namespace Assets::Scripts::LevelObjects::Views {

namespace HazardViewsParts {

// The copy gets a pose but no parent, so it is not tied to the view's own object.
void Spawn(const Host::SceneObject* effect, const Host::Transform& at) {
    if (effect != nullptr) Host::Instantiate(*effect, at.position(), at.rotation());
}

// A missing cell reads as 0, which the callers take as no time: PlayLasting then sets no speed,
// and the mine refuses the countdown.
float ValueOf(const Nodus::StateMachine::SmFloat* value) {
    return value != nullptr ? value->Get() : 0.0f;
}

// Plays the whole clip in the machine's time; a time of none leaves the clip's own pace.
void PlayLasting(Effects::AnimationClipCache& cache, float time) {
    if (time > 0.0f) cache.SetSpeedScaleUseDesiredTime(time);
    cache.Play();
}

void Switch(Effects::RotateEffect* effect, bool on) {
    if (effect != nullptr) effect->SetEnabled(on);
}

} // namespace HazardViewsParts

void MineView::OnManagedEnable() {
    // Starts from no subscriptions, so an enable without a disable in between leaves no old
    // handler behind, even if Model has been cleared since.
    OnManagedDisable();
    if (BeepBlinkRenderer != nullptr)
        mInitialBlinkColor = BeepBlinkRenderer->material()->GetColor(InitialBlinkColorMaterialParameterName);
    mSteps = 0;
    mBeeps = 0;
    if (Model == nullptr) return;
    // The lambdas capture this, so the subscriptions must be let go before the view is gone.
    mActivated = Model->OnSelfDestructionActivated.Subscribe([this] { OnSelfDestructionActivated(); });
    mExploded = Model->OnExplosion.Subscribe([this] { OnExplosion(); });
    mDestruction = Model->OnStartDestruction.Subscribe([] {});
}

void MineView::OnManagedDisable() {
    mActivated.Reset();
    mExploded.Reset();
    mDestruction.Reset();
}

// Fits a geometric series of beep periods into the wait: the first is wait / factor, and each next
// is the last times 1 - 1 / factor, which for a factor above 1 sums to the wait. With a wait of 3
// s and a factor of 3 the periods are 1, 0.67, 0.44 and so on, adding up toward 3.
void MineView::OnSelfDestructionActivated() {
    const float wait = HazardViewsParts::ValueOf(Model->WaitBefore);
    // Negated comparisons refuse a NaN along with zero and negative values; both numbers are
    // divisors below.
    if (!(wait > 0.0f) || !(ActivationPeriodFactor > 0.0f)) {
        // No series fits: the mine beeps at once and keeps its idle pace.
        if (!mBadCountdownLogged)
            Host::LogError(fmt::format("The mine '{}' cannot count down {} s with the period factor {}.",
                                       sceneObject().name(), wait, ActivationPeriodFactor));
        mBadCountdownLogged = true;
        mTimer = BeepPeriod;
        return;
    }
    mSelfDestructionActivated = true;
    mN = 1;
    mA1 = wait / ActivationPeriodFactor;
    // Overwrites the idle period; ManagedFixedUpdate goes on shortening it from here.
    BeepPeriod = mA1;
    mQ = 1.0f - mA1 / wait;
    // The next step beeps.
    mTimer = mA1;
}

void MineView::SetBlinkColor(const Host::Color& color) {
    if (BeepBlinkRenderer != nullptr) BeepBlinkRenderer->material()->SetColor("_Color", color);
}

// Ends a blink that has been held long enough, then beeps if the period has passed. In this order
// a beep on the step that ends a blink still paints the blink colour last and starts a new hold.
void MineView::ManagedFixedUpdate() {
    ++mSteps;
    mTimer += Nodus::Step::DeltaTime;
    if (mResetBlinkColor) {
        ++mBlinkFrame;
        // With BlinkHoldFrames at 2, a beep on step 10 is still shown after step 11, and the
        // colour goes back on step 12.
        if (mBlinkFrame >= BlinkHoldFrames) {
            SetBlinkColor(mInitialBlinkColor);
            mResetBlinkColor = false;
        }
    }
    if (mTimer >= BeepPeriod) {
        // Subtracting keeps the overshoot, so beeps do not drift by part of a step: with a period
        // of 1 and a timer of 1.01 the next count starts at 0.01.
        mTimer -= BeepPeriod;
        if (mSelfDestructionActivated) {
            // mN is 1 at the first beep after activation, so the power is 0 and a full mA1 follows
            // it; the second beep is followed by mA1 * mQ.
            BeepPeriod = mA1 * std::pow(mQ, static_cast<float>(mN - 1));
            ++mN;
        }
        SetBlinkColor(BlinkColor);
        mResetBlinkColor = true;
        mBlinkFrame = 0;
        ++mBeeps;
        ViewParts::PlaySound(BeepSound);
    }
}

void MineView::OnExplosion() {
    HazardViewsParts::Spawn(Explosion, transform());
}

// The strings are the names the class table knows the fields by; renaming a C++ member does not
// require changing them.
void MineView::Declare(ClassTable& table) {
    table.Class<MineView>("MineView")
        .Field("Model", &MineView::Model)
        .Field("Explosion", &MineView::Explosion)
        .Field("BeepSound", &MineView::BeepSound)
        .Field("BeepPeriod", &MineView::BeepPeriod)
        .Field("BeepBlinkRenderer", &MineView::BeepBlinkRenderer)
        .Field("BlinkColor", &MineView::BlinkColor)
        .Field("BlinkHoldFrames", &MineView::BlinkHoldFrames)
        .Field("ActivationPeriodFactor", &MineView::ActivationPeriodFactor);
}

void SpikesView::OnManagedEnable() {
    OnManagedDisable();
    // The caches are remade before the handlers are subscribed, so no event can play a stale one.
    mIdleCache = Effects::AnimationClipCache(ClipAnimation, Idle);
    mAttackCache = Effects::AnimationClipCache(ClipAnimation, Attack);
    mReloadCache = Effects::AnimationClipCache(ClipAnimation, Reload);
    if (Model == nullptr) return;
    mWaitSub = Model->OnStartWaitBeforeAttack.Subscribe([this] { OnStartWaitBeforeAttack(); });
    mAttackSub = Model->OnStartAttack.Subscribe([this] { OnStartAttack(); });
    mReloadSub = Model->OnStartReload.Subscribe([this] { OnStartReload(); });
    mIdleSub = Model->OnStartIdle.Subscribe([this] { OnStartIdle(); });
}

void SpikesView::OnManagedDisable() {
    mWaitSub.Reset();
    mAttackSub.Reset();
    mReloadSub.Reset();
    mIdleSub.Reset();
}

void SpikesView::OnStartWaitBeforeAttack() {
    ViewParts::PlaySound(WarningSound);
}

void SpikesView::OnStartAttack() {
    ++mAttacks;
    // The attack time is read anew for each attack, so a change in the model shows from the next
    // one on.
    HazardViewsParts::PlayLasting(mAttackCache, HazardViewsParts::ValueOf(Model->AttackTime));
    ViewParts::PlaySound(AttackSound);
}

void SpikesView::OnStartReload() {
    HazardViewsParts::PlayLasting(mReloadCache, HazardViewsParts::ValueOf(Model->ReloadTime));
}

void SpikesView::OnStartIdle() {
    // No time is set for the idle clip, unlike attack and reload.
    mIdleCache.Play();
}

void SpikesView::Declare(ClassTable& table) {
    table.Class<SpikesView>("SpikesView")
        .Field("Model", &SpikesView::Model)
        .Field("ClipAnimation", &SpikesView::ClipAnimation)
        .Field("Idle", &SpikesView::Idle)
        .Field("Attack", &SpikesView::Attack)
        .Field("WarningSound", &SpikesView::WarningSound)
        .Field("AttackSound", &SpikesView::AttackSound)
        .Field("Reload", &SpikesView::Reload);
}

void TrapView::OnManagedEnable() {
    OnManagedDisable();
    mIdleCache = Effects::AnimationClipCache(ClipAnimation, Idle);
    mAttackCache = Effects::AnimationClipCache(ClipAnimation, Attack);
    if (Model == nullptr) return;
    mStartAttackSub = Model->OnStartAttack.Subscribe([this] { OnStartAttack(); });
    mAttackSub = Model->OnAttack.Subscribe([this] { OnAttack(); });
    mIdleSub = Model->OnStartIdle.Subscribe([this] { OnStartIdle(); });
    mDestructionSub = Model->OnStartDestruction.Subscribe([this] { OnStartDestruction(); });
    mDamageSub = Model->OnTakeDamage.Subscribe([this](float value) { OnTakeDamage(value); });
}

void TrapView::OnManagedDisable() {
    mStartAttackSub.Reset();
    mAttackSub.Reset();
    mIdleSub.Reset();
    mDestructionSub.Reset();
    mDamageSub.Reset();
}

// The attack is split over two events: this one starts the clip and the warning, and OnAttack adds
// only the attack sound.
void TrapView::OnStartAttack() {
    HazardViewsParts::PlayLasting(mAttackCache, HazardViewsParts::ValueOf(Model->AttackTime));
    ViewParts::PlaySound(WarningSound);
}

void TrapView::OnAttack() {
    ViewParts::PlaySound(AttackSound);
}

void TrapView::OnStartIdle() {
    mIdleCache.Play();
}

void TrapView::OnStartDestruction() {
    HazardViewsParts::Spawn(DestructionEffect, transform());
}

// Shakes when no rest is left, then takes one step off the rest, whatever the amount of damage.
// Only damage events count it down. With a step of 0.02 s the first one leaves 0.18, and about
// nine more bring it to zero.
void TrapView::OnTakeDamage(float) {
    if (mTakeDamageRestTimer <= 0.0f) {
        // Added rather than assigned, so what the last countdown ran below zero shortens the new
        // rest.
        mTakeDamageRestTimer += TakeDamageInterval;
        if (TakeDamageShakeEffect != nullptr) TakeDamageShakeEffect->Activate(0.0f);
    }
    // Damage comes during the fixed steps.
    mTakeDamageRestTimer -= Nodus::Step::DeltaTime;
}

void TrapView::Declare(ClassTable& table) {
    table.Class<TrapView>("TrapView")
        .Field("Model", &TrapView::Model)
        .Field("ClipAnimation", &TrapView::ClipAnimation)
        .Field("Idle", &TrapView::Idle)
        .Field("Attack", &TrapView::Attack)
        .Field("WarningSound", &TrapView::WarningSound)
        .Field("AttackSound", &TrapView::AttackSound)
        .Field("TakeDamageShakeEffect", &TrapView::TakeDamageShakeEffect)
        .Field("DestructionEffect", &TrapView::DestructionEffect);
}

void SawView::OnManagedEnable() {
    OnManagedDisable();
    // The effect starts switched off and waits for a mode event; the present mode is not read
    // here.
    HazardViewsParts::Switch(RotateEffect, false);
    if (Model == nullptr) return;
    mModeSub = Model->OnWorkingModeChanged.Subscribe([this] { OnWorkingModeChanged(); });
    mAttackSub = Model->OnAttack.Subscribe([this](std::optional<Nodus::Direction2> direction) { OnAttack(direction); });
}

void SawView::OnManagedDisable() {
    mModeSub.Reset();
    mAttackSub.Reset();
}

void SawView::OnWorkingModeChanged() {
    HazardViewsParts::Switch(RotateEffect, Model->WorkingMode == Models::Static::SawWorkingMode::Working);
}

// An event without a direction ends the sparks; one with a direction aims them before they play.
void SawView::OnAttack(std::optional<Nodus::Direction2> direction) {
    if (Sparks == nullptr) return;
    if (!direction) {
        Sparks->Stop();
        return;
    }
    const Nodus::AngleData angles = Nodus::Conversion::ToOrientationData(Nodus::Conversion::ToOrientation2(*direction), true);
    // In a quaternion product the right factor acts first: here the turn about up, then the one
    // about forward. Swapping them gives another aim when both angles are non-zero.
    Sparks->transform().SetRotation(Host::Quaternion::AngleAxis(angles.ZAngle(), Host::Vector3::forward()) *
                                    Host::Quaternion::AngleAxis(angles.YAngle(), Host::Vector3::up()));
    Sparks->Play();
}

void SawView::Declare(ClassTable& table) {
    table.Class<SawView>("SawView")
        .Field("Model", &SawView::Model)
        .Field("Sparks", &SawView::Sparks)
        .Field("RotateEffect", &SawView::RotateEffect);
}

void ChopperView::OnManagedEnable() {
    OnManagedDisable();
    if (WorkSound != nullptr) WorkSound->Initialize();
    HazardViewsParts::Switch(RotateEffect, false);
    if (Model == nullptr) return;
    mModeSub = Model->OnWorkingModeChanged.Subscribe([this] { OnWorkingModeChanged(); });
    mAttackSub = Model->OnAttackStateChanged.Subscribe([this] { OnAttackStateChanged(); });
}

void ChopperView::OnManagedDisable() {
    mModeSub.Reset();
    mAttackSub.Reset();
}

// One mode drives both the sound and the turning part, and either may be unset without holding
// back the other.
void ChopperView::OnWorkingModeChanged() {
    const bool working = Model->WorkingMode() == Models::Static::ChopperWorkingMode::Working;
    if (WorkSound != nullptr) {
        if (working)
            WorkSound->Play(0.0f, 1.0f);
        else
            WorkSound->Stop(0.0f, 1.0f);
    }
    HazardViewsParts::Switch(RotateEffect, working);
}

// The event carries no state, so the handler asks the model whether to play or stop.
void ChopperView::OnAttackStateChanged() {
    if (AttackSound == nullptr) return;
    if (Model->AttackSomethingState())
        AttackSound->Play(0.0f, 0.1f);
    else
        AttackSound->Stop(0.0f, 0.5f);
}

void ChopperView::Declare(ClassTable& table) {
    table.Class<ChopperView>("ChopperView")
        .Field("Model", &ChopperView::Model)
        .Field("WorkSound", &ChopperView::WorkSound)
        .Field("AttackSound", &ChopperView::AttackSound)
        .Field("RotateEffect", &ChopperView::RotateEffect);
}

void ArmatureView::Declare(ClassTable& table) {
    table.Class<ArmatureView>("ArmatureView").Field("Model", &ArmatureView::Model);
}

void FanView::Declare(ClassTable& table) {
    table.Class<FanView>("FanView").Field("Model", &FanView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views

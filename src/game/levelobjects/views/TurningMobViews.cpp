/*
 * Turns the events of three mobs' models into animation states, turns, sounds and effects. The
 * gauss walker and the crusher subscribe to their model's events at enable and drop them at
 * disable, while the copter is called by its state machine through a handle. In all three, a
 * turn's start calls MobTurn::Setup with the model's flip, and each later progress value goes to
 * MobTurn::Step, which writes the model's rotation. The walkers also share a body flip when
 * falling and a choice of destruction, both kept in their base class.
 */
#include "game/levelobjects/views/TurningMobViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CameraShakeSource.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SkinEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/IPositioned.h"
#include "game/levelobjects/models/mobs/CopterModel.h"
#include "game/levelobjects/models/mobs/CrusherModel.h"
#include "game/levelobjects/models/mobs/GaussModel.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Routine.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Assets::Scripts::LevelObjects::Views {

namespace TurningMobViewsParts {

// Play and Stop accept an unset sound, so a mob with no sound assigned in the editor stays silent
// without each handler having to check.
void Play(Effects::AudioSourceExtended* sound, float transitionTime) {
    if (sound != nullptr) sound->Play(0.0f, transitionTime);
}

void Stop(Effects::AudioSourceExtended* sound, float transitionTime) {
    if (sound != nullptr) sound->Stop(0.0f, transitionTime);
}

// Any status above 0 counts as stunned; 0 and negative values do not.
bool Stunned(float status) {
    return status > 0.0f;
}

} // namespace TurningMobViewsParts

bool MobTurn::Setup(std::int32_t flip, bool alwaysClockwise) {
    // Checked before either end is written, so a refused flip leaves the previous turn usable by
    // Step.
    if (flip != 0 && flip != 1) return false;
    Start = Host::Quaternion::identity();
    // Flip 0 gives -180 degrees in any case. Flip 1 gives 180, or -180 when alwaysClockwise is
    // set.
    const float degrees = flip == 0 || alwaysClockwise ? -180.0f : 180.0f;
    End = Host::Quaternion::AngleAxis(degrees, Host::Vector3::up());
    return true;
}

void MobTurn::Step(Host::Transform& model, float progress) const {
    // The sign is dropped, so -0.5 and 0.5 both stand halfway through the turn, and a progress of
    // 1.2 stops at the end. Direction comes from Setup alone.
    const float t = std::clamp(std::fabs(progress), 0.0f, 1.0f);
    // The rotation is set outright rather than added to the current one, so a skipped or repeated
    // step causes no drift.
    model.SetRotation(Host::Quaternion::Lerp(Start, End, t));
}

void WalkerMobView::SetState(AnimatorState state) {
    if (Animator != nullptr) Animator->SetInteger("state", static_cast<std::int32_t>(state));
}

// The turn is counted even when Setup refuses the flip and keeps the old ends.
void WalkerMobView::TurnSetup(std::int32_t flip, bool alwaysClockwise) {
    ++mTurns;
    mTurn.Setup(flip, alwaysClockwise);
}

void WalkerMobView::StartFallFlip() {
    // The only null check for the root: the routine uses it without a further one, and a walker
    // without a root counts no flip.
    if (CenterRoot == nullptr) return;
    ++mFallFlips;
    StartRoutine(FallFlip(CenterRoot));
}

Host::Routine WalkerMobView::FallFlip(Host::Transform* root) {
    const Host::Quaternion start = root->rotation();
    // Multiplying on the right turns the body about its own X axis, whatever way it faces when the
    // fall starts. Both ends are fixed here, so later frames don't build on each other's result.
    const Host::Quaternion end = start * Host::Quaternion::AngleAxis(180.0f, Host::Vector3::right());
    const Host::Time& clock = Host::Engine::Current().time();
    float timer = 0.0f;
    // Ends once the timer has gone past FallFlipTime. With frames of 0.2 s the timer reads 0.2,
    // 0.4 and 0.6, giving shares of 0.4, 0.8 and 1.2 clamped to 1, so the last write lands exactly
    // on the end rotation.
    while (!(timer > FallFlipTime)) {
        timer += clock.deltaTime();
        root->SetRotation(Host::Quaternion::Lerp(start, end, std::clamp(timer / FallFlipTime, 0.0f, 1.0f)));
        // Hands control back until the next frame; without it the whole flip would pass within a
        // single one.
        co_await Host::NextFrame{};
    }
}

void WalkerMobView::ChooseDestruction(const Models::Common::DamageSourceInfo* damage,
                                      const Models::Common::IPositioned* model) {
    // Done for both outcomes, so the animation state machine no longer poses the body while it is
    // being destroyed.
    if (Animator != nullptr) Animator->SetEnabled(false);
    if (damage != nullptr && damage->DamageType == Models::Common::DamageType::Acid) {
        mDestruction = MobDestruction::Acid;
        const Nodus::Vector2f centre = model != nullptr ? model->Bounds().Center() : Nodus::Vector2f{};
        // The source may be gone or have no position; the cast then gives null and the acid starts
        // from the body's centre. Without a model that centre is a default vector.
        const auto* source = dynamic_cast<const Models::Common::IPositioned*>(damage->LiveSource());
        const Nodus::Vector2f drop = source != nullptr ? Nodus::Vector2f::ClosestPoint(centre, source->Bounds()) : centre;
        if (AcidDestruction != nullptr) AcidDestruction->Activate(drop);
        // Returns before the model swap below, as acid works on the whole body.
        return;
    }
    // Reached by every hit that isn't acid, and also when there is no damage info.
    mDestruction = MobDestruction::Fragments;
    if (WholeModel != nullptr) WholeModel->SetActive(false);
    if (BrokenModel != nullptr) BrokenModel->SetActive(true);
    if (DefaultDestruction != nullptr) {
        DefaultDestruction->AutoFillPeaces(sceneObject());
        DefaultDestruction->Activate(0.0f);
    }
}

void WalkerMobView::Declare(ClassTable& table) {
    table.Class<WalkerMobView>("WalkerMobView")
        .Field("Animator", &WalkerMobView::Animator)
        .Field("CenterRoot", &WalkerMobView::CenterRoot)
        .Field("WholeModel", &WalkerMobView::WholeModel)
        .Field("BrokenModel", &WalkerMobView::BrokenModel)
        .Field("ElectricityEffect", &WalkerMobView::ElectricityEffect)
        .Field("DefaultDestruction", &WalkerMobView::DefaultDestruction)
        .Field("AcidDestruction", &WalkerMobView::AcidDestruction)
        .Field("MoveSound", &WalkerMobView::MoveSound)
        .Field("AttackSound", &WalkerMobView::AttackSound);
}

void GaussView::OnManagedEnable() {
    if (Model == nullptr) return;
    // Comes before the subscriptions, so the effect has been enabled by the time a stun event can
    // activate it.
    if (ElectricityEffect != nullptr) ElectricityEffect->ManagedEnable(Model->sceneObject());
    auto& s = mSubscriptions;
    // The handlers capture this view and use Model unchecked. That holds because they are
    // subscribed only with a model set, and the list must be cleared before the view or its model
    // goes away.
    s.push_back(Model->OnStartActivation.Subscribe([this] { OnStartActivation(); }));
    s.push_back(Model->OnStartMoving.Subscribe([this] { OnStartMoving(); }));
    s.push_back(Model->OnEndMoving.Subscribe([this] { OnEndMoving(); }));
    s.push_back(Model->OnMove.Subscribe([] {}));
    s.push_back(Model->OnStartRotation.Subscribe([this] { OnStartRotation(); }));
    s.push_back(Model->OnEndRotation.Subscribe([this] { OnEndRotation(); }));
    s.push_back(Model->OnRotate.Subscribe([this](float nAngle) { OnRotate(nAngle); }));
    s.push_back(Model->OnStartAttack.Subscribe([this] { OnStartAttack(); }));
    s.push_back(Model->OnStartReloading.Subscribe([this] { OnStartReloading(); }));
    s.push_back(Model->OnAttack.Subscribe([this] { OnAttack(); }));
    s.push_back(Model->OnStartFreefall.Subscribe([this] { OnStartFreefall(); }));
    s.push_back(Model->OnStartDestruction.Subscribe(
        [this](const Models::Common::DamageSourceInfo* damage) { OnStartDestruction(damage); }));
    s.push_back(Model->OnElectricStunChanged.Subscribe([this] { OnElectricStunChanged(); }));
}

void GaussView::OnManagedDisable() {
    mSubscriptions.clear();
}

void GaussView::OnStartActivation() {
    SetState(AnimatorState::Idle);
}

void GaussView::OnStartMoving() {
    SetState(AnimatorState::Move);
    TurningMobViewsParts::Play(MoveSound, MoveSoundTransition);
}

void GaussView::OnEndMoving() {
    TurningMobViewsParts::Stop(MoveSound, MoveSoundTransition);
}

// The move sound also covers turning on the spot. "turnClockwise" is written before the state
// changes to Turn, so the animation already has the direction when it enters the turn.
void GaussView::OnStartRotation() {
    TurningMobViewsParts::Play(MoveSound, MoveSoundTransition);
    const std::int32_t flip = Model->CurrentFlip();
    TurnSetup(flip, true);
    // Both flips take the same path; the animation tells them apart.
    if (Animator != nullptr && (flip == 0 || flip == 1)) Animator->SetBool("turnClockwise", flip == 0);
    SetState(AnimatorState::Turn);
}

void GaussView::OnEndRotation() {
    TurningMobViewsParts::Stop(MoveSound, MoveSoundTransition);
}

void GaussView::OnRotate(float nAngle) {
    mTurn.Step(Model->transform(), nAngle);
}

void GaussView::OnStartAttack() {
    // Only the pose starts here; the flash, the sound and the shot count wait for OnAttack.
    SetState(AnimatorState::Attack);
}

void GaussView::OnStartReloading() {
    SetState(AnimatorState::Idle);
}

void GaussView::OnAttack() {
    ++mShots;
    if (ShotEffect != nullptr) ShotEffect->Activate();
    TurningMobViewsParts::Play(AttackSound, 0.0f);
}

void GaussView::OnStartFreefall() {
    StartFallFlip();
}

void GaussView::OnStartDestruction(const Models::Common::DamageSourceInfo* damage) {
    ChooseDestruction(damage, Model);
}

// When the stun ends only the effect is switched off. The "state" integer keeps its Stun value
// until another event, such as moving or reloading, writes a new one.
void GaussView::OnElectricStunChanged() {
    if (TurningMobViewsParts::Stunned(Model->GetStunStatus())) {
        if (ElectricityEffect != nullptr) ElectricityEffect->Activate();
        SetState(AnimatorState::Stun);
    } else if (ElectricityEffect != nullptr) {
        ElectricityEffect->Deactivate();
    }
}

void GaussView::Declare(ClassTable& table) {
    // Names WalkerMobView as the base, whose own Declare lists the shared fields.
    table.Class<GaussView, WalkerMobView>("GaussView")
        .Field("Model", &GaussView::Model)
        .Field("ShotEffect", &GaussView::ShotEffect);
}

void CrusherView::SetPitchToQuarterOfMove(Effects::AudioSourceExtended* sound) {
    if (sound == nullptr || Move == nullptr) return;
    const Host::AudioClip* clip = sound->Clip();
    // A walking clip without a length gives no pace to follow.
    if (clip == nullptr || !(Move->length > 0.0f)) return;
    // Pitch is the clip's length over a quarter of the walk's. A 0.6 s sound with a 1.2 s walk
    // gets 0.6 / 0.3 = 2, and so plays in 0.3 s. It is worked out once per enable.
    sound->SetPitchScale(clip->length / (Move->length * 0.25f));
}

void CrusherView::OnManagedEnable() {
    if (Model == nullptr) return;
    // The effect is given this view's own object here, whereas the gauss walker gives it the
    // model's.
    if (ElectricityEffect != nullptr) ElectricityEffect->ManagedEnable(sceneObject());
    auto& s = mSubscriptions;
    if (StepEventGenerator != nullptr)
        s.push_back(StepEventGenerator->OnEventStart.Subscribe(
            [this](Effects::EventGenerator& generator) { StepEventGenerator_OnEventStart(generator); }));
    if (StepShakeEffect != nullptr) StepShakeEffect->ManagedEnable(transform());
    SetPitchToQuarterOfMove(StepSound);
    SetPitchToQuarterOfMove(MoveSound);
    s.push_back(Model->OnStartActivation.Subscribe([this] { OnStartActivation(); }));
    s.push_back(Model->OnStartMoving.Subscribe([this] { OnStartMoving(); }));
    s.push_back(Model->OnMove.Subscribe([this] { OnMove(); }));
    s.push_back(Model->OnStartRotation.Subscribe([this] { OnStartRotation(); }));
    s.push_back(Model->OnRotate.Subscribe([this](float nAngle) { OnRotate(nAngle); }));
    s.push_back(Model->OnStartAttack.Subscribe([this] { OnStartAttack(); }));
    s.push_back(Model->OnAttack.Subscribe([this](Models::Mobs::IDefaultAttacked* attacked) { OnAttack(attacked); }));
    s.push_back(Model->OnStartFreefall.Subscribe([this] { OnStartFreefall(); }));
    s.push_back(Model->OnStartDestruction.Subscribe(
        [this](const Models::Common::DamageSourceInfo* damage) { OnStartDestruction(damage); }));
    s.push_back(Model->OnElectricStunChanged.Subscribe([this] { OnElectricStunChanged(); }));
}

void CrusherView::OnManagedDisable() {
    mSubscriptions.clear();
}

// Each sound is stopped and then played without a transition, so it starts afresh at every
// footstep. In freefall the move sound still restarts, but the step sound is left out because no
// foot meets the ground.
void CrusherView::StepEventGenerator_OnEventStart(Effects::EventGenerator&) {
    ++mFootsteps;
    if (StepShakeEffect != nullptr) StepShakeEffect->Activate();
    TurningMobViewsParts::Stop(MoveSound, 0.0f);
    TurningMobViewsParts::Play(MoveSound, 0.0f);
    if (Model != nullptr && Model->Freefall()) return;
    TurningMobViewsParts::Stop(StepSound, 0.0f);
    TurningMobViewsParts::Play(StepSound, 0.0f);
}

void CrusherView::OnStartActivation() {
    SetState(AnimatorState::Idle);
}

void CrusherView::OnStartMoving() {
    SetState(AnimatorState::Move);
}

void CrusherView::OnMove() {
    const float calm = Model->CalmMoveSpeed();
    // A calm speed that is zero, negative or not a number leaves the last scale in place, which
    // avoids dividing by it. Otherwise a mob moving at 3 with a calm speed of 2 walks at a scale
    // of 1.5.
    if (!(calm >= std::numeric_limits<float>::denorm_min())) return;
    if (Animator != nullptr) Animator->SetFloat("moveSpeedScale", Model->MoveSpeed() / calm);
}

void CrusherView::OnStartRotation() {
    // Passing false lets the flip choose the side: -180 degrees for 0, 180 for 1.
    TurnSetup(Model->CurrentFlip(), false);
    SetState(AnimatorState::Turn);
}

void CrusherView::OnRotate(float nAngle) {
    mTurn.Step(Model->transform(), nAngle);
}

void CrusherView::OnStartAttack() {
    SetState(AnimatorState::Attack);
}

void CrusherView::OnAttack(Models::Mobs::IDefaultAttacked*) {
    // The attacked object isn't used; the sound plays whatever was hit.
    TurningMobViewsParts::Play(AttackSound, 0.0f);
}

void CrusherView::OnStartFreefall() {
    StartFallFlip();
}

void CrusherView::OnStartDestruction(const Models::Common::DamageSourceInfo* damage) {
    ChooseDestruction(damage, Model);
}

// As with the gauss walker, the end of a stun leaves "state" alone for the next event to set.
void CrusherView::OnElectricStunChanged() {
    if (TurningMobViewsParts::Stunned(Model->GetStunStatus())) {
        SetState(AnimatorState::Stun);
        if (ElectricityEffect != nullptr) ElectricityEffect->Activate();
    } else if (ElectricityEffect != nullptr) {
        ElectricityEffect->Deactivate();
    }
}

void CrusherView::Declare(ClassTable& table) {
    table.Class<CrusherView, WalkerMobView>("CrusherView")
        .Field("Model", &CrusherView::Model)
        .Field("Move", &CrusherView::Move)
        .Field("StepSound", &CrusherView::StepSound)
        .Field("StepEventGenerator", &CrusherView::StepEventGenerator)
        .Field("StepShakeEffect", &CrusherView::StepShakeEffect);
}

CopterView::CopterView() = default;

// Defined here because the unique_ptr handle needs the complete ISmMachine type to be destroyed.
CopterView::~CopterView() = default;

void CopterView::OnManagedEnable() {
    if (Model == nullptr) return;
    Core::Gameplay::LevelWorld* world = Model->World();
    // Returning here leaves the handle null, which Machine() then reports and OnManagedDisable
    // allows for.
    if (world == nullptr || world->SmScene() == nullptr) return;
    mMachine = world->SmScene()->GetMachine(*this, *Model);
}

void CopterView::OnManagedDisable() {
    // The machine is told to let go of this view before the handle itself is freed.
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void CopterView::Hit() {
    ++mHits;
    if (BodyShakeEffect != nullptr) BodyShakeEffect->Activate(0.0f);
}

void CopterView::RotationOnEnter() {
    if (Model == nullptr) return;
    ++mTurns;
    // Must run before the updates of the same turn, since RotationOnUpdate only moves between the
    // ends chosen here.
    mTurn.Setup(Model->CurrentFlip(), false);
}

void CopterView::RotationOnUpdate() {
    // The model's direction serves as the progress. Step uses its size alone, so values of -1 and
    // 1 both give the full half turn.
    if (Model != nullptr) mTurn.Step(Model->transform(), Model->CurrentDirection());
}

void CopterView::Declare(ClassTable& table) {
    table.Class<CopterView>("CopterView")
        .Field("Model", &CopterView::Model)
        .Field("BodyShakeEffect", &CopterView::BodyShakeEffect)
        .Method("Hit", &CopterView::Hit)
        .Method("RotationOnEnter", &CopterView::RotationOnEnter)
        .Method("RotationOnUpdate", &CopterView::RotationOnUpdate);
}

} // namespace Assets::Scripts::LevelObjects::Views

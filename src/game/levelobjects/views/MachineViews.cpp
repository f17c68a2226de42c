/*
 * Shows spawners, repairable machines and a welder by switching parts, rotation, animation, smoke
 * and sound as their models raise events. Enabling a view with events drops its old subscriptions,
 * then subscribes anew if it has a model. RepairViewBase does this once for the pump and the
 * reducer, which supply the model through Repaired and the look through two handlers. The spawner
 * applies its present state on enable, while the repair views and the welder change their look
 * only when an event arrives.
 */
#include "game/levelobjects/views/MachineViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/mechanisms/WelderModel.h"
#include "game/levelobjects/views/ViewParts.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"

namespace Assets::Scripts::LevelObjects::Views {

using Core::RepairState;

void SpawnerView::OnManagedEnable() {
    mWorkModeChanged.Reset();
    if (Model == nullptr) return;
    mWorkModeChanged = Model->OnTapeWorkModeChanged.Subscribe([this] { OnWorkModeChanged(); });
    // Applies the current mode at once, so a tape already running has its sound and speed before
    // the first change.
    OnWorkModeChanged();
}

// Reads the mode from Model unchecked; both ways in, the subscription and the direct call, come
// after the null test in OnManagedEnable. Sound and tape speed are handled apart, so either can be
// missing.
void SpawnerView::OnWorkModeChanged() {
    const bool working = Model->IsTapeWorking();
    if (WorkingSound != nullptr) {
        if (working)
            WorkingSound->Play(0.0f, WorkingSoundTransitionTime);
        else
            WorkingSound->Stop(0.0f, WorkingSoundTransitionTime);
    }
    if (TypeSpeedSetter != nullptr) TypeSpeedSetter->SetValue(working ? TapeWorkSpeed : TapeStopSpeed);
}

// Moves the sound source onto the plane of zero depth and keeps its other coordinates: a source at
// (4, 2, -3) ends at (4, 2, 0).
void SpawnerView::Rebuild() {
    if (WorkingSound == nullptr) return;
    Host::Transform& sound = WorkingSound->transform();
    Host::Vector3 at = sound.position();
    at.z = 0.0f;
    sound.SetPosition(at);
}

void SpawnerView::Declare(ClassTable& table) {
    table.Class<SpawnerView>("SpawnerView")
        .Field("Model", &SpawnerView::Model)
        .Field("TypeSpeedSetter", &SpawnerView::TypeSpeedSetter)
        .Field("WorkingSound", &SpawnerView::WorkingSound);
}

// The cache is made anew at each enable from the animation and clip set at that time.
void SimplySpawnerView::OnManagedEnable() {
    mWorkingCache = Effects::AnimationClipCache(ClipAnimation, Working);
}

void SimplySpawnerView::Declare(ClassTable& table) {
    table.Class<SimplySpawnerView>("SimplySpawnerView")
        .Field("Model", &SimplySpawnerView::Model)
        .Field("ClipAnimation", &SimplySpawnerView::ClipAnimation)
        .Field("Working", &SimplySpawnerView::Working);
}

namespace MachineViewsParts {

// LiquidViewsParts has a function of the same name and signature. Both have external linkage, so
// without the separate named namespaces the two definitions would clash at link time.
void Show(Host::SceneObject* part, bool shown) {
    if (part != nullptr) part->SetActive(shown);
}

void SetSpeed(Effects::RotateEffect* rotation, float speed) {
    if (rotation != nullptr) rotation->speed = speed;
}

void PlayDefault(Host::Animation* animation) {
    if (animation != nullptr) animation->Play();
}

} // namespace MachineViewsParts

// Clearing comes before the model test, so a view whose model has become null does not keep
// listening to the old one.
void RepairViewBase::OnManagedEnable() {
    OnManagedDisable();
    Models::Static::Interactive::RepairModel* model = Repaired();
    if (model == nullptr) return;
    // The handlers are those of the derived view, and the new state comes with the event, so they
    // need not ask the model for it.
    mWorkStateChanged = model->OnWorkStateChanged.Subscribe([this](RepairState state) { OnWorkStateChanged(state); });
    mStartRepair = model->OnStartRepair.Subscribe([this] { OnStartRepair(); });
}

void RepairViewBase::OnManagedDisable() {
    mWorkStateChanged.Reset();
    mStartRepair.Reset();
}

// Gives the base class the model to listen to. A null Model passes through and leaves the view
// unsubscribed.
Models::Static::Interactive::RepairModel* PumpView::Repaired() const {
    return Model;
}

// Only Works counts as repaired; any other state shows the leaky knee and stops the sound. Exactly
// one of the two knees is switched on at a time.
void PumpView::OnWorkStateChanged(RepairState state) {
    const bool works = state == RepairState::Works;
    MachineViewsParts::Show(LeakyKnee, !works);
    MachineViewsParts::Show(NewKnee, works);
    if (works)
        ViewParts::PlaySound(WorkSound);
    else
        ViewParts::StopSound(WorkSound);
}

// Starts the animation only. The knees are swapped when the state event arrives.
void PumpView::OnStartRepair() {
    MachineViewsParts::PlayDefault(ClipAnimation);
}

void PumpView::Declare(ClassTable& table) {
    table.Class<PumpView>("PumpView")
        .Field("Model", &PumpView::Model)
        .Field("LeakyKnee", &PumpView::LeakyKnee)
        .Field("NewKnee", &PumpView::NewKnee)
        .Field("ClipAnimation", &PumpView::ClipAnimation)
        .Field("WorkSound", &PumpView::WorkSound);
}

Models::Static::Interactive::RepairModel* ReducerView::Repaired() const {
    return Model;
}

// Every moving part is driven from the one flag, so shafts, chain and sound start and stop
// together. Zero speed halts a part without hiding it; the clutch alone is also hidden until the
// reducer works.
void ReducerView::OnWorkStateChanged(RepairState state) {
    const bool works = state == RepairState::Works;
    if (Clutch != nullptr) Clutch->sceneObject().SetActive(works);
    MachineViewsParts::SetSpeed(Clutch, works ? ClutchSpeed : 0.0f);
    MachineViewsParts::SetSpeed(ShaftA1, works ? ShaftA1Speed : 0.0f);
    MachineViewsParts::SetSpeed(ShaftA2, works ? ShaftA2Speed : 0.0f);
    MachineViewsParts::SetSpeed(ShaftB, works ? ShaftBSpeed : 0.0f);
    MachineViewsParts::SetSpeed(ShaftC, works ? ShaftCSpeed : 0.0f);
    if (ChainSpeed != nullptr) ChainSpeed->SetValue(works ? WorkingChainSpeed : 0.0f);
    if (works)
        ViewParts::PlaySound(WorkSound);
    else
        ViewParts::StopSound(WorkSound);
}

void ReducerView::OnStartRepair() {
    MachineViewsParts::PlayDefault(RepairAnimation);
}

void ReducerView::Declare(ClassTable& table) {
    table.Class<ReducerView>("ReducerView")
        .Field("Model", &ReducerView::Model)
        .Field("RepairAnimation", &ReducerView::RepairAnimation)
        .Field("Clutch", &ReducerView::Clutch)
        .Field("ShaftA1", &ReducerView::ShaftA1)
        .Field("ShaftA2", &ReducerView::ShaftA2)
        .Field("ShaftB", &ReducerView::ShaftB)
        .Field("ShaftC", &ReducerView::ShaftC)
        .Field("ChainSpeed", &ReducerView::ChainSpeed)
        .Field("WorkSound", &ReducerView::WorkSound);
}

void WelderView::OnManagedEnable() {
    OnManagedDisable();
    if (Model == nullptr) return;
    // The part's presence is read when the event fires, not captured here, so the handler shows
    // the model's latest value. Model was tested above and must stay set while subscribed.
    mCoolerChanged = Model->OnCoolerStateChanged.Subscribe([this] { MachineViewsParts::Show(Cooler, Model->Cooler()); });
    mArgonTankChanged =
        Model->OnArgonTankStateChanged.Subscribe([this] { MachineViewsParts::Show(ArgonTank, Model->ArgonTank()); });
    mTransistorChanged = Model->OnTransistorStateChanged.Subscribe([this] { OnTransistorStateChanged(); });
    mElectrodesChanged =
        Model->OnElectrodesStateChanged.Subscribe([this] { MachineViewsParts::Show(Electrodes, Model->Electrodes()); });
}

// Also run at the start of enable, so a subscription added to this view has to be reset here or it
// would outlive a disable.
void WelderView::OnManagedDisable() {
    mCoolerChanged.Reset();
    mArgonTankChanged.Reset();
    mTransistorChanged.Reset();
    mElectrodesChanged.Reset();
}

// Works the other way round from the other parts: the smoke plays while the transistor is missing
// and stops once it is in place.
void WelderView::OnTransistorStateChanged() {
    if (Smoke == nullptr) return;
    if (Model->Transistor())
        Smoke->Stop();
    else
        Smoke->Play();
}

void WelderView::Declare(ClassTable& table) {
    table.Class<WelderView>("WelderView")
        .Field("Model", &WelderView::Model)
        .Field("Cooler", &WelderView::Cooler)
        .Field("ArgonTank", &WelderView::ArgonTank)
        .Field("Smoke", &WelderView::Smoke)
        .Field("Electrodes", &WelderView::Electrodes);
}

} // namespace Assets::Scripts::LevelObjects::Views

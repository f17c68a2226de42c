/*
 * Lets circuit signals act on scene objects and lets the level world's events raise signals in
 * turn. ActivatorModel and EffectModel switch an object they hold directly, while the other blocks
 * find theirs by label. CreateDestroyModel and ReversalModel subscribe to the world when enabled,
 * look up what already exists in Binding, and drop their subscriptions when disabled. The lookup
 * covers objects made earlier, the events those made later.
 */
#include "game/levelobjects/models/actions/SceneModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Actions {

void ActivatorModel::OnHighActivatePort() {
    // An unset target makes both ports do nothing, whereas EffectModel throws when its effect is
    // missing.
    if (mTarget == nullptr) return;
    mTarget->SetActive(false);
    mTarget->SetActive(true);
}

void ActivatorModel::OnHighDeactivatePort() {
    if (mTarget != nullptr) mTarget->SetActive(false);
}

void ActivatorModel::Declare(ClassTable& table) {
    table.Class<ActivatorModel, Common::PositionedModel>("ActivatorModel")
        .Field("mTarget", &ActivatorModel::mTarget)
        .Field("ActivatePort", &ActivatorModel::ActivatePort)
        .Field("DeactivatePort", &ActivatorModel::DeactivatePort)
        .Port("OnHighActivatePort", &ActivatorModel::OnHighActivatePort)
        .Port("OnHighDeactivatePort", &ActivatorModel::OnHighDeactivatePort)
        .Port("OnLowActivatePort", &ActivatorModel::OnLowActivatePort)
        .Port("OnLowDeactivatePort", &ActivatorModel::OnLowDeactivatePort);
}

void EffectModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    // This is a local position, so the offset counts from the parent of mModelRoot. A block
    // without a root skips the move.
    if (mModelRoot != nullptr) mModelRoot->transform().SetLocalPosition(mOffset);
}

// Both ports come through here. For Off the second call merely repeats the first.
void EffectModel::SetActive(bool value) {
    if (mEffect == nullptr) throw Nodus::NullReferenceException();
    mEffect->SetActive(false);
    mEffect->SetActive(value);
}

bool EffectModel::GetActive() const {
    if (mEffect == nullptr) throw Nodus::NullReferenceException();
    return mEffect->activeSelf();
}

void EffectModel::Declare(ClassTable& table) {
    table.Class<EffectModel, Common::PositionedModel>("EffectModel")
        .Field("mOnPort", &EffectModel::mOnPort)
        .Field("mOffPort", &EffectModel::mOffPort)
        .Field("mEffect", &EffectModel::mEffect)
        .Field("mOffset", &EffectModel::mOffset)
        .Field("mModelRoot", &EffectModel::mModelRoot)
        .Port("OnHighOnPort", &EffectModel::OnHighOnPort)
        .Port("OnHighOffPort", &EffectModel::OnHighOffPort);
}

void CreateDestroyModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    Core::Gameplay::LevelWorld* world = World();
    if (world == nullptr) throw Nodus::NullReferenceException();
    // Earlier subscriptions go first, so a second enable with no disable in between does not start
    // with old handlers in place.
    Unsubscribe();
    mDestroy = world->OnObjectDestroy.Subscribe([this](Common::IModel* model) {
        if (Watched(model)) Logic::Raise(DestroyPort);
    });
    mCreate = world->OnObjectCreate.Subscribe([this](Common::IModel* model) {
        if (Watched(model)) Logic::Raise(CreatePort);
    });
}

// Raises one of the two ports from the state found at binding. DestroyPort therefore also stands
// for "not there": if no object carries the label, it is raised although nothing was destroyed.
void CreateDestroyModel::Binding() {
    PositionedModel::Binding();
    if (mExternalLabel.empty()) return;
    const bool found = World()->FindObject<Common::ILabel>(mExternalLabel) != nullptr;
    Logic::Raise(found ? CreatePort : DestroyPort);
}

// The level's events outlive the block when the block goes first, so it leaves them here.
void CreateDestroyModel::OnManagedDisable() {
    Unsubscribe();
    PositionedModel::OnManagedDisable();
}

// The events hand over models that may have no label, hence the cast before the comparison; a null
// model fails it as well. The empty label is ruled out first, since it would otherwise match
// objects whose own label is empty.
bool CreateDestroyModel::Watched(const Common::IModel* model) const {
    if (mExternalLabel.empty()) return false;
    const auto* labelled = dynamic_cast<const Common::ILabel*>(model);
    return labelled != nullptr && labelled->GetLabel() == mExternalLabel;
}

void CreateDestroyModel::Unsubscribe() {
    mCreate.Reset();
    mDestroy.Reset();
}

// There is no Port entry because the block has out-ports only; it acts from Binding and the
// world's events.
void CreateDestroyModel::Declare(ClassTable& table) {
    table.Class<CreateDestroyModel, Common::PositionedModel>("CreateDestroyModel")
        .Field("mLabel", &CreateDestroyModel::mLabel)
        .Field("mExternalLabel", &CreateDestroyModel::mExternalLabel)
        .Field("CreatePort", &CreateDestroyModel::CreatePort)
        .Field("DestroyPort", &CreateDestroyModel::DestroyPort);
}

void DestroyModel::OnHighExecutePort() {
    Core::Gameplay::LevelWorld* world = World();
    if (world == nullptr) throw Nodus::NullReferenceException();
    world->GetObjects(mFound);
    for (Common::ILabel* labelled : mFound) {
        // The loop runs over objects, not labels, so a label listed twice still destroys its
        // object once. With mLabels "a" and "b" and objects labelled "a", "a" and "c", both "a"
        // objects go and "c" stays.
        if (std::find(mLabels.begin(), mLabels.end(), labelled->GetLabel()) == mLabels.end()) continue;
        // A cast across from the label interface to the model interface that DestroyObject is
        // called with.
        world->DestroyObject(dynamic_cast<Common::IModel*>(labelled));
    }
}

void DestroyModel::Declare(ClassTable& table) {
    table.Class<DestroyModel, Common::PositionedModel>("DestroyModel")
        .Field("mLabels", &DestroyModel::mLabels)
        .Field("ExecutePort", &DestroyModel::ExecutePort)
        .Port("OnHighExecutePort", &DestroyModel::OnHighExecutePort);
}

void ReversalModel::OnManagedEnable() {
    PositionedModel::OnManagedEnable();
    Core::Gameplay::LevelWorld* world = World();
    if (world == nullptr) throw Nodus::NullReferenceException();
    Unsubscribe();
    mDestroy = world->OnObjectDestroy.Subscribe([this](Common::IModel* model) {
        if (Watched(model)) mObject = nullptr;
    });
    mCreate = world->OnObjectCreate.Subscribe([this](Common::IModel* model) {
        if (!Watched(model)) return;
        // A watched object that cannot be reversed leaves the current actor in place; one that can
        // replaces it.
        if (auto* actor = dynamic_cast<Common::IReversal*>(model)) mObject = actor;
    });
}

void ReversalModel::Binding() {
    PositionedModel::Binding();
    // Overwrites mObject with the result of the lookup, even when that is null. With an empty
    // label it stays untouched.
    if (!mExternalLabel.empty()) mObject = World()->FindObject<Common::IReversal>(mExternalLabel);
}

// Subscriptions go before mObject is cleared, so no creation event can set it again on a disabled
// block. Stopping the routines ends a turn still under way, as OnHighExecutePort starts it on this
// block and not on the actor.
void ReversalModel::OnManagedDisable() {
    Unsubscribe();
    StopAllRoutines();
    mObject = nullptr;
    PositionedModel::OnManagedDisable();
}

void ReversalModel::OnHighExecutePort() {
    // mFlip is read at the signal, so a facing set later counts from the next signal. A signal
    // while no actor is held is dropped.
    if (mObject != nullptr) StartRoutine(mObject->SetReversal(mFlip));
}

bool ReversalModel::Watched(const Common::IModel* model) const {
    if (mExternalLabel.empty()) return false;
    const auto* labelled = dynamic_cast<const Common::ILabel*>(model);
    return labelled != nullptr && labelled->GetLabel() == mExternalLabel;
}

void ReversalModel::Unsubscribe() {
    mCreate.Reset();
    mDestroy.Reset();
}

// mObject is not among the fields: it is found at run time by label, through Binding and the
// creation event.
void ReversalModel::Declare(ClassTable& table) {
    table.Class<ReversalModel, Common::PositionedModel>("ReversalModel")
        .Field("Execute", &ReversalModel::Execute)
        .Field("mFlip", &ReversalModel::mFlip)
        .Field("mExternalLabel", &ReversalModel::mExternalLabel)
        .Port("OnHighExecutePort", &ReversalModel::OnHighExecutePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Actions

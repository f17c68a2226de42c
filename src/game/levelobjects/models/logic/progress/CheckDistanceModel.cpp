/*
 * Polls the distance between two labelled objects and signals when it crosses a limit. Binding
 * fills the two references, and the level's create and destroy events refill or clear them later.
 * The fixed update works from those references and mStatus, which holds the last state, so that a
 * port is raised on a change and not on each tick.
 */
#include "game/levelobjects/models/logic/progress/CheckDistanceModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Logic {

namespace {

// The new object when it carries the label and has a place.
Common::PositionedModel* Labelled(Common::IModel* model, const std::string& label) {
    const auto* labelled = dynamic_cast<const Common::ILabel*>(model);
    if (labelled == nullptr || labelled->GetLabel() != label) return nullptr;
    return dynamic_cast<Common::PositionedModel*>(model);
}

} // namespace

void CheckDistanceModel::Binding() {
    PositionedModel::Binding();
    // Raised before the label test, so a block without two labels still reports far and then goes
    // no further.
    Raise(FailurePort);
    if (mExternalLabels.size() != 2) return;
    Core::Gameplay::LevelWorld* world = World();
    if (world == nullptr) throw Nodus::NullReferenceException();
    auto* first = world->GetObject<Common::PositionedModel>(mExternalLabels[0]);
    auto* second = world->GetObject<Common::PositionedModel>(mExternalLabels[1]);
    // Both lookups come before either assignment, so a lookup that throws leaves the old
    // references in place.
    mObj0 = first;
    mObj1 = second;
    // Taken off when the block is disabled: the level outlives it only when the block is destroyed first.
    Unsubscribe();
    mObjectCreate = world->OnObjectCreate.Subscribe([this](Common::IModel* model) { ObjectCreated(model); });
    mObjectDestroy =
        world->OnObjectDestroy.Subscribe([this](Common::IModel* model) { ObjectDestroyed(model); });
    AddFixedUpdateToList();
}

void CheckDistanceModel::OnManagedDisable() {
    Unsubscribe();
    PositionedModel::OnManagedDisable();
}

void CheckDistanceModel::Unsubscribe() {
    mObjectCreate.Reset();
    mObjectDestroy.Reset();
}

std::vector<Common::OutPort*> CheckDistanceModel::GetOutPorts() {
    return {SuccessPort, FailurePort};
}

void CheckDistanceModel::SetExternalLabels(std::vector<std::string> labels) {
    // Three labels are cut to the first two; a single one is kept, but Binding then starts no
    // watch.
    if (labels.size() > 2) labels.resize(2);
    mExternalLabels = std::move(labels);
}

void CheckDistanceModel::ObjectCreated(Common::IModel* model) {
    if (mExternalLabels.size() != 2) return;
    // Just an empty slot is filled, so a second object with the same label does not replace the
    // one being watched.
    if (mObj0 == nullptr)
        if (Common::PositionedModel* found = Labelled(model, mExternalLabels[0])) mObj0 = found;
    if (mObj1 == nullptr)
        if (Common::PositionedModel* found = Labelled(model, mExternalLabels[1])) mObj1 = found;
}

void CheckDistanceModel::ObjectDestroyed(Common::IModel* model) {
    const Common::Model* destroyed = model != nullptr ? model->GetModel() : nullptr;
    if (destroyed == nullptr) return;
    // Both slots are tested, since the two labels may have led to the same object.
    if (mObj0.get() == destroyed) mObj0.reset();
    if (mObj1.get() == destroyed) mObj1.reset();
}

void CheckDistanceModel::ManagedFixedUpdate() {
    const Common::PositionedModel* first = mObj0.get();
    const Common::PositionedModel* second = mObj1.get();
    if (first == nullptr || second == nullptr) {
        // mStatus limits the loss of an object to one Failure; if the state was already far,
        // nothing is raised.
        if (mStatus) Raise(FailurePort);
        mStatus = false;
        return;
    }
    const float distance = (first->Position() - second->Position()).Length();
    // With the default 2.0, distances of 3.0, 1.5, 1.2 and 2.0 in turn raise nothing, Success,
    // nothing and Failure.
    if (distance < mDistance) {
        if (mStatus) return;
        mStatus = true;
        Raise(SuccessPort);
    } else if (mStatus) {
        mStatus = false;
        Raise(FailurePort);
    }
}

void CheckDistanceModel::Declare(ClassTable& table) {
    table.Class<CheckDistanceModel, Common::PositionedModel>("CheckDistanceModel")
        .Field("mLabel", &CheckDistanceModel::mLabel)
        .Field("mDistance", &CheckDistanceModel::mDistance)
        .Field("mExternalLabels", &CheckDistanceModel::mExternalLabels)
        .Field("FailurePort", &CheckDistanceModel::FailurePort)
        .Field("SuccessPort", &CheckDistanceModel::SuccessPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Logic

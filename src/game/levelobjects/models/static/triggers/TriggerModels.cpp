/*
 * Turns physics contacts into game signals. A model's trigger body reports contacts to its Trigger
 * method, which filters them by the owner's label and raises events or executes out ports.
 * SimpleTriggerModel counts the bodies it watches and signals the first arrival and last
 * departure, and SpeedCorrectionModel uses its per-step event to push movers. TriggerModelEx keeps
 * no count and reports each labelled body by name. The helpers at the top are shared by both
 * families.
 */
#include "game/levelobjects/models/static/triggers/TriggerModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Static {

namespace {

// Ports are optional in the editor data, so a missing one is skipped without error.
void RaiseIfPresent(Common::OutPort* port, Common::PortArgument argument = {}) {
    if (port != nullptr) port->Execute(std::move(argument));
}

Nodus::Physics::PxScene& SceneOf(Common::Model& model) {
    if (model.World() == nullptr || model.World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    return *model.World()->PxScene();
}

// A trigger body over the model's bounds, its contacts going to the model's handler; none while one stands.
template <class T>
void MakeTrigger(T& model, Nodus::Physics::PxBody*& trigger,
                 void (T::*onContact)(Nodus::Physics::PxBody*, Nodus::Physics::PxBody*, Nodus::Physics::PxContact)) {
    // A repeated On leaves the standing body, and the contacts it is tracking, alone.
    if (trigger != nullptr) return;
    trigger = SceneOf(model).CreateTrigger(
        model.LocalBounds(), model.Position(), model.Orientation(),
        [&model, onContact](Nodus::Physics::PxBody* first, Nodus::Physics::PxBody* second,
                            Nodus::Physics::PxContact contact) { (model.*onContact)(first, second, contact); },
        &model);
}

// Without the level's physics the body went with it: only the handle is dropped.
void DropTrigger(Common::Model& model, Nodus::Physics::PxBody*& trigger) {
    if (trigger == nullptr) return;
    if (model.World() == nullptr || model.World()->PxScene() == nullptr) {
        trigger = nullptr;
        return;
    }
    model.World()->PxScene()->DestroyBody(trigger);
}

Nodus::Vector2f WholeSizeOf(const Common::PositionedModel& model) {
    const Nodus::Bounds2f box = model.LocalBounds();
    return {box.Width(), box.Height()};
}

void SetWholeSizeOf(Common::PositionedModel& model, const Nodus::Vector2f& size) {
    if (model.Rect == nullptr) throw Nodus::NullReferenceException();
    // The minimum corner stays put and the maximum moves. With the minimum at (2, 1), a size of
    // (3, 4) puts the maximum at (5, 5).
    model.Rect->SetMaxX(model.Rect->MinX() + size.X);
    model.Rect->SetMaxY(model.Rect->MinY() + size.Y);
}

} // namespace

const Common::ILabel* LabelOf(const Nodus::Physics::PxBody* body) {
    return body != nullptr ? dynamic_cast<const Common::ILabel*>(body->Object) : nullptr;
}

bool SimpleTriggerModel::Watches(const Nodus::Physics::PxBody* body) const {
    // An empty list means the trigger watches nobody, not everybody.
    if (mExternalLabels.empty()) return false;
    const Common::ILabel* labelled = LabelOf(body);
    if (labelled == nullptr) return false;
    return std::find(mExternalLabels.begin(), mExternalLabels.end(), labelled->GetLabel()) != mExternalLabels.end();
}

void SimpleTriggerModel::Trigger(Nodus::Physics::PxBody*, Nodus::Physics::PxBody* second,
                                 Nodus::Physics::PxContact contact) {
    // The body's owner is judged anew at every contact, so its label has to match at End as it did
    // at Begin for the count to balance.
    if (!Watches(second)) return;
    switch (contact) {
    // Repeats through the overlap, so it must not touch the count.
    case Nodus::Physics::PxContact::Enter:
        OnEnter.Raise(this, second);
        break;
    case Nodus::Physics::PxContact::Begin:
        // Counted before the event, so a listener reading Count() finds the new body included. If
        // A arrives, B arrives, A leaves and B leaves, the count runs 1, 2, 1, 0: Start is
        // signalled at A's arrival and End at B's departure.
        ++mCount;
        OnBegin.Raise(this, second);
        if (mCount == 1) {
            RaiseIfPresent(StartOfContactPort);
            OnSomethingBegin();
        }
        break;
    case Nodus::Physics::PxContact::End:
        --mCount;
        OnEnd.Raise(this, second);
        if (mCount == 0) {
            RaiseIfPresent(EndOfContactPort);
            OnSomethingEnd();
        }
        break;
    }
}

std::vector<Common::OutPort*> SimpleTriggerModel::GetOutPorts() {
    // Ports left unset are omitted, so the list may be empty but holds no nulls.
    std::vector<Common::OutPort*> ports;
    if (StartOfContactPort != nullptr) ports.push_back(StartOfContactPort);
    if (EndOfContactPort != nullptr) ports.push_back(EndOfContactPort);
    return ports;
}

void SimpleTriggerModel::CreateTrigger() {
    MakeTrigger<SimpleTriggerModel>(*this, mTrigger, &SimpleTriggerModel::Trigger);
}

void SimpleTriggerModel::DestroyTrigger() {
    DropTrigger(*this, mTrigger);
}

void SimpleTriggerModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    CreateTrigger();
    // Executed directly, without any contact and without changing the count. TriggerModel inherits
    // this method, so it is switched on from enable, without waiting for its On port.
    RaiseIfPresent(EndOfContactPort);
    OnSomethingEnd();
}

void SimpleTriggerModel::OnManagedDisable() {
    // Done before the base is disabled, because removing the trigger can still deliver End
    // contacts to this model.
    DestroyTrigger();
    Primary::OnManagedDisable();
}

void SimpleTriggerModel::Declare(ClassTable& table) {
    table.Class<SimpleTriggerModel, Common::PositionedModel>("SimpleTriggerModel")
        .Field("StartOfContactPort", &SimpleTriggerModel::StartOfContactPort)
        .Field("EndOfContactPort", &SimpleTriggerModel::EndOfContactPort)
        .Field("mLabel", &SimpleTriggerModel::mLabel)
        .Field("mExternalLabels", &SimpleTriggerModel::mExternalLabels);
}

Nodus::Vector2f TriggerModel::GetWholeSize() const { return WholeSizeOf(*this); }
void TriggerModel::SetWholeSize(const Nodus::Vector2f& size) { SetWholeSizeOf(*this, size); }

void TriggerModel::Declare(ClassTable& table) {
    table.Class<TriggerModel, SimpleTriggerModel>("TriggerModel")
        .Field("OnPort", &TriggerModel::OnPort)
        .Field("OffPort", &TriggerModel::OffPort)
        .Port("OnHighOnPort", &TriggerModel::OnHighOnPort)
        .Port("OnHighOffPort", &TriggerModel::OnHighOffPort);
}

Nodus::Vector2f SpeedCorrectionModel::GetWholeSize() const { return WholeSizeOf(*this); }
void SpeedCorrectionModel::SetWholeSize(const Nodus::Vector2f& size) { SetWholeSizeOf(*this, size); }

void SpeedCorrectionModel::Correct(SimpleTriggerModel*, Nodus::Physics::PxBody* body) {
    auto* mover = body != nullptr ? dynamic_cast<Strategies::ISpeedControl*>(body->Object) : nullptr;
    if (mover == nullptr) return;
    // Only the direction of the mover's speed counts, not its size: a speed of (3, 4) and a factor
    // of 10 add (6, 8). The addition lasts one frame, so it has to be repeated in each step of the
    // overlap.
    mover->AddSpeedOneFrame(Nodus::Vector2f::Normalize(mover->Speed()) * mFactor);
}

void SpeedCorrectionModel::OnManagedEnable() {
    // Subscribed before the base creates the trigger, so no contact can come before the handler is
    // in place.
    mEnter = OnEnter.Subscribe(
        [this](SimpleTriggerModel* sender, Nodus::Physics::PxBody* body) { Correct(sender, body); });
    SimpleTriggerModel::OnManagedEnable();
}

void SpeedCorrectionModel::OnManagedDisable() {
    // Dropped on every disable, as each enable subscribes again.
    mEnter.Reset();
    SimpleTriggerModel::OnManagedDisable();
}

void SpeedCorrectionModel::Declare(ClassTable& table) {
    table.Class<SpeedCorrectionModel, SimpleTriggerModel>("SpeedCorrectionModel")
        .Field("mFactor", &SpeedCorrectionModel::mFactor);
}

void TriggerModelEx::Trigger(Nodus::Physics::PxBody*, Nodus::Physics::PxBody* second,
                             Nodus::Physics::PxContact contact) {
    const Common::ILabel* labelled = LabelOf(second);
    // Unlabelled bodies (the room's own, ports' owners left blank) are not reported.
    if (labelled == nullptr || labelled->GetLabel().empty()) return;
    // Each body is reported singly, so two bodies inside give two Starts and later two Ends. Enter
    // is ignored, or the port would fire in every step.
    if (contact == Nodus::Physics::PxContact::Begin)
        RaiseIfPresent(StartOfContactPort, labelled->GetLabel());
    else if (contact == Nodus::Physics::PxContact::End)
        RaiseIfPresent(EndOfContactPort, labelled->GetLabel());
}

void TriggerModelEx::OnHighOnPort() {
    MakeTrigger<TriggerModelEx>(*this, mTrigger, &TriggerModelEx::Trigger);
}

void TriggerModelEx::OnHighOffPort() {
    DropTrigger(*this, mTrigger);
}

void TriggerModelEx::OnManagedDisable() {
    // Works even if On never came, since DropTrigger returns at once when there is no body.
    OnHighOffPort();
    Primary::OnManagedDisable();
}

Nodus::Vector2f TriggerModelEx::GetWholeSize() const { return WholeSizeOf(*this); }
void TriggerModelEx::SetWholeSize(const Nodus::Vector2f& size) { SetWholeSizeOf(*this, size); }

void TriggerModelEx::Declare(ClassTable& table) {
    // Its base is PositionedModel and not SimpleTriggerModel, so the contact ports and label must
    // be listed again here.
    table.Class<TriggerModelEx, Common::PositionedModel>("TriggerModelEx")
        .Field("StartOfContactPort", &TriggerModelEx::StartOfContactPort)
        .Field("EndOfContactPort", &TriggerModelEx::EndOfContactPort)
        .Field("OnPort", &TriggerModelEx::OnPort)
        .Field("OffPort", &TriggerModelEx::OffPort)
        .Field("mLabel", &TriggerModelEx::mLabel)
        .Port("OnHighOnPort", &TriggerModelEx::OnHighOnPort)
        .Port("OnHighOffPort", &TriggerModelEx::OnHighOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static

/*
 * Runs a ledge that is solid while closed and has no body while open. Two triggers count contacts
 * into the state machine, one on top of the ledge and one over the whole box, and ports set its
 * Open and Close flags. The machine answers through the OnEnter callbacks, which add or remove the
 * ledge body, record the state and signal the output ports. The counters and flags belong to the
 * machine, so they are usable between enable and disable.
 */
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/static/mechanisms/WatchedLabels.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;
using Nodus::Physics::PxLayer;

namespace {

// A small distance that keeps the triggers off the box's side edges and gives the press trigger
// its thickness.
constexpr float Inset = Nodus::Step::DeltaTime;

} // namespace

TurnLedgeModel::TurnLedgeModel() = default;

TurnLedgeModel::~TurnLedgeModel() = default;

void TurnLedgeModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

// Stores the state before the event, so listeners read the new one.
void TurnLedgeModel::SetState(TurnLedgeState state) {
    mState = state;
    OnStateChanged.Raise();
}

void TurnLedgeModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    const Nodus::Bounds2f box = LocalBounds();
    // The ledge is the top fifth of the box: with a height of 1 and its top at 0.5, it reaches
    // from 0.3 to 0.5.
    mLedgeBox = Nodus::Bounds2f(box.MinX, box.MaxY - 0.2f * box.Height(), box.MaxX, box.MaxY);
    // A thin strip that begins where the ledge ends, so it meets what stands on top.
    mTopBox = Nodus::Bounds2f(box.MinX + Inset, box.MaxY, box.MaxX - Inset, box.MaxY + Inset);
    mBottomTrigger = SceneOf(*this).CreateTrigger(
        Nodus::Bounds2f(box.MinX + Inset, box.MinY, box.MaxX - Inset, box.MaxY), Position(), Orientation(),
        [this](PxBody*, PxBody* other, PxContact contact) { OnBottomContact(other, contact); }, this);
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    TopCount = &mMachine->GetInt("TopCount");
    PressCount = &mMachine->GetInt("PressCount");
    BottomCount = &mMachine->GetInt("BottomCount");
    Open = &mMachine->GetBool("Open");
    Close = &mMachine->GetBool("Close");
    // The ledge starts out solid, without a state change or event. This comes after the machine,
    // so the press trigger's first contacts find their counter.
    InternalClose();
}

// The triggers go before the machine is disposed, as contacts that end with them still write to
// its counters.
void TurnLedgeModel::OnManagedDisable() {
    if (World() != nullptr && World()->PxScene() != nullptr) {
        World()->PxScene()->DestroyBody(mPressTrigger);
        World()->PxScene()->DestroyBody(mBottomTrigger);
    }
    mPressTrigger = nullptr;
    mBottomTrigger = nullptr;
    // Also removes the ledge body if the model is disabled while closed.
    InternalOpen();
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    TopCount = PressCount = BottomCount = nullptr;
    Open = Close = nullptr;
    Primary::OnManagedDisable();
}

// Creates only what is not there yet, so closing a ledge that is already closed, as after
// enabling, makes no second body or trigger.
void TurnLedgeModel::InternalClose() {
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    if (mLedge == nullptr) mLedge = scene.CreateBody(mLedgeBox, Position(), Orientation(), PxLayer::Walls, this);
    if (mPressTrigger == nullptr)
        mPressTrigger = scene.CreateTrigger(
            mTopBox, Position(), Orientation(),
            [this](PxBody*, PxBody* other, PxContact contact) { OnPressContact(other, contact); }, this);
}

// The press trigger first: its End contacts bring the count back while the ledge is still there.
void TurnLedgeModel::InternalOpen() {
    if (World() == nullptr || World()->PxScene() == nullptr) return;
    World()->PxScene()->DestroyBody(mPressTrigger);
    mPressTrigger = nullptr;
    World()->PxScene()->DestroyBody(mLedge);
    mLedge = nullptr;
}

// Begin adds one and End takes one away; Enter is ignored, as it would upset the balance.
void TurnLedgeModel::OnPressContact(PxBody* other, PxContact contact) {
    if (contact == PxContact::Enter || PressCount == nullptr) return;
    // The labels are asked at Begin and again at End, so the count returns to zero only if both
    // give the same answer for an object.
    if (!WatchedLabels::Counts(mExternalLabels, other->Object)) return;
    PressCount->Set(PressCount->Get() + (contact == PxContact::Begin ? 1 : -1));
}

// The trigger covers the whole box, including the ledge body, so contacts whose object is this
// model are left out.
void TurnLedgeModel::OnBottomContact(PxBody* other, PxContact contact) {
    if (contact == PxContact::Enter || BottomCount == nullptr || other->Object == this) return;
    BottomCount->Set(BottomCount->Get() + (contact == PxContact::Begin ? 1 : -1));
}

// Open and Close are separate flags that follow their ports' levels; the machine decides what
// happens when both are set.
void TurnLedgeModel::OnHighOpenPort() {
    if (Open != nullptr) Open->Set(true);
}

void TurnLedgeModel::OnLowOpenPort() {
    if (Open != nullptr) Open->Set(false);
}

void TurnLedgeModel::OnHighClosePort() {
    if (Close != nullptr) Close->Set(true);
}

void TurnLedgeModel::OnLowClosePort() {
    if (Close != nullptr) Close->Set(false);
}

// Does not use SetState, because that would raise the event too early. The state is set first, as
// removing the press trigger can report contacts, and listeners are told once the ledge is gone.
void TurnLedgeModel::OpeningOnEnter() {
    mState = TurnLedgeState::Opening;
    InternalOpen();
    OnStateChanged.Raise();
}

// Same order as opening: the body is back before listeners hear of it.
void TurnLedgeModel::ClosingOnEnter() {
    mState = TurnLedgeState::Closing;
    InternalClose();
    OnStateChanged.Raise();
}

// Only signals the port; the state stays as it was.
void TurnLedgeModel::PressingOnEnter() {
    if (PressingPort != nullptr) PressingPort->Execute();
}

// Listeners of the event hear of the new state before the port passes it on to other objects.
void TurnLedgeModel::OpenedOnEnter() {
    SetState(TurnLedgeState::Opened);
    if (OpenedPort != nullptr) OpenedPort->Execute();
}

void TurnLedgeModel::ClosedOnEnter() {
    SetState(TurnLedgeState::Closed);
    if (ClosedPort != nullptr) ClosedPort->Execute();
}

// The names under Method belong to the callbacks entered on state changes; the bodies, counters
// and current state are run-time data and are not registered.
void TurnLedgeModel::Declare(ClassTable& table) {
    table.Class<TurnLedgeModel, Common::PositionedModel>("TurnLedgeModel")
        .Field("StateMachine", &TurnLedgeModel::StateMachine)
        .Field("mColorGroup", &TurnLedgeModel::mColorGroup)
        .Field("OpenPort", &TurnLedgeModel::OpenPort)
        .Field("ClosePort", &TurnLedgeModel::ClosePort)
        .Field("PressingPort", &TurnLedgeModel::PressingPort)
        .Field("OpenedPort", &TurnLedgeModel::OpenedPort)
        .Field("ClosedPort", &TurnLedgeModel::ClosedPort)
        .Field("mLabel", &TurnLedgeModel::mLabel)
        .Field("mExternalLabels", &TurnLedgeModel::mExternalLabels)
        .Port("OnHighOpenPort", &TurnLedgeModel::OnHighOpenPort)
        .Port("OnLowOpenPort", &TurnLedgeModel::OnLowOpenPort)
        .Port("OnHighClosePort", &TurnLedgeModel::OnHighClosePort)
        .Port("OnLowClosePort", &TurnLedgeModel::OnLowClosePort)
        .Method("OpeningOnEnter", &TurnLedgeModel::OpeningOnEnter)
        .Method("ClosingOnEnter", &TurnLedgeModel::ClosingOnEnter)
        .Method("PressingOnEnter", &TurnLedgeModel::PressingOnEnter)
        .Method("OpenedOnEnter", &TurnLedgeModel::OpenedOnEnter)
        .Method("ClosedOnEnter", &TurnLedgeModel::ClosedOnEnter);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static

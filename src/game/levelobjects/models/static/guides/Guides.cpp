/*
 * Builds the rail bodies of the guide kinds from the cell's local bounds and the rail width, and
 * steers a traveller through the filter handed to each rail. Corners and end walls get filters
 * that carry a direction, while the trap's side filters ask the guide itself. The trap and the
 * crossing add a trigger whose contacts keep their state: the side a traveller came in by, or how
 * many are inside. Ports change that state, and the crossing puts off a new shape until it is
 * empty and unblocked.
 */
#include "game/levelobjects/models/static/guides/Guides.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SawModel.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Bounds2f;
using Nodus::Direction2;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;

template <class T> void StraightGuide<T>::CreateRails() {
    mCompensator1 = CreateRail(TopRail(), mFilter);
    mCompensator2 = CreateRail(BottomRail(), mFilter);
}

template <class T> void StraightGuide<T>::DestroyRails() {
    DestroyRail(mCompensator1);
    DestroyRail(mCompensator2);
}

// The wall a traveller runs into decides its new way: the top strip sends it right, the left strip
// sends it down. For a cell from -0.5 to 0.5 and w = 0.2, the top strip spans x -0.3 to 0.5 and y
// 0.3 to 0.5. The two corner squares take the plain filter, which is given no direction.
template <class T> void AngleGuide<T>::CreateRails() {
    const Bounds2f b = LocalBounds();
    const float w = Width();
    mToRight.SetDirection(Turned(Direction2::Right));
    mToBottom.SetDirection(Turned(Direction2::Bottom));
    mCompensator1 = CreateRail({b.MinX + w, b.MaxY - w, b.MaxX, b.MaxY}, mToRight);
    mCompensator2 = CreateRail({b.MinX, b.MinY, b.MinX + w, b.MaxY - w}, mToBottom);
    mCompensator3 = CreateRail({b.MinX, b.MaxY - w, b.MinX + w, b.MaxY}, mFilter);
    mCompensator4 = CreateRail({b.MaxX - w, b.MinY, b.MaxX, b.MinY + w}, mFilter);
}

template <class T> void AngleGuide<T>::DestroyRails() {
    DestroyRail(mCompensator1);
    DestroyRail(mCompensator2);
    DestroyRail(mCompensator3);
    DestroyRail(mCompensator4);
}

// The port is read at the moment of impact, because it is still null while the constructor runs;
// an unset port is skipped.
template <class T>
TerminatingGuide<T>::TerminatingGuide()
    : mReflector(Direction2::Right, [this] {
          if (ChangeOfDirectionPort != nullptr) ChangeOfDirectionPort->Execute();
      }) {}

template <class T> void TerminatingGuide<T>::CreateRails() {
    const Bounds2f b = LocalBounds();
    const float w = Width();
    mReflector.SetDirection(Turned(Direction2::Right));
    // The end wall reaches from MinY + w to MaxY - w, so it fills the gap between the two rails
    // without overlapping them.
    mCompensator = CreateRail({b.MinX, b.MinY + w, b.MinX + w, b.MaxY - w}, mReflector);
    mCompensator1 = CreateRail(TopRail(), mFilter);
    mCompensator2 = CreateRail(BottomRail(), mFilter);
}

template <class T> void TerminatingGuide<T>::DestroyRails() {
    DestroyRail(mCompensator);
    DestroyRail(mCompensator1);
    DestroyRail(mCompensator2);
}

template <class T>
TrapGuide<T>::TrapGuide()
    : mFilterL([this](Common::IDirection* traveller) { return Side(mCompensatorL, traveller); }),
      mFilterR([this](Common::IDirection* traveller) { return Side(mCompensatorR, traveller); }) {}

// Called by a side filter when a traveller meets that side; true means it was switched off here.
// Until the trap closes, the last side touched is remembered. If a traveller enters by L and the
// trap then closes, L lets it back out and R holds it. With no side remembered, a closed trap
// stops a traveller at the first side it reaches.
template <class T> bool TrapGuide<T>::Side(PxBody* side, Common::IDirection* traveller) {
    if (mStatus != TrapGuideStatus::Close) {
        mActiveCompensator = side;
        return false;
    }
    // Closed: it may leave the way it came in, and stops at any other side.
    if (mActiveCompensator == side) return false;
    mStop = traveller;
    traveller->TurnOff();
    return true;
}

template <class T> void TrapGuide<T>::OnHighOpenPort() {
    mStatus = TrapGuideStatus::Open;
    if (mStop == nullptr) return;
    Common::IDirection* held = mStop;
    // Cleared before TurnOn, so whatever that call sets off already finds the trap open and empty.
    mStop = nullptr;
    held->TurnOn();
}

// Once a traveller has left, its entry side must not count for the next one, which a closed trap
// would otherwise let through there.
template <class T> void TrapGuide<T>::Trigger(PxBody*, PxBody* other, PxContact contact) {
    if (contact == PxContact::End && TravellerOf<T>(other) != nullptr) mActiveCompensator = nullptr;
}

template <class T> void TrapGuide<T>::CreateRails() {
    const Bounds2f b = LocalBounds();
    const float w = Width();
    mCompensator1 = CreateRail(TopRail(), mFilter);
    mCompensator2 = CreateRail(BottomRail(), mFilter);
    // The side bodies straddle the cell's edges by w each way, and the trigger reaches just as far
    // out, so the entry side is kept while the traveller is still crossing a side body.
    mCompensatorR = CreateRail({b.MaxX - w, b.MinY + w, b.MaxX + w, b.MaxY - w}, mFilterR);
    mCompensatorL = CreateRail({b.MinX - w, b.MinY + w, b.MinX + w, b.MaxY - w}, mFilterL);
    mTrigger = SceneOf(*this).CreateTrigger(
        {b.MinX - w, b.MinY + w, b.MaxX + w, b.MaxY - w}, Position(), RailOrientation(),
        [this](PxBody* trigger, PxBody* other, PxContact contact) { Trigger(trigger, other, contact); },
        this);
    // A held traveller that leaves the level is forgotten, so that opening never reaches it.
    mObjectDestroy = World()->OnObjectDestroy.Subscribe([this](Common::IModel* model) {
        // mStop is an IDirection pointer, so it is cross-cast to IModel before the two are
        // compared as the same object.
        if (mStop != nullptr && dynamic_cast<Common::IModel*>(mStop) == model) mStop = nullptr;
    });
}

template <class T> void TrapGuide<T>::DestroyRails() {
    DestroyRail(mCompensator1);
    DestroyRail(mCompensator2);
    DestroyRail(mCompensatorR);
    DestroyRail(mCompensatorL);
    DestroyRail(mTrigger);
    // This points at one of the side bodies just destroyed, so it must not outlive them. mStatus
    // is left alone: a closed trap is still closed when its rails are built again.
    mActiveCompensator = nullptr;
    mStop = nullptr;
    mObjectDestroy.Reset();
}

template <class T> void CruciformGuide<T>::OnHighBlockSwitchingPort() {
    mBlock = true;
    TrySwitch();
}

template <class T> void CruciformGuide<T>::OnHighUnlockSwitchingPort() {
    mBlock = false;
    TrySwitch();
}

// One request waits at a time: a later one replaces it, and asking for the current shape cancels
// it.
template <class T> void CruciformGuide<T>::Request(CruciformGuideStatus status) {
    mNew = status;
    TrySwitch();
}

template <class T> void CruciformGuide<T>::TrySwitch() {
    if (mNew == mOld || mCounter != 0 || mBlock) return;
    // The shape a status names is absolute: the guide's own turn is not added.
    DestroyShape();
    const std::int32_t status = static_cast<std::int32_t>(mNew);
    // End stops 1 to 4 and corners 5 to 8 are each one base shape turned by 0 to 3 quarters.
    // LeftAndBottom is 7, so (7 - 1) % 4 = 2, and a half turn takes the right-and-top corner
    // there. The cast relies on Rotation2 counting quarter turns from 0.
    const std::int32_t quarters = status == 0 ? 0 : (status - 1) % 4;
    BuildShape(mNew, {static_cast<Nodus::Rotation2>(quarters), Nodus::Flip2::No});
    mOld = mNew;
    RemoveFixedUpdateFromList();
}

// An end stop fills three of the four handles, so DestroyRail has to cope with a fourth that this
// shape did not set.
template <class T> void CruciformGuide<T>::DestroyShape() {
    DestroyRail(mCompensator1);
    DestroyRail(mCompensator2);
    DestroyRail(mCompensator3);
    DestroyRail(mCompensator4);
}

// Lays out one of three base shapes and lets the orientation turn it: four corner squares with
// open lanes between them, an end wall on the right, or a corner joining right and top. The
// directions go through the same orientation as the rails, or a turned wall would send the
// traveller the wrong way.
template <class T>
void CruciformGuide<T>::BuildShape(CruciformGuideStatus status, const Nodus::Orientation2& orientation) {
    const Bounds2f b = LocalBounds();
    const float w = Width();
    const std::int32_t kind = static_cast<std::int32_t>(status);
    if (kind == 0) {
        mCompensator1 = CreateRail({b.MinX, b.MinY, b.MinX + w, b.MinY + w}, mFilter, orientation);
        mCompensator2 = CreateRail({b.MaxX - w, b.MinY, b.MaxX, b.MinY + w}, mFilter, orientation);
        mCompensator3 = CreateRail({b.MinX, b.MaxY - w, b.MinX + w, b.MaxY}, mFilter, orientation);
        mCompensator4 = CreateRail({b.MaxX - w, b.MaxY - w, b.MaxX, b.MaxY}, mFilter, orientation);
    } else if (kind <= 4) {
        mDirection1.SetDirection(Nodus::Conversion::ToDirection(Direction2::Left, orientation));
        mCompensator1 = CreateRail({b.MaxX - w, b.MinY + w, b.MaxX, b.MaxY - w}, mDirection1, orientation);
        mCompensator2 = CreateRail(TopRail(), mFilter, orientation);
        mCompensator3 = CreateRail(BottomRail(), mFilter, orientation);
    } else {
        mDirection1.SetDirection(Nodus::Conversion::ToDirection(Direction2::Right, orientation));
        mDirection2.SetDirection(Nodus::Conversion::ToDirection(Direction2::Top, orientation));
        mCompensator1 = CreateRail({b.MinX + w, b.MinY, b.MaxX, b.MinY + w}, mDirection1, orientation);
        mCompensator2 = CreateRail({b.MinX, b.MinY + w, b.MinX + w, b.MaxY}, mDirection2, orientation);
        mCompensator3 = CreateRail({b.MinX, b.MinY, b.MinX + w, b.MinY + w}, mFilter, orientation);
        mCompensator4 = CreateRail({b.MaxX - w, b.MaxY - w, b.MaxX, b.MaxY}, mFilter, orientation);
    }
}

// Counts travellers in and out; other bodies are ignored. With two inside, the first to leave
// brings the count to 1 and the switch goes on waiting. The switch itself is left to
// ManagedFixedUpdate, so no rail is destroyed or built inside the contact callback.
template <class T> void CruciformGuide<T>::Trigger(PxBody*, PxBody* other, PxContact contact) {
    if (TravellerOf<T>(other) == nullptr) return;
    if (contact == PxContact::Begin) ++mCounter;
    if (contact == PxContact::End) --mCounter;
    // Emptied again: the switch waiting for it is tried from the next step on.
    if (mCounter == 0 && contact != PxContact::Begin) AddFixedUpdateToList();
}

template <class T> void CruciformGuide<T>::CreateRails() {
    // Counting starts afresh with the new trigger, and a shape switched to earlier does not
    // survive a rebuild.
    mCounter = 0;
    mOld = mNew = CruciformGuideStatus::DefaultConnection;
    mTrigger = SceneOf(*this).CreateTrigger(
        LocalBounds(), Position(), RailOrientation(),
        [this](PxBody* trigger, PxBody* other, PxContact contact) { Trigger(trigger, other, contact); },
        this);
    BuildShape(mOld, RailOrientation());
}

template <class T> void CruciformGuide<T>::DestroyRails() {
    DestroyShape();
    DestroyRail(mTrigger);
}

// The member bodies live in this source file, so a guide and traveller pair used elsewhere must be
// instantiated here or it will not link.
template class StraightGuide<MovePlatformModel>;
template class AngleGuide<MovePlatformModel>;
template class TerminatingGuide<MovePlatformModel>;
template class TrapGuide<MovePlatformModel>;
template class CruciformGuide<MovePlatformModel>;
template class StraightGuide<SawModel>;
template class AngleGuide<SawModel>;
template class TerminatingGuide<SawModel>;
template class CruciformGuide<SawModel>;

} // namespace Assets::Scripts::LevelObjects::Models::Static

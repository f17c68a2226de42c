/*
 * Gives the portal a physical doorway: a solid body that stands while the door is shut or closing,
 * and a trigger that counts what is inside. The base class's tasks drive both, since their action
 * hooks create or destroy the body and their obstacle check reads the count. The mega and tunnel
 * doors build on this with their own speeds and a view to update.
 */
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/views/PortalViews.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {

using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;

namespace {

// The doorway trigger stays clear of the door's neighbours.
constexpr float DoorwayInset = 1.0f / 64.0f;

} // namespace

void SideOpeningDoorModel::OnManagedEnable() {
    PortalModel::OnManagedEnable();
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mTrigger = World()->PxScene()->CreateTrigger(
        Nodus::Conversion::ToBounds2f(LocalBounds(), -DoorwayInset), Position(), Orientation(),
        [this](PxBody*, PxBody* other, PxContact contact) { OnDoorway(other, contact); }, this);
    // The hook is called directly, without a task, so the solid body stands from the start and no
    // port fires.
    Action_StartClosing();
    AddFixedUpdateToList();
}

void SideOpeningDoorModel::OnManagedDisable() {
    if (World() != nullptr && World()->PxScene() != nullptr) {
        World()->PxScene()->DestroyBody(mTrigger);
        World()->PxScene()->DestroyBody(mDoor);
    }
    mTrigger = mDoor = nullptr;
    // A count left over from the destroyed trigger would block closing after the next enable.
    mObjectsCountInTriggerArea = 0;
    PortalModel::OnManagedDisable();
}

void SideOpeningDoorModel::OnDoorway(PxBody* other, PxContact contact) {
    // The door's own solid body stands in its doorway whenever it is shut.
    if (other == nullptr || other->Object == this) return;
    // Begin and End have to pair up: with two bodies inside and one leaving, the count goes from 2
    // to 1 and closing stays blocked.
    if (contact == PxContact::Begin)
        ++mObjectsCountInTriggerArea;
    else if (contact == PxContact::End)
        --mObjectsCountInTriggerArea;
}

// An existing body is kept, so a forced close of a shut door builds no second one.
void SideOpeningDoorModel::CreateDoor() {
    if (mDoor != nullptr) return;
    if (DoorRect == nullptr) throw Nodus::NullReferenceException();
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    mDoor = World()->PxScene()->CreateBody(*DoorRect, Position(), Orientation(),
                                           Nodus::Physics::PxLayer::Elevators, this);
}

// A missing door or scene is passed over here, while CreateDoor throws without a scene.
void SideOpeningDoorModel::DestroyDoor() {
    if (mDoor == nullptr || World() == nullptr || World()->PxScene() == nullptr) return;
    World()->PxScene()->DestroyBody(mDoor);
}

void SideOpeningDoorModel::Declare(ClassTable& table) {
    table.Class<SideOpeningDoorModel, PortalModel>("SideOpeningDoorModel")
        .Field("DoorRect", &SideOpeningDoorModel::DoorRect);
}

// The fixed update steps the door's tasks; this second registration is for ManagedUpdate, which
// passes the call on to the view.
void MegaDoorModel::OnManagedEnable() {
    SideOpeningDoorModel::OnManagedEnable();
    AddUpdateToList();
}

void MegaDoorModel::ManagedUpdate() {
    if (ViewPart != nullptr) ViewPart->ManagedUpdate();
}

// Lists only what this class adds; DoorRect and the open, close and change ports are declared by
// its bases.
void MegaDoorModel::Declare(ClassTable& table) {
    table.Class<MegaDoorModel, SideOpeningDoorModel>("MegaDoorModel")
        .Field("ViewPart", &MegaDoorModel::ViewPart)
        .Field("ForceOpenPort", &MegaDoorModel::ForceOpenPort)
        .Field("ForceClosePort", &MegaDoorModel::ForceClosePort)
        .Port("OnHighForceOpenPort", &MegaDoorModel::OnHighForceOpenPort)
        .Port("OnHighForceClosePort", &MegaDoorModel::OnHighForceClosePort);
}

void TunnelDoorModel::OnManagedEnable() {
    SideOpeningDoorModel::OnManagedEnable();
    AddUpdateToList();
}

void TunnelDoorModel::ManagedUpdate() {
    if (ViewPart != nullptr) ViewPart->ManagedUpdate();
}

void TunnelDoorModel::Declare(ClassTable& table) {
    table.Class<TunnelDoorModel, SideOpeningDoorModel>("TunnelDoorModel").Field("ViewPart", &TunnelDoorModel::ViewPart);
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals

/*
 * Drives a door through four states with a condition running from 0, closed, to 1, open. Port
 * handlers request states, SetState performs each change with its ports, trigger and step-list
 * membership, and ManagedFixedUpdate moves the condition and asks for the final state when the
 * stroke ends. The welcome port stands apart: it signals the objects found in the door's area.
 */
#include "game/levelobjects/models/portals/DoorModelEx.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/IWeinIn.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxScene.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Portals {

namespace {

// An output port left unset is simply skipped.
void Raise(Common::OutPort* port) {
    if (port != nullptr) port->Execute();
}

} // namespace

void DoorModelEx::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

// An id is generated only when there is none, so running this again keeps the existing one and
// references to the door stay valid.
void DoorModelEx::FirstInitializationInEditor() {
    if (mDoorId == Nodus::GuidEx::Empty) mDoorId = Nodus::GuidEx::NewGuid();
}

// The single place where the state changes. A request for the current state does nothing, so ports
// do not fire twice. Leaving Closed or Opened fires its "not" port while the old state is still in
// place; a reversal between Opening and Closing fires no port, only OnChangedState.
void DoorModelEx::SetState(PortalStates state) {
    if (state == mStates) return;
    if (mStates == PortalStates::Closed) Raise(NotClosedPort);
    if (mStates == PortalStates::Opened) Raise(NotOpenedPort);
    mStates = state;
    switch (state) {
    case PortalStates::Opening:
        AddFixedUpdateToList();
        break;
    case PortalStates::Closing:
        // Steps are needed only during a stroke, so the two moving states join the list and the
        // two resting states leave it.
        AddFixedUpdateToList();
        mTrigger.Destroy(*this);
        break;
    case PortalStates::Closed:
        RemoveFixedUpdateFromList();
        mTrigger.Destroy(*this);
        mCondition = 0.0f;
        Raise(ClosedPort);
        break;
    case PortalStates::Opened:
        RemoveFixedUpdateFromList();
        mTrigger.Create(*this, *this);
        // Trigger and condition are settled before the port fires, so whatever it sets off finds
        // the door fully open. A fast open relies on this assignment, since no stroke has moved
        // the condition.
        mCondition = 1.0f;
        Raise(OpenedPort);
        break;
    }
    OnChangedState.Raise(mStates, mCondition);
}

// Closing can be reversed midway. The condition is not reset, so a door turned round at 0.3 has
// only the remaining 0.7 to travel.
void DoorModelEx::OnHighOpenPort() {
    if (mStates == PortalStates::Closed || mStates == PortalStates::Closing) SetState(PortalStates::Opening);
}

void DoorModelEx::OnHighClosePort() {
    if (mStates == PortalStates::Opening || mStates == PortalStates::Opened) SetState(PortalStates::Closing);
}

// Skips the stroke: from Closed it fires NotClosedPort and then OpenedPort, with no
// OnChangingPosition in between.
void DoorModelEx::OnHighFastOpenPort() {
    SetState(PortalStates::Opened);
}

void DoorModelEx::OnHighFastClosePort() {
    SetState(PortalStates::Closed);
}

// Needs a world with a physics scene and throws without one. The door's local bounds are placed at
// its position and orientation, then used for the search.
void DoorModelEx::OnHighWelcomePort() {
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    const Nodus::Bounds2f box = Nodus::Conversion::ToBounds2f(Nodus::Conversion::ToBounds2f(LocalBounds(), 0.1f),
                                                              Position(), Orientation());
    std::vector<HeroMisc::IWeinIn*> found;
    World()->PxScene()->AreaCast<HeroMisc::IWeinIn>(box, nullptr, found);
    // Ports run only after the search has filled the list. An object without a port is skipped,
    // and the door passes itself as the sender.
    for (HeroMisc::IWeinIn* pulled : found)
        if (Common::InPort* port = pulled->GetWeinIn(); port != nullptr) port->Execute(static_cast<Nodus::Object*>(this));
}

void DoorModelEx::ManagedFixedUpdate() {
    if (mStates == PortalStates::Opening) {
        // Adds the step time and clamps at 1, so a full stroke takes one unit of step time: with a
        // step of 0.02, about 50 steps.
        mCondition = std::min(1.0f, mCondition + Nodus::Step::DeltaTime);
        OnChangingPosition.Raise(mCondition);
        // The last position is announced before the state changes. The tolerance ends the stroke
        // even if rounding leaves the sum just short of 1.
        if (std::fabs(mCondition - 1.0f) < Nodus::Math::FloatError) SetState(PortalStates::Opened);
    } else if (mStates == PortalStates::Closing) {
        mCondition = std::max(0.0f, mCondition - Nodus::Step::DeltaTime);
        OnChangingPosition.Raise(mCondition);
        if (std::fabs(mCondition) < Nodus::Math::FloatError) SetState(PortalStates::Closed);
    }
}

void DoorModelEx::Binding() {
    Primary::Binding();
    // Tells the wiring at start that the door is closed and not open. The ports are raised
    // directly because no state change takes place here that would fire them.
    Raise(ClosedPort);
    Raise(NotOpenedPort);
}

void DoorModelEx::OnManagedDisable() {
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

// The strings are the lookup names, separate from the C++ identifiers: fields expose the port
// objects and settings, while the Port entries tie names to the handlers.
void DoorModelEx::Declare(ClassTable& table) {
    table.Class<DoorModelEx, Common::PositionedModel>("DoorModelEx")
        .Field("OpenPort", &DoorModelEx::OpenPort)
        .Field("ClosePort", &DoorModelEx::ClosePort)
        .Field("FastOpenPort", &DoorModelEx::FastOpenPort)
        .Field("FastClosePort", &DoorModelEx::FastClosePort)
        .Field("OnLampPort", &DoorModelEx::OnLampPort)
        .Field("OffLampPort", &DoorModelEx::OffLampPort)
        .Field("OnInteractPort", &DoorModelEx::OnInteractPort)
        .Field("OffInteractPort", &DoorModelEx::OffInteractPort)
        .Field("WelcomePort", &DoorModelEx::WelcomePort)
        .Field("OpenedPort", &DoorModelEx::OpenedPort)
        .Field("ClosedPort", &DoorModelEx::ClosedPort)
        .Field("NotClosedPort", &DoorModelEx::NotClosedPort)
        .Field("NotOpenedPort", &DoorModelEx::NotOpenedPort)
        .Field("WentInPort", &DoorModelEx::WentInPort)
        .Field("WentOutPort", &DoorModelEx::WentOutPort)
        .Field("InteractionAnchor", &DoorModelEx::InteractionAnchor)
        .Field("mColorGroup", &DoorModelEx::mColorGroup)
        .Field("mLabel", &DoorModelEx::mLabel)
        .Field("mDoorId", &DoorModelEx::mDoorId)
        .Port("OnHighOpenPort", &DoorModelEx::OnHighOpenPort)
        .Port("OnHighClosePort", &DoorModelEx::OnHighClosePort)
        .Port("OnHighFastOpenPort", &DoorModelEx::OnHighFastOpenPort)
        .Port("OnHighFastClosePort", &DoorModelEx::OnHighFastClosePort)
        .Port("OnHighOnLampPort", &DoorModelEx::OnHighOnLampPort)
        .Port("OnHighOffLampPort", &DoorModelEx::OnHighOffLampPort)
        .Port("OnHighOnInteractPort", &DoorModelEx::OnHighOnInteractPort)
        .Port("OnHighOffInteractPort", &DoorModelEx::OnHighOffInteractPort)
        .Port("OnHighWelcomePort", &DoorModelEx::OnHighWelcomePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals

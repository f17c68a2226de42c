/*
 * Turns contacts on the plate's trigger into a pressed state. Enabling asks the physics scene for
 * a trigger whose callback lands in OnContact, which keeps a list of the bodies on the plate and,
 * when that list fills or empties, raises the event and fires a port. Disabling destroys the
 * trigger and clears the list and both flags.
 */
#include "game/levelobjects/models/static/interactive/SensorModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;

void SensorModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

// Bodies without an owner, the plate itself and owners that create no surface pressure are
// ignored. With A and B stepping on and then off, the list size runs 1, 2, 1, 0, and just the
// first and last steps get past the state comparison.
void SensorModel::OnContact(PxBody*, PxBody* other, PxContact contact) {
    Nodus::Object* owner = other != nullptr ? other->Object : nullptr;
    if (owner == nullptr || owner == static_cast<Nodus::Object*>(this)) return;
    if (dynamic_cast<Common::ICreateSurfacePressure*>(owner) == nullptr) return;
    if (contact == PxContact::Begin) {
        mBodiesIn.push_back(other);
    } else if (contact == PxContact::End) {
        // One entry goes per End, so a body listed twice needs two; an End for an unlisted body
        // removes nothing.
        const auto in = std::find(mBodiesIn.begin(), mBodiesIn.end(), other);
        if (in != mBodiesIn.end()) mBodiesIn.erase(in);
    }
    const bool pressed = !mBodiesIn.empty();
    if (pressed == mSomethingIn) return;
    // Both flags change before the event, so a listener that reads IsPressed sees the new state.
    mSomethingIn = mIsPressed = pressed;
    OnPressStateChanged.Raise();
    if (Common::OutPort* port = pressed ? StartOfContactPort : EndOfContactPort) port->Execute();
}

void SensorModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    if (World() == nullptr || World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    // Room for a few bodies at once, so stepping on the plate does not allocate.
    mBodiesIn.reserve(8);
    mTrigger = World()->PxScene()->CreateTrigger(
        LocalBounds(), Position(), Orientation(),
        [this](PxBody* first, PxBody* second, PxContact contact) { OnContact(first, second, contact); }, this);
}

void SensorModel::OnManagedDisable() {
    if (mTrigger != nullptr && World() != nullptr && World()->PxScene() != nullptr)
        World()->PxScene()->DestroyBody(mTrigger);
    mTrigger = nullptr;
    mBodiesIn.clear();
    // The flags drop without an event or an end port signal, even if a body was still on the
    // plate.
    mSomethingIn = mIsPressed = false;
    Primary::OnManagedDisable();
}

void SensorModel::Declare(ClassTable& table) {
    table.Class<SensorModel, Common::PositionedModel>("SensorModel")
        .Field("mLabel", &SensorModel::mLabel)
        .Field("mColorGroup", &SensorModel::mColorGroup)
        .Field("StartOfContactPort", &SensorModel::StartOfContactPort)
        .Field("EndOfContactPort", &SensorModel::EndOfContactPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

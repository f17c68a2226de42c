/*
 * Ties one physics trigger body to a usable object and turns its contacts into BeginInteract and
 * EndInteract calls on whatever touches it. Create and Destroy work through the owner's world and
 * its scene, while Route holds no state and also serves callers with their own trigger callback.
 */
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void InteractionTrigger::Create(Common::PositionedModel& owner, IInteractingObject& object) {
    if (mBody != nullptr) return;
    if (owner.World() == nullptr || owner.World()->PxScene() == nullptr) throw Nodus::NullReferenceException();
    IInteractingObject* target = &object;
    // The callback keeps a bare pointer to the object, so the object must outlive the body.
    mBody = owner.World()->PxScene()->CreateTrigger(
        owner.LocalBounds(), owner.Position(), owner.Orientation(),
        [target](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
            Route(other, contact, *target);
        },
        &owner);
}

void InteractionTrigger::Destroy(Common::PositionedModel& owner) {
    if (mBody == nullptr) return;
    // Without a scene there is nothing to destroy the body through, so only the pointer is dropped
    // and Create can run again.
    if (owner.World() == nullptr || owner.World()->PxScene() == nullptr) {
        mBody = nullptr;
        return;
    }
    owner.World()->PxScene()->DestroyBody(mBody);
}

void InteractionTrigger::Route(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact,
                               IInteractingObject& object, bool endToo) {
    if (other == nullptr) return;
    auto* interacting = dynamic_cast<IInteracting*>(other->Object);
    if (interacting == nullptr) return;
    // With endToo false an End contact does nothing, and the caller has to end the interaction
    // itself.
    if (contact == Nodus::Physics::PxContact::Begin)
        interacting->BeginInteract(&object);
    else if (contact == Nodus::Physics::PxContact::End && endToo)
        interacting->EndInteract(&object);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class IInteractingObject;

// The trigger body of a usable object over its local box: a Begin contact of an IInteracting owner hands it
// the object, an End contact takes it back; every other contact and owner is ignored.
class InteractionTrigger {
public:
    Nodus::Physics::PxBody* Body() const { return mBody; }
    bool Exists() const { return mBody != nullptr; }

    // Nothing when one exists already.
    void Create(Common::PositionedModel& owner, IInteractingObject& object);
    void Destroy(Common::PositionedModel& owner);

    // A trigger's contact, for objects whose trigger callback does more.
    static void Route(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact,
                      IInteractingObject& object, bool endToo = true);

private:
    Nodus::Physics::PxBody* mBody = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

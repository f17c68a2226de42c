#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {

// A portal door the hero stands in front of. The hero reports its kind when it is at one and starts no use
// of it; the door's stroke, trigger and panels are its portal's.
class DoorModel : public Common::Primary<Common::PositionedModel>, public virtual HeroMisc::IInteractingObject {
public:
    // Editor-set.
    Host::Transform* InteractionAnchor = nullptr;

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override { return mInteract; }

    static void Declare(ClassTable& table);

protected:
    bool mInteract = true;
};

// The level's entrance portal.
class StartDoorModel : public DoorModel {
public:
    static void Declare(ClassTable& table);
};

// A level's exit portal.
class FinishDoorModel : public DoorModel {
public:
    static void Declare(ClassTable& table);
};

// The hub's door to the selected level.
class HubDoorModel : public DoorModel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals

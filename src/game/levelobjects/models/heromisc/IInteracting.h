#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class IInteractingObject;

// What touches usable objects: their triggers hand it the object on Begin and take it back on End.
class IInteracting {
public:
    virtual ~IInteracting() = default;

    virtual void BeginInteract(IInteractingObject* sender) = 0;
    virtual void EndInteract(IInteractingObject* sender) = 0;
};

// A usable object: where the hero turns to, its own transform, and whether it may be used now.
class IInteractingObject {
public:
    virtual ~IInteractingObject() = default;

    virtual Host::Transform* InteractionPoint() = 0;
    virtual Host::Transform* Transform() = 0;
    virtual bool CanInteract() = 0;
};

// A pickup: the taker has added its item and the pickup goes.
class ITakeBy {
public:
    virtual ~ITakeBy() = default;

    virtual void TakeBy(Common::Model* sender) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

#pragma once

#include "game/common/SpriteReference.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object that dialogs and cut-scenes point at: its place, and the portrait that stands for it.
class IAnchor {
public:
    virtual ~IAnchor() = default;

    virtual Host::Transform* GetTransform() = 0;
    virtual const Scripts::Common::SpriteReference& GetSprite() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common

#pragma once

#include "game/core/gameplay/ColorGroup.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A scenery lamp: its colour group and seed pick its light's colour in the views.
class ILamp {
public:
    virtual ~ILamp() = default;

    virtual Core::Gameplay::LampColorGroup GetColorGroup() const = 0;
    // Stores the group, then rebuilds the views.
    virtual void SetColorGroup(Core::Gameplay::LampColorGroup group) = 0;
    // A uniform draw from 0 to 1 becomes the seed, then the views are rebuilt.
    virtual void SetRandomColorSeed() = 0;
};

// Marks the lamps that the lamp physics of other objects leave alone.
class IIgnoreLampPhysics {
public:
    virtual ~IIgnoreLampPhysics() = default;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static

#pragma once

#include "game/core/gameplay/ColorGroup.h"

namespace Assets::Scripts::LevelObjects::Views {

// A lamp view: its colour group names its light in the colour settings.
class ILamp {
public:
    virtual ~ILamp() = default;

    virtual Core::Gameplay::LampColorGroup GetColorGroup() const = 0;
    // Makes the lamp fetch its colours again, also for the group it already has.
    virtual void SetColorGroup(Core::Gameplay::LampColorGroup group) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Views

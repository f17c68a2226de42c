#pragma once

#include "game/core/gameplay/ColorGroup.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// A coloured object; setting the colour has the views beside it rebuilt.
class IColorGroup {
public:
    virtual ~IColorGroup() = default;

    virtual Core::Gameplay::ColorGroup GetColorGroup() const = 0;
    virtual void SetColorGroup(Core::Gameplay::ColorGroup group) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common

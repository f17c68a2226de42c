#pragma once

#include "game/core/gameplay/ColorGroup.h"
#include "host/core/Color.h"

namespace Assets::Scripts::Effects {

// The fixed colours of the colour groups that coloured objects and icons are tinted with.
class ComponentWithColorGroup {
public:
    ComponentWithColorGroup() = delete;

    // White for a value outside the groups.
    static Host::Color ToColor(Core::Gameplay::ColorGroup group);
};

} // namespace Assets::Scripts::Effects

#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Effects {

// Base of the tools that rework a level's scene after it is built; the running game never calls them.
class LevelPostProcessor : public Host::SceneComponent {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects

#pragma once

#include "host/core/Fwd.h"

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::Effects {

// The game of the level the object lies under (a level controller among its parents, inactive ones
// included), as that level's services give it; none outside a level.
Core::GameContext* LevelGame(const Host::SceneObject& object);

} // namespace Assets::Scripts::Effects

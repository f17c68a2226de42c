/*
 * Finds an object's game by climbing the scene tree, so callers need no stored pointer but must
 * expect null.
 */
#include "game/effects/LevelGame.h"

#include "game/core/gameplay/BaseLevel.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Effects {

Core::GameContext* LevelGame(const Host::SceneObject& object) {
    const auto* level = object.GetComponentInParent<Core::Gameplay::BaseLevel>(true);
    return level != nullptr ? &level->Services().RequireGame() : nullptr;
}

} // namespace Assets::Scripts::Effects

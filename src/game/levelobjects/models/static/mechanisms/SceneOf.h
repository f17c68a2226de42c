#pragma once

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The physics scene of the model's level; NullReferenceException before the model is registered with a level
// that has one.
inline Nodus::Physics::PxScene& SceneOf(const Common::Model& model) {
    Core::Gameplay::LevelWorld* world = model.World();
    if (world == nullptr || world->PxScene() == nullptr) throw Nodus::NullReferenceException();
    return *world->PxScene();
}

} // namespace Assets::Scripts::LevelObjects::Models::Static

/*
 * Keeps the awake flag that tells whether a level may be driven, and names the level by its scene.
 */
#include "game/core/gameplay/BaseLevel.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Core::Gameplay {

void BaseLevel::ManualAwake() {
    mAwake = true;
}

void BaseLevel::ManualDestroy() {
    // Cleared before the routines are stopped, so the level already counts as not awake by then.
    mAwake = false;
    StopAllRoutines();
}

void BaseLevel::ManagedFixedUpdate() {}

void BaseLevel::ManagedUpdate() {}

std::string BaseLevel::SceneName() const {
    const Host::Scene* scene = sceneObject().scene();
    return scene != nullptr ? scene->name() : std::string();
}

void BaseLevel::Declare(ClassTable& table) {
    table.Class<BaseLevel>("BaseLevel");
}

} // namespace Assets::Scripts::Core::Gameplay

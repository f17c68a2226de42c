/*
 * Gathers the camera classes' declarations into one call, with CameraPart placed ahead of
 * CameraLevelPart, which names it as its base.
 */
#include "game/core/GameClasses.h"

#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/camera/CameraPart.h"

namespace Assets::Scripts {

void DeclareCamera(ClassTable& table) {
    using namespace Core;
    CameraController::Declare(table);
    CameraPart::Declare(table);
    CameraLevelPart::Declare(table);
    CameraObserverPart::Declare(table);
}

} // namespace Assets::Scripts

/*
 * Declares the base camera part by name, with no fields for content to set.
 */
#include "game/core/camera/CameraPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/camera/CameraController.h"

namespace Assets::Scripts::Core {

void CameraPart::Declare(ClassTable& table) {
    table.Class<CameraPart>("CameraPart");
}

} // namespace Assets::Scripts::Core

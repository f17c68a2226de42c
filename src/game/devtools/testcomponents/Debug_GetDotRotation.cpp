/*
 * Copies the object's forward axis into vec on each update, so the value follows the object as it
 * turns.
 */
#include "game/devtools/testcomponents/Debug_GetDotRotation.h"

#include "game/common/classes/ClassTable.h"
#include "host/core/Transform.h"

namespace Assets::Scripts::DevTools {

void Debug_GetDotRotation::Update() { vec = transform().forward(); }

void Debug_GetDotRotation::Declare(ClassTable& table) {
    table.Class<Debug_GetDotRotation>("Debug_GetDotRotation");
}

} // namespace Assets::Scripts::DevTools

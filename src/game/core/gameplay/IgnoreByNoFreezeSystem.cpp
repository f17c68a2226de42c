/*
 * Registers the marker under its class name; it has no fields to declare.
 */
#include "game/core/gameplay/IgnoreByNoFreezeSystem.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::Gameplay {

void IgnoreByNoFreezeSystem::Declare(ClassTable& table) {
    table.Class<IgnoreByNoFreezeSystem>("IgnoreByNoFreezeSystem");
}

} // namespace Assets::Scripts::Core::Gameplay

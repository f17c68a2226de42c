/*
 * Adds the shared FPS label component to the given class table.
 */
#include "game/core/GameClasses.h"

#include "game/common/shared/FPSDisplayMinAlloc.h"

namespace Assets::Scripts {

void DeclareShared(ClassTable& table) {
    Common::Shared::FPSDisplayMinAlloc::Declare(table);
}

} // namespace Assets::Scripts

/*
 * Passes the core folder's one class, ApplicationController, to the class table.
 */
#include "game/core/GameClasses.h"

#include "game/core/ApplicationController.h"

namespace Assets::Scripts {

void DeclareCore(ClassTable& table) {
    Core::ApplicationController::Declare(table);
}

} // namespace Assets::Scripts

/*
 * Passes the class table on to the input provider's declaration.
 */
#include "game/core/GameClasses.h"

#include "game/core/input/InputProvider.h"

namespace Assets::Scripts {

void DeclareInput(ClassTable& table) {
    Core::Input::InputProvider::Declare(table);
}

} // namespace Assets::Scripts

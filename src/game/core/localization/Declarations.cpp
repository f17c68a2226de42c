/*
 * Registers the localization manager's class in the class table it is handed.
 */
#include "game/core/GameClasses.h"

#include "game/core/localization/LocalizationManager.h"

namespace Assets::Scripts {

void DeclareLocalization(ClassTable& table) {
    Core::Localization::LocalizationManager::Declare(table);
}

} // namespace Assets::Scripts

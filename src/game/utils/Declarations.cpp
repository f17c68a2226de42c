/*
 * Enters two utility classes in the class table through their own Declare methods.
 */
#include "game/core/GameClasses.h"

#include "game/utils/BoundsRect.h"
#include "game/utils/SteamManager.h"

namespace Assets::Scripts {

void DeclareUtils(ClassTable& table) {
    Utils::BoundsRect::Declare(table);
    Steam::SteamManager::Declare(table);
}

} // namespace Assets::Scripts

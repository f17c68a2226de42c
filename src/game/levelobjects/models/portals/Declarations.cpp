#include "game/core/GameClasses.h"

#include "game/levelobjects/models/portals/DoorModelEx.h"

namespace Assets::Scripts {

void DeclarePortals(ClassTable& table) {
    LevelObjects::Models::Portals::DoorModelEx::Declare(table);
}

} // namespace Assets::Scripts

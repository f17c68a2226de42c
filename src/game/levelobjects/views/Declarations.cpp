#include "game/core/GameClasses.h"

#include "game/levelobjects/views/GroundAround.h"

namespace Assets::Scripts {

void DeclareViews(ClassTable& table) {
    LevelObjects::Views::GroundAround::Declare(table);
}

} // namespace Assets::Scripts

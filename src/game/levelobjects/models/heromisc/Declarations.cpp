#include "game/core/GameClasses.h"

#include "game/levelobjects/models/heromisc/HeroModel.h"

namespace Assets::Scripts {

void DeclareHeroMisc(ClassTable& table) {
    LevelObjects::Models::HeroMisc::HeroModel::Declare(table);
}

} // namespace Assets::Scripts

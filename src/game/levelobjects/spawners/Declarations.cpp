#include "game/core/GameClasses.h"

#include "game/levelobjects/spawners/GarbageBriquetteSpawnerModel.h"

namespace Assets::Scripts {

void DeclareSpawners(ClassTable& table) {
    using namespace LevelObjects::Spawners;
    GarbageBriquetteSpawnerModel::Declare(table);
}

} // namespace Assets::Scripts

/*
 * Registers the five conveyor spawner classes with the class table in one call. Each Declare adds
 * one class under SpawnerModel with its Data field, so a new kind needs its own call here.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/spawners/CleanerSpawnerModel.h"
#include "game/levelobjects/spawners/CoilSpawnerModel.h"
#include "game/levelobjects/spawners/CrusherSpawnerModel.h"
#include "game/levelobjects/spawners/GarbageBriquetteSpawnerModel.h"
#include "game/levelobjects/spawners/TrapSpawnerModel.h"

namespace Assets::Scripts {

void DeclareSpawners(ClassTable& table) {
    using namespace LevelObjects::Spawners;
    GarbageBriquetteSpawnerModel::Declare(table);
    CleanerSpawnerModel::Declare(table);
    CoilSpawnerModel::Declare(table);
    CrusherSpawnerModel::Declare(table);
    TrapSpawnerModel::Declare(table);
}

} // namespace Assets::Scripts

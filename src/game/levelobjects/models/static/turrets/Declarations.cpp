/*
 * Fills the caller's class table with the turret classes, passing the same table by reference
 * through the Declare of each in turn.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/levelobjects/models/static/turrets/PlasmaCleaningModel.h"
#include "game/levelobjects/models/static/turrets/TeslaModel.h"

namespace Assets::Scripts {

void DeclareStaticTurrets(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    AcidTubeModel::Declare(table);
    PlasmaCleaningModel::Declare(table);
    TeslaModel::Declare(table);
}

} // namespace Assets::Scripts

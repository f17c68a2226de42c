/*
 * Registers the trap classes in the class table, each through its own Declare.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/traps/MineModel.h"
#include "game/levelobjects/models/static/traps/SnareModel.h"
#include "game/levelobjects/models/static/traps/SpikesModel.h"
#include "game/levelobjects/models/static/traps/TrapModel.h"

namespace Assets::Scripts {

void DeclareStaticTraps(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    // Goes before MineModel, which names SnareModel as its base; keep that order when adding
    // traps.
    SnareModel::Declare(table);
    MineModel::Declare(table);
    SpikesModel::Declare(table);
    TrapModel::Declare(table);
}

} // namespace Assets::Scripts

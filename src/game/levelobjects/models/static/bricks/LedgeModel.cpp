/*
 * Registers the ledge as a physical model, with no editor fields of its own.
 */
#include "game/levelobjects/models/static/bricks/LedgeModel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void LedgeModel::Declare(ClassTable& table) {
    table.Class<LedgeModel, Common::PhysicalModel>("LedgeModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static

/*
 * Registers two purely visual classes by name and base; with no fields to offer, neither needs
 * more than the Class call.
 */
#include "game/levelobjects/models/static/bricks/DecorationModels.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void FakeBrickModel::Declare(ClassTable& table) {
    table.Class<FakeBrickModel, Common::PositionedModel>("FakeBrickModel");
}

void HideGeometryModel::Declare(ClassTable& table) {
    table.Class<HideGeometryModel, Common::PositionedModel>("HideGeometryModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static

/*
 * Registers the common props base under PositionedModel, with no fields or ports of its own.
 */
#include "game/levelobjects/models/static/props/PropsModel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void PropsModel::Declare(ClassTable& table) {
    table.Class<PropsModel, Common::PositionedModel>("PropsModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static

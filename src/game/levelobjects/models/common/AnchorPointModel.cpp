/*
 * Enters the anchor point in the class table on PositionedModel, with no field added.
 */
#include "game/levelobjects/models/common/AnchorPointModel.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

void AnchorPointModel::Declare(ClassTable& table) {
    table.Class<AnchorPointModel, PositionedModel>("AnchorPointModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Common

/*
 * Enters the shared base models and the plain level models in the class table, one Declare call
 * each.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/common/AnchorPointModel.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/StrategyDirectionModel.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"

namespace Assets::Scripts {

void DeclareModelsCommon(ClassTable& table) {
    using namespace LevelObjects::Models::Common;
    Model::Declare(table);
    // AnchorPointModel, CollectibleModel and HelmMapItemModel name this class as their base in
    // their own declarations.
    PositionedModel::Declare(table);
    PhysicalModel::Declare(table);
    StrategyFlipModel::Declare(table);
    StrategyDirectionModel::Declare(table);
    AnchorPointModel::Declare(table);
}

} // namespace Assets::Scripts

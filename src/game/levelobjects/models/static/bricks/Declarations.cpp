/*
 * Gathers the registration of the static brick classes into one call that fills the given table.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/bricks/BorderModel.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "game/levelobjects/models/static/bricks/CrumblingBrickModel.h"
#include "game/levelobjects/models/static/bricks/DecorationModels.h"
#include "game/levelobjects/models/static/bricks/LedgeModel.h"
#include "game/levelobjects/models/static/bricks/PartBrickModels.h"

namespace Assets::Scripts {

// A brick class added to this folder needs its own line here, since Declare is a plain static
// function that does not run by itself. The calls share nothing but the table they are given.
void DeclareStaticBricks(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    BorderModel::Declare(table);
    BrickModel::Declare(table);
    SecretBrick1Model::Declare(table);
    SecretBrick2Model::Declare(table);
    CrackedBrickModel::Declare(table);
    ChippedBrickModel::Declare(table);
    DashBrickModel::Declare(table);
    DotBrickModel::Declare(table);
    FakeBrickModel::Declare(table);
    HideGeometryModel::Declare(table);
    LedgeModel::Declare(table);
    CrumblingBrickModel::Declare(table);
}

} // namespace Assets::Scripts

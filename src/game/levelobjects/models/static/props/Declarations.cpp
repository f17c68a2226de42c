/*
 * Registers the scenery classes in the class table, each through its own static Declare. The order
 * keeps a base ahead of the classes built on it: PropsModel comes first, and ThroughLedgeModel
 * comes before ThroughLedgeAcidModel.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/props/CaptionTableModel.h"
#include "game/levelobjects/models/static/props/DrainModel.h"
#include "game/levelobjects/models/static/props/PropsCableModels.h"
#include "game/levelobjects/models/static/props/PropsModel.h"
#include "game/levelobjects/models/static/props/PropsModelColor.h"
#include "game/levelobjects/models/static/props/PropsPhysicalModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeAcidModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"
#include "game/levelobjects/models/static/props/TickerScreen.h"

namespace Assets::Scripts {

void DeclareStaticProps(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    PropsModel::Declare(table);
    ThroughLedgeModel::Declare(table);
    ThroughLedgeAcidModel::Declare(table);
    // This class and AcidSpotModel sit on PositionedModel directly, not on PropsModel, and
    // PositionedModel is not declared in this function.
    DrainModel::Declare(table);
    AcidSpotModel::Declare(table);
    PropsModelColor::Declare(table);
    PropsPhysicalModel::Declare(table);
    PropsCableModel::Declare(table);
    PropsCableConnectorModel::Declare(table);
    CaptionTableModel::Declare(table);
    // A new props class goes anywhere after its base.
    TickerScreen::Declare(table);
}

} // namespace Assets::Scripts

/*
 * Registers the portal models with the class table, one static Declare call after another.
 * PortalModel precedes DoorModel, which precedes the custom, level and hub doors, and
 * LevelDoorModel precedes the start and finish doors.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "game/levelobjects/models/portals/PortalModel.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"

namespace Assets::Scripts {

void DeclarePortals(ClassTable& table) {
    using namespace LevelObjects::Models::Portals;
    DoorModelEx::Declare(table);
    PortalModel::Declare(table);
    // Its Declare names PortalModel as its base, so it stays below that call; a new door kind
    // likewise belongs after the class it derives from.
    DoorModel::Declare(table);
    CustomDoorModel::Declare(table);
    LevelDoorModel::Declare(table);
    StartDoorModel::Declare(table);
    FinishDoorModel::Declare(table);
    HubDoorModel::Declare(table);
    GateModel::Declare(table);
    Gate1Model::Declare(table);
    Gate2Model::Declare(table);
    SideOpeningDoorModel::Declare(table);
    MegaDoorModel::Declare(table);
    TunnelDoorModel::Declare(table);
    StartLevelModel::Declare(table);
    HomeLevelModel::Declare(table);
    ReloadLevelModel::Declare(table);
    TransitionLevelModel::Declare(table);
}

} // namespace Assets::Scripts

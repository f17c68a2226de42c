#include "game/levelobjects/models/portals/DoorModel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {

void DoorModel::Declare(ClassTable& table) {
    table.Class<DoorModel, Common::PositionedModel>("DoorModel").Field("InteractionAnchor", &DoorModel::InteractionAnchor);
}

void StartDoorModel::Declare(ClassTable& table) {
    table.Class<StartDoorModel, DoorModel>("StartDoorModel");
}

void FinishDoorModel::Declare(ClassTable& table) {
    table.Class<FinishDoorModel, DoorModel>("FinishDoorModel");
}

void HubDoorModel::Declare(ClassTable& table) {
    table.Class<HubDoorModel, DoorModel>("HubDoorModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals

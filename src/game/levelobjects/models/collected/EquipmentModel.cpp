#include "game/levelobjects/models/collected/EquipmentModel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

void EquipmentModel::Declare(ClassTable& table) {
    table.Class<EquipmentModel, CollectibleModel>("EquipmentModel").Field("mCost", &EquipmentModel::mCost);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected

#include "game/core/GameClasses.h"

#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"

namespace Assets::Scripts {

void DeclareCollected(ClassTable& table) {
    using namespace LevelObjects::Models::Collected;
    CollectibleModel::Declare(table);
    QuestItemMapItemModel::Declare(table);
    EquipmentModel::Declare(table);
    StoryChipModel::Declare(table);
    CodeChipModel::Declare(table);
}

} // namespace Assets::Scripts

#include "game/core/GameClasses.h"

#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"

namespace Assets::Scripts {

void DeclareCollected(ClassTable& table) {
    using namespace LevelObjects::Models::Collected;
    CollectibleModel::Declare(table);
    QuestItemMapItemModel::Declare(table);
}

} // namespace Assets::Scripts

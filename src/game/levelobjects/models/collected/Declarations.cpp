/*
 * Enters the collected items in the class table by calling the Declare of each class in turn. The
 * definitions lie partly in the classes' own source files and partly in SimplePickups.cpp.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/collected/ChargeModel.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/FermaGunModel.h"
#include "game/levelobjects/models/collected/HelmMapItemModel.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"

namespace Assets::Scripts {

void DeclareCollected(ClassTable& table) {
    using namespace LevelObjects::Models::Collected;
    // Seven of the declarations below name CollectibleModel as their base, so it goes in ahead of
    // them.
    CollectibleModel::Declare(table);
    QuestItemMapItemModel::Declare(table);
    EquipmentModel::Declare(table);
    StoryChipModel::Declare(table);
    CodeChipModel::Declare(table);
    FermaGunModel::Declare(table);
    ChargeModel::Declare(table);
    KeyModel::Declare(table);
    // The helm names PositionedModel as its base instead, which DeclareModelsCommon declares.
    HelmMapItemModel::Declare(table);
}

} // namespace Assets::Scripts

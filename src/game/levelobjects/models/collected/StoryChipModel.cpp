#include "game/levelobjects/models/collected/StoryChipModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

void StoryChipModel::Declare(ClassTable& table) {
    table.Class<StoryChipModel, CollectibleModel>("StoryChipModel").Field("mId", &StoryChipModel::mId);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected

#include "game/levelobjects/models/collected/CodeChipModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

void CodeChipModel::Declare(ClassTable& table) {
    table.Class<CodeChipModel, CollectibleModel>("CodeChipModel").Field("mId", &CodeChipModel::mId);
}

} // namespace Assets::Scripts::LevelObjects::Models::Collected

#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

void WiringCabinetModel::Declare(ClassTable& table) {
    table.Class<WiringCabinetModel, Common::PositionedModel>("WiringCabinetModel").Field("mResultName", &WiringCabinetModel::mResultName);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

#include "game/levelobjects/models/static/SecretModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void SecretModel::Declare(ClassTable& table) {
    table.Class<SecretModel, Common::PositionedModel>("SecretModel").Field("mVariableName", &SecretModel::mVariableName);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static

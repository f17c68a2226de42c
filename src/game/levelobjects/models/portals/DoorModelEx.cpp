#include "game/levelobjects/models/portals/DoorModelEx.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {

void DoorModelEx::Declare(ClassTable& table) {
    table.Class<DoorModelEx, Common::PositionedModel>("DoorModelEx").Field("mDoorId", &DoorModelEx::mDoorId);
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals

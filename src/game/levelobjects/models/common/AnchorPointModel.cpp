#include "game/levelobjects/models/common/AnchorPointModel.h"

#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

void AnchorPointModel::RegisterType(Host::TypeRegistry& types) {
    types.Register<AnchorPointModel>("AnchorPointModel", "PositionedModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::Common

#include "game/core/GameTypes.h"

#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/AnchorPointModel.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/StrategyDirectionModel.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/Port.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/utils/BoundsRect.h"

namespace Assets::Scripts::Core {

void RegisterGameTypes(Host::TypeRegistry& types) {
    using namespace LevelObjects::Models::Common;

    Utils::BoundsRect::Register(types);

    Gameplay::BaseLevel::Register(types);
    Gameplay::Level::Register(types);

    Model::RegisterType(types);
    PositionedModel::RegisterType(types);
    PhysicalModel::RegisterType(types);
    StrategyFlipModel::RegisterType(types);
    StrategyDirectionModel::RegisterType(types);
    AnchorPointModel::RegisterType(types);
    Port::Register(types);
    InPort::Register(types);
    OutPort::Register(types);

    LevelObjects::Models::HeroMisc::HeroModel::RegisterType(types);
}

} // namespace Assets::Scripts::Core

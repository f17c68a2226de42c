#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// A positioned marker of a point in the level; nothing of its own.
class AnchorPointModel : public Primary<PositionedModel> {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Common

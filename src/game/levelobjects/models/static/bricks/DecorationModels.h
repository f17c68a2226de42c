#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/IStatic.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A brick that only looks like one: nothing stops on it.
class FakeBrickModel : public Common::Primary<Common::PositionedModel>, public Mobs::IStatic {
public:
    static void Declare(ClassTable& table);
};

// Geometry that hides what lies behind it, without a body.
class HideGeometryModel : public Common::Primary<Common::PositionedModel>, public Mobs::IStatic {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static

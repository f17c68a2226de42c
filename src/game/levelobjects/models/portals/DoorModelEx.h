#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {

// A stand-alone door the hero walks into and out of.
class DoorModelEx : public Common::Primary<Common::PositionedModel> {
public:
    // The door's id, at which a level can be entered; empty for a door nobody names.
    Nodus::GuidEx mDoorId;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals

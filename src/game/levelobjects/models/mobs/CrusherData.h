#pragma once

#include "game/levelobjects/models/mobs/IReasonableNpc.h"
#include "game/levelobjects/models/mobs/WalkerData.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The creation record of a crusher made during play; the record itself is marked as a robot the hero can
// reason with.
class CrusherData : public WalkerData, public virtual IReasonableNpc {
public:
    CrusherData() : WalkerData(1.0f) {}
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs

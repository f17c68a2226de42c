#pragma once

#include "game/levelobjects/models/mobs/WalkerData.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The creation record of a coil made during play. A spawner's coil starts inactive and wakes when the
// conveyor delivers it.
class CoilData : public WalkerData {
public:
    CoilData() : WalkerData(1.5f) {}

    bool GetActiveState() const { return mActiveState; }
    void SetActiveState(bool active) { mActiveState = active; }

private:
    bool mActiveState = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs

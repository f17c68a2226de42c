#pragma once

#include "game/levelobjects/models/mobs/CoilData.h"
#include "game/levelobjects/spawners/RecordSpawnerModel.h"

namespace Assets::Scripts::LevelObjects::Spawners {

// A conveyor spawner of coils. Its coils start inactive whatever its record says, and become active when the
// conveyor drops them.
class CoilSpawnerModel : public RecordSpawnerModel<Models::Mobs::CoilData> {
public:
    static void Declare(ClassTable& table);

protected:
    void Prepare(Models::Mobs::CoilData& data) override;
};

} // namespace Assets::Scripts::LevelObjects::Spawners

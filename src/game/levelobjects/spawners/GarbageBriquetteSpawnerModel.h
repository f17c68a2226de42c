#pragma once

#include "game/levelobjects/models/mobs/GarbageBriquetteData.h"
#include "game/levelobjects/spawners/RecordSpawnerModel.h"

namespace Assets::Scripts::LevelObjects::Spawners {

// A conveyor spawner of garbage briquettes, each in a random quarter turn and flip drawn from the framework's
// shared generator.
class GarbageBriquetteSpawnerModel : public RecordSpawnerModel<Models::Mobs::GarbageBriquetteData> {
public:
    static void Declare(ClassTable& table);

protected:
    void Prepare(Models::Mobs::GarbageBriquetteData& data) override;
};

} // namespace Assets::Scripts::LevelObjects::Spawners

#pragma once

#include "game/levelobjects/models/mobs/GarbageBriquetteData.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Spawners {

// A conveyor spawner of garbage briquettes, each in a random quarter turn and flip.
class GarbageBriquetteSpawnerModel : public Models::Static::SpawnerModel {
public:
    // The record every briquette is made from; made with the class defaults on first use.
    Models::Mobs::GarbageBriquetteData* Data() const { return mData.get(); }

    // A copy of the record with the spawner's level and position and a fresh random orientation.
    std::unique_ptr<Models::Common::InitializationData> GetInitializationData() override;

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Models::Mobs::GarbageBriquetteData> mData;
};

} // namespace Assets::Scripts::LevelObjects::Spawners

#include "game/levelobjects/spawners/GarbageBriquetteSpawnerModel.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Random.h"

namespace Assets::Scripts::LevelObjects::Spawners {

std::unique_ptr<Models::Common::InitializationData> GarbageBriquetteSpawnerModel::GetInitializationData() {
    if (!mData) mData = std::make_unique<Models::Mobs::GarbageBriquetteData>();
    mData->SetLevel(Level());
    mData->SetPosition(Position());
    // Next() is never negative.
    const auto rotation = static_cast<Nodus::Rotation2>(Nodus::Random::GetRandom() % 4);
    const auto flip = static_cast<Nodus::Flip2>(Nodus::Random::GetRandom() % 2);
    mData->SetOrientation(Nodus::Orientation2(rotation, flip));
    // The level takes the record it is given, so each spawn gets its own copy.
    return std::make_unique<Models::Mobs::GarbageBriquetteData>(*mData);
}

void GarbageBriquetteSpawnerModel::Declare(ClassTable& table) {
    table.Class<GarbageBriquetteSpawnerModel, Models::Static::SpawnerModel>("GarbageBriquetteSpawnerModel");
}

} // namespace Assets::Scripts::LevelObjects::Spawners

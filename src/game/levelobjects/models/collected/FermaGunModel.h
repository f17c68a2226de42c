#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// The girder tool lying in the level.
class FermaGunModel : public CollectibleModel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected

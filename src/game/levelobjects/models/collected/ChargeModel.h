#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"

#include <cstdint>
#include <limits>

namespace Assets::Scripts::LevelObjects::Models::Collected {

// The girder tool's charges lying in the level.
class ChargeModel : public CollectibleModel {
public:
    std::int32_t ChargesNumber = std::numeric_limits<std::int32_t>::max();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected

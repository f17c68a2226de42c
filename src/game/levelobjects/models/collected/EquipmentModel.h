#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Collected {

// What one loot pickup is worth.
enum class EquipmentCost : std::int32_t {
    Iron = 1,
    Brass = 2,
    Titanium = 3,
};

// A loot pickup lying in the level.
class EquipmentModel : public CollectibleModel {
public:
    EquipmentCost mCost = EquipmentCost::Iron;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected

#pragma once

#include "game/core/CMDefines.h"
#include "game/levelobjects/models/heromisc/InventoryItem.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// The loot the hero carries: one stack whose count is the currency.
class EquipmentInventoryItem final : public InventoryItem {
public:
    static constexpr Nodus::GuidEx DefaultId = Core::FixedGuid("e5554ad629cf44e1aa54f1b49ca382ee");

    explicit EquipmentInventoryItem(std::int32_t count) : InventoryItem(DefaultId, count) {}

    void Spend(std::int32_t count) { DecreaseCount(count); }
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

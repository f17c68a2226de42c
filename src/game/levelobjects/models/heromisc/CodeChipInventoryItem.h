#pragma once

#include "game/levelobjects/models/heromisc/InventoryItem.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// A code card the hero carries, under the card's key.
class CodeChipInventoryItem final : public InventoryItem {
public:
    explicit CodeChipInventoryItem(const Nodus::GuidEx& id) : InventoryItem(id) {}
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

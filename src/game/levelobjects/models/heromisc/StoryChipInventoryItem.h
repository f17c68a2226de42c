#pragma once

#include "game/levelobjects/models/heromisc/InventoryItem.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// A story card the hero carries, under the card's key.
class StoryChipInventoryItem final : public InventoryItem {
public:
    explicit StoryChipInventoryItem(const Nodus::GuidEx& id) : InventoryItem(id) {}
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

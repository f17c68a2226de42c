#pragma once

#include "game/levelobjects/models/heromisc/InventoryItem.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// A quest item the hero carries, under its quest's key.
class QuestItemInventoryItem final : public InventoryItem {
public:
    explicit QuestItemInventoryItem(const Nodus::GuidEx& id) : InventoryItem(id) {}
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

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

// How a loot pickup looks.
enum class EquipmentType : std::int32_t {
    Screw = 0,
    Bolt = 1,
    Gear = 2,
    Bearing = 3,
    BigGear = 4,
    BevelGear = 5,
    Cross = 6,
    HelicalGear = 7,
    SpurGear = 8,
    WormGear = 9,
};

// A loot pickup lying in the level; hidden by its port it has no trigger and cannot be taken.
class EquipmentModel : public CollectibleModel, public virtual Common::IInPorts {
public:
    EquipmentCost mCost = EquipmentCost::Iron;
    Common::InPort* mShowPort = nullptr;
    Common::InPort* mHidePort = nullptr;
    EquipmentType mEquipmentType = EquipmentType::Screw;
    bool mActive = true;

    std::int32_t Value() const { return static_cast<std::int32_t>(mCost); }
    EquipmentCost GetCost() const { return mCost; }
    void SetCost(EquipmentCost cost);
    void SetEquipmentType(EquipmentType type);
    bool GetActive() const { return mActive; }
    // Makes or destroys the trigger as well.
    void SetActive(bool value);

    std::vector<Common::InPort*> GetInPorts() override { return {mShowPort, mHidePort}; }
    void OnHighShowPort();
    void OnHighHidePort();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected

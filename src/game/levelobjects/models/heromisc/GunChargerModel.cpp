/*
 * Supplies charges from an item created on enable, so GetCharges returns null before the first
 * enable.
 */
#include "game/levelobjects/models/heromisc/GunChargerModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"

#include <limits>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

GunChargerModel::GunChargerModel() = default;
GunChargerModel::~GunChargerModel() = default;

void GunChargerModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // The count starts at 2147483647. Enabling again destroys the previous item, so a pointer from
    // GetCharges must not be kept across it.
    mChargeInventoryItem = std::make_unique<ChargeInventoryItem>(std::numeric_limits<std::int32_t>::max());
}

void GunChargerModel::Declare(ClassTable& table) {
    table.Class<GunChargerModel, Common::PositionedModel>("GunChargerModel");
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/heromisc/inventory/IFermaGunAmmo.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// A level's own source of girder charges, practically unlimited; its charge item is its own, never the
// hero's.
class GunChargerModel : public Common::Primary<Common::PositionedModel>, public virtual IFermaGunAmmo {
public:
    GunChargerModel();
    ~GunChargerModel() override;

    ChargeInventoryItem* GetCharges() override { return mChargeInventoryItem.get(); }

    void OnManagedEnable() override;

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<ChargeInventoryItem> mChargeInventoryItem;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

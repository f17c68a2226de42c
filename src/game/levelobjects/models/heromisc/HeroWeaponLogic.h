#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class FermaGunInventoryItem;
class GunChargerModel;

// Beside the hero: wears the tools the hero takes in their slots and loads the girder tool, from the level's
// charger when there is one, else from the hero's own charges.
class HeroWeaponLogic : public Host::SceneComponent, public Common::ISecondary {
public:
    // Editor-set.
    HeroModel* Model = nullptr;

    // Replays what the hero carries already.
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void Model_OnInventoryChanged(InventoryItem* item, InventoryChangingAction action);
    void Model_OnWeaponEquipmentChanged(WeaponSlot* slot);
    void LoadFermaGun(FermaGunInventoryItem& tool);

    std::vector<GunChargerModel*> mNoAllocGunChargerModels;
    HeroModel* mSubscribed = nullptr;
    Nodus::Subscription mInventoryChanged;
    Nodus::Subscription mEquipmentChanged;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

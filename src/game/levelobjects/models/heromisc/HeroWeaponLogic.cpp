/*
 * Keeps the hero's right hand and head slots filled from its inventory and gives an unloaded tool
 * its ammo. Two model events drive it: an added item is equipped here, and a change of the right
 * hand slot leads to loading. A charge item that arrives later leads to loading too, so tool and
 * charges may come in either order. Enable subscribes first and then replays what is already
 * carried through the same handlers.
 */
#include "game/levelobjects/models/heromisc/HeroWeaponLogic.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/heromisc/GunChargerModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void HeroWeaponLogic::OnManagedEnable() {
    // The mark stops a second enable without a disable between, which would otherwise replay every
    // carried item again.
    if (Model == nullptr || mSubscribed != nullptr) return;
    mSubscribed = Model;
    mInventoryChanged =
        Model->OnInventoryChanged.Subscribe([this](InventoryItem* item, InventoryChangingAction action) {
            Model_OnInventoryChanged(item, action);
        });
    mEquipmentChanged = Model->OnWeaponEquipmentChanged.Subscribe(
        [this](WeaponSlot* slot) { Model_OnWeaponEquipmentChanged(slot); });
    // A handler may change the list (a tool equipped raises the slot event): walk a copy.
    std::vector<InventoryItem*> carried;
    carried.reserve(Model->Inventory().size());
    for (const auto& item : Model->Inventory()) carried.push_back(item.get());
    for (InventoryItem* item : carried) Model_OnInventoryChanged(item, InventoryChangingAction::Add);
    // Covers a tool already in the hand, for which no slot event need come. Loading it twice does
    // no harm, as LoadFermaGun leaves a tool with ammo alone.
    if (WeaponSlot* slot = Model->RightHandWeaponSlot()) Model_OnWeaponEquipmentChanged(slot);
}

void HeroWeaponLogic::OnManagedDisable() {
    if (mSubscribed == nullptr) return;
    mInventoryChanged.Reset();
    mEquipmentChanged.Reset();
    mSubscribed = nullptr;
}

void HeroWeaponLogic::Model_OnInventoryChanged(InventoryItem* item, InventoryChangingAction action) {
    // A removal changes nothing here: no slot is emptied and no ammo is taken back.
    if (item == nullptr || action == InventoryChangingAction::Remove || Model == nullptr) return;
    // A hero whose enable stopped early has no slots to wear anything in.
    if (action == InventoryChangingAction::Add && Model->HeadWeaponSlot() != nullptr) {
        if (auto* tool = dynamic_cast<FermaGunInventoryItem*>(item))
            Model->EquipWeapon(WeaponItemPlacement::InRightHand, tool);
        else if (dynamic_cast<CrestInventoryItem*>(item) != nullptr || dynamic_cast<HairInventoryItem*>(item) != nullptr)
            Model->EquipWeapon(WeaponItemPlacement::OnHead, static_cast<WeaponInventoryItem*>(item));
    }
    // A tool equipped while there was neither charger nor charges stays empty; the charge item
    // that comes later reaches this point and loads it.
    if (dynamic_cast<ChargeInventoryItem*>(item) == nullptr) return;
    WeaponSlot* slot = Model->RightHandWeaponSlot();
    if (slot == nullptr) return;
    if (auto* tool = dynamic_cast<FermaGunInventoryItem*>(slot->Item())) LoadFermaGun(*tool);
}

void HeroWeaponLogic::Model_OnWeaponEquipmentChanged(WeaponSlot* slot) {
    // Compared by pointer, so a change of the head slot is ignored.
    if (Model == nullptr || slot == nullptr || slot != Model->RightHandWeaponSlot()) return;
    if (auto* tool = dynamic_cast<FermaGunInventoryItem*>(slot->Item())) LoadFermaGun(*tool);
}

void HeroWeaponLogic::LoadFermaGun(FermaGunInventoryItem& tool) {
    if (tool.Ammo() != nullptr) return;
    if (Model->Level() != nullptr) {
        // The list is a member so that its storage is reused between loads.
        Model->Level()->GetObjects(mNoAllocGunChargerModels);
        if (!mNoAllocGunChargerModels.empty()) {
            IFermaGunAmmo* charger = mNoAllocGunChargerModels.front();
            // The charger is taken out before the clear, which keeps no pointers to level objects
            // until the next load.
            mNoAllocGunChargerModels.clear();
            tool.Load(charger);
            return;
        }
    }
    // The first charge item in inventory order wins. With none, the tool stays unloaded until a
    // later event tries again.
    for (const auto& item : Model->Inventory()) {
        if (auto* charges = dynamic_cast<ChargeInventoryItem*>(item.get())) {
            tool.Load(charges);
            return;
        }
    }
}

void HeroWeaponLogic::Declare(ClassTable& table) {
    table.Class<HeroWeaponLogic>("HeroWeaponLogic").Field("Model", &HeroWeaponLogic::Model);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

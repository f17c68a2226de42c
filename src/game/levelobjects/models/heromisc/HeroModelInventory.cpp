/*
 * Keeps the hero's items, weapon and adds slots and passive abilities in step, and tells listeners
 * of each change through the hero's events. The list owns the items, while slots and abilities
 * only point at them, so an entry that leaves the list moves to a second list instead of being
 * destroyed. Adding either stores an item or merges it into a stack of its kind; using one goes
 * through a slot and ends in an Update event. A helm that runs out and an ability that ends come
 * back through subscriptions held beside the lists.
 */
#include "game/levelobjects/models/heromisc/HeroModel.h"

#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

// The hero's inventory: its items, slots and passive abilities.
namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

HeroModel::PassiveAbility::PassiveAbility(InventoryItem& reason, AbilityType type)
    : Type(type), mReason(&reason) {
    // The handler captures this, so the ability must stay at one address; the class forbids
    // copying and the hero holds it by unique_ptr.
    mReasonDestroyed = reason.OnInstanceDestroyed.Subscribe([this](InventoryItem*) { OnEnd.Raise(this); });
}

void HeroModel::PassiveAbility::TakeDamage(float damage) {
    mReason->TakeDamage(damage);
}

void HeroModel::PassiveAbility::ManualUpdate(float deltaTime) {
    // The ability has no clock of its own: the time goes to the item, and the ability ends when
    // the item reports its destruction.
    mReason->ManagedFixedUpdate(deltaTime);
}

namespace {

// The first entry of the item's own kind or a kind derived from it.
template <class Kind> InventoryItem* FirstOf(const std::vector<std::unique_ptr<InventoryItem>>& inventory) {
    for (const auto& entry : inventory)
        if (dynamic_cast<Kind*>(entry.get()) != nullptr) return entry.get();
    return nullptr;
}

} // namespace

// Sorts by kind. Unique kinds get an entry each; helms, equipment and charges share one entry per
// kind. With a charge item stored, adding another with 2 available calls IncreaseCount(2) on the
// stored one and returns that, while the event still carries the new item. A kind not tested here
// is not stored and gives null, yet the Add event is raised all the same.
InventoryItem* HeroModel::AddToInventory(std::unique_ptr<InventoryItem> item) {
    // Taken before the move below empties the pointer; the event needs it at the end.
    InventoryItem* const passed = item.get();
    InventoryItem* stored = nullptr;
    const auto stack = [&](InventoryItem* existing) {
        if (existing != nullptr) {
            existing->IncreaseCount(passed->AvailableCount());
            stored = existing;
        } else {
            stored = passed;
            mInventory.push_back(std::move(item));
        }
    };
    if (dynamic_cast<FermaGunInventoryItem*>(passed) != nullptr ||
        dynamic_cast<CrestInventoryItem*>(passed) != nullptr ||
        dynamic_cast<HairInventoryItem*>(passed) != nullptr ||
        dynamic_cast<KeyInventoryItem*>(passed) != nullptr ||
        dynamic_cast<QuestItemInventoryItem*>(passed) != nullptr ||
        dynamic_cast<StoryChipInventoryItem*>(passed) != nullptr ||
        dynamic_cast<CodeChipInventoryItem*>(passed) != nullptr) {
        stored = passed;
        mInventory.push_back(std::move(item));
    } else if (dynamic_cast<HelmInventoryItem*>(passed) != nullptr) {
        InventoryItem* helm = FirstOf<HelmInventoryItem>(mInventory);
        // Only the helm that becomes the entry is watched for running out. A later helm merges
        // into it and is destroyed on return, so a watch on it would serve nothing.
        if (helm == nullptr)
            mIsOver.emplace_back(passed, passed->OnIsOver.Subscribe([this](InventoryItem* sender) {
                InventoryItem_OnIsOver(sender);
            }));
        stack(helm);
    } else if (dynamic_cast<EquipmentInventoryItem*>(passed) != nullptr) {
        stack(FirstOf<EquipmentInventoryItem>(mInventory));
    } else if (dynamic_cast<ChargeInventoryItem*>(passed) != nullptr) {
        stack(FirstOf<ChargeInventoryItem>(mInventory));
    }
    // An item that was not stored goes when this returns; the listeners see it meanwhile.
    OnInventoryChanged.Raise(passed, InventoryChangingAction::Add);
    return stored;
}

// The iterator is invalid afterwards. The item's address does not change, so raw pointers in
// slots, abilities and events in progress stay valid until the hero goes.
void HeroModel::Release(std::vector<std::unique_ptr<InventoryItem>>::iterator entry) {
    mReleasedItems.push_back(std::move(*entry));
    mInventory.erase(entry);
}

void HeroModel::RemoveFromInventory(InventoryItem* item) {
    // The slot is emptied before the entry leaves the list, so listeners of the equipment event
    // find the slot already clear. The search stops at the first slot holding the item.
    for (const auto& slot : mWeaponSlots) {
        if (item != nullptr && slot->Item() == item) {
            slot->ChangeItem(nullptr);
            OnWeaponEquipmentChanged.Raise(slot.get());
            break;
        }
    }
    const auto entry = std::find_if(mInventory.begin(), mInventory.end(),
                                    [item](const auto& stored) { return stored.get() == item; });
    if (entry != mInventory.end()) Release(entry);
    // Raised even when the item was not in the list, so a listener must not take it as proof that
    // an entry went. The pointer still works for a released entry.
    OnInventoryChanged.Raise(item, InventoryChangingAction::Remove);
}

// Reached through the helm's OnIsOver. Unlike RemoveFromInventory it also clears the adds slot,
// and it reports Update rather than Remove, so listeners must look in the inventory to learn that
// the entry is gone.
void HeroModel::InventoryItem_OnIsOver(InventoryItem* sender) {
    const auto watch = std::find_if(mIsOver.begin(), mIsOver.end(),
                                    [sender](const auto& entry) { return entry.first == sender; });
    if (watch != mIsOver.end()) mIsOver.erase(watch);
    const auto entry = std::find_if(mInventory.begin(), mInventory.end(),
                                    [sender](const auto& stored) { return stored.get() == sender; });
    if (entry != mInventory.end()) Release(entry);
    if (mActiveAddsSlot != nullptr && mActiveAddsSlot->Item() == sender) {
        mActiveAddsSlot->ChangeItem(nullptr);
        OnSelectedAddsChanged.Raise(mActiveAddsSlot.get());
    }
    OnInventoryChanged.Raise(sender, InventoryChangingAction::Update);
}

// Passing no item empties the slot. The first slot with that placement is used; when there is
// none, as before the slots exist, it throws.
void HeroModel::EquipWeapon(WeaponItemPlacement placement, WeaponInventoryItem* item) {
    for (const auto& slot : mWeaponSlots) {
        if (slot->Placement != placement) continue;
        slot->ChangeItem(item);
        OnWeaponEquipmentChanged.Raise(slot.get());
        return;
    }
    throw Nodus::InvalidOperationException("the hero has no weapon slot there");
}

void HeroModel::SelectActiveAdds(InventoryItem* item) {
    if (mActiveAddsSlot == nullptr) throw Nodus::NullReferenceException();
    // The old item is returned before the new one is equipped, so the two are not equipped
    // together. Selecting the current item again therefore returns and re-equips it; null just
    // clears the slot.
    if (InventoryItem* previous = mActiveAddsSlot->Item()) previous->Return();
    mActiveAddsSlot->ChangeItem(item);
    if (item != nullptr) item->Equip(*this);
    OnSelectedAddsChanged.Raise(mActiveAddsSlot.get());
}

HeroModel::PassiveAbility& HeroModel::ActivatePassiveAbility(InventoryItem* item, AbilityType type) {
    if (item == nullptr) throw Nodus::ArgumentNullException("item");
    PassiveAbility* ability = nullptr;
    for (const auto& active : mPassiveAbilities)
        if (active->Reason() == item) ability = active.get();
    // The match is by item alone. A second call for the same item with another type gets the
    // existing ability with its first type, and OnAbilityActivated is raised again.
    if (ability == nullptr) {
        mPassiveAbilities.push_back(std::make_unique<PassiveAbility>(*item, type));
        ability = mPassiveAbilities.back().get();
        mAbilityEnd.emplace_back(
            ability, ability->OnEnd.Subscribe([this](PassiveAbility* ended) { OnPassiveAbilityEnd(ended); }));
    }
    OnAbilityActivated.Raise(ability);
    return *ability;
}

void HeroModel::OnPassiveAbilityEnd(PassiveAbility* ability) {
    const auto watch = std::find_if(mAbilityEnd.begin(), mAbilityEnd.end(),
                                    [ability](const auto& entry) { return entry.first == ability; });
    if (watch != mAbilityEnd.end()) mAbilityEnd.erase(watch);
    OnAbilityDeactivated.Raise(ability);
    // Its own end event is being raised: the ability is kept until the hero goes.
    const auto entry = std::find_if(mPassiveAbilities.begin(), mPassiveAbilities.end(),
                                    [ability](const auto& active) { return active.get() == ability; });
    if (entry == mPassiveAbilities.end()) return;
    mEndedAbilities.push_back(std::move(*entry));
    mPassiveAbilities.erase(entry);
}

void HeroModel::UseMainWeaponOnShot() {
    WeaponSlot* slot = RightHandWeaponSlot();
    if (slot == nullptr || slot->Item() == nullptr) return;
    // Read before Use, so the update names the weapon that fired even if the slot changes during
    // the shot.
    InventoryItem* item = slot->Item();
    item->Use(*this);
    OnShot.Raise(0);
    OnInventoryChanged.Raise(item, InventoryChangingAction::Update);
}

void HeroModel::UseAddsOnEnter() {
    // An interaction within reach takes precedence over the selected item.
    if (InteractionPart != nullptr && InteractionPart->CanInteractNow()) return;
    if (mActiveAddsSlot == nullptr) return;
    InventoryItem* item = mActiveAddsSlot->Item();
    if (item == nullptr || item->IsUsing()) return;
    item->Use(*this);
    // Use may run the item out and release it; the released entry is kept alive, so its count can
    // still be read here.
    if (item->AvailableCount() <= 0) {
        mActiveAddsSlot->ChangeItem(nullptr);
        OnSelectedAddsChanged.Raise(mActiveAddsSlot.get());
    }
    // The slot is read afresh, so the update carries no item once the slot was emptied.
    OnInventoryChanged.Raise(mActiveAddsSlot->Item(), InventoryChangingAction::Update);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

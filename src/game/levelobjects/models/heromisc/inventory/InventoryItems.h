#pragma once

#include "game/core/gameplay/ColorGroup.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/EquipmentInventoryItem.h"
#include "game/levelobjects/models/heromisc/InventoryItem.h"
#include "game/levelobjects/models/heromisc/QuestItemInventoryItem.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/inventory/IFermaGunAmmo.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>

// The kinds of inventory entries that have a use, a contact or a stacking rule of their own, each a small
// variation of InventoryItem; the loot and the cards have headers of their own.
namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// Base of the items that grant a passive ability.
class AbilityInventoryItem : public InventoryItem {
public:
    static const Nodus::GuidEx DefaultId;

    explicit AbilityInventoryItem(std::int32_t count = 1) : InventoryItem(DefaultId, count) {}
};

// A use marks one unit in use and makes it the hero's Defence.
class HelmInventoryItem : public AbilityInventoryItem {
public:
    HelmInventoryItem() : AbilityInventoryItem(1) {}

    void Use(HeroModel& owner) override;
};

class FermaGunInventoryItem;

// The girder tool's charges: a use takes one unit, without marking anything in use.
class ChargeInventoryItem : public InventoryItem, public virtual IFermaGunAmmo {
public:
    static const Nodus::GuidEx DefaultId;

    explicit ChargeInventoryItem(std::int32_t count) : InventoryItem(DefaultId, count) {}

    void Use(HeroModel& owner) override;
    void Use([[maybe_unused]] FermaGunInventoryItem& target, HeroModel& owner) { Use(owner); }
    ChargeInventoryItem* GetCharges() override { return this; }
};

class KeyInventoryItem : public InventoryItem {
public:
    static const Nodus::GuidEx DefaultId;

    KeyInventoryItem() : InventoryItem(DefaultId) {}
    // A key of a quest.
    explicit KeyInventoryItem(const Nodus::GuidEx& questKey) : InventoryItem(questKey) {}

    Core::Gameplay::ColorGroup ColorGroup = Core::Gameplay::ColorGroup::Red;
};

enum class HeroWeaponType : std::int32_t {
    Main = 0,
    Additional = 1,
    Passive = 2,
};

// A worn tool. Using it does nothing here: a tool's work is its own kind's.
class WeaponInventoryItem : public InventoryItem {
public:
    static const Nodus::GuidEx DefaultId;

    explicit WeaponInventoryItem(HeroWeaponType type) : InventoryItem(DefaultId), WeaponType(type) {}

    void Use([[maybe_unused]] HeroModel& owner) override {}

    const HeroWeaponType WeaponType;
};

// The girder tool, worn in the right hand.
class FermaGunInventoryItem : public WeaponInventoryItem {
public:
    FermaGunInventoryItem() : WeaponInventoryItem(HeroWeaponType::Main) {}
};

// Worn on the head: a head punch hurts what takes crest damage.
class CrestInventoryItem : public WeaponInventoryItem {
public:
    CrestInventoryItem() : WeaponInventoryItem(HeroWeaponType::Passive) {}

    void ContactWith(HeroModel& owner, Common::IModel* contactedObj) override;

private:
    float mDamage = 1.0f;
};

// Worn on the head.
class HairInventoryItem : public WeaponInventoryItem {
public:
    HairInventoryItem() : WeaponInventoryItem(HeroWeaponType::Passive) {}
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

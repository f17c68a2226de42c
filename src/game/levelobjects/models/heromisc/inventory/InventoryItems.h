#pragma once

#include "game/core/gameplay/ColorGroup.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/EquipmentInventoryItem.h"
#include "game/levelobjects/models/heromisc/InventoryItem.h"
#include "game/levelobjects/models/heromisc/QuestItemInventoryItem.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/inventory/IFermaGunAmmo.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"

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
    ~ChargeInventoryItem() override { OnDisposed.Raise(this); }

    // A tool loaded from a charger may outlive it: it hears here that its charges are gone.
    Nodus::Event<ChargeInventoryItem*> OnDisposed;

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

enum class FermaGunShotActionType : std::int32_t {
    // Nothing happened: no charge left, or no girder template to place a block from.
    None = 0,
    CreateFerma = 1,
    // The target cell is taken.
    BlockSet = 2,
    // The target cell held a girder block, which was hit.
    DestroyFerma = 3,
};

// The girder tool, worn in the right hand: a shot places a girder block in the cell in front of the hero, or
// breaks the one there, spending one charge of its source per block placed.
class FermaGunInventoryItem : public WeaponInventoryItem, public virtual Common::IDamageSource {
public:
    FermaGunInventoryItem() : WeaponInventoryItem(HeroWeaponType::Main) {}

    Nodus::Event<> OnLoadStateChanged;
    // The object that took the cell (none when nothing did), and what the shot did.
    Nodus::Event<Common::Model*, FermaGunShotActionType> OnShot;

    IFermaGunAmmo* Ammo() const { return mAmmo; }
    ChargeInventoryItem* UsingCharges() const { return mUsingCharges; }
    // The charge item exists and has a charge available.
    bool IsLoaded() const;

    // Takes the source's charge item and follows its count.
    void Load(IFermaGunAmmo* ammo);
    void Use(HeroModel& owner) override;
    // Places a block from the hero view's template at once.
    void CreateFerma(HeroModel& owner, const Nodus::Vector2f& position);
    // A level to place in and a template to place from.
    static bool CanCreateFerma(const HeroModel& owner);

    // The cell a shot of a hero at that place aims at.
    static Nodus::Vector2i TargetCell(const Nodus::Vector2f& position, bool mirrored, bool crouching);

private:
    void UsingCharges_OnCountChanged();
    void Unfollow();

    bool mIsLoaded = false;
    // A tool that cannot place says so at its first shot only.
    bool mMissingTemplateLogged = false;
    IFermaGunAmmo* mAmmo = nullptr;
    ChargeInventoryItem* mUsingCharges = nullptr;
    Nodus::Subscription mCountChanged;
    Nodus::Subscription mDisposed;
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

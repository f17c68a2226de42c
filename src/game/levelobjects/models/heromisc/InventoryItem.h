#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Object.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// An entry of the hero's inventory: a kind's key or a card's, the units it stands for, one of which may be
// in use, and a destruction clock that costs one unit when it runs out. Counts stop at the limits of 32 bits.
class InventoryItem : public Nodus::Object {
public:
    explicit InventoryItem(const Nodus::GuidEx& id, std::int32_t count = 1) : mCount(count), mId(id) {}
    ~InventoryItem() override = default;
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;

    Nodus::Event<InventoryItem*> OnCountChanged;
    // After a decrease that leaves the count at 0 or below.
    Nodus::Event<InventoryItem*> OnIsOver;
    Nodus::Event<InventoryItem*> OnInstanceStartDestruction;
    // When the destruction time has run out, before the unit is taken.
    Nodus::Event<InventoryItem*> OnInstanceDestroyed;
    Nodus::Event<InventoryItem*> OnUse;

    const Nodus::GuidEx& Id() const { return mId; }
    std::int32_t Count() const { return mCount; }
    float DestructionTime() const { return mDestructionTime; }
    bool IsUsing() const { return mIsUsing; }
    bool IsInDestructionState() const { return mIsInDestructionState; }
    // A unit in use is not available.
    std::int32_t AvailableCount() const;

    // Marks a unit in use, then raises OnUse.
    virtual void Use(HeroModel& owner);
    virtual void ContactWith([[maybe_unused]] HeroModel& owner,
                             [[maybe_unused]] Common::IModel* contactedObj) {}
    // Starts the destruction; the value is not used.
    virtual void TakeDamage(float damage);

    void IncreaseCount(std::int32_t count);
    void DecreaseCount(std::int32_t count);
    void CallUseCallback() { OnUse.Raise(this); }
    // Nothing while the clock runs already.
    void StartDestruction();
    void ManagedFixedUpdate(float dTime);
    // Called when the item enters and leaves the adds slot.
    virtual void Equip([[maybe_unused]] HeroModel& owner) {}
    virtual void Return() {}

    std::string ToString() const override;

protected:
    std::int32_t mCount;
    Nodus::GuidEx mId;
    float mDestructionTime = 2.0f;
    float mTimer = 0.0f;
    bool mIsUsing = false;
    bool mIsInDestructionState = false;
};

// Where a worn tool sits.
enum class WeaponItemPlacement : std::int32_t {
    InBag = 0,
    InRightHand = 10,
    OnHead = 20,
};

class WeaponInventoryItem;

// A place a tool is worn in; empty until a tool is equipped.
class WeaponSlot {
public:
    explicit WeaponSlot(WeaponItemPlacement placement) : Placement(placement) {}

    const WeaponItemPlacement Placement;

    WeaponInventoryItem* Item() const { return mItem; }
    void ChangeItem(WeaponInventoryItem* item) { mItem = item; }

private:
    WeaponInventoryItem* mItem = nullptr;
};

// The slot of the selected usable item.
class AddsSlot {
public:
    InventoryItem* Item() const { return mItem; }
    void ChangeItem(InventoryItem* item) { mItem = item; }

private:
    InventoryItem* mItem = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

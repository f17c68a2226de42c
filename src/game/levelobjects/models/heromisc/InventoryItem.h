#pragma once

#include "nodus/base/GuidEx.h"
#include "nodus/base/Object.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// An entry of the hero's inventory: a key (the kind's own, or a card's or quest's) and the units it stands
// for. The hero steps every item once per step, after its own movement.
class InventoryItem : public Nodus::Object {
public:
    explicit InventoryItem(const Nodus::GuidEx& id, std::int32_t count = 1) : mCount(count), mId(id) {}

    const Nodus::GuidEx& Id() const { return mId; }
    bool IsUsing() const { return mIsUsing; }
    // A unit in use is not available.
    std::int32_t AvailableCount() const { return mIsUsing ? mCount - 1 : mCount; }
    void IncreaseCount(std::int32_t count) { mCount += count; }

    // Most kinds have no work of their own per step.
    virtual void ManagedFixedUpdate([[maybe_unused]] float stepTime) {}

protected:
    std::int32_t mCount = 1;
    Nodus::GuidEx mId;
    bool mIsUsing = false;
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

/*
 * Counts the units of one inventory entry and runs the clock that destroys one of them. Damage
 * starts the clock, fixed updates advance it, and its end goes through DecreaseCount, so listeners
 * hear of a destroyed unit as of any other decrease.
 */
#include "game/levelobjects/models/heromisc/InventoryItem.h"

#include <algorithm>
#include <limits>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace {

std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t InventoryItem::AvailableCount() const {
    // With 3 units and one in use, 2 are available.
    return mIsUsing ? Saturated(std::int64_t{mCount} - 1) : mCount;
}

void InventoryItem::Use(HeroModel&) {
    mIsUsing = true;
    OnUse.Raise(this);
}

void InventoryItem::TakeDamage(float) {
    StartDestruction();
}

void InventoryItem::IncreaseCount(std::int32_t count) {
    mCount = Saturated(std::int64_t{mCount} + count);
    OnCountChanged.Raise(this);
}

void InventoryItem::DecreaseCount(std::int32_t count) {
    // Subtracted in 64 bits, then clamped, so the count cannot wrap round.
    mCount = Saturated(std::int64_t{mCount} - count);
    OnCountChanged.Raise(this);
    if (mCount <= 0) OnIsOver.Raise(this);
}

void InventoryItem::StartDestruction() {
    // Further damage does not restart a running clock.
    if (mIsInDestructionState) return;
    mIsInDestructionState = true;
    mTimer = 0.0f;
    OnInstanceStartDestruction.Raise(this);
}

void InventoryItem::ManagedFixedUpdate(float dTime) {
    if (!mIsInDestructionState) return;
    mTimer += dTime;
    if (mTimer < mDestructionTime) return;
    // Both flags are cleared before the events, so a handler sees the item idle.
    mIsUsing = false;
    mIsInDestructionState = false;
    OnInstanceDestroyed.Raise(this);
    DecreaseCount(1);
}

std::string InventoryItem::ToString() const {
    return mId.ToString() + " x" + std::to_string(mCount);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

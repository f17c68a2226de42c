/*
 * Keeps an event's handler slots and the two-way links between slots and subscriptions. Changes
 * are stamped with a growing version, which a raise compares with the version it started at.
 * Removal marks a slot first; Compact destroys it later, once no raise is running. Whenever a slot
 * or a subscription changes hands, the pointer on the other side must be updated too.
 */
#include "nodus/base/Subscription.h"

#include <algorithm>
#include <utility>

namespace Nodus {

EventBase::~EventBase() {
    // Before the handlers go: one of them may hold a subscription of this very event.
    DetachAll();
}

EventBase::EventBase(EventBase&& other) noexcept : mTally(other.mTally) {
    TakeSlots(other);
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    if (this == &other) return *this;
    // Must precede the change of mTally, since the old handlers were counted on the old tally.
    DetachAll();
    // The handlers removed go last, once every subscription points where it should.
    const std::vector<std::unique_ptr<Slot>> removed = std::move(mSlots);
    mSlots.clear();
    mTally = other.mTally;
    TakeSlots(other);
    return *this;
}

void EventBase::TakeSlots(EventBase& other) {
    mSlots = std::move(other.mSlots);
    other.mSlots.clear();
    // The slots' stamps only make sense against the version they were issued from.
    mVersion = other.mVersion;
    for (auto& slot : mSlots)
        if (slot->owner != nullptr) slot->owner->mEvent = this;
}

std::size_t EventBase::Count() const {
    return static_cast<std::size_t>(
        std::count_if(mSlots.begin(), mSlots.end(),
                      [](const std::unique_ptr<Slot>& slot) { return slot->removed == kAlive; }));
}

void EventBase::Clear() {
    DetachAll();
    // For a raise begun at version 5, a slot marked 6 still counts as present; the next raise
    // starts at 6 and skips it.
    for (auto& slot : mSlots)
        if (slot->removed == kAlive) slot->removed = mVersion + 1;
    ++mVersion;
    if (mBusy == 0) Compact();
}

EventBase::Slot& EventBase::Push(std::unique_ptr<Slot> slot) {
    // The stamp is above the version of a raise under way, so that raise skips the new handler.
    slot->added = ++mVersion;
    slot->removed = kAlive;
    mSlots.push_back(std::move(slot));
    if (mTally != nullptr) ++*mTally;
    return *mSlots.back();
}

Subscription EventBase::Attach(Slot& slot) {
    return Subscription(*this, slot);
}

void EventBase::Drop(Slot& slot) {
    slot.owner = nullptr;
    slot.removed = ++mVersion;
    if (mTally != nullptr) --*mTally;
    if (mBusy == 0) Compact();
}

// Leaves every subscription empty and takes the live handlers off the tally.
void EventBase::DetachAll() {
    for (auto& slot : mSlots) {
        // Drop already took these off the tally.
        if (slot->removed != kAlive) continue;
        if (mTally != nullptr) --*mTally;
        if (Subscription* owner = slot->owner) {
            owner->mEvent = nullptr;
            owner->mSlot = nullptr;
            slot->owner = nullptr;
        }
    }
}

void EventBase::Compact() {
    // Destroying a handler may reset another subscription of this event: that one waits for the next
    // compaction.
    ++mBusy;
    std::erase_if(mSlots, [](const std::unique_ptr<Slot>& slot) { return slot->removed != kAlive; });
    --mBusy;
}

Subscription::Subscription(EventBase& event, EventBase::Slot& slot) noexcept : mEvent(&event), mSlot(&slot) {
    slot.owner = this;
}

Subscription::Subscription(Subscription&& other) noexcept
    : mEvent(std::exchange(other.mEvent, nullptr)), mSlot(std::exchange(other.mSlot, nullptr)) {
    // The slot must name the new address, or the event would later write to the old one.
    if (mSlot != nullptr) mSlot->owner = this;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The handler held so far is removed before the new one is taken.
        Reset();
        mEvent = std::exchange(other.mEvent, nullptr);
        mSlot = std::exchange(other.mSlot, nullptr);
        if (mSlot != nullptr) mSlot->owner = this;
    }
    return *this;
}

void Subscription::Reset() noexcept {
    if (mEvent == nullptr) return;
    // Both members are cleared before Drop, as destroying the handler may call Reset again, which
    // then returns at once.
    EventBase* event = std::exchange(mEvent, nullptr);
    event->Drop(*std::exchange(mSlot, nullptr));
}

} // namespace Nodus

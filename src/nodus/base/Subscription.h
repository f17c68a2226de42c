#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Nodus {

class Subscription;

// The handler list of an Event apart from the handlers' type. Entries carry the versions a raise compares
// with its own (so changes made during a raise count from the next one) and a link to the subscription
// that holds them, so either side may go first.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    // The handlers move with their subscriptions; those the destination had are removed.
    EventBase(EventBase&& other) noexcept;
    EventBase& operator=(EventBase&& other) noexcept;

    // Handlers not yet removed.
    std::size_t Count() const;
    bool Empty() const { return Count() == 0; }
    // Removes every handler; their subscriptions become empty.
    void Clear();

protected:
    static constexpr std::uint64_t kAlive = std::numeric_limits<std::uint64_t>::max();

    struct Slot {
        virtual ~Slot() = default;
        std::uint64_t added = 0;
        std::uint64_t removed = kAlive;
        Subscription* owner = nullptr;
    };

    // Marks a raise: entries are heap nodes erased only once the outermost raise ends, so a handler may
    // add or remove freely while it runs.
    class RaiseScope {
    public:
        explicit RaiseScope(EventBase& event)
            : mEvent(event), mVersion(event.mVersion), mCount(event.mSlots.size()) {
            ++mEvent.mBusy;
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        ~RaiseScope() {
            if (--mEvent.mBusy == 0) mEvent.Compact();
        }

        std::size_t Count() const { return mCount; }
        // The entry at index when it was there at the start of the raise, else null.
        Slot* At(std::size_t index) const {
            Slot* slot = mEvent.mSlots[index].get();
            return slot->added <= mVersion && slot->removed > mVersion ? slot : nullptr;
        }

    private:
        EventBase& mEvent;
        std::uint64_t mVersion;
        std::size_t mCount;
    };

    EventBase() = default;
    ~EventBase();

    // Appends an entry for good; Attach hands it to a subscription instead.
    Slot& Push(std::unique_ptr<Slot> slot);
    Subscription Attach(Slot& slot);

    // Keeps a count, shared by a family of events, of their handlers not yet removed.
    void CountInto(std::atomic<std::size_t>& tally) { mTally = &tally; }

private:
    friend class Subscription;

    void Drop(Slot& slot);
    void DetachAll();
    void TakeSlots(EventBase& other);
    void Compact();

    std::vector<std::unique_ptr<Slot>> mSlots;
    std::uint64_t mVersion = 0;
    int mBusy = 0;
    std::atomic<std::size_t>* mTally = nullptr;
};

// Keeps one handler on an event and removes it when destroyed or reset; a move hands that duty to the
// destination. When the event goes first the subscription is simply left empty.
class Subscription {
public:
    Subscription() noexcept = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the handler: a raise already under way still calls it, the next one does not.
    void Reset() noexcept;
    bool Active() const noexcept { return mEvent != nullptr; }
    explicit operator bool() const noexcept { return Active(); }

private:
    friend class EventBase;

    Subscription(EventBase& event, EventBase::Slot& slot) noexcept;

    EventBase* mEvent = nullptr;
    EventBase::Slot* mSlot = nullptr;
};

} // namespace Nodus

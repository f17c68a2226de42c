#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Nodus::Containers {

// The observers of one subject, called in the order they were added. A notification walks the observers
// as they stood when it began: one added or removed while it runs (by an observer or by anything it calls)
// takes effect from the next notification, so an observer removed meanwhile is still called by the
// notification in progress and must live until that one ends. With none attached a notification is one
// branch; notifying allocates nothing, adding may.
template <typename T> class ObserverList {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    // False when the observer is listed already.
    bool Add(T& observer) {
        if (Contains(observer)) return false;
        mEntries.push_back(Entry{&observer, ++mVersion, kListed});
        ++mCount;
        return true;
    }

    // False when the observer is not listed.
    bool Remove(T& observer) {
        for (Entry& entry : mEntries) {
            if (entry.Observer != &observer || entry.Removed != kListed) continue;
            entry.Removed = ++mVersion;
            --mCount;
            if (mNotifying == 0) Compact();
            return true;
        }
        return false;
    }

    bool Contains(const T& observer) const {
        for (const Entry& entry : mEntries)
            if (entry.Observer == &observer && entry.Removed == kListed) return true;
        return false;
    }

    bool Empty() const { return mCount == 0; }
    std::size_t Count() const { return mCount; }

    // call(T&) for every observer listed when the notification began.
    template <typename Call> void Notify(const Call& call) {
        if (mEntries.empty()) return;
        NotifyListed(call);
    }

private:
    static constexpr std::uint64_t kListed = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        T* Observer;
        std::uint64_t Added;
        std::uint64_t Removed;
    };

    template <typename Call> void NotifyListed(const Call& call) {
        const std::uint64_t version = mVersion;
        const std::size_t count = mEntries.size();
        ++mNotifying;
        struct Guard {
            ObserverList& List;
            ~Guard() {
                if (--List.mNotifying == 0) List.Compact();
            }
        } guard{*this};
        for (std::size_t i = 0; i < count; ++i) {
            // An entry is read before its call: an Add during the call may move the entries.
            const Entry entry = mEntries[i];
            if (entry.Added <= version && entry.Removed > version) call(*entry.Observer);
        }
    }

    void Compact() {
        if (mEntries.size() != mCount)
            std::erase_if(mEntries, [](const Entry& entry) { return entry.Removed != kListed; });
    }

    std::vector<Entry> mEntries;
    std::size_t mCount = 0;
    std::uint64_t mVersion = 0;
    int mNotifying = 0;
};

} // namespace Nodus::Containers

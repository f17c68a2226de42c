#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {

// A first-in first-out queue over one vector that keeps its room: once it has grown to the largest backlog,
// pushing and taking allocate nothing. Items pushed while the queue is being emptied join the same pass.
template <class T> class FifoQueue {
public:
    bool Empty() const { return mHead == mItems.size(); }
    std::size_t Count() const { return mItems.size() - mHead; }

    void Push(T item) { mItems.push_back(std::move(item)); }

    // The first item, taken out of the queue.
    T Take() {
        T item = std::move(mItems[mHead]);
        if (++mHead == mItems.size()) Clear();
        return item;
    }

    template <class Predicate> bool Any(Predicate&& predicate) const {
        for (std::size_t i = mHead; i < mItems.size(); ++i)
            if (predicate(mItems[i])) return true;
        return false;
    }

    void Clear() {
        mItems.clear();
        mHead = 0;
    }

private:
    std::vector<T> mItems;
    std::size_t mHead = 0;
};

} // namespace Assets::Scripts::Core::Gameplay

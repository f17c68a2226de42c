#pragma once

#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Nodus::Containers {

// A pool of elements with stable slot numbers. Elements are made on demand by the
// factory, kept for the list's whole life and never reset: a slot handed back and
// taken again gives the very element it held, as it was left.
template <typename T> class ReuseList {
public:
    explicit ReuseList(std::function<T()> getInstance) : mGetInstance(std::move(getInstance)) {
        if (!mGetInstance) throw ArgumentNullException("getInstance");
    }

    // Slots handed out.
    std::int32_t Count() const { return static_cast<std::int32_t>(mUsed.size()); }

    // Reuses the slot freed most recently before making a new element.
    T& Get(std::int32_t& index) {
        if (!mFree.empty()) {
            const std::int32_t slot = mFree.back();
            mFree.pop_back();
            mUsed.push_back(slot);
            index = slot;
            return mElements[static_cast<std::size_t>(slot)];
        }
        const auto slot = static_cast<std::int32_t>(mUsed.size());
        mElements.push_back(mGetInstance());
        mUsed.push_back(slot);
        index = slot;
        return mElements.back();
    }

    void Return(std::int32_t index) {
        const auto position = std::find(mUsed.begin(), mUsed.end(), index);
        if (position == mUsed.end()) throw ArgumentOutOfRangeException();
        mFree.push_back(index);
        mUsed.erase(position);
    }

    // The element of the slot at this position among the handed-out ones; a return
    // moves every later position one place forward.
    T& operator[](std::int32_t index) { return mElements[Slot(index)]; }
    const T& operator[](std::int32_t index) const { return mElements[Slot(index)]; }

    // The slot that stood last is the first handed out again.
    void Clear() {
        mFree.insert(mFree.end(), mUsed.begin(), mUsed.end());
        mUsed.clear();
    }

private:
    std::size_t Slot(std::int32_t index) const {
        if (index < 0 || index >= Count()) throw ArgumentOutOfRangeException();
        return static_cast<std::size_t>(mUsed[static_cast<std::size_t>(index)]);
    }

    std::function<T()> mGetInstance;
    std::vector<std::int32_t> mFree;
    std::vector<std::int32_t> mUsed;
    // A deque keeps the references handed out by Get valid while it grows.
    std::deque<T> mElements;
};

} // namespace Nodus::Containers

/*
 * Deals indices from a shuffled array and reshuffles it in place whenever a pass runs out.
 */
#include "game/core/common/CycledShuffleList.h"

#include "game/utils/RandomRange.h"
#include "nodus/base/Exceptions.h"

#include <utility>

namespace Assets::Scripts::Core {

CycledShuffleList::CycledShuffleList(std::int32_t count) {
    if (count < 1) throw Nodus::ArgumentOutOfRangeException("A shuffled cycle needs at least one index.");
    mItems.resize(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) mItems[static_cast<std::size_t>(i)] = i;
    Shuffle();
}

void CycledShuffleList::Shuffle() {
    const std::int32_t n = Count();
    for (std::int32_t i = 0; i < n; ++i) {
        // The final slot still holds the index dealt last, so the first draw leaves it out. With n
        // = 4, slot 0 draws from slots 0 to 2, and later slots draw up to 3.
        const std::int32_t last = i == 0 ? n - 2 : n - 1;
        // With one index the first draw has no range: the entry stays.
        const std::int32_t j = last < i ? i : Utils::RandomRange(i, last + 1);
        std::swap(mItems[static_cast<std::size_t>(i)], mItems[static_cast<std::size_t>(j)]);
    }
}

std::int32_t CycledShuffleList::GetNext() {
    // Starting from -1, the first call deals slot 0 of the constructor's shuffle.
    if (++mLastItemIndex >= Count()) {
        mLastItemIndex = 0;
        Shuffle();
    }
    return mItems[static_cast<std::size_t>(mLastItemIndex)];
}

} // namespace Assets::Scripts::Core

#pragma once

#include <cstdint>
#include <vector>

namespace Assets::Scripts::Core {

// An endless cycle of the indices 0 to n - 1 in shuffled passes: each pass hands out every index once, and a
// new pass never starts with the index that ended the one before (for n of at least 2).
class CycledShuffleList {
public:
    // At least one index: fewer throw ArgumentOutOfRangeException.
    explicit CycledShuffleList(std::int32_t count);

    std::int32_t Count() const { return static_cast<std::int32_t>(mItems.size()); }
    std::int32_t GetNext();

private:
    // The last position never comes first.
    void Shuffle();

    std::vector<std::int32_t> mItems;
    std::int32_t mLastItemIndex = -1;
};

} // namespace Assets::Scripts::Core

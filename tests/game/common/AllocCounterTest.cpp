#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace {

// The counter replaces the heap of the whole test program, so every form of new it leaves out would pair
// the library's allocation with its free.
TEST(AllocCounterTest, NonThrowingNewCountsAndPairsWithTheDeletes) {
    const std::uint64_t before = Bench::AllocationCount();
    void* single = ::operator new(24, std::nothrow);
    ASSERT_NE(single, nullptr);
    ::operator delete(single);
    int* many = new (std::nothrow) int[8];
    ASSERT_NE(many, nullptr);
    delete[] many;
    EXPECT_EQ(Bench::AllocationCount() - before, 2u);

    // A stable sort takes its buffer with the non-throwing form and gives it back with the sized delete.
    std::vector<std::string> words;
    for (int i = 0; i < 64; ++i) words.push_back(std::string(40, static_cast<char>('a' + (i * 7) % 26)));
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return a > b; });
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), std::greater<>()));
}

} // namespace

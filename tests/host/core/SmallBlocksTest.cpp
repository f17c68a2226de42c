/*
 * Checks that freed small blocks are kept for reuse by size class and by thread, up to a bound.
 * Counts are mostly compared with an earlier reading, since blocks kept by one test can still be
 * there in the next.
 */
#include "host/core/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

namespace HostTests {
namespace {

using Host::SmallBlocks;

TEST(SmallBlocks, AFreedBlockServesTheNextRequestOfItsSizeClassOnItsThread) {
    struct Case {
        std::size_t size;
        std::size_t sameClass;
        std::size_t otherClass;
    };
    // Sizes 1 and 16 share a class and 17 falls into the next; likewise 24 and 32 against 33, and
    // 250 and 256 against 240.
    for (const Case& c : {Case{1, 16, 17}, Case{24, 32, 33}, Case{250, 256, 240}}) {
        void* block = SmallBlocks::Allocate(c.size);
        const std::size_t kept = SmallBlocks::KeptFor(c.size);
        SmallBlocks::Free(block, c.size);
        EXPECT_EQ(SmallBlocks::KeptFor(c.size), kept + 1) << c.size;
        void* other = SmallBlocks::Allocate(c.otherClass);
        EXPECT_NE(other, block) << c.size;
        void* again = SmallBlocks::Allocate(c.sameClass);
        EXPECT_EQ(again, block) << c.size;
        EXPECT_EQ(SmallBlocks::KeptFor(c.size), kept) << c.size;
        SmallBlocks::Free(again, c.sameClass);
        SmallBlocks::Free(other, c.otherClass);
    }
}

TEST(SmallBlocks, LargeBlocksAndBlocksBeyondTheBoundGoBackToTheHeap) {
    void* large = SmallBlocks::Allocate(SmallBlocks::Largest + 1);
    SmallBlocks::Free(large, SmallBlocks::Largest + 1);
    EXPECT_EQ(SmallBlocks::KeptFor(SmallBlocks::Largest + 1), 0u);

    constexpr std::size_t size = 48;
    std::vector<void*> blocks;
    // All blocks are held at once, so freeing them offers eight more than the bound, and the count
    // must stop at it.
    for (std::size_t i = 0; i < SmallBlocks::KeptPerClass + 8; ++i) blocks.push_back(SmallBlocks::Allocate(size));
    for (void* block : blocks) SmallBlocks::Free(block, size);
    EXPECT_EQ(SmallBlocks::KeptFor(size), SmallBlocks::KeptPerClass);
}

// A block freed on another thread is kept there, and goes with that thread.
TEST(SmallBlocks, EachThreadKeepsWhatItFrees) {
    constexpr std::size_t size = 80;
    void* block = SmallBlocks::Allocate(size);
    const std::size_t keptHere = SmallBlocks::KeptFor(size);
    std::size_t keptThere = 0;
    std::thread other([&] {
        const std::size_t before = SmallBlocks::KeptFor(size);
        SmallBlocks::Free(block, size);
        keptThere = SmallBlocks::KeptFor(size) - before;
    });
    // Joining first makes the other thread's write to keptThere visible here.
    other.join();
    EXPECT_EQ(keptThere, 1u);
    EXPECT_EQ(SmallBlocks::KeptFor(size), keptHere);
}

} // namespace
} // namespace HostTests

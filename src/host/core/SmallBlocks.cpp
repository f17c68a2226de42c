/*
 * Recycles small memory blocks through per-thread free lists, one for each size class. Allocate
 * pops a block or asks the heap, Free pushes it back until the class is full, and Drain empties
 * the lists when the thread ends. Each thread touches only its own lists, so no locks are needed.
 */
#include "host/core/SmallBlocks.h"

#include <array>

namespace Host {
namespace {

constexpr std::size_t Classes = SmallBlocks::Largest / SmallBlocks::Granule;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that it stays usable while the thread's other objects are destroyed.
struct Lists {
    std::array<FreeBlock*, Classes> heads{};
    std::array<std::size_t, Classes> counts{};
    bool ended = false;
};

thread_local Lists tLists;

// Gives the thread's kept blocks back when the thread ends; blocks freed after that go to the heap.
struct Drain {
    bool armed = false;
    ~Drain() {
        Lists& lists = tLists;
        for (std::size_t c = 0; c < Classes; ++c) {
            while (FreeBlock* block = lists.heads[c]) {
                lists.heads[c] = block->next;
                ::operator delete(block);
            }
            lists.counts[c] = 0;
        }
        lists.ended = true;
    }
};

thread_local Drain tDrain;

constexpr std::size_t ClassOf(std::size_t size) {
    // Rounds up to whole granules, counted from zero: with a granule of 16, 17 bytes give (17 +
    // 15) / 16 - 1 = 1, the class of 32-byte blocks. A size of 0 would wrap, so callers raise it
    // to 1 first.
    return (size + SmallBlocks::Granule - 1) / SmallBlocks::Granule - 1;
}

} // namespace

void* SmallBlocks::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > Largest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lists& lists = tLists;
    if (FreeBlock* block = lists.heads[c]) {
        lists.heads[c] = block->next;
        --lists.counts[c];
        return block;
    }
    // Touching the thread-local Drain makes its destructor run when this thread ends.
    tDrain.armed = true;
    return ::operator new((c + 1) * Granule);
}

void SmallBlocks::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0) size = 1;
    const std::size_t c = ClassOf(size);
    Lists& lists = tLists;
    // The size test comes first, since a larger size gives a class beyond the arrays.
    if (size > Largest || lists.ended || lists.counts[c] >= KeptPerClass) {
        ::operator delete(block);
        return;
    }
    tDrain.armed = true;
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.heads[c];
    lists.heads[c] = freed;
    ++lists.counts[c];
}

std::size_t SmallBlocks::KeptFor(std::size_t size) {
    if (size == 0) size = 1;
    return size > Largest ? 0 : tLists.counts[ClassOf(size)];
}

} // namespace Host

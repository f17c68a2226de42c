#pragma once

#include <cstddef>
#include <new>

namespace Host {

// Memory for small records that are made and dropped at a high rate: the life tokens of host objects, the
// handles and creation records of level objects made during play. A freed block is kept in a list of its
// size class on the thread that frees it and handed out again by the next request of that class on that
// thread, so a warm game makes and drops them without the heap. Each list keeps a bounded number of blocks;
// the rest go back to the heap, and a thread's lists go when it ends. Blocks are aligned for any scalar.
class SmallBlocks {
public:
    static constexpr std::size_t Granule = alignof(std::max_align_t);
    static constexpr std::size_t Largest = 256;
    static constexpr std::size_t KeptPerClass = 1024;

    // A block of at least size bytes; sizes above Largest come from the heap as they are.
    static void* Allocate(std::size_t size);
    // Size is the one the block was asked for.
    static void Free(void* block, std::size_t size) noexcept;

    // Blocks kept on this thread for requests of that size.
    static std::size_t KeptFor(std::size_t size);
};

// A standard allocator over SmallBlocks, for std::allocate_shared and containers of small nodes.
template <class T> class SmallBlockAllocator {
public:
    using value_type = T;

    SmallBlockAllocator() noexcept = default;
    template <class U> SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(SmallBlocks::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { SmallBlocks::Free(block, count * sizeof(T)); }

    template <class U> friend bool operator==(const SmallBlockAllocator&, const SmallBlockAllocator<U>&) {
        return true;
    }

    static_assert(alignof(T) <= SmallBlocks::Granule, "small blocks are aligned for scalars only");
};

} // namespace Host

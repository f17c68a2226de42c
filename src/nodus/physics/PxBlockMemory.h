#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Nodus::Physics {

// Raw places for objects of one size, taken from blocks that grow with the scene. Blocks of the large
// size are asked to be backed by huge pages, so that a large level's bodies and cells cost few
// address-translation misses; the first blocks are small, so a small scene takes little memory. Places
// are never given back one by one: the owner ends the objects in them, and the blocks go with the owner.
class PxBlockMemory {
public:
    static constexpr std::size_t HugePage = std::size_t{2} << 20;

    PxBlockMemory(std::size_t size, std::size_t alignment)
        : mSize((size + alignment - 1) / alignment * alignment), mAlignment(alignment) {}
    PxBlockMemory(const PxBlockMemory&) = delete;
    PxBlockMemory& operator=(const PxBlockMemory&) = delete;
    ~PxBlockMemory() { Release(); }

    void* Take() {
        if (mBlocks.empty() || mBlocks.back().Used == mBlocks.back().Capacity) Grow();
        Block& block = mBlocks.back();
        return block.Data + mSize * block.Used++;
    }

    // Frees every block; the objects in them must have ended.
    void Release() {
        for (const Block& block : mBlocks) ::operator delete(block.Data, std::align_val_t(block.Alignment));
        mBlocks.clear();
    }

private:
    struct Block {
        std::byte* Data;
        std::size_t Capacity;
        std::size_t Used;
        std::size_t Alignment;
    };

    void Grow() {
        const std::size_t most = std::max<std::size_t>(1, HugePage / mSize);
        const std::size_t capacity = mBlocks.empty() ? 4 : std::min(mBlocks.back().Capacity * 2, most);
        const bool huge = capacity == most;
        const std::size_t alignment = huge ? HugePage : mAlignment;
        const std::size_t bytes = (capacity * mSize + alignment - 1) / alignment * alignment;
        mBlocks.reserve(mBlocks.size() + 1);
        auto* data = static_cast<std::byte*>(::operator new(bytes, std::align_val_t(alignment)));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only advice: where the kernel gives no huge pages, the block works as it is.
        if (huge) madvise(data, bytes, MADV_HUGEPAGE);
#endif
        mBlocks.push_back({data, capacity, 0, alignment});
    }

    std::size_t mSize;
    std::size_t mAlignment;
    std::vector<Block> mBlocks;
};

} // namespace Nodus::Physics

#pragma once

#include <cstddef>
#include <cstdint>

namespace Nodus::Variant {

// The memory of one tree read from bytes: its nodes, their children arrays
// and their longer data are carved from a few chunks instead of one heap
// allocation each. Each node made here holds the block, and so does its maker
// until it lets go; the last holder gives every chunk back at once. A node
// that outlives the rest of its tree keeps the whole block. Not synchronized,
// like the tree itself.
//
// Chunks of the standard size go back to a small spare list of the thread
// that frees them, so a thread that reads trees again and again (stores,
// debug messages) stops allocating after the first few.
class VarBlock {
public:
    // Every node part (nodes, children, data) needs this alignment at most.
    static constexpr std::size_t Alignment = alignof(void*);
    static constexpr std::size_t StandardChunk = 32 * 1024;
    // Spare chunks a thread keeps at most.
    static constexpr std::int32_t MaxSpareChunks = 8;

    // A block for a tree read from about `inputBytes`: a small input gets a
    // small first chunk of its own size class.
    static VarBlock* Create(std::size_t inputBytes);

    // Frees the calling thread's spare chunks.
    static void ReleaseSpareChunks() noexcept;
    static std::int32_t SpareChunkCount() noexcept;

    VarBlock(const VarBlock&) = delete;
    VarBlock& operator=(const VarBlock&) = delete;

    // `bytes` of memory with the Alignment; valid until the block goes.
    void* Allocate(std::size_t bytes);

    void Retain() noexcept { ++mHolders; }
    void Release() noexcept {
        if (--mHolders == 0) Destroy();
    }

    struct Chunk {
        Chunk* mPrevious;
        std::size_t mSize;
    };

private:
    VarBlock() = default;
    ~VarBlock() = default;
    void* AllocateInNewChunk(std::size_t bytes);
    void Destroy() noexcept;

    std::int64_t mHolders = 1;
    Chunk* mChunks = nullptr;
    std::byte* mAt = nullptr;
    std::byte* mEnd = nullptr;
};

inline void* VarBlock::Allocate(std::size_t bytes) {
    bytes = (bytes + Alignment - 1) & ~(Alignment - 1);
    if (static_cast<std::size_t>(mEnd - mAt) < bytes) return AllocateInNewChunk(bytes);
    void* place = mAt;
    mAt += bytes;
    return place;
}

} // namespace Nodus::Variant

/*
 * Gives out and takes back the raw chunks behind a VarBlock, whose own object sits right after the
 * header of its first chunk. The chunks form a list from newest to oldest through mPrevious:
 * Create starts it, AllocateInNewChunk adds to its head, and Destroy walks it to the end. Chunks
 * of StandardChunk bytes pass through a spare list of the thread in both directions, while other
 * sizes go straight to and from the heap.
 */
#include "nodus/variant/VarBlock.h"

#include <new>

namespace Nodus::Variant {

namespace {

using Chunk = VarBlock::Chunk;

// A loaded tree takes a few times the bytes it was read from.
constexpr std::size_t kBytesPerInputByte = 4;
constexpr std::size_t kSmallestChunk = 512;

std::size_t Aligned(std::size_t bytes) {
    return (bytes + VarBlock::Alignment - 1) & ~(VarBlock::Alignment - 1);
}

const std::size_t kChunkHeader = Aligned(sizeof(Chunk));

// Set once the thread's spare list is gone, so that blocks freed later in
// the thread's exit free their chunks directly.
thread_local bool tSparesGone = false;

class SpareChunks {
public:
    SpareChunks() = default;
    SpareChunks(const SpareChunks&) = delete;
    SpareChunks& operator=(const SpareChunks&) = delete;
    ~SpareChunks() {
        Clear();
        tSparesGone = true;
    }

    Chunk* Take() noexcept {
        Chunk* chunk = mFirst;
        if (chunk != nullptr) {
            mFirst = chunk->mPrevious;
            --mCount;
        }
        return chunk;
    }

    // Reuses mPrevious as the link of the spare list, so a caller must have read that field
    // before. On false the chunk still belongs to the caller.
    bool Keep(Chunk* chunk) noexcept {
        if (mCount >= VarBlock::MaxSpareChunks) return false;
        chunk->mPrevious = mFirst;
        mFirst = chunk;
        ++mCount;
        return true;
    }

    void Clear() noexcept {
        while (Chunk* chunk = Take()) ::operator delete(static_cast<void*>(chunk));
    }

    std::int32_t Count() const noexcept { return mCount; }

private:
    Chunk* mFirst = nullptr;
    std::int32_t mCount = 0;
};

// The flag is read before the thread_local object is touched, since that object may already be
// destroyed; null sends the callers to the heap.
SpareChunks* Spares() noexcept {
    if (tSparesGone) return nullptr;
    thread_local SpareChunks spares;
    return &spares;
}

Chunk* NewChunk(std::size_t size) {
    if (size == VarBlock::StandardChunk) {
        if (SpareChunks* spares = Spares()) {
            if (Chunk* chunk = spares->Take()) return chunk;
        }
    }
    return ::new (::operator new(size)) Chunk{nullptr, size};
}

void FreeChunk(Chunk* chunk) noexcept {
    if (chunk->mSize == VarBlock::StandardChunk) {
        SpareChunks* spares = Spares();
        if (spares != nullptr && spares->Keep(chunk)) return;
    }
    ::operator delete(static_cast<void*>(chunk));
}

} // namespace

VarBlock* VarBlock::Create(std::size_t inputBytes) {
    const std::size_t header = kChunkHeader + Aligned(sizeof(VarBlock));
    std::size_t size = StandardChunk;
    // With 8-byte pointers the header takes 16 + 32 = 48 bytes, so an input of 200 bytes wants 848
    // and the size doubles once, from 512 to 1024.
    if (inputBytes < StandardChunk / kBytesPerInputByte) {
        size = kSmallestChunk;
        while (size < header + inputBytes * kBytesPerInputByte && size < StandardChunk) size *= 2;
    }
    Chunk* chunk = NewChunk(size);
    // A spare chunk still carries its link in the spare list, and Destroy takes a null mPrevious
    // as the mark of the oldest chunk.
    chunk->mPrevious = nullptr;
    chunk->mSize = size;
    auto* memory = reinterpret_cast<std::byte*>(chunk);
    auto* block = ::new (memory + kChunkHeader) VarBlock();
    block->mChunks = chunk;
    block->mAt = memory + header;
    block->mEnd = memory + size;
    return block;
}

void* VarBlock::AllocateInNewChunk(std::size_t bytes) {
    // A request larger than half a chunk gets a chunk of its own, so the
    // current one keeps serving the small parts.
    const bool alone = bytes > StandardChunk / 2;
    const std::size_t size = alone ? kChunkHeader + bytes : StandardChunk;
    Chunk* chunk = NewChunk(size);
    chunk->mPrevious = mChunks;
    chunk->mSize = size;
    mChunks = chunk;
    std::byte* place = reinterpret_cast<std::byte*>(chunk) + kChunkHeader;
    // For a chunk of its own, mAt and mEnd stay on the earlier chunk, although mChunks now names
    // the new one.
    if (!alone) {
        mAt = place + bytes;
        mEnd = reinterpret_cast<std::byte*>(chunk) + size;
    }
    return place;
}

void VarBlock::Destroy() noexcept {
    // The block itself lives in the oldest chunk, which goes last.
    Chunk* chunk = mChunks;
    while (chunk != nullptr) {
        // Read before FreeChunk, which frees the chunk or overwrites this link. After the
        // destructor call the loop uses locals alone, because the last FreeChunk takes the memory
        // of the block itself.
        Chunk* previous = chunk->mPrevious;
        if (previous == nullptr) this->~VarBlock();
        FreeChunk(chunk);
        chunk = previous;
    }
}

void VarBlock::ReleaseSpareChunks() noexcept {
    if (SpareChunks* spares = Spares()) spares->Clear();
}

std::int32_t VarBlock::SpareChunkCount() noexcept {
    const SpareChunks* spares = Spares();
    return spares != nullptr ? spares->Count() : 0;
}

} // namespace Nodus::Variant

#pragma once

#include <atomic>
#include <cstdint>

namespace Nodus {

class StorageBasePool;

// A pooled buffer's bookkeeping: the size its holder asked for, the running
// offset of the packer or reader built on it, its size class, its pool and a
// reference count. The count is atomic because the debug link's threads clone
// and release the same storage as the main thread; the buffer and offset are
// not guarded, one thread at a time uses a storage.
class Storage {
public:
    // Pooled sizes stay below 2^30 bytes, whose class 23 buffer is the largest.
    static constexpr std::int32_t MaxPooledSize = 1 << 30;

    Storage(StorageBasePool* pool, std::int32_t size, std::int32_t level);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    virtual ~Storage() = default;

    std::int32_t Size() const { return mSize; }
    // The buffer stays at least this long: a size outside 0..capacity is refused.
    void SetSize(std::int32_t size);
    std::int32_t Level() const { return mLevel; }
    StorageBasePool* Pool() const { return mPool; }
    std::int32_t Offset() const { return mOffset; }
    // The current number of holders; 0 while free or never pooled.
    std::int32_t RefCount() const { return mRef.load(std::memory_order_acquire); }

    // Hands the storage to a new use: one holder, offset 0. A negative size
    // counts as 0.
    void Resize(std::int32_t size);
    // A further holder of the same buffer, or null when nobody holds it.
    Storage* Clone();
    // Drops one holder; the last one gives the storage back to its pool.
    virtual void Dispose();

    // The size class of a size: 0 up to 127 bytes, then one per power of two.
    static std::int32_t GetLevel(std::int32_t size);
    // The buffer length of a class, 2^(level + 7); 1 when level + 7 <= 0.
    // Classes whose length does not fit the signed 32-bit sizes are refused.
    static std::int32_t GetSize(std::int32_t level);

protected:
    // How many bytes the storage can hold; Size never exceeds it.
    virtual std::int32_t Capacity() const;

    std::int32_t mOffset = 0;

private:
    std::int32_t mSize = 0;
    std::int32_t mLevel = 0;
    StorageBasePool* mPool = nullptr;
    std::atomic<std::int32_t> mRef{0};
};

} // namespace Nodus

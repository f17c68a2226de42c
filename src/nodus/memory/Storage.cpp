/*
 * Keeps the size, running offset and holder count of a buffer and decides when it returns to its
 * pool. Clone adds a holder and Dispose removes one; the call that takes the count from 1 to 0
 * hands the storage to mPool, if there is one. Resize readies it for a new single holder.
 */
#include "nodus/memory/Storage.h"

#include "nodus/base/Exceptions.h"
#include "nodus/memory/StoragePool.h"

#include <bit>
#include <limits>

namespace Nodus {

namespace {

std::int32_t NonNegativeSize(std::int32_t size) {
    return size < 0 ? 0 : size;
}

} // namespace

Storage::Storage(StorageBasePool* pool, std::int32_t size, std::int32_t level)
    : mSize(NonNegativeSize(size)), mLevel(level), mPool(pool) {}

void Storage::SetSize(std::int32_t size) {
    if (size < 0 || size > Capacity())
        throw ArgumentOutOfRangeException("storage size must lie between 0 and the buffer length");
    mSize = size;
}

// Sets the count to 1 whatever it was, so nobody else may hold the storage at this point. A
// negative size becomes 0, where SetSize would throw; a size that is too large throws before
// anything changes.
void Storage::Resize(std::int32_t size) {
    size = NonNegativeSize(size);
    if (size > Capacity())
        throw ArgumentOutOfRangeException("storage size must not exceed the buffer length");
    mRef.store(1, std::memory_order_release);
    mOffset = 0;
    mSize = size;
}

// Returns the same object, so holders share one offset and Size. At count 0 it returns null, so a
// storage already given up can't be revived.
Storage* Storage::Clone() {
    std::int32_t count = mRef.load(std::memory_order_relaxed);
    while (count > 0) {
        if (count == std::numeric_limits<std::int32_t>::max())
            throw InvalidOperationException("too many holders of one storage");
        if (mRef.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel,
                                       std::memory_order_relaxed))
            return this;
    }
    return nullptr;
}

void Storage::Dispose() {
    std::int32_t count = mRef.load(std::memory_order_relaxed);
    while (count > 0) {
        // acq_rel: the last holder sees every other holder's writes before the
        // buffer goes back for reuse.
        if (mRef.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel,
                                       std::memory_order_relaxed)) {
            // `count` still has the value from before the decrement, so 1 marks the last holder.
            // Further calls find 0 and do nothing, so the storage isn't handed back twice.
            if (count == 1 && mPool != nullptr) mPool->Destroy(this);
            return;
        }
    }
}

// Sizes up to 127 give class 0, 128 to 255 class 1, and so on. GetSize of the class is then larger
// than the size: 128 gives class 1, which is 256 bytes.
std::int32_t Storage::GetLevel(std::int32_t size) {
    if (size <= 0) return 0;
    const std::int32_t log2 = static_cast<std::int32_t>(std::bit_width(static_cast<std::uint32_t>(size))) - 1;
    return (log2 < 6 ? 6 : log2) - 6;
}

std::int32_t Storage::GetSize(std::int32_t level) {
    // Widened to 64 bits so that adding 7 to a very large level can't overflow.
    const std::int64_t power = static_cast<std::int64_t>(level) + 7;
    if (power <= 0) return 1;
    if (power > 30) throw ArgumentOutOfRangeException("a size class above 23 has no 32-bit buffer length");
    return std::int32_t{1} << power;
}

std::int32_t Storage::Capacity() const {
    return std::numeric_limits<std::int32_t>::max();
}

} // namespace Nodus

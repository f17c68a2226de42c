/*
 * Sets up the buffer behind a storage, either allocated here or supplied by the caller, and
 * reports its length as the Capacity that bounds Size.
 */
#include "nodus/memory/MemoryStorage.h"

#include "nodus/base/Exceptions.h"

#include <cstddef>
#include <limits>
#include <utility>

namespace Nodus {

namespace {

std::int32_t LengthOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeException("a storage buffer must be shorter than 2^31 bytes");
    return static_cast<std::int32_t>(size);
}

} // namespace

MemoryStorage::MemoryStorage(StorageBasePool* pool, std::int32_t level)
    : Storage(pool, GetSize(level), level), mOwned(static_cast<std::size_t>(GetSize(level))),
      mBuffer(mOwned) {}

MemoryStorage::MemoryStorage(std::int32_t level) : MemoryStorage(nullptr, level) {}

MemoryStorage::MemoryStorage(std::span<std::uint8_t> data)
    : Storage(nullptr, LengthOf(data.size()), GetLevel(LengthOf(data.size()))), mBuffer(data) {}

// The order matters: the base reads data.size() before the move empties `data`, and mOwned is
// declared before mBuffer, so the span views the vector at its final place.
MemoryStorage::MemoryStorage(std::vector<std::uint8_t>&& data)
    : Storage(nullptr, LengthOf(data.size()), GetLevel(LengthOf(data.size()))), mOwned(std::move(data)),
      mBuffer(mOwned) {}

// The cast keeps the value because the constructors limit the length to 2^31 - 1.
std::int32_t MemoryStorage::Capacity() const {
    return static_cast<std::int32_t>(mBuffer.size());
}

} // namespace Nodus

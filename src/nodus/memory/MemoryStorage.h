#pragma once

#include "nodus/memory/Storage.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Nodus {

// A storage with its byte buffer: a new zeroed buffer of a size class, or a
// caller's bytes, which are used in place and never pooled.
class MemoryStorage : public Storage {
public:
    // A pooled buffer of the class's length; Size is that length.
    MemoryStorage(StorageBasePool* pool, std::int32_t level);
    explicit MemoryStorage(std::int32_t level);
    // Views the caller's bytes, which must outlive the storage.
    explicit MemoryStorage(std::span<std::uint8_t> data);
    // Takes the caller's bytes over without copying them.
    explicit MemoryStorage(std::vector<std::uint8_t>&& data);

    std::span<std::uint8_t> Buffer() const { return mBuffer; }

protected:
    std::int32_t Capacity() const override;

private:
    std::vector<std::uint8_t> mOwned;
    std::span<std::uint8_t> mBuffer;
};

} // namespace Nodus

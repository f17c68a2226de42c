#pragma once

#include "nodus/memory/IPacking.h"
#include "nodus/memory/MemoryStorage.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Nodus {

class MemoryUnpacking;
class StorageBasePool;

// Writer over one buffer: a pooled buffer of a size class, or a caller's
// bytes. The running offset is the storage's Offset; writes are bounded by
// the whole buffer, not by Size. One thread at a time uses a writer.
class MemoryPacking : public MemoryStorage, public IPacking {
public:
    // A pooled writer with a new buffer of the class; pools make writers so.
    MemoryPacking(StorageBasePool* pool, std::int32_t level);
    // Writes into the caller's bytes, which must outlive the writer, from `offset` on.
    explicit MemoryPacking(std::span<std::uint8_t> data, std::int32_t offset = 0);
    // Takes the caller's bytes over without copying them.
    explicit MemoryPacking(std::vector<std::uint8_t>&& data, std::int32_t offset = 0);

    MemoryPacking& Packing(std::int32_t offsetBuffer, bool value) override;
    MemoryPacking& Packing(bool value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, std::int32_t value) override;
    MemoryPacking& Packing(std::int32_t value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, float value) override;
    MemoryPacking& Packing(float value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, std::uint8_t value) override;
    MemoryPacking& Packing(std::uint8_t value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, double value) override;
    MemoryPacking& Packing(double value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, std::int16_t value) override;
    MemoryPacking& Packing(std::int16_t value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, Param value) override;
    MemoryPacking& Packing(Param value) override;
    MemoryPacking& Packing(std::span<const std::uint8_t> array, std::int32_t offsetArray,
                           std::int32_t size) override;
    MemoryPacking& Packing(std::span<const std::uint8_t> array) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, std::string_view value) override;
    MemoryPacking& Packing(std::string_view value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, std::u16string_view value) override;
    MemoryPacking& Packing(std::u16string_view value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, GuidEx value) override;
    MemoryPacking& Packing(GuidEx value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, std::uint32_t value) override;
    MemoryPacking& Packing(std::uint32_t value) override;
    MemoryPacking& Packing(std::int32_t offsetBuffer, std::int64_t value) override;
    MemoryPacking& Packing(std::int64_t value) override;

    // A literal would otherwise become a bool.
    MemoryPacking& Packing(std::int32_t offsetBuffer, const char* value) {
        return Packing(offsetBuffer, std::string_view(value));
    }
    MemoryPacking& Packing(const char* value) { return Packing(std::string_view(value)); }
    MemoryPacking& Packing(std::int32_t offsetBuffer, const char16_t* value) {
        return Packing(offsetBuffer, std::u16string_view(value));
    }
    MemoryPacking& Packing(const char16_t* value) { return Packing(std::u16string_view(value)); }

    // Copies the reader's whole buffer (its length, not its Size) to the
    // running offset, without a count, and moves the offset past it.
    MemoryPacking& Packing(const MemoryUnpacking& value);

    // Moves the running offset past `count` bytes the caller wrote into
    // Buffer() itself; a count beyond the buffer throws
    // IndexOutOfRangeException and moves nothing.
    void Advance(std::int32_t count);
};

} // namespace Nodus

#pragma once

#include "nodus/memory/IUnpacking.h"
#include "nodus/memory/MemoryStorage.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Nodus {

class StorageBasePool;

// Reader over one buffer: a pooled buffer of a size class, or a caller's
// bytes. The running offset is the storage's Offset. Reads stop at Size, the
// end of the data: a pooled buffer holds a previous holder's bytes beyond it.
// One thread at a time uses a reader.
class MemoryUnpacking : public MemoryStorage, public IUnpacking {
public:
    // A pooled reader with a new buffer of the class; pools make readers so.
    MemoryUnpacking(StorageBasePool* pool, std::int32_t level);
    // Reads the caller's bytes, which must outlive the reader, from `offset` on.
    explicit MemoryUnpacking(std::span<std::uint8_t> data, std::int32_t offset = 0);
    // Takes the caller's bytes over without copying them.
    explicit MemoryUnpacking(std::vector<std::uint8_t>&& data, std::int32_t offset = 0);

    // The bytes a read may reach: the first Size bytes of the buffer.
    std::span<const std::uint8_t> Data() const;
    // Moves the running offset past `count` bytes the caller read from Data()
    // itself; a count beyond the data throws IndexOutOfRangeException and
    // moves nothing.
    void Advance(std::int32_t count);

    void Reset() override;
    bool UnpackingBool(std::int32_t offsetBuffer) override;
    bool UnpackingBool() override;
    std::int32_t UnpackingInt(std::int32_t offsetBuffer) override;
    std::int32_t UnpackingInt() override;
    float UnpackingFloat(std::int32_t offsetBuffer) override;
    float UnpackingFloat() override;
    std::uint8_t UnpackingByte(std::int32_t offsetBuffer) override;
    std::uint8_t UnpackingByte() override;
    double UnpackingDouble(std::int32_t offsetBuffer) override;
    double UnpackingDouble() override;
    std::int16_t UnpackingShort(std::int32_t offsetBuffer) override;
    std::int16_t UnpackingShort() override;
    Param UnpackingParam(std::int32_t offsetBuffer) override;
    Param UnpackingParam() override;
    std::vector<std::uint8_t> UnpackingArray(std::int32_t offsetBuffer) override;
    std::vector<std::uint8_t> UnpackingArray() override;
    std::string UnpackingString(std::int32_t offset) override;
    std::string UnpackingString() override;
    std::u16string UnpackingString16(std::int32_t offset) override;
    std::u16string UnpackingString16() override;
    GuidEx UnpackingGuidEx(std::int32_t offset) override;
    GuidEx UnpackingGuidEx() override;
    std::uint32_t UnpackingUInt(std::int32_t offsetBuffer) override;
    std::uint32_t UnpackingUInt() override;
    std::int64_t UnpackingLong(std::int32_t offsetBuffer) override;
    std::int64_t UnpackingLong() override;
};

} // namespace Nodus

#pragma once

#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nodus {

// Reader of little-endian values from one buffer. The forms with an offset
// read there and leave the running offset; the others read at the running
// offset and move it past the value. A read that would pass the end of the
// data throws IndexOutOfRangeException before it reads or allocates anything,
// and leaves the running offset where it was.
class IUnpacking {
public:
    virtual ~IUnpacking() = default;

    // Sets the running offset to 0.
    virtual void Reset() = 0;
    virtual bool UnpackingBool(std::int32_t offsetBuffer) = 0;
    virtual bool UnpackingBool() = 0;
    virtual std::int32_t UnpackingInt(std::int32_t offsetBuffer) = 0;
    virtual std::int32_t UnpackingInt() = 0;
    virtual float UnpackingFloat(std::int32_t offsetBuffer) = 0;
    virtual float UnpackingFloat() = 0;
    virtual std::uint8_t UnpackingByte(std::int32_t offsetBuffer) = 0;
    virtual std::uint8_t UnpackingByte() = 0;
    virtual double UnpackingDouble(std::int32_t offsetBuffer) = 0;
    virtual double UnpackingDouble() = 0;
    virtual std::int16_t UnpackingShort(std::int32_t offsetBuffer) = 0;
    virtual std::int16_t UnpackingShort() = 0;
    virtual Param UnpackingParam(std::int32_t offsetBuffer) = 0;
    virtual Param UnpackingParam() = 0;
    // An int count, then that many bytes; a negative count throws.
    virtual std::vector<std::uint8_t> UnpackingArray(std::int32_t offsetBuffer) = 0;
    virtual std::vector<std::uint8_t> UnpackingArray() = 0;
    // An int count of UTF-16 code units, then the units, as UTF-8.
    virtual std::string UnpackingString(std::int32_t offset) = 0;
    virtual std::string UnpackingString() = 0;
    // The same text as its UTF-16 code units.
    virtual std::u16string UnpackingString16(std::int32_t offset) = 0;
    virtual std::u16string UnpackingString16() = 0;
    virtual GuidEx UnpackingGuidEx(std::int32_t offset) = 0;
    virtual GuidEx UnpackingGuidEx() = 0;
    virtual std::uint32_t UnpackingUInt(std::int32_t offsetBuffer) = 0;
    virtual std::uint32_t UnpackingUInt() = 0;
    virtual std::int64_t UnpackingLong(std::int32_t offsetBuffer) = 0;
    virtual std::int64_t UnpackingLong() = 0;
};

} // namespace Nodus

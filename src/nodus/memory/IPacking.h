#pragma once

#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Nodus {

// Writer of little-endian values into one buffer. The forms with an
// `offsetBuffer` write there and leave the running offset; the others write at
// the running offset and move it past the value. Every form returns the writer
// so calls chain. A write that would pass the end of the buffer throws
// IndexOutOfRangeException before it writes anything.
class IPacking {
public:
    virtual ~IPacking() = default;

    virtual IPacking& Packing(std::int32_t offsetBuffer, bool value) = 0;
    virtual IPacking& Packing(bool value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, std::int32_t value) = 0;
    virtual IPacking& Packing(std::int32_t value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, float value) = 0;
    virtual IPacking& Packing(float value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, std::uint8_t value) = 0;
    virtual IPacking& Packing(std::uint8_t value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, double value) = 0;
    virtual IPacking& Packing(double value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, std::int16_t value) = 0;
    virtual IPacking& Packing(std::int16_t value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, Param value) = 0;
    virtual IPacking& Packing(Param value) = 0;
    // The int `size`, then `size` bytes of `array` from `offsetArray`.
    virtual IPacking& Packing(std::span<const std::uint8_t> array, std::int32_t offsetArray,
                              std::int32_t size) = 0;
    // The array's length, then the whole array.
    virtual IPacking& Packing(std::span<const std::uint8_t> array) = 0;
    // Texts: the int count of UTF-16 code units, then the units. A UTF-8 text
    // is converted on the way.
    virtual IPacking& Packing(std::int32_t offsetBuffer, std::string_view value) = 0;
    virtual IPacking& Packing(std::string_view value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, std::u16string_view value) = 0;
    virtual IPacking& Packing(std::u16string_view value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, GuidEx value) = 0;
    virtual IPacking& Packing(GuidEx value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, std::uint32_t value) = 0;
    virtual IPacking& Packing(std::uint32_t value) = 0;
    virtual IPacking& Packing(std::int32_t offsetBuffer, std::int64_t value) = 0;
    virtual IPacking& Packing(std::int64_t value) = 0;

    // A literal would otherwise become a bool.
    IPacking& Packing(std::int32_t offsetBuffer, const char* value) {
        return Packing(offsetBuffer, std::string_view(value));
    }
    IPacking& Packing(const char* value) { return Packing(std::string_view(value)); }
    IPacking& Packing(std::int32_t offsetBuffer, const char16_t* value) {
        return Packing(offsetBuffer, std::u16string_view(value));
    }
    IPacking& Packing(const char16_t* value) { return Packing(std::u16string_view(value)); }
};

} // namespace Nodus

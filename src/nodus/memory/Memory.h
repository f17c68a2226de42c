#pragma once

#include "nodus/base/GuidEx.h"
#include "nodus/base/Param.h"

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Nodus {

class MemoryStorage;

// Arrays that Memcpy handles as raw bytes: contiguous arrays of numbers.
template <typename R>
concept MemoryRawSource = std::ranges::contiguous_range<R> && std::ranges::sized_range<R> &&
    std::is_arithmetic_v<std::ranges::range_value_t<R>>;
template <typename R>
concept MemoryRawTarget =
    MemoryRawSource<R> && !std::is_const_v<std::remove_reference_t<std::ranges::range_reference_t<R>>>;

// Little-endian packing of single values into any byte buffer, at a given
// offset or at a running offset (passed as a pointer) that the call moves past
// the value; and copying and comparing of byte ranges. Keeps no state.
//
// Failures: a read or write that would touch a byte outside the buffer throws
// IndexOutOfRangeException before it touches anything, and a running offset
// is then left where it was; so does a negative count read from the bytes. A
// negative size or count given by the caller throws
// ArgumentOutOfRangeException, a null running offset ArgumentNullException.
class Memory {
public:
    Memory() = delete;

    static constexpr std::int32_t GetSizeOfPackedBool() { return 1; }
    static constexpr std::int32_t GetSizeOfPackedByte() { return 1; }
    static constexpr std::int32_t GetSizeOfPackedShort() { return 2; }
    static constexpr std::int32_t GetSizeOfPackedInt() { return 4; }
    static constexpr std::int32_t GetSizeOfPackedUInt() { return 4; }
    static constexpr std::int32_t GetSizeOfPackedFloat() { return 4; }
    static constexpr std::int32_t GetSizeOfPackedLong() { return 8; }
    static constexpr std::int32_t GetSizeOfPackedDouble() { return 8; }
    static constexpr std::int32_t GetSizeOfPackedParam() { return Param::PackedSize; }
    static constexpr std::int32_t GetSizeOfPackedGuidEx() { return GuidEx::PackedSize; }
    // 4 plus 2 per UTF-16 code unit; a UTF-8 text is measured in the units it
    // converts to. A size beyond the int range throws OverflowException.
    static std::int32_t GetSizeOfPackedString(std::string_view value);
    static std::int32_t GetSizeOfPackedString(std::u16string_view value);
    static std::int32_t GetSizeOfPackedString(const char* value) {
        return GetSizeOfPackedString(std::string_view(value));
    }
    static std::int32_t GetSizeOfPackedArray(std::span<const std::uint8_t> value);
    // The storage's Size plus 4.
    static std::int32_t GetSizePackingMemoryPacking(const MemoryStorage& value);

    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, bool value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, bool value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::uint8_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::uint8_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::int16_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::int16_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::int32_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::uint32_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::uint32_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::int64_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::int64_t value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, float value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, float value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, double value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, double value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, Param value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, Param value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, GuidEx value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, GuidEx value);
    // Texts: an int count of UTF-16 code units, then each unit low byte first.
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::string_view value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::string_view value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::u16string_view value);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::u16string_view value);
    // A literal would otherwise become a bool.
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, const char* value) {
        Packing(buffer, offset, std::string_view(value));
    }
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, const char* value) {
        Packing(buffer, offset, std::string_view(value));
    }
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offset, const char16_t* value) {
        Packing(buffer, offset, std::u16string_view(value));
    }
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, const char16_t* value) {
        Packing(buffer, offset, std::u16string_view(value));
    }
    // Byte arrays: the int `size`, then `size` bytes of `array` from
    // `offsetArray`. The form with two running offsets moves both.
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t offsetBuffer,
                        std::span<const std::uint8_t> array, std::int32_t offsetArray, std::int32_t size);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offsetBuffer,
                        std::span<const std::uint8_t> array, std::int32_t offsetArray, std::int32_t size);
    static void Packing(std::span<std::uint8_t> buffer, std::int32_t* offsetBuffer,
                        std::span<const std::uint8_t> array, std::int32_t* offsetArray, std::int32_t size);
    // The packed bool array: the int count, then element 8k + j as bit j of byte k.
    static std::vector<std::uint8_t> Packing(const std::vector<bool>& data);
    // `value1` in the low 32 bits, `value2` in the high ones.
    static std::int64_t Packing(std::int32_t value1, std::int32_t value2);

    // A bool is the lowest bit of its byte.
    static bool UnpackingBool(std::span<const std::uint8_t> buffer);
    static bool UnpackingBool(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static bool UnpackingBool(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static std::uint8_t UnpackingByte(std::span<const std::uint8_t> buffer);
    static std::uint8_t UnpackingByte(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static std::uint8_t UnpackingByte(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static std::int16_t UnpackingShort(std::span<const std::uint8_t> buffer);
    static std::int16_t UnpackingShort(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static std::int16_t UnpackingShort(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static std::int32_t UnpackingInt(std::span<const std::uint8_t> buffer);
    static std::int32_t UnpackingInt(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static std::int32_t UnpackingInt(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static std::uint32_t UnpackingUInt(std::span<const std::uint8_t> buffer);
    static std::uint32_t UnpackingUInt(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static std::uint32_t UnpackingUInt(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static std::int64_t UnpackingLong(std::span<const std::uint8_t> buffer);
    static std::int64_t UnpackingLong(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static std::int64_t UnpackingLong(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static float UnpackingFloat(std::span<const std::uint8_t> buffer);
    static float UnpackingFloat(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static float UnpackingFloat(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static double UnpackingDouble(std::span<const std::uint8_t> buffer);
    static double UnpackingDouble(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static double UnpackingDouble(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static Param UnpackingParam(std::span<const std::uint8_t> buffer);
    static Param UnpackingParam(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static Param UnpackingParam(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static GuidEx UnpackingGuidEx(std::span<const std::uint8_t> buffer);
    static GuidEx UnpackingGuidEx(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static GuidEx UnpackingGuidEx(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    // The count is checked against the bytes that remain before anything is allocated.
    static std::string UnpackingString(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static std::string UnpackingString(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static std::u16string UnpackingString16(std::span<const std::uint8_t> buffer, std::int32_t offset);
    static std::u16string UnpackingString16(std::span<const std::uint8_t> buffer, std::int32_t* offset);
    static std::vector<std::uint8_t> UnpackingArray(std::span<const std::uint8_t> buffer,
                                                    std::int32_t offsetBuffer);
    static std::vector<std::uint8_t> UnpackingArray(std::span<const std::uint8_t> buffer,
                                                    std::int32_t* offsetBuffer);
    // The packed bool array at offset 0.
    static std::vector<bool> UnpackingBoolArray(std::span<const std::uint8_t> data);

    // Copies `size` bytes, counted in bytes whatever the element type; returns
    // `size`. Each running offset moves by `size`. Overlapping ranges are safe.
    template <MemoryRawTarget Dst, MemoryRawSource Src>
    static std::int32_t Memcpy(Dst&& bufferDst, std::int32_t offsetDst, const Src& bufferSrc,
                               std::int32_t offsetSrc, std::int32_t size) {
        return CopyBytes(WritableBytes(bufferDst), offsetDst, ReadableBytes(bufferSrc), offsetSrc, size);
    }
    template <MemoryRawTarget Dst, MemoryRawSource Src>
    static std::int32_t Memcpy(Dst&& bufferDst, std::int32_t* offsetDst, const Src& bufferSrc,
                               std::int32_t offsetSrc, std::int32_t size) {
        return CopyBytes(WritableBytes(bufferDst), offsetDst, ReadableBytes(bufferSrc), offsetSrc, size);
    }
    template <MemoryRawTarget Dst, MemoryRawSource Src>
    static std::int32_t Memcpy(Dst&& bufferDst, std::int32_t offsetDst, const Src& bufferSrc,
                               std::int32_t* offsetSrc, std::int32_t size) {
        return CopyBytes(WritableBytes(bufferDst), offsetDst, ReadableBytes(bufferSrc), offsetSrc, size);
    }
    template <MemoryRawTarget Dst, MemoryRawSource Src>
    static std::int32_t Memcpy(Dst&& bufferDst, std::int32_t* offsetDst, const Src& bufferSrc,
                               std::int32_t* offsetSrc, std::int32_t size) {
        return CopyBytes(WritableBytes(bufferDst), offsetDst, ReadableBytes(bufferSrc), offsetSrc, size);
    }

    // Comparers: null stands for a missing array. Two missing arrays are
    // equal, one missing array is not; otherwise the lengths (whole-array
    // form) or the ranges must match. A size of 0 is equal.
    static bool Memcmp(const std::vector<std::uint8_t>* value1, const std::vector<std::uint8_t>* value2);
    static bool Memcmp(std::span<const std::uint8_t> value1, std::span<const std::uint8_t> value2);
    static bool Memcmp(const std::vector<std::uint8_t>* value1, std::int32_t offsetValue1,
                       const std::vector<std::uint8_t>* value2, std::int32_t offsetValue2, std::int32_t size);
    static bool Memcmp(std::span<const std::uint8_t> value1, std::int32_t offsetValue1,
                       std::span<const std::uint8_t> value2, std::int32_t offsetValue2, std::int32_t size);
    // Both offsets move by `size` only when the ranges are equal.
    static bool Memcmp(const std::vector<std::uint8_t>* value1, std::int32_t* offsetValue1,
                       const std::vector<std::uint8_t>* value2, std::int32_t* offsetValue2,
                       std::int32_t size);
    static bool Memcmp(std::span<const std::uint8_t> value1, std::int32_t* offsetValue1,
                       std::span<const std::uint8_t> value2, std::int32_t* offsetValue2, std::int32_t size);
    // `count` bools compared by truth value.
    static bool Memcmp(const std::vector<bool>* bufferDec, std::int32_t offsetDst,
                       const std::vector<bool>* bufferScr, std::int32_t offsetSrc, std::int32_t count);

    static void Clear(std::span<std::uint8_t> bufferDst);

private:
    template <typename R> static std::span<std::byte> WritableBytes(R& range) {
        return std::as_writable_bytes(std::span(std::ranges::data(range), std::ranges::size(range)));
    }
    template <typename R> static std::span<const std::byte> ReadableBytes(const R& range) {
        return std::as_bytes(std::span(std::ranges::data(range), std::ranges::size(range)));
    }
    static std::int32_t CopyBytes(std::span<std::byte> dst, std::int32_t offsetDst,
                                  std::span<const std::byte> src, std::int32_t offsetSrc, std::int32_t size);
    static std::int32_t CopyBytes(std::span<std::byte> dst, std::int32_t* offsetDst,
                                  std::span<const std::byte> src, std::int32_t offsetSrc, std::int32_t size);
    static std::int32_t CopyBytes(std::span<std::byte> dst, std::int32_t offsetDst,
                                  std::span<const std::byte> src, std::int32_t* offsetSrc, std::int32_t size);
    static std::int32_t CopyBytes(std::span<std::byte> dst, std::int32_t* offsetDst,
                                  std::span<const std::byte> src, std::int32_t* offsetSrc, std::int32_t size);
};

} // namespace Nodus

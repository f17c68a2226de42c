/*
 * Writes typed values into a storage's buffer by handing each to the Memory function for its type,
 * together with the whole Buffer(). Calls without an offset pass the address of mOffset, so a
 * chain of them lays values one after another; calls with an offset pass a plain number and leave
 * the running position alone. Nothing here changes Size: it stays what the constructor, SetSize or
 * Resize made it, however much has been written.
 */
#include "nodus/memory/MemoryPacking.h"

#include "nodus/base/Exceptions.h"
#include "nodus/memory/Memory.h"
#include "nodus/memory/MemoryUnpacking.h"

#include <limits>
#include <utility>

namespace Nodus {

namespace {

// Accepts an offset equal to the length, which leaves no room to write but is the only valid start
// for an empty buffer. With 16 bytes, 0 to 16 pass and 17 throws. The sign is tested before the
// cast, since a negative number would turn into a huge unsigned one.
std::int32_t StartOffset(std::size_t length, std::int32_t offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) > length)
        throw ArgumentOutOfRangeException("the offset must lie within the buffer");
    return offset;
}

} // namespace

MemoryPacking::MemoryPacking(StorageBasePool* pool, std::int32_t level) : MemoryStorage(pool, level) {}

MemoryPacking::MemoryPacking(std::span<std::uint8_t> data, std::int32_t offset) : MemoryStorage(data) {
    mOffset = StartOffset(data.size(), offset);
}

MemoryPacking::MemoryPacking(std::vector<std::uint8_t>&& data, std::int32_t offset)
    : MemoryStorage(std::move(data)) {
    // The length comes from Buffer() because the base constructor has already moved the bytes out
    // of `data`, whose own size no longer tells anything about them.
    mOffset = StartOffset(Buffer().size(), offset);
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, bool value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(bool value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, std::int32_t value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, float value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(float value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, std::uint8_t value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

// The argument's type alone picks the encoding: a plain literal such as 5 is an int and goes to
// the 32-bit overload, so a single byte needs a std::uint8_t argument. The reader must later ask
// for the same type.
MemoryPacking& MemoryPacking::Packing(std::uint8_t value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, double value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(double value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, std::int16_t value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int16_t value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, Param value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(Param value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

// Writes a slice of `array`: `offsetArray` counts within the source, while the destination is the
// running offset. No overload takes an explicit destination for an array.
MemoryPacking& MemoryPacking::Packing(std::span<const std::uint8_t> array, std::int32_t offsetArray,
                                      std::int32_t size) {
    Memory::Packing(Buffer(), &mOffset, array, offsetArray, size);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::span<const std::uint8_t> array) {
    // Checked before the cast below, which would turn a size of 2^31 into a negative count.
    if (array.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeException("an array must be shorter than 2^31 bytes");
    Memory::Packing(Buffer(), &mOffset, array, 0, static_cast<std::int32_t>(array.size()));
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, std::string_view value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::string_view value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, std::u16string_view value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::u16string_view value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, GuidEx value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(GuidEx value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, std::uint32_t value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::uint32_t value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int32_t offsetBuffer, std::int64_t value) {
    Memory::Packing(Buffer(), offsetBuffer, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(std::int64_t value) {
    Memory::Packing(Buffer(), &mOffset, value);
    return *this;
}

MemoryPacking& MemoryPacking::Packing(const MemoryUnpacking& value) {
    const std::span<const std::uint8_t> source = value.Buffer();
    // The cast can't overflow, as no storage buffer exceeds 2^31 - 1 bytes. A class 0 reader whose
    // Size is 10 still adds 128 bytes here and moves the offset by 128.
    Memory::Memcpy(Buffer(), &mOffset, source, 0, static_cast<std::int32_t>(source.size()));
    return *this;
}

void MemoryPacking::Advance(std::int32_t count) {
    const std::size_t length = Buffer().size();
    // The offset is checked first so that the unsigned subtraction can't wrap, and comparing with
    // the remaining room avoids an overflow in mOffset + count. With 128 bytes and the offset at
    // 120, a count of 8 moves it to 128 and 9 throws.
    if (count < 0 || mOffset < 0 || static_cast<std::size_t>(mOffset) > length ||
        static_cast<std::size_t>(count) > length - static_cast<std::size_t>(mOffset))
        throw IndexOutOfRangeException();
    mOffset += count;
}

} // namespace Nodus

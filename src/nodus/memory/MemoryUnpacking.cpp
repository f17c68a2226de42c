/*
 * Reads typed values back by passing Data(), the part of the buffer within Size, to the Memory
 * function for each type. Since a return type can't select an overload, each type has its own
 * method name, and the caller must ask for types in the order they were written. Calls without an
 * offset go through mOffset and so continue from the previous one; calls with an offset leave it
 * alone. Data() is taken anew on each call, so a changed Size holds from the next read on.
 */
#include "nodus/memory/MemoryUnpacking.h"

#include "nodus/base/Exceptions.h"
#include "nodus/memory/Memory.h"

#include <utility>

namespace Nodus {

namespace {

std::int32_t UnpackStartOffset(std::size_t length, std::int32_t offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) > length)
        throw ArgumentOutOfRangeException("the offset must lie within the buffer");
    return offset;
}

} // namespace

// Size starts as the full length of the class, so reads reach the whole zeroed buffer until
// SetSize or Resize narrows it to the real data.
MemoryUnpacking::MemoryUnpacking(StorageBasePool* pool, std::int32_t level) : MemoryStorage(pool, level) {}

MemoryUnpacking::MemoryUnpacking(std::span<std::uint8_t> data, std::int32_t offset) : MemoryStorage(data) {
    mOffset = UnpackStartOffset(data.size(), offset);
}

MemoryUnpacking::MemoryUnpacking(std::vector<std::uint8_t>&& data, std::int32_t offset)
    : MemoryStorage(std::move(data)) {
    // `data` has been moved from by now, so the length must come from Buffer(). An offset at the
    // very end is accepted and leaves nothing to read.
    mOffset = UnpackStartOffset(Buffer().size(), offset);
}

// first() requires a count within the span. That holds because Size starts as the buffer's length
// and SetSize and Resize reject anything above Capacity().
std::span<const std::uint8_t> MemoryUnpacking::Data() const {
    return Buffer().first(static_cast<std::size_t>(Size()));
}

void MemoryUnpacking::Advance(std::int32_t count) {
    const std::size_t length = Data().size();
    // The limit is Size, not the buffer's length: with Size 10 in a 128-byte buffer and the offset
    // at 6, a count of 4 passes and 5 throws. Testing the offset first keeps the subtraction from
    // wrapping, which matters when Size has been lowered below the offset.
    if (count < 0 || mOffset < 0 || static_cast<std::size_t>(mOffset) > length ||
        static_cast<std::size_t>(count) > length - static_cast<std::size_t>(mOffset))
        throw IndexOutOfRangeException();
    mOffset += count;
}

// Goes back to the start of the buffer, not to the offset given to the constructor: a reader built
// with offset 16 continues at 0. Size stays as it is.
void MemoryUnpacking::Reset() {
    mOffset = 0;
}

bool MemoryUnpacking::UnpackingBool(std::int32_t offsetBuffer) {
    return Memory::UnpackingBool(Data(), offsetBuffer);
}

bool MemoryUnpacking::UnpackingBool() {
    return Memory::UnpackingBool(Data(), &mOffset);
}

std::int32_t MemoryUnpacking::UnpackingInt(std::int32_t offsetBuffer) {
    return Memory::UnpackingInt(Data(), offsetBuffer);
}

std::int32_t MemoryUnpacking::UnpackingInt() {
    return Memory::UnpackingInt(Data(), &mOffset);
}

float MemoryUnpacking::UnpackingFloat(std::int32_t offsetBuffer) {
    return Memory::UnpackingFloat(Data(), offsetBuffer);
}

float MemoryUnpacking::UnpackingFloat() {
    return Memory::UnpackingFloat(Data(), &mOffset);
}

std::uint8_t MemoryUnpacking::UnpackingByte(std::int32_t offsetBuffer) {
    return Memory::UnpackingByte(Data(), offsetBuffer);
}

std::uint8_t MemoryUnpacking::UnpackingByte() {
    return Memory::UnpackingByte(Data(), &mOffset);
}

double MemoryUnpacking::UnpackingDouble(std::int32_t offsetBuffer) {
    return Memory::UnpackingDouble(Data(), offsetBuffer);
}

double MemoryUnpacking::UnpackingDouble() {
    return Memory::UnpackingDouble(Data(), &mOffset);
}

std::int16_t MemoryUnpacking::UnpackingShort(std::int32_t offsetBuffer) {
    return Memory::UnpackingShort(Data(), offsetBuffer);
}

std::int16_t MemoryUnpacking::UnpackingShort() {
    return Memory::UnpackingShort(Data(), &mOffset);
}

Param MemoryUnpacking::UnpackingParam(std::int32_t offsetBuffer) {
    return Memory::UnpackingParam(Data(), offsetBuffer);
}

Param MemoryUnpacking::UnpackingParam() {
    return Memory::UnpackingParam(Data(), &mOffset);
}

// The bytes come back in a vector of their own, so they stay valid after the storage is disposed
// or reused.
std::vector<std::uint8_t> MemoryUnpacking::UnpackingArray(std::int32_t offsetBuffer) {
    return Memory::UnpackingArray(Data(), offsetBuffer);
}

std::vector<std::uint8_t> MemoryUnpacking::UnpackingArray() {
    return Memory::UnpackingArray(Data(), &mOffset);
}

std::string MemoryUnpacking::UnpackingString(std::int32_t offset) {
    return Memory::UnpackingString(Data(), offset);
}

std::string MemoryUnpacking::UnpackingString() {
    return Memory::UnpackingString(Data(), &mOffset);
}

std::u16string MemoryUnpacking::UnpackingString16(std::int32_t offset) {
    return Memory::UnpackingString16(Data(), offset);
}

std::u16string MemoryUnpacking::UnpackingString16() {
    return Memory::UnpackingString16(Data(), &mOffset);
}

GuidEx MemoryUnpacking::UnpackingGuidEx(std::int32_t offset) {
    return Memory::UnpackingGuidEx(Data(), offset);
}

GuidEx MemoryUnpacking::UnpackingGuidEx() {
    return Memory::UnpackingGuidEx(Data(), &mOffset);
}

std::uint32_t MemoryUnpacking::UnpackingUInt(std::int32_t offsetBuffer) {
    return Memory::UnpackingUInt(Data(), offsetBuffer);
}

std::uint32_t MemoryUnpacking::UnpackingUInt() {
    return Memory::UnpackingUInt(Data(), &mOffset);
}

std::int64_t MemoryUnpacking::UnpackingLong(std::int32_t offsetBuffer) {
    return Memory::UnpackingLong(Data(), offsetBuffer);
}

std::int64_t MemoryUnpacking::UnpackingLong() {
    return Memory::UnpackingLong(Data(), &mOffset);
}

} // namespace Nodus

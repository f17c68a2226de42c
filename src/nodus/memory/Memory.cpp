/*
 * Turns numbers, texts, byte arrays and ids into little-endian bytes and back, and copies and
 * compares byte ranges. The public methods are thin: they pick a value type and hand over to the
 * local helpers, or to the value's own class. A helper first turns an int offset into a checked
 * index, and then moves the bytes. The forms with a running offset wrap the fixed-offset ones and
 * store the new offset as their last step, so an exception on the way leaves the caller's offset
 * unchanged. The caller's buffer and offset are the only state, so values must be read back in the
 * order and with the types they were written.
 */
#include "nodus/memory/Memory.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/memory/MemoryStorage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Nodus {

namespace {

// Held as a size_t so that it compares with lengths and counts without mixing signed and unsigned.
constexpr std::size_t kIntMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// The general form has no definition, so a value whose size is not 1, 2, 4 or 8 bytes fails to
// compile instead of being packed wrongly.
template <std::size_t N> struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> { using Type = std::uint8_t; };
template <> struct UnsignedOfSize<2> { using Type = std::uint16_t; };
template <> struct UnsignedOfSize<4> { using Type = std::uint32_t; };
template <> struct UnsignedOfSize<8> { using Type = std::uint64_t; };
// The unsigned integer as wide as T. std::bit_cast needs equal sizes, and shifts on unsigned bits
// bring in no sign.
template <typename T> using Bits = typename UnsignedOfSize<sizeof(T)>::Type;

// The index of `length` bytes at `offset` inside a buffer of `size` bytes;
// computed without overflow, so any offset and length are safe to ask about.
std::size_t At(std::size_t size, std::int32_t offset, std::size_t length) {
    // The order of the tests matters: a negative offset must be out before the cast, and an offset
    // beyond the size before the subtraction, which would wrap. With size 10, offset 7 and length
    // 4, only 3 bytes remain, so it throws. Offset 10 with length 0 passes.
    if (offset < 0 || static_cast<std::size_t>(offset) > size ||
        size - static_cast<std::size_t>(offset) < length)
        throw IndexOutOfRangeException();
    return static_cast<std::size_t>(offset);
}

// Returns a reference to the caller's own int, so a later assignment to it is what moves the
// running offset.
std::int32_t& Running(std::int32_t* offset) {
    if (offset == nullptr) throw ArgumentNullException("offset");
    return *offset;
}

// A running offset moved past `length` bytes; it must stay an int.
std::int32_t Moved(std::int32_t offset, std::size_t length) {
    // The length is compared with the room left below the int limit, so the sum is never formed
    // when it would not fit. Offset 2147483645 leaves room for 2, so a length of 4 throws.
    if (offset < 0 || length > kIntMax - static_cast<std::size_t>(offset)) throw IndexOutOfRangeException();
    return static_cast<std::int32_t>(static_cast<std::size_t>(offset) + length);
}

// Must come before any conversion to size_t, where -1 would turn into a huge count.
std::size_t NotNegative(std::int32_t size) {
    if (size < 0) throw ArgumentOutOfRangeException("size must not be negative");
    return static_cast<std::size_t>(size);
}

// Does no range check: the caller must have obtained `at` from At for the full width. Shifting the
// value, rather than copying its memory, gives the same bytes on any host: the int 0x01020304 is
// written as 04 03 02 01.
template <typename T> void Put(std::span<std::uint8_t> buffer, std::size_t at, T value) {
    const auto bits = std::bit_cast<Bits<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) buffer[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The reverse of Put, with the same precondition on `at`. The bytes FE FF read as a 16-bit signed
// value give 0xFFFE, which is -2.
template <typename T> T Get(std::span<const std::uint8_t> buffer, std::size_t at) {
    Bits<T> bits = 0;
    // Each byte is widened to the full unsigned type before the shift. Without that, the upper
    // bytes of a 64-bit value would be shifted as an int, beyond its width. The outer cast brings
    // the narrow types back from int.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<Bits<T>>(bits | Bits<T>{buffer[at + i]} << (8 * i));
    return std::bit_cast<T>(bits);
}

// The width comes from the static type of `value`, so the overload that was called decides how
// many bytes are written.
template <typename T> void PutAt(std::span<std::uint8_t> buffer, std::int32_t offset, T value) {
    Put(buffer, At(buffer.size(), offset, sizeof(T)), value);
}

// The end is computed before the write, so an offset that could not move on throws while the
// buffer is still untouched. An int packed at 8 leaves the offset at 12.
template <typename T> void PutRunning(std::span<std::uint8_t> buffer, std::int32_t* offset, T value) {
    std::int32_t& position = Running(offset);
    const std::int32_t end = Moved(position, sizeof(T));
    PutAt(buffer, position, value);
    position = end;
}

template <typename T> T GetAt(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return Get<T>(buffer, At(buffer.size(), offset, sizeof(T)));
}

// Reading changes nothing, so the move can follow it: if either step throws, `position` has not
// been assigned.
template <typename T> T GetRunning(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    std::int32_t& position = Running(offset);
    const T value = GetAt<T>(buffer, position);
    position = Moved(position, sizeof(T));
    return value;
}

// One check covers the whole packed id, so a short buffer does not receive the first words only.
// The order and spacing of the words must match what the GuidEx constructor reads back.
void PutGuid(std::span<std::uint8_t> buffer, std::int32_t offset, GuidEx value) {
    const std::size_t at = At(buffer.size(), offset, GuidEx::PackedSize);
    Put(buffer, at, value.Word03());
    Put(buffer, at + 4, value.Word47());
    Put(buffer, at + 8, value.Word8B());
    Put(buffer, at + 12, value.WordCF());
}

// The packed length of a text of `units` code units; the count must fit an int.
std::size_t TextLength(std::size_t units) {
    // The count is stored in a 4-byte int, hence this limit. PackedTextSize has a lower one,
    // because there the whole length must fit an int.
    if (units > kIntMax) throw ArgumentOutOfRangeException("a text must have fewer than 2^31 code units");
    // Three units take 4 + 2 * 3 = 10 bytes.
    return 4 + 2 * units;
}

// The text "Hi" becomes 02 00 00 00 48 00 69 00. Units are written as they come; surrogate pairs
// are not examined. An empty text still writes its zero count.
void PutText(std::span<std::uint8_t> buffer, std::int32_t offset, std::u16string_view value) {
    std::size_t at = At(buffer.size(), offset, TextLength(value.size()));
    Put(buffer, at, static_cast<std::int32_t>(value.size()));
    at += 4;
    for (char16_t unit : value) {
        Put(buffer, at, static_cast<std::uint16_t>(unit));
        at += 2;
    }
}

// Two passes over the UTF-8 text: count the units, check the room, then write
// them, so nothing is allocated and nothing is written when it does not fit.
void PutText(std::span<std::uint8_t> buffer, std::int32_t offset, std::string_view value) {
    // Room is reserved by this count but filled by ForEachUtf16Unit below, so the two must agree
    // on every text, malformed ones included. A character of four UTF-8 bytes gives two units and
    // so takes 4 + 4 = 8 bytes.
    const std::size_t units = Conversion::Utf16Length(value);
    std::size_t at = At(buffer.size(), offset, TextLength(units));
    Put(buffer, at, static_cast<std::int32_t>(units));
    at += 4;
    Conversion::ForEachUtf16Unit(value, [&](char16_t unit) {
        Put(buffer, at, static_cast<std::uint16_t>(unit));
        at += 2;
    });
}

// Serves both text encodings; the branch is chosen at compile time. A UTF-8 text is measured here
// for the new offset and once more inside PutText for the room.
template <typename Text>
void PutTextRunning(std::span<std::uint8_t> buffer, std::int32_t* offset, Text value) {
    std::int32_t& position = Running(offset);
    const std::size_t units = [&] {
        if constexpr (std::is_same_v<Text, std::string_view>)
            return Conversion::Utf16Length(value);
        else
            return value.size();
    }();
    // The offset moves by the packed length, not by the length of the given text: "é" is two UTF-8
    // bytes but one unit, so it moves by 6.
    const std::int32_t end = Moved(position, TextLength(units));
    PutText(buffer, position, value);
    position = end;
}

// Where the `count` elements of `width` bytes after an int count at `offset`
// begin. The count comes from outside bytes: it is checked against what
// remains before anyone allocates for it.
std::size_t CountedAt(std::span<const std::uint8_t> buffer, std::int32_t offset, std::size_t width,
                      std::size_t& count) {
    // Makes sure that the count itself can be read, which also keeps the subtraction of 4 below
    // from wrapping.
    const std::size_t at = At(buffer.size(), offset, 4);
    const auto claimed = Get<std::int32_t>(buffer, at);
    if (claimed < 0) throw IndexOutOfRangeException();
    count = static_cast<std::size_t>(claimed);
    // Dividing what remains, instead of multiplying the claimed count, cannot overflow. With 9
    // bytes left and a width of 2, up to 4 elements fit; a count of 5 throws, and the odd byte is
    // ignored.
    if ((buffer.size() - at - 4) / width < count) throw IndexOutOfRangeException();
    return at + 4;
}

// `end` is null for the fixed-offset callers. The running ones pass a local and copy it to the
// caller's offset only once the text is complete.
std::u16string GetText(std::span<const std::uint8_t> buffer, std::int32_t offset, std::int32_t* end) {
    std::size_t count = 0;
    std::size_t at = CountedAt(buffer, offset, 2, count);
    // Done before the allocation, so an offset that cannot move on is refused first.
    if (end != nullptr) *end = Moved(offset, 4 + 2 * count);
    std::u16string text(count, u'\0');
    for (char16_t& unit : text) {
        unit = static_cast<char16_t>(Get<std::uint16_t>(buffer, at));
        at += 2;
    }
    return text;
}

// Returns a copy that does not depend on the buffer afterwards; a count of 0 gives an empty
// vector. `end` works as in GetText.
std::vector<std::uint8_t> GetArray(std::span<const std::uint8_t> buffer, std::int32_t offset,
                                   std::int32_t* end) {
    std::size_t count = 0;
    const std::size_t at = CountedAt(buffer, offset, 1, count);
    if (end != nullptr) *end = Moved(offset, 4 + count);
    const auto first = buffer.begin() + static_cast<std::ptrdiff_t>(at);
    return std::vector<std::uint8_t>(first, first + static_cast<std::ptrdiff_t>(count));
}

std::int32_t PackedTextSize(std::size_t units) {
    // The limit is (2147483647 - 4) / 2 = 1073741821 units, which pack into 2147483646 bytes; one
    // more unit would pass the int range.
    if (units > (kIntMax - 4) / 2) throw OverflowException("the packed text is longer than an int can count");
    return static_cast<std::int32_t>(4 + 2 * units);
}

} // namespace

std::int32_t Memory::GetSizeOfPackedString(std::string_view value) {
    return PackedTextSize(Conversion::Utf16Length(value));
}

std::int32_t Memory::GetSizeOfPackedString(std::u16string_view value) {
    return PackedTextSize(value.size());
}

std::int32_t Memory::GetSizeOfPackedArray(std::span<const std::uint8_t> value) {
    // The 4 bytes of the count are taken off the limit, so the sum below fits an int. An empty
    // array still needs 4 bytes.
    if (value.size() > kIntMax - 4)
        throw OverflowException("the packed array is longer than an int can count");
    return static_cast<std::int32_t>(4 + value.size());
}

std::int32_t Memory::GetSizePackingMemoryPacking(const MemoryStorage& value) {
    // Tested before adding, because the sum itself could overflow an int.
    if (value.Size() > std::numeric_limits<std::int32_t>::max() - 4)
        throw OverflowException("the packed storage is longer than an int can count");
    return value.Size() + 4;
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, bool value) {
    // Writes exactly 0 or 1, so the seven upper bits are clear; UnpackingBool looks at the lowest
    // bit only.
    PutAt(buffer, offset, static_cast<std::uint8_t>(value ? 1 : 0));
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, bool value) {
    PutRunning(buffer, offset, static_cast<std::uint8_t>(value ? 1 : 0));
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::uint8_t value) {
    PutAt(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::uint8_t value) {
    PutRunning(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::int16_t value) {
    PutAt(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::int16_t value) {
    PutRunning(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t value) {
    PutAt(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::int32_t value) {
    PutRunning(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::uint32_t value) {
    PutAt(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::uint32_t value) {
    PutRunning(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::int64_t value) {
    PutAt(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::int64_t value) {
    PutRunning(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, float value) {
    PutAt(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, float value) {
    PutRunning(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, double value) {
    PutAt(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, double value) {
    PutRunning(buffer, offset, value);
}

// The byte layout belongs to Param; this form only forwards.
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, Param value) {
    Param::Packing(buffer, offset, value);
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, Param value) {
    std::int32_t& position = Running(offset);
    // The offset moves by Param::PackedSize, whatever Param::Packing writes, so the two must stay
    // in step or the next value lands in the wrong place.
    const std::int32_t end = Moved(position, Param::PackedSize);
    Param::Packing(buffer, position, value);
    position = end;
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, GuidEx value) {
    PutGuid(buffer, offset, value);
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, GuidEx value) {
    std::int32_t& position = Running(offset);
    // Follows the same order as PutRunning: new end first, then the bytes, then the offset.
    const std::int32_t end = Moved(position, GuidEx::PackedSize);
    PutGuid(buffer, position, value);
    position = end;
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::string_view value) {
    PutText(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::string_view value) {
    PutTextRunning(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offset, std::u16string_view value) {
    PutText(buffer, offset, value);
}
void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offset, std::u16string_view value) {
    PutTextRunning(buffer, offset, value);
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t offsetBuffer,
                     std::span<const std::uint8_t> array, std::int32_t offsetArray, std::int32_t size) {
    const std::size_t count = NotNegative(size);
    // Both ranges are checked before the count is written, so a bad source range leaves the buffer
    // as it was. With size 3, offsetArray 2 and offsetBuffer 10, the count goes to bytes 10 to 13
    // and array bytes 2 to 4 go to 14 to 16.
    const std::size_t from = At(array.size(), offsetArray, count);
    const std::size_t at = At(buffer.size(), offsetBuffer, 4 + count);
    Put(buffer, at, size);
    // An empty span may have a null data pointer, which memmove must not be given even for a
    // length of 0.
    if (count != 0) std::memmove(buffer.data() + at + 4, array.data() + from, count);
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offsetBuffer,
                     std::span<const std::uint8_t> array, std::int32_t offsetArray, std::int32_t size) {
    std::int32_t& position = Running(offsetBuffer);
    const std::int32_t end = Moved(position, 4 + NotNegative(size));
    Packing(buffer, position, array, offsetArray, size);
    position = end;
}

void Memory::Packing(std::span<std::uint8_t> buffer, std::int32_t* offsetBuffer,
                     std::span<const std::uint8_t> array, std::int32_t* offsetArray, std::int32_t size) {
    std::int32_t& position = Running(offsetBuffer);
    std::int32_t& from = Running(offsetArray);
    // The two offsets move by different amounts, since the count exists only in the buffer: from
    // 10 and 2, a size of 3 leads to 17 and 5. NotNegative has run by the next line, so `size` can
    // be cast there directly.
    const std::int32_t end = Moved(position, 4 + NotNegative(size));
    const std::int32_t fromEnd = Moved(from, static_cast<std::size_t>(size));
    Packing(buffer, position, array, from, size);
    position = end;
    from = fromEnd;
}

std::vector<std::uint8_t> Memory::Packing(const std::vector<bool>& data) {
    if (data.size() > kIntMax)
        throw ArgumentOutOfRangeException("a bool array must have fewer than 2^31 elements");
    // Adding 7 rounds up to whole bytes: 10 elements need 17 / 8 = 2 bytes after the count, 6 in
    // all. The zero fill lets the loop set only the true bits and leaves the spare bits of the
    // last byte 0.
    std::vector<std::uint8_t> packed(4 + (data.size() + 7) / 8, 0);
    Put(std::span<std::uint8_t>(packed), 0, static_cast<std::int32_t>(data.size()));
    // Element 9 goes to byte 4 + 9 / 8 = 5, bit 9 % 8 = 1.
    for (std::size_t i = 0; i < data.size(); ++i)
        if (data[i]) packed[4 + i / 8] = static_cast<std::uint8_t>(packed[4 + i / 8] | (1u << (i % 8)));
    return packed;
}

std::int64_t Memory::Packing(std::int32_t value1, std::int32_t value2) {
    // `value1` goes through uint32 first; widened directly, a negative one would fill the high
    // half with ones. The values -1 and 1 give 0x00000001FFFFFFFF.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value2)) << 32 |
                                     static_cast<std::uint32_t>(value1));
}

// The forms without an offset read at 0 and report no new position.
bool Memory::UnpackingBool(std::span<const std::uint8_t> buffer) {
    return UnpackingBool(buffer, 0);
}
bool Memory::UnpackingBool(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    // Only bit 0 counts, so a byte of 2 reads as false and a byte of 3 as true.
    return (GetAt<std::uint8_t>(buffer, offset) & 1u) != 0;
}
bool Memory::UnpackingBool(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return (GetRunning<std::uint8_t>(buffer, offset) & 1u) != 0;
}
std::uint8_t Memory::UnpackingByte(std::span<const std::uint8_t> buffer) {
    return GetAt<std::uint8_t>(buffer, 0);
}
std::uint8_t Memory::UnpackingByte(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetAt<std::uint8_t>(buffer, offset);
}
std::uint8_t Memory::UnpackingByte(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return GetRunning<std::uint8_t>(buffer, offset);
}
std::int16_t Memory::UnpackingShort(std::span<const std::uint8_t> buffer) {
    return GetAt<std::int16_t>(buffer, 0);
}
std::int16_t Memory::UnpackingShort(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetAt<std::int16_t>(buffer, offset);
}
std::int16_t Memory::UnpackingShort(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return GetRunning<std::int16_t>(buffer, offset);
}
std::int32_t Memory::UnpackingInt(std::span<const std::uint8_t> buffer) {
    return GetAt<std::int32_t>(buffer, 0);
}
std::int32_t Memory::UnpackingInt(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetAt<std::int32_t>(buffer, offset);
}
std::int32_t Memory::UnpackingInt(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return GetRunning<std::int32_t>(buffer, offset);
}
// Takes the same four bytes as UnpackingInt but without a sign: FF FF FF FF is 4294967295 here and
// -1 there.
std::uint32_t Memory::UnpackingUInt(std::span<const std::uint8_t> buffer) {
    return GetAt<std::uint32_t>(buffer, 0);
}
std::uint32_t Memory::UnpackingUInt(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetAt<std::uint32_t>(buffer, offset);
}
std::uint32_t Memory::UnpackingUInt(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return GetRunning<std::uint32_t>(buffer, offset);
}
std::int64_t Memory::UnpackingLong(std::span<const std::uint8_t> buffer) {
    return GetAt<std::int64_t>(buffer, 0);
}
std::int64_t Memory::UnpackingLong(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetAt<std::int64_t>(buffer, offset);
}
std::int64_t Memory::UnpackingLong(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return GetRunning<std::int64_t>(buffer, offset);
}
// The bits are taken over unchanged, with no numeric conversion: 00 00 80 3F reads as 1.0.
float Memory::UnpackingFloat(std::span<const std::uint8_t> buffer) {
    return GetAt<float>(buffer, 0);
}
float Memory::UnpackingFloat(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetAt<float>(buffer, offset);
}
float Memory::UnpackingFloat(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return GetRunning<float>(buffer, offset);
}
double Memory::UnpackingDouble(std::span<const std::uint8_t> buffer) {
    return GetAt<double>(buffer, 0);
}
double Memory::UnpackingDouble(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetAt<double>(buffer, offset);
}
double Memory::UnpackingDouble(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    return GetRunning<double>(buffer, offset);
}

Param Memory::UnpackingParam(std::span<const std::uint8_t> buffer) {
    return Param::UnpackingParam(buffer, 0);
}
Param Memory::UnpackingParam(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return Param::UnpackingParam(buffer, offset);
}
Param Memory::UnpackingParam(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    std::int32_t& position = Running(offset);
    // Read before the move, so if Param throws the offset stays on this value.
    const Param value = Param::UnpackingParam(buffer, position);
    position = Moved(position, Param::PackedSize);
    return value;
}

GuidEx Memory::UnpackingGuidEx(std::span<const std::uint8_t> buffer) {
    return GuidEx(buffer, 0);
}
GuidEx Memory::UnpackingGuidEx(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GuidEx(buffer, offset);
}
GuidEx Memory::UnpackingGuidEx(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    std::int32_t& position = Running(offset);
    // The constructor does the decoding; the offset moves only after it has succeeded.
    const GuidEx value(buffer, position);
    position = Moved(position, GuidEx::PackedSize);
    return value;
}

std::string Memory::UnpackingString(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return Conversion::ToUtf8(GetText(buffer, offset, nullptr));
}
std::string Memory::UnpackingString(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    std::int32_t& position = Running(offset);
    std::int32_t end = 0;
    // The conversion to UTF-8 also comes before the offset moves, so a failure in it lets the
    // caller retry at the same place. `end` counts the packed UTF-16 bytes, not the length of the
    // returned text.
    std::string text = Conversion::ToUtf8(GetText(buffer, position, &end));
    position = end;
    return text;
}
// Returns the stored units without conversion, so unlike UnpackingString it gives back exactly
// what was packed.
std::u16string Memory::UnpackingString16(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    return GetText(buffer, offset, nullptr);
}
std::u16string Memory::UnpackingString16(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    std::int32_t& position = Running(offset);
    std::int32_t end = 0;
    std::u16string text = GetText(buffer, position, &end);
    position = end;
    return text;
}

std::vector<std::uint8_t> Memory::UnpackingArray(std::span<const std::uint8_t> buffer,
                                                 std::int32_t offsetBuffer) {
    return GetArray(buffer, offsetBuffer, nullptr);
}
std::vector<std::uint8_t> Memory::UnpackingArray(std::span<const std::uint8_t> buffer,
                                                 std::int32_t* offsetBuffer) {
    std::int32_t& position = Running(offsetBuffer);
    std::int32_t end = 0;
    std::vector<std::uint8_t> array = GetArray(buffer, position, &end);
    position = end;
    return array;
}

std::vector<bool> Memory::UnpackingBoolArray(std::span<const std::uint8_t> data) {
    // The check for 4 bytes also guarantees that the subtraction of 4 from the data size further
    // down does not wrap.
    const auto claimed = Get<std::int32_t>(data, At(data.size(), 0, 4));
    if (claimed < 0) throw IndexOutOfRangeException();
    const auto count = static_cast<std::size_t>(claimed);
    // Eight elements per byte: the count is checked against the bytes that remain.
    if (data.size() - 4 < (count + 7) / 8) throw IndexOutOfRangeException();
    std::vector<bool> values(count);
    // Mirrors the bit order of the packing form. Spare bits in the last byte, and bytes after it,
    // are ignored.
    for (std::size_t i = 0; i < count; ++i) values[i] = (data[4 + i / 8] >> (i % 8) & 1u) != 0;
    return values;
}

std::int32_t Memory::CopyBytes(std::span<std::byte> dst, std::int32_t offsetDst,
                               std::span<const std::byte> src, std::int32_t offsetSrc, std::int32_t size) {
    // The other CopyBytes forms end here. Both ranges are checked before a byte moves, so a
    // failure leaves `dst` unchanged.
    const std::size_t count = NotNegative(size);
    const std::size_t from = At(src.size(), offsetSrc, count);
    const std::size_t to = At(dst.size(), offsetDst, count);
    // memmove: the two ranges may lie in the same buffer.
    if (count != 0) std::memmove(dst.data() + to, src.data() + from, count);
    return size;
}

std::int32_t Memory::CopyBytes(std::span<std::byte> dst, std::int32_t* offsetDst,
                               std::span<const std::byte> src, std::int32_t offsetSrc, std::int32_t size) {
    std::int32_t& to = Running(offsetDst);
    // A negative size and an offset that cannot move on are both refused before the copy.
    const std::int32_t end = Moved(to, NotNegative(size));
    CopyBytes(dst, to, src, offsetSrc, size);
    to = end;
    return size;
}

std::int32_t Memory::CopyBytes(std::span<std::byte> dst, std::int32_t offsetDst,
                               std::span<const std::byte> src, std::int32_t* offsetSrc, std::int32_t size) {
    std::int32_t& from = Running(offsetSrc);
    const std::int32_t end = Moved(from, NotNegative(size));
    CopyBytes(dst, offsetDst, src, from, size);
    from = end;
    return size;
}

std::int32_t Memory::CopyBytes(std::span<std::byte> dst, std::int32_t* offsetDst,
                               std::span<const std::byte> src, std::int32_t* offsetSrc, std::int32_t size) {
    std::int32_t& to = Running(offsetDst);
    std::int32_t& from = Running(offsetSrc);
    // Both ends are known before the copy, and neither offset is stored until it is done. If both
    // pointers name the same int, the two ends are equal and it moves by `size` once.
    const std::int32_t toEnd = Moved(to, NotNegative(size));
    const std::int32_t fromEnd = Moved(from, static_cast<std::size_t>(size));
    CopyBytes(dst, to, src, from, size);
    to = toEnd;
    from = fromEnd;
    return size;
}

bool Memory::Memcmp(const std::vector<std::uint8_t>* value1, const std::vector<std::uint8_t>* value2) {
    // With at least one null, the pointers are equal only if both are null.
    if (value1 == nullptr || value2 == nullptr) return value1 == value2;
    return Memcmp(std::span<const std::uint8_t>(*value1), std::span<const std::uint8_t>(*value2));
}

bool Memory::Memcmp(std::span<const std::uint8_t> value1, std::span<const std::uint8_t> value2) {
    // Arrays of different lengths are unequal, not an error; two empty ones are equal.
    return std::ranges::equal(value1, value2);
}

bool Memory::Memcmp(const std::vector<std::uint8_t>* value1, std::int32_t offsetValue1,
                    const std::vector<std::uint8_t>* value2, std::int32_t offsetValue2, std::int32_t size) {
    // A missing array decides the answer before the size and offsets are looked at, so these
    // cannot throw in that case.
    if (value1 == nullptr || value2 == nullptr) return value1 == value2;
    return Memcmp(std::span<const std::uint8_t>(*value1), offsetValue1,
                  std::span<const std::uint8_t>(*value2), offsetValue2, size);
}

bool Memory::Memcmp(std::span<const std::uint8_t> value1, std::int32_t offsetValue1,
                    std::span<const std::uint8_t> value2, std::int32_t offsetValue2, std::int32_t size) {
    const std::size_t count = NotNegative(size);
    // Returns before the offsets are checked, so with size 0 they may lie outside the arrays. It
    // also keeps null data pointers of empty spans away from memcmp.
    if (count == 0) return true;
    const std::size_t at1 = At(value1.size(), offsetValue1, count);
    const std::size_t at2 = At(value2.size(), offsetValue2, count);
    return std::memcmp(value1.data() + at1, value2.data() + at2, count) == 0;
}

bool Memory::Memcmp(const std::vector<std::uint8_t>* value1, std::int32_t* offsetValue1,
                    const std::vector<std::uint8_t>* value2, std::int32_t* offsetValue2, std::int32_t size) {
    // Null offsets are refused even where a missing array decides the answer.
    Running(offsetValue1);
    Running(offsetValue2);
    if (value1 == nullptr || value2 == nullptr) return value1 == value2;
    return Memcmp(std::span<const std::uint8_t>(*value1), offsetValue1,
                  std::span<const std::uint8_t>(*value2), offsetValue2, size);
}

bool Memory::Memcmp(std::span<const std::uint8_t> value1, std::int32_t* offsetValue1,
                    std::span<const std::uint8_t> value2, std::int32_t* offsetValue2, std::int32_t size) {
    std::int32_t& at1 = Running(offsetValue1);
    std::int32_t& at2 = Running(offsetValue2);
    // A mismatch leaves both offsets at the start of the ranges, so the caller can compare the
    // same place with something else.
    if (!Memcmp(value1, at1, value2, at2, size)) return false;
    // Both ends are computed before either is stored; a throw on the second must not leave the
    // first offset moved alone.
    const std::int32_t end1 = Moved(at1, static_cast<std::size_t>(size));
    const std::int32_t end2 = Moved(at2, static_cast<std::size_t>(size));
    at1 = end1;
    at2 = end2;
    return true;
}

bool Memory::Memcmp(const std::vector<bool>* bufferDec, std::int32_t offsetDst,
                    const std::vector<bool>* bufferScr, std::int32_t offsetSrc, std::int32_t count) {
    if (bufferDec == nullptr || bufferScr == nullptr) return bufferDec == bufferScr;
    // Offsets and count are in elements, not bytes. vector<bool> offers no plain byte array to
    // hand to memcmp, hence the loop.
    const std::size_t length = NotNegative(count);
    if (length == 0) return true;
    const std::size_t at1 = At(bufferDec->size(), offsetDst, length);
    const std::size_t at2 = At(bufferScr->size(), offsetSrc, length);
    for (std::size_t i = 0; i < length; ++i)
        if ((*bufferDec)[at1 + i] != (*bufferScr)[at2 + i]) return false;
    return true;
}

void Memory::Clear(std::span<std::uint8_t> bufferDst) {
    // Covers exactly the given span; to clear part of a buffer, pass a subspan.
    std::ranges::fill(bufferDst, std::uint8_t{0});
}

} // namespace Nodus

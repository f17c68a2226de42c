/*
 * Checks the static functions that pack values into byte spans, read them back, and compare, copy
 * or clear memory. Most operations come in two forms: a plain offset says where to work, and a
 * pointer to an offset also moves it past the data on success. Expected bytes are written out by
 * hand, so a writer and a reader that made the same mistake would not hide it from each other. The
 * second half covers refusals, where neither the buffer nor the offsets may change.
 */
#include "nodus/memory/Memory.h"

#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

using Nodus::GuidEx;
using Nodus::Memory;
using Nodus::Param;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Used as an offset, any size added to it overflows a 32-bit int.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
// Fills buffers before a write, so that bytes changed outside the expected range can be seen.
constexpr std::uint8_t kUntouched = 0xAA;

// Reads back a value of any packed kind at a given or a running offset.
template <typename T> T ReadAt(std::span<const std::uint8_t> buffer, std::int32_t offset) {
    // C++ cannot choose a function by its return type, so this maps each type to the reader named
    // after it. T has to be one of the kinds listed. The offset is passed by value and stays as it
    // is for the caller.
    if constexpr (std::is_same_v<T, bool>) return Memory::UnpackingBool(buffer, offset);
    if constexpr (std::is_same_v<T, std::uint8_t>) return Memory::UnpackingByte(buffer, offset);
    if constexpr (std::is_same_v<T, std::int16_t>) return Memory::UnpackingShort(buffer, offset);
    if constexpr (std::is_same_v<T, std::int32_t>) return Memory::UnpackingInt(buffer, offset);
    if constexpr (std::is_same_v<T, std::uint32_t>) return Memory::UnpackingUInt(buffer, offset);
    if constexpr (std::is_same_v<T, std::int64_t>) return Memory::UnpackingLong(buffer, offset);
    if constexpr (std::is_same_v<T, float>) return Memory::UnpackingFloat(buffer, offset);
    if constexpr (std::is_same_v<T, double>) return Memory::UnpackingDouble(buffer, offset);
    if constexpr (std::is_same_v<T, Param>) return Memory::UnpackingParam(buffer, offset);
    if constexpr (std::is_same_v<T, GuidEx>) return Memory::UnpackingGuidEx(buffer, offset);
}

// The same mapping as ReadAt, but passing a pointer selects the overloads that move the offset.
template <typename T> T ReadRunning(std::span<const std::uint8_t> buffer, std::int32_t* offset) {
    if constexpr (std::is_same_v<T, bool>) return Memory::UnpackingBool(buffer, offset);
    if constexpr (std::is_same_v<T, std::uint8_t>) return Memory::UnpackingByte(buffer, offset);
    if constexpr (std::is_same_v<T, std::int16_t>) return Memory::UnpackingShort(buffer, offset);
    if constexpr (std::is_same_v<T, std::int32_t>) return Memory::UnpackingInt(buffer, offset);
    if constexpr (std::is_same_v<T, std::uint32_t>) return Memory::UnpackingUInt(buffer, offset);
    if constexpr (std::is_same_v<T, std::int64_t>) return Memory::UnpackingLong(buffer, offset);
    if constexpr (std::is_same_v<T, float>) return Memory::UnpackingFloat(buffer, offset);
    if constexpr (std::is_same_v<T, double>) return Memory::UnpackingDouble(buffer, offset);
    if constexpr (std::is_same_v<T, Param>) return Memory::UnpackingParam(buffer, offset);
    if constexpr (std::is_same_v<T, GuidEx>) return Memory::UnpackingGuidEx(buffer, offset);
}

// Bit-exact: floats by their bits, Params by their two words.
template <typename T> bool Same(const T& a, const T& b) {
    // Comparing with == would accept 0.0 for -0.0 and reject a NaN that was read back correctly.
    // The bits decide both cases properly.
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    else if constexpr (std::is_same_v<T, Param>)
        return a.Value03() == b.Value03() && a.Type47() == b.Type47();
    else
        return a == b;
}

// Hides the value's type behind four functions, so cases of different kinds fit into one list and
// run through the same loops.
struct ScalarCase {
    std::string name;
    Bytes packed;
    // Packs at a given offset and checks the value read back there.
    std::function<void(std::span<std::uint8_t>, std::int32_t)> write;
    std::function<bool(std::span<const std::uint8_t>, std::int32_t)> readsBack;
    std::function<void(std::span<std::uint8_t>, std::int32_t*)> writeRunning;
    std::function<bool(std::span<const std::uint8_t>, std::int32_t*)> readsBackRunning;
};

// T is deduced from the value and picks the overloads for both directions, so callers have to
// spell out the width, as in std::int16_t{-2}. The lambdas keep their own copy of the value and
// can outlive this call.
template <typename T> ScalarCase Scalar(std::string name, T value, Bytes packed) {
    return {std::move(name),
            std::move(packed),
            [value](std::span<std::uint8_t> b, std::int32_t o) { Memory::Packing(b, o, value); },
            [value](std::span<const std::uint8_t> b, std::int32_t o) { return Same(ReadAt<T>(b, o), value); },
            [value](std::span<std::uint8_t> b, std::int32_t* o) { Memory::Packing(b, o, value); },
            [value](std::span<const std::uint8_t> b, std::int32_t* o) {
                return Same(ReadRunning<T>(b, o), value);
            }};
}

// Bytes are listed lowest first: 0x1234 is 34 12, and -2 is FE followed by FF up to the width of
// the type. A Param is two words, the value and then its type, where 1 marks an int, 2 a float and
// 0 a bool. A GuidEx is four words, each reversed on its own.
std::vector<ScalarCase> ScalarCases() {
    return {
        Scalar("bool true", true, {0x01}),
        Scalar("bool false", false, {0x00}),
        Scalar("byte", std::uint8_t{0xFE}, {0xFE}),
        Scalar("short", std::int16_t{0x1234}, {0x34, 0x12}),
        Scalar("short -2", std::int16_t{-2}, {0xFE, 0xFF}),
        Scalar("int", std::int32_t{0x12345678}, {0x78, 0x56, 0x34, 0x12}),
        Scalar("int -2", std::int32_t{-2}, {0xFE, 0xFF, 0xFF, 0xFF}),
        Scalar("uint", std::uint32_t{0xDEADBEEF}, {0xEF, 0xBE, 0xAD, 0xDE}),
        Scalar("long", std::int64_t{0x0102030405060708}, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}),
        Scalar("long min", std::numeric_limits<std::int64_t>::min(), {0, 0, 0, 0, 0, 0, 0, 0x80}),
        Scalar("float 1", 1.0f, {0x00, 0x00, 0x80, 0x3F}),
        Scalar("float -2.5", -2.5f, {0x00, 0x00, 0x20, 0xC0}),
        Scalar("double 1", 1.0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
        Scalar("double -0.1", -0.1, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0xBF}),
        Scalar("Param int", Param(std::int32_t{-2}), {0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}),
        Scalar("Param float", Param(1.0f), {0x00, 0x00, 0x80, 0x3F, 0x02, 0x00, 0x00, 0x00}),
        Scalar("Param bool", Param(true), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
        Scalar(
            "GuidEx", GuidEx(0x01234567u, 0x89ABCDEFu, 0x00000000u, 0xFFFFFFFFu),
            {0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD, 0xAB, 0x89, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
    };
}

// The bytes of `buffer` from `offset` on, which must be `packed`, and every
// other byte untouched.
void ExpectWrittenAt(const Bytes& buffer, std::size_t offset, const Bytes& packed) {
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // With 4 packed bytes at offset 3, bytes 3 to 6 are compared with the packed ones and the
        // rest must still hold the fill value.
        const bool inside = i >= offset && i < offset + packed.size();
        EXPECT_EQ(buffer[i], inside ? packed[i - offset] : kUntouched) << "byte " << i;
    }
}

TEST(Memory, ScalarsPackLittleEndianAtAGivenOffset) {
    for (const ScalarCase& c : ScalarCases()) {
        SCOPED_TRACE(c.name);
        // Three spare bytes in front of the value and two behind it reveal a write that is too
        // early or too long.
        Bytes buffer(c.packed.size() + 5, kUntouched);
        c.write(buffer, 3);
        ExpectWrittenAt(buffer, 3, c.packed);
        EXPECT_TRUE(c.readsBack(buffer, 3));
    }
}

TEST(Memory, ScalarsPackAtARunningOffsetAndMovePastTheValue) {
    for (const ScalarCase& c : ScalarCases()) {
        SCOPED_TRACE(c.name);
        // The value exactly fills the buffer after the offset.
        Bytes buffer(c.packed.size() + 3, kUntouched);
        std::int32_t offset = 3;
        c.writeRunning(buffer, &offset);
        // After a value that ends with the buffer the offset equals the size, one past the last
        // byte, and that must not be refused.
        EXPECT_EQ(offset, static_cast<std::int32_t>(buffer.size()));
        ExpectWrittenAt(buffer, 3, c.packed);

        // The reader gets hand-written bytes, not those of the writer above, so each direction is
        // checked for itself.
        Bytes reading(3, kUntouched);
        reading.insert(reading.end(), c.packed.begin(), c.packed.end());
        std::int32_t readOffset = 3;
        EXPECT_TRUE(c.readsBackRunning(reading, &readOffset));
        EXPECT_EQ(readOffset, static_cast<std::int32_t>(reading.size()));
    }
}

TEST(Memory, ReadsAtZeroTakeTheBoolBitAndTheSign) {
    // Only the lowest bit counts: 0x02 reads as false although it is not zero, and 0x03 as true.
    const std::pair<std::uint8_t, bool> bools[] = {
        {0x00, false}, {0x01, true}, {0x02, false}, {0x03, true}, {0xFF, true}};
    for (auto [byte, expected] : bools) EXPECT_EQ(Memory::UnpackingBool(Bytes{byte}), expected) << int{byte};

    // The top bit of the last byte is the sign: FF 7F is the largest short and 00 80 the smallest.
    EXPECT_EQ(Memory::UnpackingShort(Bytes{0xFF, 0x7F}), 32767);
    EXPECT_EQ(Memory::UnpackingShort(Bytes{0x00, 0x80}), -32768);
    // The fifth byte lies behind the int and must not affect it.
    EXPECT_EQ(Memory::UnpackingInt(Bytes{0x00, 0x00, 0x00, 0x80, 0x55}),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Memory::UnpackingUInt(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), 0xFFFFFFFFu);
    EXPECT_EQ(Memory::UnpackingLong(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
              std::numeric_limits<std::int64_t>::max());
    // Bytes are unsigned, so 0x80 is 128 and not -128.
    EXPECT_EQ(Memory::UnpackingByte(Bytes{0x80}), 0x80);
}

TEST(Memory, ParamsReadAtOffsetEightAndRunningAsWritten) {
    // Eight filler bytes put the first Param at 8 and the second at 16. A read that ignored its
    // offset would return the filler.
    Bytes buffer(8, 0x11);
    const Bytes packed = {0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                          0x00, 0x00, 0xC0, 0x3F, 0x02, 0x00, 0x00, 0x00};
    buffer.insert(buffer.end(), packed.begin(), packed.end());

    // The plain offset leaves nothing to move, so the running reads below start at 8 again.
    const Param atEight = Memory::UnpackingParam(buffer, 8);
    EXPECT_EQ(atEight.Type(), Nodus::ParamType::Int);
    EXPECT_EQ(Param::GetInt(atEight), 5);

    std::int32_t offset = 8;
    EXPECT_EQ(Param::GetInt(Memory::UnpackingParam(buffer, &offset)), 5);
    EXPECT_EQ(offset, 16);
    // Starts at 16, where the first running read stopped, and ends at 24, the size of the buffer.
    const Param second = Memory::UnpackingParam(buffer, &offset);
    EXPECT_EQ(second.Type(), Nodus::ParamType::Float);
    EXPECT_EQ(Param::GetFloat(second), 1.5f);
    EXPECT_EQ(offset, 24);
}

TEST(Memory, TextsAreCountedUtf16CodeUnits) {
    struct Case {
        std::string text;
        std::u16string units;
        Bytes packed;
    };
    // The count in front is the number of 16-bit units, not of UTF-8 bytes or characters: the euro
    // sign with an exclamation mark has 4 bytes in UTF-8 but 2 units. For U+1F600 the remainder
    // 0xF600 is split into 0xD800 + 0x3D and 0xDC00 + 0x200, stored as 3D D8 00 DE.
    const Case cases[] = {
        {"AB", u"AB", {0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42, 0x00}},
        {"", u"", {0x00, 0x00, 0x00, 0x00}},
        {"\xC3\xA9", u"\u00E9", {0x01, 0x00, 0x00, 0x00, 0xE9, 0x00}},
        {"\xE2\x82\xAC!", u"\u20AC!", {0x02, 0x00, 0x00, 0x00, 0xAC, 0x20, 0x21, 0x00}},
        // One code point outside the basic plane is two units, a surrogate pair.
        {"\xF0\x9F\x98\x80", u"\U0001F600", {0x02, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both overloads must agree on 4 bytes of count plus 2 per unit, so an empty text still
        // takes 4.
        EXPECT_EQ(Memory::GetSizeOfPackedString(c.text), static_cast<std::int32_t>(c.packed.size()));
        EXPECT_EQ(Memory::GetSizeOfPackedString(c.units), static_cast<std::int32_t>(c.packed.size()));

        // Two spare bytes on each side of the text guard its limits.
        Bytes utf8(c.packed.size() + 4, kUntouched);
        std::int32_t offset = 2;
        Memory::Packing(utf8, &offset, std::string_view(c.text));
        EXPECT_EQ(offset, static_cast<std::int32_t>(c.packed.size() + 2));
        ExpectWrittenAt(utf8, 2, c.packed);

        Bytes utf16(c.packed.size() + 4, kUntouched);
        // The same text given as UTF-16 has to produce the same bytes as the UTF-8 form.
        Memory::Packing(utf16, 2, std::u16string_view(c.units));
        ExpectWrittenAt(utf16, 2, c.packed);

        // Both readers work on the bytes written from UTF-8, and both must stop where the writer
        // stopped.
        std::int32_t readOffset = 2;
        EXPECT_EQ(Memory::UnpackingString(utf8, &readOffset), c.text);
        EXPECT_EQ(readOffset, offset);
        readOffset = 2;
        EXPECT_EQ(Memory::UnpackingString16(utf8, &readOffset), c.units);
        EXPECT_EQ(readOffset, offset);
        EXPECT_EQ(Memory::UnpackingString(utf8, 2), c.text);
    }

    // A literal is a text, not a bool.
    Bytes literal(8, kUntouched);
    // A char pointer converts to bool by a built-in conversion, which the language prefers to
    // building a string_view. Without an overload for literals this call could write a single byte
    // 01.
    Memory::Packing(literal, 0, "AB");
    ExpectWrittenAt(literal, 0, {0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42, 0x00});
}

TEST(Memory, ByteArraysAreCountedAndOffsetsRun) {
    const Bytes array = {0x01, 0x02, 0x03, 0x04, 0x05};
    Bytes buffer(12, kUntouched);
    // Takes 3 elements from index 1 of the array, so 02 03 04 follow the count at offset 1.
    Memory::Packing(buffer, 1, array, 1, 3);
    ExpectWrittenAt(buffer, 1, {0x03, 0x00, 0x00, 0x00, 0x02, 0x03, 0x04});

    Bytes running(15, kUntouched);
    std::int32_t offsetBuffer = 0;
    std::int32_t offsetArray = 0;
    // Both offsets move: the buffer's by 4 + 2 to 6, the array's by the 2 bytes taken.
    Memory::Packing(running, &offsetBuffer, array, &offsetArray, 2);
    // An empty range still writes its count, so the buffer offset goes on to 10 and the array
    // offset stays at 2.
    Memory::Packing(running, &offsetBuffer, array, &offsetArray, 0);
    // Here the array offset is passed by value. The byte at index 2 is written, but offsetArray
    // itself does not move.
    Memory::Packing(running, &offsetBuffer, array, offsetArray, 1);
    EXPECT_EQ(offsetBuffer, 15);
    EXPECT_EQ(offsetArray, 2);
    EXPECT_EQ(running, (Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                              0x00, 0x03}));

    std::int32_t readOffset = 0;
    EXPECT_EQ(Memory::UnpackingArray(running, &readOffset), (Bytes{0x01, 0x02}));
    EXPECT_EQ(readOffset, 6);
    // A count of 0 is valid data: the result is empty and the offset still passes the count.
    EXPECT_EQ(Memory::UnpackingArray(running, &readOffset), Bytes{});
    EXPECT_EQ(readOffset, 10);
    EXPECT_EQ(Memory::UnpackingArray(running, &readOffset), Bytes{0x03});
    EXPECT_EQ(readOffset, 15);
    EXPECT_EQ(Memory::UnpackingArray(running, 0), (Bytes{0x01, 0x02}));
    // Four bytes of count and five of content.
    EXPECT_EQ(Memory::GetSizeOfPackedArray(array), 9);
}

TEST(Memory, BoolArraysPackEightElementsPerByteLowBitFirst) {
    const bool T = true;
    const bool F = false;
    struct Case {
        std::vector<bool> values;
        Bytes packed;
    };
    // The count is in elements, and the bytes after it are those needed to hold them: 9 elements
    // take 2 bytes. Element 0 goes to the lowest bit, so true, false, true is 1 + 4 = 5, and a
    // single true at index 7 is 0x80.
    const Case cases[] = {
        {{T, F, T}, {0x03, 0x00, 0x00, 0x00, 0x05}},
        {{T, T, T, T, T, T, T, T, T}, {0x09, 0x00, 0x00, 0x00, 0xFF, 0x01}},
        {{F, F, F, F, F, F, F, T}, {0x08, 0x00, 0x00, 0x00, 0x80}},
        {{F, F, F, F, F, F, F, F, F, T}, {0x0A, 0x00, 0x00, 0x00, 0x00, 0x02}},
        {{}, {0x00, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.packed));
        EXPECT_EQ(Memory::Packing(c.values), c.packed);
        EXPECT_EQ(Memory::UnpackingBoolArray(c.packed), c.values);
    }
    // Unused high bits of the last byte are ignored on reading.
    EXPECT_EQ(Memory::UnpackingBoolArray(Bytes{0x02, 0x00, 0x00, 0x00, 0xFE}), (std::vector<bool>{F, T}));
}

TEST(Memory, TwoIntsMakeOneLong) {
    // The first int becomes the low half and the second the high half.
    EXPECT_EQ(Memory::Packing(1, -1), static_cast<std::int64_t>(0xFFFFFFFF00000001u));
    // The low half must be widened without its sign. Otherwise the ones of -1 would fill the high
    // half too and the result would be -1.
    EXPECT_EQ(Memory::Packing(-1, 0), std::int64_t{0xFFFFFFFF});
    EXPECT_EQ(Memory::Packing(0, std::numeric_limits<std::int32_t>::min()),
              std::numeric_limits<std::int64_t>::min());
}

TEST(Memory, MemcmpRules) {
    const Bytes empty;
    const Bytes a = {1, 2, 3};
    const Bytes same = {1, 2, 3};
    const Bytes other = {1, 2, 4};
    const Bytes longer = {1, 2, 3, 4};
    // The pointer has a type because a bare nullptr would not tell the overloads for bytes and for
    // bools apart.
    const Bytes* none = nullptr;
    struct Case {
        const char* name;
        const Bytes* value1;
        const Bytes* value2;
        bool equal;
    };
    // Two missing arrays are equal, but a missing one differs from an empty one. With both
    // present, the length counts as well as the content.
    const Case whole[] = {
        {"two missing", none, none, true},
        {"missing and empty", none, &empty, false},
        {"empty and missing", &empty, none, false},
        {"two empty", &empty, &empty, true},
        {"same bytes", &a, &same, true},
        {"one byte differs", &a, &other, false},
        {"lengths differ", &a, &longer, false},
    };
    for (const Case& c : whole) EXPECT_EQ(Memory::Memcmp(c.value1, c.value2), c.equal) << c.name;

    struct RangeCase {
        const char* name;
        const Bytes* value1;
        std::int32_t offset1;
        const Bytes* value2;
        std::int32_t offset2;
        std::int32_t size;
        bool equal;
    };
    // Missing arrays are settled before the size is looked at, so one missing array is unequal
    // even for size 0. With both present, size 0 is equal at any offset, even at 9 in an array of
    // 3. Unlike above, the full lengths play no part.
    const RangeCase ranges[] = {
        {"two missing", none, 0, none, 0, 5, true},
        {"one missing", &a, 0, none, 0, 0, false},
        {"size 0", &a, 0, &other, 0, 0, true},
        {"size 0 past the end", &a, 9, &other, 9, 0, true},
        {"equal prefix", &a, 0, &other, 0, 2, true},
        {"unequal tail", &a, 1, &other, 1, 2, false},
        {"shifted equal", &a, 0, &longer, 0, 3, true},
        {"shifted unequal", &a, 0, &longer, 1, 3, false},
        {"different lengths are fine", &a, 2, &longer, 2, 1, true},
    };
    for (const RangeCase& c : ranges) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Memory::Memcmp(c.value1, c.offset1, c.value2, c.offset2, c.size), c.equal);
        // Fresh copies of the offsets, since the call may move them and the case has to keep its
        // starting values.
        std::int32_t offset1 = c.offset1;
        std::int32_t offset2 = c.offset2;
        EXPECT_EQ(Memory::Memcmp(c.value1, &offset1, c.value2, &offset2, c.size), c.equal);
        // Running offsets move only over two equal ranges.
        const bool moves = c.equal && c.value1 != nullptr && c.value2 != nullptr;
        // Neither a mismatch nor a missing array moves the offsets, even when two missing arrays
        // are reported as equal.
        EXPECT_EQ(offset1, c.offset1 + (moves ? c.size : 0));
        EXPECT_EQ(offset2, c.offset2 + (moves ? c.size : 0));
    }

    const std::vector<bool> bools1 = {true, false, true, true};
    const std::vector<bool> bools2 = {false, true, false, true, true};
    const std::vector<bool>* noBools = nullptr;
    // For bools the offsets count elements: both ranges read false, true, true.
    EXPECT_TRUE(Memory::Memcmp(&bools1, 1, &bools2, 2, 3));
    EXPECT_FALSE(Memory::Memcmp(&bools1, 0, &bools2, 0, 2));
    EXPECT_TRUE(Memory::Memcmp(noBools, 0, noBools, 0, 1));
    // As with bytes, one missing array is unequal even when nothing is to be compared.
    EXPECT_FALSE(Memory::Memcmp(&bools1, 0, noBools, 0, 0));
    // Elements 2 to 4 are asked for, but the first array ends at index 3.
    EXPECT_THROW(Memory::Memcmp(&bools1, 2, &bools2, 0, 3), Nodus::IndexOutOfRangeException);
}

TEST(Memory, MemcpyCountsBytesWhateverTheElements) {
    const std::u16string units = u"AB";
    Bytes bytes(6, kUntouched);
    // The size of 4 is in bytes and covers two 16-bit units. The call returns the number of bytes
    // copied.
    EXPECT_EQ(Memory::Memcpy(bytes, 1, units, 0, 4), 4);
    ExpectWrittenAt(bytes, 1, {0x41, 0x00, 0x42, 0x00});

    std::vector<std::int32_t> words(2, 0);
    // Offset 1 is a byte position inside the first int, not the second element.
    std::int32_t offsetDst = 1;
    std::int32_t offsetSrc = 0;
    Memory::Memcpy(words, &offsetDst, Bytes{0x78, 0x56, 0x34, 0x12}, &offsetSrc, 4);
    EXPECT_EQ(offsetDst, 5);
    EXPECT_EQ(offsetSrc, 4);
    // The first int keeps its lowest byte 00 and receives 78, 56 and 34 above it; the last byte,
    // 12, lands in the second int.
    EXPECT_EQ(words[0], 0x34567800);
    EXPECT_EQ(words[1], 0x12);

    Bytes fromSrc(3, 0);
    std::int32_t source = 2;
    // Only the source offset runs here. Byte 2 is the start of the second unit, so the letter B is
    // copied.
    Memory::Memcpy(fromSrc, 0, units, &source, 2);
    EXPECT_EQ(source, 4);
    EXPECT_EQ(fromSrc, (Bytes{0x42, 0x00, 0x00}));

    // A copy within one buffer behaves as if through a temporary.
    Bytes overlap = {1, 2, 3, 4, 5};
    // Source and target overlap by three bytes. A plain forward copy would read bytes it had just
    // overwritten and leave 1 in every place.
    Memory::Memcpy(overlap, 1, overlap, 0, 4);
    EXPECT_EQ(overlap, (Bytes{1, 1, 2, 3, 4}));
}

TEST(Memory, ClearZeroesEveryByte) {
    Bytes bytes = {1, 2, 3};
    Memory::Clear(bytes);
    EXPECT_EQ(bytes, (Bytes{0, 0, 0}));
}

TEST(Memory, ReadsPastTheEndAreRefusedBeforeAnyAllocation) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::int32_t offset;
        std::function<void(std::span<const std::uint8_t>, std::int32_t*)> read;
    };
    // The readers are wrapped in one common signature with a running offset, so that each case can
    // also check that the offset stayed in place.
    const auto text = [](std::span<const std::uint8_t> b, std::int32_t* o) { Memory::UnpackingString(b, o); };
    const auto text16 = [](std::span<const std::uint8_t> b, std::int32_t* o) {
        Memory::UnpackingString16(b, o);
    };
    const auto array = [](std::span<const std::uint8_t> b, std::int32_t* o) { Memory::UnpackingArray(b, o); };
    const auto integer = [](std::span<const std::uint8_t> b, std::int32_t* o) { Memory::UnpackingInt(b, o); };
    // The cases go wrong at the offset, in the count itself or in the data behind the count. A
    // check that adds or multiplies in 32 bits would miss some of them: INT_MAX + 8 overflows, and
    // 2 * 2^30 is 2^31, which wraps to a negative number. Negative counts must be refused too. In
    // the last case the count of 2 sits at offset 2 and just one byte follows it.
    const Case cases[] = {
        {"int, 3 bytes", {1, 2, 3}, 0, integer},
        {"int, one byte short", {1, 2, 3, 4}, 1, integer},
        {"int, negative offset", {1, 2, 3, 4}, -1, integer},
        {"int, offset past the end", {1, 2, 3, 4}, 5, integer},
        {"long at INT_MAX",
         {1, 2, 3, 4, 5, 6, 7, 8},
         kIntMax,
         [](std::span<const std::uint8_t> b, std::int32_t* o) { Memory::UnpackingLong(b, o); }},
        {"GuidEx, 15 bytes", Bytes(15, 0), 0,
         [](std::span<const std::uint8_t> b, std::int32_t* o) { Memory::UnpackingGuidEx(b, o); }},
        {"Param, 7 bytes after the offset", Bytes(15, 0), 8,
         [](std::span<const std::uint8_t> b, std::int32_t* o) { Memory::UnpackingParam(b, o); }},
        {"text count 3, two units remain", {0x03, 0, 0, 0, 0x41, 0, 0x42, 0}, 0, text},
        {"text count 3, 5 bytes remain", {0x03, 0, 0, 0, 0x41, 0, 0x42, 0, 0x43}, 0, text16},
        {"text count INT_MAX", {0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}, 0, text},
        // 2 * count wraps to a negative int.
        {"text count 2^30", {0x00, 0x00, 0x00, 0x40, 0x41, 0x00}, 0, text16},
        {"text count 2^30 + 1, no units", {0x01, 0x00, 0x00, 0x40}, 0, text},
        {"text count -1", {0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x00}, 0, text},
        {"text count cut short", {0x01, 0x00, 0x00}, 0, text},
        {"array count 5, 4 remain", {0x05, 0, 0, 0, 1, 2, 3, 4}, 0, array},
        {"array count INT_MAX", {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}, 0, array},
        {"array count -2", {0xFE, 0xFF, 0xFF, 0xFF, 1}, 0, array},
        {"array count INT_MIN", {0x00, 0x00, 0x00, 0x80}, 0, array},
        {"array count past a later offset", {9, 9, 0x02, 0, 0, 0, 1}, 2, array},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t offset = c.offset;
        // The exact exception type matters: a huge count that reached an allocation would raise a
        // different one and fail here.
        EXPECT_THROW(c.read(c.bytes, &offset), Nodus::IndexOutOfRangeException);
        // For texts and arrays the count may have been read before the refusal, but the offset
        // must not have moved past it.
        EXPECT_EQ(offset, c.offset);
    }
    // The overloads with a plain offset have to apply the same limits.
    EXPECT_THROW(Memory::UnpackingString(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}, 0),
                 Nodus::IndexOutOfRangeException);
    EXPECT_THROW(Memory::UnpackingArray(Bytes{0xFF, 0xFF, 0xFF, 0x7F}, 0), Nodus::IndexOutOfRangeException);

    // Nine elements need two bytes but one is there; then come a huge count, a negative count and
    // a count that is itself cut short.
    const Bytes boolArrays[] = {
        {0x09, 0x00, 0x00, 0x00, 0xFF},
        {0xFF, 0xFF, 0xFF, 0x7F, 0xFF},
        {0xFF, 0xFF, 0xFF, 0xFF},
        {0x01, 0x00, 0x00},
    };
    for (const Bytes& bytes : boolArrays)
        EXPECT_THROW(Memory::UnpackingBoolArray(bytes), Nodus::IndexOutOfRangeException)
            << testing::PrintToString(bytes);
}

TEST(Memory, WritesPastTheEndAreRefusedWithoutWriting) {
    const Bytes array = {1, 2, 3, 4, 5};
    struct Case {
        const char* name;
        std::function<void(std::span<std::uint8_t>)> write;
    };
    // Most offsets are the first at which the value no longer fits into 128 bytes: a long at 121
    // and a GuidEx at 113 would both end at 129. The text needs 4 + 4 bytes and the array 4 + 5,
    // so their counts alone would still fit. Two cases overrun the source instead, where 3 + 3 and
    // 2 + 4 exceed its 5 bytes.
    const Case cases[] = {
        {"int at 126", [](std::span<std::uint8_t> b) { Memory::Packing(b, 126, std::int32_t{-1}); }},
        {"int at -1", [](std::span<std::uint8_t> b) { Memory::Packing(b, -1, std::int32_t{-1}); }},
        {"bool at 128", [](std::span<std::uint8_t> b) { Memory::Packing(b, 128, true); }},
        {"short at 127", [](std::span<std::uint8_t> b) { Memory::Packing(b, 127, std::int16_t{-1}); }},
        {"long at 121", [](std::span<std::uint8_t> b) { Memory::Packing(b, 121, std::int64_t{-1}); }},
        {"double at 121", [](std::span<std::uint8_t> b) { Memory::Packing(b, 121, -1.0); }},
        {"Param at 121", [](std::span<std::uint8_t> b) { Memory::Packing(b, 121, Param(std::int32_t{-1})); }},
        {"GuidEx at 113", [](std::span<std::uint8_t> b) { Memory::Packing(b, 113, GuidEx(1u, 2u, 3u, 4u)); }},
        {"text at 121", [](std::span<std::uint8_t> b) { Memory::Packing(b, 121, std::string_view("AB")); }},
        {"utf-16 text at 121",
         [](std::span<std::uint8_t> b) { Memory::Packing(b, 121, std::u16string_view(u"AB")); }},
        {"array at 120", [&](std::span<std::uint8_t> b) { Memory::Packing(b, 120, array, 0, 5); }},
        {"array range past the source",
         [&](std::span<std::uint8_t> b) { Memory::Packing(b, 0, array, 3, 3); }},
        {"memcpy at 125", [&](std::span<std::uint8_t> b) { Memory::Memcpy(b, 125, array, 0, 4); }},
        {"memcpy from past the source",
         [&](std::span<std::uint8_t> b) { Memory::Memcpy(b, 0, array, 2, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The writer sees 128 bytes; the guard bytes after them must stay too.
        Bytes bytes(132, kUntouched);
        EXPECT_THROW(c.write(std::span<std::uint8_t>(bytes).first(128)), Nodus::IndexOutOfRangeException);
        // The whole buffer must be unchanged. A writer that stored the count of a text before
        // checking its content would fail here.
        EXPECT_EQ(bytes, Bytes(132, kUntouched));
    }

    // The same rule for running offsets: a refused write leaves them where they were.
    Bytes bytes(128, kUntouched);
    std::int32_t offset = 126;
    EXPECT_THROW(Memory::Packing(bytes, &offset, std::int32_t{-1}), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(offset, 126);
    std::int32_t arrayOffset = 0;
    offset = 120;
    EXPECT_THROW(Memory::Packing(bytes, &offset, array, &arrayOffset, 5), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(offset, 120);
    // Both offsets have to stay, including the one into the source, whose range was valid.
    EXPECT_EQ(arrayOffset, 0);
    EXPECT_EQ(bytes, Bytes(128, kUntouched));
}

TEST(Memory, CallerErrorsAreRefused) {
    Bytes bytes(16, 0);
    const Bytes array = {1, 2};
    // The cast selects the overload with a running offset, which has nowhere to store the new
    // position when the pointer is null.
    EXPECT_THROW(Memory::Packing(bytes, static_cast<std::int32_t*>(nullptr), 1),
                 Nodus::ArgumentNullException);
    EXPECT_THROW(Memory::UnpackingInt(bytes, static_cast<std::int32_t*>(nullptr)),
                 Nodus::ArgumentNullException);
    // A negative size is a wrong argument whatever the buffers hold, so it is reported differently
    // from a range that runs past the end.
    EXPECT_THROW(Memory::Packing(bytes, 0, array, 0, -1), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(Memory::Memcpy(bytes, 0, array, 0, -1), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(Memory::Memcmp(&array, 0, &array, 0, -1), Nodus::ArgumentOutOfRangeException);
}

} // namespace

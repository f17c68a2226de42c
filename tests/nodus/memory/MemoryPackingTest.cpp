/*
 * Checks the writer and reader objects that pack values into a byte buffer and read them back.
 * Each object keeps a running offset that moves past every value handled without an explicit
 * offset, so a reader has to ask for the kinds in the order they were written. Buffers come from a
 * pool, from the caller or from a moved vector. Apart from the bytes themselves, the tests watch
 * what happens to the offset after explicit offsets, failures, a reset and a return to the pool.
 */
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/memory/StoragePool.h"

#include "nodus/base/Exceptions.h"
#include "nodus/memory/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using Nodus::GuidEx;
using Nodus::IPacking;
using Nodus::IUnpacking;
using Nodus::Memory;
using Nodus::MemoryPacking;
using Nodus::MemoryUnpacking;
using Nodus::Param;
using Nodus::StoragePool;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One value of every kind, as the interface writes it at running offsets.
const Bytes kMessage = {
    0x01,                                           // bool true
    0xFE, 0xFF, 0xFF, 0xFF,                         // int -2
    0x00, 0x00, 0xC0, 0x3F,                         // float 1.5
    0x7F,                                           // byte
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, // double -2
    0x00, 0x80,                                     // short -32768
    0x07, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, // Param int 7
    0x02, 0x00, 0x00, 0x00, 0xBB, 0xCC,             // array, 2 bytes
    0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42, 0x00, // text AB
    0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD, 0xAB, 0x89, // GuidEx
    0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, //
    0x04, 0x03, 0x02, 0x01,                         // uint
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // long -1
};

// The four words are packed one after another, each with its low byte first, which is why kMessage
// shows 67 45 23 01 for the first.
const GuidEx kGuid(0x01234567u, 0x89ABCDEFu, 0x00000000u, 0xFFFFFFFFu);

// The order of the calls has to match kMessage and ExpectMessage. The braces fix the type of each
// value and with it the overload, and so the number of bytes written. Of the array only the two
// bytes from index 1 are taken, BB and CC.
void WriteMessage(IPacking& packing) {
    const Bytes array = {0xAA, 0xBB, 0xCC, 0xDD};
    packing.Packing(true)
        .Packing(std::int32_t{-2})
        .Packing(1.5f)
        .Packing(std::uint8_t{0x7F})
        .Packing(-2.0)
        .Packing(std::int16_t{-32768})
        .Packing(Param(std::int32_t{7}))
        .Packing(array, 1, 2)
        .Packing("AB")
        .Packing(kGuid)
        .Packing(std::uint32_t{0x01020304})
        .Packing(std::int64_t{-1});
}

// Each call starts where the one before it stopped, so a kind read with the wrong size would spoil
// the values after it too.
void ExpectMessage(IUnpacking& unpacking) {
    EXPECT_TRUE(unpacking.UnpackingBool());
    EXPECT_EQ(unpacking.UnpackingInt(), -2);
    EXPECT_EQ(unpacking.UnpackingFloat(), 1.5f);
    EXPECT_EQ(unpacking.UnpackingByte(), 0x7F);
    EXPECT_EQ(unpacking.UnpackingDouble(), -2.0);
    EXPECT_EQ(unpacking.UnpackingShort(), -32768);
    const Param param = unpacking.UnpackingParam();
    EXPECT_EQ(param.Type(), Nodus::ParamType::Int);
    EXPECT_EQ(Param::GetInt(param), 7);
    EXPECT_EQ(unpacking.UnpackingArray(), (Bytes{0xBB, 0xCC}));
    EXPECT_EQ(unpacking.UnpackingString(), "AB");
    EXPECT_EQ(unpacking.UnpackingGuidEx(), kGuid);
    EXPECT_EQ(unpacking.UnpackingUInt(), 0x01020304u);
    EXPECT_EQ(unpacking.UnpackingLong(), -1);
}

// GoogleTest builds a new fixture for each test, so storages given back in one test are not met
// again in another. The tests do not delete the storages; they go back through Dispose.
class MemoryPackingPool : public testing::Test {
protected:
    StoragePool<MemoryPacking> packers;
    StoragePool<MemoryUnpacking> readers;
};

TEST_F(MemoryPackingPool, PooledWriterAndReaderCarryEveryKindAtRunningOffsets) {
    MemoryPacking* packer = packers.CreateStorage(static_cast<std::int32_t>(kMessage.size()));
    // The message takes 70 bytes, but the pool hands out a buffer of 128.
    ASSERT_EQ(packer->Buffer().size(), 128u);
    WriteMessage(*packer);
    EXPECT_EQ(packer->Offset(), static_cast<std::int32_t>(kMessage.size()));
    // Only the first 70 bytes belong to the message, so the comparison stops there.
    EXPECT_TRUE(std::ranges::equal(packer->Buffer().first(kMessage.size()), kMessage));

    // The reader is asked for exactly the written length, which becomes the limit of its data
    // although its buffer may be larger.
    MemoryUnpacking* reader = readers.CreateStorage(packer->Offset());
    Memory::Memcpy(reader->Buffer(), 0, packer->Buffer(), 0, packer->Offset());
    ExpectMessage(*reader);
    EXPECT_EQ(reader->Offset(), static_cast<std::int32_t>(kMessage.size()));
    // The data ends at Size; the rest of the buffer is not part of it.
    EXPECT_THROW(reader->UnpackingByte(), Nodus::IndexOutOfRangeException);
    // A refused read leaves the offset where it was.
    EXPECT_EQ(reader->Offset(), static_cast<std::int32_t>(kMessage.size()));

    reader->Reset();
    EXPECT_EQ(reader->Offset(), 0);
    // Reset moves only the offset; the bytes are still there and the first value can be read
    // again.
    EXPECT_TRUE(reader->UnpackingBool());

    // Given back and taken again, a storage starts over at offset 0.
    packer->Dispose();
    reader->Dispose();
    // A request for 10 bytes gets the same object that served the 70-byte request.
    EXPECT_EQ(packers.CreateStorage(10), packer);
    EXPECT_EQ(packer->Offset(), 0);
    EXPECT_EQ(readers.CreateStorage(10), reader);
    EXPECT_EQ(reader->Offset(), 0);
}

TEST_F(MemoryPackingPool, GivenOffsetsLeaveTheRunningOffset) {
    MemoryPacking* packer = packers.CreateStorage(40);
    // The only write at the running offset, which therefore stands at 4 for the rest of the test.
    packer->Packing(std::int32_t{1});
    IPacking& packing = *packer;
    // The values are laid out without gaps from byte 8 to 39. Each text takes 4 bytes of count and
    // 2 per unit, so "A" at 16 ends where the next text starts, at 22.
    packing.Packing(8, std::int32_t{-2})
        .Packing(12, true)
        .Packing(13, std::uint8_t{0x42})
        .Packing(14, std::int16_t{0x1234})
        .Packing(16, "A")
        .Packing(22, std::u16string_view(u"\u20AC"))
        .Packing(28, Param(1.0f))
        .Packing(36, 0.5f);
    EXPECT_EQ(packer->Offset(), 4);
    // Bytes 4 to 7 were skipped by the writes and still hold 0.
    const Bytes expected = {
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x42,
        0x34, 0x12, 0x01, 0x00, 0x00, 0x00, 0x41, 0x00, 0x01, 0x00, 0x00, 0x00, 0xAC, 0x20,
        0x00, 0x00, 0x80, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F,
    };
    EXPECT_TRUE(std::ranges::equal(packer->Buffer().first(expected.size()), expected));

    Bytes copy = expected;
    // The reader takes over the moved vector and starts at offset 4, behind the first int.
    MemoryUnpacking reader(std::move(copy), 4);
    IUnpacking& unpacking = reader;
    EXPECT_EQ(unpacking.UnpackingInt(8), -2);
    EXPECT_TRUE(unpacking.UnpackingBool(12));
    EXPECT_EQ(unpacking.UnpackingByte(13), 0x42);
    EXPECT_EQ(unpacking.UnpackingShort(14), 0x1234);
    EXPECT_EQ(unpacking.UnpackingString(16), "A");
    // The one stored unit becomes three bytes in UTF-8, while the 16-bit read below returns it as
    // it is.
    EXPECT_EQ(unpacking.UnpackingString(22), "\xE2\x82\xAC");
    EXPECT_EQ(unpacking.UnpackingString16(22), u"\u20AC");
    EXPECT_EQ(Param::GetFloat(unpacking.UnpackingParam(28)), 1.0f);
    EXPECT_EQ(unpacking.UnpackingFloat(36), 0.5f);
    // Arrays and texts begin with the same kind of count, here 1. Read as an array it stands for
    // one byte, so only the low half of the letter is returned.
    EXPECT_EQ(unpacking.UnpackingArray(16), (Bytes{0x41}));
    EXPECT_EQ(reader.Offset(), 4);
    // The running read starts at 4, in the skipped bytes, and the offset moves on to 8.
    EXPECT_EQ(unpacking.UnpackingInt(), 0);
    EXPECT_EQ(reader.Offset(), 8);
}

TEST_F(MemoryPackingPool, PackingAReaderCopiesItsWholeBuffer) {
    MemoryUnpacking* source = readers.CreateStorage(5);
    std::ranges::fill(source->Buffer(), std::uint8_t{0x5A});
    // A first byte that differs from the others shows that the copy starts at the beginning.
    source->Buffer()[0] = 0x01;

    MemoryPacking* echo = packers.CreateStorage(source->Size());
    echo->Packing(*source);
    // Only 5 bytes were asked for, but the whole buffer of 128 is copied and counted.
    EXPECT_EQ(echo->Offset(), 128);
    EXPECT_TRUE(std::ranges::equal(echo->Buffer(), source->Buffer()));
    // The buffer is full now.
    EXPECT_THROW(echo->Packing(true), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(echo->Offset(), 128);
}

TEST(MemoryPacking, CallerBytesAreWrittenInPlaceFromTheGivenOffset) {
    Bytes bytes(10, 0xEE);
    // Writing starts at 2, so the int fills bytes 2 to 5 and the short bytes 6 and 7. Bytes that
    // keep 0xEE were not touched.
    MemoryPacking packer(std::span<std::uint8_t>(bytes), 2);
    // The storage belongs to the caller, so there is no pool to return it to.
    EXPECT_EQ(packer.Pool(), nullptr);
    packer.Packing(std::int32_t{-2}).Packing(std::int16_t{1});
    EXPECT_EQ(packer.Offset(), 8);
    EXPECT_EQ(bytes, (Bytes{0xEE, 0xEE, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0xEE, 0xEE}));
    // Two bytes remain and the int needs four. It must be refused as a whole, without its first
    // bytes being written.
    EXPECT_THROW(packer.Packing(std::int32_t{0}), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(packer.Offset(), 8);
    EXPECT_EQ(bytes[8], 0xEE);

    // A start offset outside the buffer is reported as a wrong argument, unlike running out of
    // room later on. Offset 11 is already beyond the end of the 10 bytes.
    EXPECT_THROW(MemoryPacking(std::span<std::uint8_t>(bytes), 11), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(MemoryUnpacking(std::span<std::uint8_t>(bytes), -1), Nodus::ArgumentOutOfRangeException);
}

TEST(MemoryUnpacking, CountsFromOutsideBytesAreCheckedAgainstTheData) {
    // A text claiming INT_MAX units, then an array claiming 3 bytes of 2.
    Bytes bytes = {0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x02};
    // The braces matter: with round brackets this line would declare a function.
    MemoryUnpacking reader{std::span<std::uint8_t>(bytes)};
    EXPECT_THROW(reader.UnpackingString(), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(reader.UnpackingString16(), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(reader.Offset(), 0);
    // The count at offset 6 asks for 3 bytes, but only those at 10 and 11 follow it.
    EXPECT_THROW(reader.UnpackingArray(6), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(reader.UnpackingGuidEx(), Nodus::IndexOutOfRangeException);
    EXPECT_EQ(reader.Offset(), 0);
}

} // namespace

/*
 * Checks that trees read from the binary form behave like trees built by hand, and that reading
 * them is cheap in allocations. Write and Read carry a tree through a memory buffer, and the tests
 * then change the loaded tree, drop parts of it or copy its data. Further tests count allocations
 * and the spare chunks of VarBlock, which outlive a single tree and so have to be released around
 * a measurement. The last ones send the byte form through forwarding packers and through buffers
 * that are too small.
 */
#include "VarTestSupport.h"

#include "AllocCounter.h"

#include "nodus/memory/IPacking.h"
#include "nodus/memory/IUnpacking.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/Var.h"
#include "nodus/variant/VarBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace VarTest;

namespace VarLoadedTreeTests {
namespace {

// The buffer has exactly the size GetBinarySize announces. A size that is too small makes the save
// fail, and one that is too large shows up as an offset short of the end.
Bytes Write(const Var& v) {
    Bytes bytes(static_cast<std::size_t>(Var::GetBinarySize(v)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Var::SaveToMemoryBinary(packing, v);
    EXPECT_EQ(static_cast<std::size_t>(packing.Offset()), bytes.size());
    return bytes;
}

// Takes the bytes by value so that a caller can move them in, which the allocation test needs to
// keep a copy out of its count.
Var Read(Bytes bytes) {
    Nodus::MemoryUnpacking unpacking(std::move(bytes));
    return Var::LoadFromMemoryBinary(unpacking);
}

// Long enough that a node can't hold it in place; the size cases below put that limit at 12 units.
const std::string kLong(40, 'x');

// A tree whose containers hold exactly the children the bytes announced.
Var LoadedSample() {
    Var tree = Var::CreateTree();
    tree.Add("list", Var::CreateList({Var(1), Var(2)}));
    tree.Add("long", Var(kLong));
    tree.Add("n", Var(3));
    tree.Add("t", Var::CreateTree({{"b", Var()}}));
    // The round trip is what matters: a hand-built tree may have room to spare in its containers,
    // which this one must not have.
    return Read(Write(tree));
}

TEST(VarLoadedTree, GrowsAndChangesLikeABuiltTree) {
    Var loaded = LoadedSample();
    Var list = loaded["list"];
    // The list arrives full with 1 and 2, so the first Add already has to grow it. After the loop
    // it holds 1 to 6, and the Insert puts 0 in front.
    for (std::int32_t i = 3; i <= 6; ++i) list.Add(Var(i));
    list.Insert(0, Var(0));
    loaded["t"].Add("c", Var(true));
    // Added after c but sorted before b, so the new key has to move existing entries of a loaded
    // container.
    loaded["t"].Add("a", Var("first"));
    // Replaces 40 units by 30, both too long to be held in place.
    loaded["long"].SetData(Var(std::string(30, 'y')));
    // Replace and Remove hand back the node they took out. At this point list.1 is the original 1,
    // as index 0 holds the inserted 0; removing it leaves 0, 2, 3, 4, 5, 6.
    EXPECT_EQ(loaded.Replace("n", Var("later")).ToInt(), 3);
    EXPECT_EQ(loaded.Remove("list.1").ToInt(), 1);

    Var expected = Var::CreateTree();
    expected.Add("list", Var::CreateList({Var(0), Var(2), Var(3), Var(4), Var(5), Var(6)}));
    expected.Add("long", Var(std::string(30, 'y')));
    expected.Add("n", Var("later"));
    expected.Add("t", Var::CreateTree({{"a", Var("first")}, {"b", Var()}, {"c", Var(true)}}));
    EXPECT_TRUE(SameTree(expected, loaded));
    // Equal bytes show that the order of changes leaves no trace in the saved form.
    EXPECT_EQ(Write(loaded), Write(expected));
}

TEST(VarLoadedTree, NodesOutliveTheRestOfTheirTree) {
    Var loaded = LoadedSample();
    Var text = loaded["long"];
    Var inner = loaded["t"];
    // Drops the root while two of its nodes are still held. Nodes of one read can share memory, so
    // the held ones must keep their part of it alive.
    loaded = nullptr;

    EXPECT_EQ(text.ToString(), kLong);
    // The container is gone, so the link to it must read as empty and not point to freed memory.
    EXPECT_FALSE(inner.Parent());
    ASSERT_EQ(inner.Count(), 1);
    EXPECT_TRUE(inner["b"].IsNull());
    // Nodes from the dropped tree can join a new one. Once the two handles are cleared, the new
    // list alone keeps them alive.
    Var kept = Var::CreateList({text, inner});
    inner = nullptr;
    text = nullptr;
    EXPECT_TRUE(SameTree(Var::CreateList({Var(kLong), Var::CreateTree({{"b", Var()}})}), Read(Write(kept))));
}

TEST(VarLoadedTree, DataAroundTheInlineSizeKeepsItsBytes) {
    struct Case {
        std::string name;
        Var node;
    };
    // The sizes sit on both sides of the in-place limit: 12 units are 24 bytes, so 24 and 25 bytes
    // are the last that fits and the first that does not. A String of 25 bytes is not a whole
    // number of two-byte units and must still keep each byte.
    const std::vector<Case> cases = {
        {"empty text", Var(std::string())},
        {"12 units, the most held in place", Var(std::string(12, 'a'))},
        {"13 units", Var(std::string(13, 'b'))},
        {"long text", Var(std::string(200, 'c'))},
        {"24 bytes", Var(Bytes(24, 0x5a))},
        {"25 bytes", Var(Bytes(25, 0xa5))},
        {"odd string bytes", Var(VarType::String, Bytes(25, 0x41))},
    };
    for (const auto& c : cases) {
        const Var read = Read(Write(c.node));
        EXPECT_TRUE(SameTree(c.node, read)) << c.name;
        const Var copy = Var::Clone(read);
        EXPECT_TRUE(SameTree(c.node, copy)) << c.name;
        // A clone must have storage of its own. Empty data is left out because the address of an
        // empty range proves nothing.
        if (!c.node.Data().empty()) {
            EXPECT_NE(copy.Data().data(), read.Data().data()) << c.name;
        }

        // Taking the data of a node of each size, both ways.
        Var target(c.node.Type(), Bytes(40, 0x11));
        // Starts from 40 bytes, so depending on the case the data moves from separate storage into
        // the node or to another separate block.
        target.SetData(read);
        EXPECT_EQ(target.Data(), c.node.Data()) << c.name;
        // Starts from two bytes held in place, so the longer cases have to move out to separate
        // storage.
        Var small(c.node.Type(), Bytes{0x22, 0x00});
        small.SetData(target);
        EXPECT_EQ(small.Data(), c.node.Data()) << c.name;
    }
}

// Each record adds 9 nodes: itself, four fields and the four cells. With the root and the list
// that makes 200 * 9 + 2 = 1802 nodes. The names are too long to be held in place, so their data
// needs room outside the node too.
Var ManyNodes() {
    Var root = Var::CreateTree();
    Var records = Var::CreateList();
    for (std::int32_t id = 0; id < 200; ++id) {
        Var record = Var::CreateTree();
        record.Add("Id", Var(id));
        record.Add("Time", Var(0.5f * static_cast<float>(id)));
        record.Add("Name", Var("a level name longer than the node holds " + std::to_string(id)));
        record.Add("Cells", Var::CreateList({Var(id), Var(-id), Var(true), Var()}));
        records.Add(record);
    }
    root.Add("Records", records);
    return root;
}

// Counts the node itself and then its children recursively, so a scalar or an empty container
// gives 1. Keys are not counted.
std::int64_t NodeCount(const Var& v) {
    std::int64_t count = 1;
    if (v.IsComplex()) {
        for (std::int32_t i = 0; i < v.Count(); ++i) count += NodeCount(v.GetValue(i));
    }
    return count;
}

TEST(VarLoadedTree, ReadingAllocatesOncePerManyNodes) {
    const Var tree = ManyNodes();
    const Bytes bytes = Write(tree);
    // Spare chunks left by earlier tests would make the first read look cheaper than it is.
    Nodus::Variant::VarBlock::ReleaseSpareChunks();

    // Copied before the counter is read, so that only the work of reading is measured; the move
    // into Read allocates nothing for the bytes.
    Bytes input = bytes;
    std::uint64_t before = Bench::AllocationCount();
    Var read = Read(std::move(input));
    const std::uint64_t cold = Bench::AllocationCount() - before;
    ASSERT_TRUE(SameTree(tree, read));
    // If the counter were not hooked in, the count would be 0 and the limit below would pass
    // without testing anything.
    EXPECT_GT(cold, 0u) << "the counter sees no allocations at all";
    // With 1802 nodes at most 112 allocations pass, as 112 * 16 = 1792. One allocation for each of
    // the 200 names would already be too many.
    EXPECT_LE(static_cast<std::int64_t>(cold) * 16, NodeCount(tree)) << cold << " allocations";

    // The chunks of a dropped tree serve the next read of the thread.
    read = nullptr;
    EXPECT_GT(Nodus::Variant::VarBlock::SpareChunkCount(), 0);
    // Read emptied the buffer by moving it, so it is filled again, outside the measured span as
    // before.
    input = bytes;
    before = Bench::AllocationCount();
    read = Read(std::move(input));
    // The same bytes must now cost strictly less, which is only possible if the spare chunks are
    // really used again.
    EXPECT_LT(Bench::AllocationCount() - before, cold);
    EXPECT_TRUE(SameTree(tree, read));
    // The tree in read is still alive here, so its chunks are in use and do not count as spare.
    // Releasing also leaves nothing behind for later tests.
    Nodus::Variant::VarBlock::ReleaseSpareChunks();
    EXPECT_EQ(Nodus::Variant::VarBlock::SpareChunkCount(), 0);
}

// Packers that are not the memory ones, so the byte form goes through the
// interfaces value by value.
class OtherPacking : public Nodus::IPacking {
public:
    // Keeps only a reference, so the wrapped packer must outlive this object. All writes land in
    // its buffer and move its offset, which the test reads from the wrapped packer directly.
    explicit OtherPacking(Nodus::MemoryPacking& to) : mTo(to) {}
    // The result is whatever the wrapped packer returns and not this object, so a chained call may
    // go on there; the bytes are the same either way.
    IPacking& Packing(std::int32_t o, bool v) override { return mTo.Packing(o, v); }
    IPacking& Packing(bool v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, std::int32_t v) override { return mTo.Packing(o, v); }
    IPacking& Packing(std::int32_t v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, float v) override { return mTo.Packing(o, v); }
    IPacking& Packing(float v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, std::uint8_t v) override { return mTo.Packing(o, v); }
    IPacking& Packing(std::uint8_t v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, double v) override { return mTo.Packing(o, v); }
    IPacking& Packing(double v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, std::int16_t v) override { return mTo.Packing(o, v); }
    IPacking& Packing(std::int16_t v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, Nodus::Param v) override { return mTo.Packing(o, v); }
    IPacking& Packing(Nodus::Param v) override { return mTo.Packing(v); }
    IPacking& Packing(std::span<const std::uint8_t> a, std::int32_t o, std::int32_t n) override {
        return mTo.Packing(a, o, n);
    }
    IPacking& Packing(std::span<const std::uint8_t> a) override { return mTo.Packing(a); }
    IPacking& Packing(std::int32_t o, std::string_view v) override { return mTo.Packing(o, v); }
    IPacking& Packing(std::string_view v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, std::u16string_view v) override { return mTo.Packing(o, v); }
    IPacking& Packing(std::u16string_view v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, Nodus::GuidEx v) override { return mTo.Packing(o, v); }
    IPacking& Packing(Nodus::GuidEx v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, std::uint32_t v) override { return mTo.Packing(o, v); }
    IPacking& Packing(std::uint32_t v) override { return mTo.Packing(v); }
    IPacking& Packing(std::int32_t o, std::int64_t v) override { return mTo.Packing(o, v); }
    IPacking& Packing(std::int64_t v) override { return mTo.Packing(v); }

private:
    Nodus::MemoryPacking& mTo;
};

// The reading counterpart: the type hides that a memory reader is behind it, so Var has to fetch
// each value through the interface. The position is kept by the wrapped reader.
class OtherUnpacking : public Nodus::IUnpacking {
public:
    // The reader is borrowed and must stay alive for as long as this object is used.
    explicit OtherUnpacking(Nodus::MemoryUnpacking& from) : mFrom(from) {}
    void Reset() override { mFrom.Reset(); }
    bool UnpackingBool(std::int32_t o) override { return mFrom.UnpackingBool(o); }
    bool UnpackingBool() override { return mFrom.UnpackingBool(); }
    std::int32_t UnpackingInt(std::int32_t o) override { return mFrom.UnpackingInt(o); }
    std::int32_t UnpackingInt() override { return mFrom.UnpackingInt(); }
    float UnpackingFloat(std::int32_t o) override { return mFrom.UnpackingFloat(o); }
    float UnpackingFloat() override { return mFrom.UnpackingFloat(); }
    std::uint8_t UnpackingByte(std::int32_t o) override { return mFrom.UnpackingByte(o); }
    std::uint8_t UnpackingByte() override { return mFrom.UnpackingByte(); }
    double UnpackingDouble(std::int32_t o) override { return mFrom.UnpackingDouble(o); }
    double UnpackingDouble() override { return mFrom.UnpackingDouble(); }
    std::int16_t UnpackingShort(std::int32_t o) override { return mFrom.UnpackingShort(o); }
    std::int16_t UnpackingShort() override { return mFrom.UnpackingShort(); }
    Nodus::Param UnpackingParam(std::int32_t o) override { return mFrom.UnpackingParam(o); }
    Nodus::Param UnpackingParam() override { return mFrom.UnpackingParam(); }
    std::vector<std::uint8_t> UnpackingArray(std::int32_t o) override { return mFrom.UnpackingArray(o); }
    std::vector<std::uint8_t> UnpackingArray() override { return mFrom.UnpackingArray(); }
    std::string UnpackingString(std::int32_t o) override { return mFrom.UnpackingString(o); }
    std::string UnpackingString() override { return mFrom.UnpackingString(); }
    std::u16string UnpackingString16(std::int32_t o) override { return mFrom.UnpackingString16(o); }
    std::u16string UnpackingString16() override { return mFrom.UnpackingString16(); }
    Nodus::GuidEx UnpackingGuidEx(std::int32_t o) override { return mFrom.UnpackingGuidEx(o); }
    Nodus::GuidEx UnpackingGuidEx() override { return mFrom.UnpackingGuidEx(); }
    std::uint32_t UnpackingUInt(std::int32_t o) override { return mFrom.UnpackingUInt(o); }
    std::uint32_t UnpackingUInt() override { return mFrom.UnpackingUInt(); }
    std::int64_t UnpackingLong(std::int32_t o) override { return mFrom.UnpackingLong(o); }
    std::int64_t UnpackingLong() override { return mFrom.UnpackingLong(); }

private:
    Nodus::MemoryUnpacking& mFrom;
};

TEST(VarLoadedTree, OtherPackersGiveAndTakeTheSameBytes) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Var tree = RandomTrees(seed, {}).Tree();
        const Bytes direct = Write(tree);

        // Three filler bytes in front make the form start at an offset other than zero, which
        // would reveal positions counted from the start of the buffer instead of from the packer's
        // offset.
        Bytes bytes(direct.size() + 3, 0xee);
        Nodus::MemoryPacking memory{std::span<std::uint8_t>(bytes), 3};
        OtherPacking other(memory);
        Var::SaveToMemoryBinary(other, tree);
        // The offset counts from the start of the buffer, so it includes the three leading bytes.
        EXPECT_EQ(memory.Offset(), static_cast<std::int32_t>(bytes.size())) << seed;
        EXPECT_EQ(Bytes(bytes.begin() + 3, bytes.end()), direct) << seed;

        // The whole buffer moves in, filler included, and reading starts behind it. From here on
        // bytes is empty, which is why the last check uses direct.size() + 3.
        Nodus::MemoryUnpacking from(std::move(bytes), 3);
        OtherUnpacking reader(from);
        ASSERT_TRUE(SameTree(tree, Var::LoadFromMemoryBinary(reader))) << seed;
        EXPECT_EQ(from.Offset(), static_cast<std::int32_t>(direct.size()) + 3) << seed;
    }
    // Counts past the data fail through the interface too, without reserving from them.
    Nodus::MemoryUnpacking from(Bytes{0x08, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0});
    OtherUnpacking reader(from);
    // The failure type is the same as for a write past the end of the buffer.
    EXPECT_TRUE(FailureOf([&] { Var::LoadFromMemoryBinary(reader); }).Is<Nodus::IndexOutOfRangeException>());
}

TEST(VarLoadedTree, WritingPastTheBufferFailsAtTheValueThatDoesNotFit) {
    const Var tree = Var::CreateList({Var(7), Var("abc")});
    const Bytes whole = Write(tree);
    // Tries each size short of the full one, so the buffer runs out once at each byte of the form.
    // The full size is left out because it fits, which Write has already shown.
    for (std::size_t room = 0; room < whole.size(); ++room) {
        Bytes bytes(room);
        Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
        EXPECT_TRUE(
            FailureOf([&] { Var::SaveToMemoryBinary(packing, tree); }).Is<Nodus::IndexOutOfRangeException>())
            << room;
        // The values that fitted are written and the offset stands after them.
        const auto written = static_cast<std::size_t>(packing.Offset());
        // With room 0 nothing fits: the offset stays 0 and the comparison below covers an empty
        // range.
        EXPECT_LE(written, room);
        EXPECT_TRUE(
            std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(written), whole.begin()))
            << room;
    }
}

} // namespace
} // namespace VarLoadedTreeTests

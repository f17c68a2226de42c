/*
 * Pins the byte form of variant nodes by comparing it with bytes written out by hand. A node
 * starts with its type tag as a little-endian int32. A plain value goes on with a byte length and
 * its data, a List with a count and its nodes, and a Tree with a count and its entries, each a key
 * followed by a node; an Object puts its type name before the entry count. Write and Read carry
 * most tests: one sizes, packs and checks the length, the other unpacks and can report where
 * reading stopped. The remaining tests feed damaged, too deep, random and file-based forms through
 * the same path.
 */
#include "VarTestSupport.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/Var.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace VarTest;

namespace {

// The buffer has exactly the computed size and the final offset must equal it, so each use of this
// helper also checks that GetBinarySize and SaveToMemoryBinary agree.
Bytes Write(const Var& v) {
    Bytes bytes(static_cast<std::size_t>(Var::GetBinarySize(v)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Var::SaveToMemoryBinary(packing, v);
    EXPECT_EQ(static_cast<std::size_t>(packing.Offset()), bytes.size());
    return bytes;
}

// The end offset is stored only after a successful load; when loading throws, the caller's
// variable keeps its old value.
Var Read(Bytes bytes, std::int32_t* endOffset = nullptr) {
    Nodus::MemoryUnpacking unpacking(std::move(bytes));
    Var v = Var::LoadFromMemoryBinary(unpacking);
    if (endOffset != nullptr) *endOffset = unpacking.Offset();
    return v;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The tree of the format's own example: a holds Int 5, l holds a List with Bool true.
const Bytes kExampleTree = {0x09, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, // Tree of two
                            0x01, 0x00, 0x00, 0x00, 0x61, 0x00,             // key a
                            0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, // Int 5
                            0x01, 0x00, 0x00, 0x00, 0x6c, 0x00,                                     // key l
                            0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,        // List of one
                            0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}; // Bool true

TEST(VarByteForm, HandWrittenFormsBothWays) {
    // The keys are added as l, then a, while the expected bytes hold a first: entries are written
    // in key order, not in the order of adding.
    Var example = Var::CreateTree();
    example.Add("l", Var::CreateList({Var(true)}));
    example.Add("a", Var(5));
    struct Case {
        std::string name;
        Var node;
        Bytes bytes;
    };
    // Lengths use two units. A value's length is in bytes, so "AB" has 4, but the count of a key
    // or type name is in UTF-16 code units, so "T" has 1 and is followed by two bytes.
    const std::vector<Case> cases = {
        {"tree of 49 bytes", example, kExampleTree},
        {"empty object",
         Var::CreateObject("T"),
         {0x0a, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x54, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"null", Var(), {0, 0, 0, 0, 0, 0, 0, 0}},
        {"string AB", Var("AB"), {0x05, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42, 0x00}},
        {"empty list", Var::CreateList(), {0x08, 0, 0, 0, 0, 0, 0, 0}},
        {"empty tree", Var::CreateTree(), {0x09, 0, 0, 0, 0, 0, 0, 0}},
        {"float 1", Var(1.0f), {0x04, 0, 0, 0, 0x04, 0, 0, 0, 0x00, 0x00, 0x80, 0x3f}},
        {"type List", Var(VarType::List), {0x07, 0, 0, 0, 0x04, 0, 0, 0, 0x08, 0, 0, 0}},
        {"bytes", Var(Bytes{0xde, 0xad}), {0x06, 0, 0, 0, 0x02, 0, 0, 0, 0xde, 0xad}},
        {"object with a key",
         [] {
             Var o = Var::CreateObject("Ab");
             o.Add("k", Var(false));
             return o;
         }(),
         {0x0a, 0, 0, 0, 0x02, 0, 0,    0, 'A', 0, 'b',  0, 0x01, 0, 0,   0,
          0x01, 0, 0, 0, 'k',  0, 0x01, 0, 0,   0, 0x01, 0, 0,    0, 0x00}},
        {"key beyond the basic plane",
         [] {
             Var t = Var::CreateTree();
             // One character of four UTF-8 bytes becomes two UTF-16 units, d83d and de00, so the
             // key count is 2 and the bytes are 3d d8 00 de.
             t.Add("\xf0\x9f\x98\x80", Var());
             return t;
         }(),
         {0x09, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x3d, 0xd8, 0x00, 0xde, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Var::GetBinarySize(c.node), static_cast<std::int32_t>(c.bytes.size())) << c.name;
        EXPECT_EQ(Write(c.node), c.bytes) << c.name;
        std::int32_t end = 0;
        const Var read = Read(c.bytes, &end);
        EXPECT_TRUE(SameTree(c.node, read)) << c.name;
        EXPECT_FALSE(read.Parent()) << c.name;
        EXPECT_EQ(end, static_cast<std::int32_t>(c.bytes.size())) << c.name;
    }
}

TEST(VarByteForm, SizesAddToARunningTotal) {
    // The size is added to what the caller passes in, not assigned. A null node takes 8 bytes, 4
    // for the tag and 4 for the zero length, so 10 becomes 18.
    std::int32_t size = 10;
    Var::GetSizeInMemoryBinary(size, Var());
    EXPECT_EQ(size, 18);
    EXPECT_EQ(Var::GetSizeOfPackedVarType(), 4);
}

TEST(VarByteForm, EntriesOutOfOrderAreReadIntoKeyOrder) {
    // Holds b with 2 before a with 1. Reading sorts the entries, so writing the tree again gives
    // aThenB and not these bytes.
    const Bytes bThenA = {0x09, 0, 0,    0,    0x02, 0, 0,    0, 0x01, 0, 0, 0,    'b', 0, 0x03,
                          0,    0, 0,    0x04, 0,    0, 0,    2, 0,    0, 0, 0x01, 0,   0, 0,
                          'a',  0, 0x03, 0,    0,    0, 0x04, 0, 0,    0, 1, 0,    0,   0};
    const Var tree = Read(bThenA);
    ASSERT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.GetKey(0), "a");
    EXPECT_EQ(tree[0].ToInt(), 1);
    const Bytes aThenB = {0x09, 0, 0,    0,    0x02, 0, 0,    0, 0x01, 0, 0, 0,    'a', 0, 0x03,
                          0,    0, 0,    0x04, 0,    0, 0,    1, 0,    0, 0, 0x01, 0,   0, 0,
                          'b',  0, 0x03, 0,    0,    0, 0x04, 0, 0,    0, 2, 0,    0,   0};
    EXPECT_EQ(Write(tree), aThenB);
}

TEST(VarByteForm, UnnamedTagsAndOddStringsAreKeptAsRead) {
    // Three tags without a named type, then a String of one byte and an Int of two, lengths that
    // do not fit their types. Reading keeps tag and data as they stand, so they can be written
    // back unchanged.
    const std::vector<Bytes> forms = {
        {0x02, 0, 0, 0, 0x03, 0, 0, 0, 0xaa, 0xbb, 0xcc}, {0x0b, 0, 0, 0, 0x00, 0, 0, 0},
        {0xff, 0xff, 0xff, 0xff, 0x01, 0, 0, 0, 0x7f},    {0x05, 0, 0, 0, 0x01, 0, 0, 0, 0x41},
        {0x03, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0x02},
    };
    for (const Bytes& form : forms) {
        const Var v = Read(form);
        EXPECT_EQ(static_cast<std::int32_t>(v.Type()),
                  static_cast<std::int32_t>(form[0] | form[1] << 8 | form[2] << 16 | form[3] << 24));
        EXPECT_EQ(Write(v), form);
    }
    // The odd length matters only once the text is asked for: half a code unit cannot be decoded,
    // though the same node was read and written without trouble above.
    EXPECT_TRUE(FailureOf([&] { (void)Read(forms[3]).ToString(); }).Is<Nodus::Exception>());
}

// A String is its UTF-16 code units, two bytes each, whether or not they pair up: lone surrogates in a value
// and in a key are written as they are and read back unchanged.
TEST(VarByteForm, EveryCodeUnitOfATextIsKept) {
    // A lone high surrogate, a lone low one after a letter, a pair in the wrong order, and a valid
    // pair followed by a lone high one.
    const std::vector<std::u16string> texts = {u"\xd800", u"a\xdc00", u"\xdc00\xd800", u"\xd83d\xde00\xd83d"};
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(Nodus::Conversion::ByteArrayToHexString(Var(text).Data()));
        const auto count = static_cast<std::uint8_t>(text.size());
        Bytes units;
        for (const char16_t unit : text) {
            units.push_back(static_cast<std::uint8_t>(unit & 0xff));
            units.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
        // The same units are measured in two ways: the value's length is 2 * count bytes, while
        // the key further down stores count itself.
        const Bytes value = Concat({{0x05, 0, 0, 0, static_cast<std::uint8_t>(2 * count), 0, 0, 0}, units});
        EXPECT_EQ(Write(Var(text)), value);
        EXPECT_EQ(Read(value).ToU16String(), text);

        Var tree = Var::CreateTree();
        // Keys are passed as UTF-8, so the lone surrogates must survive both ToUtf8 and the way
        // back through ToUtf16 for the key to match.
        tree.Add(Nodus::Conversion::ToUtf8(text), Var(text));
        const Bytes form = Concat({{0x09, 0, 0, 0, 0x01, 0, 0, 0, count, 0, 0, 0}, units, value});
        EXPECT_EQ(Write(tree), form);
        const Var back = Read(form);
        ASSERT_EQ(back.Count(), 1);
        EXPECT_EQ(Nodus::Conversion::ToUtf16(back.GetKey(0)), text);
        EXPECT_EQ(back[0].ToU16String(), text);
    }
}

TEST(VarByteForm, ReadingStopsRightAfterTheNode) {
    // Puts foreign bytes on both sides of the 49-byte tree. Reading starts at offset 2 and must
    // end at 51, leaving 0x99 as the next byte for whoever reads on.
    Bytes bytes = Concat({{0xee, 0xee}, kExampleTree, {0x99, 0x98}});
    Nodus::MemoryUnpacking unpacking(std::move(bytes), 2);
    const Var tree = Var::LoadFromMemoryBinary(unpacking);
    EXPECT_EQ(tree["a"].ToInt(), 5);
    EXPECT_EQ(unpacking.Offset(), 2 + 49);
    EXPECT_EQ(unpacking.UnpackingByte(), 0x99);
}

TEST(VarByteForm, MalformedBytesFailWithoutAllocatingFromTheirCounts) {
    using Check = std::function<bool(const Failure&)>;
    const Check outOfRange = [](const Failure& f) { return f.Is<Nodus::IndexOutOfRangeException>(); };
    struct Case {
        std::string name;
        Bytes bytes;
        Check kind;
    };
    // Most rows carry a count or length that the remaining bytes cannot satisfy. A node takes at
    // least 8 bytes, so a list of 3 needs 24 and the 16 given are too few. A key count of 2^30
    // means 2^31 bytes, one more than an int can hold. The last rows have enough bytes but break a
    // rule on content: a type name must not be empty or blank, and a key must not repeat.
    const std::vector<Case> cases = {
        {"empty", {}, outOfRange},
        {"short tag", {0x08, 0, 0}, outOfRange},
        {"list count -1", {0x08, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}, outOfRange},
        {"list count 2^31-1", {0x08, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0, 0, 0, 0, 0}, outOfRange},
        {"list count above the bytes", Concat({{0x08, 0, 0, 0, 0x03, 0, 0, 0}, Bytes(16, 0)}), outOfRange},
        {"tree count 2^30", {0x09, 0, 0, 0, 0x00, 0, 0, 0x40}, outOfRange},
        {"key count -1", {0x09, 0, 0, 0, 0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0}, outOfRange},
        {"key count 2^30 doubles past int",
         {0x09, 0, 0, 0, 0x01, 0, 0, 0, 0x00, 0, 0, 0x40, 0, 0, 0, 0},
         outOfRange},
        {"key count 2^31-1", {0x09, 0, 0, 0, 0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0}, outOfRange},
        {"type name count 2^30", {0x0a, 0, 0, 0, 0x00, 0, 0, 0x40, 0, 0, 0, 0}, outOfRange},
        {"type name count -2", {0x0a, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 0, 0, 0, 0}, outOfRange},
        {"data length -1", {0x03, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}, outOfRange},
        {"data length 2^31-1", {0x05, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0x41, 0x00}, outOfRange},
        {"empty type name",
         {0x0a, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Failure& f) { return f.Is<Nodus::ArgumentNullException>(); }},
        {"blank type name",
         {0x0a, 0, 0, 0, 0x02, 0, 0, 0, 0x20, 0, 0x09, 0, 0, 0, 0, 0},
         [](const Failure& f) { return f.Is<Nodus::ArgumentNullException>(); }},
        {"repeated key",
         {0x09, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 'a', 0, 0, 0, 0, 0,
          0,    0, 0, 0, 0x01, 0, 0, 0, 'a',  0, 0, 0, 0,   0, 0, 0, 0, 0},
         [](const Failure& f) { return f.Is<Nodus::DuplicateKeyException>(); }},
    };
    for (const auto& c : cases) {
        // The assignment happens only if Read returns, so an empty handle afterwards shows that no
        // partly read node came out.
        Var result = nullptr;
        const Failure failure = FailureOf([&] { result = Read(c.bytes); });
        EXPECT_TRUE(c.kind(failure)) << c.name << ": " << failure.mMessage;
        EXPECT_FALSE(result) << c.name;
    }
}

TEST(VarByteForm, EveryCutOfAValidFormFails) {
    // Tries lengths 0 to 48. Counts and lengths stand ahead of what they describe, so a shortened
    // form always promises more than it holds.
    for (std::size_t length = 0; length < kExampleTree.size(); ++length) {
        const Bytes cut(kExampleTree.begin(), kExampleTree.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_TRUE(FailureOf([&] { Read(cut); }).Is<Nodus::IndexOutOfRangeException>()) << length;
    }
}

TEST(VarByteForm, NestingIsBoundedBothWays) {
    // Builds a chain of lists, each holding the next: the count is 1 except in the innermost,
    // where it is 0. For two lists that is a list of one and then an empty list.
    auto nested = [](int lists) {
        Bytes bytes;
        for (int i = 0; i < lists; ++i)
            bytes.insert(bytes.end(), {0x08, 0, 0, 0, static_cast<std::uint8_t>(i + 1 < lists), 0, 0, 0});
        return bytes;
    };
    const Var deepest = Read(nested(Var::MaxDepth));
    EXPECT_EQ(Write(deepest), nested(Var::MaxDepth));
    EXPECT_TRUE(FailureOf([&] { Read(nested(Var::MaxDepth + 1)); }).Is<Nodus::IndexOutOfRangeException>());

    // Adding a node does not check the depth, so one more list around the deepest readable tree
    // passes the limit. Sizing, cloning and saving must then each refuse it.
    Var tooDeep = Var::CreateList();
    tooDeep.Add(deepest);
    EXPECT_TRUE(FailureOf([&] { Var::GetBinarySize(tooDeep); }).Is<Nodus::IndexOutOfRangeException>());
    EXPECT_TRUE(FailureOf([&] { Var::Clone(tooDeep); }).Is<Nodus::IndexOutOfRangeException>());
    Bytes buffer(4096);
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(buffer)};
    EXPECT_TRUE(
        FailureOf([&] { Var::SaveToMemoryBinary(packing, tooDeep); }).Is<Nodus::IndexOutOfRangeException>());
}

TEST(VarByteForm, RandomTreesRoundTrip) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const Var tree = RandomTrees(seed, {}).Tree();
        const Bytes bytes = Write(tree);
        const Var back = Read(bytes);
        ASSERT_TRUE(SameTree(tree, back)) << "seed " << seed;
        // Equal trees are not enough: the tree that was read must also produce the same bytes
        // again.
        EXPECT_EQ(Write(back), bytes) << "seed " << seed;
    }
}

class VarByteFormFiles : public VarFileTest {};

TEST_F(VarByteFormFiles, LoadTheWholeFile) {
    const Var tree = RandomTrees(7, {}).Tree();
    const auto path = PathOf("store.bin");
    const Bytes bytes = Write(tree);
    // Built from a pair of iterators, the string keeps the zero bytes that the form is full of.
    WriteRaw(path, std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(SameTree(tree, Var::LoadFromFileBinary(path)));

    EXPECT_TRUE(FailureOf([&] { Var::LoadFromFileBinary(PathOf("missing.bin")); }).Is<Nodus::IOException>());
    // The explicit length is needed because the literal contains zero bytes, at the first of which
    // the text would otherwise end. The file holds a List tag and one byte of its four-byte count.
    WriteRaw(path, std::string("\x08\x00\x00\x00\x05", 5));
    EXPECT_TRUE(FailureOf([&] { Var::LoadFromFileBinary(path); }).Is<Nodus::IndexOutOfRangeException>());
}

} // namespace
